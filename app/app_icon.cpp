#include "app/app_icon.h"

#include <QDir>

QIcon AppIcon()
{
    // Every size the resources hold, so each place picks the best fit.
    QIcon icon;
    const QDir icons(QStringLiteral(":/res/icons"));
    for (const QString& file : icons.entryList({QStringLiteral("korvel-*.png")}, QDir::Files))
        icon.addFile(icons.filePath(file));
    return icon;
}
