/*
 * Writes and reads an object's property values through a QDataStream as bare QVariants with no
 * names: the stored declared properties in meta-object order, then one value per dynamic property.
 * Values are matched by position only, so the reading object needs the writer's class and the same
 * dynamic property names in the same order.
 */
#include "loom_widgetstream.h"

#include <QMetaProperty>
#include <QVariant>

void loomWriteObjectProperties(QDataStream &stream, const QObject &object)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isStored(&object))
            stream << property.read(&object);
    }
    for (const QByteArray &name : object.dynamicPropertyNames())
        stream << object.property(name.constData());
}

void loomReadDeclaredProperties(QDataStream &stream, QObject &object)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The same isStored test as the writer, so the positions of the values stay aligned.
        if (!property.isStored(&object))
            continue;
        QVariant value;
        stream >> value;
        if (!value.isNull())
            property.write(&object, value);
    }
}

void loomReadDynamicProperties(QDataStream &stream, QObject &object)
{
    for (const QByteArray &name : object.dynamicPropertyNames()) {
        QVariant value;
        stream >> value;
        object.setProperty(name.constData(), value);
    }
}
