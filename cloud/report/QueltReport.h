/*
 * Declares the builder of the site report, which has two sides. The section writers append XML
 * elements through the writer member, and Write_ReportEnd returns the result as a QByteArray. The
 * read methods parse a returned document that Set_XmlToRead stores as bytes. Most writers take
 * either a raw settings image with its size and a byte offset, or a pointer to fixed-size rows,
 * and decode the fields from those bytes. Device writers also take a QueltDevice_FileManager,
 * through which table and action files are looked up by name.
 */
#ifndef QUELTREPORT_H
#define QUELTREPORT_H

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

// Forward declarations are enough because this header uses these types only through pointers,
// references and unique_ptr. Source files that call their members must include the full
// definitions.
class Eeprom_Intercom_Kebo;
class Eeprom_OutdoorPanel;
class Eeprom_OutdoorPanel__Pemo;
class Eeprom_VideoIntercom;
class QXmlStreamReader;
class QXmlStreamWriter;
class QueltDevice_FileManager;
class QueltDevices;
class eeprom__section_http_server_settings;
struct DeviceLinkInfo;

// The site report "SiteReport" that the cloud link uploads: one XML document describing the site,
// its installer and every device with its settings. The same object reads back the document that
// the cloud service returns, with the values it assigned. Used by the thread that created it only.
// The document carries passwords: it stays in memory and is never logged.
class QueltReport : public QObject
{
    Q_OBJECT

public:
    // The fixed underlying type int32_t keeps the size of the value the same wherever it is stored
    // or passed. Its one value, 1, is the only report type declared.
    enum ReportType : int32_t { REPORT_TYPE_XML_SITE_REPORT = 1 };

    // One field of a stored action entry or address-book row, as the report writes it.
    struct RecordField;

    // Value that only the cloud service can supply.
    static const char *const PLACEHOLDER;
    // The action files the device writers take from the file table, in their order.
    static const char *const DOOR_PANEL_ACTION_FILES[4];
    // The array bounds are part of these declarations. The definitions must therefore list exactly
    // 4, 12 and 14 file names, and code that walks the arrays can rely on these counts.
    static const char *const VIDEO_INTERCOM_ACTION_FILES[12];
    static const char *const AUDIO_INTERCOM_ACTION_FILES[14];
    static constexpr uint16_t FIRST_LOCAL_PORT = 5000;
    static constexpr uint16_t LAST_LOCAL_PORT_START = 20000;

    // When a parent is given, the Qt object tree deletes the report together with that parent.
    explicit QueltReport(QObject *parent = nullptr);
    // The destructor is declared out of line because writer and reader are unique_ptr to types
    // that are only forward-declared here. It has to be defined where QXmlStreamWriter and
    // QXmlStreamReader are complete types.
    ~QueltReport() override;

    // Frame and common elements.
    void Set_Devices(QueltDevices *devices);
    void Write_ReportStart(ReportType type);
    void Write_GeneralInfo(QStringList siteTexts);
    void Write_BaseSettings(const unsigned char *image, uint32_t size);
    void Write_Parameter(const QString &name, const QString &text);
    // Takes the raw stored byte rather than a bool. FieldText renders every Flag field of a record
    // through it, while Get_YesNoText expects a value already reduced to true or false.
    static QString Get_YesNoErrText(uint8_t value);
    static QString Get_YesNoText(bool value);
    QByteArray Write_ReportEnd();
    void Write_ReportEndToFile(const QString &path);

    // Reading a returned document.
    void Set_XmlToRead(const QByteArray &document);
    int Read_NumberOfDevices();
    // Section and parameter are element names in the returned document. deviceIndex picks one
    // device among those that Read_NumberOfDevices counts.
    QString Read_DeviceParameter(const QString &section, const QString &parameter, int deviceIndex);
    QString Read_MqttParameter(const QString &parameter, int deviceIndex);
    QString Read_SipParameter(const QString &parameter, int deviceIndex);
    QString Read_SiteId();
    int Read_NumberOfSipAddressBookButtons(int deviceIndex);
    QString Read_SectionParameter(const QString &parameter);
    QStringList Read_SipAddressBook(int buttonIndex, int deviceIndex);

    // SIP sections.
    void Write_SipClientSettings(const unsigned char *image, uint32_t size, uint32_t base);
    // In the section writers, image holds size bytes of device settings and base is the byte
    // offset of the section inside it. One image can therefore feed several sections that sit at
    // different bases.
    void Write_SipDtmfSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_SipCodecSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_Sip(const unsigned char *image, uint32_t size, uint32_t base);

    // Network, camera and server sections.
    void Write_AdvancedNetworkSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_AdvancedCameraSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_RtspServerSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_HttpServerSettings(const unsigned char *image, uint32_t size, uint32_t base);

    // Wiegand, ringtone repeater, inputs and outputs.
    void Write_WiegandSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_RingtoneRepeaterSettings(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_Input(const unsigned char *image, uint32_t size, uint32_t base);
    void Write_Outputs(const unsigned char *image, uint32_t size, uint32_t base);

    // Action entries and address-book rows.
    void Write_Action(const unsigned char *entry, const QString &relatedEvent);
    // rowAreaLength is a length in bytes, unlike the rowCount of the access-table writers. It is
    // divided into 1024-byte rows, and a trailing partial row is ignored.
    void Write_Items(const unsigned char *rows, uint32_t rowAreaLength, const QString &elementName);

    // Access tables and SIP address books of the door panels.
    void Write_Users(const unsigned char *rows, uint32_t rowCount);
    // rows points at consecutive fixed-size rows, and rowCount counts rows, not bytes. A null
    // pointer writes an empty list element.
    void Write_RfidKeys(const unsigned char *rows, uint32_t rowCount);
    void Write_AccessCodes(const unsigned char *rows, uint32_t rowCount);
    void Write_SipAddressBook__Pado(const unsigned char *image);
    void Write_SipAddressBook__Pafe(const unsigned char *image);
    void Write_SipAddressBook__Pava(const unsigned char *image);
    // The apartment rows and the SIP rows arrive as separate tables, each with its own count. Only
    // indexes below both counts can become buttons.
    void Write_SipAddressBook__Pemo(const unsigned char *image, const unsigned char *apartmentRows,
                                    uint32_t apartmentRowCount, const unsigned char *sipRows, uint32_t sipRowCount);

    // Intercoms and the audio intercom.
    void Write_Device__Intercom(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Kenu(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Kebo(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Corv(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Intercom(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Kenu(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Kebo(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Corv(const unsigned char *image, const QueltDevice_FileManager *files);

    // The I/O module.
    void Write_Device__Bilo(const unsigned char *image);
    // The I/O module writers take no file manager, so they cannot read table or action files.
    void Write_SpecificSettings__Bilo(const unsigned char *image);

    // Door panels.
    void Write_Device__Pafe(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Pava(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Pado(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_Device__Pemo(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Pafe(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Pava(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Pado(const unsigned char *image, const QueltDevice_FileManager *files);
    void Write_SpecificSettings__Pemo(const unsigned char *image, const QueltDevice_FileManager *files);

    // The clock of the creation date and time; tests set a fixed one. Null restores the real clock.
    using DateTimeSource = QString (*)(const QString &format);
    // The source is a plain function pointer, so a test clock must be a free function or a lambda
    // without captures. It receives the format string and returns the formatted text.
    void Set_DateTimeSource(DateTimeSource source);

    uint16_t Get_NextLocalPort() const { return NextLocalPort; }

    // Layouts of the records and devices that the element writers walk.
    struct AccessTable;
    // These are left incomplete here and defined in the source files. Any code that reads their
    // members must see that definition.
    struct DoorPanelLayout;
    struct IntercomLayout;

private:
    // Model code and firmware version of an image, for the gates of the element writers.
    struct DeviceVersion
    {
        // All four fields default to zero, so a default-constructed DeviceVersion reads as model
        // 0, version 0.0.0.
        uint16_t model = 0;
        uint8_t major = 0;
        uint8_t minor = 0;
        uint8_t patch = 0;

        bool AtLeast(uint8_t requiredMajor, uint8_t requiredMinor, uint8_t requiredPatch) const;
        bool AtLeastMinor(uint8_t requiredMajor, uint8_t requiredMinor) const;
    };

    // The row area of one table file of the store; no rows when the file is missing.
    struct FileRows
    {
        // A null rows pointer marks a missing file. Count then returns 0 whatever length holds.
        const unsigned char *rows = nullptr;
        uint32_t length = 0;

        // Only whole rows are counted. For example, a length of 100 with a rowSize of 42 gives 2
        // rows, and the last 16 bytes are dropped. rowSize must be nonzero whenever rows is set.
        uint32_t Count(uint32_t rowSize) const { return rows ? length / rowSize : 0; }
    };

    struct ButtonPanelTimes;
    struct ButtonPanelView;
    struct DoorPanelRelay;

    static DeviceVersion VersionOf(const unsigned char *image);
    // Returns a non-const pointer to the same bytes, for helper classes whose Init takes one.
    // Write_Action wraps an entry this way and then calls only getters on it.
    static unsigned char *Writable(const unsigned char *image);
    static FileRows TableRows(const QueltDevice_FileManager *files, const QString &name);
    static QString XmlText(const QString &text);
    // fieldSize is a byte count. FieldText passes Text fields to CodePageField and Utf8Text fields
    // to Utf8Field, after clipping the size at the end of the record.
    static QString CodePageField(const char *field, int fieldSize);
    static QString Utf8Field(const char *field, int fieldSize);
    static QString Number(uint32_t value);
    static QString YesNo(bool value);
    static QString IpText(const unsigned char *address);
    static QString IpAndPortText(const unsigned char *address, uint16_t port);
    static QString HexText(uint32_t value);
    // Static, so it decodes a field without touching the writer. Write_Fields writes the returned
    // text under the field's name.
    static QString FieldText(const unsigned char *record, uint32_t recordSize, const RecordField &field);

    // Writer primitives.
    void Write_Comment(const QString &text);
    // Write_Start and Write_End must be called in pairs, because each Write_End closes the element
    // most recently opened.
    void Write_ModeComment(int value, const char *text);
    void Write_Start(const QString &name);
    void Write_End();
    void Write_Placeholders(const char *const *names, int count);
    void Write_Fields(const unsigned char *record, uint32_t recordSize, const RecordField *fields, int count);

    // Pieces shared by the device writers.
    void Write_ActionFile(const QueltDevice_FileManager *files, const QString &fileName);
    void Write_ActionFiles(const QueltDevice_FileManager *files, const char *const *fileNames, int count);
    void Write_ActionsBlock(const QueltDevice_FileManager *files);
    void Write_MqttBlock();
    void Write_InputsBlock(const unsigned char *image, uint32_t size, uint32_t input1, uint32_t input2);
    // The address book is passed as a callback. This lets each caller add its own model-specific
    // writing without this method knowing the device type.
    void Write_SipAccount(const unsigned char *image, uint32_t size, uint32_t sipBase, uint32_t dtmfBase,
                          uint32_t codecBase, const std::function<void()> &addressBook);
    // Shared by Write_Users, Write_RfidKeys and Write_AccessCodes. Each supplies a static
    // AccessTable with its row size, key bytes and field list.
    void Write_AccessTable(const AccessTable &table, const unsigned char *rows, uint32_t rowCount);
    void Write_SipButton(uint32_t id, uint8_t callType, const QString &target);
    void Write_DoorPanelOutputs(const unsigned char *image, uint32_t size, uint32_t base, bool remoteBlock);
    void Write_DoorPanelRelay(const DoorPanelRelay &relay, uint32_t id, bool remoteBlock);
    void Write_HttpAuthentication(const eeprom__section_http_server_settings &http);
    void Write_HttpRelaysControlPage(const eeprom__section_http_server_settings &http);
    void Write_HttpUrls(const eeprom__section_http_server_settings &http);
    void Write_OutputSectionsOutputs(const unsigned char *image, uint16_t model);

    // Door panels.
    void Write_ButtonPanelSipAddressBook(const ButtonPanelView &panel);
    void Write_ButtonPanelSpecificSettings(const ButtonPanelView &panel, const QueltDevice_FileManager *files);
    void Write_TimesAndAudio(const ButtonPanelTimes &times, bool withVideoQuality);
    void Write_VoiceAnnunciationsFlag(const ButtonPanelTimes &times);
    void Write_VoiceRelayRows(const ButtonPanelTimes &times);
    void Write_VoiceLanguageRow(const ButtonPanelTimes &times);
    void Write_PadoVoiceAnnunciations(const ButtonPanelTimes &times, const DeviceVersion &version);
    void Write_Camera(const QString &id, const QString &name, bool defaultCamera);
    void Write_CamerasBlock(const Eeprom_OutdoorPanel &panel, const DeviceVersion &version);
    void Write_ButtonsIntercomsMap(const ButtonPanelView &panel, bool withCascade);
    void Write_CascadeBlock(const unsigned char *record);
    void Write_PemoAudioAndLanguages(const Eeprom_OutdoorPanel__Pemo &panel, const DeviceVersion &version);
    void Write_PemoButtons(const Eeprom_OutdoorPanel__Pemo &panel, const DeviceVersion &version);
    void Write_AptButton(const QString &name, const QString &aptId);
    void Write_HomeScreenSettings(const Eeprom_OutdoorPanel__Pemo &panel);
    void Write_ApartmentsMap(const FileRows &apartments, const FileRows &cascades, bool withCascade);
    void Write_DoorPanelDevice(const unsigned char *image, const QueltDevice_FileManager *files,
                               const DoorPanelLayout &layout);
    void Write_DoorPanelSipAccount(const unsigned char *image, const QueltDevice_FileManager *files,
                                   const DoorPanelLayout &layout, const DeviceVersion &version);
    void Write_AccessBlock(const unsigned char *image, uint32_t size, uint32_t rfidBase,
                           const QueltDevice_FileManager *files, bool withCodes);

    // Intercoms and the I/O module.
    void Write_IntercomDevice(const unsigned char *image, const QueltDevice_FileManager *files,
                              const IntercomLayout &layout);
    void Write_VideoIntercomSettings(const Eeprom_VideoIntercom &model, const QueltDevice_FileManager *files,
                                     const Eeprom_Intercom_Kebo *kebo = nullptr);
    void Write_AddressBooks(const QueltDevice_FileManager *files, const DeviceVersion &version, bool integrations,
                            bool thermostats);
    void Write_LurvaneDoorPanels(const unsigned char *book, uint16_t used);
    void Write_LurvaneOutputs(const unsigned char *book, uint16_t used, const QVector<DeviceLinkInfo> &outputs);

    // Reading helpers: each read operation has its own reader over the stored document.
    void Read_Begin();
    void Read_Finish();
    bool Read_OpenDevices();
    bool Read_EnterDevice(int deviceIndex);
    bool Read_EnterChild(const QString &name);
    QString Read_GroupParameter(const QString &group, const QString &parameter, int deviceIndex);

    ReportType reportType;
    QByteArray output;
    // Holds the bytes given to Set_XmlToRead, so every read operation can parse the same document
    // again from its start.
    QByteArray documentToRead;
    QueltDevices *devices;
    std::unique_ptr<QXmlStreamWriter> writer;
    std::unique_ptr<QXmlStreamReader> reader;
    // A 16-bit counter like FIRST_LOCAL_PORT and LAST_LOCAL_PORT_START. Outside code reads it only
    // through Get_NextLocalPort.
    uint16_t NextLocalPort;
    DateTimeSource dateTimeSource;
};

// Registers ReportType with Qt's meta-type system so it can be stored in a QVariant. The macro has
// to appear outside the class, at global scope.
Q_DECLARE_METATYPE(QueltReport::ReportType)

#endif
