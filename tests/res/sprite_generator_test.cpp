// The committed images are what korvel-spritegen draws now, and the resource
// file serves them under the paths the program loads.
#include "res_files.h"
#include "spritegen/sprite_sheet.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <utility>

namespace {

const char* const REGENERATE = "regenerate with: korvel-spritegen res";

// Whether every channel of two pixels differs by at most `tolerance`.
bool CloseColours(QRgb a, QRgb b, int tolerance)
{
    for (int shift : {0, 8, 16, 24}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

// Same size and pixels, each channel within `tolerance`; otherwise names the
// first differing pixel. The icons are drawn antialiased, and the raster
// engine rounds blended edges a unit differently on different processors.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected, int tolerance = 0)
{
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (!CloseColours(actual.pixel(x, y), expected.pixel(x, y), tolerance)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is #" << std::hex << actual.pixel(x, y)
                       << ", expected #" << expected.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The captions need fonts, and fonts need a GUI application; it lives until
// the process ends.
class SpriteGenerator : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QGuiApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "res_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
};

TEST_F(SpriteGenerator, DrawsTheCommittedSheets)
{
    for (const auto& [scale, name] : {std::pair(1, "sprites.png"), std::pair(2, "sprites@2x.png")}) {
        SCOPED_TRACE(name);
        QString error;
        const QImage drawn = spritegen::DrawSpriteSheet(&error, scale);
        ASSERT_FALSE(drawn.isNull()) << error.toStdString();
        EXPECT_EQ(drawn.format(), QImage::Format_Indexed8);
        EXPECT_TRUE(SamePixels(drawn.convertToFormat(QImage::Format_RGB32), LoadResImage(ResFile(name))))
            << REGENERATE;
    }
}

TEST_F(SpriteGenerator, DrawsTheCommittedIcons)
{
    for (int size : {32, 256}) {
        const QString path = ResFile("icons/korvel-%1.png").arg(size);
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(SamePixels(spritegen::DrawAppIcon(size),
                               LoadResImage(path, QImage::Format_ARGB32), 2))
            << REGENERATE;
    }
}

TEST(Resources, ServeTheCommittedImages)
{
    for (const char* name :
         {"sprites.png", "sprites@2x.png", "icons/korvel-32.png", "icons/korvel-256.png"}) {
        SCOPED_TRACE(name);
        const QImage served = LoadResImage(QStringLiteral(":/res/") + QLatin1String(name),
                                           QImage::Format_ARGB32);
        ASSERT_FALSE(served.isNull());
        EXPECT_TRUE(SamePixels(served, LoadResImage(ResFile(name), QImage::Format_ARGB32)));
    }
}

}  // namespace
