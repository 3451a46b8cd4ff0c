#pragma once

#include <QString>
#include <QStringList>

// A wait in progress, for the message of a test program that a time limit ends: made on the
// stack for the time of the wait.
class TestWait
{
public:
    explicit TestWait(const QString &what);
    ~TestWait();
    TestWait(const TestWait &) = delete;
    TestWait &operator=(const TestWait &) = delete;

    // The waits in progress in every thread, the oldest first.
    static QStringList inProgress();

private:
    const QString m_what;
};
