/*
 * Keeps up to MAX_FILES named files in a fixed array of slots packed from index 0, each with a
 * local and a remote buffer of one size owned by unique_ptr. Add_File starts both copies equal.
 * The settings panels change the local copy through Get_File pointers or the table helpers,
 * Is_FileChanged compares the two copies, and Copy_AllFilesLocal_ToRemote makes them equal again.
 * Copying the manager duplicates every buffer, so two managers never share bytes. Each lookup goes
 * through FindSlot, so a missing or empty name makes getters return 0, false or an error code and
 * makes setters do nothing.
 */
#include "QueltDevice_FileManager.h"

#include "genlib_tablerows.h"

#include <QDebug>
#include <QMetaType>
#include <QVector>

#include <cstring>

// Declared only so the pointer type below can be named; a pointer to an incomplete type is enough
// for the metatype.
struct QueltDevice;

QueltDevice_FileManager::QueltDevice_FileManager()
{
    // The static local runs the registration once, at the first construction, and registers the
    // vector pointer type under the name spelled with "struct", so Qt knows it under that spelling
    // too.
    static const int deviceVectorPointerType =
        qRegisterMetaType<QVector<QueltDevice> *>("QVector<struct QueltDevice> *");
    Q_UNUSED(deviceVectorPointerType);
}

QueltDevice_FileManager::QueltDevice_FileManager(const QueltDevice_FileManager &other)
{
    // The default member initialisers leave every slot empty, so CopyFrom only has to fill the
    // first m_count slots.
    CopyFrom(other);
}

QueltDevice_FileManager::~QueltDevice_FileManager() = default;

QueltDevice_FileManager &QueltDevice_FileManager::operator=(const QueltDevice_FileManager &other)
{
    // Without the self check, Clear_AllFiles would release the very buffers that CopyFrom is about
    // to copy.
    if (this != &other) {
        Clear_AllFiles();
        CopyFrom(other);
    }
    return *this;
}

void QueltDevice_FileManager::CopyFrom(const QueltDevice_FileManager &other)
{
    // Only slots below m_count are copied; the rest stay as the constructor or Clear_AllFiles left
    // them. Each buffer is duplicated at the slot's size, so the copy owns its own bytes.
    m_count = other.m_count;
    for (int i = 0; i < m_count; ++i) {
        const Slot &source = other.m_slots[i];
        Slot &target = m_slots[i];
        target.name = source.name;
        target.size = source.size;
        target.forceRewrite = source.forceRewrite;
        target.containsErrors = source.containsErrors;
        target.holdsRefusedEdit = source.holdsRefusedEdit;
        target.local = CopyBuffer(source.local.get(), source.size);
        target.remote = CopyBuffer(source.remote.get(), source.size);
    }
}

std::unique_ptr<unsigned char[]> QueltDevice_FileManager::CopyBuffer(const unsigned char *source, quint32 size)
{
    // A null source gives a null buffer, as for a slot never filled; size 0 with a non-null source
    // still allocates a zero-length array.
    if (!source)
        return nullptr;
    std::unique_ptr<unsigned char[]> copy(new unsigned char[size]);
    if (size > 0)
        std::memcpy(copy.get(), source, size);
    return copy;
}

void QueltDevice_FileManager::Clear_AllFiles()
{
    // Assigning a fresh Slot releases both buffers and resets every flag, including the slots
    // above the count.
    for (Slot &slot : m_slots)
        slot = Slot();
    m_count = 0;
}

void QueltDevice_FileManager::Add_File(const QString &name, const QByteArray &data)
{
    // With MAX_FILES files already stored, the new file is dropped and only a debug message is
    // written.
    if (m_count >= MAX_FILES) {
        qDebug("ERROR IN QueltDevice_FileManager::Add_File  NO FREE SLOT");
        return;
    }
    // A name that is already stored is not checked for: the file is added again, and lookups by
    // name keep finding the earlier slot. Both copies start as the same bytes, so the new file
    // reads as unchanged.
    Slot &slot = m_slots[m_count];
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    slot.name = name;
    slot.size = quint32(data.size());
    slot.local = CopyBuffer(bytes, slot.size);
    slot.remote = CopyBuffer(bytes, slot.size);
    slot.containsErrors = 0;
    slot.holdsRefusedEdit = false;
    ++m_count;
}

void QueltDevice_FileManager::Remove_File(const QString &name)
{
    const int index = FindSlot(name);
    if (index < 0)
        return;
    // Later slots move down one place to keep the array packed, then the freed last slot is reset.
    // Removing index 0 of 3 moves slot 1 to 0 and slot 2 to 1 and leaves a count of 2.
    for (int i = index; i + 1 < m_count; ++i)
        m_slots[i] = std::move(m_slots[i + 1]);
    m_slots[m_count - 1] = Slot();
    --m_count;
}

void QueltDevice_FileManager::UpdateFile(const QString &name, bool updateLocal, bool updateRemote,
                                         const QByteArray &data)
{
    qDebug("QueltDevice_FileManager::UpdateFile");
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::UpdateFile   ERROR FILE NOT FOUND");
        return;
    }
    Slot &slot = m_slots[index];
    // The buffers are never resized, so new data must have exactly the stored size; otherwise both
    // copies are left as they were.
    if (quint32(data.size()) != slot.size) {
        qDebug("QueltDevice_FileManager::UpdateFile   ERROR NEW LEN IS DIFFERENT");
        return;
    }
    if (updateLocal) {
        std::memcpy(slot.local.get(), data.constData(), slot.size);
        qDebug("QueltDevice_FileManager::UpdateFile  FILE LOCALE AGGIORNATO");
    }
    if (updateRemote) {
        std::memcpy(slot.remote.get(), data.constData(), slot.size);
        qDebug("QueltDevice_FileManager::UpdateFile  FILE REMOTO AGGIORNATO");
    }
}

void QueltDevice_FileManager::Mark_FileLocal_AsContainingErrors(const QString &name, bool containsErrors)
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Mark_FileLocal_AsContainingErrors   ERROR FILE NOT FOUND");
        return;
    }
    m_slots[index].containsErrors = containsErrors ? 1 : 0;
}

void QueltDevice_FileManager::Mark_FileLocal_AsHoldingRefusedEdit(const QString &name, bool holds)
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Mark_FileLocal_AsHoldingRefusedEdit   ERROR FILE NOT FOUND");
        return;
    }
    m_slots[index].holdsRefusedEdit = holds;
}

void QueltDevice_FileManager::Set_ForceRewriteFlag(const QString &name)
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Set_ForceRewriteFlag   ERROR FILE NOT FOUND");
        return;
    }
    // Only Remove_File, Clear_AllFiles and assignment clear this flag again.
    m_slots[index].forceRewrite = 1;
}

quint8 QueltDevice_FileManager::Get_ForceRewriteFlag(const QString &name) const
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Get_ForceRewriteFlag   ERROR FILE NOT FOUND");
        return 0;
    }
    return m_slots[index].forceRewrite;
}

bool QueltDevice_FileManager::Is_FilePresent(const QString &name) const
{
    return FindSlot(name) >= 0;
}

bool QueltDevice_FileManager::Is_FileLocal_ContainingErrors(const QString &name) const
{
    const int index = FindSlot(name);
    // A missing file counts as free of errors.
    return index >= 0 && m_slots[index].containsErrors;
}

bool QueltDevice_FileManager::Is_AnyFileLocal_ContainingErrors() const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_slots[i].containsErrors)
            return true;
    }
    return false;
}

bool QueltDevice_FileManager::Is_AnyFile_ForceRewrite() const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_slots[i].forceRewrite)
            return true;
    }
    return false;
}

QString QueltDevice_FileManager::Get_FileNameFromIndex(quint8 index) const
{
    // Out-of-range indexes give an empty name, which FindSlot never matches.
    if (index >= 251) {
        qDebug("ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  1");
        return QString();
    }
    if (index >= m_count) {
        qDebug("ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  2");
        return QString();
    }
    return m_slots[index].name;
}

quint8 QueltDevice_FileManager::Get_NumberOfFiles() const
{
    return m_count;
}

void QueltDevice_FileManager::Copy_AllFilesLocal_ToRemote()
{
    for (int i = 0; i < m_count; ++i) {
        Slot &slot = m_slots[i];
        // Files of size 0 are skipped. Afterwards Is_AnyFileChanged gives false until a local copy
        // is edited again.
        if (slot.size > 0)
            std::memcpy(slot.remote.get(), slot.local.get(), slot.size);
    }
}

int QueltDevice_FileManager::Get_File(const QString &name, bool wantLocal, bool wantRemote,
                                      unsigned char **local, unsigned char **remote, quint32 *size) const
{
    // A missing name returns 1 without touching any output. Each pointer is written only when
    // asked for, and size is written whenever either copy is asked for.
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("ERROR IN QueltDevice_FileManager::Get_File");
        return 1;
    }
    const Slot &slot = m_slots[index];
    if (wantLocal || wantRemote)
        *size = slot.size;
    if (wantLocal)
        *local = slot.local.get();
    if (wantRemote)
        *remote = slot.remote.get();
    return 0;
}

int QueltDevice_FileManager::Get_File_Copy(const QString &name, bool wantLocal, bool wantRemote,
                                           QByteArray &local, QByteArray &remote) const
{
    // Returns copies rather than pointers, so the results stay valid after the store changes.
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("ERROR IN QueltDevice_FileManager::Get_File");
        return 1;
    }
    const Slot &slot = m_slots[index];
    if (wantLocal)
        local = QByteArray(reinterpret_cast<const char *>(slot.local.get()), int(slot.size));
    if (wantRemote)
        remote = QByteArray(reinterpret_cast<const char *>(slot.remote.get()), int(slot.size));
    return 0;
}

int QueltDevice_FileManager::Get_FileTable(const QString &name, bool wantLocal, bool wantRemote,
                                           unsigned char **localRows, unsigned char **remoteRows,
                                           quint32 *rowAreaLength) const
{
    unsigned char *local = nullptr;
    unsigned char *remote = nullptr;
    quint32 size = 0;
    const int result = Get_File(name, wantLocal, wantRemote, &local, &remote, &size);
    // With neither copy asked for, the outputs are left untouched and 0 is returned.
    if (result != 0 || !(wantLocal || wantRemote))
        return result;
    // A file too short for rows gets an empty row area at its end, never a pointer past it.
    const quint32 head = qMin(size, GENLIB_TABLE_HEAD_SIZE);
    *rowAreaLength = GENLIB__TableRowAreaLength(size);
    if (wantLocal)
        *localRows = local + head;
    if (wantRemote)
        *remoteRows = remote + head;
    return 0;
}

void QueltDevice_FileManager::Empty_FileTable_Local(const QString &name, bool local, bool remote)
{
    const int index = FindSlot(name);
    if (index < 0)
        return;
    Slot &slot = m_slots[index];
    // Zeroes only the row area, so the head and tail keep their bytes. A file with no row area is
    // left alone.
    const quint32 length = GENLIB__TableRowAreaLength(slot.size);
    if (length == 0)
        return;
    if (local)
        std::memset(slot.local.get() + GENLIB_TABLE_HEAD_SIZE, 0, length);
    if (remote)
        std::memset(slot.remote.get() + GENLIB_TABLE_HEAD_SIZE, 0, length);
}

bool QueltDevice_FileManager::Is_FileTable_Local_Empty(const QString &name) const
{
    const int index = FindSlot(name);
    if (index < 0)
        return false;
    const Slot &slot = m_slots[index];
    const quint32 length = GENLIB__TableRowAreaLength(slot.size);
    // Looks at the local copy only. A file with no row area counts as empty, and a missing file
    // counts as not empty.
    return length == 0 || GENLIB__IsTableRowEmpty(slot.local.get() + GENLIB_TABLE_HEAD_SIZE, length);
}

bool QueltDevice_FileManager::IsValidRowSize(quint32 rowAreaLength, quint32 rowSize)
{
    // Rejecting row size 0 also keeps RowCapacity from dividing by zero. Example: a 1000-byte row
    // area takes rows of 40 bytes (25 rows) but not rows of 30 bytes, since 1000 % 30 is 10.
    return rowSize >= 1 && rowSize <= 131072 && rowAreaLength % rowSize == 0;
}

quint32 QueltDevice_FileManager::RowCapacity(quint32 rowAreaLength, quint32 rowSize)
{
    return rowAreaLength / rowSize;
}

quint32 QueltDevice_FileManager::Get_FileTable_TotalNumOfRows(const QString &name, quint32 rowSize) const
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Get_FileTable_TotalNumOfRows");
        return 0;
    }
    const quint32 length = GENLIB__TableRowAreaLength(m_slots[index].size);
    if (!IsValidRowSize(length, rowSize)) {
        qDebug("QueltDevice_FileManager::Get_FileTable_TotalNumOfRows  DIMENSIONE FILE NON CORRETTA");
        return 0;
    }
    // Counts every row the area can hold, used or not.
    return RowCapacity(length, rowSize);
}

quint32 QueltDevice_FileManager::Get_FileTable_Local_NumberOfElements(const QString &name, quint32 rowSize) const
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Get_FileTable_Local_NumberOfElements");
        return 0;
    }
    const Slot &slot = m_slots[index];
    const quint32 length = GENLIB__TableRowAreaLength(slot.size);
    if (!IsValidRowSize(length, rowSize)) {
        qDebug("QueltDevice_FileManager::Get_FileTable_Local_NumberOfElements  DIMENSIONE FILE NON CORRETTA");
        return 0;
    }
    // A zero-length area passes the size check for any valid row size, because 0 % n is 0, so it
    // is caught here.
    if (length == 0)
        return 0;
    return GENLIB__CountUsedTableRows(slot.local.get() + GENLIB_TABLE_HEAD_SIZE, rowSize,
                                      RowCapacity(length, rowSize));
}

void QueltDevice_FileManager::Delete_FileTable_Local_Row(const QString &name, quint32 rowSize, quint32 rowIndex)
{
    const int index = FindSlot(name);
    if (index < 0) {
        qDebug("QueltDevice_FileManager::Delete_FileTable_Local_Row");
        return;
    }
    Slot &slot = m_slots[index];
    const quint32 length = GENLIB__TableRowAreaLength(slot.size);
    if (!IsValidRowSize(length, rowSize)) {
        qDebug("QueltDevice_FileManager::Delete_FileTable_Local_Row  DIMENSIONE FILE NON CORRETTA");
        return;
    }
    unsigned char *rows = slot.local.get() + qMin(slot.size, GENLIB_TABLE_HEAD_SIZE);
    // The row index counts used rows from the front. Deleting needs at least one used row and an
    // index below their count.
    const quint32 used = GENLIB__CountUsedTableRows(rows, rowSize, RowCapacity(length, rowSize));
    if (used == 0) {
        qDebug("QueltDevice_FileManager::Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE");
        return;
    }
    if (rowIndex >= used) {
        qDebug("QueltDevice_FileManager::Delete_FileTable_Local_Row  L'INDICE RIGA SUPERA IL NUMERO DI RIGHE");
        return;
    }
    GENLIB__RemoveUsedTableRow(rows, rowSize, rowIndex, used);
}

bool QueltDevice_FileManager::Is_FileChanged(const QString &name) const
{
    const int index = FindSlot(name);
    if (index < 0)
        return false;
    const Slot &slot = m_slots[index];
    // A zero-size file is reported as unchanged. The comparison covers the whole file, head and
    // tail included, not just the rows.
    if (slot.size == 0) {
        qDebug("FILE LENGHT ERROR!!");
        return false;
    }
    return std::memcmp(slot.local.get(), slot.remote.get(), slot.size) != 0;
}

bool QueltDevice_FileManager::Is_AnyFileChanged() const
{
    for (int i = 0; i < m_count; ++i) {
        if (Is_FileChanged(m_slots[i].name))
            return true;
    }
    return false;
}

bool QueltDevice_FileManager::Is_AnyFileHoldingEdits() const
{
    // A refused edit counts even though it left the local copy's bytes equal to the remote copy.
    for (int i = 0; i < m_count; ++i) {
        if (m_slots[i].holdsRefusedEdit)
            return true;
    }
    return Is_AnyFileChanged();
}

void QueltDevice_FileManager::PrintFilesPointer() const
{
    // Prints the buffer addresses of every file, so one can see that copies hold buffers of their
    // own.
    const QByteArray rule(49, '-');
    qDebug("%s", rule.constData());
    qDebug("QueltDevice_FileManager::PrintFilesPointer");
    for (int i = 0; i < m_count; ++i) {
        qDebug("PUNTATORE FILE LOCAL =0x%llx", static_cast<unsigned long long>(
                   reinterpret_cast<quintptr>(m_slots[i].local.get())));
        qDebug("PUNTATORE FILE REMOTE=0x%llx", static_cast<unsigned long long>(
                   reinterpret_cast<quintptr>(m_slots[i].remote.get())));
    }
    qDebug("%s", rule.constData());
}

int QueltDevice_FileManager::FindSlot(const QString &name) const
{
    // An empty name never matches, even a slot stored under an empty name; the first slot with the
    // name wins.
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < m_count; ++i) {
        if (m_slots[i].name == name)
            return i;
    }
    return -1;
}
