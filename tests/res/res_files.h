// The committed files under res/, read from the source tree.
#pragma once

#include <QImage>
#include <QString>

inline QString ResFile(const char* name)
{
    return QStringLiteral(KORVEL_RES_DIR "/") + QLatin1String(name);
}

// 32-bit RGB by default whatever form the file stores, as the board view
// uses the sheet; a null image when the file cannot be read.
inline QImage LoadResImage(const QString& path, QImage::Format format = QImage::Format_RGB32)
{
    return QImage(path).convertToFormat(format);
}
