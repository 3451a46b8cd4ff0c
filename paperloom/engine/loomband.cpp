#include "loomband.h"

#include "loom_template.h"
#include "loomfield.h"

LoomBand::LoomBand(LoomPage *page)
    : parentPage(page)
{
}

LoomBand::~LoomBand()
{
    qDeleteAll(fieldList);
    fieldList.clear();
}

void LoomBand::loadFromElement(LoomReport *engine, const QDomElement &element)
{
    name = element.attribute(QStringLiteral("name"));
    height = loomAttrInt(element, QStringLiteral("height"), 0);
    templateHeight = loomAttrInt(element, QStringLiteral("height"), 0);
    width = loomAttrInt(element, QStringLiteral("width"), 0);
    left = loomAttrInt(element, QStringLiteral("left"), 0);
    right = loomAttrInt(element, QStringLiteral("right"), 0);
    groupingField = element.attribute(QStringLiteral("groupingField"));
    showInGroup = loomAttrInt(element, QStringLiteral("showInGroup"), 0);
    startNewPage = loomAttrInt(element, QStringLiteral("startNewPage"), 0);
    const QString typeText = element.attribute(QStringLiteral("type"));
    for (int code = int(BandType::ReportTitle); code <= int(BandType::PageFooter); ++code) {
        if (typeText == bandTypeName(BandType(code)))
            type = BandType(code);
    }
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        auto *field = new LoomField;
        field->parentBand = this;
        field->loadFromElement(engine, node.toElement());
        fieldList.append(field);
    }
}

void LoomBand::addField(LoomField *field)
{
    field->parentBand = this;
    fieldList.append(field);
}

QDebug operator<<(QDebug debug, const LoomBand &band)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << band.name << "(";
    for (int i = 0; i < band.fieldList.size(); ++i) {
        if (i > 0)
            debug << ", ";
        debug << static_cast<const void *>(band.fieldList.at(i));
    }
    debug << ")";
    return debug;
}
