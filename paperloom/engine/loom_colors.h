#ifndef LOOM_COLORS_H
#define LOOM_COLORS_H

#include <QColor>
#include <QString>

// Colour texts of report templates: "rgba(r,g,b,a)".
QString colorToString(const QColor &color);
QColor colorFromString(const QString &text);
QColor colorFromString(const QStringRef &text);
// The colour that its text reads back as: the same channels; an invalid colour reads as opaque black.
QColor colorAsWritten(const QColor &color);

#endif
