/*
 * Tightens QIntValidator: intermediate input that parses above top becomes Invalid, so with top
 * 180 typing 190 is refused, while 0 or an empty text stays intermediate.
 */
#include "BoundedIntValidator.h"

BoundedIntValidator::BoundedIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State BoundedIntValidator::validate(QString &input, int &position) const
{
    const State state = QIntValidator::validate(input, position);
    if (state != Intermediate)
        return state;
    bool isNumber = false;
    const qlonglong value = locale().toLongLong(input, &isNumber);
    return isNumber && value > top() ? Invalid : Intermediate;
}
