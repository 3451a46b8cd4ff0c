#ifndef LOOM_TEMPLATE_H
#define LOOM_TEMPLATE_H

#include "loom_types.h"

#include <QByteArray>
#include <QColor>
#include <QDomElement>
#include <QString>

// Readers of report template attributes.
int loomAttrInt(const QDomElement &element, const QString &name, int defaultValue);
int loomAttrPxInt(const QDomElement &element, const QString &name, int defaultValue);
QColor loomAttrColor(const QDomElement &element, const QString &name);
QByteArray loomAttrBase64(const QDomElement &element, const QString &name, const QString &defaultText);

int readAlignment(const QDomElement &fieldElement);
int penStyleFromName(const QString &name);
FieldType readFieldType(const QDomElement &fieldElement);
QString fieldTypeName(FieldType type);
QString bandTypeName(BandType type);

#endif
