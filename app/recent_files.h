// The files last loaded or saved, newest first, kept in the profile so that
// the next start offers them too.
#pragma once

#include <QStringList>

class RecentFiles {
public:
    static constexpr int CAPACITY = 8;

    // The list the profile holds.
    RecentFiles();

    const QStringList& Files() const { return files; }

    // Puts the file first (once), drops the oldest beyond CAPACITY, and
    // writes the profile at once, so that a crash loses nothing.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Save() const;

    QStringList files;  // absolute paths
};
