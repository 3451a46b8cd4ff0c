/*
 * Edits a device's base settings (ID, IP address, description, gateway, subnet mask and two DNS
 * addresses) held in an edited EEPROM image, checked against a second image that keeps the bytes
 * as read from the device. SetWidgetParameters must run first: it binds both images, the caller's
 * ID and IP variables, the device registry and the holder dialog, then fills the fields and
 * records their loaded texts. Each user edit runs ComposeSection, which judges all seven fields
 * again, writes the accepted ones into the edited image and emits whether the image differs and
 * whether every field is valid. Apply hands a copy of the image to the writer; the result slot
 * frees that copy and, on success, makes the edited image the new as-read image and pushes the new
 * identity to the registry and the main table. Firmware update requests and the write progress
 * dialog are also handled here.
 */
#include "widget_options_base.h"

#include "WidgetStyleSheet.h"
#include "ui_widget_options_base.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "PanelMessageBox.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_versions.h"

#include <QDebug>
#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <cstring>

namespace {

// Translation context handed to PanelMessageBox with each message constant below; it matches the
// context named in QT_TRANSLATE_NOOP so the marked texts are found at display time.
constexpr char BaseContext[] = "widget_options_base";
// Message texts, translated by PanelMessageBox in this panel's context.
constexpr char DnsFirmwareWarning[] =
    QT_TRANSLATE_NOOP("widget_options_base",
                      "To edit this setting please update the firmware on the device to the latest version (This "
                      "feature is not available with the current firmware)");
constexpr char OfflineRefusal[] =
    QT_TRANSLATE_NOOP("widget_options_base", "This feature is not available while in OFFLINE MODE, please disable "
                                             "offline mode in application preferences and try again");
constexpr char MagicAddressNeeded[] =
    QT_TRANSLATE_NOOP("widget_options_base", "The IP address of the PC's network card must be set to 172.20.0.1 for "
                                             "device firmware updates");
constexpr char UpdateFailed[] = QT_TRANSLATE_NOOP("widget_options_base", "Error Updating Device");
constexpr char OfflineSettingsChanged[] = QT_TRANSLATE_NOOP(
    "widget_options_base", "Settings Changed (Apply these settings to the device from main window)");
constexpr char DeviceUpdated[] = QT_TRANSLATE_NOOP("widget_options_base", "Device Correctly Updated");
constexpr char CloudModelNotFound[] = QT_TRANSLATE_NOOP("widget_options_base", "DEVICE MODEL NOT FOUND    ERR 56");
constexpr char CloudReminder[] =
    QT_TRANSLATE_NOOP("widget_options_base", "Remember to repeat the 'Link to Quelt Cloud' process to update the "
                                             "site information on the cloud when you finish editing all device "
                                             "settings (Failure to do this may result in the Nubrio App not "
                                             "working correctly)");
constexpr char InvalidOptionalAddress[] =
    QT_TRANSLATE_NOOP("widget_options_base", "IP NOT VALID, INSERT A VALID ADDRESS OR KEEP BLANK");

// One row per model code, read by ApplyModelTable: the model label text, the label used for
// submodels 128 to 254, the form title (marked here, translated with tr when shown) and the three
// version bytes that firmware must reach to show DNS fields.
struct BaseModelRow
{
    uint16_t code;
    const char *name;
    const char *extendedName; // submodel 128..254; nullptr when the model has none
    const char *title;
    uint8_t dnsMajor, dnsMinor, dnsPatch; // oldest firmware with DNS fields
};

// A model code with no row here leaves the model label and title as they were and dnsSupported
// false, so both DNS fields stay empty and any change to them is refused.
const BaseModelRow BaseModels[] = {
    {16, "Pado", "PadoX", QT_TRANSLATE_NOOP("widget_options_base", "OUTDOOR PANEL SETTINGS"), 2, 1, 1},
    {17, "Mesk", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 1, 2, 1},
    {18, "PemoV", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "OUTDOOR PANEL SETTINGS"), 2, 1, 1},
    {19, "Mavo", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 0, 0, 0},
    {20, "Bilo", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "I/O MODULE SETTINGS"), 0, 0, 0},
    {21, "Moru", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 0, 0, 0},
    {22, "Corv", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 0, 0, 0},
    {23, "Tarm", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "TARM SETTINGS"), 0, 0, 0},
    {24, "Kenu", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 0, 0, 0},
    {25, "Pafe", "PafeX", QT_TRANSLATE_NOOP("widget_options_base", "OUTDOOR PANEL SETTINGS"), 0, 0, 0},
    {26, "Pilk", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "OUTDOOR PANEL SETTINGS"), 0, 0, 0},
    {27, "Kebo", nullptr, QT_TRANSLATE_NOOP("widget_options_base", "INTERCOM SETTINGS"), 0, 0, 0},
    {28, "Pava", "PavaX", QT_TRANSLATE_NOOP("widget_options_base", "OUTDOOR PANEL SETTINGS"), 0, 0, 0},
};

// Linear search returning the first matching row, or nullptr; each code appears once in the table.
const BaseModelRow *FindBaseModel(uint16_t code)
{
    for (const BaseModelRow &row : BaseModels)
        if (row.code == code)
            return &row;
    return nullptr;
}

// Base of the cloud section by model code; 0 for a model without one.
uint32_t CloudSectionBase(uint16_t model)
{
    // Codes 17, 19 and 21 share one intercom layout's cloud base. Codes 23 and 26 have no case and
    // give 0; ShowCloudReminder returns before asking for 23, so of these only 26 reaches the
    // model-not-found message.
    switch (model) {
    case 16: return Eeprom_OutdoorPanel__Pado::BASE_QUELT_CLOUD;
    case 17: case 19: case 21: return Eeprom_Intercom::BASE_QUELT_CLOUD;
    case 18: return Eeprom_OutdoorPanel__Pemo::BASE_QUELT_CLOUD;
    case 20: return Eeprom_IO_Module_Bilo::BASE_QUELT_CLOUD;
    case 22: return Eeprom_Audio_Intercom::BASE_QUELT_CLOUD;
    case 24: return Eeprom_Intercom_Kenu::BASE_QUELT_CLOUD;
    case 25: return Eeprom_OutdoorPanel__Pafe::BASE_QUELT_CLOUD;
    case 27: return Eeprom_Intercom_Kebo::BASE_QUELT_CLOUD;
    case 28: return Eeprom_OutdoorPanel__Pava::BASE_QUELT_CLOUD;
    default: return 0;
    }
}

// Where each field of the base panel keeps its bytes, in the order of its fields.
struct FieldRange
{
    // Start of the field in the image and how many bytes it spans.
    uint32_t address;
    uint32_t size;
};
// Kept in the same order as the arrays in FieldEdit and FieldWarning, because KeepDeviceBytes and
// WriteField index this table with the same Field value; reordering one without the others would
// restore or write the wrong bytes.
const FieldRange FieldBytes[] = {
    {eeprom__base::ADDRESS_DEVICE_ID, 2},   {eeprom__base::ADDRESS_IP_ADDRESS, 4},
    {eeprom__base::ADDRESS_DESCRIPTION, eeprom__base::DESCRIPTION_FIELD_SIZE},
    {eeprom__base::ADDRESS_GATEWAY, 4},     {eeprom__base::ADDRESS_SUBNET_MASK, 4},
    {eeprom__base::ADDRESS_DNS1, 4},        {eeprom__base::ADDRESS_DNS2, 4},
};

// Models 24 and 27 (Kenu and Kebo in the table) update from a .tgz file through their own signal,
// with no shift-key shortcut and no network-card check.
bool IsRpiModel(uint16_t model)
{
    return model == 24 || model == 27;
}

QString OptionalAddressText(const QString &dotted)
{
    return dotted == QLatin1String("0.0.0.0") ? QString() : dotted;
}

} // namespace

// Both eeprom__base wrappers are owned by this panel and deleted in the destructor; they get image
// pointers only in SetWidgetParameters. All fields start valid so nothing reads as refused before
// the first compose.
widget_options_base::widget_options_base(QWidget *parent)
    : QWidget(parent), ui(new Ui::widget_options_base), edited(new eeprom__base), asRead(new eeprom__base)
{
    ui->setupUi(this);
    std::fill(std::begin(valid), std::end(valid), true);
    ui->btnApplyAllChanges->setEnabled(false);
    ui->btnLoadDeviceEEPROM_FromFile->hide();
    ui->btnSaveDeviceEEPROM_ToFile->hide();
    ui->chkEnableGateway->hide();
    ui->chkEnableGateway->setEnabled(false);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
}

widget_options_base::~widget_options_base()
{
    qDebug() << "~widget_options_base()";
    delete ui;
    delete edited;
    delete asRead;
}

// The ID, IP byte and IP text pointers belong to the caller and are written back by
// UpdateRegistryAndRow after each successful write, so they must stay valid while this panel is in
// use. ApplyModelTable must run before FillNetworkFields, which reads dnsSupported, and
// RememberLoadedTexts must follow both fill steps so loaded texts equal what the fields show.
void widget_options_base::SetWidgetParameters(uint16_t *deviceId, unsigned char *ipBytes, QString *ipText,
                                              unsigned char *editedImage, unsigned char *readImage,
                                              uint32_t imageSize, QueltDevices *registry, QWidget *holder,
                                              QueltDevice_FileManager *files, bool offline)
{
    this->offline = offline;
    this->registry = registry;
    this->holder = holder;
    fileManager = files;
    ui->btnApplyAllChanges->setText(offline ? tr("Confirm Changes") : tr("Apply All Changes"));
    ui->btnApplyAllChanges->setEnabled(false);
    // A new device starts with no edits held back from an earlier one.
    editsHeldBack = false;
    ui->progBarUpdate->hide();
    this->deviceId = deviceId;
    this->ipBytes = ipBytes;
    this->ipText = ipText;
    // The MAC, found from the current ID, is the key for the registry's uniqueness checks and for
    // the main-table row update.
    deviceMac = registry->GetDeviceMAC_StringFromDeviceID(*deviceId);
    description = registry->GetDeviceParameter_DeviceDescription_Str(deviceMac);
    edited->Set_EepromImagePointer(editedImage, imageSize);
    asRead->Set_EepromImagePointer(readImage, imageSize);
    imageChanged = false;
    ApplyModelTable();
    FillNetworkFields();
    ui->lblFirmwareVersion->setText(edited->Get_BaseSettings__FirmwareVersion_Str());
    ui->lblHardwareVersion->setText(edited->Get_BaseSettings__HardwareVersion_Str());
    // Every warning label is styled red and hidden; SetFieldResult shows one only while its field
    // is refused.
    for (QLabel *label : {ui->lblDeviceID__Warnings, ui->lblDeviceIP__Warnings, ui->lblDeviceDescription__Warnings,
                          ui->lblGatewayIP__Warnings, ui->lblSubnetMask__Warnings, ui->lblDNS_1_IP__Warnings,
                          ui->lblDNS_2_IP__Warnings}) {
        WidgetStyleSheet::Apply(label, QStringLiteral("QLabel { color : red }"));
        label->hide();
    }
    // Reset again so a reused panel does not carry refusals from the previous device into the new
    // one.
    std::fill(std::begin(valid), std::end(valid), true);
    FillIdentityFields();
    RememberLoadedTexts();
    ui->btnLoadDeviceEEPROM_FromFile->setEnabled(false);
    ui->btnSaveDeviceEEPROM_ToFile->setEnabled(false);
}

// Only the dialog recorded as holder can release the panel. It is taken out of its parent's layout
// and given no parent, so deleting that dialog no longer deletes the panel through Qt's ownership,
// and holder is cleared so later results do not close or enable the old dialog.
void widget_options_base::ReleaseFromHolder(QWidget *dialog)
{
    if (!dialog || dialog != holder)
        return;
    if (QWidget *placeholder = parentWidget(); placeholder && placeholder->layout())
        placeholder->layout()->removeWidget(this);
    setParent(nullptr);
    holder = nullptr;
}

// dnsSupported is cleared first so an unknown model ends with DNS off. Example: model 16 with
// submodel 200 shows PadoX, with submodel 127 or 255 it shows Pado; model 18 with submodel 1 shows
// PemoRV whatever the table says.
void widget_options_base::ApplyModelTable()
{
    dnsSupported = false;
    const BaseModelRow *row = FindBaseModel(edited->Get_BaseSettings__ModelID());
    if (!row)
        return;
    const uint8_t submodel = edited->Get_BaseSettings__Submodel();
    QString name = QLatin1String(row->name);
    if (row->extendedName && submodel >= 128 && submodel <= 254)
        name = QLatin1String(row->extendedName);
    if (row->code == 18 && submodel == 1)
        name = QStringLiteral("PemoRV");
    ui->lblDeviceModelName->setText(name);
    ui->lbl_FormTitle->setText(tr(row->title));
    unsigned char firmware[3];
    edited->Get_BaseSettings__FirmwareVersion(firmware);
    // The firmware bytes are passed in reverse index order, 2, 1, 0, against the row's major,
    // minor and patch.
    dnsSupported = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], row->dnsMajor,
                                                    row->dnsMinor, row->dnsPatch, true);
}

// Gateway and subnet are hooked on textEdited, which setText does not emit, so plain setText is
// enough there; the DNS fields are hooked on textChanged and must be filled quietly or loading
// would run CheckDnsField and, on old firmware, pop the warning.
void widget_options_base::FillNetworkFields()
{
    ui->txtGatewayIP->setText(OptionalAddressText(edited->Get_BaseSettings__GatewayIp_Str()));
    ui->txtSubnetMask->setText(edited->Get_BaseSettings__SubnetMask_Str());
    SetTextQuietly(ui->txtDNS_1, dnsSupported ? OptionalAddressText(edited->Get_BaseSettings__Dns1_Str()) : QString());
    SetTextQuietly(ui->txtDNS_2, dnsSupported ? OptionalAddressText(edited->Get_BaseSettings__Dns2_Str()) : QString());
    // The box is checked only for a byte of exactly 1; any other value reads as off.
    ui->chkEnableGateway->setChecked(edited->Get_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED) == 1);
}

// Offline the identity comes from the image; online it comes from the caller's ID and IP text and
// from the registry's description, which can differ from the image bytes.
void widget_options_base::FillIdentityFields()
{
    if (offline) {
        ui->txtDeviceID->setText(QString::number(edited->Get_BaseSettings__DeviceID()));
        ui->txtDeviceIP->setText(edited->Get_BaseSettings__IpAddress_Str());
        ui->txtDeviceDescription->setText(edited->Get_BaseSettings__Description());
    } else {
        ui->txtDeviceID->setText(QString::number(*deviceId));
        ui->txtDeviceIP->setText(*ipText);
        ui->txtDeviceDescription->setText(description);
    }
}

void widget_options_base::SetTextQuietly(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// Records whether the image counts as changed for the next Apply and clears any held-back state.
void widget_options_base::EnableApplyChangesButton(bool enable, bool imageChanged)
{
    ui->btnApplyAllChanges->setEnabled(enable);
    this->imageChanged = imageChanged;
    editsHeldBack = false;
}

// Apply is turned off, but editsHeld is kept so HoldsEdits still reports unapplied edits when a
// firmware update asks to discard them.
void widget_options_base::HoldApplyChanges(bool editsHeld)
{
    ui->btnApplyAllChanges->setEnabled(false);
    editsHeldBack = editsHeld;
}

bool widget_options_base::IsApplyChangesButtonEnabled() const
{
    return ui->btnApplyAllChanges->isEnabled();
}

// A signal's emit returns the connected slot's result; with no slot connected it returns a
// default-constructed bool, false.
bool widget_options_base::IsProgramClosing()
{
    return emit CheckIfProgramIsClosing();
}

// An empty message means accepted. A refusal message is one of the strings marked with QT_TR_NOOP
// in this class, so tr finds its translation here; a refusal also turns Apply off.
void widget_options_base::SetFieldResult(Field field, const QString &message)
{
    QLabel *warning = FieldWarning(field);
    valid[field] = message.isEmpty();
    if (valid[field]) {
        warning->hide();
        return;
    }
    warning->setText(tr(message.toUtf8().constData()));
    warning->show();
    ui->btnApplyAllChanges->setEnabled(false);
}

void widget_options_base::on_txtDeviceID_textEdited(const QString &)
{
    ComposeSection();
}

void widget_options_base::on_txtDeviceIP_textEdited(const QString &)
{
    ComposeSection();
}

// Keeps at most DESCRIPTION_FIELD_SIZE - 1 characters so the NUL that WriteField adds still lands
// inside the field. Example: with a size of 20, a typed 25-character text is cut to 19. setText
// does not emit textEdited, so ComposeSection then reads the cut text without re-entering this
// slot.
void widget_options_base::on_txtDeviceDescription_textEdited(const QString &typed)
{
    if (typed.length() >= eeprom__base::DESCRIPTION_FIELD_SIZE)
        ui->txtDeviceDescription->setText(typed.left(eeprom__base::DESCRIPTION_FIELD_SIZE - 1));
    ComposeSection();
}

void widget_options_base::on_txtGatewayIP_textEdited(const QString &)
{
    ComposeSection();
}

void widget_options_base::on_txtSubnetMask_textEdited(const QString &)
{
    ComposeSection();
}

// DNS fields react to textChanged, so text set by code reaches CheckDnsField too; loading avoids
// that through SetTextQuietly.
void widget_options_base::on_txtDNS_1_textChanged(const QString &)
{
    CheckDnsField(ui->txtDNS_1);
}

void widget_options_base::on_txtDNS_2_textChanged(const QString &)
{
    CheckDnsField(ui->txtDNS_2);
}

// On firmware without DNS the change is undone with signals blocked, which also keeps this
// textChanged handler from running again for the cleared text, and nothing is written to the
// image.
void widget_options_base::CheckDnsField(QLineEdit *edit)
{
    if (!dnsSupported) {
        SetTextQuietly(edit, QString());
        PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(DnsFirmwareWarning), 2);
        return;
    }
    ComposeSection();
}

// Every field is judged at each edit of any of them, so that no order of edits leaves in the image
// a value that no field shows, or one that a field refuses.
void widget_options_base::ComposeSection()
{
    // A text equal to its loaded text is neither judged nor written, so the device's own bytes
    // stay in place. Example: typing an ID used by another device gives a refusal, the as-read ID
    // stays in the image and the warning shows; typing the loaded ID back clears the warning with
    // no registry check.
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = Field(index);
        const QString text = FieldEdit(field)->text();
        const bool asLoaded = text == loadedTexts[field];
        const QString refusal = asLoaded ? QString() : FieldRefusal(field, text);
        // Restoring before every write means a field that is refused or reverted never leaves an
        // earlier accepted value in the image.
        KeepDeviceBytes(field);
        if (!asLoaded && refusal.isEmpty())
            WriteField(field, text);
        SetFieldResult(field, refusal);
    }
    ValidateBaseParameters__AndEmitChanged();
}

// Returns an empty string for accepted text, otherwise the untranslated message that
// SetFieldResult translates. ID, IP, description and subnet have their own rules; gateway and both
// DNS fields fall through to the optional-address rule, where empty text or a valid address is
// accepted.
QString widget_options_base::FieldRefusal(Field field, const QString &text) const
{
    const bool optionalAddress = text.isEmpty() || GENLIB__IsValidIpAddress(text, true);
    switch (field) {
    case FieldId:
        if (!GENLIB__IsValidPortNumber(text))
            return QLatin1String(QT_TR_NOOP("ID NOT VALID"));
        if (!registry->IsDeviceID_NotUsedByOtherDevices(uint16_t(text.toUInt()), deviceMac, offline))
            return QLatin1String(QT_TR_NOOP("ID USED BY ANOTHER DEVICE"));
        return QString();
    case FieldIp:
        if (!GENLIB__IsValidIpAddress(text, true))
            return QLatin1String(QT_TR_NOOP("IP NOT VALID"));
        if (!registry->IsDeviceIP_NotUsedByOtherDevices(text, deviceMac, offline))
            return QLatin1String(QT_TR_NOOP("IP USED BY ANOTHER DEVICE"));
        return QString();
    case FieldDescription:
        if (text.isEmpty())
            return QLatin1String(QT_TR_NOOP("DESCR. CANNOT BE EMPTY"));
        if (!GENLIB__TextFitsCodePage(text))
            return QLatin1String(QT_TR_NOOP("DESCR. HAS A CHARACTER NOT ALLOWED"));
        if (!registry->IsDeviceDescription_NotUsedByOtherDevices(text, deviceMac, offline))
            return QLatin1String(QT_TR_NOOP("DESCR. USED BY ANOTHER DEVICE"));
        return QString();
    case FieldSubnet:
        return GENLIB__IsValidSubnetMask(text) ? QString() : QString::fromLatin1(QT_TR_NOOP("SUBNET MASK NOT VALID!"));
    case FieldGateway:
    case FieldDns1:
    case FieldDns2:
    case FieldCount:
        break;
    }
    // Reached only by gateway and the DNS fields; the other cases return inside the switch.
    return optionalAddress ? QString() : QString::fromLatin1(InvalidOptionalAddress);
}

// Over the device's bytes of the field: a description leaves the bytes after its NUL as they are,
// an empty optional address leaves 0.0.0.0.
void widget_options_base::WriteField(Field field, const QString &text)
{
    const unsigned char none[4] = {0, 0, 0, 0};
    switch (field) {
    case FieldId:
        edited->Set_BaseSettings__DeviceID(uint16_t(text.toUInt()));
        break;
    case FieldIp:
        edited->Set_BaseSettings__IpAddress_Str(text);
        break;
    // The code-page bytes are followed by one NUL, and the device bytes after it stay as
    // KeepDeviceBytes restored them. Example: loaded "Gate North", typed "Gate": bytes become G,
    // a, t, e, NUL, then "North" and its NUL; BaseSettingsDiffer sees the NUL at index 4 against a
    // space and reports a change.
    case FieldDescription: {
        const QByteArray bytes = GENLIB__TextToCodePage(text);
        for (int i = 0; i < bytes.size(); ++i)
            edited->Set_ByteOnEEPROM(eeprom__base::ADDRESS_DESCRIPTION + i, static_cast<uint8_t>(bytes.at(i)));
        edited->Set_ByteOnEEPROM(eeprom__base::ADDRESS_DESCRIPTION + bytes.size(), 0);
        break;
    }
    case FieldSubnet:
        edited->Set_BaseSettings__SubnetMask_Str(text);
        break;
    case FieldGateway:
    case FieldDns1:
    case FieldDns2: {
        const uint32_t address = FieldBytes[field].address;
        edited->Set_IpAddressOnEEPROM(address, none);
        if (!text.isEmpty())
            edited->Set_IpAddressOnEEPROM_Str(address, text);
        break;
    }
    case FieldCount:
        break;
    }
}

// Copies the as-read bytes over the field's range in the edited image, using the address and size
// from FieldBytes.
void widget_options_base::KeepDeviceBytes(Field field)
{
    edited->Copy_BytesOnEEPROM(*asRead, FieldBytes[field].address, FieldBytes[field].size);
}

QLineEdit *widget_options_base::FieldEdit(Field field) const
{
    // Same order as FieldBytes and FieldWarning; all three are indexed by one Field value.
    QLineEdit *const edits[FieldCount] = {ui->txtDeviceID,   ui->txtDeviceIP,   ui->txtDeviceDescription,
                                          ui->txtGatewayIP,  ui->txtSubnetMask, ui->txtDNS_1,
                                          ui->txtDNS_2};
    return edits[field];
}

QLabel *widget_options_base::FieldWarning(Field field) const
{
    QLabel *const labels[FieldCount] = {ui->lblDeviceID__Warnings,   ui->lblDeviceIP__Warnings,
                                        ui->lblDeviceDescription__Warnings, ui->lblGatewayIP__Warnings,
                                        ui->lblSubnetMask__Warnings, ui->lblDNS_1_IP__Warnings,
                                        ui->lblDNS_2_IP__Warnings};
    return labels[field];
}

// Taken after filling and again after each successful write, so the next compose treats the newly
// written values as loaded.
void widget_options_base::RememberLoadedTexts()
{
    for (int index = 0; index < FieldCount; ++index)
        loadedTexts[index] = FieldEdit(Field(index))->text();
}

// If any field is refused the panel reports (changed, invalid) without comparing bytes; otherwise
// it reports valid, with changed set only when BaseSettingsDiffer finds a difference.
void widget_options_base::ValidateBaseParameters__AndEmitChanged()
{
    if (std::find(std::begin(valid), std::end(valid), false) != std::end(valid)) {
        emit EepromDevice__BaseParametersChanged(true, false);
        return;
    }
    emit EepromDevice__BaseParametersChanged(BaseSettingsDiffer(), true);
}

// Compares the ID, the bytes of IP, gateway, subnet and both DNS addresses, the gateway-enabled
// flag, then the description up to and including its first NUL; bytes after that NUL never count
// as a change.
bool widget_options_base::BaseSettingsDiffer() const
{
    if (edited->Get_BaseSettings__DeviceID() != asRead->Get_BaseSettings__DeviceID())
        return true;
    const uint32_t ranges[][2] = {{eeprom__base::ADDRESS_IP_ADDRESS, 4}, {eeprom__base::ADDRESS_GATEWAY, 4},
                                  {eeprom__base::ADDRESS_SUBNET_MASK, 4}, {eeprom__base::ADDRESS_DNS1, 4},
                                  {eeprom__base::ADDRESS_DNS2, 4}};
    for (const auto &range : ranges)
        for (uint32_t i = 0; i < range[1]; ++i)
            if (edited->Get_ByteOnEEPROM(range[0] + i) != asRead->Get_ByteOnEEPROM(range[0] + i))
                return true;
    const auto gatewayOn = [](const eeprom__base *image) {
        return image->Get_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED) == 1;
    };
    if (gatewayOn(edited) != gatewayOn(asRead))
        return true;
    for (uint32_t i = 0; i < uint32_t(eeprom__base::DESCRIPTION_FIELD_SIZE); ++i) {
        const uint8_t a = edited->Get_ByteOnEEPROM(eeprom__base::ADDRESS_DESCRIPTION + i);
        if (a != asRead->Get_ByteOnEEPROM(eeprom__base::ADDRESS_DESCRIPTION + i))
            return true;
        if (a == 0)
            break;
    }
    return false;
}

// The image is copied into a QByteArray and the file manager into a new object, both kept in
// pendingWrites, so the pointers sent with the signal stay tied to that entry while the user goes
// on editing, until the result slot removes it.
void widget_options_base::on_btnApplyAllChanges_clicked()
{
    PendingWrite write{*deviceId,
                       QByteArray(reinterpret_cast<const char *>(edited->Get_EepromImagePointer()),
                                  int(edited->Get_EepromImageSize())),
                       fileManager ? std::make_unique<QueltDevice_FileManager>(*fileManager) : nullptr};
    pendingWrites.push_back(std::move(write));
    PendingWrite &handed = pendingWrites.back();
    emit WriteAllDeviceEEPROM_AndFiles(handed.deviceId, deviceMac, imageChanged,
                                       reinterpret_cast<unsigned char *>(handed.image.data()),
                                       uint32_t(handed.image.size()), handed.files.get());
}

// Offline, updates are refused. Other models first offer the shift-key path, which only puts the
// device in bootloader mode and closes the application, then require the network-card check and
// take .zqfw or .hex files; models 24 and 27 skip both and take .tgz.
void widget_options_base::on_btnUpdateDevice_clicked()
{
    if (offline) {
        PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(OfflineRefusal), 2);
        return;
    }
    const uint16_t model = edited->Get_BaseSettings__ModelID();
    QString filter = QStringLiteral("Quelt Update Files (*.tgz)");
    if (!IsRpiModel(model)) {
        // Equality means shift alone; shift together with another modifier takes the file-dialog
        // path instead.
        if (CurrentKeyboardModifiers() == Qt::ShiftModifier) {
            // The close writes nothing more: the question says so when the dialog holds edits.
            const QString question =
                HoldsEdits()
                    ? tr("The device will be put in firmware update mode, and this program will be closed, are you "
                         "sure to continue?\n\nThe changes not applied will be discarded.")
                    : tr("The device will be put in firmware update mode, and this program will be closed, are you "
                         "sure to continue?");
            if (PanelMessageBox::AskYesOrNo(this, QStringLiteral("Quelt Cordane"), question, 2)) {
                DropEditsForUpdate();
                emit PutDeviceInBootloaderMode(*deviceId);
                emit CloseApplication();
            }
            return;
        }
        if (!emit CheckIfCurrentNetworkCardHasTheZqMagicIP()) {
            PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(MagicAddressNeeded), 2);
            return;
        }
        filter = QStringLiteral("Quelt Update Files (*.zqfw; *.hex)");
    }
    AppSettings settings;
    // A cancelled file dialog returns an empty path and nothing else happens.
    const QString path = ChooseFirmwareFile(settings.ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), filter);
    if (path.isEmpty())
        return;
    // The dialog closes without writing: the question says so when it holds edits, which is all it asks.
    const QString question =
        HoldsEdits()
            ? tr("The device will be put in firmware update mode, are you sure to continue?\n\nThe changes not "
                 "applied will be discarded.")
            : tr("The device will be put in firmware update mode, are you sure to continue?");
    if (!PanelMessageBox::AskYesOrNo(this, QStringLiteral("Quelt Cordane"), question, 2))
        return;
    DropEditsForUpdate();
    // The folder is remembered only after the installer confirms, so a cancelled update leaves the
    // stored path unchanged.
    settings.WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, QFileInfo(path).absolutePath());
    if (IsRpiModel(model))
        emit PutDeviceInBootloaderModeAndStartUpdateProcessRPI(*deviceId, path);
    else
        emit PutDeviceInBootloaderModeAndStartUpdateProcess(*deviceId, path);
    // The holder dialog is closed after the update signal is sent.
    if (holder)
        holder->close();
}

// Edits count while Apply is enabled, or while HoldApplyChanges kept them aside with Apply turned
// off.
bool widget_options_base::HoldsEdits() const
{
    return IsApplyChangesButtonEnabled() || editsHeldBack;
}

// The installer has agreed to drop the edits: the close that follows the update asks nothing.
void widget_options_base::DropEditsForUpdate()
{
    ui->btnApplyAllChanges->setEnabled(false);
    editsHeldBack = false;
}

QString widget_options_base::ChooseFirmwareFile(const QString &startPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, tr("Open Firmware File"), startPath, filter);
}

// Reads the keyboard state at the moment of the click through QGuiApplication.
Qt::KeyboardModifiers widget_options_base::CurrentKeyboardModifiers() const
{
    return QGuiApplication::queryKeyboardModifiers();
}

// The oldest pending write for this ID is freed even if the ID no longer belongs to this panel, so
// copies from writes started before an ID change are still released.
void widget_options_base::OnWrite_EepromAndFiles_Esit(unsigned short id, bool ok)
{
    qDebug() << "widget_options_base::OnWrite_EepromAndFiles_Esit";
    // The engine answers the writes in their order: only the oldest of this device is done. A
    // later Apply of the same device may still be on its way with its own copies.
    const auto done = std::find_if(pendingWrites.begin(), pendingWrites.end(),
                                   [id](const PendingWrite &write) { return write.deviceId == id; });
    if (done != pendingWrites.end())
        pendingWrites.erase(done);
    if (!deviceId || id != *deviceId)
        return;
    // On failure the images, the registry and the Apply button are left as they were and only the
    // holder is enabled again.
    if (!ok) {
        PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(UpdateFailed), 3);
        if (holder)
            holder->setEnabled(true);
        return;
    }
    OnShow_DeviceSettingsWindow_ProgressDialog(false, QString(), QString(), 0, 0, 0);
    PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(offline ? OfflineSettingsChanged : DeviceUpdated), 1);
    // The edited image becomes the new as-read image, so later comparisons and KeepDeviceBytes
    // work from what the device now holds; this must come before UpdateRegistryAndRow records the
    // loaded texts.
    std::memcpy(asRead->Get_EepromImagePointer(), edited->Get_EepromImagePointer(), edited->Get_EepromImageSize());
    ShowCloudReminder(edited->Get_BaseSettings__ModelID());
    ui->btnApplyAllChanges->setEnabled(false);
    ui->progBarUpdate->hide();
    UpdateRegistryAndRow();
    if (holder)
        holder->setEnabled(true);
}

// Model 23 returns with no message, another model with no cloud base shows the model-not-found
// error, and the reminder appears only when the cloud section says the device is linked to a site.
void widget_options_base::ShowCloudReminder(uint16_t model)
{
    if (model == 23)
        return;
    const uint32_t base = CloudSectionBase(model);
    if (base == 0) {
        PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(CloudModelNotFound), 3);
        return;
    }
    const eeprom__section_quelt_cloud_settings cloud(edited->Get_EepromImagePointer(), edited->Get_EepromImageSize(),
                                                     base);
    if (cloud.Is_LinkedToSite())
        PanelMessageBox::Show(this, BaseContext, QString::fromLatin1(CloudReminder), 2);
}

void widget_options_base::UpdateRegistryAndRow()
{
    *deviceId = edited->Get_BaseSettings__DeviceID();
    edited->Get_BaseSettings__IpAddress(ipBytes);
    *ipText = ui->txtDeviceIP->text().remove(QLatin1Char(' '));
    ui->txtDeviceIP->setText(*ipText);
    description = ui->txtDeviceDescription->text();
    RememberLoadedTexts();
    if (offline) {
        emit Update_MainWindow_TableRow(deviceMac, edited->Get_BaseSettings__DeviceID_Str(),
                                        edited->Get_BaseSettings__IpAddress_Str(),
                                        edited->Get_BaseSettings__Description());
        return;
    }
    registry->SetDeviceParameter_DeviceID(deviceMac, *deviceId);
    registry->SetDeviceIpAddress(*deviceId, ipBytes);
    registry->SetDeviceParameter_DeviceDescription(*deviceId, description);
    emit Update_MainWindow_TableRow(deviceMac, QString::number(*deviceId), *ipText, description);
}

// show false deletes the dialog. With a dialog already open only its label, range and value
// change, and the title stays as first given. Otherwise a window-modal dialog opens with no cancel
// or close button; auto close and auto reset are off, so it stays at its maximum until a call with
// show false.
void widget_options_base::OnShow_DeviceSettingsWindow_ProgressDialog(bool show, QString title, QString text,
                                                                     uint32_t minimum, uint32_t maximum,
                                                                     uint32_t value)
{
    if (!show) {
        delete progress;
        progress = nullptr;
        return;
    }
    if (progress) {
        progress->setLabelText(text);
        progress->setRange(int(minimum), int(maximum));
        progress->setValue(int(value));
        return;
    }
    progress = new QProgressDialog(this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setWindowTitle(title);
    progress->setFixedSize(300, 100);
    progress->setCancelButton(nullptr);
    progress->setWindowFlags(progress->windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    progress->setEnabled(true);
    progress->setLabelText(text);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setRange(int(minimum), int(maximum));
    progress->setValue(int(value));
    progress->show();
}
