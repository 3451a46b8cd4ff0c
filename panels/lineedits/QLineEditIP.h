#ifndef QLINEEDITIP_H
#define QLINEEDITIP_H

#include "ValidatedLineEdit.h"

// Field for a dotted IPv4 address; a dot is added while typing once a part is complete.
class QLineEditIP : public ValidatedLineEdit
{
    Q_OBJECT
public:
    QLineEditIP(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder);

public slots:
    void onTextChanged() override;

private:
    static bool isAddress(const QStringList &parts);
    int lastTextLength = 0;
};

#endif
