#ifndef TABLEROWLISTS_H
#define TABLEROWLISTS_H

#include <QtGlobal>

// The "Enabled" (Yes, No) and relay (1, 2) lists of the door panels' row editors. A stored byte
// no item stands for selects no item (-1), and a list without a selection writes the stored byte
// back as it was.
namespace TableRowLists {

int EnabledItem(uchar stored);
uchar EnabledByte(int item, uchar stored);
int RelayItem(uchar stored);
uchar RelayByte(int item, uchar stored);

} // namespace TableRowLists

#endif
