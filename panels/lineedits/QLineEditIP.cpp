/*
 * Handles each text change of an IPv4 field: appends a dot after a finished part and styles the
 * field by whether the text is four dotted numbers.
 */
#include "QLineEditIP.h"

#include <QStringList>

QLineEditIP::QLineEditIP(const QString &validStyle, const QString &invalidStyle, QWidget *placeholder)
    : ValidatedLineEdit(validStyle, invalidStyle, placeholder,
                        QStringLiteral("[1-9]{1,1}[0-9]{0,2}[.]{1,1}[0-9]{1,3}[.]{1,1}[0-9]{1,3}[.]{1,1}[1-9]{1,1}[0-9]{0,2}"))
{
}

void QLineEditIP::onTextChanged()
{
    const QStringList parts = text().split('.');
    bool isNumber = false;
    const int lastPart = parts.last().toInt(&isNumber);
    const bool partComplete = isNumber && (lastPart == 0 || lastPart > 99);
    // Comparing with the last length keeps a backspace over a dot from adding it back: deleting
    // from "192." to "192" shrinks the text, so no dot follows.
    if (partComplete && text().length() >= lastTextLength && parts.size() < 4)
        setText(text() + '.'); // runs this slot again for the new text
    lastTextLength = text().length();
    applyValidity(isAddress(parts));
    emit value_changed();
}

bool QLineEditIP::isAddress(const QStringList &parts)
{
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        bool isNumber = false;
        const int value = parts.at(i).toInt(&isNumber, 10);
        if (!isNumber || value < 0 || value > 255 || (i == 0 && value < 1))
            return false;
    }
    return true;
}
