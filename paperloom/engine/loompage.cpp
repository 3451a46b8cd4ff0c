/*
 * Builds a report page either from a DOM element or step by step through load(), addBand() and
 * setDataSource(), and looks up its bands and fields; the page deletes every band in bandList when
 * destroyed.
 */
#include "loompage.h"

#include "loom_template.h"
#include "loomband.h"
#include "loomfield.h"

LoomPage::~LoomPage()
{
    qDeleteAll(bandList);
    bandList.clear();
}

void LoomPage::loadFromElement(LoomReport *engine, const QDomElement &element)
{
    load(loomAttributes(element));
    for (QDomElement child = element.firstChildElement(QStringLiteral("ReportBand")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("ReportBand"))) {
        auto *band = new LoomBand(this);
        band->loadFromElement(engine, child);
        bandList.append(band);
    }
    // Only the final DataSource element counts; with none, the data source stays as it was.
    const QDomElement source = element.lastChildElement(QStringLiteral("DataSource"));
    if (!source.isNull())
        setDataSource(loomAttributes(source), source.text());
}

void LoomPage::load(const QXmlStreamAttributes &attributes)
{
    // Each read passes 0 as its fallback, not the member initialisers such as pageHeight's 1188.
    pageHeight = loomAttrInt(attributes, QLatin1String("pageHeight"), 0);
    pageWidth = loomAttrInt(attributes, QLatin1String("pageWidth"), 0);
    marginsLeft = loomAttrInt(attributes, QLatin1String("marginsLeft"), 0);
    marginsRight = loomAttrInt(attributes, QLatin1String("marginsRight"), 0);
    marginsTop = loomAttrInt(attributes, QLatin1String("marginsTop"), 0);
    marginsBottom = loomAttrInt(attributes, QLatin1String("marginsBottom"), 0);
    orientation = loomAttrInt(attributes, QLatin1String("orientation"), 0);
    pageNo = loomAttrInt(attributes, QLatin1String("pageNo"), 0);
}

void LoomPage::setDataSource(const QXmlStreamAttributes &attributes, const QString &query)
{
    // Clearing first makes a later call replace an earlier source rather than add to it.
    dataSource.clear();
    for (const QXmlStreamAttribute &attribute : attributes)
        dataSource.append(attribute.qualifiedName().toString(), attribute.value().toString());
    dataSourceQuery = query;
}

void LoomPage::addBand(LoomBand *band)
{
    // Sets the band's back pointer, then the page takes ownership of it.
    band->parentPage = this;
    bandList.append(band);
}

LoomBand *LoomPage::bandByType(BandType type) const
{
    // Searches backwards, so the last band added of a type wins; nullptr when none match.
    for (int i = bandList.size() - 1; i >= 0; --i) {
        if (bandList.at(i)->type == type)
            return bandList.at(i);
    }
    return nullptr;
}

LoomField *LoomPage::fieldByName(const QString &fieldName) const
{
    // Returns the first match in band order, then field order.
    for (const LoomBand *band : bandList) {
        for (LoomField *field : band->fieldList) {
            if (field->name == fieldName)
                return field;
        }
    }
    return nullptr;
}

QDebug operator<<(QDebug debug, const LoomPage &page)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Report #" << page.pageNo << "(";
    for (int i = 0; i < page.bandList.size(); ++i) {
        if (i > 0)
            debug << ", ";
        // Bands print as addresses only.
        debug << static_cast<const void *>(page.bandList.at(i));
    }
    debug << ")";
    return debug;
}
