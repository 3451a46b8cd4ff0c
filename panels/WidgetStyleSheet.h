#ifndef WIDGETSTYLESHEET_H
#define WIDGETSTYLESHEET_H

#include <QString>

class QWidget;

namespace WidgetStyleSheet {

// Sets a widget's own style sheet only when it differs: Qt restyles the widget and every child
// at each call, even to the same (or no) sheet, which loading a panel would pay for every field.
void Apply(QWidget *widget, const QString &styleSheet);

} // namespace WidgetStyleSheet

#endif
