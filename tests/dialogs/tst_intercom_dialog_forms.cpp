/*
 * Builds the two intercom option dialogs once and checks their widget trees against table rows.
 * Each row gives a form, an object name, the expected class, the expected parent's object name and
 * the expected visible text. Form picks the dialog for a row, InsidePanel drops same-named widgets
 * that belong to embedded settings panels, and TextOf reads whatever caption a widget shows.
 * SharedRows feeds the rows both forms must match, and each form then adds its own. Further tests
 * check the order of the main tab pages, the fixed window properties, and that Escape leaves the
 * dialog open.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <memory>

#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "options_dialog_bench.h"
#include "TestRegistry.h"

// The widget trees of the video intercom dialogs: what the dialogs reach by name, where it sits and
// what it says.
class TestIntercomDialogForms : public QObject
{
    Q_OBJECT
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    // Parent handed to both dialogs in initTestCase. It and base are declared before the
    // unique_ptrs, and C++ destroys members in reverse declaration order, so both outlive the
    // dialogs.
    QWidget mainWindow;
    // One options base shared by both dialogs.
    widget_options_base base;
    std::unique_ptr<form_change_device_options_intercom> intercom;
    std::unique_ptr<form_change_device_options_intercom_kebo> kebo;

    // Any name other than "intercom" yields the kebo dialog, so a misspelled form name in a row
    // tests kebo instead of failing.
    QDialog *Form(const QString &name) const
    {
        return name == QLatin1String("intercom") ? static_cast<QDialog *>(intercom.get())
                                                 : static_cast<QDialog *>(kebo.get());
    }

    // The panels placed into the form bring widgets of their own, some with the same names.
    static bool InsidePanel(QWidget *widget, QWidget *dialog)
    {
        // Walks the ancestors from the widget's parent up to, but not including, the dialog, and
        // stops early on a null parent. inherits() matches by class name and also counts
        // subclasses. A widget placed directly under the dialog therefore yields false.
        for (QWidget *up = widget->parentWidget(); up && up != dialog; up = up->parentWidget())
            if (up->inherits("widget_settings_panel"))
                return true;
        return false;
    }

    // The casts are tried in order: label text, button text, group box title, and then the tab
    // caption of a page. Anything else yields an empty string, which is what rows without a text
    // expect, for example for combo boxes and line edits.
    static QString TextOf(QObject *object)
    {
        if (auto *label = qobject_cast<QLabel *>(object))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            return button->text();
        if (auto *group = qobject_cast<QGroupBox *>(object))
            return group->title();
        if (auto *page = qobject_cast<QWidget *>(object)) {
            // A tab page's parent is the tab widget's internal stack, so the grandparent is the
            // QTabWidget. indexOf confirms the widget really is one of its pages, because a widget
            // merely nested two levels under a tab widget gets -1 and falls through to the empty
            // string.
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(page) >= 0)
                    return tabs->tabText(tabs->indexOf(page));
        }
        return QString();
    }

    // Rows are named "form object", for example "kebo label_14", so a failure names both. Text
    // defaults to empty to match TextOf for widgets without a caption.
    static void Row(const char *form, const char *object, const char *className, const char *parent,
                    const char *text = "")
    {
        QTest::addRow("%s %s", form, object) << QString(form) << QString(object) << QString(className)
                                             << QString(parent) << QString(text);
    }

    // Rows both dialogs must match identically. An empty parent means a direct child of the
    // dialog. Rows whose text differs between forms, such as tab_14 and label_14, are added per
    // form instead.
    static void SharedRows(const char *f)
    {
        Row(f, "tabWidget", "QTabWidget", "");
        Row(f, "widgetOptionsBase", "QWidget", "");
        Row(f, "lblGatewayOrDnsWarnings", "QLabel", "", "dns_or_gateway_warnings");
        Row(f, "tab_7", "QWidget", "tabWidget", "GENERAL");
        Row(f, "tab", "QWidget", "tabWidget", "BUTTONS");
        Row(f, "IN", "QWidget", "tabWidget", "INPUTS");
        Row(f, "tab_2", "QWidget", "tabWidget", "OUTPUTS");
        Row(f, "Intercom", "QWidget", "tabWidget", "INTERCOMS");
        Row(f, "tab_5", "QWidget", "tabWidget", "CAMERAS");
        Row(f, "tab_4", "QWidget", "tabWidget", "SERVICES");
        Row(f, "tab_6", "QWidget", "tabWidget", "ADV.");
        Row(f, "groupBox_7", "QGroupBox", "tab_7", "AUDIO SETTINGS");
        Row(f, "chkStartCameraRecallMute", "QCheckBox", "groupBox_7", "Camera Recall With Mic Muted");
        Row(f, "chkEnableNoiseAttenuation", "QCheckBox", "groupBox_7", "Noise Attenuation");
        Row(f, "label_13", "QLabel", "groupBox_7", "Number Of Rings:");
        Row(f, "cmbNumberOfRings", "LazyPopupComboBox", "groupBox_7");
        Row(f, "cmbRingTone", "LazyPopupComboBox", "groupBox_7");
        Row(f, "widgetRingtoneRepeaterSettings", "QWidget", "tab_7");
        Row(f, "groupBox_11", "QGroupBox", "tab_7", "OTHER");
        Row(f, "cmbSystemLanguage", "LazyPopupComboBox", "groupBox_11");
        Row(f, "label_16", "QLabel", "groupBox_11", "UI Style:");
        Row(f, "cmbUI_Style", "LazyPopupComboBox", "groupBox_11");
        Row(f, "label_12", "QLabel", "groupBox_11", "Privacy Time:");
        Row(f, "cmbPrivacyTime", "LazyPopupComboBox", "groupBox_11");
        Row(f, "grpKardelSettings", "QGroupBox", "tab_7", "KARDEL SETTINGS");
        Row(f, "chkEnableKardelMenu", "QCheckBox", "grpKardelSettings", "Enable KARDEL Menu");
        Row(f, "txtKardelPort", "QLineEdit", "grpKardelSettings");
        Row(f, "tabWidgetButtonsSettings", "QTabWidget", "tab");
        Row(f, "tab_8", "QWidget", "tabWidgetButtonsSettings", "PRIVACY");
        Row(f, "tab_9", "QWidget", "tabWidgetButtonsSettings", "SERVICE");
        Row(f, "tab_10", "QWidget", "tabWidgetButtonsSettings", "OPEN");
        Row(f, "tab_15", "QWidget", "tabWidgetButtonsSettings", "RECALL");
        Row(f, "groupBox_4", "QGroupBox", "tab_8", "IN STANDBY");
        Row(f, "groupBox_5", "QGroupBox", "tab_8", "IN CONVERSATION AND RINGING");
        Row(f, "widgetButtonKey_ShortPressure_StandbyState_Action_Settings", "QWidget", "groupBox_9");
        Row(f, "widgetButtonRecall_ShortPressure_ConversationAndRingingState_Action_Settings", "QWidget",
            "groupBox_14");
        Row(f, "tabWidgetInputsSettings", "QTabWidget", "IN");
        Row(f, "tab_11", "QWidget", "tabWidgetInputsSettings", "IN2");
        Row(f, "widgetIN2Settings", "QWidget", "tab_11");
        Row(f, "groupBox_IN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings", "QGroupBox", "tab_11",
            "IN CONVERSATION AND RINGING");
        Row(f, "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings", "QWidget",
            "groupBox_IN1_StatusChangedToOn_StandbyState_Action_Settings");
        Row(f, "tab_13", "QWidget", "tabWidgetOutputsSettings", "OUT2");
        Row(f, "widgetOUT1_Settings", "QWidget", "tab_12");
        Row(f, "widgetIntercomsAddressBook", "QWidget", "Intercom");
        Row(f, "widgetCamerasAddressBook", "QWidget", "tab_5");
        Row(f, "widgetOutputsAddressBook", "QWidget", "tab_4");
        Row(f, "groupBox_10", "QGroupBox", "tab_6", "ADMIN SETTINGS");
        Row(f, "label_20", "QLabel", "groupBox_10", "Admin Password:");
        Row(f, "txtDeviceAdminPassword", "QLineEdit", "groupBox_10");
        Row(f, "lblAdminPasswordWarnings", "QLabel", "groupBox_10", "ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4");
        Row(f, "widgetAdvancedNetworkSettings", "QWidget", "tab_6");
        Row(f, "widgetQueltCloudSettings", "QWidget", "tab_6");
        Row(f, "lblBindingCode", "QLabel", "tab_6", "BINDING CODE");
        Row(f, "txtDeviceBindingCode", "QLineEdit", "tab_6");
        Row(f, "lblMqttTopicWarnings", "QLabel", "tab_6", "TOPIC LEN MUST BE 32");
    }

private slots:
    // Runs once before every test function, so all tests share these two dialog instances and see
    // any state an earlier test left in them.
    void initTestCase()
    {
        intercom = std::make_unique<form_change_device_options_intercom>(&mainWindow, &base);
        kebo = std::make_unique<form_change_device_options_intercom_kebo>(&mainWindow, &base);
        // Both dialogs are built here, before any test function looks into their widget trees.
        intercom->EnsureBuilt();
        kebo->EnsureBuilt();
    }

    // The five string columns are in the order Row streams its values.
    void objectsOfTheForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        SharedRows("intercom");
        Row("intercom", "tab_14", "QWidget", "tabWidget", "SIP");
        Row("intercom", "label_14", "QLabel", "groupBox_7", "Ringtone:");
        Row("intercom", "widgetSipSettingsBase", "QWidget", "tab_14");
        Row("intercom", "widgetSipSettingsDtmf", "QWidget", "tab_14");
        Row("intercom", "widgetSipSettingsCodec", "QWidget", "tab_14");
        SharedRows("kebo");
        Row("kebo", "tab_14", "QWidget", "tabWidget", "WEB PAGES");
        Row("kebo", "widgetIntegrationsAddressBook", "QWidget", "tab_14");
        Row("kebo", "groupBox", "QGroupBox", "tab_7", "ZQDorr BUS SETTINGS");
        Row("kebo", "label_19", "QLabel", "groupBox", "Videophone Address:");
        Row("kebo", "cmbZQDorr_VideophoneAddress", "LazyPopupComboBox", "groupBox");
        Row("kebo", "label_21", "QLabel", "groupBox", "Extension Number:");
        Row("kebo", "cmbZQDorr_ExtensionNumber", "LazyPopupComboBox", "groupBox");
        Row("kebo", "label_14", "QLabel", "groupBox_7", "Ringtone Cameras:");
        Row("kebo", "label_17", "QLabel", "groupBox_7", "Ringtone Intercoms:");
        Row("kebo", "cmbRingToneIntercom", "LazyPopupComboBox", "groupBox_7");
        Row("kebo", "label_18", "QLabel", "groupBox_7", "Ringtone Local:");
        Row("kebo", "cmbRingToneLocal", "LazyPopupComboBox", "groupBox_7");
    }

    void objectsOfTheForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, object);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QDialog *dialog = Form(form);
        QList<QWidget *> found;
        // findChildren searches recursively by object name. Widgets inside embedded panels are
        // skipped, and exactly one must remain, so a missing widget or a second one outside the
        // panels both fail the comparison.
        for (QWidget *widget : dialog->findChildren<QWidget *>(object))
            if (!InsidePanel(widget, dialog))
                found << widget;
        QCOMPARE(found.size(), 1);
        QWidget *widget = found.first();
        QCOMPARE(QString(widget->metaObject()->className()), className);
        // The raw parent of a tab page would be the stack, not the tab widget the rows name.
        QWidget *up = widget->parentWidget();
        // Tab pages sit in the tab widget's stack.
        if (up && up->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
            up = up->parentWidget();
        // A widget sitting directly under the dialog compares as an empty string, matching rows
        // that give "" as the parent.
        QCOMPARE(up == dialog ? QString() : up->objectName(), parent);
        QCOMPARE(TextOf(widget), text);
    }

    void theMainPagesAreInTheirPlaces_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("pages");
        // The two orders differ only in where tab_14 sits: fifth in intercom, after OUTPUTS, and
        // eighth in kebo, just before ADV.
        QTest::newRow("intercom") << "intercom"
                                  << QStringList{"tab_7", "tab", "IN", "tab_2", "tab_14", "Intercom", "tab_5", "tab_4",
                                                 "tab_6"};
        QTest::newRow("kebo") << "kebo"
                              << QStringList{"tab_7", "tab", "IN", "tab_2", "Intercom", "tab_5", "tab_4", "tab_14",
                                             "tab_6"};
    }

    void theMainPagesAreInTheirPlaces()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, pages);
        // Reads the page object names in tab index order. Only the main tabWidget is inspected,
        // not the nested button, input and output tab widgets.
        auto *tabs = Form(form)->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QStringList names;
        for (int index = 0; index < tabs->count(); ++index)
            names << tabs->widget(index)->objectName();
        QCOMPARE(names, pages);
    }

    void windowsAndEscape_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("intercom") << "intercom";
        QTest::newRow("kebo") << "kebo";
    }

    void windowsAndEscape()
    {
        QFETCH(QString, form);
        QDialog *dialog = Form(form);
        QCOMPARE(dialog->objectName(), form == "intercom" ? QStringLiteral("form_change_device_options_intercom")
                                                           : QStringLiteral("form_change_device_options_intercom_kebo"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Intercom Settings"));
        // Minimum and maximum are the same 851 by 731 size, so the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), QSize(851, 731));
        QCOMPARE(dialog->maximumSize(), QSize(851, 731));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The dialog's own style sheet must carry a rule that selects the warnings label by its
        // object name.
        QVERIFY(dialog->styleSheet().contains(QLatin1String("#lblGatewayOrDnsWarnings")));
        dialog->show();
        // Escape must neither close nor reject the dialog: afterwards it is still visible and its
        // result is still 0.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        // Hiding it again leaves the shared dialog closed for any test that runs after this one.
        dialog->hide();
    }
};

// The moc include supplies the meta-object code for the Q_OBJECT class defined in this source
// file.
CORDANE_TEST_MAIN(TestIntercomDialogForms)
#include "tst_intercom_dialog_forms.moc"
