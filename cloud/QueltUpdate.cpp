/*
 * Checks the cloud service for the newest software versions on a worker thread that the object
 * creates and then moves itself and its timer into. The thread's start arms the timer for a first
 * check after 200 ms. Each check waits for the client and rearms the timer only when no answer
 * came. Otherwise it parses the XML list, maps model names to row keys and emits the rows, and
 * starts no further check.
 */
#include "QueltUpdate.h"

#include "QueltCloudClient.h"
#include "genlib_versions.h"

#include <QAtomicInt>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const int kFirstCheckMs = 200;
const int kRetryMs = 4000;
// Read on the worker at each retry and set from any thread, hence atomic; 0 or less means
// kRetryMs.
QAtomicInt retryOverrideMs(0);

struct ModelKey
{
    const char *text;
    const char *key;
};

// The service's name first, then the key a row carries; the lookup keeps the last match.
const ModelKey kModels[] = {{"Pado", "Pado"}, {"Mesk", "Mesk"}, {"Pemo", "PemoV"},
                            {"Mavo", "Mavo"}, {"Bilo", "Bilo"}, {"Moru", "Moru"},
                            {"Corv", "Corv"}, {"Tarm", "Tarm"}, {"Quelt Cordane", "Quelt Cordane"},
                            {"Kenu", "Kenu"}, {"Kebo", "Kebo"}, {"Pafe", "Pafe"},
                            {"Pava", "Pava"}, {"Pilk", "Pilk"}};

// Known names that are dropped without a log line.
const char *const kIgnoredProducts[] = {
    "TeskV-R1", "TeskA-R1", "HolmTesk", "VarnTesk", "Tesk Utility", "Quelt Firmware Updater",
    "VarnTesk SDK", "TeskA-R2", "TeskV-R2", "TeskA-R3", "TeskA-R4", "TeskA-R5",
    "TeskA-R6", "TeskV-R3", "TeskV-R4", "TeskV-R5", "TeskV-R6", "Rudo"};

bool IsIgnoredProduct(const QString &model)
{
    for (const char *ignored : kIgnoredProducts)
        if (model == QLatin1String(ignored))
            return true;
    return false;
}

} // namespace

QueltUpdate::QueltUpdate(QObject *parent) : QObject(parent)
{
    worker = new QThread();
    // OnThreadStarted runs on the worker, as this object lives there once moved.
    connect(worker, &QThread::started, this, &QueltUpdate::OnThreadStarted);
    moveToThread(worker);
    // The timer has no parent so that it can be moved; it must be started and stopped on the
    // worker, which is why OnThreadStarted starts it.
    timer = new QTimer();
    timer->moveToThread(worker);
    connect(timer, &QTimer::timeout, this, &QueltUpdate::OnCheckUpdates__TimerElapsed);
    worker->start();
    worker->setPriority(QThread::NormalPriority);
}

QueltUpdate::~QueltUpdate()
{
    stopping.storeRelease(1);
    // A blocking call to a thread that does not run would never return, hence the check.
    if (worker->isRunning())
        QMetaObject::invokeMethod(timer, &QTimer::stop, Qt::BlockingQueuedConnection);
    worker->quit();
    // Also waits for a check still inside the client call; stopping makes that check return
    // without rearming.
    worker->wait();
    delete timer;
    delete worker;
}

void QueltUpdate::SetRetryInterval(int milliseconds)
{
    retryOverrideMs.storeRelease(milliseconds);
}

void QueltUpdate::OnThreadStarted()
{
    timer->start(kFirstCheckMs);
}

void QueltUpdate::OnCheckUpdates__TimerElapsed()
{
    rows.clear();
    auto *client = new QueltCloudClient(this);
    // Stopped before the call so it does not fire again while the check runs; only the no-answer
    // path starts it again.
    timer->stop();
    QByteArray productsList;
    const bool answered = client->CheckUpdatedSoftwareVersions(productsList);
    // The destructor may have begun during the call.
    if (stopping.loadAcquire()) {
        delete client;
        return;
    }
    if (!answered) {
        delete client;
        qDebug() << "NO ANSWER";
        const int retry = retryOverrideMs.loadAcquire();
        timer->setInterval(retry > 0 ? retry : kRetryMs);
        timer->start();
        return;
    }
    QStringList models;
    QStringList versions;
    unsigned count = 0;
    // A list that is not rooted in Products emits nothing and schedules no retry.
    if (ParseProductsList(productsList, &models, &versions, &count)) {
        CollectRows(models, versions);
        emit QueltUpdate__CurrentSwVersionsReceivedFromServer(rows);
    }
    delete client;
}

void QueltUpdate::CollectRows(const QStringList &models, const QStringList &versions)
{
    for (int i = 0; i < models.size(); ++i) {
        // Versions the parser rejects are dropped with a log line.
        if (!GENLIB__ParseVersionString(versions[i])) {
            qDebug() << "VERSIONE SW ERRATA";
            continue;
        }
        const ModelKey *mapped = nullptr;
        for (const ModelKey &entry : kModels)
            if (models[i] == QLatin1String(entry.text))
                mapped = &entry;
        if (mapped) {
            quelt_update__product_last_version_row row;
            row.model = QLatin1String(mapped->key);
            GENLIB__VersionStringToBytes(versions[i], row.version);
            rows.append(row);
        } else if (!IsIgnoredProduct(models[i])) {
            qDebug().noquote() << "MODELLO NON SUPPORTATO:  " + models[i];
        }
    }
}

bool QueltUpdate::ParseProductsList(const QByteArray &document, QStringList *models, QStringList *versions,
                                    unsigned *count)
{
    models->clear();
    versions->clear();
    *count = 0;
    QXmlStreamReader xml(document);
    // Only a missing Products root gives false; a later XML error returns true with the pairs read
    // so far.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Products"))
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Product")) {
            xml.skipCurrentElement();
            continue;
        }
        // Inside a Product, each Model or Version read once both have been seen appends a pair
        // with the latest values: Model A, Version 1, Model B gives (A,1) and (B,1).
        bool modelSeen = false;
        bool versionSeen = false;
        QString model;
        QString version;
        while (xml.readNextStartElement()) {
            // Taken before readElementText, which moves past the element.
            const QString name = xml.name().toString();
            // A child with elements of its own sets an error here.
            const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (xml.hasError())
                return true;
            if (name == QLatin1String("Model")) {
                model = text;
                modelSeen = true;
            } else if (name == QLatin1String("Version")) {
                version = text;
                versionSeen = true;
            } else {
                continue;
            }
            if (modelSeen && versionSeen) {
                models->append(model);
                versions->append(version);
                ++*count;
            }
        }
        if (xml.hasError())
            return true;
    }
    return true;
}
