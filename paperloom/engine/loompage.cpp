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
    pageHeight = loomAttrInt(element, QStringLiteral("pageHeight"), 0);
    pageWidth = loomAttrInt(element, QStringLiteral("pageWidth"), 0);
    marginsLeft = loomAttrInt(element, QStringLiteral("marginsLeft"), 0);
    marginsRight = loomAttrInt(element, QStringLiteral("marginsRight"), 0);
    marginsTop = loomAttrInt(element, QStringLiteral("marginsTop"), 0);
    marginsBottom = loomAttrInt(element, QStringLiteral("marginsBottom"), 0);
    orientation = loomAttrInt(element, QStringLiteral("orientation"), 0);
    pageNo = loomAttrInt(element, QStringLiteral("pageNo"), 0);
    for (QDomElement child = element.firstChildElement(QStringLiteral("ReportBand")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("ReportBand"))) {
        auto *band = new LoomBand(this);
        band->loadFromElement(engine, child);
        bandList.append(band);
    }
}

void LoomPage::addBand(LoomBand *band)
{
    band->parentPage = this;
    bandList.append(band);
}

LoomBand *LoomPage::bandByType(BandType type) const
{
    for (int i = bandList.size() - 1; i >= 0; --i) {
        if (bandList.at(i)->type == type)
            return bandList.at(i);
    }
    return nullptr;
}

LoomField *LoomPage::fieldByName(const QString &fieldName) const
{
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
        debug << static_cast<const void *>(page.bandList.at(i));
    }
    debug << ")";
    return debug;
}
