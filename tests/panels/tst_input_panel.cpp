/*
 * Drives the input-settings panel against an in-memory device image and checks the bytes it writes
 * and the signals it emits. InputBench writes a mode and the name "Bell" at BASE, copies the image
 * as the as-read one, and loads input 2 with any message box answered by OK. Tests act through
 * child widgets found by object name, then compare the edited image with the as-read one patched
 * at the expected offsets.
 */
#include "io_panel_test_support.h"

#include "eeprom__section_input_settings.h"
#include "widget_device_input_settings.h"

#include <QCheckBox>
#include <QLabel>
#include "TestRegistry.h"

using namespace IoPanelTest;
using PanelTest::Raw;

namespace {

// Input 2 of a Kebo-sized image unless a test gives another model.
struct InputBench
{
    // BASE is the second input base the hosts test lists for model 27, so Load with input 2 reads
    // the section the constructor wrote.
    static const uint32_t SIZE = 0x20000;
    static const uint32_t BASE = 0x3450;
    QByteArray edited;
    QByteArray asRead;
    widget_device_input_settings panel;
    // Both spies exist from construction, so they also record anything emitted during Load; the
    // tests rely on that to prove loading stays silent.
    QSignalSpy changes{&panel, &widget_device_input_settings::EepromSection__InputParametersChanged};
    QSignalSpy actions{&panel, &widget_device_input_settings::InputActionSettings_SetEnabled};

    explicit InputBench(uint16_t model, uint8_t mode = widget_device_input_settings::IN_MODE__DO_ACTION)
        : edited(OwnImage(SIZE, model, 1, 0))
    {
        eeprom__section_input_settings view(Raw(edited), SIZE, BASE);
        view.Set_InputSettings__Mode(mode);
        view.Set_InputSettings__Name(QStringLiteral("Bell"));
        // Copying after the writes makes both images equal, so the loaded panel starts with no
        // pending change.
        asRead = edited;
    }
    SeenMessageBox Load()
    {
        // Runs the load under answerMessageBoxes so a modal box, such as the unknown-model error,
        // is answered with OK instead of blocking the test.
        return answerMessageBoxes([&] { panel.SetWidgetParameters(Raw(edited), Raw(asRead), SIZE, BASE, 2); }, pressOk);
    }
    QCheckBox *Box() { return Find<QCheckBox>(&panel, "chkUseInputAsLocalBell"); }
    QLineEdit *Name() { return Find<QLineEdit>(&panel, "txtInputName"); }
    QLabel *Warning() { return Find<QLabel>(&panel, "lblInputName__Warnings"); }
};

} // namespace

class TestInputPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterSignalTypes(); }

    // The local-bell box by model; loading emits neither signal and changes nothing.
    void localBellByModel_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("box");
        const QString none;
        QTest::newRow("Pado") << quint16(16) << 1 << false << false << none;
        QTest::newRow("PemoV") << quint16(18) << 1 << false << false << none;
        QTest::newRow("Bilo") << quint16(20) << 1 << false << false << none;
        QTest::newRow("Pafe") << quint16(25) << 1 << false << false << none;
        QTest::newRow("Pilk") << quint16(26) << 1 << false << false << none;
        QTest::newRow("Pava") << quint16(28) << 1 << false << false << none;
        QTest::newRow("Mesk, local bell") << quint16(17) << 1 << true << true << none;
        QTest::newRow("Mavo, actions") << quint16(19) << 2 << true << false << none;
        QTest::newRow("Moru, local bell") << quint16(21) << 1 << true << true << none;
        QTest::newRow("Corv, local bell") << quint16(22) << 1 << true << true << none;
        QTest::newRow("Kenu, actions") << quint16(24) << 2 << true << false << none;
        QTest::newRow("Kebo, actions") << quint16(27) << 2 << true << false << none;
        // Model 99 matches no model the panel knows, so loading shows a box with this text and the
        // local-bell box stays hidden.
        QTest::newRow("unknown model") << quint16(99) << 1 << false << false
                                       << QStringLiteral("ERROR INPUT, MODEL NOT FOUND");
    }
    void localBellByModel()
    {
        QFETCH(quint16, model);
        QFETCH(int, mode);
        QFETCH(bool, shown);
        QFETCH(bool, ticked);
        QFETCH(QString, box);
        InputBench bench(model, uint8_t(mode));
        const SeenMessageBox seen = bench.Load();
        QCOMPARE(seen.text, box);
        if (seen.shown())
            QCOMPARE(seen.icon, QMessageBox::Critical);
        // isVisibleTo is used because the panel itself is never shown, so isVisible would be false
        // for every row.
        QCOMPARE(bench.Box()->isVisibleTo(&bench.panel), shown);
        QCOMPARE(bench.Box()->isChecked(), ticked);
        QCOMPARE(bench.Name()->text(), QStringLiteral("Bell"));
        QVERIFY(bench.changes.isEmpty());
        QVERIFY(bench.actions.isEmpty());
        // The slot is called through the meta-object because a hidden box can't be clicked;
        // invokeMethod returns false if no slot of that name takes a bool.
        QVERIFY(QMetaObject::invokeMethod(&bench.panel, "OnCheckBoxParameter_Changed", Q_ARG(bool, true)));
        // Where the box is hidden, even a direct call must leave the image untouched and emit no
        // action signal.
        if (!shown) {
            QCOMPARE(bench.edited, bench.asRead);
            QVERIFY(bench.actions.isEmpty());
        }
    }

    // Ticking makes the input a local bell and switches its actions off; clearing the reverse.
    void localBellSwitchesActions()
    {
        InputBench bench(27);
        bench.Load();
        bench.Box()->click();
        // The only expected change is the byte patched with "01" at BASE; any other difference
        // fails the comparison.
        QCOMPARE(ModelImageCheck::Differences(bench.edited, Patched(bench.asRead, InputBench::BASE, "01")), QString());
        QCOMPARE(bench.actions.count(), 1);
        // The action signal carries input number 2 from Load, then false because the input became
        // a local bell.
        QCOMPARE(bench.actions.at(0).at(0).toUInt(), 2u);
        QCOMPARE(bench.actions.at(0).at(1).toBool(), false);
        QCOMPARE(PanelTest::Reports(bench.changes), QStringList{QStringLiteral("1,1")});
        QVERIFY(bench.Name()->styleSheet().isEmpty());
        // Clearing emits the action signal with true and returns the image to its as-read bytes,
        // so the report goes back to "0,1".
        bench.Box()->click();
        QCOMPARE(bench.actions.at(1).at(1).toBool(), true);
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("0,1"));
        QCOMPARE(bench.edited, bench.asRead);
    }

    void names()
    {
        InputBench bench(24);
        bench.Load();
        // Typing 35 characters leaves 31 in the field and in the image at BASE + 2, so the name is
        // capped at 31 characters.
        PanelTest::TypeText(bench.Name(), QString(35, QLatin1Char('i')));
        QCOMPARE(bench.Name()->text(), QString(31, QLatin1Char('i')));
        QCOMPARE(bench.Name()->cursorPosition(), 31);
        QCOMPARE(ModelImageCheck::Differences(bench.edited, PatchedText(bench.asRead, InputBench::BASE + 2, QByteArray(31, 'i'))),
                 QString());
        const QByteArray valid = bench.edited;
        // A name of only spaces shows the warning and is not stored, yet a report is still
        // emitted.
        PanelTest::TypeText(bench.Name(), QStringLiteral("  "));
        QVERIFY(bench.Warning()->isVisibleTo(&bench.panel));
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,0"));
        QCOMPARE(bench.edited, valid);
        PanelTest::TypeText(bench.Name(), QStringLiteral("Back"));
        QVERIFY(!bench.Warning()->isVisibleTo(&bench.panel));
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,1"));
        // A valid name that differs from the as-read one gets a style sheet; typing the original
        // "Bell" back clears it and the report returns to "0,1".
        QVERIFY(!bench.Name()->styleSheet().isEmpty());
        PanelTest::TypeText(bench.Name(), QStringLiteral("Bell"));
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("0,1"));
        QVERIFY(bench.Name()->styleSheet().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestInputPanel)
#include "tst_input_panel.moc"
