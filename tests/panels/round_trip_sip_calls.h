#ifndef ROUND_TRIP_SIP_CALLS_H
#define ROUND_TRIP_SIP_CALLS_H

#include "round_trip_page.h"
#include "table_panel_support.h"
#include "ShownSipCall.h"
#include "eeprom__button_panel_calls.h"
#include "genlib_sipaddressbook.h"
#include "widget_apartments_settings.h"
#include "widget_door_panel_sip_call_settings.h"

#include <QVBoxLayout>

// The SIP call of a call button and of a flat under the round-trip check, each kept as its owner
// keeps it: the button's record written through eeprom__button_panel_calls, the flat's row of the SIP
// address book by the flats' page.
namespace RoundTripSipCalls {

using RoundTripPage::Kind;

// The call a button or flat holds: its type and target.
struct Call
{
    uint8_t type;
    QString target;
};

// The SIP call page of button 3 of a button door panel, as its dialog keeps it: the page refuses a
// SIP ID the button's writer does not store as shown; a call it reports is written by the writer,
// while a refused one, or the call shown, puts the record back as it was shown (and a refused one
// holds Apply off).
class ButtonCallHolder : public QWidget
{
public:
    static constexpr uint16_t Button = 3;
    static constexpr uint32_t ImageSize = 0x3000;

    explicit ButtonCallHolder(bool directCallSupported) : directCallSupported(directCallSupported)
    {
        page->SetSipIdStoredAsShown(&eeprom__button_panel_calls::Is_SipIdStoredAsGiven);
        (new QVBoxLayout(this))->addWidget(page);
        connect(page, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged, this,
                [this](uint8_t type, const QString &target, bool valid) { Store(type, target, valid); });
    }

    static QByteArray Image(const Call &call)
    {
        QByteArray image(int(ImageSize), '\0');
        eeprom__button_panel_calls calls(PanelTest::Raw(image), ImageSize, "round trip");
        Write(calls, call);
        return image;
    }

    static ModelImageCheck::Field Record()
    {
        return {eeprom__button_panel_calls::ADDRESS_SIP_CALLS + eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE * Button,
                int(eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE)};
    }

    void Load(unsigned char *edited)
    {
        calls = std::make_unique<eeprom__button_panel_calls>(edited, ImageSize, "round trip");
        refused = false;
        const uint8_t type = calls->Get_ButtonSipCall_Enabled(Button);
        const QString target = type ? calls->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(Button) : QString();
        shown.Take(type, target, calls->Get_ButtonSipCallRecord(Button),
                   int(eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE));
        page->UpdateWidget(true, directCallSupported, Button, type, target);
    }

    bool ApplyOn() const { return !refused; }

private:
    static void Write(eeprom__button_panel_calls &calls, const Call &call)
    {
        if (call.type == eeprom__button_panel_calls::SIP_CALL_USER_ID)
            calls.Set_ButtonSipCall__SipID(Button, call.target);
        else if (call.type == eeprom__button_panel_calls::SIP_CALL_DIRECT_IP)
            calls.Set_ButtonSipCall__DirectIpAndPort(Button, call.target);
        else
            calls.Clear_ButtonSipCall(Button);
    }

    void Store(uint8_t type, const QString &target, bool valid)
    {
        refused = !valid;
        if (calls && !shown.PutBack(type, target, valid, calls->Get_ButtonSipCallRecord(Button)))
            Write(*calls, {type, target});
    }

    widget_door_panel_sip_call_settings *page = new widget_door_panel_sip_call_settings;
    std::unique_ptr<eeprom__button_panel_calls> calls;
    ShownSipCall shown;
    bool directCallSupported;
    bool refused = false;
};

// The flats' page over its files, one flat "1" whose SIP call the page shows: the image is the flats'
// file, then the SIP address book's, as the page's owner keeps them (each file it reports changed is
// stored). Apply waits while a file holds errors.
class FlatCallHolder : public QWidget
{
public:
    static constexpr int Capacity = 2;
    static constexpr int FlatsSize = 160 + int(ApartmentRow::Size) * Capacity + 11;
    static constexpr int SipRowSize = int(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE);

    explicit FlatCallHolder(bool directCallSupported) : directCallSupported(directCallSupported)
    {
        (new QVBoxLayout(this))->addWidget(page);
        connect(page, &widget_apartments_settings::FileChanged, this, [this] { StoreFiles(); });
    }

    static QByteArray Image(const Call &call)
    {
        QByteArray sipRows(SipRowSize * Capacity, '\0');
        auto *rows = PanelTest::Raw(sipRows);
        if (call.type == GENLIB_SIP_CALL_TYPE_SIP_ID)
            GENLIB__Set_TableSipAddressBookElement__SipID(rows, call.target, 0);
        else if (call.type == GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT)
            GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(rows, call.target, 0);
        return TablePanelTest::TableFile({TablePanelTest::FlatRow("1", "Flat 1", {})}, int(ApartmentRow::Size), Capacity)
               + TablePanelTest::TableFile({sipRows.left(SipRowSize)}, SipRowSize, Capacity);
    }

    static ModelImageCheck::Field Row() { return {uint32_t(FlatsSize + 160), SipRowSize}; }

    void Load(unsigned char *edited, unsigned char *asRead)
    {
        this->edited = edited;
        files.Clear_AllFiles();
        for (const File &file : Files()) {
            files.Add_File(file.name, Bytes(asRead, file));
            files.UpdateFile(file.name, true, false, Bytes(edited, file));
        }
        page->SetWidgetParameters(&files, true, nullptr, false, false, directCallSupported);
    }

    bool ApplyOn() const { return !files.Is_AnyFileLocal_ContainingErrors(); }

    // The page's own buttons, which add, empty and fill flats: not edits of the SIP call.
    static QStringList OwnButtons()
    {
        return {QStringLiteral("btnCreateNewApartment"), QStringLiteral("btnAddNewApartment"),
                QStringLiteral("btnAddIntercomToFlat"), QStringLiteral("btnEmptyApartmentsTable"),
                QStringLiteral("btnAutofillApartmentsTable")};
    }

private:
    struct File
    {
        QString name;
        int offset;
        int size;
    };

    static QList<File> Files()
    {
        const int sipSize = 160 + SipRowSize * Capacity + 11;
        return {{DeviceTableFiles::Apartments, 0, FlatsSize}, {DeviceTableFiles::SipAddressBook, FlatsSize, sipSize}};
    }

    static QByteArray Bytes(const unsigned char *image, const File &file)
    {
        return QByteArray(reinterpret_cast<const char *>(image) + file.offset, file.size);
    }

    void StoreFiles()
    {
        for (const File &file : Files()) {
            QByteArray local;
            QByteArray remote;
            files.Get_File_Copy(file.name, true, false, local, remote);
            std::memcpy(edited + file.offset, local.constData(), size_t(file.size));
        }
    }

    widget_apartments_settings *page = new widget_apartments_settings;
    QueltDevice_FileManager files;
    unsigned char *edited = nullptr;
    bool directCallSupported;
};

// A button's SIP call, shown from its record.
inline Kind ButtonCall(const QString &name, const Call &call, bool directCallSupported)
{
    Kind kind;
    kind.name = QStringLiteral("button SIP call(%1)").arg(name);
    kind.image = ButtonCallHolder::Image(call);
    kind.section = {ButtonCallHolder::Record()};
    kind.make = [directCallSupported] { return new ButtonCallHolder(directCallSupported); };
    kind.load = [](QWidget *holder, unsigned char *edited, unsigned char *) {
        static_cast<ButtonCallHolder *>(holder)->Load(edited);
    };
    kind.ownerApply = [](QWidget *holder) { return static_cast<ButtonCallHolder *>(holder)->ApplyOn(); };
    kind.fieldsFloor = 2;
    kind.judgedFloor = 7;
    return kind;
}

// A flat's SIP call, shown from its row of the SIP address book, direct calls supported. The flats'
// page is slow to build: fewer and shorter sequences than a page's, for its two controls.
inline Kind FlatCall(const Call &call)
{
    Kind kind;
    kind.name = QStringLiteral("flat SIP call");
    kind.image = FlatCallHolder::Image(call);
    kind.section = {FlatCallHolder::Row()};
    kind.make = [] { return new FlatCallHolder(true); };
    kind.load = [](QWidget *holder, unsigned char *edited, unsigned char *asRead) {
        static_cast<FlatCallHolder *>(holder)->Load(edited, asRead);
    };
    kind.ownerApply = [](QWidget *holder) { return static_cast<FlatCallHolder *>(holder)->ApplyOn(); };
    kind.ownerButtons = FlatCallHolder::OwnButtons();
    kind.fieldsFloor = 2;
    kind.sequences = 12;
    kind.longest = 6;
    kind.judgedFloor = 4;
    return kind;
}

} // namespace RoundTripSipCalls

#endif
