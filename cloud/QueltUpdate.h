#ifndef QUELTUPDATE_H
#define QUELTUPDATE_H

#include <QAtomicInt>
#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QThread;
class QTimer;

// The newest version the maker offers of one product: [0] patch, [1] minor, [2] major.
struct quelt_update__product_last_version_row
{
    QString model;
    unsigned char version[3] = {0, 0, 0};
};
Q_DECLARE_METATYPE(quelt_update__product_last_version_row)

// Learns the newest software versions from the cloud service once per run, in a thread of its
// own; retries while the service does not answer.
class QueltUpdate : public QObject
{
    Q_OBJECT

public:
    explicit QueltUpdate(QObject *parent = nullptr);
    // Quits the worker thread and waits for it; a check still waiting for the service gives up.
    ~QueltUpdate() override;

    static bool ParseProductsList(const QByteArray &document, QStringList *models, QStringList *versions,
                                  unsigned *count);

    // Test hook: the pause before a new check after one without answer (4000 ms; 0 restores it).
    static void SetRetryInterval(int milliseconds);

signals:
    void QueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row> rows);

public slots:
    void OnCheckUpdates__TimerElapsed();
    void OnThreadStarted();

private:
    void CollectRows(const QStringList &models, const QStringList &versions);

    QThread *worker = nullptr;
    QTimer *timer = nullptr;
    QVector<quelt_update__product_last_version_row> rows;
    // Set once the destructor runs: a check that returns then starts no other.
    QAtomicInt stopping = 0;
};

#endif
