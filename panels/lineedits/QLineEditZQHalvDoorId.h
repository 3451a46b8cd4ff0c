#ifndef QLINEEDITZQHALVDOORID_H
#define QLINEEDITZQHALVDOORID_H

#include "ValidatedLineEdit.h"

// Field for a door ID on the ZQHalv bus, 1 to 16.
class QLineEditZQHalvDoorId : public ValidatedLineEdit
{
    Q_OBJECT
public:
    QLineEditZQHalvDoorId(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder);

public slots:
    void onTextChanged() override;
};

#endif
