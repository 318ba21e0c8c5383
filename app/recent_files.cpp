/*
 * Keeps the list in memory and mirrors it to numbered profile keys, which are read once at
 * construction and rewritten after each change.
 */
#include "app/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Keys count from 1: index 0 is File1.
QString FileKey(int i) { return QStringLiteral("Recent File List/File%1").arg(i + 1); }

}  // namespace

RecentFiles::RecentFiles()
{
    const QSettings settings;
    for (int i = 0; i < CAPACITY; ++i) {
        const QString file = settings.value(FileKey(i)).toString();
        if (!file.isEmpty())
            files.append(file);
    }
}

void RecentFiles::Add(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // Removed before it is prepended, so a known file moves to the front instead of appearing
    // twice.
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > CAPACITY)
        files.removeLast();
    Save();
}

void RecentFiles::Remove(const QString& path)
{
    files.removeAll(QFileInfo(path).absoluteFilePath());
    Save();
}

void RecentFiles::Save() const
{
    QSettings settings;
    for (int i = 0; i < CAPACITY; ++i) {
        // Clears keys the list no longer reaches: with two files left, File3 to File8 go.
        if (i < files.size())
            settings.setValue(FileKey(i), files.at(i));
        else
            settings.remove(FileKey(i));
    }
}
