#include "QueltFirmwareUpdater.h"

#include <QDebug>

QueltFirmwareUpdater::QueltFirmwareUpdater(QObject *parent, QObject *source, const char *updateSignal,
                                           const char *backupSignal, const char *restoreSignal,
                                           const char *releaseSignal, QObject *statusReceiver,
                                           const char *statusSlot)
    : QObject(parent)
{
    // The engine's signals return our answer, so they are bound directly: the slots run in the
    // emitting thread and hold no state of that thread.
    bindSignal(source, updateSignal, this,
               SLOT(OnStartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)));
    bindSignal(source, backupSignal, this,
               SLOT(OnStartDeviceSearchAndBackupProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,QByteArray*,bool,QByteArray*)));
    bindSignal(source, restoreSignal, this,
               SLOT(OnStartDeviceSearchAndRestoreProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,QByteArray*,bool,QByteArray*)));
    bindSignal(source, releaseSignal, this,
               SLOT(OnStartDeviceSearchAndReleaseAfterAWhile(uint32_t,bool,QString,QString,QStringList)));
    if (statusReceiver && statusSlot)
        connect(this, SIGNAL(UpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)),
                statusReceiver, statusSlot);
}

void QueltFirmwareUpdater::bindSignal(QObject *source, const char *signal, QObject *receiver, const char *slot)
{
    if (source && signal)
        connect(source, signal, receiver, slot, Qt::DirectConnection);
}

QString QueltFirmwareUpdater::GetQueltFirmwareUpdater_Version_Str() const
{
    return QStringLiteral("0.0.0 (stand-in)");
}

void QueltFirmwareUpdater::SetBackupData(const QByteArray &first, const QByteArray &second,
                                         const QByteArray &third)
{
    backupData[0] = first;
    backupData[1] = second;
    backupData[2] = third;
}

bool QueltFirmwareUpdater::answer(Operation operation, const QStringList &texts, const QStringList &list)
{
    qDebug() << "QueltFirmwareUpdater: request" << operation << texts;
    lastOperation = operation;
    lastTexts = texts;
    lastList = list;
    return answers[operation];
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndUpdateProcess(QString firmwarePath, uint32_t, bool, bool,
                                                               QString cardAddress, QString text,
                                                               QStringList list)
{
    return answer(Update, {firmwarePath, cardAddress, text}, list);
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndBackupProcess(uint32_t, bool, QString cardAddress, QString text,
                                                               QStringList list, bool wantFirst,
                                                               QByteArray *first, bool wantSecond,
                                                               QByteArray *second, bool wantThird,
                                                               QByteArray *third)
{
    const bool done = answer(Backup, {cardAddress, text}, list);
    if (done) {
        const bool wanted[3] = {wantFirst, wantSecond, wantThird};
        QByteArray *targets[3] = {first, second, third};
        for (int i = 0; i < 3; ++i)
            if (wanted[i] && targets[i])
                *targets[i] = backupData[i];
    }
    return done;
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndRestoreProcess(uint32_t, bool, QString cardAddress, QString text,
                                                                QStringList list, bool, QByteArray *, bool,
                                                                QByteArray *, bool, QByteArray *)
{
    return answer(Restore, {cardAddress, text}, list);
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString cardAddress,
                                                                    QString text, QStringList list)
{
    return answer(Release, {cardAddress, text}, list);
}
