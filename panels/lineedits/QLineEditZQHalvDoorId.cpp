/*
 * The pattern accepts two digits, the second 0 to 6; the range check then marks only 1 to 16
 * valid.
 */
#include "QLineEditZQHalvDoorId.h"

QLineEditZQHalvDoorId::QLineEditZQHalvDoorId(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder)
    : ValidatedLineEdit(validStyle, invalidStyle, placeholder, QStringLiteral("^[1-9]{1,1}[0-6]{1,1}$"))
{
}

void QLineEditZQHalvDoorId::onTextChanged()
{
    checkNumberInRange(1, 16);
}
