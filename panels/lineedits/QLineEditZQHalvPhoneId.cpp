/*
 * The pattern allows one to three digits not starting with 0; only 1 to 180 is styled valid.
 */
#include "QLineEditZQHalvPhoneId.h"

QLineEditZQHalvPhoneId::QLineEditZQHalvPhoneId(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder)
    : ValidatedLineEdit(validStyle, invalidStyle, placeholder, QStringLiteral("^[1-9]{1,1}[0-9]{0,2}$"))
{
}

void QLineEditZQHalvPhoneId::onTextChanged()
{
    checkNumberInRange(1, 180);
}
