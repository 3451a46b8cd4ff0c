#ifndef GRAPHPARAM_H
#define GRAPHPARAM_H

#include <QColor>
#include <QList>
#include <QString>

// One bar of a diagram.
struct GraphParam
{
    QColor color;
    float relativeValue = 0.0f;
    float value = 0.0f;
    QString valueText;
    QString formula;
    QString caption;
};

typedef QList<GraphParam> GraphParamList;

#endif
