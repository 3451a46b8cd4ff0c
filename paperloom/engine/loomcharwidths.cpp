/*
 * Caches per-character advances for one font and device, remeasuring only after use() switches
 * either.
 */
#include "loomcharwidths.h"

#include <QPaintDevice>

bool LoomCharWidths::covers(QChar c)
{
    const ushort code = c.unicode();
    // Excludes 0x7f to 0x9f, the DEL and C1 control codes inside the range.
    return code >= First && code <= Last && !(code >= 0x7f && code < 0xa0);
}

void LoomCharWidths::use(const QFont &font, QPaintDevice *device)
{
    if (device->logicalDpiX() == dpiX && device->logicalDpiY() == dpiY && font == tableFont)
        return;
    tableFont = font;
    dpiX = device->logicalDpiX();
    dpiY = device->logicalDpiY();
    fontMetrics = QFontMetricsF(font, device);
    kerning = fontMetrics.averageCharWidth() / 4;
    // -1 marks an advance not yet measured.
    advances.fill(-1);
}

qreal LoomCharWidths::advance(QChar c)
{
    // The character must be covered; any other falls outside the table.
    qreal &known = advances[c.unicode() - First];
    if (known < 0)
        known = fontMetrics.horizontalAdvance(c);
    return known;
}

const QFontMetricsF &LoomCharWidths::metrics() const
{
    return fontMetrics;
}

qreal LoomCharWidths::kerningAllowance() const
{
    return kerning;
}
