#pragma once

#include "MissingFacility.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the current test function (its data row) again in a child process of the test program,
// started through a command that first makes the child's place (namespaces, mounts) and then
// runs the program with the arguments it is given at its end. The child has the marker variable
// in its environment, so the function knows where it runs.
class TestInChild
{
public:
    // What a place's enter() found: no place can be made here (the test skips), the place or the
    // child failed, the child ran the function (the test process is done), or this is the child.
    enum class Entry { Unavailable, Failed, RanInChild, Inside };

    TestInChild(const QString &testName, const char *marker);

    // In the child: the marker's value; empty in the test process.
    QByteArray markerValue() const;
    // In the test process: true when the place command makes its place and runs a program there;
    // otherwise reason holds what went wrong.
    bool canMake(const QStringList &placeCommand, QString *reason) const;
    // In the test process: true when the child passed; otherwise reason holds what it printed.
    bool run(const QStringList &placeCommand, const QByteArray &markerValue, int timeoutMs, QString *reason) const;

private:
    // The test function and its data row, as QtTest takes them on its command line.
    static QString currentCase();

    const QString m_testName;
    const char *const m_marker;
};

// At the top of a test function, with a place whose enter(QString *reason) answers an Entry: the
// function runs again in the place, and there goes on.
#define ENTER_CHILD_PLACE(place)                                                                         \
    do {                                                                                                 \
        QString reason;                                                                                  \
        switch ((place).enter(&reason)) {                                                                \
        case TestInChild::Entry::Unavailable:                                                            \
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));                                               \
        case TestInChild::Entry::Failed:                                                                 \
            QFAIL(qPrintable(reason));                                                                   \
        case TestInChild::Entry::RanInChild:                                                             \
            return;                                                                                      \
        case TestInChild::Entry::Inside:                                                                 \
            break;                                                                                       \
        }                                                                                                \
    } while (false)
