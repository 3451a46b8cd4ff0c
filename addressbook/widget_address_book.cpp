/*
 * Edits an address book held as fixed-size rows in a file buffer. The list shows one item per row,
 * with a type icon, the row's text and a delete icon, and it stays parallel to the table. The type
 * combo picks which panel is shown; panels are built on first use and given the row buffer, its
 * capacity and a pointer to the element count, so they write rows themselves and report back
 * through OnAddressBook_Updated. Delete, drag reordering and emptying change the buffer here, then
 * reset the editable panels and emit FileChanged. Device lists from the registry drive the "Not
 * Found" and renamed-output marks. The type combo must be filled before SetWidgetParameters builds
 * the list.
 */
#include "widget_address_book.h"

#include "FieldText.h"
#include "FocusChainPlacement.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "genlib_ipaddress.h"
#include "genlib_text.h"
#include "ui_widget_address_book.h"
#include "ui_widget_address_book__small_ui.h"
#include "widget_address_book__add_local_output.h"
#include "widget_address_book__add_quelt_device_single_output.h"
#include "widget_address_book__add_quelt_door_panel.h"
#include "widget_address_book__add_quelt_intercom.h"
#include "widget_address_book__add_rtsp_camera.h"
#include "widget_address_book__add_sip_device.h"
#include "widget_address_book__add_sip_device_direct.h"
#include "widget_address_book__add_web_page.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QtEndian>
#include <cstring>
#include <type_traits>
#include <vector>

namespace BookList {

// Height of each list item; also the icon and delete label size.
const int ITEM_HEIGHT = 32;
// Taken off the list width for each item's size hint.
const int ITEM_WIDTH_MARGIN = 31;
const char QUELT_ICON[] = ":/images/icon/AddressBook__ElementType_Quelt_Icon.png";
const char RTSP_ICON[] = ":/images/icon/AddressBook__ElementType_Rtsp_Icon.png";
const char SIP_ICON[] = ":/images/icon/AddressBook__ElementType_Sip_Icon.png";
const char WEB_ICON[] = ":/images/icon/AddressBook__ElementType_Web_Icon.png";
const char DELETE_ICON[] = ":/images/icon/IconDelete.png";
// Default field width read by RowText.
const int TEXT_SIZE = 128;
// Offset of the name field in local output rows.
const int LOCAL_NAME_OFFSET = 8;
// Offset of the little-endian 32-bit output number in output rows.
const int OUTPUT_NUMBER_OFFSET = 4;
// Offset of the output name in single-output rows.
const int OUTPUT_NAME_OFFSET = 140;

// One offered type: its code, translatable name, icon resource and the offset of the text shown
// for its rows.
struct ElementType
{
    quint16 code;
    const char *text;
    const char *icon;
    int textOffset; // the field the list shows
};

// Each code should appear once, since FindType returns the first match.
const ElementType ELEMENT_TYPES[] = {
    {AddressBookTable::QueltVideoDoorPanel, QT_TRANSLATE_NOOP("widget_address_book", "Quelt Door Panel"), QUELT_ICON, 8},
    {AddressBookTable::QueltIntercom, QT_TRANSLATE_NOOP("widget_address_book", "Quelt Intercom"), QUELT_ICON, 8},
    {AddressBookTable::QueltDeviceSingleOutput, QT_TRANSLATE_NOOP("widget_address_book", "Output on Quelt Device"),
     QUELT_ICON, 140},
    {AddressBookTable::RtspCamera, QT_TRANSLATE_NOOP("widget_address_book", "RTSP Camera"), RTSP_ICON, 130},
    {AddressBookTable::SipDevice, QT_TRANSLATE_NOOP("widget_address_book", "SIP (Voip) Device"), SIP_ICON, 130},
    {AddressBookTable::LocalOutput, QT_TRANSLATE_NOOP("widget_address_book", "Local Output"), QUELT_ICON, 8},
    {AddressBookTable::ThirdPartyWebIntegration, QT_TRANSLATE_NOOP("widget_address_book", "Web Page"), WEB_ICON, 130},
    {AddressBookTable::SipDeviceDirect, QT_TRANSLATE_NOOP("widget_address_book", "SIP (Voip) Device (Direct IP)"),
     SIP_ICON, 2},
};

// Returns null for a code not in the table; callers treat that as a type the book cannot show.
const ElementType *FindType(quint16 code)
{
    for (const ElementType &type : ELEMENT_TYPES)
        if (type.code == code)
            return &type;
    return nullptr;
}

// Reads size bytes at offset as text through FieldText::Read.
QString RowText(const unsigned char *row, int offset, int size = TEXT_SIZE)
{
    return FieldText::Read(reinterpret_cast<const char *>(row) + offset, size);
}

// Device ID, address and description offsets of the rows that name a device of the system.
struct DeviceFields
{
    int id;
    int ip;
    int description;
};

// Only single-output rows differ: the ID stays at 2, but the address sits at 8 and the description
// at 12, against 4 and 8 elsewhere.
DeviceFields DeviceFieldsOf(quint16 type)
{
    return type == AddressBookTable::QueltDeviceSingleOutput ? DeviceFields{2, 8, 12} : DeviceFields{2, 4, 8};
}

// A row names a device only when the little-endian ID, all four address bytes and the description
// text all match, so a device whose description changed counts as not found.
bool NamesDevice(const unsigned char *row, const DeviceFields &fields, const DeviceLinkInfo &device)
{
    return qFromLittleEndian<quint16>(row + fields.id) == device.DeviceID
           && std::memcmp(row + fields.ip, device.IpAddress, 4) == 0
           && RowText(row, fields.description) == device.Description;
}

// Gives the keyboard back, at the scope's end, to the widget that holds it now: the editor follows
// the list without taking the list's arrows and Delete key.
auto KeyboardKept()
{
    // The focus holder is kept as a QPointer; if it is destroyed, or nothing had focus, the guard
    // does nothing.
    return qScopeGuard([focused = QPointer<QWidget>(QApplication::focusWidget())] {
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace BookList

// Either form's controls go into widgets, so the rest of the class works the same on both layouts.
widget_address_book::widget_address_book(QWidget *parent, bool smallForm) : widget_settings_panel(parent)
{
    Q_INIT_RESOURCE(addressbook_icons);
    if (smallForm) {
        compactForm = std::make_unique<Ui::widget_address_book__small_ui>();
        compactForm->setupUi(this);
        widgets = {compactForm->btnEmptyAddressBook, compactForm->listAddressBook, compactForm->lblElementsCount,
                   compactForm->cmbElementType, compactForm->widgetAddOrEdit_Element};
    } else {
        normalForm = std::make_unique<Ui::widget_address_book>();
        normalForm->setupUi(this);
        widgets = {normalForm->btnEmptyAddressBook, normalForm->listAddressBook, normalForm->lblElementsCount,
                   normalForm->cmbElementType, normalForm->widgetAddOrEdit_Element};
    }
    FinishForm(QStringLiteral("QLabel#lblElements, QLabel#lblElementsCount { font-weight: bold; }\n"
                              "QListWidget::item:selected { background-color: rgb(0,145,255); }\n"));
    widgets.listAddressBook->setStyleSheet(QStringLiteral(
        "QLabel { font-family: \"MS Shell Dlg 2\"; font-style: normal; font-size: 11px; color: rgb(62,69,67); }"));
    // Mouse releases on the viewport are recorded by eventFilter so a click can tell the delete
    // strip from the rest of the item.
    widgets.listAddressBook->viewport()->installEventFilter(this);
    offline = IsOfflineMode();
    ResetAddressBookList();
    ClearElementTypeComboBox();
    localOutputNames[0] = QStringLiteral("OUTPUT 1");
    localOutputNames[1] = QStringLiteral("OUTPUT 2");
}

// The form struct is freed through its unique_ptr; the widgets it names are Qt children of this
// book.
widget_address_book::~widget_address_book() = default;

// Editable panels also report deselection; if constexpr keeps that connect out of list panels,
// which are not AddressBookEditablePanel.
template <class Panel>
void widget_address_book::Make(Panel *&panel)
{
    // Made on the book, hidden, and moved into place when chosen.
    panel = new Panel(this);
    connect(panel, &AddressBookPanel::AddressBook_ElementAddedOrEdited, this, &widget_address_book::OnAddressBook_Updated);
    if constexpr (std::is_base_of_v<AddressBookEditablePanel, Panel>)
        connect(panel, &AddressBookPanel::AddressBook_Table_Deselect, this,
                &widget_address_book::OnAddressBook_Table_Deselect);
    panel->hide();
    FocusChainPlacement::AfterOwnFields(this, panel);
}

// Returns the built panel, or null for a type without one; otherwise it builds the panel and loads
// it before returning it.
QWidget *widget_address_book::BuiltPanelFor(quint16 type)
{
    QWidget *panel = PanelFor(type);
    if (panel || !HasPanel(type))
        return panel;
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel: Make(doorPanelPanel); break;
    case AddressBookTable::QueltIntercom: Make(intercomPanel); break;
    case AddressBookTable::QueltDeviceSingleOutput: Make(singleOutputPanel); break;
    case AddressBookTable::LocalOutput: Make(localOutputPanel); break;
    case AddressBookTable::SipDevice: Make(sipDevicePanel); break;
    case AddressBookTable::RtspCamera: Make(rtspCameraPanel); break;
    case AddressBookTable::ThirdPartyWebIntegration: Make(webPagePanel); break;
    case AddressBookTable::SipDeviceDirect: Make(sipDirectPanel); break;
    }
    // Made after the load, it takes the book as the load gave it to the panels made by then.
    LoadPanel(type);
    return PanelFor(type);
}

// The eight types with panels; emptying the book notifies only these.
bool widget_address_book::HasPanel(quint16 type)
{
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel:
    case AddressBookTable::QueltIntercom:
    case AddressBookTable::QueltDeviceSingleOutput:
    case AddressBookTable::LocalOutput:
    case AddressBookTable::SipDevice:
    case AddressBookTable::RtspCamera:
    case AddressBookTable::ThirdPartyWebIntegration:
    case AddressBookTable::SipDeviceDirect: return true;
    default: return false;
    }
}

// Lists only the editable panels built so far; null pointers are skipped.
QList<AddressBookEditablePanel *> widget_address_book::EditablePanels() const
{
    QList<AddressBookEditablePanel *> built;
    for (AddressBookEditablePanel *panel : std::initializer_list<AddressBookEditablePanel *>{
             sipDevicePanel, rtspCameraPanel, webPagePanel, sipDirectPanel})
        if (panel)
            built.append(panel);
    return built;
}

AddressBookEditablePanel *widget_address_book::EditablePanelFor(quint16 type) const
{
    switch (type) {
    case AddressBookTable::SipDevice: return sipDevicePanel;
    case AddressBookTable::RtspCamera: return rtspCameraPanel;
    case AddressBookTable::ThirdPartyWebIntegration: return webPagePanel;
    case AddressBookTable::SipDeviceDirect: return sipDirectPanel;
    default: return nullptr;
    }
}

// Null until the type's panel is built or when the type has none.
QWidget *widget_address_book::PanelFor(quint16 type) const
{
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel: return doorPanelPanel;
    case AddressBookTable::QueltIntercom: return intercomPanel;
    case AddressBookTable::QueltDeviceSingleOutput: return singleOutputPanel;
    case AddressBookTable::LocalOutput: return localOutputPanel;
    default: return EditablePanelFor(type);
    }
}

QString widget_address_book::ElementTypeText(quint16 type)
{
    const BookList::ElementType *known = BookList::FindType(type);
    return known ? tr(known->text) : QString();
}

// For each code listed here whose panel exists, hides it.
void widget_address_book::HideAllPanels()
{
    for (quint16 type : {1, 2, 3, 4, 5, 6, 16, 17})
        if (QWidget *panel = PanelFor(type))
            panel->hide();
}

// Clears the list, detaches the table, hides the panels and restores the default output names; it
// also clears the renamed flags and the I/O-module-only choice.
void widget_address_book::SetLocalOutputNames()
{
    ResetAddressBookList();
    DetachTable();
    ShowCount();
    HideAllPanels();
    localOutputNames[0] = QStringLiteral("OUTPUT 1");
    localOutputNames[1] = QStringLiteral("OUTPUT 2");
    localOutputRenamed[0] = localOutputRenamed[1] = false;
    ioModuleOutputsOnly = false;
}

// Read only by the next SetWidgetParameters, and SetLocalOutputNames clears it, so it must be set
// after that call.
void widget_address_book::SetIoModuleOutputsOnly()
{
    ioModuleOutputsOnly = true;
}

void widget_address_book::SetTitle(const QString &title)
{
    if (compactForm)
        compactForm->groupAddQueltIntercom->setTitle(title);
}

// UniqueConnection keeps repeated connects from doubling the slot.
void widget_address_book::ConnectTypeList(bool connected)
{
    if (connected)
        connect(widgets.cmbElementType, SIGNAL(currentIndexChanged(int)), this,
                SLOT(OnCmbElementType__CurrentIndexChanged(int)), Qt::UniqueConnection);
    else
        disconnect(widgets.cmbElementType, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(OnCmbElementType__CurrentIndexChanged(int)));
}

// Resets the rows parallel to elementTypes; shownTypeRow -1 means no type is shown.
void widget_address_book::ClearElementTypeComboBox()
{
    ConnectTypeList(false);
    widgets.cmbElementType->clear();
    ConnectTypeList(true);
    elementTypeCount = 0;
    shownTypeRow = -1;
}

void widget_address_book::FillElementTypeComboBox(quint16 type)
{
    // Rows and table stay parallel: an unknown code or an eleventh type gets no row.
    if (!BookList::FindType(type) || elementTypeCount >= MAX_ELEMENT_TYPES)
        return;
    ConnectTypeList(false);
    widgets.cmbElementType->addItem(ElementTypeText(type));
    ConnectTypeList(true);
    elementTypes[elementTypeCount++] = type;
    // Adding the first item to an empty combo makes it current; the slot is off, so no panel is
    // shown yet.
    shownTypeRow = widgets.cmbElementType->currentIndex();
}

// Three connections: clicks for delete and edit, row changes for opening, and model moves for drag
// reordering.
void widget_address_book::ConnectList(bool connected)
{
    QListWidget *list = widgets.listAddressBook;
    if (connected) {
        connect(list, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(OnAddressBook__ItemClicked()),
                Qt::UniqueConnection);
        connect(list, SIGNAL(currentRowChanged(int)), this, SLOT(OnAddressBook__CurrentRowChanged(int)),
                Qt::UniqueConnection);
        connect(list->model(), SIGNAL(rowsMoved(QModelIndex,int,int,QModelIndex,int)), this,
                SLOT(OnAddressBook__RowsMoved(QModelIndex,int,int,QModelIndex,int)), Qt::UniqueConnection);
    } else {
        disconnect(list, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(OnAddressBook__ItemClicked()));
        disconnect(list, SIGNAL(currentRowChanged(int)), this, SLOT(OnAddressBook__CurrentRowChanged(int)));
        disconnect(list->model(), SIGNAL(rowsMoved(QModelIndex,int,int,QModelIndex,int)), this,
                   SLOT(OnAddressBook__RowsMoved(QModelIndex,int,int,QModelIndex,int)));
    }
}

// Done with signals off, so clearing the items opens no element.
void widget_address_book::ResetAddressBookList()
{
    QListWidget *list = widgets.listAddressBook;
    ConnectList(false);
    list->clear();
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    ConnectList(true);
}

// Builds one empty item per element first, then fills each with its widget; the list stays hidden
// and silent meanwhile, so no row opens during the rebuild.
void widget_address_book::FillAddressBookList()
{
    QListWidget *list = widgets.listAddressBook;
    ResetAddressBookList();
    list->hide();
    ConnectList(false);
    for (quint32 row = 0; row < numberOfElements; ++row) {
        auto *item = new QListWidgetItem(list);
        item->setSizeHint(QSize(list->width() - BookList::ITEM_WIDTH_MARGIN, BookList::ITEM_HEIGHT));
    }
    for (quint32 row = 0; row < numberOfElements; ++row)
        SetAddressBookListItem(row, int(row));
    ConnectList(true);
    list->show();
}

// The table row and list index are the same in every caller.
void widget_address_book::SetAddressBookListItem(quint32 row, int index)
{
    const quint16 code = AddressBookTable(rows, capacity, &numberOfElements).Type(row);
    // Only the types the book offers are opened here; a row of any other says so, and can be deleted.
    const BookList::ElementType *type = TypeRow(code) >= 0 ? BookList::FindType(code) : nullptr;
    QListWidget *list = widgets.listAddressBook;
    auto *element = new QWidget;
    element->setFixedHeight(BookList::ITEM_HEIGHT);
    element->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout(element);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("lblElementIcon"));
    icon->setFixedSize(BookList::ITEM_HEIGHT, BookList::ITEM_HEIGHT);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (type)
        icon->setPixmap(QPixmap(QLatin1String(type->icon)));
    // A type the book offers shows its text and marks; any other shows its numeric code.
    auto *text = new QLabel(type ? ItemText(row) : tr("Entry of type %1: cannot be edited here").arg(code));
    text->setObjectName(QStringLiteral("lblElementText"));
    text->setFixedHeight(BookList::ITEM_HEIGHT);
    text->setAlignment(Qt::AlignCenter);
    auto *remove = new QLabel;
    remove->setObjectName(QStringLiteral("lblElementDelete"));
    remove->setFixedSize(BookList::ITEM_HEIGHT, BookList::ITEM_HEIGHT);
    remove->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    remove->setPixmap(QPixmap(QLatin1String(BookList::DELETE_ICON)));
    layout->addWidget(icon);
    layout->addWidget(text);
    layout->addWidget(remove);
    QListWidgetItem *item = list->item(index);
    item->setSizeHint(QSize(list->width() - BookList::ITEM_WIDTH_MARGIN, BookList::ITEM_HEIGHT));
    list->setItemWidget(item, element);
    item->setData(Qt::ToolTipRole, ItemToolTip(row));
}

// Called only for rows whose type FindType knows. Door panels and intercoms get "Not Found" when
// no listed device matches; a single output shows "Not Found" first and "Output Name Changed" only
// for a found device.
QString widget_address_book::ItemText(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    const quint16 type = qFromLittleEndian<quint16>(data);
    const BookList::ElementType *known = BookList::FindType(type);
    QString text = BookList::RowText(data, known->textOffset);
    if (type == AddressBookTable::QueltVideoDoorPanel || type == AddressBookTable::QueltIntercom) {
        if (!IsElementFoundOnNetwork(row))
            text += tr("  (Not Found)");
    } else if (type == AddressBookTable::QueltDeviceSingleOutput) {
        if (!IsElementFoundOnNetwork(row))
            text += tr("  (Not Found)");
        else if (!IsElementOutputNameUnchanged(row))
            text += tr("  (Output Name Changed)");
    }
    return text;
}

// Null for types not tied to a device list.
const QVector<DeviceLinkInfo> *widget_address_book::ListFor(quint16 type) const
{
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel: return &doorPanels;
    case AddressBookTable::QueltIntercom: return &intercoms;
    case AddressBookTable::QueltDeviceSingleOutput: return &outputs;
    default: return nullptr;
    }
}

// Types without a device list always count as not found.
bool widget_address_book::IsElementFoundOnNetwork(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    const quint16 type = qFromLittleEndian<quint16>(data);
    const QVector<DeviceLinkInfo> *list = ListFor(type);
    if (!list)
        return false;
    for (const DeviceLinkInfo &device : *list)
        if (BookList::NamesDevice(data, BookList::DeviceFieldsOf(type), device))
            return true;
    return false;
}

// True when any matching device has an output whose name equals the stored one; at most 16 output
// names are compared, even if a device reports more.
bool widget_address_book::IsElementOutputNameUnchanged(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    if (qFromLittleEndian<quint16>(data) != AddressBookTable::QueltDeviceSingleOutput)
        return false;
    const QString name = BookList::RowText(data, BookList::OUTPUT_NAME_OFFSET);
    for (const DeviceLinkInfo &device : outputs) {
        if (!BookList::NamesDevice(data, BookList::DeviceFieldsOf(AddressBookTable::QueltDeviceSingleOutput), device))
            continue;
        for (int output = 0; output < qBound(0, int(device.NumberOfOutputs), 16); ++output)
            if (device.OutputName[output] == name)
                return true;
    }
    return false;
}

// Used only for door panels and intercoms, so any other type here is labelled intercom.
QString widget_address_book::QueltDeviceToolTip(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    const quint16 type = qFromLittleEndian<quint16>(data);
    const BookList::DeviceFields fields = BookList::DeviceFieldsOf(type);
    QString tip = IsElementFoundOnNetwork(row) ? tr("<b>QUELT DEVICE PARAMETERS</b><br>")
                                               : tr("<b>DEVICE NOT FOUND ON NETWORK</b><br>");
    tip += QStringLiteral("ID:  ") + QString::number(qFromLittleEndian<quint16>(data + fields.id)) + QStringLiteral("<br>")
           + QStringLiteral("IP:  ") + GENLIB__IpAddressToString(data + fields.ip) + QStringLiteral("<br>")
           + tr("DESCRIPTION:  ") + BookList::RowText(data, fields.description) + QStringLiteral("<br>");
    return tip + (type == AddressBookTable::QueltVideoDoorPanel ? tr("TYPE:  DOOR PANEL") : tr("TYPE:  INTERCOM"));
}

// The current name is looked up only for output numbers 1 to 16 that the device has; output 3
// reads OutputName[2]. The last matching device wins, and with none the name stays empty.
QString widget_address_book::OutputToolTip(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    const BookList::DeviceFields fields = BookList::DeviceFieldsOf(AddressBookTable::QueltDeviceSingleOutput);
    const bool found = IsElementFoundOnNetwork(row);
    const bool renamed = found && !IsElementOutputNameUnchanged(row);
    const quint32 output = qFromLittleEndian<quint32>(data + BookList::OUTPUT_NUMBER_OFFSET);
    QString tip = !found ? tr("<b>DEVICE NOT FOUND ON NETWORK</b><br>")
                         : renamed ? tr("<b>OUTPUT NAME CHANGED</b><br>") : tr("<b>QUELT DEVICE PARAMETERS</b><br>");
    tip += QStringLiteral("ID:  ") + QString::number(qFromLittleEndian<quint16>(data + fields.id)) + QStringLiteral("<br>")
           + QStringLiteral("IP:  ") + GENLIB__IpAddressToString(data + fields.ip) + QStringLiteral("<br>")
           + tr("DESCRIPTION:  ") + BookList::RowText(data, fields.description) + QStringLiteral("<br>") + tr("OUTPUT ID:  ")
           + QString::number(output) + QStringLiteral("<br>") + tr("OUTPUT NAME:  ") + BookList::RowText(data, BookList::OUTPUT_NAME_OFFSET);
    if (renamed) {
        QString current;
        for (const DeviceLinkInfo &device : outputs)
            if (BookList::NamesDevice(data, fields, device) && output >= 1 && quint32(device.NumberOfOutputs) >= output
                && output <= 16)
                current = device.OutputName[output - 1];
        tip += QStringLiteral("<br>") + tr("CURRENT OUTPUT NAME:  ") + current;
    }
    return tip;
}

// Authentication shows Yes when the first byte of the user name field is not zero. The direct SIP
// address is four bytes at 130 printed as decimals, followed by the little-endian port at 134.
QString widget_address_book::ItemToolTip(quint32 row) const
{
    const unsigned char *data = rows + quint64(row) * AddressBookTable::ROW_SIZE;
    const auto authentication = [&](int userNameOffset) {
        return data[userNameOffset] != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    };
    switch (qFromLittleEndian<quint16>(data)) {
    case AddressBookTable::QueltVideoDoorPanel:
    case AddressBookTable::QueltIntercom:
        return QueltDeviceToolTip(row);
    case AddressBookTable::QueltDeviceSingleOutput:
        return OutputToolTip(row);
    case AddressBookTable::SipDevice:
        return tr("<b>SIP DEVICE PARAMETERS</b><br>") + tr("SIP ID:  ") + BookList::RowText(data, 2) + QStringLiteral("<br>")
               + tr("DESCRIPTION:  ") + BookList::RowText(data, 130);
    case AddressBookTable::SipDeviceDirect:
        return tr("<b>SIP DEVICE PARAMETERS</b><br>") + tr("SIP IP AND PORT:  ")
               + QStringLiteral("%1.%2.%3.%4:%5").arg(data[130]).arg(data[131]).arg(data[132]).arg(data[133])
                     .arg(qFromLittleEndian<quint16>(data + 134))
               + QStringLiteral("<br>") + tr("DESCRIPTION:  ") + BookList::RowText(data, 2);
    case AddressBookTable::RtspCamera:
        return tr("<b>RTSP CAMERA PARAMETERS</b><br>") + tr("RTSP CAMERA URL:  ") + BookList::RowText(data, 2)
               + QStringLiteral("<br>") + tr("RTSP CAMERA DESCRIPTION:  ") + BookList::RowText(data, 130) + QStringLiteral("<br>")
               + tr("RTSP CAMERA AUTHENTICATION ENABLED:  ")
               + authentication(widget_address_book__add_rtsp_camera::USER_NAME_OFFSET);
    case AddressBookTable::ThirdPartyWebIntegration:
        return tr("<b>WEB PAGE PARAMETERS</b><br>") + tr("WEB PAGE URL:  ") + BookList::RowText(data, 2) + QStringLiteral("<br>")
               + tr("WEB PAGE DESCRIPTION:  ") + BookList::RowText(data, 130) + QStringLiteral("<br>")
               + tr("WEB PAGE AUTHENTICATION ENABLED:  ")
               + authentication(widget_address_book__add_web_page::USER_NAME_OFFSET);
    case AddressBookTable::LocalOutput:
        return tr("<b>LOCAL OUTPUT PARAMETERS</b><br>") + QStringLiteral("ID:  ")
               + QString::number(qFromLittleEndian<quint32>(data + BookList::OUTPUT_NUMBER_OFFSET)) + QStringLiteral("<br>")
               + tr("OUTPUT NAME:  ") + BookList::RowText(data, BookList::LOCAL_NAME_OFFSET, widget_address_book__add_local_output::NAME_FIELD_SIZE)
               + QStringLiteral("<br>");
    default:
        return QString();
    }
}

void widget_address_book::ShowCount()
{
    widgets.lblElementsCount->setText(QString::number(numberOfElements));
}

// List panels get the device list along with the buffer, capacity and the count's address, so
// their additions update numberOfElements in place. Nothing happens for an unbuilt panel.
void widget_address_book::LoadListPanel(quint16 type)
{
    if (!PanelFor(type))
        return;
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel:
        doorPanelPanel->SetWidgetParameters(doorPanels.constData(), quint32(doorPanels.size()), rows, capacity,
                                            &numberOfElements);
        break;
    case AddressBookTable::QueltIntercom:
        intercomPanel->SetWidgetParameters(intercoms.constData(), quint32(intercoms.size()), rows, capacity,
                                           &numberOfElements);
        break;
    case AddressBookTable::QueltDeviceSingleOutput:
        singleOutputPanel->SetWidgetParameters(outputs.constData(), quint32(outputs.size()), rows, capacity,
                                               &numberOfElements);
        break;
    case AddressBookTable::LocalOutput:
        localOutputPanel->SetWidgetParameters(rows, capacity, &numberOfElements, localOutputNames[0],
                                              localOutputNames[1]);
        break;
    default:
        break;
    }
}

// Rebinds the panel to the current table and drops any opened row, so its next Save adds an
// element.
void widget_address_book::ResetEditablePanel(AddressBookEditablePanel *panel)
{
    panel->SetAddressBookTable(rows, capacity, &numberOfElements);
    panel->SetCreateNewElementMode();
}

void widget_address_book::ResetEditablePanels()
{
    // No later Save may overwrite a row other than the one that was opened.
    for (AddressBookEditablePanel *panel : EditablePanels())
        ResetEditablePanel(panel);
}

void widget_address_book::LoadListPanels()
{
    for (quint16 type : {AddressBookTable::QueltVideoDoorPanel, AddressBookTable::QueltIntercom,
                         AddressBookTable::QueltDeviceSingleOutput, AddressBookTable::LocalOutput})
        LoadListPanel(type);
}

// Disables the book and rebinds every built panel to no table, so nothing writes into the buffer
// of the previous load.
void widget_address_book::DetachTable()
{
    setEnabled(false);
    rows = nullptr;
    capacity = 0;
    numberOfElements = 0;
    intercoms.clear();
    doorPanels.clear();
    outputs.clear();
    ResetEditablePanels();
    LoadListPanels();
}

// Editable panels are reset to add mode; list panels are given the table and devices.
void widget_address_book::LoadPanel(quint16 type)
{
    if (AddressBookEditablePanel *panel = EditablePanelFor(type))
        ResetEditablePanel(panel);
    else
        LoadListPanel(type);
}

// Get_FileTable succeeds with 0; only the first-row pointer is used. A missing file leaves no
// rows, zero capacity and zero elements. Device lists load before the list is built, since item
// texts and tooltips consult them. Type 0's panel is then shown.
void widget_address_book::SetWidgetParameters(quint16 deviceId, const unsigned char *deviceIp,
                                              const QString &bookFileName, QueltDevices *devices,
                                              QueltDevice_FileManager *deviceFiles, bool typeDirectSipAllowed)
{
    setEnabled(true);
    directSipAllowed = typeDirectSipAllowed;
    files = deviceFiles;
    fileName = bookFileName;
    unsigned char *firstRow = nullptr;
    unsigned char *unused = nullptr;
    quint32 rowAreaLength = 0;
    const bool present = files && files->Get_FileTable(fileName, true, false, &firstRow, &unused, &rowAreaLength) == 0;
    rows = present ? firstRow : nullptr;
    capacity = present ? files->Get_FileTable_TotalNumOfRows(fileName, AddressBookTable::ROW_SIZE) : 0;
    numberOfElements = present ? files->Get_FileTable_Local_NumberOfElements(fileName, AddressBookTable::ROW_SIZE) : 0;
    intercoms.clear();
    doorPanels.clear();
    outputs.clear();
    if (devices) {
        intercoms = devices->GetListOfIntercoms(deviceId, deviceIp, offline);
        doorPanels = devices->GetListOfDoorPanelRelays(deviceId, deviceIp, offline);
        // Output rows are checked either against I/O modules alone or against door panels and I/O
        // modules, as SetIoModuleOutputsOnly chose.
        outputs = ioModuleOutputsOnly ? devices->GetListOfIoModuleOutputs(deviceId, deviceIp, offline)
                                      : devices->GetListOfDoorPanelAndIoModuleOutputs(deviceId, deviceIp, offline);
    }
    ResetAddressBookList();
    FillAddressBookList();
    ResetEditablePanels();
    ChooseTypeQuietly(0);
    ShowCount();
    widgets.listAddressBook->removeEventFilter(this);
    // Installed on the list itself so the Delete key reaches eventFilter.
    widgets.listAddressBook->installEventFilter(this);
    LoadListPanels();
}

// With the signal off the slot runs exactly once, also when the index does not change and the
// combo would emit nothing.
void widget_address_book::ChooseTypeQuietly(int index)
{
    ConnectTypeList(false);
    widgets.cmbElementType->setCurrentIndex(index);
    OnCmbElementType__CurrentIndexChanged(index);
    ConnectTypeList(true);
}

bool widget_address_book::FirmwareRefuses(quint16 type) const
{
    return type == AddressBookTable::SipDeviceDirect && !directSipAllowed;
}

int widget_address_book::TypeRow(quint16 type) const
{
    for (int row = 0; row < elementTypeCount; ++row)
        if (elementTypes[row] == type)
            return row;
    return -1;
}

// A refused type is turned down with a message and the combo returns to shownTypeRow. Otherwise
// the chosen panel is built if needed, moved into the edit area and loaded. An index outside the
// rows, such as -1 after clearing, hides every panel.
void widget_address_book::OnCmbElementType__CurrentIndexChanged(int index)
{
    qDebug() << "widget_address_book::OnCmbElementType__CurrentIndexChanged";
    if (index >= 0 && index < elementTypeCount && FirmwareRefuses(elementTypes[index])) {
        // The list goes back to the type it showed, whose panel keeps what it holds.
        Refuse(tr("The device current firmware version does not support this feature, "
                  "please update to the latest firmware"),
               [this] {
                   ConnectTypeList(false);
                   widgets.cmbElementType->setCurrentIndex(shownTypeRow);
                   ConnectTypeList(true);
               });
        return;
    }
    HideAllPanels();
    shownTypeRow = index;
    if (index < 0 || index >= elementTypeCount)
        return;
    const quint16 type = elementTypes[index];
    QWidget *panel = BuiltPanelFor(type);
    if (!panel)
        return;
    panel->setParent(widgets.widgetAddOrEdit_Element);
    panel->move(0, 0);
    LoadPanel(type);
    panel->show();
}

// Setting no current row emits currentRowChanged(-1) when a row was current, which passes no row
// to OpenElement.
void widget_address_book::OnAddressBook_Table_Deselect()
{
    widgets.listAddressBook->setCurrentRow(-1);
}

void widget_address_book::OnAddressBook__CurrentRowChanged(int row)
{
    // The guard lives to the end of the slot, so focus returns after OpenElement has changed
    // panels.
    const auto keyboardKept = BookList::KeyboardKept();
    OpenElement(row);
}

// A release within DELETE_STRIP_WIDTH of the list's right edge deletes the row; any other click
// opens it.
void widget_address_book::OnAddressBook__ItemClicked()
{
    QListWidget *list = widgets.listAddressBook;
    const int row = list->currentRow();
    if (row < 0 || quint32(row) >= numberOfElements)
        return;
    if (lastReleaseInList.x() >= list->width() - DELETE_STRIP_WIDTH) {
        qDebug() << "OnAddressBook__ItemClicked()   DELETE";
        RemoveElement(row);
        return;
    }
    qDebug() << "OnAddressBook__ItemClicked()   EDIT";
    const quint16 type = AddressBookTable(rows, capacity, &numberOfElements).Type(quint32(row));
    // The firmware's refusal of an element its type list offers, which stays closed.
    if (TypeRow(type) >= 0 && FirmwareRefuses(type))
        ChooseTypeQuietly(TypeRow(type));
    OpenElement(row);
}

// A row out of range reads as type 0. Refused types and types not offered get no panel, so every
// opened element is left. List-panel types only switch the combo, and only editable panels enter
// edit mode on the row.
void widget_address_book::OpenElement(int row)
{
    const quint16 type = row >= 0 && quint32(row) < numberOfElements
                             ? AddressBookTable(rows, capacity, &numberOfElements).Type(quint32(row))
                             : 0;
    const int typeRow = FirmwareRefuses(type) ? -1 : TypeRow(type);
    if (typeRow >= 0)
        ChooseTypeQuietly(typeRow);
    AddressBookEditablePanel *opened = typeRow >= 0 ? EditablePanelFor(type) : nullptr;
    CloseOpenedElements(opened);
    if (opened)
        opened->SetEditElementMode(quint32(row));
}

// Each built editable panel except kept leaves its element.
void widget_address_book::CloseOpenedElements(const AddressBookEditablePanel *kept)
{
    for (AddressBookEditablePanel *panel : EditablePanels())
        if (panel != kept)
            panel->LeaveElement();
}

void widget_address_book::RemoveElement(int row)
{
    // The item goes without the list's current row moving the editor. Once the table has followed,
    // the editor opens the row the list highlights then (the next one, else the one before), as
    // the tables do after a Remove.
    const auto keyboardKept = BookList::KeyboardKept();
    ConnectList(false);
    // The item goes with signals off, so the current-row change it causes opens nothing before the
    // table has shifted.
    delete widgets.listAddressBook->takeItem(row);
    ConnectList(true);
    DeleteElement(quint32(row));
    OpenElement(widgets.listAddressBook->currentRow());
}

// Only the four list panels are told, and only once built.
void widget_address_book::TellPanelOfRemoval(quint16 type)
{
    if (!PanelFor(type))
        return;
    switch (type) {
    case AddressBookTable::QueltVideoDoorPanel: doorPanelPanel->UpdateAvailableElements(); break;
    case AddressBookTable::QueltIntercom: intercomPanel->UpdateAvailableElements(); break;
    case AddressBookTable::QueltDeviceSingleOutput: singleOutputPanel->UpdateAvailableElements(); break;
    case AddressBookTable::LocalOutput: localOutputPanel->UpdateAvailableElements(); break;
    default: break;
    }
}

// Example: with 5 elements, deleting row 1 moves rows 2 to 4 down to 1 to 3 with memmove, because
// the areas overlap, then zeroes row 4 and leaves 4 elements. Rows out of range are ignored.
void widget_address_book::DeleteElement(quint32 row)
{
    if (numberOfElements == 0 || row >= numberOfElements)
        return;
    AddressBookTable table(rows, capacity, &numberOfElements);
    const quint16 type = table.Type(row);
    const quint32 last = numberOfElements - 1;
    if (row < last)
        std::memmove(table.Row(row), table.Row(row + 1), size_t(last - row) * AddressBookTable::ROW_SIZE);
    std::memset(table.Row(last), 0, AddressBookTable::ROW_SIZE);
    --numberOfElements;
    TellPanelOfRemoval(type);
    ResetEditablePanels();
    emit FileChanged(fileName);
    ShowCount();
}

// The release point is mapped into list coordinates, the same frame as list->width() in the click
// handler. Delete on a valid current row removes it and consumes the key.
bool widget_address_book::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *list = widgets.listAddressBook;
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonRelease)
        lastReleaseInList = list->viewport()->mapTo(list, static_cast<QMouseEvent *>(event)->pos());
    if (watched == list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        qDebug() << "PREMUTO CANC";
        const int row = list->currentRow();
        if (row != -1 && quint32(row) < numberOfElements) {
            RemoveElement(row);
            return true;
        }
    }
    return widget_settings_panel::eventFilter(watched, event);
}

// Qt gives the destination as the row before which the item lands, so a move down subtracts one.
// Example: 5 rows, start 1, destination 4 gives to 3; the others 0,2,3,4 take row 1 at index 3,
// giving 0,2,3,1,4. The rows are rebuilt in a copy and written back as one block.
void widget_address_book::OnAddressBook__RowsMoved(QModelIndex, int start, int, QModelIndex, int row)
{
    qDebug() << "OnAddressBook_RowsMoved()";
    if (start < 0 || quint32(start) >= numberOfElements)
        return;
    const quint32 from = quint32(start);
    // Clamped so the insertion point never passes the last element.
    const quint32 to = qMin(quint32(start < row ? row - 1 : row), numberOfElements - 1);
    AddressBookTable table(rows, capacity, &numberOfElements);
    std::vector<unsigned char> moved(table.Row(from), table.Row(from) + AddressBookTable::ROW_SIZE);
    std::vector<unsigned char> others;
    for (quint32 i = 0; i < numberOfElements; ++i)
        if (i != from)
            others.insert(others.end(), table.Row(i), table.Row(i) + AddressBookTable::ROW_SIZE);
    others.insert(others.begin() + std::ptrdiff_t(to) * AddressBookTable::ROW_SIZE, moved.begin(), moved.end());
    std::memcpy(table.Row(0), others.data(), others.size());
    // The list's current item stays highlighted where the drag put it: the editor opens that row.
    const auto keyboardKept = BookList::KeyboardKept();
    ResetEditablePanels();
    OpenElement(widgets.listAddressBook->currentRow());
    emit FileChanged(fileName);
}

// Every row up to capacity is zeroed, not only the used ones. Types with panels are collected
// before zeroing, so each panel is told once.
void widget_address_book::on_btnEmptyAddressBook_clicked()
{
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), tr("Are you sure you want to delete address book?"), 2))
        return;
    QList<quint16> removed;
    AddressBookTable table(rows, capacity, &numberOfElements);
    for (quint32 row = 0; row < capacity; ++row) {
        const quint16 type = table.Type(row);
        if (HasPanel(type) && !removed.contains(type))
            removed << type;
        std::memset(table.Row(row), 0, AddressBookTable::ROW_SIZE);
    }
    numberOfElements = 0;
    ResetAddressBookList();
    for (quint16 type : qAsConst(removed))
        TellPanelOfRemoval(type);
    ResetEditablePanels();
    ChooseTypeQuietly(0);
    emit FileChanged(fileName);
    ShowCount();
}

// The panel has already written the table; the list is rebuilt from it.
void widget_address_book::OnAddressBook_Updated()
{
    qDebug() << "widget_address_book::OnAddressBook_Updated()";
    FillAddressBookList();
    emit FileChanged(fileName);
    ShowCount();
}

// Renamed flags stay set once a name differs from the name as read, until SetLocalOutputNames
// clears them. Example: read "OUTPUT 1", now "GATE", so every output-1 row takes "GATE"; renaming
// back to "OUTPUT 1" rewrites those rows again. Only output numbers 1 and 2 are considered.
void widget_address_book::UpdateLocalOutputEntries(const QString &name1, const QString &name2,
                                                   const QString &readName1, const QString &readName2)
{
    localOutputNames[0] = name1;
    localOutputNames[1] = name2;
    localOutputRenamed[0] = localOutputRenamed[0] || name1 != readName1;
    localOutputRenamed[1] = localOutputRenamed[1] || name2 != readName2;
    const int current = widgets.cmbElementType->currentIndex();
    if (current >= 0 && current < elementTypeCount && elementTypes[current] == AddressBookTable::LocalOutput)
        LoadListPanel(AddressBookTable::LocalOutput);
    AddressBookTable table(rows, capacity, &numberOfElements);
    bool rewritten = false;
    for (quint32 row = 0; row < numberOfElements; ++row) {
        if (table.Type(row) != AddressBookTable::LocalOutput)
            continue;
        const quint32 output = qFromLittleEndian<quint32>(table.Row(row) + BookList::OUTPUT_NUMBER_OFFSET);
        // A blank output name is no name (the output page refuses one): the row keeps its own.
        if ((output != 1 && output != 2) || !localOutputRenamed[output - 1]
            || GENLIB__IsStringBlank(localOutputNames[output - 1]))
            continue;
        // The name as the field would hold it: an unchanged name (also one cut to the field) is
        // never rewritten.
        const int size = widget_address_book__add_local_output::NAME_FIELD_SIZE;
        char wanted[size];
        FieldText::Write(wanted, size, localOutputNames[output - 1]);
        char *name = reinterpret_cast<char *>(table.Row(row)) + BookList::LOCAL_NAME_OFFSET;
        if (!FieldText::Same(name, wanted, size)) {
            // Rows change only when their field differs, so FileChanged fires only for a real
            // rewrite.
            std::memcpy(name, wanted, size_t(size));
            rewritten = true;
        }
    }
    if (rewritten) {
        FillAddressBookList();
        emit FileChanged(fileName);
    }
}
