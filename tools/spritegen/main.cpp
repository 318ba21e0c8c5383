// korvel-spritegen RESDIR: draws the two sprite sheets and the application icons
// into RESDIR (the source tree's res/ folder), replacing what is there.
#include "spritegen/sprite_sheet.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int ICON_SIZES[] = {32, 256};

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) {
        std::printf("wrote %s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "korvel-spritegen: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but no display; the same platform everywhere keeps
    // the output the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvel-spritegen RESDIR\n");
        return 1;
    }
    const QDir resDir(QString::fromLocal8Bit(argv[1]));

    QString error;
    const QImage sheet = spritegen::DrawSpriteSheet(&error, 1);
    const QImage sheet2x = spritegen::DrawSpriteSheet(&error, 2);
    if (sheet.isNull() || sheet2x.isNull()) {
        std::fprintf(stderr, "korvel-spritegen: %s\n", qPrintable(error));
        return 1;
    }
    if (!resDir.mkpath("icons")) {
        std::fprintf(stderr, "korvel-spritegen: cannot create %s\n",
                     qPrintable(resDir.filePath("icons")));
        return 1;
    }
    bool ok = Save(sheet, resDir.filePath("sprites.png"));
    ok = Save(sheet2x, resDir.filePath("sprites@2x.png")) && ok;
    for (int size : ICON_SIZES) {
        const QString name = QStringLiteral("icons/korvel-%1.png").arg(size);
        ok = Save(spritegen::DrawAppIcon(size), resDir.filePath(name)) && ok;
    }
    return ok ? 0 : 1;
}
