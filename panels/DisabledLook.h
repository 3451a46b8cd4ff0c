#ifndef DISABLEDLOOK_H
#define DISABLEDLOOK_H

#include <QString>

class QWidget;

// The look of a disabled control, the same in every form: grey text for every kind of control
// (also a group box's title and a table's header) and a light grey field for a line edit, so an
// empty disabled field differs from an enabled one too. Enabled controls keep their form's look.
namespace DisabledLook {

// The style-sheet rules, to be placed after a sheet's own rules so that they win over the
// sheet's :disabled rules of the same kinds.
QString Rules();

// The rules for a line edit whose own sheet draws its frame (and so outranks its form's): its
// frame goes grey as well.
QString FramedLineEditRules();

// Adds the rules to the end of a form's own style sheet (the sheet of its .ui file).
void AddTo(QWidget *form);

} // namespace DisabledLook

#endif
