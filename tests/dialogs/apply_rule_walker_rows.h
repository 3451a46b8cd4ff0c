#ifndef APPLY_RULE_WALKER_ROWS_H
#define APPLY_RULE_WALKER_ROWS_H

#include <QString>

// The rows of the Apply rule check's walkers and the check of a row, compiled once for the builds of
// apply_rule_walker.cpp, one for each walker.
namespace ApplyRule {

// Keeps the dialogs' debug lines out of the walker's output.
void QuietWalkerDebugLines();
// Adds the data rows of the walker's dialogs; false when the walker has none.
bool AddWalkerRows(const QString &walker);
// Checks the current data row (CheckRow in apply_rule_rows.h).
void CheckWalkerRow();

} // namespace ApplyRule

#endif
