#ifndef LOOMBAND_H
#define LOOMBAND_H

#include "loom_types.h"

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class LoomField;
class LoomPage;
class LoomReport;

// A horizontal strip of a report page holding fields; owns its fields.
class LoomBand
{
public:
    explicit LoomBand(LoomPage *page = nullptr);
    ~LoomBand();
    LoomBand(const LoomBand &) = delete;
    LoomBand &operator=(const LoomBand &) = delete;

    void loadFromElement(LoomReport *engine, const QDomElement &element);
    // The band's own attributes; its fields come by addField().
    void load(const QXmlStreamAttributes &attributes);
    void addField(LoomField *field);

    QString name;
    QString groupingField;
    int showInGroup = 0;
    int startNewPage = 0;
    int restartNumbering = 0;
    int height = 0;
    int templateHeight = 0;
    int width = 0;
    int left = 0;
    int right = 0;
    BandType type = BandType::Unknown;
    QList<LoomField *> fieldList;
    LoomPage *parentPage = nullptr;
};

QDebug operator<<(QDebug debug, const LoomBand &band);

#endif
