/*
 * Copies each used row of the users table into a byte array and reads a user's ID and name from
 * fixed offsets of that copy. Lookups by ID scan the copies in file order and take the first
 * match.
 */
#include "DoorUserList.h"

#include "DeviceTableRows.h"
#include "genlib_tablerows.h"

void DoorUserList::Load(QueltDevice_FileManager *files)
{
    // Cleared first, so a reload replaces the list; a table that is not usable runs the loop zero
    // times and leaves the list empty.
    rows.clear();
    DeviceTableRows table;
    table.Load(files, QStringLiteral("users_table"), GENLIB_USERS_ROW_SIZE);
    for (quint32 index = 0; table.IsUsable() && index < table.used; ++index)
        rows.append(QByteArray(reinterpret_cast<const char *>(table.Row(index)), int(GENLIB_USERS_ROW_SIZE)));
}

quint16 DoorUserList::Id(int index) const
{
    return TableRowU16(reinterpret_cast<const unsigned char *>(rows.at(index).constData()), IdOffset);
}

quint16 DoorUserList::IdOfChoice(int index, quint16 stored) const
{
    // -1 is a combo box's index with no selection, so in that case the stored ID passes through
    // unchanged.
    return index < 0 ? stored : Id(index);
}

QString DoorUserList::Name(int index) const
{
    return TableRowText(reinterpret_cast<const unsigned char *>(rows.at(index).constData()), NameOffset, NameBytes);
}

QStringList DoorUserList::Names() const
{
    QStringList names;
    for (int index = 0; index < rows.size(); ++index)
        names << Name(index);
    return names;
}

int DoorUserList::IndexOfId(quint16 id) const
{
    for (int index = 0; index < rows.size(); ++index)
        if (Id(index) == id)
            return index;
    return -1;
}

QString DoorUserList::NameOfId(quint16 id) const
{
    const int index = IndexOfId(id);
    return index < 0 ? QStringLiteral("USER NOT FOUND") : Name(index);
}
