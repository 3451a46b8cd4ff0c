/*
 * Builds a line edit as a child of its placeholder with the placeholder's size, a regex validator
 * and a validity style; every text change goes to the subclass's onTextChanged.
 */
#include "ValidatedLineEdit.h"

#include "WidgetStyleSheet.h"

#include <QRegExp>
#include <QRegExpValidator>

ValidatedLineEdit::ValidatedLineEdit(const QString &validStyle, const QString &invalidStyle,
                                     QWidget *placeholder, const QString &pattern)
    : QLineEdit(placeholder), validStyle(validStyle), invalidStyle(invalidStyle)
{
    setFixedSize(placeholder->width(), placeholder->height());
    setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this));
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(onTextChanged()));
    // Starts in the invalid style, matching the flag's initial false.
    setStyleSheet(invalidStyle);
}

bool ValidatedLineEdit::applyValidity(bool isValid)
{
    WidgetStyleSheet::Apply(this, isValid ? validStyle : invalidStyle);
    const bool flipped = valid != isValid;
    valid = isValid;
    return flipped;
}

void ValidatedLineEdit::checkNumberInRange(int minimum, int maximum)
{
    // Text that is not a number reads as 0.
    const int value = text().toInt();
    if (applyValidity(value >= minimum && value <= maximum))
        emit value_changed();
}
