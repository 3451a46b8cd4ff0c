#ifndef BACKUP_RUN_WAITS_H
#define BACKUP_RUN_WAITS_H

#include <QMetaObject>

#include "QueltNetwork.h"

// A backup run's short pauses on the test LAN, with the window for late answers to the rediscovery
// of the next device; set once the engine has taken them.
inline void useShortBackupWaits(QueltNetwork *engine, int lateAnswersWaitMs)
{
    QMetaObject::invokeMethod(
        engine,
        [engine, lateAnswersWaitMs] {
            QueltNetwork::BatchUpdateTimings rediscovery;
            rediscovery.rediscoveryRetryPauseMs = 50;
            rediscovery.rediscoveryPauseMs = 20;
            rediscovery.lateAnswersWaitMs = uint32_t(lateAnswersWaitMs);
            engine->SetBatchUpdateTimings(rediscovery);
            QueltNetwork::BackupTimings backup;
            backup.teardownPauseMs = 20;
            backup.kenuBackupReplyWaitMs = 1000;
            engine->SetBackupTimings(backup);
        },
        Qt::BlockingQueuedConnection);
}

#endif
