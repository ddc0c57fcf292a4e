// The icon and the close glyph exist once as XPM (drawn here, embedded in the
// Qt program) and once in the formats the Windows resources and the
// installed desktop entry need: every copy shows the same picture, and the
// glyph has the shape the button expects.
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage xpm =
        QImage(SPULEN_RESOURCES "/MAINICON.xpm").convertToFormat(QImage::Format_RGB32);
    const QImage png =
        QImage(SPULEN_RESOURCES "/MAINICON.png").convertToFormat(QImage::Format_RGB32);
    const QImage glyph(SPULEN_RESOURCES "/BBCLOSE.xpm");
    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
        failures += !ok;
    };
    check(xpm.size() == QSize(32, 32), "MAINICON is 32x32");
    check(xpm.colorCount() == 0 && QImage(SPULEN_RESOURCES "/MAINICON.xpm").colorCount() <= 16,
          "MAINICON has at most 16 colours");
    // Pixel by pixel: the PNG also carries a colour space, which the XPM has not.
    const auto samePicture = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return false;
        return true;
    };
    check(samePicture(xpm, png), "MAINICON.png shows the same picture as MAINICON.xpm");
    const QImage ico(SPULEN_RESOURCES "/MAINICON.ico");
    QFile icoFile(SPULEN_RESOURCES "/MAINICON.ico");
    const QByteArray icoBytes =
        icoFile.open(QIODevice::ReadOnly) ? icoFile.readAll() : QByteArray();
    // The first directory entry: its image count and bits per pixel.
    check(icoBytes.size() > 22 && icoBytes[4] == 1 && icoBytes[12] == 4,
          "MAINICON.ico holds one image with 4 bits per pixel");
    check(samePicture(xpm, ico.convertToFormat(QImage::Format_RGB32)),
          "MAINICON.ico shows the same picture as MAINICON.xpm");
    check(glyph.size() == QSize(36, 18), "BBCLOSE is 36x18");
    check(glyph.colorCount() <= 16, "BBCLOSE has at most 16 colours");
    check(QColor(glyph.pixel(0, 17)) == QColor(128, 128, 0),
          "BBCLOSE's bottom-left pixel is olive");
    const QImage bmp(SPULEN_RESOURCES "/BBCLOSE.bmp");
    check(bmp.colorCount() == 16, "BBCLOSE.bmp has 16 colours");
    check(samePicture(glyph.convertToFormat(QImage::Format_RGB32),
                      bmp.convertToFormat(QImage::Format_RGB32)),
          "BBCLOSE.bmp shows the same picture as BBCLOSE.xpm");
    std::printf("%d passed, %d failed\n", 10 - failures, failures);
    return failures == 0 ? 0 : 1;
}
