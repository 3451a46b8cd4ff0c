/*
 * Builds the shared Qt style sheet from raw-string rule blocks. Text() joins the head and tail
 * blocks. WithRadioButtons() puts the enabled radio-button rule between them and appends the
 * indicator rules at the end. Each call concatenates the Latin-1 literals into a new QString. In a
 * style sheet, when two rules of equal specificity set the same property, the later one wins, so
 * moving a block can change the font or colour a widget gets.
 */
#include "HouseStyleSheet.h"

namespace {

// Fonts, sizes and colours for labels, tabs, tables, group boxes, check boxes, header views, the
// menu bar, and push buttons in their enabled, disabled and pressed states.
const char *const HeadRules = R"(QLabel:enabled { font:  italic,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QLabel:disabled { font:  italic, "MS Shell Dlg 2"; font-size: 11px; color: rgba(62,69,67, 120); }
QTabBar { height: 35px; width: 90px; font-size: 9px; }
QTabBar::tab { height: 35px; width: 90px; }
QTabWidget { font:  bold,"MS Shell Dlg 2"; font-size: 11px; }
QTableWidget { font:  "MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QLabel { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QGroupBox { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(0,94,184); }
QCheckBox:enabled { font:  italic, "MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QPushButton:enabled { background-color:rgb(209,211,211); border: 1px solid rgb(62,69,67); border-radius: 6px; color: rgb(62,69,67); font: bold, "MS Shell Dlg 2"; font-size: 11px; }
QPushButton:disabled { background-color:rgb(209,211,211); border: 1px solid rgb(255,255,255); border-radius: 6px; color: rgb(62,69,67); font: italic, "MS Shell Dlg 2"; font-size: 11px; }
QPushButton:pressed { background-color:rgb(62,69,67); border: 1px solid rgb(62,69,67); border-radius: 6px; color: rgb(209,211,211); font: bold, "MS Shell Dlg "; font-size: 11px; }
QHeaderView { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QMenuBar { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QHeaderView { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(0,94,184); }
)";

// Kept apart from the head block so that the radio-button rule can sit between the two.
const char *const TailRules = R"(QComboBox { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
QLineEdit { font:  bold,"MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
)";

// Only the radio-button variant includes this rule, so the plain sheet sets no font for radio
// buttons.
const char *const RadioEnabledRule =
    R"(QRadioButton:enabled { font:  italic, "MS Shell Dlg 2"; font-size: 11px; color: rgb(62,69,67); }
)";

// Both indicator states are 13 pixels across. Unchecked is 11 pixels plus a 1-pixel border on each
// side. Checked is 7 pixels plus a 3-pixel white border on each side, which shows as a ring around
// a filled dot.
const char *const RadioRules = R"(QRadioButton { background-color: rgb(240,240,240); color: black; }
QRadioButton::indicator { width: 11px; height: 11px; border-radius: 5px; }
QRadioButton::indicator::unchecked { border: 1px solid; border-color: rgb(132,132,132); border-radius: 5px; background-color: white; width: 11px; height: 11px; }
QRadioButton::indicator::checked { border: 3px solid; border-color: white; border-radius: 6px; background-color: rgb(0,116,188); width: 7px; height: 7px; }
)";

}  // namespace

QString HouseStyleSheet::Text()
{
    return QLatin1String(HeadRules) + QLatin1String(TailRules);
}

QString HouseStyleSheet::WithRadioButtons()
{
    return QLatin1String(HeadRules) + QLatin1String(RadioEnabledRule) + QLatin1String(TailRules)
           + QLatin1String(RadioRules);
}
