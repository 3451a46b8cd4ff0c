#ifndef HOUSESTYLESHEET_H
#define HOUSESTYLESHEET_H

#include <QString>

// The style sheet that every window of the site report sets on its top widget.
namespace HouseStyleSheet {
QString Text();
// The sheet with the pick list's rules for its order buttons.
QString WithRadioButtons();
}  // namespace HouseStyleSheet

#endif
