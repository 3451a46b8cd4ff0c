/*
 * Streams a GraphParam field by field, reading in the same order as writing. It also registers
 * GraphParam and its list with Qt's meta-type system so they can travel inside QVariant and
 * through QDataStream.
 */
#include "graphparam.h"

QDataStream &operator<<(QDataStream &stream, const GraphParam &graph)
{
    return stream << graph.color << graph.relativeValue << graph.value << graph.caption << graph.valueText;
}

QDataStream &operator>>(QDataStream &stream, GraphParam &graph)
{
    return stream >> graph.color >> graph.relativeValue >> graph.value >> graph.caption >> graph.valueText;
}

void registerGraphParamTypes()
{
    qRegisterMetaType<GraphParam>("GraphParam");
    qRegisterMetaType<GraphParamList>("GraphParamList");
    qRegisterMetaTypeStreamOperators<GraphParam>("GraphParam");
    qRegisterMetaTypeStreamOperators<GraphParamList>("GraphParamList");
}
