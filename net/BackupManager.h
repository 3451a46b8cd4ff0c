#ifndef BACKUPMANAGER_H
#define BACKUPMANAGER_H

#include "BackupDeviceRecords.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QFile;
class QFileDevice;
class QSaveFile;
class QThread;

// Owns the system backup file, in a thread of its own. During a backup run the engine hands
// over one device after another; each record goes to "temp.o" in the application folder, and
// the chosen file is written from the header in memory and those records. The same object reads
// backup files for the restore, replacement and viewer dialogs and hands the engine the saved
// data of one device at a time. Slots run only in its thread, so nothing is locked.
class BackupManager : public QObject
{
    Q_OBJECT
public:
    BackupManager();
    ~BackupManager() override;

    // Folder of "temp.o": the program's folder unless another one has been set (an empty text
    // returns to the program's folder).
    static void Set_TemporaryFileDirectory(const QString &directory);
    static QString TemporaryFilePath();
    // True when path leads to "temp.o" (another spelling, a link, a linked or bind-mounted folder,
    // its name in another case), also while "temp.o" is not there: a backup saved there would be
    // removed with it.
    static bool IsTemporaryFile(const QString &path);
    // Why such a path is refused, translated.
    static QString TemporaryFileRefusal();

    // Makes the file a run is saved through: a QSaveFile at the path, unless another maker is set
    // (an empty one returns to that). Set it before the run's end is handed over.
    using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString &path)>;
    void SetSaveFileMaker(SaveFileMaker maker);

signals:
    void RestoreSystemBackup(QList<InfoDeviceBackup> DevicesBackup);
    void RestoreReplaceSystemBackup(QList<InfoDeviceBackup> DevicesBackup, unsigned char *FWVer);
    void AnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> DeviceInfoBackup);
    void AnalizeAndPrepareDataBackupForReplaceDeviceCompleted(QList<BaseDeviceInfoBackup> DeviceInfoBackup);
    void AnalizeAndPrepareDataBackupForViewerCompleted(QList<BaseDeviceInfoBackup> DeviceInfoBackup);
    void BackupManagerError(int ErrorNumber, QString Device);
    // The run's file is at its path, whole.
    void BackupFileSaved();

public slots:
    void OnBackupProcessInitHeader(int DeviceNumber);
    void OnBackupModifyInitHeader(int NewDeviceNumber);
    void OnAddDeviceToSystemBackup(QString MacAddr, bool ReadFlash, QByteArray Flash, bool ReadEeprom,
                                   QByteArray Eeprom, bool ReadQspi, QByteArray Qspi);
    void OnBackupCompleted(QString path);
    InfoDeviceBackup OnGetAllDataFromMac(QString MacAddr, QString FilePath);
    void OnClearReplaceFilePath();
    QFile *OnGetBackupData();
    int OnGetDeviceNum();
    void OnAnalizeBackup(QString path);
    void OnModifyDeviceToRestore(int nDevices);
    void OnAnalizeAndPrepareDataBackup(QString path);
    void OnAnalizeAndPrepareDataBackupForReplaceDevice(QString path);
    void OnAnalizeAndPrepareDataBackupForViewer(QString path);
    void OnRestoreSpecificDeviceBackup(QString path, QList<QString> DevMac);
    void OnRestoreReplaceDeviceBackup(QString path, QString Source, QString Target);

private:
    static constexpr int ErrorDamaged = 256;
    static constexpr int ErrorWrongMagic = 1;
    // The main window shows the text alone.
    static constexpr int ErrorShownAsText = 1024;

    // How a save ended: saved, or not, with the reason the system gave (which may be empty).
    struct SaveOutcome
    {
        bool saved = false;
        QString reason;
    };

    // The first failure of a run, which is reported once, at the run's end.
    struct RunFailure
    {
        int errorNumber = 0; // none while 0
        QString text;
    };

    void ReportError(int errorNumber, const QString &reason = QString());
    // Keeps the run's failure, unless it has one already.
    void NoteRunFailure(int errorNumber, const QString &text = QString());
    // The text of a failed save, with the reason when there is one.
    static QString SaveFailureText(const QString &reason);
    // The text of a failed write of "temp.o", naming it, with the reason when there is one.
    static QString TemporaryFileFailureText(const QString &reason);
    // Writing. Enters the record in the header's table and builds it; false when the table cannot hold it.
    bool PlaceRecord(const QString &macText, const QByteArray &eeprom, const QByteArray &qspi,
                     const QByteArray &flash);
    // Writes a part of a run that has not failed into "temp.o"; a failed write fails the run.
    void WriteRunPart(QIODevice::OpenMode mode, const QByteArray &bytes);
    // Opens "temp.o" in mode, writes bytes at the position the mode gives and closes it.
    SaveOutcome WriteTemporaryFile(QIODevice::OpenMode mode, const QByteArray &bytes);
    // Saves the run at path, then removes "temp.o".
    SaveOutcome WriteBackupFile(const QString &path);
    // Removes "temp.o" unless it is the saved file; saved only when the saved file stays, whole.
    SaveOutcome RemoveTemporaryFileBeside(const QString &saved, qint64 size);
    // Writes the header in memory and the records of "temp.o" into output.
    SaveOutcome CopyRunInto(QFileDevice &output);
    // Reading.
    bool ReadDeviceList(const QString &path, QList<BackupDeviceEntry> *entries);
    // The same, reporting a failed reading as damage (after what the reading itself reported).
    bool ReadDeviceListOrReport(const QString &path, QList<BackupDeviceEntry> *entries);
    using SummariesSignal = void (BackupManager::*)(QList<BaseDeviceInfoBackup>);
    // Reads the file's devices and emits them through completed, or reports the failure.
    void EmitSummaries(const QString &path, SummariesSignal completed);
    // Stores path and emits RestoreSystemBackup with the file's devices whose MAC is chosen.
    void EmitDevicesToRestore(const QString &path, const std::function<bool(const QString &)> &chosen);
    InfoDeviceBackup ReadDeviceData(const QString &macText, const QString &path);
    static void ReleaseData(InfoDeviceBackup &data);

    QThread *workerThread;
    SaveFileMaker makeSaveFile;
    std::unique_ptr<QFile> temporaryFile;
    QString backupPath;
    int deviceCount = 0;
    QByteArray headerImage;
    QByteArray recordBuffer;
    // Set when a part of the run could not be kept in "temp.o": the run cannot give a whole file.
    RunFailure runFailure;
    // Patch, minor, major of the saved device of the last replacement; read later by the engine.
    unsigned char replacedFirmware[3] = {0, 0, 0};
};

#endif
