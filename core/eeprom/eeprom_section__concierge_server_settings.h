/*
 * Declares the concierge-server block view with its size and private field offsets.
 */
#ifndef EEPROM_SECTION__CONCIERGE_SERVER_SETTINGS_H
#define EEPROM_SECTION__CONCIERGE_SERVER_SETTINGS_H

#include "eeprom_section.h"

// Concierge-server block of the IP interface (160 bytes).
class eeprom_section__concierge_server_settings : public eeprom_section
{
public:
    explicit eeprom_section__concierge_server_settings(unsigned char *block);

    QHostAddress Get_ConciergeServer_IpAddress() const;
    void Set_ConciergeServer_IpAddress(const QHostAddress &address);
    uint16_t Get_ConciergeServer_Port() const;
    void Set_ConciergeServer_Port(uint16_t port);
    uint16_t Get_SDKTeskProtocolPort() const;
    void Set_SDKTeskProtocolPort(uint16_t port);

    // Passed to eeprom_section as the block length; the caller's block must hold at least this
    // many bytes.
    static constexpr uint16_t BLOCK_SIZE = 160;

private:
    static constexpr uint32_t OFFSET_SERVER_IP = 0;
    // The address is a dword at bytes 0 to 3, and the port is a word at bytes 6 and 7.
    static constexpr uint32_t OFFSET_SERVER_PORT = 6;
    static constexpr uint32_t OFFSET_SDK_PORT = 0x90;
};

#endif
