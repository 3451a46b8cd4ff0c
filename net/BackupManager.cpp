/*
 * Builds system backup files from device data handed over one device at a time, and reads such
 * files back for the restore, replacement and viewer requests. A run begins with
 * OnBackupProcessInitHeader, which makes the header in memory and writes it to "temp.o". Each
 * device then gets an offset in the in-memory header table and its record is appended to "temp.o".
 * At the run's end, that header and the records after it are copied into the chosen file through a
 * save file, and "temp.o" is removed. The first failure of a run is kept and reported once at the
 * end, and nothing is saved then. Reading goes through SystemBackupReader, and one device's
 * expanded blocks are handed out in heap arrays that ReleaseData frees.
 */
#include "BackupManager.h"

#include "BackupDeviceListing.h"
#include "FileIdentity.h"
#include "SystemBackupFile.h"
#include "SystemBackupReader.h"
#include "genlib_crc.h"
#include "wholewrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Chunks of 1 MiB (1024 × 1024 bytes) bound the memory CopyRunInto holds while it copies records.
constexpr qint64 BackupCopyChunkSize = 1048576;
// Three firmware bytes start at ReplacedFirmwareAddress, so an EEPROM image needs at least 0x30 +
// 3 = 0x33 bytes before they can be read.
constexpr int ReplacedFirmwareEnd = 0x33;
constexpr int ReplacedFirmwareAddress = 0x30;
const QFileDevice::Permissions BackupOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Function-local statics are built on first use, and thread-safely, so the folder can be set and
// read from any thread; the mutex guards the override text.
QMutex &TemporaryDirectoryMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &TemporaryDirectoryOverride()
{
    static QString directory;
    return directory;
}

// Backups and "temp.o" hold device passwords in the clear: a file that does not exist yet is
// created readable and writable by its owner only, and an existing one is narrowed to that.
bool OpenOwnerOnly(QFile &file, QIODevice::OpenMode mode)
{
#ifdef Q_OS_UNIX
    // The mode 0600 applies only when O_CREAT makes the file, so an existing file keeps its bits
    // until setPermissions below. The descriptor is closed at once because only the creation
    // matters, and QFile opens the file itself.
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        ::close(descriptor);
#endif
    file.setPermissions(BackupOwnerOnly);
    return file.open(mode);
}

// MAC texts match whatever their letter case, so "aa:bb" and "AA:BB" name one device.
bool SameMacText(const QString &first, const QString &second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

std::unique_ptr<QSaveFile> NewSaveFile(const QString &path)
{
    return std::make_unique<QSaveFile>(path);
}

// Why a file failed: its own error, else errno's, where a failed sync leaves its reason.
QString BackupFailureReason(const QFileDevice &file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
}
}

// The object has no parent, which moveToThread requires; once it is moved, queued calls to its
// slots run in workerThread.
BackupManager::BackupManager() : QObject(nullptr), workerThread(new QThread), makeSaveFile(NewSaveFile)
{
    moveToThread(workerThread);
    workerThread->start(QThread::InheritPriority);
    // The priority is set after start because a thread that is not running takes no priority.
    workerThread->setPriority(QThread::TimeCriticalPriority);

    // Registering these types by name lets them travel as arguments of queued signals and slots
    // between threads.
    qRegisterMetaType<InfoDeviceBackup>("InfoDeviceBackup");
    qRegisterMetaType<QList<InfoDeviceBackup>>("QList<InfoDeviceBackup>");
    qRegisterMetaType<QList<BaseDeviceInfoBackup>>("QList<BaseDeviceInfoBackup>");
    // The firmware bytes of a replacement travel queued as a pointer.
    qRegisterMetaType<unsigned char *>("unsigned char*");

    // A leftover "temp.o" is removed, then made again, empty and owner-only. It is closed at once,
    // and each later write reopens it.
    QFile::remove(TemporaryFilePath());
    temporaryFile = std::make_unique<QFile>(TemporaryFilePath());
    if (!OpenOwnerOnly(*temporaryFile, QIODevice::ReadWrite))
        ReportError(ErrorDamaged);
    temporaryFile->close();
}

BackupManager::~BackupManager()
{
    // The thread is stopped and joined before it is deleted. temporaryFile is released before the
    // remove, so no handle still holds the file.
    workerThread->quit();
    workerThread->wait();
    delete workerThread;
    temporaryFile.reset();
    QFile::remove(TemporaryFilePath());
}

void BackupManager::Set_TemporaryFileDirectory(const QString &directory)
{
    QMutexLocker lock(&TemporaryDirectoryMutex());
    TemporaryDirectoryOverride() = directory;
}

QString BackupManager::TemporaryFilePath()
{
    // The override is copied under the lock, so a concurrent Set_TemporaryFileDirectory cannot
    // change it halfway through; an empty override falls back to the program's folder.
    QMutexLocker lock(&TemporaryDirectoryMutex());
    const QString directory = TemporaryDirectoryOverride();
    return (directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory) + QStringLiteral("/temp.o");
}

bool BackupManager::IsTemporaryFile(const QString &path)
{
    // An empty path is refused before FileIdentity is asked anything.
    return !path.isEmpty() && FileIdentity(path).SameFileOrName(FileIdentity(TemporaryFilePath()));
}

QString BackupManager::TemporaryFileRefusal()
{
    return tr("The chosen file is the program's temporary file %1: choose another name or folder.")
        .arg(QDir::toNativeSeparators(TemporaryFilePath()));
}

void BackupManager::SetSaveFileMaker(SaveFileMaker maker)
{
    // An empty function would fail when called, so it falls back to NewSaveFile.
    makeSaveFile = maker ? std::move(maker) : NewSaveFile;
}

void BackupManager::ReportError(int errorNumber, const QString &reason)
{
    emit BackupManagerError(errorNumber, reason);
}

void BackupManager::NoteRunFailure(int errorNumber, const QString &text)
{
    // An errorNumber of 0 marks no failure yet. Later failures of the same run are dropped, so the
    // report names the first cause, not the parts skipped after it.
    if (runFailure.errorNumber == 0)
        runFailure = {errorNumber, text};
}

QString BackupManager::TemporaryFileFailureText(const QString &reason)
{
    const QString file = QDir::toNativeSeparators(TemporaryFilePath());
    return reason.isEmpty() ? tr("The backup could not be written to the temporary file %1").arg(file)
                            : tr("The backup could not be written to the temporary file %1: %2").arg(file, reason);
}

// ---- Building a backup ----

void BackupManager::OnBackupProcessInitHeader(int DeviceNumber)
{
    // A new run resets the failure, the previous record and the header. quint16 wraps the count,
    // so 70000 devices would be written as 4464.
    deviceCount = DeviceNumber;
    runFailure = RunFailure();
    recordBuffer.clear();
    // A fresh QFile drops any error state the last run left on the old object; Truncate below
    // removes the previous run's records.
    temporaryFile = std::make_unique<QFile>(TemporaryFilePath());
    headerImage = SystemBackupFile::NewHeader(quint16(DeviceNumber));
    WriteRunPart(QIODevice::ReadWrite | QIODevice::Truncate, headerImage);
}

void BackupManager::WriteRunPart(QIODevice::OpenMode mode, const QByteArray &bytes)
{
    // After a failure nothing more is written. A later append would sit behind a missing or
    // partial part, away from the offset the header table gives it.
    if (runFailure.errorNumber != 0)
        return;
    const SaveOutcome written = WriteTemporaryFile(mode, bytes);
    if (!written.saved)
        NoteRunFailure(ErrorShownAsText, TemporaryFileFailureText(written.reason));
}

BackupManager::SaveOutcome BackupManager::WriteTemporaryFile(QIODevice::OpenMode mode, const QByteArray &bytes)
{
    // Unbuffered, a write that the disk cuts short leaves its reason in errno; a buffered one
    // would be cut short in a flush, which tells only "Unknown error".
    if (!OpenOwnerOnly(*temporaryFile, mode | QIODevice::Unbuffered))
        return {false, temporaryFile->errorString()};
    // Closing clears the file's error: the reason is taken before.
    SaveOutcome outcome{true, QString()};
    if (!WholeWrite::Write(*temporaryFile, bytes))
        outcome = {false, BackupFailureReason(*temporaryFile)};
    temporaryFile->close();
    return outcome;
}

// The record is placed in the table before it is appended. A refused placement (no header, a full
// table, or an offset beyond 32 bits) fails the run with ErrorDamaged, and nothing is written.
void BackupManager::OnAddDeviceToSystemBackup(QString MacAddr, bool ReadFlash, QByteArray Flash, bool ReadEeprom,
                                              QByteArray Eeprom, bool ReadQspi, QByteArray Qspi)
{
    // A block is stored exactly when its array holds bytes: the flags say nothing more.
    Q_UNUSED(ReadFlash)
    Q_UNUSED(ReadEeprom)
    Q_UNUSED(ReadQspi)
    if (PlaceRecord(MacAddr, Eeprom, Qspi, Flash))
        WriteRunPart(QIODevice::WriteOnly | QIODevice::Append, recordBuffer);
    else
        NoteRunFailure(ErrorDamaged);
}

bool BackupManager::PlaceRecord(const QString &macText, const QByteArray &eeprom, const QByteArray &qspi,
                                const QByteArray &flash)
{
    // A run whose header was never made has no position to give a record.
    if (headerImage.size() != SystemBackupFile::HeaderSize || !temporaryFile)
        return false;
    int entry = 0;
    // Entries are filled in order and a zero entry counts as free, so the first zero is where this
    // record goes.
    while (entry < SystemBackupFile::TableEntries && SystemBackupFile::TableEntry(headerImage, entry) != 0)
        ++entry;
    // The 16-bit device count cannot name more records.
    if (entry >= SystemBackupFile::MaximumRecords)
        return false;
    // Worked example: with entry 0 at HeaderSize H and a previous record whose payload is 100
    // bytes, entry 1 gets H + RecordHeaderSize + CheckValueSize + 100. recordBuffer still holds
    // that previous record here, so it must be read before it is replaced below.
    const qint64 offset = entry == 0 ? SystemBackupFile::HeaderSize
                                     : qint64(SystemBackupFile::TableEntry(headerImage, entry - 1))
                                           + SystemBackupFile::RecordHeaderSize + SystemBackupFile::CheckValueSize
                                           + SystemBackupFile::PayloadLength(recordBuffer);
    // Offsets are 32-bit: a record beyond that cannot be found again.
    if (offset > qint64(std::numeric_limits<quint32>::max()))
        return false;
    SystemBackupFile::SetTableEntry(headerImage, entry, quint32(offset));
    // The built record stays in recordBuffer, both to be appended by the caller and to size the
    // next record's offset.
    recordBuffer = SystemBackupFile::BuildRecord(macText, eeprom, qspi, flash);
    return true;
}

void BackupManager::OnBackupModifyInitHeader(int NewDeviceNumber)
{
    // The count in the in-memory header is changed in place; its table and the records stay.
    deviceCount = NewDeviceNumber;
    if (headerImage.size() == SystemBackupFile::HeaderSize)
        SystemBackupFile::SetDeviceCount(headerImage, quint16(NewDeviceNumber));
    if (!temporaryFile)
        temporaryFile = std::make_unique<QFile>(TemporaryFilePath());
    // ReadWrite without Truncate or Append writes from position 0, so only the header at the start
    // of "temp.o" is replaced and the records after it remain.
    WriteRunPart(QIODevice::ReadWrite, headerImage);
}

void BackupManager::OnBackupCompleted(QString path)
{
    if (temporaryFile && temporaryFile->isOpen())
        temporaryFile->close();
    // A fresh QFile lets the copy below reopen "temp.o" without state left by the writes.
    temporaryFile = std::make_unique<QFile>(TemporaryFilePath());
    if (runFailure.errorNumber != 0) {
        // A part of the run is missing: no file is better than a damaged one. The run's first
        // failure is its only report.
        QFile::remove(TemporaryFilePath());
        ReportError(runFailure.errorNumber, runFailure.text);
        return;
    }
    // On failure "temp.o" stays, so that another path can still save this run.
    const SaveOutcome outcome = WriteBackupFile(path);
    if (!outcome.saved) {
        ReportError(ErrorDamaged, SaveFailureText(outcome.reason));
        return;
    }
    emit BackupFileSaved();
}

QString BackupManager::SaveFailureText(const QString &reason)
{
    return reason.isEmpty() ? tr("The backup file could not be saved")
                            : tr("The backup file could not be saved: %1").arg(reason);
}

BackupManager::SaveOutcome BackupManager::WriteBackupFile(const QString &path)
{
    // Saved over "temp.o", the run would be removed with it.
    if (IsTemporaryFile(path))
        return {false, TemporaryFileRefusal()};
    // An existing backup is replaced only by a complete new one that has reached the disk.
    const std::unique_ptr<QSaveFile> output = makeSaveFile(path);
    // A failed open leaves nothing at path, so an existing backup stays as it was.
    if (!output->open(QIODevice::WriteOnly))
        return {false, output->errorString()};
    // Permissions are narrowed before the records are copied in.
    output->setPermissions(BackupOwnerOnly);
    SaveOutcome outcome = CopyRunInto(*output);
    // The bytes reach the disk before commit, so the commit publishes only stored data.
    if (outcome.saved && !WholeWrite::FlushToDisk(*output))
        outcome = {false, BackupFailureReason(*output)};
    // What the saved file holds, and must still hold once "temp.o" is removed.
    const qint64 size = output->size();
    if (outcome.saved && !output->commit())
        outcome = {false, BackupFailureReason(*output)};
    if (!outcome.saved) {
        // cancelWriting discards the partial file, leaving any earlier file at path as it was.
        output->cancelWriting();
        return outcome;
    }
    // "temp.o" is removed only after the commit, and the check there can still turn the outcome
    // into a failure.
    return RemoveTemporaryFileBeside(output->fileName(), size);
}

BackupManager::SaveOutcome BackupManager::RemoveTemporaryFileBeside(const QString &saved, qint64 size)
{
    // A name that the file system maps onto "temp.o" shows once the file is there: "temp.o" is
    // then the saved file, which holds the run as "temp.o" did, and stays for another path.
    if (IsTemporaryFile(saved))
        return {false, TemporaryFileRefusal()};
    // The saved file's identity is taken before the remove and again after it. A remove that
    // reached the saved file under another name then shows as a missing file (ENOENT), a different
    // identity or a different size.
    const FileIdentity savedFile(saved);
    QFile::remove(TemporaryFilePath());
    const FileIdentity left(saved);
    if (!left.Exists())
        return {false, qt_error_string(ENOENT)};
    // A mismatch carries no reason text, so SaveFailureText gives its message without a reason.
    if (!left.SameFile(savedFile) || QFileInfo(saved).size() != size)
        return {false, QString()};
    return {true, QString()};
}

BackupManager::SaveOutcome BackupManager::CopyRunInto(QFileDevice &output)
{
    // The file is opened read-only here, so it must not still be open from a write;
    // OnBackupCompleted supplies a fresh object.
    if (!temporaryFile->open(QIODevice::ReadOnly))
        return {false, temporaryFile->errorString()};
    if (headerImage.size() != SystemBackupFile::HeaderSize)
        qDebug().noquote() << "SIZE OF HEADER WRONG!!";
    // The header comes from memory, where PlaceRecord entered the offsets. The copy in "temp.o"
    // may hold an older table, so it is skipped by seeking past HeaderSize.
    bool written = WholeWrite::Write(output, headerImage) && temporaryFile->seek(SystemBackupFile::HeaderSize);
    while (written) {
        // An empty chunk ends the loop both at end of file and on a read error; the error check
        // below tells them apart.
        const QByteArray chunk = temporaryFile->read(BackupCopyChunkSize);
        if (chunk.isEmpty())
            break;
        written = WholeWrite::Write(output, chunk);
    }
    // The reason is taken before "temp.o" is closed, which clears its error.
    SaveOutcome outcome{true, QString()};
    // A read error is reported ahead of a write error, since a failed read also stops the loop
    // while written is still true.
    if (temporaryFile->error() != QFileDevice::NoError)
        outcome = {false, temporaryFile->errorString()};
    else if (!written)
        outcome = {false, BackupFailureReason(output)};
    temporaryFile->close();
    return outcome;
}

QFile *BackupManager::OnGetBackupData()
{
    // The QFile stays owned here and is replaced at the next run's start or end; after that, this
    // pointer no longer points at it.
    return temporaryFile.get();
}

int BackupManager::OnGetDeviceNum()
{
    // This is the last count set by a run's start or change, by reading a file's header, or by
    // OnModifyDeviceToRestore.
    return deviceCount;
}

void BackupManager::OnModifyDeviceToRestore(int nDevices)
{
    deviceCount = nDevices;
}

void BackupManager::OnClearReplaceFilePath()
{
    // With the path cleared, OnGetAllDataFromMac with an empty FilePath opens an empty path, which
    // fails and reports ErrorDamaged.
    backupPath.clear();
}

// ---- Reading a backup ----

bool BackupManager::ReadDeviceList(const QString &path, QList<BackupDeviceEntry> *entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(ErrorDamaged);
        return false;
    }
    SystemBackupReader reader(&file);
    const SystemBackupReader::HeaderStatus status = reader.ReadHeader();
    if (status == SystemBackupReader::HeaderStatus::WrongMagic) {
        ReportError(ErrorWrongMagic);
        return false;
    }
    // The count is taken from the header even when the header is not accepted.
    deviceCount = reader.DeviceCount();
    // A header that is neither accepted nor of the wrong magic gets no report here;
    // ReadDeviceListOrReport reports it as damage.
    if (status != SystemBackupReader::HeaderStatus::Accepted)
        return false;
    // Any record that cannot be read or expanded ends the listing with false, leaving the entries
    // appended so far.
    for (int index = 0; index < reader.DeviceCount(); ++index) {
        SystemBackupReader::Record record;
        QByteArray image;
        if (!reader.ReadRecord(index, &record) || !SystemBackupFile::ExpandBlock(record.eepromBlock, &image))
            return false;
        if (image.isEmpty())
            qDebug().noquote() << "-----------------------------      ERRORE EEPROM VUOTA SU BACKUP, DEVICE: " << index;
        entries->append(BackupDeviceListing::EntryFromImage(image, record.macText));
    }
    // Entries are handed out sorted by model, not in file order.
    BackupDeviceListing::SortByModel(*entries);
    return true;
}

bool BackupManager::ReadDeviceListOrReport(const QString &path, QList<BackupDeviceEntry> *entries)
{
    const bool read = ReadDeviceList(path, entries);
    if (!read)
        ReportError(ErrorDamaged);
    return read;
}

void BackupManager::EmitSummaries(const QString &path, SummariesSignal completed)
{
    QList<BackupDeviceEntry> entries;
    if (!ReadDeviceListOrReport(path, &entries))
        return;
    QList<BaseDeviceInfoBackup> summaries;
    for (const BackupDeviceEntry &entry : entries)
        summaries.append(BackupDeviceListing::Summary(entry));
    // The signal is chosen through a member pointer, so the three analysis slots share one reading
    // and differ only in what they emit.
    emit(this->*completed)(summaries);
}

void BackupManager::OnAnalizeAndPrepareDataBackup(QString path)
{
    EmitSummaries(path, &BackupManager::AnalizeAndPrepareDataBackupCompleted);
}

void BackupManager::OnAnalizeAndPrepareDataBackupForReplaceDevice(QString path)
{
    EmitSummaries(path, &BackupManager::AnalizeAndPrepareDataBackupForReplaceDeviceCompleted);
}

void BackupManager::OnAnalizeAndPrepareDataBackupForViewer(QString path)
{
    EmitSummaries(path, &BackupManager::AnalizeAndPrepareDataBackupForViewerCompleted);
}

void BackupManager::OnAnalizeBackup(QString path)
{
    // Every device of the file is chosen.
    EmitDevicesToRestore(path, [](const QString &) { return true; });
}

void BackupManager::OnRestoreSpecificDeviceBackup(QString path, QList<QString> DevMac)
{
    // DevMac is captured by reference, which holds because the predicate is used only within this
    // call.
    EmitDevicesToRestore(path, [&DevMac](const QString &macText) {
        return std::any_of(DevMac.cbegin(), DevMac.cend(),
                           [&macText](const QString &mac) { return SameMacText(mac, macText); });
    });
}

void BackupManager::EmitDevicesToRestore(const QString &path, const std::function<bool(const QString &)> &chosen)
{
    // The path is kept even when reading fails, for later OnGetAllDataFromMac calls with an empty
    // FilePath.
    backupPath = path;
    QList<BackupDeviceEntry> entries;
    if (!ReadDeviceListOrReport(path, &entries))
        return;
    QList<InfoDeviceBackup> devices;
    for (const BackupDeviceEntry &entry : entries) {
        if (chosen(entry.MacAddress)) {
            // Only the MAC is filled in; the device's data are fetched later through
            // OnGetAllDataFromMac.
            InfoDeviceBackup device;
            device.MacAddr = entry.MacAddress;
            devices.append(device);
        }
    }
    emit RestoreSystemBackup(devices);
}

InfoDeviceBackup BackupManager::OnGetAllDataFromMac(QString MacAddr, QString FilePath)
{
    // An empty FilePath means the file of the last restore or replacement analysis.
    return ReadDeviceData(MacAddr, FilePath.isEmpty() ? backupPath : FilePath);
}

InfoDeviceBackup BackupManager::ReadDeviceData(const QString &macText, const QString &path)
{
    InfoDeviceBackup result;
    QFile file(path);
    SystemBackupReader reader(&file);
    bool headerAccepted = false;
    // A failed open or a rejected header leaves headerAccepted false, so the search below does not
    // run and an empty result comes back.
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(ErrorDamaged);
    } else {
        const SystemBackupReader::HeaderStatus status = reader.ReadHeader();
        if (status == SystemBackupReader::HeaderStatus::WrongMagic)
            ReportError(ErrorWrongMagic);
        headerAccepted = status == SystemBackupReader::HeaderStatus::Accepted;
    }
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        ReportError(ErrorDamaged);
        return result;
    }

    // The arrays are made once the search has ended, so a later record of the same MAC
    // replaces an earlier one without leaving anything behind.
    QByteArray areas[3];
    bool found = false;
    // Records are matched by MAC text first, so only a matching record is read and expanded. A
    // failed read ends the search but keeps the last match found before it.
    for (int index = 0; headerAccepted && index < reader.DeviceCount(); ++index) {
        QString recordMac;
        if (!reader.ReadMacText(index, &recordMac))
            break;
        if (!SameMacText(recordMac, macText))
            continue;
        SystemBackupReader::Record record;
        QByteArray eeprom, qspi, flash;
        if (!reader.ReadRecord(index, &record) || !SystemBackupFile::ExpandBlock(record.eepromBlock, &eeprom)
            || !SystemBackupFile::ExpandBlock(record.qspiBlock, &qspi)
            || !SystemBackupFile::ExpandBlock(record.flashBlock, &flash))
            break;
        qDebug().noquote() << "EEPROM LEN:" << record.eepromBlock.size() << "QSPI LEN:" << record.qspiBlock.size()
                           << "FLASH LEN:" << record.flashBlock.size() << "QSPI CRC:"
                           << GENLIB__CalculateCrc16(quint16(record.qspiBlock.size()), 0,
                                                     reinterpret_cast<const uchar *>(record.qspiBlock.constData()));
        if (flash.isEmpty())
            qDebug().noquote() << "ERRORE FLASH VUOTA" << index;
        if (eeprom.isEmpty())
            qDebug().noquote() << "ERRORE EEPROM VUOTA" << index;
        if (qspi.isEmpty())
            qDebug().noquote() << "ERRORE QSPI VUOTA" << index;
        // The order in areas is EEPROM, flash, then QSPI.
        areas[0] = eeprom;
        areas[1] = flash;
        areas[2] = qspi;
        found = true;
    }
    if (found) {
        result.MacAddr = macText;
        // The arrays are heap copies owned by the caller, who frees them with ReleaseData; without
        // a match the result has no MAC and no arrays.
        result.Eeprom = new QByteArray(areas[0]);
        result.Flash = new QByteArray(areas[1]);
        result.Qspi = new QByteArray(areas[2]);
    }
    return result;
}

void BackupManager::OnRestoreReplaceDeviceBackup(QString path, QString Source, QString Target)
{
    backupPath = path;
    QList<BackupDeviceEntry> entries;
    if (!ReadDeviceListOrReport(path, &entries))
        return;
    QList<InfoDeviceBackup> devices;
    for (const BackupDeviceEntry &entry : entries) {
        // Each matching entry's data is read again from the file and relabelled with Target, so
        // the target device receives the source's saved blocks.
        if (!SameMacText(entry.MacAddress, Source))
            continue;
        InfoDeviceBackup device = ReadDeviceData(entry.MacAddress, backupPath);
        device.MacAddr = Target;
        devices.append(device);
    }
    // Without the saved image there is no firmware version to hand over.
    if (devices.isEmpty() || !devices.first().Eeprom || devices.first().Eeprom->size() < ReplacedFirmwareEnd) {
        // On failure the arrays made so far are freed here, since no signal carries them away.
        for (InfoDeviceBackup &device : devices)
            ReleaseData(device);
        ReportError(ErrorDamaged);
        return;
    }
    // Bytes 0x30, 0x31 and 0x32 of the first device's EEPROM image go into the member array. Its
    // address travels with the queued signal, and the next replacement overwrites it.
    for (int byte = 0; byte < 3; ++byte)
        replacedFirmware[byte] = uchar(devices.first().Eeprom->at(ReplacedFirmwareAddress + byte));
    emit RestoreReplaceSystemBackup(devices, replacedFirmware);
}

void BackupManager::ReleaseData(InfoDeviceBackup &data)
{
    delete data.Eeprom;
    delete data.Flash;
    delete data.Qspi;
    // Nulling the pointers makes a second ReleaseData on the same data harmless, since deleting a
    // null pointer does nothing.
    data.Eeprom = data.Flash = data.Qspi = nullptr;
}
