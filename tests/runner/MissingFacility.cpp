#include "MissingFacility.h"

namespace {

bool &MissingFacilityNoted()
{
    static bool noted = false;
    return noted;
}

} // namespace

void MissingFacility::note()
{
    MissingFacilityNoted() = true;
}

int MissingFacility::exitStatus(int testStatus)
{
    bool isNumber = false;
    const int skipStatus = qEnvironmentVariableIntValue("CORDANE_TEST_SKIP_EXIT_CODE", &isNumber);
    if (!isNumber)
        return testStatus;
    if (testStatus == 0)
        return MissingFacilityNoted() ? skipStatus : 0;
    // QtTest's status is the number of failures, which may be the skip status.
    return testStatus == skipStatus ? 1 : testStatus;
}
