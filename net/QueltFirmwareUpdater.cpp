/*
 * Answers the engine's four device-search requests (update, backup, restore, release) from a
 * script, and touches no device. Each slot packs its arguments into a Request and passes it to
 * answer(). answer() records the request, takes the result from the operation's queue of answers
 * or else from its fixed answer, and then plays the operation's scripted status calls on the
 * receiver's status slot through Qt's meta-object system. Tests set answers, scripts and backup
 * blocks first, then read back what the requests carried. The caller's thread and the emitting
 * thread share this state, so every access to it takes recordMutex.
 */
#include "QueltFirmwareUpdater.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QThread>

// A null source or signal leaves that request unbound. A null or empty statusSlot leaves the
// stored slot empty, and every status call then answers false. A given slot string such as
// SLOT(onStatus(int,int,...)) is stored without its first character and normalized into the form
// indexOfMethod looks up.
QueltFirmwareUpdater::QueltFirmwareUpdater(QObject *parent, QObject *source, const char *updateSignal,
                                           const char *backupSignal, const char *restoreSignal,
                                           const char *releaseSignal, QObject *statusReceiver,
                                           const char *statusSlot)
    : QObject(parent), statusReceiver(statusReceiver)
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
    // The slot's signature carries Qt's slot mark in front.
    if (statusSlot && *statusSlot)
        this->statusSlot = QMetaObject::normalizedSignature(statusSlot + 1);
}

void QueltFirmwareUpdater::bindSignal(QObject *source, const char *signal, QObject *receiver, const char *slot)
{
    // A missing source or signal is skipped without error, and that request then has no answerer.
    if (source && signal)
        connect(source, signal, receiver, slot, Qt::DirectConnection);
}

QString QueltFirmwareUpdater::GetQueltFirmwareUpdater_Version_Str() const
{
    return QStringLiteral("0.0.0 (stand-in)");
}

// The fixed answer is used only once the operation's queue is empty. The operation indexes the
// four-element answers array, so it must be one of the enum's values.
void QueltFirmwareUpdater::SetAnswer(Operation operation, bool result)
{
    QMutexLocker lock(&recordMutex);
    answers[operation] = result;
}

// Replaces the operation's queue rather than extending it. For example, {true, false} answers the
// next two requests true and then false, and every later one with the fixed answer.
void QueltFirmwareUpdater::QueueAnswers(Operation operation, const QList<bool> &results)
{
    QMutexLocker lock(&recordMutex);
    queuedAnswers[operation] = results;
}

// The same list is replayed on each later request of the operation, because runStatusScript copies
// it and never removes it.
void QueltFirmwareUpdater::SetStatusScript(Operation operation, const QList<StatusCall> &calls)
{
    QMutexLocker lock(&recordMutex);
    statusScripts[operation] = calls;
}

// The blocks are handed back only when the backup's answer is true, and then only into targets
// whose want flag is set and whose pointer is not null.
void QueltFirmwareUpdater::SetBackupData(const QByteArray &first, const QByteArray &second,
                                         const QByteArray &third)
{
    QMutexLocker lock(&recordMutex);
    backupData[0] = first;
    backupData[1] = second;
    backupData[2] = third;
}

int QueltFirmwareUpdater::LastOperation() const
{
    QMutexLocker lock(&recordMutex);
    return lastOperation;
}

QStringList QueltFirmwareUpdater::LastTexts() const
{
    QMutexLocker lock(&recordMutex);
    return lastTexts;
}

QStringList QueltFirmwareUpdater::LastList() const
{
    QMutexLocker lock(&recordMutex);
    return lastList;
}

QList<QueltFirmwareUpdater::Request> QueltFirmwareUpdater::Requests() const
{
    QMutexLocker lock(&recordMutex);
    return requests;
}

QList<bool> QueltFirmwareUpdater::QuestionAnswers() const
{
    QMutexLocker lock(&recordMutex);
    return questionAnswers;
}

// Clears only the request list and the question answers. The last operation, texts, list, answers,
// queues and scripts are kept.
void QueltFirmwareUpdater::ClearRecord()
{
    QMutexLocker lock(&recordMutex);
    requests.clear();
    questionAnswers.clear();
}

// Records and decides under the lock, then releases it before the status script runs. reportStatus
// may block on the receiver's thread, and that thread would hang if it called one of the locking
// getters while the lock was held.
bool QueltFirmwareUpdater::answer(const Request &request, const QStringList &texts, const QStringList &list)
{
    qDebug() << "QueltFirmwareUpdater: request" << request.operation << texts;
    bool result = false;
    {
        QMutexLocker lock(&recordMutex);
        lastOperation = request.operation;
        lastTexts = texts;
        lastList = list;
        requests.append(request);
        // operator[] inserts an empty queue on first use. An operation that was never queued
        // therefore falls back to answers[operation], which is false by default.
        QList<bool> &queue = queuedAnswers[request.operation];
        result = queue.isEmpty() ? answers[request.operation] : queue.takeFirst();
    }
    runStatusScript(request.operation, result);
    return result;
}

void QueltFirmwareUpdater::runStatusScript(Operation operation, bool result)
{
    // The script is copied under the lock and played without it, for the same reason as in
    // answer().
    QList<StatusCall> calls;
    {
        QMutexLocker lock(&recordMutex);
        calls = statusScripts.value(operation);
    }
    // call is a copy, so setting ok on a finishing call leaves the stored script unchanged for the
    // next request.
    for (StatusCall call : calls) {
        if (call.finished)
            call.ok = result;
        const bool reply = reportStatus(call);
        // Only calls marked as questions record the receiver's reply, in script order.
        if (call.question) {
            QMutexLocker lock(&recordMutex);
            questionAnswers.append(reply);
        }
    }
}

// Looks the slot up by signature on every call. Returns false when the receiver has been destroyed
// (the QPointer has turned null), when no slot was given, or when the receiver has no such method.
bool QueltFirmwareUpdater::reportStatus(const StatusCall &call)
{
    if (!statusReceiver || statusSlot.isEmpty())
        return false;
    const QMetaObject *meta = statusReceiver->metaObject();
    const int index = meta->indexOfMethod(statusSlot.constData());
    if (index < 0)
        return false;
    const QMetaMethod slot = meta->method(index);
    // The receiver waits on no one; the library waits for its answer as the real one does.
    const Qt::ConnectionType type = statusReceiver->thread() == QThread::currentThread()
                                        ? Qt::DirectConnection
                                        : Qt::BlockingQueuedConnection;
    bool reply = false;
    // A slot that returns bool fills reply. A slot with any other return type is invoked without a
    // return argument, and reply stays false.
    const QGenericReturnArgument returned =
        slot.returnType() == QMetaType::Bool ? Q_RETURN_ARG(bool, reply) : QGenericReturnArgument();
    // The slot's parameters must be int, int, int, QString and four bools, in this order. If they
    // are not, invoke fails and reply stays false.
    slot.invoke(statusReceiver.data(), type, returned, Q_ARG(int, call.minimum), Q_ARG(int, call.maximum),
                Q_ARG(int, call.value), Q_ARG(QString, call.text), Q_ARG(bool, call.question),
                Q_ARG(bool, call.questionStyle), Q_ARG(bool, call.finished), Q_ARG(bool, call.ok));
    return reply;
}

// The uint32_t argument and the second bool are ignored. multiDevice is recorded in the Request's
// eraseFlag field.
bool QueltFirmwareUpdater::OnStartDeviceSearchAndUpdateProcess(QString firmwarePath, uint32_t, bool multiDevice,
                                                               bool, QString cardAddress, QString text,
                                                               QStringList list)
{
    return answer({Update, firmwarePath, multiDevice, cardAddress}, {firmwarePath, cardAddress, text}, list);
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndBackupProcess(uint32_t, bool, QString cardAddress, QString text,
                                                               QStringList list, bool wantFirst,
                                                               QByteArray *first, bool wantSecond,
                                                               QByteArray *second, bool wantThird,
                                                               QByteArray *third)
{
    // A backup records no firmware path, and its texts are only the card address and the text.
    const bool done = answer({Backup, QString(), false, cardAddress}, {cardAddress, text}, list);
    if (done) {
        QMutexLocker lock(&recordMutex);
        const bool wanted[3] = {wantFirst, wantSecond, wantThird};
        QByteArray *targets[3] = {first, second, third};
        for (int i = 0; i < 3; ++i)
            if (wanted[i] && targets[i])
                *targets[i] = backupData[i];
    }
    return done;
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndRestoreProcess(uint32_t, bool, QString cardAddress, QString text,
                                                                QStringList list, bool writeFlash,
                                                                QByteArray *flash, bool writeEeprom,
                                                                QByteArray *eeprom, bool writeQspi, QByteArray *qspi)
{
    // A null block pointer is recorded as an empty array. The recorded copies keep their content
    // when the caller's buffers later change.
    const auto copy = [](const QByteArray *block) { return block ? *block : QByteArray(); };
    Request request{Restore, QString(), false, cardAddress};
    request.writeFlash = writeFlash;
    request.writeEeprom = writeEeprom;
    request.writeQspi = writeQspi;
    request.flash = copy(flash);
    request.eeprom = copy(eeprom);
    request.qspi = copy(qspi);
    return answer(request, {cardAddress, text}, list);
}

bool QueltFirmwareUpdater::OnStartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString cardAddress,
                                                                    QString text, QStringList list)
{
    return answer({Release, QString(), false, cardAddress}, {cardAddress, text}, list);
}
