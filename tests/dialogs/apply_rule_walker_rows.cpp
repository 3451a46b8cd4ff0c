#include "apply_rule_walker_rows.h"

#include "apply_rule_rows.h"

namespace ApplyRule {

// Each walker's dialogs, with the fewest controls, editors and refused picks each must find over
// code-page, erased, random and blank data and old firmware.
static QList<DialogFloors> WalkerRows(const QString &walker)
{
    static const QHash<QString, QList<DialogFloors>> rows = {
        // The audio intercom.
        {"corv", {{"Corv", {64, 0, 5}, {49, 0, 7}, {64, 0, 5}, {53, 0, 5}, Floors{65, 0, 29}}}},
        // The intercoms.
        {"kebo", {{"Kebo", {70, 1, 0}, {56, 1, 0}, {70, 1, 0}, {69, 1, 0}}}},
        {"kenu", {{"Kenu", {89, 2, 5}, {66, 2, 6}, {89, 2, 5}, {79, 2, 5}, Floors{65, 2, 22}}}},
        // The video intercoms.
        {"mavo", {{"Mavo", {93, 2, 5}, {73, 2, 6}, {93, 2, 5}, {73, 2, 5}, Floors{87, 2, 28}}}},
        {"mesk", {{"Mesk", {91, 2, 6}, {73, 2, 6}, {93, 2, 6}, {71, 2, 6}, Floors{86, 2, 36}}}},
        {"moru", {{"Moru", {90, 2, 5}, {73, 2, 6}, {90, 2, 5}, {70, 2, 5}, Floors{84, 2, 29}}}},
        // The I/O module, the IP interface and the global parameters.
        {"modules",
         {{"Bilo", {37, 0, 0}, {37, 0, 0}, {35, 0, 0}, {33, 0, 0}, Floors{27, 0, 0}},
          {"Tarm", {15, 0, 0}, {15, 0, 0}, {15, 0, 0}, {16, 0, 0}},
          {"global parameters", {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}}}},
        // The door panel.
        {"pado", {{"Pado", {74, 2, 4}, {70, 2, 4}, {74, 2, 4}, {45, 0, 4}, Floors{34, 0, 4}}}},
        // The button panels.
        {"pafe", {{"Pafe", {71, 2, 4}, {70, 2, 4}, {71, 2, 4}, {41, 0, 4}, Floors{72, 2, 5}}}},
        {"pava", {{"Pava", {63, 2, 3}, {60, 2, 4}, {63, 2, 3}, {38, 0, 3}, Floors{64, 2, 4}}}},
        // The keypad.
        {"pemo", {{"PemoV", {86, 4, 3}, {83, 3, 4}, {86, 4, 3}, {54, 0, 3}, Floors{75, 4, 7}}}},
    };
    return rows.value(walker);
}

void QuietWalkerDebugLines()
{
    QuietDebugLines();
}

bool AddWalkerRows(const QString &walker)
{
    const QList<DialogFloors> rows = WalkerRows(walker);
    AddRows(rows);
    return !rows.isEmpty();
}

void CheckWalkerRow()
{
    CheckRow();
}

} // namespace ApplyRule
