#ifndef LOOM_WIDGETSTREAM_H
#define LOOM_WIDGETSTREAM_H

#include <QDataStream>
#include <QObject>

// Data-stream form of the report widgets: the stored declared properties of the object's class,
// then the values of its dynamic properties in the order of their names.
void loomWriteObjectProperties(QDataStream &stream, const QObject &object);
// Reads the declared properties back (a null value leaves the property as it is).
void loomReadDeclaredProperties(QDataStream &stream, QObject &object);
// Reads one value per dynamic property the object has now, in the order of their names.
void loomReadDynamicProperties(QDataStream &stream, QObject &object);

// Reads a report widget: declared properties, then its own dynamic properties, which it takes over.
template <typename Widget>
QDataStream &loomReadWidget(QDataStream &stream, Widget &widget)
{
    loomReadDeclaredProperties(stream, widget);
    widget.storeProperties();
    loomReadDynamicProperties(stream, widget);
    widget.loadProperties();
    return stream;
}

#endif
