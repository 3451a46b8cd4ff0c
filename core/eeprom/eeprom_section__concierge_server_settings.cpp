/*
 * Maps the concierge-server fields to fixed offsets in a 160-byte block: the server's IPv4
 * address, its port and an SDK protocol port. The setters go through eeprom_section, so writing an
 * unchanged value leaves content_changed false.
 */
#include "eeprom_section__concierge_server_settings.h"

eeprom_section__concierge_server_settings::eeprom_section__concierge_server_settings(unsigned char *block)
    : eeprom_section(block, BLOCK_SIZE)
{
}

QHostAddress eeprom_section__concierge_server_settings::Get_ConciergeServer_IpAddress() const
{
    return GetIpAddress(OFFSET_SERVER_IP);
}

void eeprom_section__concierge_server_settings::Set_ConciergeServer_IpAddress(const QHostAddress &address)
{
    SetIpAddress(OFFSET_SERVER_IP, address);
}

uint16_t eeprom_section__concierge_server_settings::Get_ConciergeServer_Port() const
{
    return GetWord(OFFSET_SERVER_PORT);
}

void eeprom_section__concierge_server_settings::Set_ConciergeServer_Port(uint16_t port)
{
    SetWord(OFFSET_SERVER_PORT, port);
}

// Reads at 0x90, far past the server fields but still inside BLOCK_SIZE.
uint16_t eeprom_section__concierge_server_settings::Get_SDKTeskProtocolPort() const
{
    return GetWord(OFFSET_SDK_PORT);
}

void eeprom_section__concierge_server_settings::Set_SDKTeskProtocolPort(uint16_t port)
{
    SetWord(OFFSET_SDK_PORT, port);
}
