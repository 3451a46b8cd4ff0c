#ifndef REPORTSTYLE_H
#define REPORTSTYLE_H

#include <QString>

// Colours and texts that several parts of the report builder write into the templates.
namespace ReportStyle {
inline const QString WHITE = QStringLiteral("rgba(255,255,255,255)");
inline const QString BLACK = QStringLiteral("rgba(0,0,0,255)");
inline const QString NOT_FOUND = QStringLiteral("Device not found");
} // namespace ReportStyle

#endif
