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
// A number as QString::toInt reads it in base 10 (blanks around, an optional sign, digits), read
// in place; 0 when the text is not such a number or does not fit an int.
int loomInt(const QStringRef &text);
int loomInt(const QChar *begin, const QChar *end);
// True when the text may refer to values or variables, or hold an expression.
bool loomHasExpression(const QStringRef &text);
// The value of a "px-int" attribute: its text with every "px" removed, read as a number.
int loomPxInt(const QStringRef &text);

int readAlignment(const QXmlStreamAttributes &field);
// From the texts of aligmentH and aligmentV (empty when absent).
int readAlignment(const QStringRef &horizontal, const QStringRef &vertical);
int penStyleFromName(const QString &name);
FieldType readFieldType(const QXmlStreamAttributes &field);
// From the texts of type and picture, each given its default text when absent.
FieldType readFieldType(const QStringRef &typeText, const QStringRef &pictureText);
QString fieldTypeName(FieldType type);
QString bandTypeName(BandType type);

#endif
