#ifndef QLINEEDITPORT_H
#define QLINEEDITPORT_H

#include "ValidatedLineEdit.h"

// Field for a port number from 5001 to 65535.
class QLineEditPort : public ValidatedLineEdit
{
    Q_OBJECT
public:
    QLineEditPort(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder);

public slots:
    void onTextChanged() override;
};

#endif
