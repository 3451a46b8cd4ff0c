#include "loom_colors.h"

QString colorToString(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor colorFromString(const QString &text)
{
    if (text.isEmpty())
        return QColor();
    const int open = text.indexOf(QLatin1Char('('));
    const int start = open < 0 ? 0 : open + 1;
    const int close = text.indexOf(QLatin1Char(')'), start);
    const int end = close < 0 ? text.size() : close;
    int channels[4] = {0, 0, 0, 0};
    int from = start;
    for (int i = 0; i < 4 && from <= end; ++i) {
        int comma = text.indexOf(QLatin1Char(','), from);
        if (comma < 0 || comma > end)
            comma = end;
        channels[i] = text.midRef(from, comma - from).toInt();
        from = comma + 1;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}
