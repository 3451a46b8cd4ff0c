/*
 * Sets up a simulated site for the site report. Each SimDevice derives its MAC, IP and type byte
 * from its model and ID. The list functions name the settings files a model's reading may ask for,
 * and fileContents gives each file's table bytes. siteJson folds a device list into one compact
 * JSON document in which every device carries every file, with its contents as hex text.
 */
#ifndef SITE_REPORT_BENCH_H
#define SITE_REPORT_BENCH_H

// A site of simulated devices of every model for the site report, with the files each model's
// reading may ask for, and the reads each device received as the device side logged them.
#include "../net/queltnetwork_bench.h"
#include "../paperloom/report_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SiteReportSite {

using namespace ReportFixture;

struct SimDevice
{
    quint16 model;
    quint16 id;
    QString firmware;
    QString description;

    // The ID becomes the last octet in at least two uppercase hex digits, e.g. id 10 gives
    // 02:00:00:00:33:0A; IDs above 255 give more digits.
    QString mac() const { return QStringLiteral("02:00:00:00:33:%1").arg(id, 2, 16, QLatin1Char('0')).toUpper(); }
    QString ip() const { return QStringLiteral("172.20.1.%1").arg(id); }
    quint8 type() const
    {
        // Models 16, 18, 25, 26 and 28 share 0xBB, 20, 22 and 23 each have a byte of their own,
        // and any other model falls to 0xAA.
        switch (model) {
        case 16: case 18: case 25: case 26: case 28: return 0xBB;
        case 20: return 0xCC;
        case 22: return 0xDD;
        case 23: return 0xEE;
        default: return 0xAA;
        }
    }
};

// Two inputs times two states give four names, with the input varying slowest.
inline QStringList inputFiles()
{
    QStringList names;
    for (const char *input : {"in1", "in2"})
        for (const char *state : {"conversation_and_ringing_state", "standby_state"})
            names << QStringLiteral("action_settings__%1__status_changed_to_on__%2").arg(input, state);
    return names;
}

inline QStringList buttonFiles(const QStringList &buttons)
{
    QStringList names;
    for (const QString &button : buttons)
        for (const char *state : {"conversation_and_ringing_state", "standby_state"})
            names << QStringLiteral("action_settings__button_%1__short_pressure__%2").arg(button, state);
    return names;
}

// Four buttons give 8 names, plus the 4 input names and 3 address books: 15 in all.
inline QStringList videoIntercomFiles()
{
    return buttonFiles({"answer", "key", "privacy", "service"}) + inputFiles()
           + QStringList{"address_book__intercoms", "address_book__cameras", "address_book__outputs"};
}

// 4 input names, 16 names for eight buttons and 11 further files: 31 in all, which include every
// videoIntercomFiles name.
inline QStringList everyFile()
{
    return inputFiles() + buttonFiles({"answer", "key", "privacy", "service", "s1", "s2", "s3", "s4"})
           + QStringList{"address_book__intercoms", "address_book__cameras", "address_book__outputs",
                         "address_book__integrations", "address_book__thermostat_cold",
                         "address_book__thermostat_heat", "apartments_table", "access_codes_table",
                         "sip_address_book_table", "rfid_tags_table", "users_table"};
}

// The file's contents: a user named after the device, a tag, an apartment; empty tables else.
inline QByteArray fileContents(const SimDevice &device, const QString &name)
{
    if (name == QLatin1String("users_table"))
        return tableFile(userRow(device.id, "User of " + QByteArray::number(device.id), true));
    if (name == QLatin1String("rfid_tags_table"))
        return tableFile(tagRow(4000 + device.id, 12, true, 1, device.id));
    if (name == QLatin1String("apartments_table")) {
        // A 172-byte record holding the text A<id> from offset 0 with the byte at 41 set to 1,
        // e.g. A7 for device 7.
        QByteArray apartment(172, '\0');
        putText(apartment, 0, "A" + QByteArray::number(device.id));
        apartment[41] = 1;
        return tableFile(apartment);
    }
    // Every other file is a table of 1024 zero bytes.
    return tableFile(QByteArray(1024, '\0'));
}

inline QByteArray siteJson(const QList<SimDevice> &devices)
{
    QJsonArray list;
    for (const SimDevice &device : devices) {
        QJsonArray files;
        for (const QString &name : everyFile())
            files.append(QJsonObject{{"name", name}, {"hex", QString::fromLatin1(fileContents(device, name).toHex())}});
        list.append(QJsonObject{{"model", device.model},
                                {"mac", device.mac()},
                                {"id", device.id},
                                {"ip", device.ip()},
                                {"description", device.description},
                                {"firmware", device.firmware},
                                {"submodel", device.model == 16 || device.model == 25 || device.model == 28 ? 0x85 : 0},
                                {"files", files}});
    }
    return QJsonDocument(QJsonObject{{"devices", list}}).toJson(QJsonDocument::Compact);
}

}  // namespace SiteReportSite

#endif
