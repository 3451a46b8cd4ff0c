/*
 * Lets four or five digits not starting with 0 be typed, then styles only 5001 to 65535 as valid.
 */
#include "QLineEditPort.h"

QLineEditPort::QLineEditPort(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder)
    : ValidatedLineEdit(validStyle, invalidStyle, placeholder, QStringLiteral("^[1-9]{1,1}[0-9]{3,4}$"))
{
}

void QLineEditPort::onTextChanged()
{
    checkNumberInRange(5001, 65535);
}
