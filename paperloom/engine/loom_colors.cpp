#include "loom_colors.h"

#include <QVector>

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
    const QVector<QStringRef> parts = text.midRef(start, end - start).split(QLatin1Char(','));
    int channels[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        channels[i] = parts.at(i).toInt();
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}
