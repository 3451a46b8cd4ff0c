#ifndef NETWORKCARDINFO_H
#define NETWORKCARDINFO_H

#include <QString>

// One network adapter of the PC, as listed by GENLIB__GetNetworkAdaptersList.
struct NetworkCardInfo
{
    QString Description;
    QString InterfaceName;
    QString IpAddress_Str;
    unsigned char IpAddress[4] = {};     // 0.0.0.0 when the address is not usable for devices
    QString SubnetMask_Str;
    unsigned char SubnetMask[4] = {};    // 0.0.0.0 when not a prefix mask
    QString MacAddress_Str;
    bool DhcpEnabled = false;
    unsigned char GatewayIp[4] = {};
    QString GatewayIp_Str;
    bool IsWireless = false;
    QString ConnectionType_Str;          // "Wireless" or "Cable"
};

#endif
