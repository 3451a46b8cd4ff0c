#ifndef GRAPHPARAM_H
#define GRAPHPARAM_H

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QMetaType>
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

Q_DECLARE_METATYPE(GraphParam)
Q_DECLARE_METATYPE(GraphParamList)

// Colour, relative value, value, caption and value text; the formula is not streamed.
QDataStream &operator<<(QDataStream &stream, const GraphParam &graph);
QDataStream &operator>>(QDataStream &stream, GraphParam &graph);

// Registers both types with their stream operators; repeated calls are harmless.
void registerGraphParamTypes();

#endif
