#ifndef LOOMPAGE_H
#define LOOMPAGE_H

#include "loom_types.h"

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>

class LoomBand;
class LoomField;
class LoomReport;

// One report page of a template; owns its bands.
class LoomPage
{
public:
    LoomPage() = default;
    ~LoomPage();
    LoomPage(const LoomPage &) = delete;
    LoomPage &operator=(const LoomPage &) = delete;

    void loadFromElement(LoomReport *engine, const QDomElement &element);
    void addBand(LoomBand *band);
    LoomBand *bandByType(BandType type) const;
    LoomField *fieldByName(const QString &fieldName) const;

    int pageNo = 0;
    int orientation = 0;
    int pageHeight = 1188;
    int pageWidth = 840;
    int marginsLeft = 40;
    int marginsRight = 40;
    int marginsTop = 40;
    int marginsBottom = 40;
    QList<LoomBand *> bandList;
};

QDebug operator<<(QDebug debug, const LoomPage &page);

#endif
