#ifndef QLINEEDITZQHALVPHONEID_H
#define QLINEEDITZQHALVPHONEID_H

#include "ValidatedLineEdit.h"

// Field for a phone ID on the ZQHalv bus, 1 to 180.
class QLineEditZQHalvPhoneId : public ValidatedLineEdit
{
    Q_OBJECT
public:
    QLineEditZQHalvPhoneId(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder);

public slots:
    void onTextChanged() override;
};

#endif
