#ifndef DEVICELISTTEXT_H
#define DEVICELISTTEXT_H

#include <QString>
#include <cstdint>

// Texts of devices and outputs in the panels' selectors and tables: "ID -  description" and
// "number -  name"; the ID is read back from the text before the separator.
class DeviceListText
{
public:
    static QString Device(uint16_t deviceId, const QString &description);
    static QString Output(uint32_t number, const QString &name);
    static QString NotFoundDevice(uint16_t deviceId, const unsigned char *ip);
    // The mark after a stored device or output that the site lacks.
    static QString NotFound();
    static QString DottedAddress(const unsigned char *ip);
    static uint16_t DeviceId(const QString &text);
    static uint32_t OutputNumber(const QString &text);
};

#endif
