#include "loom_template.h"

#include "loom_colors.h"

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
        if (attribute.qualifiedName() == name)
            return &attribute;
    }
    return nullptr;
}
} // namespace

QString loomAttr(const QXmlStreamAttributes &attributes, QLatin1String name, const QString &defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return attribute ? attribute->value().toString() : defaultValue;
}

int loomAttrInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return attribute ? attribute->value().toInt(nullptr, 10) : defaultValue;
}

int loomAttrPxInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return attribute ? attribute->value().toString().remove(QStringLiteral("px")).toInt(nullptr, 10) : defaultValue;
}

QColor loomAttrColor(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return colorFromString(attribute ? attribute->value().toString() : QString());
}

QByteArray loomAttrBase64(const QXmlStreamAttributes &attributes, QLatin1String name, const QString &defaultText)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return QByteArray::fromBase64(attribute ? attribute->value().toLatin1() : defaultText.toLatin1());
}

int readAlignment(const QXmlStreamAttributes &field)
{
    const QStringRef horizontal = field.value(QLatin1String("aligmentH"));
    const QStringRef vertical = field.value(QLatin1String("aligmentV"));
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
    return Qt::SolidLine;
}

// The drawn kinds keep their type whatever the picture attribute says; a picture turns only the
// other texts ("diagram", "line", unknown ones) into an image.
FieldType readFieldType(const QXmlStreamAttributes &field)
{
    const QString typeText = loomAttr(field, QLatin1String("type"), QStringLiteral("label"));
    static const FieldType fixedKinds[] = {FieldType::Barcode,  FieldType::Reactangle, FieldType::RoundedReactangle,
                                           FieldType::Circle,   FieldType::Triangle,   FieldType::Rhombus,
                                           FieldType::TextRich, FieldType::Label,      FieldType::LabelImage};
    for (const FieldType kind : fixedKinds) {
        if (typeText == fieldTypeName(kind))
            return kind;
    }
    if (typeText == fieldTypeName(FieldType::Image)
        || loomAttr(field, QLatin1String("picture"), QStringLiteral("text")) != QLatin1String("text"))
        return FieldType::Image;
    if (typeText == fieldTypeName(FieldType::Diagram))
        return FieldType::Diagram;
    if (typeText == fieldTypeName(FieldType::Line))
        return FieldType::Line;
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
    default: return QString();
    }
}
