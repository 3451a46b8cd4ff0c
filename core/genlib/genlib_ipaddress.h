#ifndef GENLIB_IPADDRESS_H
#define GENLIB_IPADDRESS_H

#include <QString>
#include <cstdint>

// Port of a SIP direct address written without one.
constexpr uint16_t GENLIB_DEFAULT_SIP_PORT = 5060;

// The 4 address bytes as dotted decimal text.
QString GENLIB__IpAddressToString(const unsigned char *address);

// True for a usable device address: four parts written as they read back (no leading zero, sign or
// blank), 1-254.0-254.0-254.1-254, not one of the refused addresses; with classCheck the multicast
// and reserved range 224 and up is refused.
bool GENLIB__IsValidIpAddress(const QString &text, bool classCheck);

// A stored dotted text of four parts of one to three digits, each part without its leading zeros
// ("192.168.001.010" reads "192.168.1.10"); any other text is returned as it is. Addresses and masks
// read from a store (Settings.ini, a cloud reply) go through it before the checks above.
QString GENLIB__CanonicalDottedText(const QString &text);

// The 4 bytes of a text that passes GENLIB__IsValidIpAddress with the class check, else 0.0.0.0.
void GENLIB__IpAddressStringToBytes(const QString &text, unsigned char *address);

// True for the 32 prefix masks from 128.0.0.0 to 255.255.255.255, each part written as it reads back.
bool GENLIB__IsValidSubnetMask(const QString &text);

// The 4 bytes of a valid mask text, else 0.0.0.0.
void GENLIB__SubnetMaskStringToBytes(const QString &text, unsigned char *mask);

bool GENLIB__AreIpAddressesInSameSubnet(const unsigned char *address1,
                                        const unsigned char *address2,
                                        const unsigned char *mask);

// Reads "a.b.c.d" or "a.b.c.d:port" (1-254.0-254.0-254.0-254, port 10-65510), every number written
// as it reads back. On failure the address is 0.0.0.0, the port GENLIB_DEFAULT_SIP_PORT and the
// result false.
bool GENLIB__ParseIpAddressAndPort(const QString &text, unsigned char *address, uint16_t *port);

// Converts a 17-character MAC text ("00:1A:..."); any other length leaves the bytes untouched.
void GENLIB__MacAddressStringToBytes(const QString &text, unsigned char *mac);

// True for a port from 3 to 65500, written as GENLIB__IsNumberInRange takes it.
bool GENLIB__IsValidPortNumber(const QString &text);

#endif
