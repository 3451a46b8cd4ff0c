#ifndef TARMPAGESTYLES_H
#define TARMPAGESTYLES_H

#include <QString>

// Style sheets of the validated edits on the IP interface's pages.
namespace TarmPageStyles {

inline const QString ValidEdit = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(62,69,67); "
    "border: 1px solid rgb(62,69,67); border-radius: 2px; }");

inline const QString InvalidEditTopAligned = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(255,0,0); "
    "border: 3px solid rgb(255,69,67); border-radius: 5px; }");

inline const QString InvalidEdit = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(255,0,0); "
    "border: 3px solid rgb(255,69,67); border-radius: 5px; qproperty-alignment: AlignVCenter; }");

} // namespace TarmPageStyles

#endif
