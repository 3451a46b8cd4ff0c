#include "QueltNetwork.h"

// Models whose copy rules are not built yet: the copy ends quietly after the source was read.

void QueltNetwork::copyIntercomSettings(CopyRun &, Eeprom_Intercom &)
{
    endCopyQuietly();
}

void QueltNetwork::copyKenuSettings(CopyRun &, Eeprom_Intercom_Kenu &)
{
    endCopyQuietly();
}

void QueltNetwork::copyAudioIntercomSettings(CopyRun &, Eeprom_Audio_Intercom &)
{
    endCopyQuietly();
}

void QueltNetwork::copyIpInterfaceSettings(CopyRun &, Eeprom_Ip_Interface_Tarm &)
{
    endCopyQuietly();
}
