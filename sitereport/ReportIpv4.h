#ifndef REPORTIPV4_H
#define REPORTIPV4_H

#include <QString>
#include <QtGlobal>

// IPv4 addresses of the report filter as unsigned numbers, first octet most significant. The
// octets are decimal ("010" is ten); anything but four octets of 0 to 255 joined by dots is no
// address and counts as 0.
namespace ReportIpv4 {
quint32 Number(const QString &text, bool *ok = nullptr);
}

#endif
