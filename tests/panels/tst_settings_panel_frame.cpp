/*
 * Qt Test cases for the shared settings-panel base: a small subclass binds an address field, a
 * mode list and a flag to fields of a network section, and each test drives those widgets the way
 * a user would. A test then checks the (changed, valid) reports, the bytes written to the edited
 * image, the change marks, the connection counts and any message boxes. Data flows from
 * FrameFixture's two byte images into the panel through SetWidgetParameters, and back into the
 * edited image through the slots. SetWidgetParameters fills the widgets inside a LoadScope and
 * only then installs the press gate, and every test loads before it interacts.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "../app/connection_inspector.h"
#include "appsettings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "genlib_ipaddress.h"
#include "panel_section_views.h"
#include "panel_test_support.h"
#include "style_change_recorder.h"
#include "widget_settings_panel.h"
#include "TestRegistry.h"

using namespace PanelTest;
using SettingsPanelFrameSection = eeprom__section_network_advanced_settings;

// A small panel on the frame: an address that must be valid, a mode list and a flag that the
// firmware may lock.
class FixturePanel : public widget_settings_panel
{
    Q_OBJECT

public:
    // The connections are registered through AddEditConnection and AddFieldEdit rather than plain
    // connect. The tests below expect both the string-based and the functor kinds to be off inside
    // a LoadScope and to stay single across repeated loads.
    explicit FixturePanel(QWidget *parent = nullptr) : widget_settings_panel(parent)
    {
        txtAddress = Child<QLineEdit>("txtAddress");
        lblAddress__Warnings = Child<QLabel>("lblAddress__Warnings");
        cmbMode = Child<QComboBox>("cmbMode");
        // The item texts equal their indexes, so the combo index is the stored mode: mode 1
        // selects "1", and picking index 2 writes the byte 2.
        cmbMode->addItems({"0", "1", "2"});
        chkFlag = Child<QCheckBox>("chkFlag");
        // The house-style test reads the panel's style sheet right after construction and expects
        // a rule naming lblAddress__Warnings, so the named children are created before this call.
        FinishForm();
        AddEditConnection(txtAddress, SIGNAL(textEdited(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
        AddEditConnection(cmbMode, SIGNAL(currentIndexChanged(int)), SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
        // The flag writes its own field through a function of its own.
        AddFieldEdit(chkFlag, &QCheckBox::clicked, [this](bool checked) { OnFlagClicked(checked); });
    }

    void SetWidgetParameters(unsigned char *edited, unsigned char *asRead, uint32_t size, uint32_t base,
                             bool flagSupported)
    {
        // The views point into the caller's buffers, so every slot write lands straight in the
        // fixture's edited QByteArray.
        views.Rebind(edited, asRead, size, base);
        supported = flagSupported;
        // Cleared here because CheckChangedParameters reports !invalid. Without this reset, a
        // refused address from the previous image would keep every later report at valid = false.
        invalid = false;
        {
            // While the scope lives, the filling below must not reach the slots. A load is
            // expected to emit nothing, leave slotRuns at 0, take off the change marks and hide
            // the warning label.
            const LoadScope load(this);
            txtAddress->setText(views.Edited()->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp());
            cmbMode->setCurrentIndex(views.Edited()->Get_NetworkAdvancedSettings__KeepAliveMode());
            chkFlag->setChecked(views.Edited()->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled());
        }
        // Runs after the load scope has closed, and runs on every load. The tests expect three
        // loads to leave one gate, which answers a press with one box.
        InstallPressGate({chkFlag});
    }

    // Corrections a slot makes to its own widgets.
    void CorrectWidgets()
    {
        txtAddress->setCursorPosition(4);
        // The test expects the cursor to stay at 4 after this text change, and no slot or report
        // to follow any of these four calls.
        SetTextQuietly(txtAddress, "10.1.1.1", true);
        SetIndexQuietly(cmbMode, 0);
        SetCheckedQuietly(chkFlag, true);
    }
    // This exposes the base's offline check for the flag. In the tests only the stored setting "1"
    // refuses, showing a warning box and unchecking the box.
    bool RefuseFlagWhileOffline() { return RefuseWhileOffline(chkFlag); }
    // Every control emits its change signal inside a load, as a filling of the form may.
    void EmitEveryChangeWhileLoading()
    {
        const LoadScope load(this);
        emit txtAddress->textEdited(QStringLiteral("10.2.2.2"));
        emit cmbMode->currentIndexChanged(2);
        // The checkbox is clicked rather than signalled because its edit is wired to clicked,
        // which setChecked does not emit.
        chkFlag->click();
    }

    // Inside one load: a quiet helper (or a load nested in it) on a control, then a change of that
    // control from code.
    void QuietHelperThenChangeWhileLoading(const QString &helper)
    {
        // Each branch touches one control with a quiet helper, or with a nested load, and then
        // changes that same control from code. The test expects no slot run, and exactly one
        // connection on each control once the outer load ends.
        const LoadScope load(this);
        if (helper == "SetTextQuietly") {
            SetTextQuietly(txtAddress, QStringLiteral("10.3.3.3"));
            emit txtAddress->textEdited(QStringLiteral("10.4.4.4"));
        } else if (helper == "SetIndexQuietly" || helper == "SelectStoredQuietly" || helper == "ConnectEdits") {
            if (helper == "SetIndexQuietly")
                SetIndexQuietly(cmbMode, 0);
            else if (helper == "SelectStoredQuietly")
                SelectStoredQuietly(cmbMode, 0, QString());
            else
                ConnectEdits(cmbMode);
            cmbMode->setCurrentIndex(2);
        } else if (helper == "SetCheckedQuietly") {
            SetCheckedQuietly(chkFlag, false);
            chkFlag->click();
        } else {
            { const LoadScope nested(this); }
            chkFlag->click();
        }
    }

    // Counts entries into the three handlers; the tests use it to prove whether a change signal
    // got through.
    int slotRuns = 0;
    QLineEdit *txtAddress;
    QLabel *lblAddress__Warnings;
    QComboBox *cmbMode;
    QCheckBox *chkFlag;

signals:
    // The tests read the last emission as "changed,valid" digits. For example, "1,0" after a
    // refused address, and "0,1" once every field again matches the as-read image.
    void EepromSection__FixtureParametersChanged(bool changed, bool valid);

private slots:
    void OnTextBoxParameter_TextEdited(QString)
    {
        ++slotRuns;
        // Kept in a member so that reports from the other controls also carry valid = false until
        // the address is fixed.
        invalid = !GENLIB__IsValidIpAddress(txtAddress->text(), true);
        ShowWarning(lblAddress__Warnings, invalid);
        if (invalid) {
            emit EepromSection__FixtureParametersChanged(true, false);
            return;
        }
        views.Edited()->Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(txtAddress->text());
        CheckChangedParameters();
    }
    void OnComboBoxParameter_CurrentIndexChanged(int index)
    {
        ++slotRuns;
        // Index 2 is written as the byte 2 at Base, which is what the edit test checks.
        views.Edited()->Set_NetworkAdvancedSettings__KeepAliveMode(uint8_t(index));
        CheckChangedParameters();
    }

protected:
    // Reached through the AddFieldEdit lambda; checked is the new state that clicked carries.
    void OnFlagClicked(bool checked)
    {
        ++slotRuns;
        views.Edited()->Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(checked);
        CheckChangedParameters();
    }

    // An empty string lets the press through. Only the flag is gated, and only when the last load
    // said it is unsupported. The test expects a warning box with just OK, and no toggle of the
    // box.
    QString PressRefusal(QObject *watched) override
    {
        return watched == chkFlag && !supported ? FirmwareGateText() : QString();
    }

private:
    // Each widget is parented to the panel, which owns it, and it gets an object name. findChild
    // and the style rule for lblAddress__Warnings look it up by that name.
    template <class W>
    W *Child(const char *name)
    {
        auto *widget = new W(this);
        widget->setObjectName(name);
        return widget;
    }

    // Every field of the edited view is compared with the as-read view. The text and combo fields
    // also get or lose their change mark; the flag is only counted. invalid is folded into the
    // report, so a refused address always reports changed and not valid.
    void CheckChangedParameters()
    {
        const SettingsPanelFrameSection *now = views.Edited();
        const SettingsPanelFrameSection *read = views.AsRead();
        bool changed = false;
        // Using |= rather than || makes every MarkChange run, so a field edited back to its read
        // value loses its mark even when an earlier field has already set changed.
        changed |= MarkChange(txtAddress, now->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp()
                                              != read->Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp());
        changed |= MarkChange(cmbMode, now->Get_NetworkAdvancedSettings__KeepAliveMode()
                                           != read->Get_NetworkAdvancedSettings__KeepAliveMode());
        // The flag gets no mark, matching the empty changed style sheet that the house-style test
        // expects for a checkbox.
        changed |= now->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled()
                   != read->Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled();
        emit EepromSection__FixtureParametersChanged(changed || invalid, !invalid);
    }

    // Two section views, one over the edited buffer and one over the as-read buffer, both
    // re-pointed on every load.
    PanelSectionViews<SettingsPanelFrameSection> views;
    // Starts as true so that a panel that was never loaded refuses no press.
    bool supported = true;
    bool invalid = false;
};

// One device image pair: the section at Base holds mode 1, address 192.168.1.10 and the flag off.
struct FrameFixture
{
    // The tests expect the mode at Base, the four address bytes at Base+2, and the flag byte at
    // Base+0x10.
    static constexpr uint32_t Size = 0x100;
    static constexpr uint32_t Base = 0x40;

    FrameFixture()
    {
        // Argument order as in the identity test: image size, model 16, version 2.0.0.
        asRead = DeviceImage(Size, 16, 2, 0, 0);
        // This view writes straight into asRead; edited is copied from it afterwards, so both
        // images start equal.
        SettingsPanelFrameSection view(Raw(asRead), Size, Base);
        view.Set_NetworkAdvancedSettings__KeepAliveMode(1);
        view.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1.10");
        view.Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(false);
        edited = asRead;
        // The panel is shown because the warning label's isVisible can only be true in a shown
        // window, and the mouse clicks need a visible target.
        panel.show();
    }

    void Load(bool flagSupported = true)
    {
        // flagSupported = false locks the flag behind the firmware gate.
        panel.SetWidgetParameters(Raw(edited), Raw(asRead), Size, Base, flagSupported);
    }

    static int ConnectionCount(QObject *sender, const char *signal)
    {
        const QMetaObject *meta = sender->metaObject();
        // The signal is given as a normalized signature such as "clicked(bool)"; the result is the
        // number of receivers connected to it.
        return connectionsOf(sender, meta->method(meta->indexOfSignal(signal))).count();
    }

    // Declared before panel so the images outlive it: members are destroyed in reverse order, and
    // the panel holds raw pointers into these arrays.
    QByteArray asRead;
    QByteArray edited;
    FixturePanel panel;
};

class TestSettingsPanelFrame : public QObject
{
    Q_OBJECT

private slots:
    void loadingEmitsNothingAndClearsEveryMark()
    {
        FrameFixture f;
        // The new address is written into the edited image only. The loaded text shows that a load
        // reads the edited view, and the empty style sheet shows that a load clears marks even for
        // a value that differs from the as-read image.
        SettingsPanelFrameSection(Raw(f.edited), f.Size, f.Base).Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("10.0.0.9");
        f.panel.txtAddress->setStyleSheet(widget_settings_panel::ChangedStyleSheet(f.panel.txtAddress));
        f.panel.cmbMode->setStyleSheet(widget_settings_panel::ChangedStyleSheet(f.panel.cmbMode));
        f.panel.lblAddress__Warnings->show();
        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        f.Load();
        f.Load();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.panel.slotRuns, 0);
        QCOMPARE(f.panel.txtAddress->text(), QString("10.0.0.9"));
        QCOMPARE(f.panel.txtAddress->styleSheet(), QString());
        QCOMPARE(f.panel.cmbMode->styleSheet(), QString());
        QVERIFY(f.panel.lblAddress__Warnings->isHidden());
    }

    // A load restyles only the fields whose change mark it takes off.
    void reloadRestylesOnlyMarkedFields_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::newRow("nothing marked") << QString();
        QTest::newRow("line edit marked") << "txtAddress";
        QTest::newRow("combo box marked") << "cmbMode";
    }
    void reloadRestylesOnlyMarkedFields()
    {
        QFETCH(QString, marked);
        FrameFixture f;
        f.Load();
        if (!marked.isEmpty()) {
            QWidget *field = f.panel.findChild<QWidget *>(marked);
            widget_settings_panel::MarkChange(field, true);
        }
        // The recorder notes which named widgets get a new style sheet during the second load. The
        // expected result is only the field that was marked, or nothing.
        const StyleChangeRecorder recorder(&f.panel);
        f.Load();
        QCOMPARE(recorder.restyled(), marked);
    }

    void editAndEditBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("line edit") << "address";
        QTest::newRow("combo box") << "mode";
        QTest::newRow("check box") << "flag";
    }
    // Each row changes one field and expects its byte, a "1,1" report and a change mark. It then
    // restores the value and expects "0,1", no mark, an edited image equal to the original and an
    // untouched as-read image.
    void editAndEditBack()
    {
        QFETCH(QString, field);
        FrameFixture f;
        f.Load();
        const QByteArray original = f.edited;
        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        QWidget *marked = nullptr;
        if (field == "address") {
            marked = f.panel.txtAddress;
            TypeText(f.panel.txtAddress, "192.168.1.11");
            // The typed address is expected as four bytes starting at Base+2.
            QCOMPARE(f.edited.mid(f.Base + 2, 4), QByteArray::fromHex("c0a8010b"));
        } else if (field == "mode") {
            marked = f.panel.cmbMode;
            ChooseByKeyboard(f.panel.cmbMode, 2);
            QCOMPARE(int(f.edited.at(f.Base)), 2);
        } else {
            QTest::mouseClick(f.panel.chkFlag, Qt::LeftButton);
            // The flag byte at Base+0x10 becomes 1 after a single click.
            QCOMPARE(int(f.edited.at(f.Base + 0x10)), 1);
        }
        QCOMPARE(LastReport(spy), QString("1,1"));
        if (marked)
            QCOMPARE(marked->styleSheet(), widget_settings_panel::ChangedStyleSheet(marked));

        if (field == "address")
            TypeText(f.panel.txtAddress, "192.168.1.10");
        else if (field == "mode")
            ChooseByKeyboard(f.panel.cmbMode, 1);
        else
            QTest::mouseClick(f.panel.chkFlag, Qt::LeftButton);
        QCOMPARE(LastReport(spy), QString("0,1"));
        if (marked)
            QCOMPARE(marked->styleSheet(), QString());
        QCOMPARE(ModelImageCheck::Differences(f.edited, original), QString());
        QCOMPARE(f.asRead, original);
    }

    void refusedValueNeverReachesTheImage()
    {
        FrameFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        TypeText(f.panel.txtAddress, "192.168.1.77");
        const QByteArray accepted = f.edited;
        // A partial address is refused, so the image must still equal the bytes saved after the
        // valid one.
        TypeText(f.panel.txtAddress, "192.168.1.");
        QCOMPARE(LastReport(spy), QString("1,0"));
        QVERIFY(f.panel.lblAddress__Warnings->isVisible());
        QCOMPARE(ModelImageCheck::Differences(f.edited, accepted), QString());
        QCOMPARE(SettingsPanelFrameSection(Raw(f.edited), f.Size, f.Base).Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(),
                 QString("192.168.1.77"));
        // This matches the as-read address, so the report goes back to "0,1" and the warning
        // hides.
        TypeText(f.panel.txtAddress, "192.168.1.10");
        QCOMPARE(LastReport(spy), QString("0,1"));
        QVERIFY(f.panel.lblAddress__Warnings->isHidden());
    }

    void lockedWidgetSwallowsPressesButNotKeys()
    {
        FrameFixture f;
        f.Load(false);
        const QByteArray original = f.edited;
        // The flag is locked by Load(false), so this press is expected to raise exactly one
        // warning box and to leave both the box and the image unchanged.
        const SeenMessageBox seen = Press(f.panel.chkFlag);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!f.panel.chkFlag->isChecked());
        QCOMPARE(f.edited, original);

        // The keyboard reaches a locked widget; ungated widgets take presses without a box.
        f.panel.chkFlag->setFocus();
        // The gate only stops presses, so the Space key still toggles the locked box.
        QTest::keyClick(f.panel.chkFlag, Qt::Key_Space);
        QVERIFY(f.panel.chkFlag->isChecked());
        QCOMPARE(Press(f.panel.txtAddress).count, 0);

        // An unlocked load lets the press through.
        f.Load(true);
        QCOMPARE(Press(f.panel.chkFlag).count, 0);
        // The box was checked by the Space key, so false here shows that the press got through and
        // toggled it back.
        QCOMPARE(f.panel.chkFlag->isChecked(), false);
    }

    void secondLoadKeepsOneConnectionAndOneFilter()
    {
        FrameFixture f;
        // Three locked loads must not stack connections or gates. After them, one keyboard choice
        // runs one slot and emits one report.
        f.Load(false);
        f.Load(false);
        f.Load(false);
        QCOMPARE(f.ConnectionCount(f.panel.txtAddress, "textEdited(QString)"), 1);
        QCOMPARE(f.ConnectionCount(f.panel.cmbMode, "currentIndexChanged(int)"), 1);
        QCOMPARE(f.ConnectionCount(f.panel.chkFlag, "clicked(bool)"), 1);
        QCOMPARE(Press(f.panel.chkFlag).count, 1);

        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        ChooseByKeyboard(f.panel.cmbMode, 2);
        QCOMPARE(f.panel.slotRuns, 1);
        QCOMPARE(spy.count(), 1);
    }

    void loadTakesOffEveryKindOfConnection()
    {
        FrameFixture f;
        f.Load();
        const QByteArray original = f.edited;
        // This covers string-based connections, functor connections and a real click, all inside a
        // load; none may reach a slot or change the image.
        f.panel.EmitEveryChangeWhileLoading();
        QCOMPARE(f.panel.slotRuns, 0);
        QCOMPARE(f.edited, original);
        // And each is on again after it.
        QTest::mouseClick(f.panel.chkFlag, Qt::LeftButton);
        QCOMPARE(f.panel.slotRuns, 1);
    }

    // No connection is made while a load goes on: a quiet helper, or a load nested in it, leaves
    // its control off until the outermost load ends, which connects each control once.
    void quietHelpersInsideALoadConnectNothing_data()
    {
        QTest::addColumn<QString>("helper");
        for (const char *helper :
             {"SetTextQuietly", "SetIndexQuietly", "SelectStoredQuietly", "SetCheckedQuietly", "ConnectEdits"})
            QTest::newRow(helper) << QString(helper);
        // A load nested inside the outer one is the sixth case.
        QTest::newRow("a nested load") << QString("LoadScope");
    }
    void quietHelpersInsideALoadConnectNothing()
    {
        QFETCH(QString, helper);
        FrameFixture f;
        f.Load();
        const QByteArray original = f.edited;
        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        f.panel.QuietHelperThenChangeWhileLoading(helper);
        QCOMPARE(f.panel.slotRuns, 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.edited, original);

        QCOMPARE(f.ConnectionCount(f.panel.txtAddress, "textEdited(QString)"), 1);
        QCOMPARE(f.ConnectionCount(f.panel.cmbMode, "currentIndexChanged(int)"), 1);
        QCOMPARE(f.ConnectionCount(f.panel.chkFlag, "clicked(bool)"), 1);
        QTest::mouseClick(f.panel.chkFlag, Qt::LeftButton);
        QCOMPARE(f.panel.slotRuns, 1);
    }

    // A list that lacks the stored value names it until an entry is picked; a listed
    // value, or another device's, shows no such words.
    void unlistedValueNamedUntilPicked()
    {
        FrameFixture f;
        f.Load();
        QComboBox *list = f.panel.cmbMode;
        // NoItem, and an index past the three items, both leave no selection, with the given words
        // as the placeholder.
        widget_settings_panel::SelectStored(list, widget_settings_panel::NoItem, QStringLiteral("7 modes"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->placeholderText(), QStringLiteral("7 modes"));
        widget_settings_panel::SelectStored(list, 5, QStringLiteral("5 modes"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->placeholderText(), QStringLiteral("5 modes"));

        QSignalSpy picked(list, SIGNAL(currentIndexChanged(int)));
        // A user pick emits currentIndexChanged once and selects the entry.
        ChooseByKeyboard(list, 0);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(list->currentIndex(), 0);

        // A listed index selects its entry and clears the placeholder.
        widget_settings_panel::SelectStored(list, 1, QStringLiteral("1 mode"));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->placeholderText(), QString());
    }

    // The words of a stored value show while the list has no selection, also again after a pick is
    // put back; an emptied list drops them, so a list filled again selects its first item.
    void storedValueWordsEndWithASelectionOrAnEmptiedList_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("an entry picked and put back, then emptied") << true;
        QTest::newRow("emptied without a selection") << false;
    }
    void storedValueWordsEndWithASelectionOrAnEmptiedList()
    {
        QFETCH(bool, picked);
        FrameFixture f;
        f.Load();
        QComboBox *list = f.panel.cmbMode;
        widget_settings_panel::SelectStored(list, widget_settings_panel::NoItem, QStringLiteral("7 modes"));
        if (picked) {
            ChooseByKeyboard(list, 1);
            // Resetting to -1 after a pick brings the stored words back.
            list->setCurrentIndex(-1);
            QCOMPARE(list->placeholderText(), QStringLiteral("7 modes"));
        }
        list->clear();
        QCOMPARE(list->placeholderText(), QString());
        list->addItems({"0", "1"});
        // With no placeholder left, the refilled list selects its first item again.
        QCOMPARE(list->currentIndex(), 0);
    }

    // Lists that read as their stored values, and lists of codes, name what they lack so.
    void storedValueNamedInTheListsWords()
    {
        QComboBox list;
        list.addItems({"10", "20"});
        // SelectStoredText matches by item text, so "20" selects index 1. "25" is missing and
        // becomes the placeholder itself.
        widget_settings_panel::SelectStoredText(&list, QStringLiteral("20"));
        QCOMPARE(list.currentIndex(), 1);
        widget_settings_panel::SelectStoredText(&list, QStringLiteral("25"));
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.placeholderText(), QStringLiteral("25"));
        widget_settings_panel::SelectStoredCode(&list, 0);
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(list.placeholderText(), QString());
        // SelectStoredCode selects by index. Code 2 is past the two items, so the placeholder
        // reads "Value 2".
        widget_settings_panel::SelectStoredCode(&list, 2);
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.placeholderText(), QStringLiteral("Value 2"));
    }

    void quietCorrectionsDoNotEnterTheSlots()
    {
        FrameFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &FixturePanel::EepromSection__FixtureParametersChanged);
        f.panel.CorrectWidgets();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.panel.slotRuns, 0);
        QCOMPARE(f.panel.txtAddress->text(), QString("10.1.1.1"));
        QCOMPARE(f.panel.txtAddress->cursorPosition(), 4);
        QCOMPARE(f.panel.cmbMode->currentIndex(), 0);
        // The corrected widgets are connected again, once.
        ChooseByKeyboard(f.panel.cmbMode, 1);
        QCOMPARE(f.panel.slotRuns, 1);
        QCOMPARE(spy.count(), 1);
    }

    void messageBoxKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("questionIcon");
        // Kinds 1 to 3 map to Information, Warning and Critical. Any other kind shows no box. A
        // yes/no question of kind 1 uses the Question icon instead.
        QTest::newRow("0") << 0 << false << 0 << 0;
        QTest::newRow("information") << 1 << true << int(QMessageBox::Information) << int(QMessageBox::Question);
        QTest::newRow("warning") << 2 << true << int(QMessageBox::Warning) << int(QMessageBox::Warning);
        QTest::newRow("critical") << 3 << true << int(QMessageBox::Critical) << int(QMessageBox::Critical);
        QTest::newRow("4") << 4 << false << 0 << 0;
        QTest::newRow("255") << 255 << false << 0 << 0;
    }
    void messageBoxKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        QFETCH(int, icon);
        QFETCH(int, questionIcon);
        FixturePanel panel;
        panel.show();
        const SeenMessageBox message = answerMessageBoxes(
            [&] { panel.ShowMessageBox("<b>Door</b> 1", uchar(kind)); }, pressOk);
        QCOMPARE(message.shown(), shown);
        if (shown) {
            QCOMPARE(message.count, 1);
            QCOMPARE(int(message.icon), icon);
            QCOMPARE(message.title, QString("Quelt Cordane"));
            QCOMPARE(message.text, QString("<b>Door</b> 1"));
            // The text is expected as plain text, so the markup is shown literally and not
            // rendered.
            QCOMPARE(message.format, Qt::PlainText);
            QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(message.modality != Qt::NonModal);
        }

        for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            // Starts opposite to what the case needs. An unshown question must return false, and a
            // shown one must return true only for Yes, so a result the call never set would fail
            // the check.
            bool result = !shown;
            const SeenMessageBox question = answerMessageBoxes(
                [&] { result = panel.ShowMessageBox_YesOrNo("Title", "Remove?", uchar(kind)); },
                [&](QMessageBox *box) { box->button(answer)->click(); });
            QCOMPARE(question.shown(), shown);
            QCOMPARE(result, shown && answer == QMessageBox::Yes);
            if (shown) {
                QCOMPARE(int(question.icon), questionIcon);
                QCOMPARE(question.title, QString("Title"));
                QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
            }
        }
    }

    void questionClosedOtherwiseAnswersNo()
    {
        FixturePanel panel;
        panel.show();
        // Starting from true proves that closing the box without an answer makes the call return
        // false.
        bool result = true;
        answerMessageBoxes([&] { result = panel.ShowMessageBox_YesOrNo("Title", "Remove?", 1); },
                           [](QMessageBox *box) { box->reject(); });
        QVERIFY(!result);
    }

    void offlineModeRefusesLiveActions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("offline") << "1" << true;
        QTest::newRow("online") << "0" << false;
        QTest::newRow("other text") << "true" << false;
    }
    void offlineModeRefusesLiveActions()
    {
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        QTemporaryDir settingsDir;
        // The setting is written into a temporary directory, so the test does not touch the real
        // store.
        AppSettings::Set_StoreDirectory(settingsDir.path());
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, stored);
        FrameFixture f;
        f.Load();
        f.panel.chkFlag->setChecked(true);
        bool result = false;
        const SeenMessageBox seen = answerMessageBoxes([&] { result = f.panel.RefuseFlagWhileOffline(); }, pressOk);
        // The directory is reset before the checks, because a failing QCOMPARE returns at once and
        // would leave the store pointing at a removed temporary directory.
        AppSettings::Set_StoreDirectory(QString());
        QCOMPARE(result, refused);
        QCOMPARE(seen.count, refused ? 1 : 0);
        if (refused) {
            QCOMPARE(seen.text, widget_settings_panel::OfflineRefusalText());
            QCOMPARE(seen.icon, QMessageBox::Warning);
        }
        // A refusal unchecks the box without entering OnFlagClicked, so slotRuns stays at 0.
        QCOMPARE(f.panel.chkFlag->isChecked(), !refused);
        QCOMPARE(f.panel.slotRuns, 0);
    }

    void houseStyleAndWarningRules()
    {
        FixturePanel panel;
        const QString sheet = panel.styleSheet();
        QVERIFY(sheet.startsWith(widget_settings_panel::HouseStyleSheet()));
        QVERIFY(sheet.contains("QLabel#lblAddress__Warnings { font-weight: bold;"));
        QVERIFY(sheet.contains("color: rgb(255,0,0)"));
        QCOMPARE(widget_settings_panel::ChangedStyleSheet(panel.txtAddress),
                 QString("QLineEdit:enabled { background-color: #f0a665; }"));
        QCOMPARE(widget_settings_panel::ChangedStyleSheet(panel.cmbMode),
                 QString("QComboBox:enabled { background-color: #f0a665; }"));
        // A checkbox has no changed style, which is why CheckChangedParameters gives the flag no
        // mark.
        QCOMPARE(widget_settings_panel::ChangedStyleSheet(panel.chkFlag), QString());
    }

    void deviceIdentityAndVersionThresholds_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("atLeast121");
        QTest::addColumn<bool>("atLeast23");
        // Versions compare field by field: 2.2.9 is below 2.3, while 3.0.0 reaches it despite its
        // minor of 0, and 1.2.1 is the lowest version that reaches 1.2.1.
        QTest::newRow("1.2.0") << 1 << 2 << 0 << false << false;
        QTest::newRow("1.2.1") << 1 << 2 << 1 << true << false;
        QTest::newRow("2.2.9") << 2 << 2 << 9 << true << false;
        QTest::newRow("2.3.0") << 2 << 3 << 0 << true << true;
        QTest::newRow("3.0.0") << 3 << 0 << 0 << true << true;
    }
    void deviceIdentityAndVersionThresholds()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, atLeast121);
        QFETCH(bool, atLeast23);
        QByteArray image = DeviceImage(0x100, 0x1234, major, minor, patch);
        // The model and version are read back from the image that DeviceImage built, using the
        // same size.
        const auto identity = widget_settings_panel::ReadDeviceIdentity(Raw(image), 0x100);
        QCOMPARE(int(identity.model), 0x1234);
        QCOMPARE(identity.IsAtLeast(1, 2, 1), atLeast121);
        QCOMPARE(identity.IsAtLeast(2, 3), atLeast23);
    }
};

CORDANE_TEST_MAIN(TestSettingsPanelFrame)
#include "tst_settings_panel_frame.moc"
