#ifndef WIDGET_ADDRESS_BOOK_H
#define WIDGET_ADDRESS_BOOK_H

#include "AddressBookTable.h"
#include "DeviceLinkInfo.h"
#include "widget_settings_panel.h"

#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QVector>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QueltDevice_FileManager;
class QueltDevices;
class AddressBookEditablePanel;
class widget_address_book__add_local_output;
class widget_address_book__add_quelt_device_single_output;
class widget_address_book__add_quelt_door_panel;
class widget_address_book__add_quelt_intercom;
class widget_address_book__add_rtsp_camera;
class widget_address_book__add_sip_device;
class widget_address_book__add_sip_device_direct;
class widget_address_book__add_web_page;

namespace Ui {
class widget_address_book;
class widget_address_book__small_ui;
}

// One address-book file of an intercom as a list: elements are added and edited through one entry
// panel per type, deleted (the delete strip of an item, or the Delete key), reordered by dragging
// and emptied. Works in place on the file's local copy and reports every change by FileChanged.
class widget_address_book : public widget_settings_panel
{
    Q_OBJECT

public:
    static const int MAX_ELEMENT_TYPES = 10;
    static const int DELETE_STRIP_WIDTH = 46;

    widget_address_book(QWidget *parent, bool smallForm);
    ~widget_address_book() override;

    void SetLocalOutputNames();
    void SetIoModuleOutputsOnly();
    void SetTitle(const QString &title);
    void ClearElementTypeComboBox();
    void FillElementTypeComboBox(quint16 type);
    void SetWidgetParameters(quint16 deviceId, const unsigned char *deviceIp, const QString &fileName,
                             QueltDevices *devices, QueltDevice_FileManager *files, bool directSipAllowed);
    // The Kenu's thermostat books: the outputs' names now and as read. The rows of an output
    // follow its name once it was renamed during this load; until then they keep their bytes.
    void UpdateLocalOutputEntries(const QString &name1, const QString &name2, const QString &readName1,
                                  const QString &readName2);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The list text of a type, empty for a code the book does not know.
    static QString ElementTypeText(quint16 type);

signals:
    void FileChanged(QString fileName);

private slots:
    void OnAddressBook_Updated();
    void OnAddressBook_Table_Deselect();
    void OnCmbElementType__CurrentIndexChanged(int index);
    void OnAddressBook__ItemClicked();
    // The editor follows the list's current row, leaving the keyboard where it is.
    void OnAddressBook__CurrentRowChanged(int row);
    void OnAddressBook__RowsMoved(QModelIndex, int start, int, QModelIndex, int row);
    void on_btnEmptyAddressBook_clicked();

private:
    struct CommonWidgets
    {
        QPushButton *btnEmptyAddressBook;
        QListWidget *listAddressBook;
        QLabel *lblElementsCount;
        QComboBox *cmbElementType;
        QWidget *widgetAddOrEdit_Element;
    };

    void ConnectTypeList(bool connected);
    void ConnectList(bool connected);
    void ChooseTypeQuietly(int index);
    void ResetAddressBookList();
    void FillAddressBookList();
    void SetAddressBookListItem(quint32 row, int item);
    QString ItemText(quint32 row) const;
    QString ItemToolTip(quint32 row) const;
    QString QueltDeviceToolTip(quint32 row) const;
    QString OutputToolTip(quint32 row) const;
    const QVector<DeviceLinkInfo> *ListFor(quint16 type) const;
    bool IsElementFoundOnNetwork(quint32 row) const;
    bool IsElementOutputNameUnchanged(quint32 row) const;
    void DeleteElement(quint32 row);
    // Takes the row's item out of the list, deletes the element and opens the row highlighted then.
    void RemoveElement(int row);
    // An element of a type the list offers (and the firmware takes) opens in its type's panel; any
    // other row, or none, opens nothing. Either way no other panel keeps an element open.
    void OpenElement(int row);
    void CloseOpenedElements(const AddressBookEditablePanel *kept);
    // The type's row in the type list, -1 when the book does not offer it.
    int TypeRow(quint16 type) const;
    bool FirmwareRefuses(quint16 type) const;
    void ShowCount();
    void HideAllPanels();
    void LoadListPanel(quint16 type);
    void LoadListPanels();
    // From a load's start until its file is given, no table and no devices to offer, and the book
    // disabled: no control reaches the rows of the load before, and the panels made by then hold
    // none either.
    void DetachTable();
    void ResetEditablePanel(AddressBookEditablePanel *panel);
    void ResetEditablePanels();
    // Gives a made panel the book: a list panel its offer, an editable panel the table in create mode.
    void LoadPanel(quint16 type);
    void TellPanelOfRemoval(quint16 type);
    // Entry panels are made when their type is first chosen or an element of it edited; until
    // then a type's panel is null and has nothing to load, reset or hide. A panel made late is
    // loaded at once, as the load did the panels made by then.
    template <class Panel> void Make(Panel *&panel);
    QWidget *BuiltPanelFor(quint16 type);
    static bool HasPanel(quint16 type);
    QList<AddressBookEditablePanel *> EditablePanels() const;
    AddressBookEditablePanel *EditablePanelFor(quint16 type) const;
    QWidget *PanelFor(quint16 type) const;

    std::unique_ptr<Ui::widget_address_book> normalForm;
    std::unique_ptr<Ui::widget_address_book__small_ui> compactForm;
    CommonWidgets widgets = {};

    widget_address_book__add_quelt_intercom *intercomPanel = nullptr;
    widget_address_book__add_quelt_door_panel *doorPanelPanel = nullptr;
    widget_address_book__add_quelt_device_single_output *singleOutputPanel = nullptr;
    widget_address_book__add_sip_device *sipDevicePanel = nullptr;
    widget_address_book__add_rtsp_camera *rtspCameraPanel = nullptr;
    widget_address_book__add_web_page *webPagePanel = nullptr;
    widget_address_book__add_sip_device_direct *sipDirectPanel = nullptr;
    widget_address_book__add_local_output *localOutputPanel = nullptr;

    QString localOutputNames[2];
    // The outputs renamed since the load, whose rows follow their names.
    bool localOutputRenamed[2] = {false, false};
    bool offline = false;
    bool directSipAllowed = false;
    quint16 elementTypes[MAX_ELEMENT_TYPES] = {};
    quint16 elementTypeCount = 0;
    // The type list's row whose panel is shown: a refused type puts the list back to it.
    int shownTypeRow = -1;
    QueltDevice_FileManager *files = nullptr;
    QVector<DeviceLinkInfo> intercoms;
    QVector<DeviceLinkInfo> doorPanels;
    QVector<DeviceLinkInfo> outputs;
    bool ioModuleOutputsOnly = false;
    QString fileName;
    unsigned char *rows = nullptr;
    quint32 capacity = 0;
    quint32 numberOfElements = 0;
    // Where the last mouse release on the list fell, in the list's own coordinates.
    QPoint lastReleaseInList;
};

#endif
