#ifndef QUELTFIRMWAREUPDATER_H
#define QUELTFIRMWAREUPDATER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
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

    // One call the library makes to the status receiver while it serves a request (the arguments
    // of the receiver's status slot). A finishing call carries the request's answer as its ok.
    struct StatusCall
    {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        QString text;
        bool question = false;
        bool questionStyle = false;
        bool finished = false;
        bool ok = false;
    };

    // What one request carried.
    struct Request
    {
        Operation operation = Update;
        QString firmwarePath;
        bool eraseFlag = false;
        QString cardAddress;
        // A restore's three flags and copies of its FLASH, EEPROM and QSPI blocks (empty for null).
        bool writeFlash = false;
        bool writeEeprom = false;
        bool writeQspi = false;
        QByteArray flash;
        QByteArray eeprom;
        QByteArray qspi;
    };

    QueltFirmwareUpdater(QObject *parent, QObject *source, const char *updateSignal, const char *backupSignal,
                         const char *restoreSignal, const char *releaseSignal, QObject *statusReceiver,
                         const char *statusSlot);

    bool CheckDevicesConfigurationFilePresence() const { return configurationPresent; }
    QString GetQueltFirmwareUpdater_Version_Str() const;

    // Scripted answers: the queued ones serve one request each, then the fixed one.
    void SetConfigurationFilePresent(bool present) { configurationPresent = present; }
    void SetAnswer(Operation operation, bool result);
    void QueueAnswers(Operation operation, const QList<bool> &results);
    // The status calls made during every request of the operation.
    void SetStatusScript(Operation operation, const QList<StatusCall> &calls);
    // The three data blocks a backup hands back (those whose flag the caller set).
    void SetBackupData(const QByteArray &first, const QByteArray &second, const QByteArray &third);
    // What the last request carried: its operation, texts and list.
    int LastOperation() const;
    QStringList LastTexts() const;
    QStringList LastList() const;
    // Every request so far, and the receiver's answers to the scripted questions.
    QList<Request> Requests() const;
    QList<bool> QuestionAnswers() const;
    void ClearRecord();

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
    bool answer(const Request &request, const QStringList &texts, const QStringList &list);
    void runStatusScript(Operation operation, bool result);
    bool reportStatus(const StatusCall &call);
    static void bindSignal(QObject *source, const char *signal, QObject *receiver, const char *slot);

    bool configurationPresent = true;
    QPointer<QObject> statusReceiver;
    QByteArray statusSlot;
    mutable QMutex recordMutex;
    bool answers[4] = {false, false, false, false};
    QMap<int, QList<bool>> queuedAnswers;
    QMap<int, QList<StatusCall>> statusScripts;
    QByteArray backupData[3];
    int lastOperation = -1;
    QStringList lastTexts;
    QStringList lastList;
    QList<Request> requests;
    QList<bool> questionAnswers;
};

#endif
