/*
 * Runs Cordane under the Italian language setting and checks the texts it shows. Every test case
 * reaches its windows through one shared CordaneStartup. initTestCase creates it after writing the
 * language file, and cleanupTestCase releases it. The helpers in the anonymous namespace instead
 * build standalone panels over synthetic device images or registries, and return the label or
 * message box text those panels produce. Table-driven cases pair a window name or helper key with
 * the expected Italian text. Scanning cases walk every shown text and flag any that the loaded
 * catalog would still translate. Message boxes are answered through answerMessageBoxes so none
 * blocks a test.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "../panels/panel_button_click.h"
#include "../panels/panel_registry_support.h"
#include "../panels/panel_test_support.h"
#include "../panels/table_panel_support.h"
#include "BackupDeviceTable.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "MainWindow.h"
#include "widget_apartments_settings.h"
#include "widget_door_panel_cascade_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_options_base.h"
#include "widget_wiegand_settings.h"
#include "form_app_preferences.h"
#include "form_backup_system.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "form_change_device_options_pdc_pado.h"
#include "form_change_device_options_pdc_pafe.h"
#include "form_change_device_options_pdc_pemo.h"
#include "form_update_one_or_more_devices.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "widget_filter_select_devices.h"
#include "TestRegistry.h"
#include "layout_check_windows.h"

namespace {

// The apartments panel with one flat that already links as many devices as a flat can hold.
QString fullFlatRefusal()
{
    // The record is 172 bytes, the same record size passed to TableFile below. Byte 40 holds 16,
    // the same count as the sixteen entries the loop writes.
    constexpr int flatSize = 172;
    QByteArray flat(flatSize, '\0');
    flat.replace(0, 3, "101");
    flat[40] = char(16);
    flat[41] = 1;
    // Sixteen 16-bit values, 200 to 215, go in at an 8-byte stride: offsets 44, 52 and so on up to
    // 164. The last value ends at byte 165, inside the 172-byte record.
    for (int index = 0; index < 16; ++index)
        TablePanelTest::PutU16(flat, 44 + index * 8, quint16(200 + index));
    QueltDevice_FileManager files;
    // Only the apartments table holds a record. The address book and cascade tables are empty,
    // each given with its own record size.
    files.Add_File(QStringLiteral("apartments_table"), TablePanelTest::TableFile({flat}, flatSize, 4));
    files.Add_File(QStringLiteral("sip_address_book_table"), TablePanelTest::TableFile({}, 48, 4));
    files.Add_File(QStringLiteral("cascade_settings_table"), TablePanelTest::TableFile({}, 68, 4));
    QueltDevices registry;
    PanelRegistry::Add(registry, {101, 19, 11, QStringLiteral("Monitor 101")});
    widget_apartments_settings panel;
    panel.show();
    // The panel is shown before it is loaded and before the button is pressed. The text returned
    // is that of the box TablePanelTest::Click reports for the press.
    panel.SetWidgetParameters(&files, true, &registry, true, false, true);
    return TablePanelTest::Click(panel.findChild<QPushButton *>(QStringLiteral("btnAddIntercomToFlat"))).text;
}

// The box text a panel shows when press presses one of its controls, the panel loaded over an
// image of that model and firmware.
template <class Panel, class Press>
QString pressedOnPanel(quint16 model, int major, int minor, int patch, uint32_t sectionBase, Press press)
{
    // 0x8000 is 32768 bytes. asRead and edited start as identical copies, one passed as the edited
    // image and one as the image as read.
    constexpr uint32_t imageSize = 0x8000;
    QByteArray asRead = PanelTest::DeviceImage(imageSize, model, major, minor, patch);
    QByteArray edited = asRead;
    Panel panel;
    panel.show();
    panel.SetWidgetParameters(PanelTest::Raw(edited), PanelTest::Raw(asRead), imageSize, sectionBase);
    // press receives the loaded panel and decides what to press and which text to return. The
    // panel is destroyed when this function returns, so only the returned text outlives it.
    return press(panel);
}

// The ADV. page's protection box of a Pado on firmware 1.minor, pressed once: before 1.2 the page
// refuses it, from 1.2 on its first press shows the caution.
QString pressedNetworkBox(int minor)
{
    // Only the minor version varies between calls. composedTextsAreItalian passes 1 for the
    // refusal row and 2 for the caution row, and the text of the box the press raised comes back.
    return pressedOnPanel<widget_advanced_network_settings>(16, 1, minor, 0, 0x2900, [](QWidget &panel) {
        return PanelTest::ClickIndicator(panel.findChild<QCheckBox *>(QStringLiteral("chkEnableEthEsdProtection"))).text;
    });
}

// A level list of the advanced camera page pressed: its one-time caution.
QString pressedCameraLevel()
{
    return pressedOnPanel<widget_advanced_camera_settings>(16, 2, 5, 0, 0x2A00, [](QWidget &panel) {
        QComboBox *level = panel.findChild<QComboBox *>(QStringLiteral("cmbBrightnessValue"));
        // Clicking the list raises a box, which is answered with OK so the click returns; that
        // box's text is the result.
        return answerMessageBoxes([level] { QTest::mouseClick(level, Qt::LeftButton); }, pressOk).text;
    });
}

// The Wiegand box of a Pemo on firmware older than 2.4.0, pressed.
QString lockedWiegandBox()
{
    // Firmware 2.3.9 sits just below the 2.4.0 that the heading names.
    return pressedOnPanel<widget_wiegand_settings>(18, 2, 3, 9, 0x3400, [](QWidget &panel) {
        return PanelTest::ClickIndicator(panel.findChild<QCheckBox *>(QStringLiteral("chkWiegandIsEnabled"))).text;
    });
}

// The common door-panel settings loaded from an image of a model they do not know.
QString unknownModelMessages()
{
    // The image has the size of the Pafe layout but is built with model 24 at version 1.0.0.
    QByteArray image = PanelTest::DeviceImage(Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE, 24, 1, 0, 0);
    QByteArray asRead = image;
    widget_door_panel_common_settings panel;
    panel.show();
    // Loading raises the boxes itself, so SetWidgetParameters runs inside answerMessageBoxes and
    // each box is answered with OK. All their texts are joined one per line, and the matching test
    // row expects two.
    return answerMessageBoxes(
               [&] {
                   panel.SetWidgetParameters(PanelTest::Raw(image), PanelTest::Raw(asRead),
                                             Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE,
                                             Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON);
               },
               pressOk)
        .texts.join(QLatin1Char('\n'));
}

QString cascadeStagesLabel()
{
    // The panel is only constructed, never shown or loaded, so the label text read is the one set
    // while it is built.
    widget_door_panel_cascade_settings panel;
    return panel.findChild<QLabel *>(QStringLiteral("lblStages"))->text();
}

// The group headings of the site report filter's device pick list, over a device of each group.
QString pickListHeadings()
{
    QueltDevices registry;
    PanelRegistry::Add(registry, {10, 16, 10, QStringLiteral("Gate")});
    PanelRegistry::Add(registry, {20, 19, 20, QStringLiteral("Flat")});
    PanelRegistry::Add(registry, {30, 20, 30, QStringLiteral("Relay")});
    widget_filter_select_devices panel(nullptr, &registry);
    panel.FillFromList_GroupedByModel();
    const auto *from = panel.findChild<QListWidget *>(QStringLiteral("From"));
    // Headings are told apart from device rows by having no item flags at all. They are joined
    // with slashes, so three headings A, B and C give "A/B/C".
    QStringList headings;
    for (int row = 0; row < from->count(); ++row)
        if (from->item(row)->flags() == Qt::NoItemFlags)
            headings << from->item(row)->text();
    return headings.join(QLatin1Char('/'));
}

// The model groups of a backup's device table, over a device of each group and one of none.
QString backupTableGroups()
{
    QList<BaseDeviceInfoBackup> records;
    // Each record's DeviceId is its type written in decimal; for example 0x11 gives "17".
    for (const int type : {0x11, 0xDD, 0xCC, 0xEE}) {
        BaseDeviceInfoBackup record;
        record.DeviceId = QString::number(type);
        record.DeviceType = type;
        records << record;
    }
    QTableWidget table;
    BackupDeviceTable devices(&table, BackupDeviceTable::Columns::WithoutCheckBox);
    devices.Fill(records);
    // Group rows are looked for only after reordering by model, by testing each row with
    // IsGroupRow.
    devices.Reorder(BackupDeviceTable::Order::ByModel);
    // Group labels are read from the third column of the table.
    constexpr int labelColumn = 2;
    QStringList groups;
    for (int row = 0; row < table.rowCount(); ++row)
        if (devices.IsGroupRow(row))
            groups << table.item(row, labelColumn)->text();
    return groups.join(QLatin1Char('/'));
}

} // namespace

// Cordane started in Italian as an installer finds it: the main window, a door-panel options
// dialog, maintenance dialogs and message boxes, with Qt's own texts from Qt's Italian catalog.
class TestItalianStartup : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    // Created in initTestCase from place's passing machine and released before place in
    // cleanupTestCase; every test case reaches its windows through it.
    std::unique_ptr<CordaneStartup> startup;

    // An options dialog builds its form when first needed.
    template <class Dialog> static Dialog *built(Dialog *dialog)
    {
        // Called before any findChild so the dialog's form widgets exist. The same pointer is
        // returned so the call can be chained.
        dialog->EnsureBuilt();
        return dialog;
    }

    // Maps a test-row window name to a widget. The three option dialogs are built first, and the
    // preferences form is searched for among the main window's children. Any name not listed, such
    // as "firmware update", falls through to the update form.
    QWidget *window(const QString &name) const
    {
        if (name == "main window")
            return startup->GetMainWindow();
        if (name == "Pado options")
            return built(startup->PadoDialog());
        if (name == "Pafe options")
            return built(startup->PafeDialog());
        if (name == "Pemo options")
            return built(startup->PemoDialog());
        if (name == "preferences")
            return startup->GetMainWindow()->findChild<form_app_preferences *>();
        if (name == "system backup")
            return startup->BackupSystemForm();
        return startup->UpdateOneOrMoreDevicesForm();
    }

    // Every text a widget of the window shows, with the widget that shows it.
    static QVector<QPair<QObject *, QString>> shownTexts(QWidget *window)
    {
        // The window title comes first, paired with the window itself.
        QVector<QPair<QObject *, QString>> texts{{window, window->windowTitle()}};
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Labels, buttons, group boxes and menus are exclusive cases with one text each. Tab
            // widgets, combo boxes and tables are tested separately, adding one entry per tab,
            // item or header.
            if (auto *label = qobject_cast<QLabel *>(widget))
                texts.append({widget, label->text()});
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts.append({widget, button->text()});
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                texts.append({widget, group->title()});
            else if (auto *menu = qobject_cast<QMenu *>(widget))
                texts.append({widget, menu->title()});
            if (auto *tabs = qobject_cast<QTabWidget *>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    texts.append({widget, tabs->tabText(i)});
            if (auto *list = qobject_cast<QComboBox *>(widget))
                for (int i = 0; i < list->count(); ++i)
                    texts.append({widget, list->itemText(i)});
            if (auto *table = qobject_cast<QTableWidget *>(widget))
                for (int i = 0; i < table->columnCount(); ++i)
                    if (table->horizontalHeaderItem(i))
                        texts.append({widget, table->horizontalHeaderItem(i)->text()});
        }
        // Actions are not widgets, so a second pass collects them, with the action itself as the
        // holder.
        for (QAction *action : window->findChildren<QAction *>())
            texts.append({action, action->text()});
        return texts;
    }

    // The warning the shared base panel shows for a field typed with an invalid text; the field is
    // emptied again afterwards.
    // The shared base panel over a Pado's image of its own, the field typed as the installer does.
    QString baseFieldWarning(const char *fieldName, const QString &typed, const char *warningName)
    {
        // A fresh 0x8000-byte image is built on every call, so text pasted for an earlier row does
        // not carry into the next.
        baseImage = PanelTest::DeviceImage(0x8000, 16, 2, 5, 0);
        baseImageAsRead = baseImage;
        // The base panel is the one startup owns and is reused across rows. The image, device ID
        // and address it receives are members, so they live as long as the test object.
        widget_options_base *base = startup->OptionsBase();
        base->SetWidgetParameters(&baseDeviceId, baseIp, &baseIpText, PanelTest::Raw(baseImage),
                                  PanelTest::Raw(baseImageAsRead), uint32_t(baseImage.size()), startup->Registry(),
                                  nullptr, nullptr, false);
        // The text goes in through PasteText, and the warning label is read right after.
        PanelTest::PasteText(base->findChild<QLineEdit *>(fieldName), typed);
        return base->findChild<QLabel *>(warningName)->text();
    }
    QByteArray baseImage;
    QByteArray baseImageAsRead;
    uint16_t baseDeviceId = 100;
    unsigned char baseIp[4] = {192, 168, 1, 100};
    QString baseIpText = QStringLiteral("192.168.1.100");

    // A text is left in English when the catalog has it, in the context of a class of the window
    // that holds the widget, with another Italian text.
    static bool shownInEnglish(QWidget *window, QObject *holder, const QString &text)
    {
        // Blank or whitespace-only texts are never reported.
        if (text.trimmed().isEmpty())
            return false;
        // Walks from the holder up through its parents and stops after the window itself. At each
        // object, every class in its meta-object chain is tried as a translation context. For
        // example, a QPushButton inside MainWindow is tried as QPushButton, QAbstractButton,
        // QWidget and QObject, then under its parents' classes. Any result that differs from the
        // text means the catalog held another form that the widget did not show.
        for (QObject *object = holder; object; object = object == window ? nullptr : object->parent())
            for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
                if (QCoreApplication::translate(meta->className(), text.toUtf8().constData()) != text)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        // The language file is written before CordaneStartup is constructed, so startup reads the
        // Italian choice.
        place = std::make_unique<StartupTestPlace>();
        QSettings(place->languageFile(), QSettings::IniFormat).setValue("CURRENT_LANG", "Cordane_it");
        startup = std::make_unique<CordaneStartup>(place->passingMachine());
        bool running = false;
        // Boxes raised during Start are answered with OK so it cannot block. Start receives an
        // empty byte array.
        answerMessageBoxes([&] { running = startup->Start(QByteArray()); }, pressOk);
        QVERIFY(running);
        QVERIFY(startup->GetMainWindow()->isVisible());
    }

    void cleanupTestCase()
    {
        // The main window is closed only if startup got that far. startup is released before
        // place, the reverse of the order they were created in.
        if (startup && startup->GetMainWindow())
            startup->GetMainWindow()->close();
        startup.reset();
        place.reset();
    }

    void windowsShowItalianTexts_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("objectName"); // a menu, an action or a widget with a text
        QTest::addColumn<QString>("italian");
        QTest::newRow("main window: menu") << "main window" << "menuUtilities" << QString::fromUtf8("Utilità");
        QTest::newRow("main window: submenu") << "main window" << "menuChange_Language" << "Cambia lingua";
        QTest::newRow("main window: action") << "main window" << "actionReplaceDevice" << "Sostituisci dispositivo";
        QTest::newRow("main window: language") << "main window" << "actionItalian" << "Italiano";
        QTest::newRow("main window: English") << "main window" << "actionEnglish" << "Inglese";
        QTest::newRow("main window: button") << "main window" << "btnDiscoveryQueltDevices" << "Rileva dispositivi Quelt";
        QTest::newRow("Pado options") << "Pado options" << "btnIdentifyButton" << "Identifica pulsante";
        QTest::newRow("system backup") << "system backup" << "pbCreateBackup" << "Crea backup impianto";
        QTest::newRow("firmware update") << "firmware update" << "pbSelectAll" << "Seleziona tutto";
    }

    void windowsShowItalianTexts()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, objectName);
        QFETCH(QString, italian);
        // The object is looked up by name anywhere under the chosen window, so menus, actions and
        // widgets are all reachable.
        QObject *named = window(windowName)->findChild<QObject *>(objectName);
        QVERIFY2(named, qPrintable(objectName));
        QString text;
        // Menus carry their text as a title and actions as text. Any other object is read through
        // its "text" property, which gives an empty string when it has none.
        if (auto *menu = qobject_cast<QMenu *>(named))
            text = menu->title();
        else if (auto *action = qobject_cast<QAction *>(named))
            text = action->text();
        else
            text = named->property("text").toString();
        QCOMPARE(text, italian);
    }

    void listsShowItalianItems_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("italian");
        QTest::newRow("Pado relay message") << "Pado options" << "cmbRelay1_VoiceAnnunciations_Message" << 2 << "CANCELLO";
        QTest::newRow("Pafe relay message") << "Pafe options" << "cmbRelay2_VoiceAnnunciations_Message" << 1 << "PORTA";
        QTest::newRow("Pemo text size") << "Pemo options" << "cmbHomeScreenRow1_TextSize" << 0 << "PICCOLO";
        QTest::newRow("new devices' language") << "preferences" << "cmbDefaultLanguage_ForNewDevices" << 0 << "Inglese";
    }

    // Lists the dialogs fill from shared choice lists or from code; the preferences fill theirs when shown.
    void listsShowItalianItems()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, listName);
        QFETCH(int, index);
        QFETCH(QString, italian);
        QWidget *shown = window(windowName);
        QVERIFY2(shown, qPrintable(windowName));
        // opened records that this test showed the window, so only such windows are hidden again
        // and the main window stays visible. The item is read before hiding and compared
        // afterwards, so a failed compare still leaves the window as it was.
        const bool opened = !shown->isVisible();
        shown->show();
        auto *list = shown->findChild<QComboBox *>(listName);
        QVERIFY2(list, qPrintable(listName));
        // An index past the end of the list gives an empty string, which then fails the compare.
        const QString item = list->itemText(index);
        if (opened)
            shown->hide();
        QCOMPARE(item, italian);
    }

    void loadedListsShowItalianItems_data()
    {
        using namespace LayoutCheckWindows;
        QTest::addColumn<WindowRun>("run");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("italian");
        // Each row supplies its dialog as a WindowRun from LayoutCheckWindows, which the test
        // calls with a callback.
        QTest::newRow("Pado external button") << DoorPanelDialog(16) << "cmbChooseButton" << 0 << "PULSANTE EST. 1";
        QTest::newRow("Pado internal button") << DoorPanelDialog(16) << "cmbChooseButton" << 41 << "PULSANTE INT. 2";
        QTest::newRow("Pafe relay mode") << DoorPanelDialog(25) << "cmbRelay1Mode" << 0 << "NORMALE";
        QTest::newRow("Pado relay mode") << DoorPanelDialog(16) << "cmbRelay2Mode" << 1 << "BISTABILE";
        QTest::newRow("Tarm LAN video") << TarmDialog() << "comboLAN" << 4 << "MOLTO ALTA";
        QTest::newRow("Tarm WAN video") << TarmDialog() << "comboWAN" << 0 << "MOLTO BASSA";
        QTest::newRow("video intercom language")
            << OptionsDialog<form_change_device_options_intercom>(17, Eeprom_Intercom::EEPROM_SIZE, 2, 1,
                                                                  "OnShow_IntercomOptionsForm")
            << "cmbSystemLanguage" << 0 << "Inglese";
        QTest::newRow("Kebo language") << OptionsDialog<form_change_device_options_intercom_kebo>(
            27, Eeprom_Intercom_Kebo::EEPROM_SIZE, 1, 0, "OnShow_Intercom_Kebo_OptionsForm")
                                       << "cmbSystemLanguage" << 0 << "Inglese";
        QTest::newRow("Kenu language") << OptionsDialog<form_change_device_options_intercom_kenu>(
            24, Eeprom_Intercom_Kenu::EEPROM_SIZE, 1, 4, "OnShow_Intercom_Kenu_OptionsForm")
                                       << "cmbSystemLanguage" << 0 << "Inglese";
    }

    // Lists that the options dialogs fill from code when they load a device.
    void loadedListsShowItalianItems()
    {
        QFETCH(WindowRun, run);
        QFETCH(QString, listName);
        QFETCH(int, index);
        QFETCH(QString, italian);
        const QComboBox *list = nullptr;
        QString item;
        // The dialog is reached only inside the callback, so the item text is copied there.
        // Afterwards, list is used only to tell whether the list was found.
        run([&](QWidget *dialog) {
            list = dialog->findChild<QComboBox *>(listName);
            if (list)
                item = list->itemText(index);
        });
        QVERIFY2(list, qPrintable(listName));
        QCOMPARE(item, italian);
    }

    void noWindowShowsEnglishTexts_data()
    {
        QTest::addColumn<QWidget *>("shown");
        // The options base is checked alongside the main window and every dialog or window child
        // the main window owns.
        QList<QWidget *> windows{startup->GetMainWindow(), startup->OptionsBase()};
        // Every dialog the main window owns; menus and list pop-ups are checked with their window.
        for (QWidget *widget : startup->GetMainWindow()->findChildren<QWidget *>())
            if (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window)
                windows << widget;
        for (QWidget *shown : windows)
            QTest::addRow("%s", shown->metaObject()->className()) << shown;
    }

    void noWindowShowsEnglishTexts()
    {
        QFETCH(QWidget *, shown);
        QStringList english;
        // Each hit is listed as its holder's object name and text, and the whole list becomes the
        // failure message.
        for (const auto &[holder, shownText] : shownTexts(shown))
            if (shownInEnglish(shown, holder, shownText))
                english << holder->objectName() + QStringLiteral(": ") + shownText;
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    void menuAcceleratorsAreUnique_data()
    {
        QTest::addColumn<QWidget *>("menu");
        // The menu bar is one row, then each QMenu under the main window follows, named by object
        // name or by title when it has no name.
        QTest::newRow("menu bar") << static_cast<QWidget *>(startup->GetMainWindow()->menuBar());
        for (QMenu *menu : startup->GetMainWindow()->findChildren<QMenu *>())
            QTest::addRow("%s", qPrintable(menu->objectName().isEmpty() ? menu->title() : menu->objectName()))
                << static_cast<QWidget *>(menu);
    }

    // Two entries of the menu bar or of one menu never share an accelerator letter.
    void menuAcceleratorsAreUnique()
    {
        QFETCH(QWidget *, menu);
        QStringList letters;
        for (QAction *action : menu->actions()) {
            // Doubled ampersands are removed first so that a literal ampersand is not taken as an
            // accelerator. For example, "Save && E&xit" becomes "Save  E&xit" and yields x.
            const QString text = action->text().replace(QLatin1String("&&"), QString());
            // Only the first marked letter of each text counts, and it is lowercased, so &F and &f
            // clash.
            const QRegularExpressionMatch accelerator = QRegularExpression(QStringLiteral("&(\\w)")).match(text);
            if (accelerator.hasMatch())
                letters << accelerator.captured(1).toLower();
        }
        // A duplicate letter makes the set smaller than the list: the letters f, e, f give 2
        // against 3.
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

    void messageBoxesAreItalian_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // kind is passed to OnViewMessageBox as a byte; the rows pair 1, 2 and 3 with the
        // information, warning and critical icons.
        QTest::newRow("information") << 1 << QMessageBox::Information;
        QTest::newRow("warning") << 2 << QMessageBox::Warning;
        QTest::newRow("critical") << 3 << QMessageBox::Critical;
    }

    // Kinds 1 to 3 translate the text in the main window's context.
    void messageBoxesAreItalian()
    {
        QFETCH(int, kind);
        QFETCH(QMessageBox::Icon, icon);
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                // The English source text is passed in. Exactly one box must appear, with the
                // Italian form, the product title and the row's icon.
                startup->GetMainWindow()->OnViewMessageBox("Devices correctly updated with the new settings",
                                                           uchar(kind));
            },
            pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QString("Dispositivi aggiornati correttamente con le nuove impostazioni"));
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.icon, icon);
    }

    void composedTextsAreItalian_data()
    {
        QTest::addColumn<QString>("shownBy");
        QTest::addColumn<QString>("italian");
        // The shownBy keys are matched in composedTextsAreItalian. The two base-panel rows carry
        // the typed text after their last space.
        QTest::newRow("apartments: a seventeenth device for a flat")
            << "full flat" << "Non si possono aggiungere più di 16 dispositivi";
        QTest::newRow("door-panel settings: unknown model")
            << "unknown model" << "ERRORE 5559 Modello non trovato\nERRORE 5560 Modello non trovato";
        QTest::newRow("cascade: stages label") << "cascade" << "STADI  ->";
        QTest::newRow("report filter: pick list groups")
            << "pick list" << "Posti esterni/Posti interni/Dispositivi I/O";
        QTest::newRow("backup device table: model groups")
            << "backup table" << "Posti esterni/Posti interni/Dispositivi I/O/Altri dispositivi";
        QTest::newRow("intercom options: binding-code length")
            << "intercom" << "IL TOPIC DEVE AVERE 32 CARATTERI";
        QTest::newRow("base panel: device ID out of range") << "device ID 2" << "ID NON VALIDO";
        QTest::newRow("base panel: subnet mask with a gap") << "subnet 255.0.255.0" << "SUBNET MASK NON VALIDA!";
        QTest::newRow("a panel's firmware gate: Wiegand")
            << "locked Wiegand"
            << "Per modificare questa impostazione aggiorna il firmware del dispositivo all'ultima versione "
               "(funzione non disponibile con il firmware attuale)";
        QTest::newRow("a panel's refused choice: advanced network")
            << "refused network" << "Il firmware attuale del dispositivo non supporta questa funzione: aggiorna "
                                    "all'ultimo firmware";
        QTest::newRow("a panel's caution: advanced network")
            << "cautioned network" << "Attenzione a modificare questi valori! Impostazioni non valide possono "
                                      "causare problemi di comunicazione";
        QTest::newRow("a panel's caution: advanced camera")
            << "cautioned camera" << "Attenzione a modificare questi valori! \n(Ricordarsi di fare una 'CHIAMATA "
                                     "VIDEO DI PROVA' dal monitor per verificare le nuove impostazioni)";
    }

    // Messages and labels that the code builds around a number, or passes on as literals, read in Italian.
    void composedTextsAreItalian()
    {
        QFETCH(QString, shownBy);
        QFETCH(QString, italian);
        QString shown;
        // Each key picks one helper. startsWith catches any device ID row, and every key not
        // matched earlier falls through to the subnet field.
        if (shownBy == "full flat")
            shown = fullFlatRefusal();
        else if (shownBy == "unknown model")
            shown = unknownModelMessages();
        else if (shownBy == "cascade")
            shown = cascadeStagesLabel();
        else if (shownBy == "pick list")
            shown = pickListHeadings();
        else if (shownBy == "backup table")
            shown = backupTableGroups();
        else if (shownBy == "intercom")
            shown = built(startup->IntercomOptionsForm())->findChild<QLabel *>("lblMqttTopicWarnings")->text();
        else if (shownBy == "locked Wiegand")
            shown = lockedWiegandBox();
        else if (shownBy == "refused network")
            shown = pressedNetworkBox(1);
        else if (shownBy == "cautioned network")
            shown = pressedNetworkBox(2);
        else if (shownBy == "cautioned camera")
            shown = pressedCameraLevel();
        else if (shownBy.startsWith("device ID"))
            shown = baseFieldWarning("txtDeviceID", shownBy.section(' ', -1), "lblDeviceID__Warnings");
        else
            shown = baseFieldWarning("txtSubnetMask", shownBy.section(' ', -1), "lblSubnetMask__Warnings");
        QCOMPARE(shown, italian);
    }

    // Qt's own button texts come from Qt's Italian catalog.
    void standardButtonsAreItalian()
    {
        // The box handler records the Yes and No texts, then clicks No so the unlink is declined.
        QStringList buttons;
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                // The question is translated in the MainWindow context before it is passed, and
                // the box text must be its Italian form.
                startup->GetMainWindow()->OnViewMessageBox_YesOrNo(
                    "Quelt Cordane", QCoreApplication::translate("MainWindow", "Are you sure you want to unlink from the Quelt Cloud?"),
                    uchar(1));
            },
            [&](QMessageBox *box) {
                buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
                box->button(QMessageBox::No)->click();
            });
        QCOMPARE(seen.text, QString("Vuoi davvero scollegare l'impianto da Quelt Cloud?"));
        // The Yes text is given as UTF-8 bytes. Both expected texts keep the ampersand that marks
        // an accelerator.
        QCOMPARE(buttons, (QStringList{QString::fromUtf8("&S\xc3\xac"), "&No"}));

        // This box is constructed but never shown or run, so no handler is needed; the four
        // standard buttons are checked on it directly.
        QMessageBox box(QMessageBox::Question, "Quelt Cordane", QString(),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Close);
        QCOMPARE(box.button(QMessageBox::Save)->text(), QString("Salva"));
        QCOMPARE(box.button(QMessageBox::Discard)->text(), QString("Scarta"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Annulla"));
        QCOMPARE(box.button(QMessageBox::Close)->text(), QString("Chiudi"));
    }
};

// The class is declared in this source file with Q_OBJECT, so its moc output is included at the
// end.
CORDANE_TEST_MAIN(TestItalianStartup)
#include "tst_italian_startup.moc"
