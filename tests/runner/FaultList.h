#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtTest>

// The message of a list of what went wrong: its expression, then each entry on a line of its own.
inline QByteArray FaultListText(const char *expression, const QStringList &faults)
{
    QString text = QStringLiteral("%1 holds %2:").arg(QLatin1String(expression)).arg(faults.size());
    for (const QString &fault : faults)
        text += QStringLiteral("\n   ") + fault;
    return text.toLocal8Bit();
}

// Fails the test function when a list of what went wrong holds anything, printing every entry: a
// QCOMPARE against an empty list prints only the two sizes.
#define CORDANE_VERIFY_NO_FAULTS(faults)                                                                  \
    do {                                                                                                  \
        const QStringList faultList_ = (faults);                                                          \
        QVERIFY2(faultList_.isEmpty(), FaultListText(#faults, faultList_).constData());                   \
    } while (false)
