/*
 * Builds the site report as XML in the byte buffer output, through one writer. Write_ReportStart
 * resets the buffer, the writer and the port counter, then opens SiteReport. Write_GeneralInfo
 * writes the header and the site and leaves Devices open. Per-device writers such as
 * Write_BaseSettings add their elements, and Write_ReportEnd closes Devices and SiteReport and
 * returns the buffer. Every value goes through Write_Parameter, which drops characters XML 1.0
 * forbids. The placeholder marks values for the service to fill in. For any other report type, no
 * declaration or root is written or closed.
 */
#include "QueltReport.h"

#include "QueltDevice_FileManager.h"
#include "eeprom__base.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_text.h"
#include "genlib_versions.h"
#include "wholewrite.h"

#include <QDebug>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>


const char *const QueltReport::PLACEHOLDER = "**GIVE_ME_PARAMETER_VALUE**";

namespace {
const char *const PROGRAM_VERSION = "2.5.1";
const char *const DOCUMENT_FORMAT_VERSION = "3";
const int SITE_TEXT_COUNT = 9;
}

QueltReport::QueltReport(QObject *parent)
    : QObject(parent),
      reportType(REPORT_TYPE_XML_SITE_REPORT),
      devices(nullptr),
      writer(std::make_unique<QXmlStreamWriter>(&output)),
      NextLocalPort(FIRST_LOCAL_PORT),
      dateTimeSource(&GENLIB__GetCurrentDateTimeString)
{
    // Registered so that the type can travel through queued signal connections.
    qRegisterMetaType<QueltReport::ReportType>("ReportType");
}

QueltReport::~QueltReport() = default;

void QueltReport::Set_Devices(QueltDevices *registry)
{
    devices = registry;
}

void QueltReport::Set_DateTimeSource(DateTimeSource source)
{
    // A null source restores the current date and time; the source is called with a date or a time
    // format.
    dateTimeSource = source ? source : &GENLIB__GetCurrentDateTimeString;
}

void QueltReport::Write_ReportStart(ReportType type)
{
    reportType = type;
    // A fresh writer, so that an object may write a second document from its start.
    writer.reset();
    output.truncate(0);
    writer = std::make_unique<QXmlStreamWriter>(&output);
    // Port numbering restarts from FIRST_LOCAL_PORT for each document.
    NextLocalPort = FIRST_LOCAL_PORT;
    if (reportType != REPORT_TYPE_XML_SITE_REPORT)
        return;
    // Only a site report gets indentation, the declaration and the root.
    writer->setAutoFormatting(true);
    writer->writeStartDocument();
    writer->writeStartElement(QStringLiteral("SiteReport"));
}

// Expected order: 0 the site id ("0" for a new site), 1 to 6 the six Site fields in the order
// written, 7 the user, 8 the password. An empty list becomes a new site with empty texts.
void QueltReport::Write_GeneralInfo(QStringList siteTexts)
{
    if (siteTexts.isEmpty()) {
        qDebug() << "  REPORT CREATION  STEP 0 ATTENZIONE";
        siteTexts << QStringLiteral("0");
        while (siteTexts.size() < SITE_TEXT_COUNT)
            siteTexts << QString();
    }
    // Counted before padding, so a list of 3 logs 3 and is padded with 6 empty texts.
    const int givenCount = siteTexts.size();
    // A shorter list reads as empty texts for what it lacks.
    while (siteTexts.size() < SITE_TEXT_COUNT)
        siteTexts << QString();

    Write_Start(QStringLiteral("GeneralInfo"));
    Write_Parameter(QStringLiteral("ZqCordaneVersion"), QLatin1String(PROGRAM_VERSION));
    Write_Start(QStringLiteral("Report"));
    Write_Parameter(QStringLiteral("CreationDate"), dateTimeSource(QStringLiteral("yyyy-MM-dd")));
    Write_Parameter(QStringLiteral("CreationTime"), dateTimeSource(QStringLiteral("hh:mm:ss")));
    Write_Parameter(QStringLiteral("XmlVersion"), QLatin1String(DOCUMENT_FORMAT_VERSION));
    Write_End();

    qDebug().noquote() << "Creating Report of Site, with ID=" << siteTexts.at(0);
    qDebug() << "NUMBER of Parameters:" << givenCount;

    Write_Start(QStringLiteral("Site"));
    const bool newSite = siteTexts.at(0) == QLatin1String("0");
    // A new site's id is left for the service to fill in.
    Write_Parameter(QStringLiteral("Id"), newSite ? QLatin1String(PLACEHOLDER) : siteTexts.at(0));
    static const char *const siteNames[] = {"Name", "Description", "Country", "City", "CAP", "Street"};
    for (int i = 0; i < 6; ++i)
        Write_Parameter(QLatin1String(siteNames[i]), siteTexts.at(i + 1));
    Write_End();

    Write_Start(QStringLiteral("Installer"));
    Write_Parameter(QStringLiteral("UserID"), siteTexts.at(7));
    Write_Parameter(QStringLiteral("Password"), siteTexts.at(8));
    Write_End();

    // Closes GeneralInfo; Devices stays open for the device elements until Write_ReportEnd.
    Write_End();
    Write_Start(QStringLiteral("Devices"));
}

// Reads the base settings from the device's memory image of size bytes; UniqueCode and BindingCode
// are left for the service.
void QueltReport::Write_BaseSettings(const unsigned char *image, uint32_t size)
{
    const eeprom__base view(Writable(image), size);
    Write_Start(QStringLiteral("BaseSettings"));
    Write_Parameter(QStringLiteral("ModelId"), Number(view.Get_BaseSettings__ModelID()));
    Write_Parameter(QStringLiteral("ModelName"), view.Get_BaseSettings__ModelName());
    Write_Parameter(QStringLiteral("TypeName"), view.Get_BaseSettings__TypeName());
    Write_Parameter(QStringLiteral("MacAddress"), view.Get_BaseSettings__MacAddress_Str());
    Write_Parameter(QStringLiteral("Id"), Number(view.Get_BaseSettings__DeviceID()));
    Write_Parameter(QStringLiteral("Description"),
                    view.Get_StringOnEEPROM(eeprom__base::ADDRESS_DESCRIPTION));
    Write_Parameter(QStringLiteral("FirmwareVersion"), view.Get_BaseSettings__FirmwareVersion_Str());
    Write_Parameter(QStringLiteral("HardwareVersion"), view.Get_BaseSettings__HardwareVersion_Str());
    Write_Parameter(QStringLiteral("IpAddress"), view.Get_BaseSettings__IpAddress_Str());
    Write_Parameter(QStringLiteral("SubnetMask"), view.Get_BaseSettings__SubnetMask_Str());
    Write_Parameter(QStringLiteral("GatewayIp"), view.Get_BaseSettings__GatewayIp_Str());
    Write_Parameter(QStringLiteral("GatewayIpEnabled"), YesNo(view.Get_BaseSettings__GatewayIpEnabled()));
    Write_Comment(QStringLiteral("NOTA: il parametro GatewayIpEnabled viene ignorato a partire dalla versione fw "
                                 "1.1.0 del Pado e Pemo"));
    Write_Parameter(QStringLiteral("Dns1"), view.Get_BaseSettings__Dns1_Str());
    Write_Parameter(QStringLiteral("Dns2"), view.Get_BaseSettings__Dns2_Str());
    Write_Comment(QStringLiteral("NOTA: IL PARAMETRO DNS1 E 2 SONO STATI INTRODOTTI NEL FIRMWARE 2.1.1 DEL "
                                 "PADO/PEMO E 1.2.1 DEL MESK, IN TUTTI GLI ALTRI DISPOSITIVO E' GIA' PRESENTE "
                                 "DALLA PRIMA VERSIONE FW"));
    Write_Parameter(QStringLiteral("UniqueCode"), QLatin1String(PLACEHOLDER));
    Write_Parameter(QStringLiteral("BindingCode"), QLatin1String(PLACEHOLDER));
    Write_End();
}

void QueltReport::Write_Parameter(const QString &name, const QString &text)
{
    const QString clean = XmlText(text);
    if (!clean.contains(QLatin1Char('\r'))) {
        writer->writeTextElement(name, clean);
        return;
    }
    // A carriage return goes as a character reference: readers turn a written one into a line feed.
    writer->writeStartElement(name);
    // For example, "a\rb" is written as a&#13;b, which reads back with its carriage return.
    const QStringList pieces = clean.split(QLatin1Char('\r'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer->writeEntityReference(QStringLiteral("#13"));
        writer->writeCharacters(pieces.at(i));
    }
    writer->writeEndElement();
}

// Any value other than 0 or 1, such as 255, gives ERR.
QString QueltReport::Get_YesNoErrText(uint8_t value)
{
    if (value == 1)
        return QStringLiteral("YES");
    if (value == 0)
        return QStringLiteral("NO");
    return QStringLiteral("ERR");
}

QString QueltReport::Get_YesNoText(bool value)
{
    return YesNo(value);
}

// The two ends close Devices and SiteReport, which Write_GeneralInfo and Write_ReportStart left
// open. For another type, the buffer holds only what the other writers added.
QByteArray QueltReport::Write_ReportEnd()
{
    if (reportType == REPORT_TYPE_XML_SITE_REPORT) {
        writer->writeEndElement();
        writer->writeEndElement();
        writer->writeEndDocument();
    }
    return output;
}

void QueltReport::Write_ReportEndToFile(const QString &path)
{
    const QByteArray document = Write_ReportEnd();
    // The file is replaced only by the whole document; one that cannot be written is left as it
    // is, and nothing is reported.
    QSaveFile file(path);
    // The checks stop at the first failed step, so commit is not reached and the temporary file is
    // discarded.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || !WholeWrite::Write(file, document)
        || !WholeWrite::FlushToDisk(file) || !file.commit())
        qDebug() << "QueltReport: the report is not saved at" << path;
}

bool QueltReport::DeviceVersion::AtLeast(uint8_t requiredMajor, uint8_t requiredMinor, uint8_t requiredPatch) const
{
    return GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, requiredMajor, requiredMinor, requiredPatch, true);
}

bool QueltReport::DeviceVersion::AtLeastMinor(uint8_t requiredMajor, uint8_t requiredMinor) const
{
    return GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, requiredMajor, requiredMinor, 0, false);
}

// The firmware bytes are stored patch first: bytes {3, 1, 2} give major 2, minor 1, patch 3.
QueltReport::DeviceVersion QueltReport::VersionOf(const unsigned char *image)
{
    const eeprom__base view(Writable(image), 0);
    unsigned char bytes[3] = {};
    view.Get_BaseSettings__FirmwareVersion(bytes);
    DeviceVersion version;
    version.model = view.Get_BaseSettings__ModelID();
    version.patch = bytes[0];
    version.minor = bytes[1];
    version.major = bytes[2];
    return version;
}

unsigned char *QueltReport::Writable(const unsigned char *image)
{
    // The views built over the caller's image are only read through.
    return const_cast<unsigned char *>(image);
}

// Gives a null table of length 0 when there is no file manager or the lookup returns non-zero.
QueltReport::FileRows QueltReport::TableRows(const QueltDevice_FileManager *files, const QString &name)
{
    unsigned char *rows = nullptr;
    quint32 length = 0;
    FileRows table;
    if (files && files->Get_FileTable(name, true, false, &rows, nullptr, &length) == 0) {
        table.rows = rows;
        table.length = length;
    }
    return table;
}

QString QueltReport::XmlText(const QString &text)
{
    // Leaves out what XML 1.0 does not allow, so that the document is always well-formed.
    QString clean;
    clean.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        // A surrogate pair is kept whole; a lone surrogate falls outside every allowed range and
        // is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
            continue;
        }
        // Other control characters, U+FFFE and U+FFFF are dropped: "a\x01b" becomes "ab".
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                             || (code >= 0xE000 && code <= 0xFFFD);
        if (allowed)
            clean.append(c);
    }
    return clean;
}

QString QueltReport::CodePageField(const char *field, int fieldSize)
{
    return GENLIB__CodePageFieldToText(field, fieldSize);
}

// Stops at the first NUL or after fieldSize bytes. An 8-byte field "abc\0..." gives "abc"; one
// with no NUL gives all 8 bytes.
QString QueltReport::Utf8Field(const char *field, int fieldSize)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(fieldSize))));
}

QString QueltReport::Number(uint32_t value)
{
    return QString::number(value);
}

QString QueltReport::YesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString QueltReport::IpText(const unsigned char *address)
{
    return GENLIB__IpAddressToString(address);
}

QString QueltReport::IpAndPortText(const unsigned char *address, uint16_t port)
{
    return QString::asprintf("%d.%d.%d.%d:%d", address[0], address[1], address[2], address[3], port);
}

QString QueltReport::HexText(uint32_t value)
{
    // Lower-case and unpadded: 255 gives "0xff".
    return QStringLiteral("0x") + QString::number(value, 16);
}

void QueltReport::Write_Comment(const QString &text)
{
    writer->writeComment(text);
}

void QueltReport::Write_ModeComment(int value, const char *text)
{
    // The number is joined to the text with no separator, so the text must carry its own.
    Write_Comment(QString::number(value) + QLatin1String(text));
}

void QueltReport::Write_Start(const QString &name)
{
    writer->writeStartElement(name);
}

void QueltReport::Write_End()
{
    writer->writeEndElement();
}

void QueltReport::Write_Placeholders(const char *const *names, int count)
{
    // Each of the count names gets the placeholder as its value, for the service to fill in.
    for (int i = 0; i < count; ++i)
        Write_Parameter(QLatin1String(names[i]), QLatin1String(PLACEHOLDER));
}
