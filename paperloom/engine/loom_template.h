#ifndef LOOM_TEMPLATE_H
#define LOOM_TEMPLATE_H

#include "loom_types.h"

#include <QByteArray>
#include <QColor>
#include <QDomElement>
#include <QString>
#include <QXmlStreamAttributes>

// Readers of report template attributes, alike for elements read whole and read as a stream.
QXmlStreamAttributes loomAttributes(const QDomElement &element);
QString loomAttr(const QXmlStreamAttributes &attributes, QLatin1String name, const QString &defaultValue = QString());
int loomAttrInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue);
int loomAttrPxInt(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue);
QColor loomAttrColor(const QXmlStreamAttributes &attributes, QLatin1String name);
QByteArray loomAttrBase64(const QXmlStreamAttributes &attributes, QLatin1String name, const QString &defaultText);

int readAlignment(const QXmlStreamAttributes &field);
int penStyleFromName(const QString &name);
FieldType readFieldType(const QXmlStreamAttributes &field);
QString fieldTypeName(FieldType type);
QString bandTypeName(BandType type);

#endif
