/*
 * Builds four options dialogs once, over one shared main window and one base panel, and checks the
 * structure other code uses to reach them. It checks the object names, exact classes, parents and
 * shown texts of chosen widgets, the window and tab titles, the size limits, Escape handling and
 * the layout of the IP interface dialog. initTestCase points the settings store at a temporary
 * folder before the dialogs are built. Every test then works on the same FormDialogs instance
 * until cleanupTestCase frees it. Tests that show a dialog hide it again, but a resize stays for
 * any test that follows.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "QueltDevices.h"
#include "FormBuiltOnFirstUse.h"
#include "appsettings.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

namespace {

// Picks one of the four dialogs held by FormDialogs; it is registered as a metatype below so it
// can serve as a data table column.
enum class FormDialog { Kenu, Audio, Bilo, Tarm };

// The four dialogs over one shared base panel, built the way the start-up builds them.
struct FormDialogs
{
    // Declared before the dialogs, so the unique_ptr members are destroyed first; each deleted
    // dialog leaves mainWindow's child list, so mainWindow never deletes it a second time.
    QWidget mainWindow;
    widget_options_base base;
    QueltDevices registry;
    // Each dialog gets mainWindow as its parent and the one shared base panel.
    std::unique_ptr<QDialog> kenu{new form_change_device_options_intercom_kenu(&mainWindow, &base)};
    std::unique_ptr<QDialog> audio{new form_change_device_options_audio_intercom(&mainWindow, &base)};
    std::unique_ptr<QDialog> bilo{new form_change_device_options_io_module_bilo(&mainWindow, &base)};
    std::unique_ptr<QDialog> tarm{new form_change_device_options_ip_interface_tarm(&mainWindow, &base)};

    // The forms as the first opening builds them.
    FormDialogs()
    {
        // Only three dialogs are cast to FormBuiltOnFirstUse and built now; a reference
        // dynamic_cast throws std::bad_cast if one of them does not derive from it. The Tarm
        // dialog is used as constructed.
        for (QDialog *dialog : {kenu.get(), audio.get(), bilo.get()})
            dynamic_cast<FormBuiltOnFirstUse &>(*dialog).EnsureBuilt();
    }

    QDialog *dialog(FormDialog which) const
    {
        switch (which) {
        case FormDialog::Kenu: return kenu.get();
        case FormDialog::Audio: return audio.get();
        case FormDialog::Bilo: return bilo.get();
        case FormDialog::Tarm: return tarm.get();
        }
        // Reached only for a value outside the four enumerators.
        return nullptr;
    }
};

// The text the installer reads on a widget, or its tab title on its tab widget.
QString ShownText(QWidget *widget)
{
    // Checks run in a fixed order: label text, then button text, then group box title, and last
    // the tab title.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // A tab page sits in the tab widget's internal stacked widget, so its grandparent is the
    // QTabWidget. For a widget that is not one of its pages, indexOf returns -1 and tabText gives
    // an empty string.
    if (widget->parentWidget() && widget->parentWidget()->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(widget->parentWidget()->parentWidget()))
            return tabs->tabText(tabs->indexOf(widget));
    // Combo boxes, line edits and plain holders land here, which matches the rows that expect "".
    return QString();
}

} // namespace

// Lets addColumn and QFETCH carry FormDialog values.
Q_DECLARE_METATYPE(FormDialog)

// The forms give the dialogs the object names, kinds, places and texts by which they reach them.
class TestOptionDialogForms : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsFolder;
    // Built once in initTestCase and shared by every test, so lookups see the forms as they were
    // first built.
    std::unique_ptr<FormDialogs> dialogs;

private slots:
    void initTestCase()
    {
        // Runs before the dialogs are constructed, so any settings they read or write go to the
        // temporary folder, which QTemporaryDir removes when the test object is destroyed.
        AppSettings::Set_StoreDirectory(settingsFolder.path());
        dialogs = std::make_unique<FormDialogs>();
    }
    // Frees the dialogs while the temporary settings folder still exists.
    void cleanupTestCase() { dialogs.reset(); }

    // Each row gives the dialog, the widget's object name, its exact class, its direct parent's
    // object name and the text ShownText must read; "" means the widget shows no text of a kind
    // ShownText knows.
    void namedWidgets_data()
    {
        QTest::addColumn<FormDialog>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        const FormDialog kenu = FormDialog::Kenu;
        QTest::newRow("Kenu tabs") << kenu << "tabWidget" << "QTabWidget" << "form_change_device_options_intercom_kenu" << "";
        QTest::newRow("Kenu general") << kenu << "tab_7" << "QWidget" << "qt_tabwidget_stackedwidget" << "GENERAL";
        QTest::newRow("Kenu books page") << kenu << "tab_17" << "QWidget" << "qt_tabwidget_stackedwidget" << "ADDRESS_BOOKS";
        QTest::newRow("Kenu thermostat page") << kenu << "tab_16" << "QWidget" << "qt_tabwidget_stackedwidget" << "THERMOSTAT";
        QTest::newRow("Kenu advanced page") << kenu << "tab_6" << "QWidget" << "qt_tabwidget_stackedwidget" << "ADV.";
        QTest::newRow("Kenu audio group") << kenu << "groupBox_7" << "QGroupBox" << "tab_7" << "AUDIO SETTINGS";
        QTest::newRow("Kenu mute") << kenu << "chkStartCameraRecallMute" << "QCheckBox" << "groupBox_7"
                                   << "Camera Recall With Mic Muted";
        // The exact class is compared, so this list must stay a LazyPopupComboBox; a plain
        // QComboBox would fail.
        QTest::newRow("Kenu rings") << kenu << "cmbNumberOfRings" << "LazyPopupComboBox" << "groupBox_7" << "";
        QTest::newRow("Kenu intercom tone") << kenu << "label_17" << "QLabel" << "groupBox_7" << "Ringtone Intercoms:";
        QTest::newRow("Kenu local tone") << kenu << "cmbRingToneLocal" << "LazyPopupComboBox" << "groupBox_7" << "";
        QTest::newRow("Kenu other") << kenu << "groupBox_11" << "QGroupBox" << "tab_7" << "OTHER";
        QTest::newRow("Kenu kardel") << kenu << "grpKardelSettings" << "QGroupBox" << "tab_7" << "KARDEL SETTINGS";
        QTest::newRow("Kenu recall page") << kenu << "tab_15" << "QWidget" << "qt_tabwidget_stackedwidget" << "RECALL";
        QTest::newRow("Kenu recall standby") << kenu << "widgetButtonRecall_ShortPressure_StandbyState_Action_Settings"
                                             << "QWidget" << "groupBox_13" << "";
        QTest::newRow("Kenu key talk") << kenu << "widgetButtonKey_ShortPressure_ConversationAndRingingState_Action_Settings"
                                       << "QWidget" << "groupBox_12" << "";
        QTest::newRow("Kenu IN2 talk group")
            << kenu << "groupBox_IN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings" << "QGroupBox"
            << "tab_11" << "IN CONVERSATION AND RINGING";
        QTest::newRow("Kenu OUT2") << kenu << "widgetOUT2_Settings" << "QWidget" << "tab_13" << "";
        QTest::newRow("Kenu services book") << kenu << "widgetOutputsAddressBook" << "QWidget" << "tab_20" << "";
        QTest::newRow("Kenu web book") << kenu << "widgetIntegrationsAddressBook" << "QWidget" << "tab_14" << "";
        QTest::newRow("Kenu heating") << kenu << "widgetThermostatHeatAddressBook" << "QWidget" << "tab_16" << "";
        QTest::newRow("Kenu cooling") << kenu << "widgetThermostatColdAddressBook" << "QWidget" << "tab_16" << "";
        QTest::newRow("Kenu admin") << kenu << "groupBox_10" << "QGroupBox" << "tab_6" << "ADMIN SETTINGS";
        QTest::newRow("Kenu binding code") << kenu << "txtDeviceBindingCode" << "QLineEdit" << "tab_6" << "";
        QTest::newRow("Kenu base") << kenu << "widgetOptionsBase" << "QWidget"
                                   << "form_change_device_options_intercom_kenu" << "";

        const FormDialog audio = FormDialog::Audio;
        QTest::newRow("Corv SIP page") << audio << "sip" << "QWidget" << "qt_tabwidget_stackedwidget" << "SIP";
        QTest::newRow("Corv melody") << audio << "label_14" << "QLabel" << "groupBox_7" << "Ringtone:";
        QTest::newRow("Corv noise") << audio << "chkEnableNoiseAttenuation" << "QCheckBox" << "groupBox_7"
                                    << "Noise Attenuation";
        QTest::newRow("Corv other") << audio << "groupBox_16" << "QGroupBox" << "tab_7" << "OTHER";
        QTest::newRow("Corv open page") << audio << "tab_8" << "QWidget" << "qt_tabwidget_stackedwidget" << "OPEN";
        QTest::newRow("Corv S3 page") << audio << "tab_2" << "QWidget" << "qt_tabwidget_stackedwidget" << "3";
        QTest::newRow("Corv key standby") << audio << "widgetButtonKey_ShortPressure_StandbyState_Action_Settings"
                                          << "QWidget" << "groupBox_4" << "";
        QTest::newRow("Corv S4 talk") << audio << "widgetButtonS4_ShortPressure_ConversationAndRingingState_Action_Settings"
                                      << "QWidget" << "groupBox_14" << "";
        QTest::newRow("Corv SIP base") << audio << "widgetSipSettingsBase" << "QWidget" << "sip" << "";
        QTest::newRow("Corv SIP codec") << audio << "widgetSipSettingsCodec" << "QWidget" << "sip" << "";
        QTest::newRow("Corv password warning") << audio << "lblAdminPasswordWarnings" << "QLabel" << "groupBox_10"
                                               << "ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4";
        // A parent equal to the dialog's own object name means the widget is a direct child of the
        // dialog.
        QTest::newRow("Corv gateway warning") << audio << "lblGatewayOrDnsWarnings" << "QLabel"
                                              << "form_change_device_options_audio_intercom" << "dns_or_gateway_warnings";

        const FormDialog bilo = FormDialog::Bilo;
        QTest::newRow("Bilo lurvane page") << bilo << "lurvane" << "QWidget" << "qt_tabwidget_stackedwidget" << "LURVANE";
        QTest::newRow("Bilo HTTP page") << bilo << "tab" << "QWidget" << "qt_tabwidget_stackedwidget" << "HTTP";
        QTest::newRow("Bilo IN1 group") << bilo << "groupBox_IN1_StatusChangedToOn_AllState_Action_Settings"
                                        << "QGroupBox" << "tab_6" << "IN STANDBY";
        QTest::newRow("Bilo IN2 action") << bilo << "widgetIN2_StatusChangedToOn_AllState_Action_Settings" << "QWidget"
                                         << "groupBox_IN2_StatusChangedToOn_AllState_Action_Settings" << "";
        QTest::newRow("Bilo OUT1") << bilo << "widgetOUT1_Settings" << "QWidget" << "tab_14" << "";
        QTest::newRow("Bilo MQTT") << bilo << "groupMQTT" << "QGroupBox" << "tab_5" << "MQTT Client";
        QTest::newRow("Bilo MQTT enable") << bilo << "ChkEnableMqttClient" << "QCheckBox" << "groupMQTT"
                                          << "ENABLE MQTT CLIENT";
        QTest::newRow("Bilo MQTT port warning") << bilo << "lblMqttBrokerListenPortWarnings" << "QLabel" << "groupMQTT"
                                                << "LISTEN PORT NOT VALID";
        QTest::newRow("Bilo HTTP holder") << bilo << "widgetHttpServerSettings" << "QWidget" << "tab" << "";

        const FormDialog tarm = FormDialog::Tarm;
        const QString tarmName = "form_change_device_options_ip_interface_tarm";
        // The Tarm dialog has no tabs; its seven holders are direct children of the dialog, one
        // row each.
        for (const char *holder : {"widgetOptionBase", "widgetServer", "widgetZQHalv", "widgetAdvanced",
                                   "widgetVideoQuality", "widgetCalibration", "widgetEmpty"})
            QTest::newRow(qPrintable(QStringLiteral("Tarm ") + holder)) << tarm << holder << "QWidget" << tarmName << "";
    }
    void namedWidgets()
    {
        QFETCH(FormDialog, form);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        // Panels placed in the form reuse some names: the widget is looked for under its parent.
        auto *holder = dialogs->dialog(form)->objectName() == parent
                           ? dialogs->dialog(form)
                           : dialogs->dialog(form)->findChild<QWidget *>(parent);
        // Fails with the parent's name when nothing under the dialog carries that name.
        QVERIFY2(holder, qPrintable(parent));
        // Tab pages are searched across the whole dialog and then checked against their parent's
        // name, because holder is only the first stacked widget found and need not hold the page.
        // Other widgets must be direct children of the first widget named as their parent.
        auto *widget = parent == "qt_tabwidget_stackedwidget"
                           ? dialogs->dialog(form)->findChild<QWidget *>(name)
                           : holder->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(widget, qPrintable(name));
        // metaObject gives the most derived class that declares Q_OBJECT, so a row fails if the
        // widget turns into another such class.
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(ShownText(widget), text);
    }

    // Each row gives the expected window title and the tab titles in order; Tarm's list is empty
    // because that dialog has no tab widget.
    void titlesAndPages_data()
    {
        QTest::addColumn<FormDialog>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("Kenu") << FormDialog::Kenu << "Intercom Settings"
                              << QStringList{"GENERAL", "BUTTONS", "INPUTS", "OUTPUTS", "ADDRESS_BOOKS", "WEB PAGES",
                                             "THERMOSTAT", "ADV."};
        QTest::newRow("Corv") << FormDialog::Audio << "Intercom Settings"
                              << QStringList{"GENERAL", "BUTTONS", "INPUTS", "SIP", "ADV."};
        QTest::newRow("Bilo") << FormDialog::Bilo << "I/O Module Settings"
                              << QStringList{"GENERAL", "INPUTS", "OUTPUTS", "HTTP", "LURVANE", "ADV."};
        QTest::newRow("Tarm") << FormDialog::Tarm << "Tarm settings" << QStringList();
    }
    void titlesAndPages()
    {
        QFETCH(FormDialog, form);
        QFETCH(QString, title);
        QFETCH(QStringList, pages);
        QDialog *dialog = dialogs->dialog(form);
        QCOMPARE(dialog->windowTitle(), title);
        // Each dialog must block input to its parent window only, not the whole application.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
        QStringList shown;
        // The tabs check keeps a missing tab widget from crashing and yields an empty list.
        for (int page = 0; tabs && page < tabs->count(); ++page)
            shown << tabs->tabText(page);
        QCOMPARE(shown, pages);
    }

    void sizes_data()
    {
        QTest::addColumn<FormDialog>("form");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Equal minimum and maximum sizes make the three tabbed dialogs unresizable; the Tarm
        // dialog has only a minimum.
        QTest::newRow("Kenu fixed") << FormDialog::Kenu << QSize(851, 731) << QSize(851, 731);
        QTest::newRow("Corv fixed") << FormDialog::Audio << QSize(851, 731) << QSize(851, 731);
        QTest::newRow("Bilo fixed") << FormDialog::Bilo << QSize(851, 731) << QSize(851, 731);
        QTest::newRow("Tarm free") << FormDialog::Tarm << QSize(740, 700) << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    void sizes()
    {
        QFETCH(FormDialog, form);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QCOMPARE(dialogs->dialog(form)->minimumSize(), minimum);
        QCOMPARE(dialogs->dialog(form)->maximumSize(), maximum);
    }

    void escapeLeavesTheDialogOpen_data()
    {
        QTest::addColumn<FormDialog>("form");
        QTest::newRow("Kenu") << FormDialog::Kenu;
        QTest::newRow("Corv") << FormDialog::Audio;
        QTest::newRow("Bilo") << FormDialog::Bilo;
        QTest::newRow("Tarm") << FormDialog::Tarm;
    }
    void escapeLeavesTheDialogOpen()
    {
        QFETCH(FormDialog, form);
        QDialog *dialog = dialogs->dialog(form);
        // 42 is a marker. QDialog's default Escape handling calls reject(), which would hide the
        // dialog and set its result to Rejected (0), so a visible dialog still holding 42 shows
        // that Escape was swallowed.
        dialog->setResult(42);
        dialog->show();
        // Waits until the window is exposed, so the key event goes to a dialog that is actually
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 42);
        // Hidden again so the shared dialog is left as the other tests expect it.
        dialog->hide();
    }

    // Spare height of the IP interface's dialog goes below its rows, which keep their size.
    void tarmRowsStayPackedAtTheTop()
    {
        QDialog *dialog = dialogs->dialog(FormDialog::Tarm);
        // 1200 px is far more height than the rows need, so the spare height must go somewhere.
        dialog->resize(800, 1200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Applies the layout now instead of waiting for the event loop, so the geometries read
        // below are final.
        dialog->layout()->activate();
        auto *empty = dialog->findChild<QWidget *>("widgetEmpty");
        auto *calibrationRow = dialog->findChild<QWidget *>("widgetCalibration");
        // The blank holder is at least 360 px wide, and the calibration row ends above 600 px,
        // half the height, so the rows have not spread down the dialog.
        QVERIFY(empty->width() >= 360);
        QVERIFY(calibrationRow->geometry().bottom() < dialog->height() / 2);
        // The advanced row keeps a 20 px right margin inside its own layout.
        QCOMPARE(dialog->findChild<QWidget *>("widgetAdvanced")->layout()->contentsMargins().right(), 20);
        dialog->hide();
    }
};

CORDANE_TEST_MAIN(TestOptionDialogForms)
#include "tst_option_dialog_forms.moc"
