/*
 * Converts colours to and from the rgba(r,g,b,a) text of report templates. Parsing reads the
 * channels straight from the text and goes through a small per-thread cache of the last four texts
 * seen.
 */
#include "loom_colors.h"

#include "loom_template.h"

#include <algorithm>

QString colorToString(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}


namespace {
QColor parsedColor(const QStringRef &text)
{
    const QChar *const begin = text.unicode();
    const QChar *const end = begin + text.size();
    const QChar *from = std::find(begin, end, QLatin1Char('('));
    // Without an opening parenthesis, the whole text is read as the channel list.
    from = from == end ? begin : from + 1;
    int channels[4] = {0, 0, 0, 0};
    // Each channel ends at a comma, a closing parenthesis or the end of the text. Missing channels
    // stay 0, so rgba(255,0,0) is red with alpha 0, and an unreadable number reads as 0.
    for (int channel = 0; channel < 4 && from <= end; ++channel) {
        const QChar *to = from;
        while (to < end && *to != QLatin1Char(',') && *to != QLatin1Char(')'))
            ++to;
        channels[channel] = loomInt(from, to);
        if (to == end || *to == QLatin1Char(')'))
            break;
        from = to + 1;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

// The colours of the last few texts read: a template repeats a few colours over and over.
struct RecentColors
{
    static constexpr int Size = 4;
    QString texts[Size];
    QColor colors[Size];
    int next = 0;

    QColor colorOf(const QStringRef &text)
    {
        for (int i = 0; i < Size; ++i) {
            if (text == texts[i])
                return colors[i];
        }
        texts[next] = text.toString();
        colors[next] = parsedColor(text);
        const QColor parsed = colors[next];
        // The slot written longest ago is replaced next.
        next = (next + 1) % Size;
        return parsed;
    }
};
} // namespace

QColor colorFromString(const QString &text)
{
    return colorFromString(QStringRef(&text));
}

// Read in place, in one pass, and a recent text not again.
QColor colorFromString(const QStringRef &text)
{
    if (text.isEmpty())
        return QColor();
    // One cache per thread, so threads never share entries.
    thread_local RecentColors recent;
    return recent.colorOf(text);
}

QColor colorAsWritten(const QColor &color)
{
    // Rebuilt from 8-bit channels, which drops any finer precision or other colour spec.
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}
