/*
 * Draws a bar chart on a widget: one bar per GraphParam, and optionally a bold caption, a legend
 * at the right, value or percent labels above the bars, X and Y axes and a four-line grid. Bars
 * come from addGraph, from loadXml or from the four sample bars the constructor adds, and each
 * addGraph call rescales every bar's relativeValue. setParams and setScaling set the flags,
 * margins, resolution factors and page offset that paintChart reads, so call them before painting.
 * storeProperties and loadProperties copy all of that state to and from dynamic properties.
 */
#include "chart.h"

#include "loom_colors.h"
#include "loom_widgetstream.h"

#include <QDomElement>
#include <QPainter>
#include <QStyleOption>

Chart::Chart(QWidget *parent)
    : QWidget(parent)
{
    // This registration must happen before storeProperties can wrap listOfGraph in a QVariant.
    registerGraphParamTypes();
    const struct
    {
        const char *caption;
        const char *color;
        float value;
    } examples[] = {{"Graph 1", "rgba(255,255,0,255)", 150.0f},
                    {"Graph 2", "rgba(0,0,255,255)", 70.0f},
                    {"Graph 3", "rgba(255,0,0,255)", 220.0f},
                    {"Graph 4", "rgba(0,128,128,255)", 30.0f}};
    for (const auto &example : examples) {
        GraphParam graph;
        graph.caption = QString::fromLatin1(example.caption);
        graph.color = colorFromString(QString::fromLatin1(example.color));
        graph.value = example.value;
        // With a scale maximum of 0, each sample bar is sized against the largest sample, 220.
        addGraph(graph, 0.0f);
    }
    m_caption = QStringLiteral("Example 1");
}

Chart::~Chart() = default;

void Chart::setParams(bool drawGrid, bool drawHistory, bool drawCaption, bool drawGraphCaption, bool showPercent,
                      const QString &caption, bool autoFillData)
{
    m_drawGrid = drawGrid;
    m_drawHistory = drawHistory;
    m_drawCaption = drawCaption;
    m_drawGraphCaption = drawGraphCaption;
    m_showPercent = showPercent;
    m_caption = caption;
    m_autoFillData = autoFillData;
    // Margins are in unscaled units: 110 on the right leaves room for the legend, and 30 is used
    // when the legend is off.
    m_bottomSpaceHeight = 10;
    m_rightSpaceWidth = drawHistory ? 110 : 30;
}

void Chart::setScaling(float koefResW, float koefResH, float left, float top)
{
    m_koefRes_w = koefResW;
    m_koefRes_h = koefResH;
    m_left = left;
    m_top = top;
}

void Chart::clearData()
{
    // Clears the bars only. m_correctValue keeps the value from the last addGraph until the next
    // call.
    listOfGraph.clear();
}

// A chart whose values are all 0 or below has no largest value to scale by: its bars stay flat.
void Chart::addGraph(const GraphParam &item, float scaleMaximum)
{
    listOfGraph.append(item);
    // Recomputed over the whole list on each call, so every earlier bar is rescaled as well.
    float largest = 0.0f;
    for (const GraphParam &graph : qAsConst(listOfGraph))
        largest = qMax(largest, graph.value);
    m_correctValue = 1.0f;
    for (GraphParam &graph : listOfGraph) {
        // Example: values 150, 70, 220 and 30 with scaleMaximum 0 are divided by 220, giving 0.68,
        // 0.32, 1 and 0.14. With scaleMaximum 440 they come out at half those values.
        const float divisor = scaleMaximum == 0.0f ? largest : scaleMaximum;
        graph.relativeValue = divisor > 0.0f ? graph.value / divisor : 0.0f;
    }
    // With 440 over a largest value of 220 this is 2. paintChart doubles the plot height, so bar
    // heights match the scaleMaximum 0 case, while percent labels and grid spacing follow the
    // given maximum.
    if (scaleMaximum != 0.0f && largest > 0.0f)
        m_correctValue = scaleMaximum / largest;
}

GraphParamList Chart::graphParamList() const
{
    return listOfGraph;
}

QVariant Chart::param(int index) const
{
    // The index order differs from setParams: 1 is the caption flag and 2 the legend flag. Any
    // other index gives an invalid QVariant.
    switch (index) {
    case 0: return m_drawGrid;
    case 1: return m_drawCaption;
    case 2: return m_drawHistory;
    case 3: return m_drawGraphCaption;
    case 4: return m_showPercent;
    case 5: return m_caption;
    case 6: return m_autoFillData;
    default: return QVariant();
    }
}

void Chart::loadXml(const QDomNode &node)
{
    // A node with no children leaves the current bars, including the constructor's samples, in
    // place.
    if (!node.hasChildNodes())
        return;
    listOfGraph.clear();
    // Every child node adds one bar. A missing attribute reads as empty, so its value is 0 and its
    // colour invalid, and the value text is kept as written.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        GraphParam graph;
        graph.color = colorFromString(element.attribute(QStringLiteral("color")));
        graph.valueText = element.attribute(QStringLiteral("value"));
        graph.value = graph.valueText.toFloat();
        graph.caption = element.attribute(QStringLiteral("caption"));
        addGraph(graph, 0.0f);
    }
}

void Chart::paintChart(QPainter *painter)
{
    // Fixed layout units are multiplied by the resolution factors. With both factors at 1, the
    // caption band is 50 and the left margin 20.
    const int captionH = int(50 * m_koefRes_h);
    const int leftSpace = int(20 * m_koefRes_w);
    const int rightSpace = int(m_rightSpaceWidth * m_koefRes_w);
    const int bottomSpace = int(m_bottomSpaceHeight * m_koefRes_h);
    QFont captionFont = font();
    // drawCaption leaves the painter's font at normal weight, and the value labels below use that
    // font.
    if (m_drawCaption)
        drawCaption(painter, captionFont, captionH);
    // The plot height is scaled by m_correctValue. For example, a widget height of 300 leaves 300
    // - 50 - 10 = 240 at factor 1.
    const int areaH = int((height() - captionH - bottomSpace) * m_correctValue);
    drawBars(painter, leftSpace, areaH, rightSpace, bottomSpace);
    if (m_drawGraphCaption)
        drawValueLabels(painter, leftSpace, areaH, rightSpace, bottomSpace);
    // Axes and grid are drawn after the bars so they lie on top of them.
    drawAxes(painter, captionH, leftSpace, rightSpace, bottomSpace);
    if (m_drawGrid)
        drawGrid(painter, leftSpace, areaH, rightSpace, bottomSpace);
}

void Chart::drawCaption(QPainter *painter, QFont &font, int captionH)
{
    // The caption starts one scaled font height below the top offset and is centred across the
    // widget width.
    const int fontH = QFontMetrics(font).height();
    font.setWeight(75);
    painter->setFont(font);
    painter->drawText(QRectF(m_left, int(fontH * m_koefRes_h) + m_top, width(), captionH),
                      Qt::AlignHCenter | Qt::AlignTop, m_caption);
    font.setWeight(50);
    painter->setFont(font);
}

int Chart::barWidth(int leftSpace, int rightSpace) const
{
    // Integer division: a width of 400 with margins 20 and 110 and four bars gives 270 / 4 = 67.
    // Both callers return early on an empty list, so the divisor is never 0.
    return (width() - rightSpace - leftSpace) / listOfGraph.size();
}

void Chart::drawBars(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace)
{
    if (listOfGraph.isEmpty())
        return;
    const int barW = barWidth(leftSpace, rightSpace);
    // The shared baseline sits one pixel above the bottom margin. Each bar grows upward from it by
    // areaH times its relative value.
    const int baseY = int(height() - 1 - bottomSpace + m_top);
    const float legendX = width() + m_left - rightSpace;
    for (int i = 0; i < listOfGraph.size(); ++i) {
        const GraphParam &graph = listOfGraph.at(i);
        const int x = int(leftSpace + 1 + i * barW + m_left);
        const int barH = int(areaH * graph.relativeValue);
        painter->fillRect(QRectF(x, baseY - barH, barW, barH), graph.color);
        if (!m_drawHistory)
            continue;
        // Row i puts its text at y 120 + 20i and its 10-unit colour square at 123 + 20i (scaled),
        // with the square placed over the nine spaces that start the text.
        painter->drawText(QRectF(legendX + 20 * m_koefRes_w, (20 * (i + 1) + 100) * m_koefRes_h + m_top, rightSpace,
                                 20 * m_koefRes_h),
                          Qt::AlignLeft, QStringLiteral("         ") + graph.caption);
        painter->fillRect(QRectF(legendX + 25 * m_koefRes_w, (20 * (i + 1) + 103) * m_koefRes_h + m_top,
                                 10 * m_koefRes_w, 10 * m_koefRes_h),
                          graph.color);
    }
}

void Chart::drawValueLabels(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace)
{
    if (listOfGraph.isEmpty())
        return;
    const int barW = barWidth(leftSpace, rightSpace);
    for (int i = 0; i < listOfGraph.size(); ++i) {
        const GraphParam &graph = listOfGraph.at(i);
        // Percent mode shows the relative value with one decimal, e.g. 150 of 220 gives 68.2%.
        // Otherwise the raw value is shown with up to six significant digits.
        const QString label = m_showPercent ? QString::number(graph.relativeValue * 100, 'f', 1) + QLatin1Char('%')
                                            : QString::number(graph.value, 'g', 6);
        // A 20-unit box just above the top of the bar, 5 units wider than the bar.
        const QRectF box(i * barW + m_left + 1 + leftSpace,
                         height() + m_top - areaH * graph.relativeValue - 20 * m_koefRes_h - bottomSpace,
                         barW + 5 * m_koefRes_w, 20 * m_koefRes_h);
        painter->drawText(box, Qt::AlignCenter, label);
    }
}

void Chart::drawAxes(QPainter *painter, int captionH, int leftSpace, int rightSpace, int bottomSpace)
{
    // Uses the same baseline as the bars. The X axis runs 20 units past the plot's right edge with
    // its label 10 units further, and the Y axis runs up to 10 units above the caption band.
    const int y0 = int(height() + m_top - 1 - bottomSpace);
    const int axisX = int(leftSpace + m_left);
    painter->drawLine(QPoint(int(m_left + leftSpace), y0),
                      QPoint(int(20 * m_koefRes_w + width() + m_left - rightSpace), y0));
    painter->drawText(QPoint(int(30 * m_koefRes_w + width() + m_left - rightSpace),
                             int(5 * m_koefRes_h + height() + m_top - 1 - bottomSpace)),
                      QStringLiteral("X"));
    painter->drawLine(QPoint(axisX, y0), QPoint(axisX, int(captionH + m_top - 10 * m_koefRes_h)));
    painter->drawText(QPoint(int(leftSpace + m_left - 2 * m_koefRes_w), int(captionH + m_top - 15 * m_koefRes_h)),
                      QStringLiteral("Y"));
}

void Chart::drawGrid(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace)
{
    // Integer quarters drop the remainder: a plot height of 203 gives lines every 50.
    const int quarter = areaH / 4;
    const int fromX = int(m_left + leftSpace - 5);
    const int toX = int(width() + m_left - rightSpace + 5);
    for (int k = 4; k >= 1; --k) {
        // k = 4 is the topmost line. Each line reaches 5 pixels beyond the plot on both sides.
        const int y = int(m_top + height() - 2 * m_koefRes_h - bottomSpace - k * quarter);
        painter->drawLine(fromX, y, toX, y);
    }
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Lets the style, including style sheets, paint the widget background before the chart.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintChart(&painter);
}

void Chart::storeProperties()
{
    setProperty("m_caption", m_caption);
    setProperty("m_drawGrid", m_drawGrid);
    setProperty("m_drawHistory", m_drawHistory);
    setProperty("m_drawCaption", m_drawCaption);
    setProperty("m_drawGraphCaption", m_drawGraphCaption);
    setProperty("m_showPercent", m_showPercent);
    setProperty("m_autoFillData", m_autoFillData);
    setProperty("m_rightSpaceWidth", m_rightSpaceWidth);
    setProperty("m_bottomSpaceHeight", m_bottomSpaceHeight);
    setProperty("m_captionHeight", m_captionHeight);
    setProperty("m_correctValue", m_correctValue);
    setProperty("m_koefRes_h", m_koefRes_h);
    setProperty("m_koefRes_w", m_koefRes_w);
    setProperty("m_left", m_left);
    setProperty("m_top", m_top);
    // Depends on the meta-type registration done in the constructor.
    setProperty("listOfGraph", QVariant::fromValue(listOfGraph));
}

void Chart::loadProperties()
{
    // A property that was never stored reads as false, 0 or empty. For the scale factors and
    // m_correctValue, 0 shrinks every scaled size or the plot height to nothing.
    m_caption = property("m_caption").toString();
    m_drawGrid = property("m_drawGrid").toBool();
    m_drawHistory = property("m_drawHistory").toBool();
    m_drawCaption = property("m_drawCaption").toBool();
    m_drawGraphCaption = property("m_drawGraphCaption").toBool();
    m_showPercent = property("m_showPercent").toBool();
    m_autoFillData = property("m_autoFillData").toBool();
    m_rightSpaceWidth = property("m_rightSpaceWidth").toInt();
    m_bottomSpaceHeight = property("m_bottomSpaceHeight").toInt();
    m_captionHeight = property("m_captionHeight").toInt();
    m_correctValue = property("m_correctValue").toFloat();
    m_koefRes_h = property("m_koefRes_h").toFloat();
    m_koefRes_w = property("m_koefRes_w").toFloat();
    m_left = property("m_left").toFloat();
    m_top = property("m_top").toFloat();
    const QVariant graphs = property("listOfGraph");
    // Anything that does not hold a GraphParamList leaves the chart with no bars.
    listOfGraph = graphs.canConvert<GraphParamList>() ? graphs.value<GraphParamList>() : GraphParamList();
}

QDataStream &operator<<(QDataStream &stream, const Chart &chart)
{
    loomWriteObjectProperties(stream, chart);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, Chart &chart)
{
    return loomReadWidget(stream, chart);
}
