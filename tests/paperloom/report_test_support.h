#ifndef REPORT_TEST_SUPPORT_H
#define REPORT_TEST_SUPPORT_H

// Fixtures of the report builder tests: device images and blocks of every model, device table and
// action files, a registry of referred devices, and the PDF and template checks.

#include "loom_test_support.h"
#include "paperloom.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "reportscreen.h"
#include "reporttemplatefile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace ReportFixture {

// A device memory image with its base settings, written through a view on its bytes.
struct Image
{
    Image(quint16 modelCode, int size, quint16 id, const QString &description)
        : bytes(size, '\0')
    {
        eeprom__base view = this->view();
        view.Set_WordOnEEPROM(0x20, modelCode);
        view.Set_BaseSettings__DeviceID(id);
        view.Set_BaseSettings__IpAddress_Str(QStringLiteral("192.168.1.%1").arg(id % 250 + 1));
        const unsigned char mac[6] = {0x00, 0x1A, 0x2B, 0x3C, quint8(id >> 8), quint8(id)};
        view.Set_BaseSettings__MacAddress(mac);
        view.Set_BaseSettings__Description(description);
        setFirmware(9, 9, 9);
    }
    eeprom__base view() { return eeprom__base(data(), uint32_t(bytes.size())); }
    unsigned char *data() { return reinterpret_cast<unsigned char *>(bytes.data()); }
    uint32_t size() const { return uint32_t(bytes.size()); }
    void setFirmware(quint8 major, quint8 minor, quint8 patch)
    {
        bytes[0x30] = char(patch);
        bytes[0x31] = char(minor);
        bytes[0x32] = char(major);
    }
    void setSubmodel(quint8 submodel) { bytes[bytes.size() - 119] = char(submodel); }
    void setText(int address, const QByteArray &text) { std::memcpy(data() + address, text.constData(), size_t(text.size())); }
    template <class Section> Section section(uint32_t base) { return Section(data(), size(), base); }

    QByteArray bytes;
};

// A device table file: the 160-byte head, the rows and the 11-byte tail.
inline QByteArray tableFile(const QByteArray &rows)
{
    return QByteArray(160, '\x01') + rows + QByteArray(11, '\x02');
}

// A table file of 10000 bytes, as a door panel's block carries it in a window.
inline QByteArray tableWindow(const QByteArray &rows)
{
    return tableFile(rows + QByteArray(10000 - 171 - rows.size(), '\0'));
}

inline void putWord(QByteArray &bytes, int offset, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + offset);
}

inline void putDword(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + offset);
}

inline void putText(QByteArray &bytes, int offset, const QByteArray &text)
{
    std::memcpy(bytes.data() + offset, text.constData(), size_t(text.size()));
}

inline QByteArray userRow(quint16 id, const QByteArray &name, bool enabled)
{
    QByteArray row(44, '\0');
    putWord(row, 2, id);
    putText(row, 4, name);
    row[41] = enabled ? 1 : 0;
    return row;
}

inline QByteArray tagRow(quint16 userCode, quint16 siteCode, bool enabled, quint8 relay, quint16 owner)
{
    QByteArray row(32, '\0');
    putWord(row, 0, userCode);
    putWord(row, 2, siteCode);
    row[4] = enabled ? 1 : 0;
    row[5] = char(relay);
    putWord(row, 6, owner);
    return row;
}

inline QByteArray codeRow(const QByteArray &code, bool enabled, quint8 relay, quint16 owner)
{
    QByteArray row(32, '\0');
    putText(row, 0, code);
    row[12] = enabled ? 1 : 0;
    row[13] = char(relay);
    putWord(row, 14, owner);
    return row;
}

// An action file whose first entry is of the kind, with the parameter bytes after the kind.
inline QByteArray actionFile(quint16 kind, const QByteArray &parameters = QByteArray())
{
    QByteArray row(1024, '\0');
    putWord(row, 0, kind);
    putText(row, 2, parameters);
    return tableFile(row);
}

inline QByteArray addressBookRow(quint16 type)
{
    QByteArray row(1024, '\0');
    putWord(row, 0, type);
    return row;
}

// Devices that the fixtures refer to: 30 and 31 are known, 57 is not.
inline void fillRegistry(QueltDevices &registry)
{
    const struct
    {
        quint16 id;
        const char *description;
        const char *relay1;
        const char *relay2;
    } known[] = {{30, "Entrance Hall", "Gate", "Door"}, {31, "Kitchen <Intercom> & \"Co\"", "Lift", "Garage"}};
    for (const auto &entry : known) {
        QueltDevice device;
        device.DeviceID = entry.id;
        device.MacAddress[5] = quint8(entry.id);
        device.IpAddress[0] = 192;
        device.IpAddress[1] = 168;
        device.IpAddress[2] = 1;
        device.IpAddress[3] = quint8(entry.id);
        device.Description = QString::fromUtf8(entry.description);
        device.Relay1_Name = QString::fromUtf8(entry.relay1);
        device.Relay2_Name = QString::fromUtf8(entry.relay2);
        registry.AddDevice(device);
    }
}

inline Paperloom::CHOICE_REPORT choice(int first = 0, int last = -1)
{
    Paperloom::CHOICE_REPORT sections = {};
    for (int byte = first; byte <= last; ++byte)
        sections.flags[byte] = 1;
    return sections;
}

inline Paperloom::CHOICE_REPORT allSections()
{
    return choice(0, Paperloom::CHOICE_REPORT_SIZE - 1);
}

// The text of a PDF with every run of blanks and line breaks as one blank: in the page's layout,
// where a row of cells reads as one line, then in drawing order, where a text wrapped in its cell
// reads whole.
inline QString pdfText(const QString &pdf)
{
    bool laidOut = false;
    bool drawn = false;
    const QString layout = loomRunTool(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}, &laidOut);
    const QString raw = loomRunTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}, &drawn);
    return laidOut && drawn ? (layout + QLatin1Char('\n') + raw).simplified() : QString();
}

inline int pdfPages(const QString &pdf)
{
    const QString info = loomRunTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// True when xmllint finds the template well-formed.
inline bool wellFormed(const QString &templatePath)
{
    bool ok = false;
    loomRunTool(QStringLiteral("xmllint"), {"--noout", templatePath}, &ok);
    return ok;
}

// The templates kept by the test hook, newest last.
inline QStringList keptTemplates(const QString &folder)
{
    QStringList paths;
    for (const QFileInfo &info : QDir(folder).entryInfoList({"*.xml"}, QDir::Files, QDir::Time | QDir::Reversed))
        paths << info.absoluteFilePath();
    return paths;
}

// An application-data folder of this process alone, removed when it ends: runs of the same test
// at the same time (other build folders too) never see each other's templates and settings.
inline void useOwnApplicationData()
{
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
}

// Every builder test: an application-data folder of its own, Settings.ini in a folder of the test,
// 96 dots per inch and the templates kept in a folder of the test (empty: none kept).
inline void setUpBuilderTests(const QString &settingsFolder, const QString &keepFolder)
{
    useOwnApplicationData();
    AppSettings::Set_StoreDirectory(settingsFolder);
    ReportScreen::setDotsPerInch(96);
    ReportTemplateFile::setKeepFolder(keepFolder);
}

// Templates of this program left in the application-data folder.
inline QStringList leftTemplates()
{
    return QDir(ReportTemplateFile::applicationDataFolder()).entryList({"PDF*.xml"}, QDir::Files);
}

} // namespace ReportFixture

#endif
