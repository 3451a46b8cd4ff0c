#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QSharedMemory>
#include <QString>

// The single-instance guard: a shared-memory segment under the instance key, held by the running
// instance until the guard is destroyed, which releases it with its key file.
class SingleInstanceGuard
{
public:
    enum Outcome {
        Held,          // this instance holds the segment
        HeldByAnother, // a running instance holds it
        Unavailable    // the system gives no segment (ErrorText() says why); nothing is held
    };

    explicit SingleInstanceGuard(const QString &key);
    Outcome Acquire();
    QString ErrorText() const { return segment.errorString(); }

private:
    bool Create();
    void RemoveUnattachedSegment() const;

    QSharedMemory segment;
};

#endif
