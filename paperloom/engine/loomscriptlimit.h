#ifndef LOOMSCRIPTLIMIT_H
#define LOOMSCRIPTLIMIT_H

#include "paperloom_export.h"

#include <QScriptValue>
#include <QString>

#include <atomic>

class QScriptEngine;

// Runs a report script with a time limit: a script that has not ended by then is aborted
// and a debug line names the field it belongs to.
class PAPERLOOM_EXPORT LoomScriptLimit
{
public:
    static constexpr int DefaultTimeLimitMs = 2000;

    // result is set only when the script ended by itself; returns false when it was stopped.
    static bool evaluate(QScriptEngine &script, const QString &program, const QString &fieldName,
                         QScriptValue &result);
    static void setTimeLimit(int milliseconds);
    static int timeLimit();

private:
    static std::atomic<int> limitMs;
};

#endif
