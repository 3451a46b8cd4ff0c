#pragma once

#include <QtTest>

// Test functions that cannot run on this machine because it lacks what they need (root, user
// namespaces, a command). QtTest counts such a skip as a pass; under CTest, which names the exit
// status it takes for a skip in CORDANE_TEST_SKIP_EXIT_CODE, a program where one happened and
// nothing failed ends with that status instead, and CTest shows the test as not run. A program
// whose status would be that status for another reason (QtTest's count of failures) ends with 1.
class MissingFacility
{
public:
    // Before the function's QSKIP.
    static void note();
    // The program's exit status for QtTest's.
    static int exitStatus(int testStatus);
};

// Skips the current test function, which cannot run here.
#define SKIP_FOR_MISSING_FACILITY(reason)                                                                \
    do {                                                                                                 \
        MissingFacility::note();                                                                         \
        QSKIP(reason);                                                                                   \
    } while (false)
