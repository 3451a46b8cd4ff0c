/*
 * Holds one report band and its fields: load() reads the band's own attributes, loadFromElement()
 * adds one LoomField per child element and lets each field read itself, and the band deletes its
 * fields when it is destroyed.
 */
#include "loomband.h"

#include "loom_template.h"
#include "loomfield.h"

LoomBand::LoomBand(LoomPage *page)
    : parentPage(page)
{
}

LoomBand::~LoomBand()
{
    // The band owns every field in fieldList, including those handed over through addField.
    qDeleteAll(fieldList);
    fieldList.clear();
}

void LoomBand::loadFromElement(LoomReport *engine, const QDomElement &element)
{
    load(loomAttributes(element));
    // Every child element becomes a field, whatever its tag; parentBand is set before loading,
    // since the field expands its graph values against its band.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto *field = new LoomField;
        field->parentBand = this;
        field->loadFromElement(engine, child);
        fieldList.append(field);
    }
}

void LoomBand::load(const QXmlStreamAttributes &attributes)
{
    name = loomAttr(attributes, QLatin1String("name"));
    height = loomAttrInt(attributes, QLatin1String("height"), 0);
    // templateHeight keeps the height as read.
    templateHeight = height;
    width = loomAttrInt(attributes, QLatin1String("width"), 0);
    left = loomAttrInt(attributes, QLatin1String("left"), 0);
    right = loomAttrInt(attributes, QLatin1String("right"), 0);
    groupingField = loomAttr(attributes, QLatin1String("groupingField"));
    showInGroup = loomAttrInt(attributes, QLatin1String("showInGroup"), 0);
    startNewPage = loomAttrInt(attributes, QLatin1String("startNewPage"), 0);
    const QStringRef typeText = attributes.value(QLatin1String("type"));
    // The type stays as it was when the text names none of the types from ReportTitle to
    // PageFooter.
    for (int code = int(BandType::ReportTitle); code <= int(BandType::PageFooter); ++code) {
        if (typeText == bandTypeName(BandType(code)))
            type = BandType(code);
    }
}

void LoomBand::addField(LoomField *field)
{
    field->parentBand = this;
    fieldList.append(field);
}

QDebug operator<<(QDebug debug, const LoomBand &band)
{
    // The saver restores the stream's spacing after nospace.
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
