#ifndef QUELTFIRMWAREUPDATER_H
#define QUELTFIRMWAREUPDATER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

// Our stand-in for the maker's firmware-updater library: it binds itself to the engine's four
// request signals and answers them. The real library updates, backs up and restores devices; this
// one answers as it is told (by default: nothing done), so every caller's path runs and is testable.
class QueltFirmwareUpdater : public QObject
{
    Q_OBJECT
public:
    enum Operation { Update, Backup, Restore, Release };

    QueltFirmwareUpdater(QObject *parent, QObject *source, const char *updateSignal, const char *backupSignal,
                         const char *restoreSignal, const char *releaseSignal, QObject *statusReceiver,
                         const char *statusSlot);

    bool CheckDevicesConfigurationFilePresence() const { return configurationPresent; }
    QString GetQueltFirmwareUpdater_Version_Str() const;

    // Scripted answers.
    void SetConfigurationFilePresent(bool present) { configurationPresent = present; }
    void SetAnswer(Operation operation, bool result) { answers[operation] = result; }
    // The three data blocks a backup hands back (those whose flag the caller set).
    void SetBackupData(const QByteArray &first, const QByteArray &second, const QByteArray &third);
    // What the last request carried: its operation, texts and list.
    int LastOperation() const { return lastOperation; }
    QStringList LastTexts() const { return lastTexts; }
    QStringList LastList() const { return lastList; }

signals:
    void UpdateDeviceProcess_NewStatus(int, int, int, QString, bool, bool, bool, bool);

public slots:
    bool OnStartDeviceSearchAndUpdateProcess(QString firmwarePath, uint32_t value, bool multiDevice, bool flag,
                                             QString cardAddress, QString text, QStringList list);
    bool OnStartDeviceSearchAndBackupProcess(uint32_t value, bool flag, QString cardAddress, QString text,
                                             QStringList list, bool wantFirst, QByteArray *first,
                                             bool wantSecond, QByteArray *second, bool wantThird,
                                             QByteArray *third);
    bool OnStartDeviceSearchAndRestoreProcess(uint32_t value, bool flag, QString cardAddress, QString text,
                                              QStringList list, bool hasFirst, QByteArray *first,
                                              bool hasSecond, QByteArray *second, bool hasThird,
                                              QByteArray *third);
    bool OnStartDeviceSearchAndReleaseAfterAWhile(uint32_t value, bool flag, QString cardAddress, QString text,
                                                  QStringList list);

private:
    bool answer(Operation operation, const QStringList &texts, const QStringList &list);
    static void bindSignal(QObject *source, const char *signal, QObject *receiver, const char *slot);

    bool configurationPresent = true;
    bool answers[4] = {false, false, false, false};
    QByteArray backupData[3];
    int lastOperation = -1;
    QStringList lastTexts;
    QStringList lastList;
};

#endif
