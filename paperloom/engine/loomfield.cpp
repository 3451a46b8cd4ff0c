/*
 * Builds a report field from a DOM element and renders it for HTML export. load() resets every
 * attribute to its default, maps each attribute name to a FieldAttribute through a hash of short
 * keys, stores plain values straight into the field and collects the interdependent ones in
 * FieldTexts, then resolves rectangle, type, alignment and font from them. Diagram fields that
 * fill their own data also read one graph item per child node, with values expanded by the report
 * engine, which applyHighlighting also asks for the highlighting results. The HTML methods turn
 * rectangle, colors, borders and font into inline CSS.
 */
#include "loomfield.h"

#include "loom_colors.h"
#include "loom_template.h"
#include "loomreport.h"

#include <QHash>


LoomField::LoomField()
    : borderTop(Qt::black), borderBottom(Qt::black), borderLeft(Qt::black), borderRight(Qt::black),
      borderColor(Qt::black), fontColor(Qt::black), backgroundColor(Qt::white), printing(QStringLiteral("1")),
      defaultFontColor(Qt::black), defaultBackgroundColor(Qt::white)
{
    // Made once: the family lookup asks the font database each time.
    static const QFont defaultFont = [] {
        QFont made;
        made.setFamily(made.defaultFamily());
        made.setPointSize(12);
        return made;
    }();
    font = defaultFont;
}

void LoomField::loadFromElement(LoomReport *reportEngine, const QDomElement &element)
{
    // load() must come first: readsGraphItems() depends on the type and autoFillData it reads.
    load(reportEngine, loomAttributes(element));
    if (!readsGraphItems())
        return;
    // Every child node is one item, whatever it is: a comment or text node gives an empty bar.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling())
        addGraphItem(loomAttributes(node.toElement()));
}

namespace {
// The attributes a field reads, found by name once per attribute of the element.
enum class FieldAttribute {
    // Unknown stands for any name not in the table; such attributes are ignored.
    Unknown, Highlighting, Printing, Name, Value, Left, Top, Width, Height, BorderTop, BorderBottom, BorderLeft,
    BorderRight, BorderWidth, BorderStyle, BorderColor, AlignmentH, AlignmentV, AutoHeight, FontSize, FontFamily,
    FontBold, FontItalic, FontUnderline, FontStrikeout, BackgroundColor, FontColor, ImgFormat, TextWrap, Type, Format,
    BarcodeType, BarcodeFrameType, Picture, IgnoreAspectRatio, ShowGrid, ShowLegend, ShowCaption, ShowGraphCaption,
    ShowPercent, Caption, AutoFillData, LineStartX, LineEndX, LineStartY, LineEndY, ArrowStart, ArrowEnd, Literal
};

struct NamedAttribute
{
    QLatin1String name;
    FieldAttribute attribute;
};

// A quick key of a name, from its length and three of its characters; names that share a key
// are told apart by the name itself.
uint nameKey(const QChar *name, int size)
{
    // An empty name gets key 0 without reading any character. Example: for top, 3 shifted by 24, t
    // by 16, o by 8 and p are combined by XOR, o being the middle character at index 1.
    if (size == 0)
        return 0;
    return uint(size) << 24 ^ uint(name[0].unicode()) << 16 ^ uint(name[size / 2].unicode()) << 8
         ^ name[size - 1].unicode();
}

bool sameName(const QStringRef &name, QLatin1String known)
{
    // Compares each UTF-16 unit with the Latin-1 byte, after a size check that also keeps the loop
    // inside name.
    if (name.size() != known.size())
        return false;
    const QChar *chars = name.unicode();
    for (int i = 0; i < known.size(); ++i) {
        if (chars[i].unicode() != uchar(known.at(i).toLatin1()))
            return false;
    }
    return true;
}

QMultiHash<uint, NamedAttribute> attributesByKey()
{
    const NamedAttribute names[] = {
        {QLatin1String("highlighting"), FieldAttribute::Highlighting},
        {QLatin1String("printing"), FieldAttribute::Printing},
        {QLatin1String("name"), FieldAttribute::Name},
        {QLatin1String("value"), FieldAttribute::Value},
        {QLatin1String("left"), FieldAttribute::Left},
        {QLatin1String("top"), FieldAttribute::Top},
        {QLatin1String("width"), FieldAttribute::Width},
        {QLatin1String("height"), FieldAttribute::Height},
        {QLatin1String("borderTop"), FieldAttribute::BorderTop},
        {QLatin1String("borderBottom"), FieldAttribute::BorderBottom},
        {QLatin1String("borderLeft"), FieldAttribute::BorderLeft},
        {QLatin1String("borderRight"), FieldAttribute::BorderRight},
        {QLatin1String("borderWidth"), FieldAttribute::BorderWidth},
        {QLatin1String("borderStyle"), FieldAttribute::BorderStyle},
        {QLatin1String("borderColor"), FieldAttribute::BorderColor},
        {QLatin1String("aligmentH"), FieldAttribute::AlignmentH},
        {QLatin1String("aligmentV"), FieldAttribute::AlignmentV},
        {QLatin1String("autoHeight"), FieldAttribute::AutoHeight},
        {QLatin1String("fontSize"), FieldAttribute::FontSize},
        {QLatin1String("fontFamily"), FieldAttribute::FontFamily},
        {QLatin1String("fontBold"), FieldAttribute::FontBold},
        {QLatin1String("fontItalic"), FieldAttribute::FontItalic},
        {QLatin1String("fontUnderline"), FieldAttribute::FontUnderline},
        {QLatin1String("fontStrikeout"), FieldAttribute::FontStrikeout},
        {QLatin1String("backgroundColor"), FieldAttribute::BackgroundColor},
        {QLatin1String("fontColor"), FieldAttribute::FontColor},
        {QLatin1String("imgFormat"), FieldAttribute::ImgFormat},
        {QLatin1String("textWrap"), FieldAttribute::TextWrap},
        {QLatin1String("type"), FieldAttribute::Type},
        {QLatin1String("format"), FieldAttribute::Format},
        {QLatin1String("barcodeType"), FieldAttribute::BarcodeType},
        {QLatin1String("barcodeFrameType"), FieldAttribute::BarcodeFrameType},
        {QLatin1String("picture"), FieldAttribute::Picture},
        {QLatin1String("ignoreAspectRatio"), FieldAttribute::IgnoreAspectRatio},
        {QLatin1String("showGrid"), FieldAttribute::ShowGrid},
        {QLatin1String("showLegend"), FieldAttribute::ShowLegend},
        {QLatin1String("showCaption"), FieldAttribute::ShowCaption},
        {QLatin1String("showGraphCaption"), FieldAttribute::ShowGraphCaption},
        {QLatin1String("showPercent"), FieldAttribute::ShowPercent},
        {QLatin1String("caption"), FieldAttribute::Caption},
        {QLatin1String("autoFillData"), FieldAttribute::AutoFillData},
        {QLatin1String("lineStartX"), FieldAttribute::LineStartX},
        {QLatin1String("lineEndX"), FieldAttribute::LineEndX},
        {QLatin1String("lineStartY"), FieldAttribute::LineStartY},
        {QLatin1String("lineEndY"), FieldAttribute::LineEndY},
        {QLatin1String("arrowStart"), FieldAttribute::ArrowStart},
        {QLatin1String("arrowEnd"), FieldAttribute::ArrowEnd},
        {QLatin1String("literal"), FieldAttribute::Literal}};
    // Each name goes through a QString so its key comes from the same QChar data as a name looked
    // up later.
    QMultiHash<uint, NamedAttribute> byKey;
    for (const NamedAttribute &named : names) {
        const QString name = named.name;
        byKey.insert(nameKey(name.unicode(), name.size()), named);
    }
    return byKey;
}

FieldAttribute fieldAttribute(const QStringRef &name)
{
    // Built once, on first use.
    static const QMultiHash<uint, NamedAttribute> byKey = attributesByKey();
    const uint key = nameKey(name.unicode(), name.size());
    // Entries sharing a key are walked until one matches the name itself.
    for (auto found = byKey.constFind(key); found != byKey.constEnd() && found.key() == key; ++found) {
        if (sameName(name, found->name))
            return found->attribute;
    }
    return FieldAttribute::Unknown;
}

// The attributes whose meaning depends on others: read as texts, resolved after the element.
struct FieldTexts
{
    // Each reference points into the attribute values given to load() and is valid only while they
    // live; a null reference means the attribute was absent.
    QStringRef type;
    QStringRef picture;
    QStringRef alignmentH;
    QStringRef alignmentV;
    QStringRef fontFamily;
    int left = 0;
    int top = 0;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int width = 0;
    int height = 0;
};

void readAttribute(LoomField &field, FieldAttribute attribute, const QStringRef &text, FieldTexts &texts)
{
    const auto number = [&text]() { return loomInt(text); };
    switch (attribute) {
    case FieldAttribute::Highlighting: field.highlighting = text.toString(); break;
    case FieldAttribute::Printing: field.printing = text.toString(); break;
    case FieldAttribute::Name: field.name = text.toString(); break;
    case FieldAttribute::Value: field.value = text.toString(); break;
    case FieldAttribute::Left: texts.left = number(); break;
    case FieldAttribute::Top: texts.top = number(); break;
    case FieldAttribute::Width: texts.width = number(); break;
    case FieldAttribute::Height: texts.height = number(); break;
    case FieldAttribute::BorderTop: field.borderTop = colorFromString(text); break;
    case FieldAttribute::BorderBottom: field.borderBottom = colorFromString(text); break;
    case FieldAttribute::BorderLeft: field.borderLeft = colorFromString(text); break;
    case FieldAttribute::BorderRight: field.borderRight = colorFromString(text); break;
    case FieldAttribute::BorderWidth: field.borderWidth = loomPxInt(text); break;
    case FieldAttribute::BorderStyle:
        // Assigned only when the text differs, which leaves the default string untouched when the
        // text is solid.
        if (text != field.borderStyle)
            field.borderStyle = text.toString();
        break;
    case FieldAttribute::BorderColor: field.borderColor = colorFromString(text); break;
    case FieldAttribute::AlignmentH: texts.alignmentH = text; break;
    case FieldAttribute::AlignmentV: texts.alignmentV = text; break;
    // Only 1 counts as on; any other number, 2 included, reads as 0, unlike Literal below, where
    // any non-zero number gives 1.
    case FieldAttribute::AutoHeight: field.autoHeight = number() == 1 ? 1 : 0; break;
    case FieldAttribute::FontSize: texts.fontSize = number(); break;
    case FieldAttribute::FontFamily: texts.fontFamily = text; break;
    case FieldAttribute::FontBold: texts.bold = number() != 0; break;
    case FieldAttribute::FontItalic: texts.italic = number() != 0; break;
    case FieldAttribute::FontUnderline: texts.underline = number() != 0; break;
    case FieldAttribute::FontStrikeout: texts.strikeout = number() != 0; break;
    case FieldAttribute::BackgroundColor: field.backgroundColor = colorFromString(text); break;
    case FieldAttribute::FontColor: field.fontColor = colorFromString(text); break;
    case FieldAttribute::ImgFormat: field.imgFormat = text.toString(); break;
    case FieldAttribute::TextWrap: field.textWrap = number(); break;
    case FieldAttribute::Type: texts.type = text; break;
    case FieldAttribute::Format: field.formatString = text.toString(); break;
    case FieldAttribute::BarcodeType: field.barcodeType = number(); break;
    case FieldAttribute::BarcodeFrameType: field.barcodeFrameType = number(); break;
    case FieldAttribute::Picture:
        // The text is kept as well as decoded: load() passes it to readFieldType along with the
        // type.
        texts.picture = text;
        field.picture = QByteArray::fromBase64(text.toLatin1());
        break;
    case FieldAttribute::IgnoreAspectRatio: field.ignoreAspectRatio = number() == 1 ? 1 : 0; break;
    case FieldAttribute::ShowGrid: field.showGrid = number(); break;
    case FieldAttribute::ShowLegend: field.showLegend = number(); break;
    case FieldAttribute::ShowCaption: field.showCaption = number(); break;
    case FieldAttribute::ShowGraphCaption: field.showGraphCaption = number(); break;
    case FieldAttribute::ShowPercent: field.showPercent = number(); break;
    case FieldAttribute::Caption: field.caption = text.toString(); break;
    case FieldAttribute::AutoFillData: field.autoFillData = number() == 1 ? 1 : 0; break;
    case FieldAttribute::LineStartX: field.lineStartX = number(); break;
    case FieldAttribute::LineEndX: field.lineEndX = number(); break;
    case FieldAttribute::LineStartY: field.lineStartY = number(); break;
    case FieldAttribute::LineEndY: field.lineEndY = number(); break;
    case FieldAttribute::ArrowStart: field.arrowStart = number(); break;
    case FieldAttribute::ArrowEnd: field.arrowEnd = number(); break;
    case FieldAttribute::Literal: field.literal = number() != 0 ? 1 : 0; break;
    case FieldAttribute::Unknown: break;
    }
}

QFont builtFont(const FieldTexts &texts)
{
    QFont built;
    // Family and size are set only when given, so an absent one keeps the QFont default.
    if (!texts.fontFamily.isEmpty())
        built.setFamily(texts.fontFamily.toString());
    if (texts.fontSize > 0)
        built.setPointSize(texts.fontSize);
    // 75 and 50 are the weights that applyOwnFormatting and getHTMLStyle divide at 57.
    built.setWeight(texts.bold ? 75 : 50);
    built.setItalic(texts.italic);
    built.setUnderline(texts.underline);
    built.setStrikeOut(texts.strikeout);
    return built;
}

// Fields mostly share their fonts: the font of the last field read is kept with its texts.
QFont fontOf(const FieldTexts &texts)
{
    struct LastFont
    {
        QString family;
        int size = 0;
        int flags = -1;
        QFont font;
    };
    // Per thread, so threads loading at once do not share the cache.
    thread_local LastFont last;
    // Packs the four styles into bits 0 to 3, so bold with underline gives 5; the starting -1
    // never matches, so the first call always builds a font.
    const int flags = texts.bold | texts.italic << 1 | texts.underline << 2 | texts.strikeout << 3;
    if (flags != last.flags || texts.fontSize != last.size || texts.fontFamily != last.family) {
        last.family = texts.fontFamily.toString();
        last.size = texts.fontSize;
        last.flags = flags;
        last.font = builtFont(texts);
    }
    return last.font;
}
} // namespace

void LoomField::load(LoomReport *reportEngine, const QXmlStreamAttributes &attributes)
{
    engine = reportEngine;
    // Defaults first, so nothing from an earlier load of the same field survives; an attribute
    // repeated in the element ends with its last value.
    setAttributeDefaults();
    FieldTexts texts;
    for (const QXmlStreamAttribute &attribute : attributes)
        readAttribute(*this, fieldAttribute(attribute.qualifiedName()), attribute.value(), texts);
    // The rectangle is made only after all attributes, since left, top, width and height may come
    // in any order.
    rect = QRect(texts.left, texts.top, texts.width, texts.height);
    // Static so the QStringRefs built from them point at strings that outlive the call: an absent
    // type reads as label and an absent picture as text.
    static const QString defaultType = QStringLiteral("label");
    static const QString noPicture = QStringLiteral("text");
    fieldType = readFieldType(texts.type.isNull() ? QStringRef(&defaultType) : texts.type,
                              texts.picture.isNull() ? QStringRef(&noPicture) : texts.picture);
    alignment = readAlignment(texts.alignmentH, texts.alignmentV);
    font = fontOf(texts);
    // The colors as read become the defaults that applyOwnFormatting restores; an absent color
    // attribute leaves the invalid QColor from setAttributeDefaults.
    defaultBackgroundColor = backgroundColor;
    defaultFontColor = fontColor;
}

// What an absent attribute reads as.
void LoomField::setAttributeDefaults()
{
    highlighting.clear();
    printing = QStringLiteral("1");
    name.clear();
    value.clear();
    // Colors start invalid here, not with the constructor's black and white.
    borderTop = borderBottom = borderLeft = borderRight = borderColor = QColor();
    backgroundColor = fontColor = QColor();
    borderWidth = 1;
    borderStyle = QStringLiteral("solid");
    autoHeight = 0;
    imgFormat = QStringLiteral("PNG");
    textWrap = 1;
    formatString.clear();
    barcodeType = 13;
    barcodeFrameType = 0;
    // The text "text" stands for no picture; it decodes as Base64 like any other.
    static const QByteArray noPicture = QByteArray::fromBase64("text");
    picture = noPicture;
    ignoreAspectRatio = 1;
    showGrid = showLegend = showCaption = showGraphCaption = showPercent = 1;
    caption = QStringLiteral("Example");
    autoFillData = 0;
    lineStartX = lineEndX = lineStartY = lineEndY = 0;
    arrowStart = arrowEnd = 0;
    literal = 0;
}

bool LoomField::refersToValues() const
{
    // value counts only when the field is not literal; printing and highlighting are always
    // checked.
    return (!literal && loomHasExpression(QStringRef(&value))) || loomHasExpression(QStringRef(&printing))
        || loomHasExpression(QStringRef(&highlighting));
}

bool LoomField::readsGraphItems() const
{
    return fieldType == FieldType::Diagram && autoFillData == 1;
}

void LoomField::addGraphItem(const QXmlStreamAttributes &item)
{
    GraphParam graph;
    // The formula is kept with its value so refreshGraphValues can expand it again.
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
    // Both are set so applyOwnFormatting, which returns to the defaults, keeps the new color.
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
    // Only fields that fill their own data have formulas to refresh.
    if (autoFillData != 1)
        return;
    for (GraphParam &graph : graphList)
        graph.value = float(expandedGraphValue(graph.formula));
}

void LoomField::applyHighlighting()
{
    if (!engine)
        return;
    // Without rules the field returns to its own formatting.
    if (highlighting.isEmpty()) {
        applyOwnFormatting();
        return;
    }
    // Starts from the current font so family and size stay; each style and color is asked from the
    // engine by its kind, and any non-zero number turns a style on.
    QFont styled = font;
    styled.setWeight(engine->highlightingValue(*this, HighlightKind::Bold).toInt() != 0 ? 75 : 50);
    styled.setItalic(engine->highlightingValue(*this, HighlightKind::Italic).toInt() != 0);
    styled.setUnderline(engine->highlightingValue(*this, HighlightKind::Underline).toInt() != 0);
    styled.setStrikeOut(engine->highlightingValue(*this, HighlightKind::Strikeout).toInt() != 0);
    font = styled;
    backgroundColor = colorFromString(engine->highlightingValue(*this, HighlightKind::BackgroundColor).toString());
    fontColor = colorFromString(engine->highlightingValue(*this, HighlightKind::FontColor).toString());
}

// Without rules the results are the field's own formatting; applied without the round trip
// through texts, and without touching a font that already has it.
void LoomField::applyOwnFormatting()
{
    // Rounds the weight to bold or normal at the same threshold as getHTMLStyle: 63 gives 75, 57
    // gives 50, and the font is touched only when that changes it.
    const int weight = font.weight() > 57 ? 75 : 50;
    if (font.weight() != weight)
        font.setWeight(weight);
    // An oblique font is set italic.
    if (font.style() == QFont::StyleOblique)
        font.setItalic(true);
    backgroundColor = colorAsWritten(defaultBackgroundColor);
    fontColor = colorAsWritten(defaultFontColor);
}

QString LoomField::htmlPosition() const
{
    // Uses printedTop, not rect.top, so the HTML shows the field where it was printed; right -
    // left + 1 is the QRect width, so a rect from 10 of width 100 has right 109 and yields 100.
    return QStringLiteral("position: absolute; left: %1;top: %2;width: %3;height: %4;")
        .arg(rect.left())
        .arg(printedTop)
        .arg(rect.right() - rect.left() + 1)
        .arg(rect.bottom() - rect.top() + 1);
}

QString LoomField::htmlAlignment() const
{
    QString align;
    // Each later test overrides the earlier ones: justify wins over center, center over left, left
    // over right; with none of them the result is empty.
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
    // Font size is the point size plus 5, in pixels: a 12-point font gives 17px. The text opens
    // with style=' and the closing quote is added last, so it goes straight into a tag.
    QString style = QStringLiteral("style='color:") + fontColor.name() + QStringLiteral(";background:")
                  + backgroundColor.name() + QStringLiteral(";border-left: solid thin ") + borderLeft.name()
                  + QStringLiteral(";border-right: solid thin ") + borderRight.name()
                  + QStringLiteral(";border-top: solid thin ") + borderTop.name()
                  + QStringLiteral(";border-bottom: solid thin ") + borderBottom.name()
                  + QStringLiteral(";text-align:") + htmlAlignment() + QStringLiteral(";font-size:")
                  + QString::number(font.pointSize() + 5) + QStringLiteral("px;") + htmlPosition();
    // 57 is the threshold applyOwnFormatting uses.
    if (font.weight() > 57)
        style += QStringLiteral("font-weight: bold;");
    // Any non-normal style, italic or oblique, is written as italic.
    if (font.style() != QFont::StyleNormal)
        style += QStringLiteral("font-style: italic;");
    return style + QLatin1Char('\'');
}

QString LoomField::htmlLabelFragment(const QString &text) const
{
    // The text is HTML-escaped; the style is not.
    return QStringLiteral("<div ") + getHTMLStyle() + QLatin1Char('>') + text.toHtmlEscaped()
         + QStringLiteral("</div>\n");
}

// Width and height are quoted so that the export stays well-formed.
QString LoomField::htmlImageFragment() const
{
    // The image is sized to the rectangle and declared as PNG in the data URL.
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    return QStringLiteral("<div style='") + htmlPosition()
         + QStringLiteral("'><img width='%1' height='%2' src=\"data:image/png;base64,").arg(width).arg(height)
         + QString::fromLatin1(picture.toBase64()) + QStringLiteral("\" /></div>\n");
}
