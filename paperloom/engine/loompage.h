#ifndef LOOMPAGE_H
#define LOOMPAGE_H

#include "loom_types.h"

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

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
    // The page's own attributes; its bands come by addBand(), its data source by setDataSource().
    void load(const QXmlStreamAttributes &attributes);
    // The page's last DataSource element: its attributes (copied) and its text, the query.
    void setDataSource(const QXmlStreamAttributes &attributes, const QString &query);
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
    QXmlStreamAttributes dataSource;
    QString dataSourceQuery;
};

QDebug operator<<(QDebug debug, const LoomPage &page);

#endif
