/*
 * Declares a report builder. A caller can drive its slots in order: createHeader, then
 * writeDeviceToFile or writeFailedDeviceToFile per device, then closeFile, then Save, SaveFile or
 * PrintReport. Alternatively, createReport makes the whole run from stored images. Public drawing
 * primitives and per-model page writers append elements to the template stream at row-based
 * positions. Private fields track the open template, the current row and page, the chosen sections
 * and the font sizes. CHOICE_REPORT is declared as a metatype so it can travel in signals and
 * variants.
 */
#ifndef PAPERLOOM_H
#define PAPERLOOM_H

#include "paperloom_export.h"
#include "reportfontsizes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// Only pointers and references to these types appear below, so declarations suffice.
class Eeprom_Audio_Intercom;
class Eeprom_IO_Module_Bilo;
class Eeprom_Intercom;
class Eeprom_Intercom_Kenu;
class Eeprom_OutdoorPanel__Pado;
class Eeprom_OutdoorPanel__Pafe;
class Eeprom_OutdoorPanel__Pava;
class Eeprom_OutdoorPanel__Pemo;
class LoomReport;
class QFile;
class QTextStream;
class QThread;
class QWidget;
class QueltDevice_FileManager;
class QueltDevices;
class ReportSettings;
class ReportTemplateFile;
class eeprom__base;
class eeprom__button_panel_calls;
class eeprom__section_outputs_settings;
class eeprom__section_output_settings;
struct section__action_settings;

// The report builder: writes the site report and the binding-code sheet as report templates,
// device by device, and has the report engine print them to PDF. Every text from a device or a
// caller is written escaped into a literal field, so it prints as it stands and never runs.
// Each object writes its templates to files of its own and removes them on every path.
class PAPERLOOM_EXPORT Paperloom : public QObject
{
    Q_OBJECT
public:
    // The report sections chosen per device family; a byte that is not 0 chooses its section.
    struct CHOICE_REPORT
    {
        // Read through choice(). IsOnlyDescriptions tests ranges 0–17, 33–40 and 43–52.
        unsigned char flags[54];
    };
    // Matches the length of flags; a change to one needs the same change to the other.
    static constexpr int CHOICE_REPORT_SIZE = 54;

    using FileManagers = QMap<unsigned short, QueltDevice_FileManager *>;

    // An object in a thread of its own, started at time-critical priority.
    Paperloom();
    // Takes the device registry, the images that createReport writes, the per-device file managers
    // and the temporary data.
    Paperloom(QueltDevices *devices, QList<QByteArray> images, FileManagers files, QByteArray temporaryData);
    // Deletes the settings, and stops and frees the owned thread when there is one.
    ~Paperloom() override;

    // Returns a fixed version text and logs it on every call.
    static QString GetPaperloomVersion();

    void setQueltDeviceList(QueltDevices *devices);
    void setTemporaryFile(QByteArray data);
    // Affects only later createReport runs. PrintReport and SaveFile clear the images again.
    void setRawData(QList<QByteArray> images);
    // Reads the choice stored by the last createHeader. Before any header every flag is zero, so
    // the result is true.
    bool IsOnlyDescriptions() const;
    // ip must point at four readable bytes in the order of QueltDevice::IpAddress.
    bool IsDevicePresentFromIdAndIp(unsigned short deviceId, const unsigned char *ip) const;

    // One binding code on a one-page sheet; true when the PDF was written.
    bool GenerateNubrioPdf(QString pdfPath, QString bindingCode, QString deviceId, QString mac, QString ip,
                           QString description);

    // One device block (the memory image, for door panels followed by their table windows) at the
    // row; the block is read only within its length. Returns the row at which the next device begins.
    unsigned int writeToReport(unsigned char *block, int size, unsigned int row, QFile *file, QTextStream *stream);

    // General rows.
    void writeGeneralSettingToReport(eeprom__base *image, unsigned int row, QFile *file, QTextStream *stream);
    // Takes the same texts as writeFailToReport but starts at a given row and returns nothing, so
    // the caller keeps track of the row.
    void writeFailGeneralSettingToReport(QString id, QString mac, QString ip, QString device, QString description,
                                         unsigned int row, QFile *file, QTextStream *stream);
    // Called by writeFailedDeviceToFile with currentRow; the returned row becomes the new
    // currentRow.
    unsigned int writeFailToReport(QString id, QString mac, QString ip, QString device, QString description,
                                   unsigned int row, QFile *file, QTextStream *stream);

    // Drawing primitives: each writes one element at top = row * 28 + offset. Values are plain
    // texts: the primitives escape them.
    void DrawHorizontalLine(QTextStream *stream, unsigned int row, int x, int offset, int length, bool dashed,
                            int width);
    // Takes the same arguments as DrawHorizontalLine and places its element by the same row rule.
    void DrawVerticalLine(QTextStream *stream, unsigned int row, int x, int offset, int length, bool dashed,
                          int width);
    void DrawLabel(QTextStream *stream, unsigned int row, int x, int offset, int width, QString value, int height,
                   QString background, QString border, bool bold, bool italic, QString borderWidth,
                   QString alignment, QString fontSize);
    // Adds a text colour before the background; otherwise the arguments match DrawLabel. medium()
    // gives fontMedium in the string form that fontSize takes.
    void DrawLabelColorText(QTextStream *stream, unsigned int row, int x, int offset, int width, QString value,
                            int height, QString textColour, QString background, QString border, bool bold,
                            bool italic, QString borderWidth, QString alignment, QString fontSize);
    void DrawImage(QTextStream *stream, unsigned int row, int x, int offset, int width, int height, QString picture,
                   QString background, QString borderWidth);
    int DrawButtonsObj(QTextStream *stream, unsigned int row, int x, int offset, int width, QString colour,
                       int iconWidth, int iconHeight, QString caption1, QString value1, QString caption2,
                       QString value2, QString title, QString icon);
    // Takes parallel lists of captions and values, where DrawButtonsObj takes two fixed caption
    // and value pairs.
    int DrawListObj(QTextStream *stream, unsigned int row, int x, int offset, int width, QString colour,
                    int iconWidth, int iconHeight, QStringList captions, QStringList values, QString title,
                    QString icon);
    // writeTableBottomLine draws its line at the row this returns.
    int checkIfNeedToCreateAnotherPage(unsigned int row, QTextStream *stream);
    // The text escaped for an XML attribute; characters that XML 1.0 does not allow are left out.
    static QString ReinterpretateCharacters(QString text);

    // Shared settings panels; the first argument is the firmware version (patch, minor, major).
    int DrawGeneralSipSettingsObj(unsigned char *version, unsigned char major, unsigned char minor,
                                  unsigned char patch, unsigned char *image, unsigned int imageSize,
                                  unsigned int sipBase, unsigned int codecBase, unsigned int dtmfBase,
                                  QTextStream *stream, unsigned int row, int x, int offset, int width,
                                  QString colour, int iconWidth, int iconHeight, QString title, QString icon);
    // Takes the same version and image arguments as the SIP panel, with a single section base.
    int DrawGeneralHttpObj(unsigned char *version, unsigned char major, unsigned char minor, unsigned char patch,
                           unsigned char *image, unsigned int imageSize, unsigned int base, QTextStream *stream,
                           unsigned int row, int x, int offset, int width, QString colour, int iconWidth,
                           int iconHeight, QString title, QString icon);
    int DrawGeneralRtspSettingsObj(unsigned char *version, unsigned char major, unsigned char minor,
                                   unsigned char patch, unsigned char *image, unsigned int imageSize,
                                   unsigned int base, QTextStream *stream, unsigned int row, int x, int offset,
                                   int width, QString colour, int iconWidth, int iconHeight, QString title,
                                   QString icon);
    // Besides the shared arguments, takes a second label and its value.
    int DrawGeneralRingtoneRepeaterObj(unsigned char *version, unsigned char major, unsigned char minor,
                                       unsigned char patch, unsigned char *image, unsigned int imageSize,
                                       unsigned int base, QTextStream *stream, unsigned int row, int x, int offset,
                                       int width, QString colour, int iconWidth, int iconHeight,
                                       QString secondLabel, QString secondValue, QString title, QString icon);

    // Address books and actions.
    int DrawAddressBookGeneralObj(unsigned char *rows, unsigned int rowsLength, QTextStream *stream,
                                  unsigned int row, QString title, QString icon);
    int DrawSpecificObjForAddressBook(QTextStream *stream, unsigned int row, QString first, QString second,
                                      QString icon, int iconWidth, int iconHeight);
    // Writes the result through text and leaves the object unchanged.
    void GetAction(QString *text, const section__action_settings *entry) const;

    // Model pages; the block is the device block of writeToReport with its length.
    int writeSpecificSettingOfPadoToReport(Eeprom_OutdoorPanel__Pado *panel, unsigned char *block, int blockSize,
                                           unsigned int row, QFile *file, QTextStream *stream);
    // The door-panel pages take the device block together with its length.
    int writeSpecificSettingOfPavaToReport(Eeprom_OutdoorPanel__Pava *panel, unsigned char *block, int blockSize,
                                           unsigned int row, QFile *file, QTextStream *stream);
    int writeSpecificSettingOfPafeToReport(Eeprom_OutdoorPanel__Pafe *panel, unsigned char *block, int blockSize,
                                           unsigned int row, QFile *file, QTextStream *stream);
    int writeSpecificSettingOfPemoToReport(Eeprom_OutdoorPanel__Pemo *panel, unsigned char *block, int blockSize,
                                           unsigned int row, QFile *file, QTextStream *stream);
    // Takes only the module; the intercom pages that follow take a raw image with no length.
    int writeSpecificSettingOfBiloToReport(Eeprom_IO_Module_Bilo *module, unsigned int row, QFile *file,
                                           QTextStream *stream);
    int writeSpecificSettingOfMeskToReport(Eeprom_Intercom *intercom, unsigned char *image, unsigned int row,
                                           QFile *file, QTextStream *stream);
    int writeSpecificSettingOfKenuToReport(Eeprom_Intercom_Kenu *intercom, unsigned char *image, unsigned int row,
                                           QFile *file, QTextStream *stream);
    int writeSpecificSettingOfCorvToReport(Eeprom_Audio_Intercom *intercom, unsigned char *image, unsigned int row,
                                           QFile *file, QTextStream *stream);

    // Reset to 1 by createHeader.
    int currentPageNumber() const;
    // Copies the four sizes computed by the last createHeader, or the defaults 28, 9, 6 and 5
    // before any header.
    ReportFontSizes fontSizes() const;

signals:
    // emitProgress sends show true with range 0 to 100. emitProgressHidden sends show false with
    // value 0.
    void Show_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                               uint32_t minimum, uint32_t maximum, uint32_t value);
    // Both failure reports send MESSAGE_KIND_ERROR as the kind.
    void ViewMessageBox(QString text, uchar kind);
    // createReport emits this 500 ms after the template closes. The four-argument constructor
    // connects it to PrintReport.
    void PrintPdf();

public slots:
    // Runs the whole sequence from rawData. It keeps the row in a local variable and stores it
    // just before closing.
    void createReport(QString pdfPath, Paperloom::CHOICE_REPORT choice);
    // Returns false after showing the failure message when the template can't be opened; the write
    // slots then do nothing.
    bool createHeader(QString pdfPath, Paperloom::CHOICE_REPORT choice);
    // Returns currentRow after the block. The map replaces fileManagers.
    uint32_t writeDeviceToFile(unsigned char *block, int size, QMap<unsigned short, QueltDevice_FileManager *> files);
    void writeFailedDeviceToFile(QString id, QString mac, QString ip, QString device, QString description);
    // Must succeed before Save, SaveFile or PrintReport, which print the path recorded here.
    bool closeFile();
    // Blocks its thread with sleeps of 10 ms for up to about one second after printing.
    bool SaveFile(QString pdfPath);
    // Prints to the path given to createHeader.
    bool PrintReport();
    // parent is ignored.
    bool Save(QWidget *parent, QString pdfPath);

public:
    // Used by drawDoorPanelPage and drawButtonBoxes.
    struct DoorPanelLayout;
    struct ButtonBox;

private:
    // One user as usersOfTable returns it: id 0, an empty name and disabled by default.
    struct TableUser
    {
        quint16 id = 0;
        QString name;
        bool enabled = false;
    };
    // left and width have no defaults, so every field is given when a cell is built.
    struct TableCell
    {
        int left;
        int width;
        QString text;
    };
    // Chooses the wording for outputModeText and drawOutputBox.
    enum class OutputWording { Intercom, Module };
    static constexpr int USER_ROW_SIZE = 44;
    static constexpr int TAG_ROW_SIZE = 32;
    static constexpr int TABLE_WINDOW_SIZE = 10000;

    // Setup shared by both constructors.
    void initialise();
    bool choice(int byte) const;
    // Inclusive at both ends.
    bool anyChoice(int first, int last) const;
    void computeFontSizes();
    // Returns null after a failed open, with the failure already reported.
    std::unique_ptr<ReportTemplateFile> openTemplate(const QString &prefix);
    void reportOpenFailure();
    void reportPrintFailure();
    // Deletes any previous LoomReport, and drops the template and its path whatever the result.
    bool printTemplate(const QString &templatePath, const QString &pdfPath);
    void emitProgress(uint32_t value);
    // Hides the progress dialog. The callers pass a maximum of 0 or 100.
    void emitProgressHidden(bool cancelButton, const QString &text, uint32_t maximum);
    QString medium() const;

    // Template text
    void writeElement(QTextStream *stream, const QString &tag, const QList<QPair<QString, QString>> &attributes);
    // Written once by createHeader, right after the template opens.
    void writeReportHead(QTextStream *stream);
    void writeSheetHead(QTextStream *stream);
    // closeFile writes this with the current pageNumber, before the closing tag.
    void writePageFooter(QTextStream *stream, int page);
    // row is passed by reference because a page break can move it.
    void writeTableBottomLine(unsigned int &row, QTextStream *stream);
    void writeLabel(QTextStream *stream, unsigned int row, int x, int offset, int width, const QString &value,
                    int height, const QString &textColour, const QString &background, const QString &border,
                    bool bold, bool italic, const QString &borderWidth, const QString &alignment,
                    const QString &fontSize, bool wrap = false);
    int rowsForLabel(const QString &text, int width, int firstHeight, bool italic) const;
    unsigned int keepRowsTogether(unsigned int row, int rows, QTextStream *stream);
    unsigned int lastRowOfPage() const;
    bool takeBackEmptyPage();
    void writeLine(QTextStream *stream, int startX, int startY, int endX, int endY, bool dashed, int width);

    // Registry and device files
    QString deviceDescription(unsigned short deviceId) const;
    QString relayNameOfDevice(unsigned short deviceId, unsigned int relay) const;
    QString remoteRelayText(bool remotized, unsigned short deviceId, unsigned int relay) const;
    QByteArray fileRows(unsigned short deviceId, const QString &fileName) const;
    QString actionTextOfFile(unsigned short deviceId, const QString &fileName) const;
    // Static, so it depends only on its arguments and not on the object's state.
    static QByteArray tableWindow(const unsigned char *block, int blockSize, uint32_t imageSize, uint32_t offset);
    static QList<TableUser> usersOfTable(const QByteArray &users);
    static bool firmwareAtLeast(const unsigned char *version, unsigned char major, unsigned char minor,
                                unsigned char patch, bool comparePatch);
    static QString yesNo(bool yes);

    // Page parts
    void drawPageFrame(QTextStream *stream, unsigned int row, int sideLength, bool closingLine);
    void drawSides(QTextStream *stream, unsigned int row);
    int drawUserRow(QTextStream *stream, unsigned int row, const TableUser &user, const QString &colour);
    int drawTableHeading(QTextStream *stream, unsigned int row, int stripWidth, const QString &colour,
                         const QList<TableCell> &cells);
    int drawTableRow(QTextStream *stream, unsigned int row, const QString &border, const QList<TableCell> &cells);
    int drawUserTags(QTextStream *stream, unsigned int row, quint16 userId, const QByteArray &tags,
                     const QStringList &relayNames, const QString &headingColour, int stripWidth,
                     const QString &border);
    int drawUserCodes(QTextStream *stream, unsigned int row, quint16 userId, const QByteArray &codes,
                      const QStringList &relayNames);
    int drawRelayOutputs(QTextStream *stream, unsigned int row, eeprom__section_outputs_settings &outputs,
                         const QString &colour);
    static QString outputModeText(eeprom__section_output_settings &output, OutputWording wording);
    int drawOutputBox(QTextStream *stream, unsigned int row, eeprom__section_output_settings &output, int number,
                      OutputWording wording, const QString &colour, int iconSize);
    int drawInputBoxes(QTextStream *stream, unsigned int row, unsigned short deviceId, const QString &colour,
                       const uint8_t *inputModes, bool checkAfterEach);
    int drawCalledDevice(QTextStream *stream, unsigned int row, unsigned short deviceId, const unsigned char *ip,
                         bool withCellBehind);
    int drawAddressBookOfFile(unsigned short deviceId, const QString &fileName, QTextStream *stream,
                              unsigned int row, const QString &title, const QString &icon);

    // Model pages
    int drawDoorPanelPage(const DoorPanelLayout &layout, eeprom__base *panel, eeprom__button_panel_calls *buttons,
                          const unsigned char *block, int blockSize, unsigned int row, QTextStream *stream);
    int drawDoorPanelButtons(QTextStream *stream, unsigned int row, eeprom__button_panel_calls *buttons,
                             const QString &directCallText);
    int drawPemoApartments(QTextStream *stream, unsigned int row, const QByteArray &apartments,
                           const QByteArray &sipBook);
    int drawPemoLanguageAndEnterButton(QTextStream *stream, unsigned int row, Eeprom_OutdoorPanel__Pemo *panel,
                                       const unsigned char *version);
    int drawPemoWiegand(QTextStream *stream, unsigned int row, Eeprom_OutdoorPanel__Pemo *panel);
    int drawButtonBoxes(QTextStream *stream, unsigned int row, unsigned short deviceId, const ButtonBox *boxes,
                        int count, bool checkAfterEach);
    int drawVideoIntercomPage(eeprom__base *intercom, uint8_t languageIndex, uint8_t uiStyle, bool kenu,
                              unsigned int row, QTextStream *stream);
    int drawBiloLurvaneBooks(QTextStream *stream, unsigned int row, Eeprom_IO_Module_Bilo *module);

    // Set by createHeader, then used and cleared by PrintReport; Save and SaveFile take their own
    // path.
    QString pdfPath;
    // Not owned. Its mutex is held while IsDevicePresentFromIdAndIp scans the device hash.
    QueltDevices *queltDeviceList = nullptr;
    // The images createReport writes in order.
    QList<QByteArray> rawData;
    // Replaced on each writeDeviceToFile call.
    FileManagers fileManagers;
    QByteArray temporaryFile;
    // Owned: created in initialise and deleted in the destructor.
    ReportSettings *reportSettings = nullptr;
    // Replaced for each print, with the old report deleted first.
    LoomReport *report = nullptr;
    int pageNumber = 0;
    // Zero-initialised, so nothing is chosen until createHeader stores a choice.
    CHOICE_REPORT choiceReport = {};
    // These defaults hold until computeFontSizes overwrites all four.
    int fontBig = 28;
    int fontMedium = 9;
    int fontSmall = 6;
    int fontMoreSmall = 5;
    // The row at which the next device starts in step-by-step runs. createHeader, closeFile and
    // Save reset it.
    unsigned int currentRow = 0;
    // Borrowed from reportTemplate and null whenever no template is open, the condition the write
    // slots test.
    QTextStream *templateStream = nullptr;
    QFile *templateFile = nullptr;
    // Where the template's last page break begins and where the new page's rows begin.
    qint64 pageBreakAt = -1;
    qint64 pageRowsAt = -1;
    // Holds the template from createHeader until printTemplate, or a failed close, drops it.
    std::unique_ptr<ReportTemplateFile> reportTemplate;
    // Set only by a successful closeFile and cleared by printTemplate. While it is empty, every
    // print fails.
    QString closedTemplatePath;
    // Set only by the default constructor. When it is null, the destructor leaves threads alone.
    QThread *ownThread = nullptr;
};

// Lets QVariant and queued connections carry CHOICE_REPORT; registerChoiceType adds the name
// strings.
Q_DECLARE_METATYPE(Paperloom::CHOICE_REPORT)

#endif
