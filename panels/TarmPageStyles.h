#ifndef TARMPAGESTYLES_H
#define TARMPAGESTYLES_H

#include "DisabledLook.h"

#include <QString>

// Style sheets of the validated edits on the IP interface's pages; an edit's own sheet outranks
// its panel's, so each carries the disabled look too.
namespace TarmPageStyles {

inline const QString ValidEdit = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(62,69,67); "
    "border: 1px solid rgb(62,69,67); border-radius: 2px; }")
    + DisabledLook::FramedLineEditRules();

inline const QString InvalidEditTopAligned = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(255,0,0); "
    "border: 3px solid rgb(255,69,67); border-radius: 5px; }")
    + DisabledLook::FramedLineEditRules();

inline const QString InvalidEdit = QStringLiteral(
    "QLineEdit { font: bold 11px \"MS Shell Dlg 2\"; color: rgb(255,0,0); "
    "border: 3px solid rgb(255,69,67); border-radius: 5px; qproperty-alignment: AlignVCenter; }")
    + DisabledLook::FramedLineEditRules();

} // namespace TarmPageStyles

#endif
