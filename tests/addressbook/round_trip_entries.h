#ifndef ROUND_TRIP_ENTRIES_H
#define ROUND_TRIP_ENTRIES_H

#include "../panels/round_trip_page.h"
#include "address_book_test_support.h"
#include "widget_action_settings.h"
#include "widget_address_book__add_rtsp_camera.h"
#include "widget_address_book__add_sip_device.h"
#include "widget_address_book__add_sip_device_direct.h"
#include "widget_address_book__add_web_page.h"

#include <QVBoxLayout>

// The action editor and the address book's entry panels under the round-trip check: an editor
// hands over the entry it writes into the image, an entry panel the row its Save writes.
namespace RoundTripEntries {

using RoundTripPage::Kind;

// An action entry in an image whose model (at 0x20) fills the editor's list of kinds.
namespace ActionImage {
constexpr uint32_t Size = 0x2000;
constexpr uint32_t Entry = 0x1500;

inline QByteArray Of(quint16 model, const ActionTest::Entry &entry)
{
    QByteArray image(int(Size), '\0');
    image[0x20] = char(model >> 8);
    image[0x21] = char(model);
    image.replace(int(Entry), ActionTest::ENTRY_SIZE, entry.bytes);
    return image;
}
} // namespace ActionImage

// The action editor over the entry of a model's device in a state, direct calls supported.
inline Kind ActionEditor(const QString &name, quint16 model, bool standby, const ActionTest::Entry &entry,
                         int fieldsFloor, int sequences = 24)
{
    Kind kind = RoundTripPage::MakeKind<widget_action_settings>(
        QStringLiteral("action editor(%1)").arg(name), ActionImage::Of(model, entry),
        {{ActionImage::Entry, uint32_t(ActionTest::ENTRY_SIZE)}},
        [standby](widget_action_settings &editor, unsigned char *edited, unsigned char *asRead) {
            if (standby)
                editor.FillActionsList__StandbyState(asRead);
            else
                editor.FillActionsList__ConversationAndRingingState(asRead);
            editor.SetFirmwareSupportFlag(true);
            editor.SetWidgetParameters_IoModule(5, ActionTest::OWN_IP, edited, asRead, ActionImage::Size,
                                                ActionImage::Entry, true, nullptr);
        });
    kind.fieldsFloor = fieldsFloor;
    kind.sequences = sequences;
    return kind;
}

// An entry panel with the row count the address-book editor lends it.
template <class Panel>
class BookPanelHolder : public QWidget
{
public:
    BookPanelHolder() { (new QVBoxLayout(this))->addWidget(panel); }

    Panel *panel = new Panel;
    quint32 count = 1;
};

// An entry panel opened on the first of two rows; its Save is Apply, its Cancel leaves the row. The
// SIP panels never show their video box.
template <class Panel>
Kind BookEntry(const QString &name, const ActionTest::BookRow &row, const QString &save, const QString &cancel,
               int fieldsFloor)
{
    Kind kind = RoundTripPage::MakeKind<BookPanelHolder<Panel>>(
        QStringLiteral("address book(%1)").arg(name), BookTest::Rows({row}, 2),
        {{0, uint32_t(ActionTest::BOOK_ROW_SIZE)}},
        [](BookPanelHolder<Panel> &holder, unsigned char *edited, unsigned char *) {
            holder.panel->SetAddressBookTable(edited, 2, &holder.count);
            holder.panel->SetCreateNewElementMode();
            holder.panel->SetEditElementMode(0);
        });
    kind.applyButton = save;
    kind.ownerButtons = QStringList{save, cancel};
    kind.fieldsFloor = fieldsFloor;
    return kind;
}

inline Kind SipEntry()
{
    return BookEntry<widget_address_book__add_sip_device>(
        QStringLiteral("SIP"), BookTest::SipRow("100", "Desk", 1), QStringLiteral("btnSaveSipDeviceToAddressBook"),
        QStringLiteral("btnCancelSipDeviceChanges"), 2);
}

inline Kind SipDirectEntry()
{
    return BookEntry<widget_address_book__add_sip_device_direct>(
        QStringLiteral("direct SIP"), BookTest::SipDirectRow(10, 0, 0, 7, 5060, "Lobby", 1),
        QStringLiteral("btnSaveSipDeviceToAddressBook"), QStringLiteral("btnCancelSipDeviceChanges"), 2);
}

inline Kind CameraEntry()
{
    return BookEntry<widget_address_book__add_rtsp_camera>(
        QStringLiteral("camera"), BookTest::LinkRow(4, "rtsp://10.0.0.8/live", "Porch", "admin", "secret"),
        QStringLiteral("btnSaveRtspCameraToAddressBook"), QStringLiteral("btnCancelRtspCameraChanges"), 5);
}

inline Kind WebPageEntry()
{
    return BookEntry<widget_address_book__add_web_page>(
        QStringLiteral("web page"), BookTest::LinkRow(16, "http://10.0.0.9/", "Gate", "admin", "secret"),
        QStringLiteral("btnSaveWebPageToAddressBook"), QStringLiteral("btnCancelWebPageChanges"), 5);
}

} // namespace RoundTripEntries

#endif
