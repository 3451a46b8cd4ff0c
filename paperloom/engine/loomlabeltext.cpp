#include "loomlabeltext.h"

#include "loomcharwidths.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {
const QChar Ellipsis(0x2026);

QStringList wrappedLines(const QString &paragraph, const QFont &font, QPaintDevice *device, qreal width)
{
    QTextLayout layout(paragraph, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

// The line followed by an ellipsis, shortened until both fit the width.
QString withEllipsis(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    QString kept = line;
    while (!kept.isEmpty() && metrics.horizontalAdvance(kept + Ellipsis) > width)
        kept.chop(1);
    return kept + Ellipsis;
}
} // namespace

QStringList LoomLabelText::lines(const QString &text, const QFont &font, QPaintDevice *device, qreal width, bool wrap)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (!wrap)
        return paragraphs;
    QStringList lines;
    for (const QString &paragraph : paragraphs)
        lines.append(wrappedLines(paragraph, font, device, width));
    return lines;
}

// The last line needs its ascent and descent only, not the full spacing.
qreal LoomLabelText::neededHeight(const QString &text, const QFont &font, QPaintDevice *device, qreal width,
                                  bool wrap)
{
    const QFontMetricsF metrics(font, device);
    const int count = lines(text, font, device, width, wrap).size();
    return metrics.ascent() + metrics.descent() + (count - 1) * metrics.lineSpacing();
}

int LoomLabelText::linesThatFit(const QFont &font, QPaintDevice *device, qreal height)
{
    return linesThatFit(QFontMetricsF(font, device), height);
}

int LoomLabelText::linesThatFit(const QFontMetricsF &metrics, qreal height)
{
    const qreal last = metrics.ascent() + metrics.descent();
    // Half a pixel covers the rounding of the height to whole pixels.
    return qMax(1, 1 + int(std::floor((height + 0.5 - last) / metrics.lineSpacing())));
}

// True when every line of the text surely fits the cell without being laid out: no more lines
// than the cell holds, each no wider than the cell when its characters are measured one by one,
// with an allowance each for kerning. Only for Latin characters without controls, whose shaped
// widths are their own widths but for kerning.
bool LoomLabelText::plainlyFits(const QString &text, const QSizeF &cell, LoomCharWidths &widths)
{
    const qreal width = cell.width();
    const int room = linesThatFit(widths.metrics(), cell.height());
    const qreal kerning = widths.kerningAllowance();
    int lines = 1;
    qreal lineWidth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (++lines > room)
                return false;
            lineWidth = 0;
            continue;
        }
        if (!LoomCharWidths::covers(c))
            return false;
        lineWidth += widths.advance(c) + kerning;
        if (lineWidth > width)
            return false;
    }
    return true;
}

QString LoomLabelText::fitted(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &cell,
                              bool wrap, LoomCharWidths &widths)
{
    // Laid out, a text that plainly fits gives its own lines back: no need to lay it out.
    widths.use(font, device);
    if (plainlyFits(text, cell, widths))
        return text;
    const QFontMetricsF metrics(font, device);
    const int room = linesThatFit(metrics, cell.height());
    QStringList shown = lines(text, font, device, cell.width(), wrap);
    bool cut = shown.size() > room;
    if (cut)
        shown = shown.mid(0, room);
    for (int i = 0; i < shown.size(); ++i) {
        if (metrics.horizontalAdvance(shown.at(i).trimmed()) > cell.width()) {
            shown[i] = withEllipsis(shown.at(i), metrics, cell.width());
            cut = true;
        }
    }
    // Wrapped lines are given as they were laid out, so that a word wider than the cell breaks too.
    if (!cut)
        return wrap ? shown.join(QLatin1Char('\n')) : text;
    if (!shown.last().endsWith(Ellipsis))
        shown.last() = withEllipsis(shown.last(), metrics, cell.width());
    return shown.join(QLatin1Char('\n'));
}
