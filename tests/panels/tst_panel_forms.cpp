/*
 * Checks the settings panels as built from their forms. The data-driven checks find a child by
 * object name, then compare its exact class and its visible text with the expected values. Other
 * checks cover fixed combo-box lists and line-edit lengths, and how the apartments tables lay out
 * once shown. They also cover the arrow pixmaps on the video rows, and each panel's starting size,
 * window title and style sheet prefix. Data rows carry a `PanelFactory` so that each row builds
 * and deletes its own fresh panel; the other slots construct panels on the stack.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "widget_advanced_network_settings.h"
#include "widget_apartments_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_dtmf.h"
#include "TestRegistry.h"

using PanelFactory = std::function<QWidget *()>;
// `QTest::addColumn` needs the column type known to `QMetaType`, so the factory type must be
// declared before it can be a column.
Q_DECLARE_METATYPE(PanelFactory)

namespace {

// Returns a captureless lambda that allocates a new `Panel` on every call; the caller owns it
// (`namedWidgets` wraps it in a `unique_ptr`).
template <class Panel>
PanelFactory Make()
{
    return [] { return new Panel; };
}

// The visible text of a widget the way the installer reads it.
QString TextOf(QWidget *widget)
{
    // Checks run in this order. `QCheckBox` and `QPushButton` are both `QAbstractButton`, so they
    // take the second branch.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // Line edits, combo boxes and plain widgets fall through to an empty string, which is why
    // their rows expect "".
    return QString();
}

} // namespace

// The forms carry the object names, kinds and texts that the dialogs and the tests reach them by.
class TestPanelForms : public QObject
{
    Q_OBJECT

private slots:
    void namedWidgets_data()
    {
        QTest::addColumn<PanelFactory>("panel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // One factory serves all of the SIP rows; each row still calls it and gets its own panel.
        const auto sip = Make<widget_sip_settings_base>();
        QTest::newRow("SIP enable") << sip << "chkSipClientEnabled" << "QCheckBox" << "Enable SIP Client";
        QTest::newRow("SIP group") << sip << "groupBoxSipClientSettings" << "QGroupBox" << "CLIENT SETTINGS";
        QTest::newRow("SIP user") << sip << "lblSipUserID" << "QLabel" << "User ID:";
        QTest::newRow("SIP auth") << sip << "lblSipName" << "QLabel" << "Auth. Name:";
        QTest::newRow("SIP server") << sip << "lblSipServerUrlOrIP" << "QLabel" << "Server:";
        QTest::newRow("SIP server port") << sip << "lblSipServerListenPort" << "QLabel" << "Server SIP Port:";
        // Each row pins the object name together with its caption, so renaming either breaks the
        // row.
        QTest::newRow("SIP local port") << sip << "lblSipPassword_2" << "QLabel" << "Local SIP Port:";
        QTest::newRow("SIP audio port") << sip << "lblSipPassword_3" << "QLabel" << "RTP Audio Port:";
        QTest::newRow("SIP video port") << sip << "lblSipPassword_4" << "QLabel" << "RTP Video Port:";
        QTest::newRow("SIP expiry") << sip << "lblSipPassword_5" << "QLabel" << "Reg. Expiry Time (m):";
        QTest::newRow("SIP registration") << sip << "chkSipRegistrationEnabled" << "QCheckBox" << "SIP Registration";
        QTest::newRow("SIP warning") << sip << "lblServerUrlOrIP__Warnings" << "QLabel" << "!!";
        const auto dtmf = Make<widget_sip_settings_dtmf>();
        QTest::newRow("DTMF group") << dtmf << "groupBox_3" << "QGroupBox" << "DTMF";
        QTest::newRow("DTMF relay 1") << dtmf << "lblSipDtmf1" << "QLabel" << "Open Relay 1:";
        QTest::newRow("DTMF relay 2") << dtmf << "lblSipDtmf2" << "QLabel" << "Open Relay 2:";
        QTest::newRow("DTMF camera") << dtmf << "lblSipDtmfSwitchCamera" << "QLabel" << "Switch Camera:";
        QTest::newRow("DTMF RFC2833") << dtmf << "chkEnableDtmfType_RFC2833" << "QCheckBox" << "RFC2833";
        QTest::newRow("DTMF SIP INFO") << dtmf << "chkEnableDtmfType_SIPINFO" << "QCheckBox" << "SIP INFO";
        const auto network = Make<widget_advanced_network_settings>();
        QTest::newRow("network group") << network << "groupBox" << "QGroupBox" << "KEEP ALIVE SETTINGS";
        QTest::newRow("network mode") << network << "lblKeepAlive" << "QLabel" << "Keep alive:";
        QTest::newRow("network ping") << network << "lblDeviceToPingIP" << "QLabel" << "Device to ping IP:";
        QTest::newRow("network check") << network << "chkEnableEthEsdProtection" << "QCheckBox"
                                       << "Check devices connection";
        QTest::newRow("network defaults") << network << "btnRestoreDefaultValues" << "QPushButton" << "Defaults";
        QTest::newRow("network warning") << network << "lblDeviceToPingIP__Warnings" << "QLabel" << "Wrong Device IP";
        // The two common panels must carry the same seven children. Each child gets one row per
        // panel.
        const std::pair<const char *, PanelFactory> commons[] = {
            {"Pava and Pafe", Make<widget_door_panel_common_settings>()},
            {"Pado and Pemo", Make<widget_door_panel_pado_pemo_common_settings>()}};
        for (const auto &common : commons) {
            // The kind is compared against the most-derived class name, so a plain `QComboBox` in
            // place of `LazyPopupComboBox` would fail.
            const struct { const char *name, *kind, *text; } rows[] = {
                {"groupBox_VideoQuality", "QGroupBox", "VIDEO QUALITY"},
                {"groupBox_4", "QGroupBox", "LEVELS"},
                {"groupBoxOtherSettings", "QGroupBox", "OTHER"},
                {"groupBox", "QGroupBox", "VOICE ANNUNCIATIONS"},
                {"chkEnableNoiseAttenuation", "QCheckBox", "Noise Attenuation"},
                {"lblSystemLanguage", "QLabel", "Language:"},
                {"cmbVoiceAnnunciationsLanguage", "LazyPopupComboBox", ""},
            };
            // The formatted name keeps rows unique across both panels, e.g. "Pava and Pafe
            // groupBox_4" and "Pado and Pemo groupBox_4".
            for (const auto &row : rows)
                QTest::addRow("%s %s", common.first, row.name) << common.second << row.name << row.kind << row.text;
        }
        // These three children are checked only on the Pado and Pemo panel.
        const auto padoPemo = Make<widget_door_panel_pado_pemo_common_settings>();
        QTest::newRow("camera name warning") << padoPemo << "lblBuiltinCameraName__Warnings" << "QLabel" << "!!";
        QTest::newRow("camera name") << padoPemo << "txtExtCameraName" << "QLineEdit" << "";
        QTest::newRow("default camera") << padoPemo << "cmbDefaultCamera" << "LazyPopupComboBox" << "";
        const auto flats = Make<widget_apartments_settings>();
        const struct { const char *name, *kind, *text; } flatRows[] = {
            {"groupCreateNewApartment", "QGroupBox", "CREATE APARTMENT"},
            {"groupApartmentsTable", "QGroupBox", "APARTMENTS TABLE"},
            {"groupDevicesLinkedToAnApartment", "QGroupBox", "LINKED INTERCOMS AND SIP DEVICE"},
            {"lblNewApt__ID", "QLabel", "Apt. No:"},
            {"lblNewApt__Name", "QLabel", "Name:"},
            {"chkNewFlatEnable", "QCheckBox", "Enabled"},
            {"btnCreateNewApartment", "QPushButton", "New"},
            {"btnAddNewApartment", "QPushButton", "Add to Table"},
            {"label_8", "QLabel", "To edit settings, please select one apartment"},
            {"btnAutofillApartmentsTable", "QPushButton", "Autofill From Intercoms"},
            {"btnEmptyApartmentsTable", "QPushButton", "Delete All"},
            {"label_7", "QLabel", "Available Intercoms:"},
            {"btnAddIntercomToFlat", "QPushButton", "+"},
            {"lblIntercomsCalledBy", "QLabel", "Call Intercoms:"},
            {"cmbAvailableIntercomsToAddToAFlat", "LazyPopupComboBox", ""},
            {"widgetDoorPanelSipCallSettings", "QWidget", ""},
            {"widgetCascadeSettings", "QWidget", ""},
        };
        // Every apartments row shares one factory and gets the "apartments " prefix in its name.
        for (const auto &row : flatRows)
            QTest::addRow("apartments %s", row.name) << flats << row.name << row.kind << row.text;
    }
    void namedWidgets()
    {
        QFETCH(PanelFactory, panel);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        // Deleting the panel at scope end also deletes every child found in it.
        std::unique_ptr<QWidget> widget(panel());
        auto *child = widget->findChild<QWidget *>(name);
        // A missing child stops the row here, with the object name as the message, before the
        // dereferences below.
        QVERIFY2(child, qPrintable(name));
        // `className()` gives the dynamic class, so a subclass of the expected kind does not
        // match.
        QCOMPARE(QString(child->metaObject()->className()), kind);
        QCOMPARE(TextOf(child), text);
    }

    // Checks item counts, one item text per combo, `maxLength` on two line edits, and that the
    // proxy field starts hidden.
    void fixedLists()
    {
        widget_advanced_network_settings network;
        auto *mode = network.findChild<QComboBox *>("cmbKeepAliveMode");
        // Index 1 is the middle one of the three keep-alive entries.
        QCOMPARE(mode->count(), 3);
        QCOMPARE(mode->itemText(1), QString("Broadcast to Quelt Devices"));
        widget_door_panel_common_settings common;
        auto *relay = common.findChild<QComboBox *>("cmbRelay1_VoiceAnnunciations_Message");
        QCOMPARE(relay->count(), 3);
        QCOMPARE(relay->itemText(2), QString("GATE"));
        widget_sip_settings_dtmf dtmf;
        QCOMPARE(dtmf.findChild<QLineEdit *>("txtSipDtmf2")->maxLength(), 8);
        widget_sip_settings_base sip;
        QCOMPARE(sip.findChild<QLineEdit *>("txtSipUserID")->maxLength(), 64);
        QVERIFY(sip.findChild<QLineEdit *>("txtSipProxy")->isHidden());
    }

    void apartmentsTables()
    {
        widget_apartments_settings panel;
        // The maximum height and the minimum height are both 431, so the panel's height is fixed.
        QCOMPARE(panel.maximumSize(), QSize(1261, 431));
        QCOMPARE(panel.minimumHeight(), 431);
        // Shown, each table's columns fit its width with their titles whole.
        panel.resize(panel.maximumSize());
        panel.show();
        // Layout and header sizing take effect once the window is exposed; the wait gives up after
        // 30000 ms.
        QVERIFY(QTest::qWaitForWindowExposed(&panel, 30000));
        const struct { const char *name; QStringList headers; } tables[] = {
            {"tableApartments", {"Apt. No.", "Name", "EN", "C", "Del."}},
            {"tableDevicesLinkedToAFlat", {"ID", "IP Address", "Description", "Del."}},
        };
        for (const auto &expected : tables) {
            auto *table = panel.findChild<QTableWidget *>(expected.name);
            QVERIFY(table);
            int total = 0;
            // Each titled column must be at least as wide as its header's size hint, so its title
            // is not cut. Their summed widths must fit the viewport, which matches the horizontal
            // scroll bar being off.
            for (int column = 0; column < expected.headers.size(); ++column) {
                QCOMPARE(table->horizontalHeaderItem(column)->text(), expected.headers.at(column));
                QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column));
                total += table->columnWidth(column);
            }
            QVERIFY(total <= table->viewport()->width());
            QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
            // Both tables start disabled.
            QVERIFY(!table->isEnabled());
        }
        // The linked-devices table has eight columns, but only the first four appear in the title
        // and width checks above.
        QCOMPARE(panel.findChild<QTableWidget *>("tableDevicesLinkedToAFlat")->columnCount(), 8);
        // The cascade container must hold a nested widget with that object name.
        QVERIFY(panel.findChild<QWidget *>("widgetCascadeSettings")->findChild<QWidget *>("widget_door_panel_cascade_settings"));
    }

    void videoRowsShowTheArrow()
    {
        widget_door_panel_pado_pemo_common_settings panel;
        for (const char *name : {"lblArrow_1", "lblArrow_2", "lblArrow_3"}) {
            auto *arrow = panel.findChild<QLabel *>(name);
            QVERIFY(arrow);
            // `ReturnByValue` returns the pixmap by value; a null pixmap means the arrow label has
            // no image set.
            QVERIFY(!arrow->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    void sizesAndTitles_data()
    {
        QTest::addColumn<PanelFactory>("panel");
        QTest::addColumn<QSize>("size");
        // Both common panels share the 811 by 251 form size; the SIP client panel is shorter, at
        // 170.
        QTest::newRow("Pava and Pafe common settings") << Make<widget_door_panel_common_settings>() << QSize(811, 251);
        QTest::newRow("Pado and Pemo common settings") << Make<widget_door_panel_pado_pemo_common_settings>()
                                                       << QSize(811, 251);
        QTest::newRow("SIP client") << Make<widget_sip_settings_base>() << QSize(811, 170);
    }
    void sizesAndTitles()
    {
        QFETCH(PanelFactory, panel);
        QFETCH(QSize, size);
        std::unique_ptr<QWidget> widget(panel());
        // The size is read without showing the panel, so it is the size the form gives on
        // construction.
        QCOMPARE(widget->size(), size);
        QCOMPARE(widget->windowTitle(), QString("Form"));
        // The house style sheet only has to be a prefix, so a panel may append rules of its own.
        QVERIFY(widget->styleSheet().startsWith(widget_settings_panel::HouseStyleSheet()));
    }
};

CORDANE_TEST_MAIN(TestPanelForms)
#include "tst_panel_forms.moc"
