/*
 * Reads report template attributes. DOM elements are first copied into QXmlStreamAttributes so one
 * set of readers serves both whole-element and streamed reading. Each reader looks an attribute up
 * by qualified name and falls back to a default when it is absent, and numbers go through loomInt,
 * which parses in place without allocating. The remaining functions map template texts to Qt
 * alignment flags, pen styles and field kinds, and map field and band kinds back to their template
 * names.
 */
#include "loom_template.h"

#include "loom_colors.h"

#include <limits>

QXmlStreamAttributes loomAttributes(const QDomElement &element)
{
    QXmlStreamAttributes attributes;
    const QDomNamedNodeMap nodes = element.attributes();
    attributes.reserve(nodes.count());
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomAttr attribute = nodes.item(i).toAttr();
        attributes.append(attribute.name(), attribute.value());
    }
    return attributes;
}

namespace {
const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // Returns the first exact match on qualified name, prefix included. The pointer points
        // into the caller's container and stays valid only while that container lives.
        if (attribute.qualifiedName() == name)
            return &attribute;
    }
    return nullptr;
}
} // namespace

QString loomAttr(const QXmlStreamAttributes &attributes, QLatin1String name, const QString &defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    // Only an absent attribute takes the default. One that is present but empty gives an empty
    // string.
    return attribute ? attribute->value().toString() : defaultValue;
}

int loomAttrInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    // A present attribute that is not a number gives 0, not the default.
    return attribute ? loomInt(attribute->value()) : defaultValue;
}

int loomAttrPxInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return attribute ? loomPxInt(attribute->value()) : defaultValue;
}

QColor loomAttrColor(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    // An absent attribute gives an invalid QColor, and so does an empty one through
    // colorFromString.
    return attribute ? colorFromString(attribute->value()) : QColor();
}

int loomInt(const QStringRef &text)
{
    return loomInt(text.unicode(), text.unicode() + text.size());
}

int loomInt(const QChar *begin, const QChar *end)
{
    while (begin < end && begin->isSpace())
        ++begin;
    while (end > begin && (end - 1)->isSpace())
        --end;
    // Example: " -42 " is trimmed to "-42", the sign is taken, 42 is read and then negated. A lone
    // sign leaves nothing and gives 0.
    const bool negative = begin < end && *begin == QLatin1Char('-');
    if (begin < end && (negative || *begin == QLatin1Char('+')))
        ++begin;
    if (begin == end)
        return 0;
    qint64 value = 0;
    for (; begin < end; ++begin) {
        // A character below '0' wraps around in ushort, so this single test rejects everything
        // that is not an ASCII digit.
        const ushort digit = begin->unicode() - '0';
        if (digit > 9)
            return 0;
        value = value * 10 + digit;
        // Allows one past int max so that -2147483648 can still be read. The loop stops once that
        // limit is passed, so the qint64 never overflows.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    value = negative ? -value : value;
    // Positive 2147483648 passes the loop but fails here, giving 0.
    return value > std::numeric_limits<int>::max() ? 0 : int(value);
}

bool loomHasExpression(const QStringRef &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('[') || c == QLatin1Char('<'))
            return true;
    }
    return false;
}

int loomPxInt(const QStringRef &text)
{
    // "12px" takes the fast path without copying. "1px2" and " 12px " go through the copy with
    // every px removed, and both read as 12.
    const int px = text.indexOf(QLatin1String("px"));
    if (px < 0)
        return loomInt(text);
    if (px == text.size() - 2)
        return loomInt(text.unicode(), text.unicode() + px);
    const QString stripped = text.toString().remove(QStringLiteral("px"));
    return loomInt(QStringRef(&stripped));
}

int readAlignment(const QXmlStreamAttributes &field)
{
    // An absent attribute gives an empty reference, which matches no name below and adds no flag.
    return readAlignment(field.value(QLatin1String("aligmentH")), field.value(QLatin1String("aligmentV")));
}

int readAlignment(const QStringRef &horizontal, const QStringRef &vertical)
{
    // At most one horizontal and one vertical flag, combined with OR: hCenter with vTop gives
    // AlignHCenter | AlignTop. Unknown or differently cased texts add nothing.
    int flags = 0;
    if (horizontal == QLatin1String("hLeft"))
        flags |= Qt::AlignLeft;
    else if (horizontal == QLatin1String("hRight"))
        flags |= Qt::AlignRight;
    else if (horizontal == QLatin1String("hCenter"))
        flags |= Qt::AlignHCenter;
    else if (horizontal == QLatin1String("hJustify"))
        flags |= Qt::AlignJustify;
    if (vertical == QLatin1String("vTop"))
        flags |= Qt::AlignTop;
    else if (vertical == QLatin1String("vBottom"))
        flags |= Qt::AlignBottom;
    else if (vertical == QLatin1String("vCenter"))
        flags |= Qt::AlignVCenter;
    return flags;
}

int penStyleFromName(const QString &name)
{
    if (name == QLatin1String("dashed"))
        return Qt::DashLine;
    if (name == QLatin1String("dotted"))
        return Qt::DotLine;
    if (name == QLatin1String("dot-dash"))
        return Qt::DashDotLine;
    if (name == QLatin1String("dot-dot-dash"))
        return Qt::DashDotDotLine;
    if (name == QLatin1String("none"))
        return Qt::NoPen;
    // Any other name, including an empty one, gives a solid line.
    return Qt::SolidLine;
}

// The drawn kinds keep their type whatever the picture attribute says; a picture turns only the
// other texts ("diagram", "line", unknown ones) into an image.
FieldType readFieldType(const QXmlStreamAttributes &field)
{
    // The defaults label and text make a field without these attributes a plain label.
    const QString typeText = loomAttr(field, QLatin1String("type"), QStringLiteral("label"));
    const QString pictureText = loomAttr(field, QLatin1String("picture"), QStringLiteral("text"));
    return readFieldType(QStringRef(&typeText), QStringRef(&pictureText));
}

FieldType readFieldType(const QStringRef &typeText, const QStringRef &pictureText)
{
    // Labels first: they are most of a template. The names differ, so the order finds the same kind.
    static const FieldType fixedKinds[] = {FieldType::Label,     FieldType::Barcode,  FieldType::Reactangle,
                                           FieldType::RoundedReactangle, FieldType::Circle, FieldType::Triangle,
                                           FieldType::Rhombus,   FieldType::TextRich, FieldType::LabelImage};
    // An exact, case-sensitive comparison with the texts fieldTypeName returns.
    for (const FieldType kind : fixedKinds) {
        if (typeText == fieldTypeName(kind))
            return kind;
    }
    // Example: type diagram with a picture other than text gives Image, while type barcode with
    // the same picture stays Barcode.
    if (typeText == fieldTypeName(FieldType::Image) || pictureText != QLatin1String("text"))
        return FieldType::Image;
    if (typeText == fieldTypeName(FieldType::Diagram))
        return FieldType::Diagram;
    if (typeText == fieldTypeName(FieldType::Line))
        return FieldType::Line;
    // An unknown type with picture text falls back to a label.
    return FieldType::Label;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::LabelImage: return QStringLiteral("labelImage");
    case FieldType::TextRich: return QStringLiteral("textRich");
    case FieldType::Image: return QStringLiteral("image");
    case FieldType::Diagram: return QStringLiteral("diagram");
    case FieldType::Reactangle: return QStringLiteral("reactangle");
    case FieldType::RoundedReactangle: return QStringLiteral("roundedReactangle");
    case FieldType::Circle: return QStringLiteral("circle");
    case FieldType::Triangle: return QStringLiteral("triangle");
    case FieldType::Rhombus: return QStringLiteral("rhombus");
    case FieldType::Line: return QStringLiteral("line");
    case FieldType::Barcode: return QStringLiteral("barcode");
    // Label and any code without its own case share this default.
    default: return QStringLiteral("label");
    }
}

QString bandTypeName(BandType type)
{
    switch (type) {
    case BandType::ReportTitle: return QStringLiteral("ReportTitle");
    case BandType::PageHeader: return QStringLiteral("PageHeader");
    case BandType::DataGroupHeader: return QStringLiteral("DataGroupHeader");
    case BandType::MasterHeader: return QStringLiteral("MasterHeader");
    case BandType::MasterData: return QStringLiteral("MasterData");
    case BandType::MasterFooter: return QStringLiteral("MasterFooter");
    case BandType::DataGroupFooter: return QStringLiteral("DataGroupFooter");
    case BandType::ReportSummary: return QStringLiteral("ReportSummary");
    case BandType::PageFooter: return QStringLiteral("PageFooter");
    // Unknown and any other code give an empty name.
    default: return QString();
    }
}
