#include "loomfield.h"

#include "loom_colors.h"
#include "loom_template.h"
#include "loomreport.h"

LoomField::LoomField()
    : borderTop(Qt::black), borderBottom(Qt::black), borderLeft(Qt::black), borderRight(Qt::black),
      borderColor(Qt::black), fontColor(Qt::black), backgroundColor(Qt::white), printing(QStringLiteral("1")),
      defaultFontColor(Qt::black), defaultBackgroundColor(Qt::white)
{
    font.setFamily(QFont().defaultFamily());
    font.setPointSize(12);
}

void LoomField::loadFromElement(LoomReport *reportEngine, const QDomElement &element)
{
    engine = reportEngine;
    highlighting = element.attribute(QStringLiteral("highlighting"));
    printing = element.attribute(QStringLiteral("printing"), QStringLiteral("1"));
    name = element.attribute(QStringLiteral("name"));
    value = element.attribute(QStringLiteral("value"));
    rect = QRect(loomAttrInt(element, QStringLiteral("left"), 0), loomAttrInt(element, QStringLiteral("top"), 0),
                 loomAttrInt(element, QStringLiteral("width"), 0), loomAttrInt(element, QStringLiteral("height"), 0));
    borderTop = loomAttrColor(element, QStringLiteral("borderTop"));
    borderBottom = loomAttrColor(element, QStringLiteral("borderBottom"));
    borderLeft = loomAttrColor(element, QStringLiteral("borderLeft"));
    borderRight = loomAttrColor(element, QStringLiteral("borderRight"));
    borderWidth = loomAttrPxInt(element, QStringLiteral("borderWidth"), 1);
    borderStyle = element.attribute(QStringLiteral("borderStyle"), QStringLiteral("solid"));
    borderColor = loomAttrColor(element, QStringLiteral("borderColor"));
    alignment = readAlignment(element);
    autoHeight = loomAttrInt(element, QStringLiteral("autoHeight"), 0) == 1 ? 1 : 0;
    readFont(element);
    backgroundColor = loomAttrColor(element, QStringLiteral("backgroundColor"));
    defaultBackgroundColor = backgroundColor;
    fontColor = loomAttrColor(element, QStringLiteral("fontColor"));
    defaultFontColor = fontColor;
    imgFormat = element.attribute(QStringLiteral("imgFormat"), QStringLiteral("PNG"));
    textWrap = loomAttrInt(element, QStringLiteral("textWrap"), 1);
    fieldType = readFieldType(element);
    formatString = element.attribute(QStringLiteral("format"));
    barcodeType = loomAttrInt(element, QStringLiteral("barcodeType"), 13);
    barcodeFrameType = loomAttrInt(element, QStringLiteral("barcodeFrameType"), 0);
    picture = loomAttrBase64(element, QStringLiteral("picture"), QStringLiteral("text"));
    ignoreAspectRatio = loomAttrInt(element, QStringLiteral("ignoreAspectRatio"), 1) == 1 ? 1 : 0;
    showGrid = loomAttrInt(element, QStringLiteral("showGrid"), 1);
    showLegend = loomAttrInt(element, QStringLiteral("showLegend"), 1);
    showCaption = loomAttrInt(element, QStringLiteral("showCaption"), 1);
    showGraphCaption = loomAttrInt(element, QStringLiteral("showGraphCaption"), 1);
    showPercent = loomAttrInt(element, QStringLiteral("showPercent"), 1);
    caption = element.attribute(QStringLiteral("caption"), QStringLiteral("Example"));
    autoFillData = loomAttrInt(element, QStringLiteral("autoFillData"), 0) == 1 ? 1 : 0;
    lineStartX = loomAttrInt(element, QStringLiteral("lineStartX"), 0);
    lineEndX = loomAttrInt(element, QStringLiteral("lineEndX"), 0);
    lineStartY = loomAttrInt(element, QStringLiteral("lineStartY"), 0);
    lineEndY = loomAttrInt(element, QStringLiteral("lineEndY"), 0);
    arrowStart = loomAttrInt(element, QStringLiteral("arrowStart"), 0);
    arrowEnd = loomAttrInt(element, QStringLiteral("arrowEnd"), 0);
    literal = loomAttrInt(element, QStringLiteral("literal"), 0) != 0 ? 1 : 0;
    if (fieldType == FieldType::Diagram && autoFillData == 1)
        readGraphItems(element);
}

void LoomField::readFont(const QDomElement &element)
{
    QFont built;
    const QString family = element.attribute(QStringLiteral("fontFamily"));
    if (!family.isEmpty())
        built.setFamily(family);
    const int size = loomAttrInt(element, QStringLiteral("fontSize"), 0);
    if (size > 0)
        built.setPointSize(size);
    built.setWeight(loomAttrInt(element, QStringLiteral("fontBold"), 0) != 0 ? 75 : 50);
    built.setItalic(loomAttrInt(element, QStringLiteral("fontItalic"), 0) != 0);
    built.setUnderline(loomAttrInt(element, QStringLiteral("fontUnderline"), 0) != 0);
    built.setStrikeOut(loomAttrInt(element, QStringLiteral("fontStrikeout"), 0) != 0);
    font = built;
}

void LoomField::readGraphItems(const QDomElement &element)
{
    // Every child node is one item, whatever it is: a comment or text node gives an empty bar.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement item = node.toElement();
        GraphParam graph;
        graph.color = loomAttrColor(item, QStringLiteral("color"));
        graph.formula = item.attribute(QStringLiteral("value"));
        graph.value = float(expandedGraphValue(graph.formula));
        graph.caption = item.attribute(QStringLiteral("caption"));
        graphList.append(graph);
    }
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
