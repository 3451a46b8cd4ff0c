/*
 * Builds the "number -  text" strings of the panels' lists and reads the leading number back out.
 * The separator is a space, a dash and two spaces. OutputNumber splits at that separator, while
 * DeviceId leaves the parsing to GENLIB__GetDeviceIdAndDescriptionFromListText.
 */
#include "DeviceListText.h"

#include "genlib_device_list.h"

#include <QCoreApplication>

namespace {

const char Separator[] = " -  ";

} // namespace

QString DeviceListText::Device(uint16_t deviceId, const QString &description)
{
    return QString::number(deviceId) + QLatin1String(Separator) + description;
}

QString DeviceListText::Output(uint32_t number, const QString &name)
{
    return QString::number(number) + QLatin1String(Separator) + name;
}

QString DeviceListText::NotFoundDevice(uint16_t deviceId, const unsigned char *ip)
{
    return Device(deviceId, DottedAddress(ip) + NotFound());
}

QString DeviceListText::NotFound()
{
    return QCoreApplication::translate("DeviceListText", "  (Not Found)");
}

QString DeviceListText::DottedAddress(const unsigned char *ip)
{
    return QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]);
}

uint16_t DeviceListText::DeviceId(const QString &text)
{
    quint16 deviceId = 0;
    // The description buffer is filled and then discarded. The ID stays 0 if the parser does not
    // set it.
    char description[256] = {};
    GENLIB__GetDeviceIdAndDescriptionFromListText(&deviceId, description, text);
    return deviceId;
}

uint32_t DeviceListText::OutputNumber(const QString &text)
{
    // Text without a valid leading number gives 0, because that is what toUInt returns on failure.
    return text.section(QLatin1String(Separator), 0, 0).toUInt();
}
