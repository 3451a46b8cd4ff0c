/*
 * Enabled stores Yes (item 0) as 1 and No as 0; relay item n stores n + 1; item -1 keeps the
 * stored byte.
 */
#include "TableRowLists.h"

namespace TableRowLists {

int EnabledItem(uchar stored)
{
    return stored == 1 ? 0 : stored == 0 ? 1 : -1;
}

uchar EnabledByte(int item, uchar stored)
{
    return item < 0 ? stored : item == 0 ? 1 : 0;
}

int RelayItem(uchar stored)
{
    return stored == 1 || stored == 2 ? stored - 1 : -1;
}

uchar RelayByte(int item, uchar stored)
{
    return item < 0 ? stored : uchar(item + 1);
}

} // namespace TableRowLists
