// The installed PNG icon and the embedded XPM icon are the same picture, and
// the close glyph has the shape the button expects.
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
    bool same = xpm.size() == png.size();
    for (int y = 0; same && y < xpm.height(); ++y)
        for (int x = 0; same && x < xpm.width(); ++x)
            same = xpm.pixel(x, y) == png.pixel(x, y);
    check(same, "MAINICON.png shows the same picture as MAINICON.xpm");
    check(glyph.size() == QSize(36, 18), "BBCLOSE is 36x18");
    check(glyph.colorCount() <= 16, "BBCLOSE has at most 16 colours");
    check(QColor(glyph.pixel(0, 17)) == QColor(128, 128, 0),
          "BBCLOSE's bottom-left pixel is olive");
    std::printf("%d passed, %d failed\n", 6 - failures, failures);
    return failures == 0 ? 0 : 1;
}
