#include "Refusal.h"

void Refusal::Refuse(const QString &text, const PutBack &putBack, const Tell &tell)
{
    // Put back first: while the box is open the control already shows what Apply sends.
    putBack();
    tell(text);
}
