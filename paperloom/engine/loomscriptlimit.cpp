/*
 * Evaluates a script under a single-shot watchdog that aborts it once the shared atomic limit has
 * passed. The watchdog can only fire because the engine processes events while the script runs.
 */
#include "loomscriptlimit.h"

#include <QDebug>
#include <QScriptEngine>
#include <QTimer>

std::atomic<int> LoomScriptLimit::limitMs{LoomScriptLimit::DefaultTimeLimitMs};

bool LoomScriptLimit::evaluate(QScriptEngine &script, const QString &program, const QString &fieldName,
                               QScriptValue &result)
{
    // The engine processes events while a script runs, which lets the timer abort it.
    const int limit = limitMs;
    // The limit is read once, so a concurrent setTimeLimit cannot change this run. With 2000 ms,
    // events are processed every 500 ms; qMax keeps the interval at 1 or more for limits under 4.
    script.setProcessEventsInterval(qMax(1, limit / 4));
    bool stopped = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&script, &stopped]() {
        stopped = true;
        script.abortEvaluation();
    });
    watchdog.start(limit);
    const QScriptValue value = script.evaluate(program, QString(), 1);
    watchdog.stop();
    if (stopped) {
        qDebug() << "LoomReport: script of field" << fieldName << "stopped after" << limit << "ms";
        return false;
    }
    result = value;
    return true;
}

void LoomScriptLimit::setTimeLimit(int milliseconds)
{
    // Values below 1 ms are raised to 1.
    limitMs = qMax(1, milliseconds);
}

int LoomScriptLimit::timeLimit()
{
    return limitMs;
}
