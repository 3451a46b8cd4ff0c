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
    return testStatus == 0 && MissingFacilityNoted() && isNumber ? skipStatus : testStatus;
}
