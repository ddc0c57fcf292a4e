#include "ui/qt/Resources.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

QIcon mainIcon()
{
    return QIcon(QStringLiteral(":/MAINICON.xpm"));
}

QIcon closeGlyph()
{
    QImage strip(QStringLiteral(":/BBCLOSE.xpm"));
    // The colour of the bottom-left pixel is the transparent one.
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (strip.pixel(x, y) == transparent)
                strip.setPixel(x, y, qRgba(0, 0, 0, 0));
    const int side = strip.height();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(strip.copy(side, 0, side, side)), QIcon::Disabled);
    return icon;
}
