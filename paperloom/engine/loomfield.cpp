#include "loomfield.h"

#include "loom_colors.h"
#include "loom_template.h"
#include "loomreport.h"

LoomField::LoomField()
    : borderTop(Qt::black), borderBottom(Qt::black), borderLeft(Qt::black), borderRight(Qt::black),
      borderColor(Qt::black), fontColor(Qt::black), backgroundColor(Qt::white), printing(QStringLiteral("1")),
      defaultFontColor(Qt::black), defaultBackgroundColor(Qt::white)
{
    // Looked up once: the lookup asks the font database each time.
    static const QString defaultFamily = QFont().defaultFamily();
    font.setFamily(defaultFamily);
    font.setPointSize(12);
}

void LoomField::loadFromElement(LoomReport *reportEngine, const QDomElement &element)
{
    load(reportEngine, loomAttributes(element));
    if (!readsGraphItems())
        return;
    // Every child node is one item, whatever it is: a comment or text node gives an empty bar.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling())
        addGraphItem(loomAttributes(node.toElement()));
}

void LoomField::load(LoomReport *reportEngine, const QXmlStreamAttributes &attributes)
{
    engine = reportEngine;
    highlighting = loomAttr(attributes, QLatin1String("highlighting"));
    printing = loomAttr(attributes, QLatin1String("printing"), QStringLiteral("1"));
    name = loomAttr(attributes, QLatin1String("name"));
    value = loomAttr(attributes, QLatin1String("value"));
    rect = QRect(loomAttrInt(attributes, QLatin1String("left"), 0), loomAttrInt(attributes, QLatin1String("top"), 0),
                 loomAttrInt(attributes, QLatin1String("width"), 0), loomAttrInt(attributes, QLatin1String("height"), 0));
    borderTop = loomAttrColor(attributes, QLatin1String("borderTop"));
    borderBottom = loomAttrColor(attributes, QLatin1String("borderBottom"));
    borderLeft = loomAttrColor(attributes, QLatin1String("borderLeft"));
    borderRight = loomAttrColor(attributes, QLatin1String("borderRight"));
    borderWidth = loomAttrPxInt(attributes, QLatin1String("borderWidth"), 1);
    borderStyle = loomAttr(attributes, QLatin1String("borderStyle"), QStringLiteral("solid"));
    borderColor = loomAttrColor(attributes, QLatin1String("borderColor"));
    alignment = readAlignment(attributes);
    autoHeight = loomAttrInt(attributes, QLatin1String("autoHeight"), 0) == 1 ? 1 : 0;
    readFont(attributes);
    backgroundColor = loomAttrColor(attributes, QLatin1String("backgroundColor"));
    defaultBackgroundColor = backgroundColor;
    fontColor = loomAttrColor(attributes, QLatin1String("fontColor"));
    defaultFontColor = fontColor;
    imgFormat = loomAttr(attributes, QLatin1String("imgFormat"), QStringLiteral("PNG"));
    textWrap = loomAttrInt(attributes, QLatin1String("textWrap"), 1);
    fieldType = readFieldType(attributes);
    formatString = loomAttr(attributes, QLatin1String("format"));
    barcodeType = loomAttrInt(attributes, QLatin1String("barcodeType"), 13);
    barcodeFrameType = loomAttrInt(attributes, QLatin1String("barcodeFrameType"), 0);
    picture = loomAttrBase64(attributes, QLatin1String("picture"), QStringLiteral("text"));
    ignoreAspectRatio = loomAttrInt(attributes, QLatin1String("ignoreAspectRatio"), 1) == 1 ? 1 : 0;
    showGrid = loomAttrInt(attributes, QLatin1String("showGrid"), 1);
    showLegend = loomAttrInt(attributes, QLatin1String("showLegend"), 1);
    showCaption = loomAttrInt(attributes, QLatin1String("showCaption"), 1);
    showGraphCaption = loomAttrInt(attributes, QLatin1String("showGraphCaption"), 1);
    showPercent = loomAttrInt(attributes, QLatin1String("showPercent"), 1);
    caption = loomAttr(attributes, QLatin1String("caption"), QStringLiteral("Example"));
    autoFillData = loomAttrInt(attributes, QLatin1String("autoFillData"), 0) == 1 ? 1 : 0;
    lineStartX = loomAttrInt(attributes, QLatin1String("lineStartX"), 0);
    lineEndX = loomAttrInt(attributes, QLatin1String("lineEndX"), 0);
    lineStartY = loomAttrInt(attributes, QLatin1String("lineStartY"), 0);
    lineEndY = loomAttrInt(attributes, QLatin1String("lineEndY"), 0);
    arrowStart = loomAttrInt(attributes, QLatin1String("arrowStart"), 0);
    arrowEnd = loomAttrInt(attributes, QLatin1String("arrowEnd"), 0);
    literal = loomAttrInt(attributes, QLatin1String("literal"), 0) != 0 ? 1 : 0;
}

void LoomField::readFont(const QXmlStreamAttributes &attributes)
{
    QFont built;
    const QString family = loomAttr(attributes, QLatin1String("fontFamily"));
    if (!family.isEmpty())
        built.setFamily(family);
    const int size = loomAttrInt(attributes, QLatin1String("fontSize"), 0);
    if (size > 0)
        built.setPointSize(size);
    built.setWeight(loomAttrInt(attributes, QLatin1String("fontBold"), 0) != 0 ? 75 : 50);
    built.setItalic(loomAttrInt(attributes, QLatin1String("fontItalic"), 0) != 0);
    built.setUnderline(loomAttrInt(attributes, QLatin1String("fontUnderline"), 0) != 0);
    built.setStrikeOut(loomAttrInt(attributes, QLatin1String("fontStrikeout"), 0) != 0);
    font = built;
}

bool LoomField::readsGraphItems() const
{
    return fieldType == FieldType::Diagram && autoFillData == 1;
}

void LoomField::addGraphItem(const QXmlStreamAttributes &item)
{
    GraphParam graph;
    graph.color = loomAttrColor(item, QLatin1String("color"));
    graph.formula = loomAttr(item, QLatin1String("value"));
    graph.value = float(expandedGraphValue(graph.formula));
    graph.caption = loomAttr(item, QLatin1String("caption"));
    graphList.append(graph);
}

double LoomField::expandedGraphValue(const QString &formula) const
{
    if (!engine)
        return 0.0;
    return engine->expandText(parentBand, formula, false, false, QString()).toDouble();
}

void LoomField::setDefaultFontColor(const QColor &color)
{
    fontColor = color;
    defaultFontColor = color;
}

void LoomField::setDefaultBackgroundColor(const QColor &color)
{
    backgroundColor = color;
    defaultBackgroundColor = color;
}

void LoomField::setPrintedTop(int top)
{
    printedTop = top;
}

void LoomField::refreshGraphValues()
{
    if (autoFillData != 1)
        return;
    for (GraphParam &graph : graphList)
        graph.value = float(expandedGraphValue(graph.formula));
}

void LoomField::applyHighlighting()
{
    if (!engine)
        return;
    QFont styled = font;
    styled.setWeight(engine->highlightingValue(*this, HighlightKind::Bold).toInt() != 0 ? 75 : 50);
    styled.setItalic(engine->highlightingValue(*this, HighlightKind::Italic).toInt() != 0);
    styled.setUnderline(engine->highlightingValue(*this, HighlightKind::Underline).toInt() != 0);
    styled.setStrikeOut(engine->highlightingValue(*this, HighlightKind::Strikeout).toInt() != 0);
    font = styled;
    backgroundColor = colorFromString(engine->highlightingValue(*this, HighlightKind::BackgroundColor).toString());
    fontColor = colorFromString(engine->highlightingValue(*this, HighlightKind::FontColor).toString());
}

QString LoomField::htmlPosition() const
{
    return QStringLiteral("position: absolute; left: %1;top: %2;width: %3;height: %4;")
        .arg(rect.left())
        .arg(printedTop)
        .arg(rect.right() - rect.left() + 1)
        .arg(rect.bottom() - rect.top() + 1);
}

QString LoomField::htmlAlignment() const
{
    QString align;
    if (alignment & Qt::AlignRight)
        align = QStringLiteral("right");
    if (alignment & Qt::AlignLeft)
        align = QStringLiteral("left");
    if (alignment & Qt::AlignHCenter)
        align = QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        align = QStringLiteral("justify");
    return align;
}

QString LoomField::getHTMLStyle() const
{
    QString style = QStringLiteral("style='color:") + fontColor.name() + QStringLiteral(";background:")
                  + backgroundColor.name() + QStringLiteral(";border-left: solid thin ") + borderLeft.name()
                  + QStringLiteral(";border-right: solid thin ") + borderRight.name()
                  + QStringLiteral(";border-top: solid thin ") + borderTop.name()
                  + QStringLiteral(";border-bottom: solid thin ") + borderBottom.name()
                  + QStringLiteral(";text-align:") + htmlAlignment() + QStringLiteral(";font-size:")
                  + QString::number(font.pointSize() + 5) + QStringLiteral("px;") + htmlPosition();
    if (font.weight() > 57)
        style += QStringLiteral("font-weight: bold;");
    if (font.style() != QFont::StyleNormal)
        style += QStringLiteral("font-style: italic;");
    return style + QLatin1Char('\'');
}

QString LoomField::htmlLabelFragment(const QString &text) const
{
    return QStringLiteral("<div ") + getHTMLStyle() + QLatin1Char('>') + text.toHtmlEscaped()
         + QStringLiteral("</div>\n");
}

// Width and height are quoted so that the export stays well-formed.
QString LoomField::htmlImageFragment() const
{
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    return QStringLiteral("<div style='") + htmlPosition()
         + QStringLiteral("'><img width='%1' height='%2' src=\"data:image/png;base64,").arg(width).arg(height)
         + QString::fromLatin1(picture.toBase64()) + QStringLiteral("\" /></div>\n");
}
