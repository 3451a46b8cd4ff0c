#ifndef LOOM_COLORS_H
#define LOOM_COLORS_H

#include <QColor>
#include <QString>

// Colour texts of report templates: "rgba(r,g,b,a)".
QString colorToString(const QColor &color);
QColor colorFromString(const QString &text);

#endif
