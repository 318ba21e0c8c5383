// The desktop entry lets a file manager open puzzle files with the program:
// it claims the type that the MIME file declares and takes the file.
#include "res_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> DesktopEntry(const QString& text)
{
    QMap<QString, QString> keys;
    for (const QString& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

TEST(DesktopEntry, OpensTheDeclaredPuzzleFileType)
{
    const QRegularExpressionMatch type = QRegularExpression(QStringLiteral("<mime-type type=\"([^\"]+)\""))
                                             .match(ReadText(ResFile("korvel-mime.xml")));
    ASSERT_TRUE(type.hasMatch());
    const QMap<QString, QString> entry = DesktopEntry(ReadText(ResFile("korvel.desktop")));
    EXPECT_EQ(entry.value("MimeType"), type.captured(1) + ';');
    // %f: one local file, which the program loads at start.
    EXPECT_EQ(entry.value("Exec"), QStringLiteral("korvel %f"));
}

}  // namespace
