/*
 * Tests the advanced camera settings panel against door panel EEPROM images, driving it by mouse,
 * keyboard and wheel. CameraFixture builds an as-read image with the four camera level bytes at
 * CameraBase and copies it into an edited image. After Load the panel writes its edits into the
 * edited image, and a signal spy records each change report. Each test compares the edited bytes
 * with an expected image and checks the last report, the highlight style sheet, and the warning
 * shown at the first mouse press after each load.
 */
#include <QtTest>
#include <QAbstractItemView>
#include <QPushButton>
#include <QWheelEvent>

#include "eeprom__section_camera_advanced_settings.h"
#include "panel_test_support.h"
#include "widget_advanced_camera_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using CameraSection = eeprom__section_camera_advanced_settings;

namespace {

// The four level bytes start here in this order: brightness, contrast, saturation V, saturation U.
// The saturationUAndV expectations show this order.
constexpr uint32_t CameraBase = 0x1780;

// A door panel's image pair with the camera levels at the given indexes (saturation U and V alike).
struct CameraFixture
{
    // Levels are list indexes written as raw bytes, so the default 0 is the first item; on the
    // models below that item shows "-5".
    CameraFixture(uint32_t size, uint16_t model, int brightness = 0, int contrast = 0, int saturation = 0)
        : size(size)
    {
        asRead = DeviceImage(size, model, 2, 0, 0);
        // The setters write through Raw into asRead's own data. The copy into edited must come
        // after them, or the two images would start with different levels.
        CameraSection view(Raw(asRead), size, CameraBase);
        view.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(uint8_t(brightness));
        view.Set_AdvancedCameraSettings_OnboardCameraContrastLevel(uint8_t(contrast));
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(uint8_t(saturation));
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(uint8_t(saturation));
        edited = asRead;
        // The spy must exist before Load and before any edit, since every test reads reports from
        // it.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_advanced_camera_settings::EepromSection__AdvancedCameraParametersChanged);
        panel.show();
    }

    // Each call hands the panel the edited image to write and the as-read image to compare
    // against. Calling it again also re-arms the one-time warning.
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, CameraBase); }
    QComboBox *Combo(const char *name) { return panel.findChild<QComboBox *>(QLatin1String(name)); }
    QPushButton *Defaults() { return panel.findChild<QPushButton *>("btnRestoreDefaultValues"); }

    uint32_t size;
    QByteArray asRead;
    QByteArray edited;
    widget_advanced_camera_settings panel;
    std::unique_ptr<QSignalSpy> spy;
};

// A press that is not taken by the warning leaves the combo popup open. Closing it keeps later
// presses and tests working on a closed list.
SeenMessageBox PressCombo(QComboBox *combo)
{
    const SeenMessageBox seen = Press(combo);
    combo->hidePopup();
    return seen;
}

} // namespace

// Slots named with _data fill a row table, and the slot with the matching name runs once per row,
// reading the columns with QFETCH.
class TestCameraPanel : public QObject
{
    Q_OBJECT

private slots:
    // Choosing "0" stores the level itself on Pafe and the camera value of the table elsewhere.
    void perModelValues_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QByteArray>("levels"); // the four bytes after the edit
        // On Pafe only the chosen list's bytes change, with saturation writing V and U alike. On
        // Pado and Pemo all four bytes take new values even though only one list was edited.
        QTest::newRow("Pafe brightness") << 0x20000u << 25 << "cmbBrightnessValue" << QByteArray("\x05\x00\x00\x00", 4);
        QTest::newRow("Pafe saturation") << 0x20000u << 25 << "cmbSaturationValue" << QByteArray("\x00\x00\x05\x05", 4);
        QTest::newRow("Pado brightness") << 0x8000u << 16 << "cmbBrightnessValue" << QByteArray("\x20\x1E\x0F\x0F", 4);
        QTest::newRow("Pado contrast") << 0x8000u << 16 << "cmbContrastValue" << QByteArray("\xFB\x3E\x0F\x0F", 4);
        QTest::newRow("Pemo saturation") << 0x8000u << 18 << "cmbSaturationValue" << QByteArray("\xFB\x1E\x60\x60", 4);
    }
    void perModelValues()
    {
        QFETCH(uint32_t, size);
        QFETCH(int, model);
        QFETCH(QString, combo);
        QFETCH(QByteArray, levels);
        CameraFixture f(size, uint16_t(model));
        f.Load();
        // The levels loaded as 0 show as "-5", so index 5 is the "0" item.
        QCOMPARE(f.Combo(qPrintable(combo))->currentText(), QString("-5"));
        ChooseByKeyboard(f.Combo(qPrintable(combo)), 5);
        QByteArray expected = f.asRead;
        expected.replace(int(CameraBase), 4, levels);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        // A list whose value differs from the device is highlighted with this style sheet.
        QCOMPARE(f.Combo(qPrintable(combo))->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
        // Going back to the loaded item brings back the exact device bytes, and the report changes
        // to "0,1".
        ChooseByKeyboard(f.Combo(qPrintable(combo)), 0);
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    // The first mouse press after each load only warns; keyboard and wheel never do.
    void warningAtTheFirstPressOnly_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("brightness") << "cmbBrightnessValue";
        QTest::newRow("saturation") << "cmbSaturationValue";
        QTest::newRow("Defaults") << "btnRestoreDefaultValues";
    }
    void warningAtTheFirstPressOnly()
    {
        QFETCH(QString, control);
        // Levels of 2 make Defaults change all three lists. That is why the Defaults row expects
        // three reports.
        CameraFixture f(0x8000, 16, 2, 2, 2);
        f.Load();
        QWidget *widget = f.panel.findChild<QWidget *>(control);
        const SeenMessageBox first = Press(widget);
        QCOMPARE(first.count, 1);
        QCOMPARE(first.text, widget_advanced_camera_settings::TestCallWarningText());
        QCOMPARE(first.icon, QMessageBox::Warning);
        // The warning press does not open the popup. The second press opens it without a warning,
        // and PressCombo then closes it.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QVERIFY(!combo->view()->isVisible());
            QCOMPARE(PressCombo(combo).count, 0);
        } else {
            // The press that only warned must not have applied the defaults.
            QCOMPARE(f.edited, f.asRead);
            QCOMPARE(Press(widget).count, 0);
            QCOMPARE(Reports(*f.spy), QStringList({"1,1", "1,1", "1,1"}));
        }
        // A new load warns again at the next mouse press, here tried on a list not pressed before.
        f.Load();
        QCOMPARE(Press(f.Combo("cmbContrastValue")).count, 1);
    }

    void keyboardAndWheelDoNotWarn()
    {
        CameraFixture f(0x8000, 16, 2, 2, 2);
        f.Load();
        // The helper clicks OK on any box that appears and counts it, so a count of 0 proves that
        // neither input warned.
        const SeenMessageBox seen = answerMessageBoxes([&] {
            ChooseByKeyboard(f.Combo("cmbBrightnessValue"), 4);
            QComboBox *contrast = f.Combo("cmbContrastValue");
            // A delta of -120 is one notch downward, which moves contrast from index 2 to 3.
            QWheelEvent wheel(QPointF(5, 5), contrast->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(contrast, &wheel);
        }, pressOk);
        QCOMPARE(seen.count, 0);
        QCOMPARE(f.Combo("cmbBrightnessValue")->currentIndex(), 4);
        QCOMPARE(f.Combo("cmbContrastValue")->currentIndex(), 3);
        QCOMPARE(f.spy->count(), 3);
    }

    // "Defaults" runs one edit per list that really changes, each writing its own level.
    void defaults_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<QStringList>("reports");
        // On Pafe index 5 is the "0" item, so this row needs no edit and gives no report.
        QTest::newRow("all at 0 already") << 5 << 5 << 5 << QStringList();
        QTest::newRow("one differs") << 5 << 9 << 5 << QStringList({"1,1"});
        QTest::newRow("all differ") << 0 << 10 << 3 << QStringList({"1,1", "1,1", "1,1"});
    }
    void defaults()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, saturation);
        CameraFixture f(0x20000, 25, brightness, contrast, saturation);
        f.Load();
        Press(f.Defaults()); // the warning
        Press(f.Defaults());
        QTEST(Reports(*f.spy), "reports");
        QByteArray expected = f.asRead;
        // After Defaults all four bytes hold 5, the V byte included.
        expected.replace(int(CameraBase), 4, QByteArray(4, '\x05'));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    // Saturation U is shown; only the saturation list writes it, to U and V alike.
    void saturationUAndV()
    {
        CameraFixture f(0x20000, 25, 1, 1, 1);
        CameraSection(Raw(f.edited), f.size, CameraBase).Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(7);
        CameraSection(Raw(f.edited), f.size, CameraBase).Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(3);
        // Both images hold U=7 and V=3, so the panel sees no difference at load.
        f.asRead = f.edited;
        f.Load();
        // The list shows U, not V: index 7 minus 5 gives "2".
        QCOMPARE(f.Combo("cmbSaturationValue")->currentText(), QString("2"));
        ChooseByKeyboard(f.Combo("cmbBrightnessValue"), 2);
        // A brightness edit leaves the differing V and U bytes (3 and 7) as loaded.
        QCOMPARE(f.edited.mid(int(CameraBase), 4), QByteArray("\x02\x01\x03\x07", 4));
        QCOMPARE(f.Combo("cmbSaturationValue")->styleSheet(), QString());
        ChooseByKeyboard(f.Combo("cmbSaturationValue"), 4);
        // Picking index 4 writes 4 to both V and U, and the list is highlighted.
        QCOMPARE(f.edited.mid(int(CameraBase), 4), QByteArray("\x02\x01\x04\x04", 4));
        QCOMPARE(f.Combo("cmbSaturationValue")->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
    }
    // A list that shows its item of the load again, by whatever way, holds the device's bytes:
    // saturation's V byte too, which the list does not show.
    void editSequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("levels"); // brightness, contrast, saturation V and U
        QTest::addColumn<QString>("report");
        QTest::newRow("saturation picked") << QStringList{"cmbSaturationValue=4"} << QByteArray("\x01\x01\x04\x04", 4)
                                           << "1,1";
        // Picking index 7 again restores V=3 from the device instead of writing 7 to both bytes.
        QTest::newRow("saturation picked, then as loaded")
            << QStringList{"cmbSaturationValue=4", "cmbSaturationValue=7"} << QByteArray("\x01\x01\x03\x07", 4)
            << "0,1";
        QTest::newRow("defaults, then saturation as loaded")
            << QStringList{"Defaults", "cmbSaturationValue=7"} << QByteArray("\x05\x05\x03\x07", 4) << "1,1";
        // Brightness returns to its loaded value, but contrast still differs, so the report stays
        // "1,1".
        QTest::newRow("brightness picked, then as loaded")
            << QStringList{"cmbBrightnessValue=6", "cmbContrastValue=2", "cmbBrightnessValue=1"}
            << QByteArray("\x01\x02\x03\x07", 4) << "1,1";
    }
    void editSequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, levels);
        QFETCH(QString, report);
        CameraFixture f(0x20000, 25, 1, 1, 1);
        CameraSection(Raw(f.asRead), f.size, CameraBase).Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(7);
        CameraSection(Raw(f.asRead), f.size, CameraBase).Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(3);
        f.edited = f.asRead;
        f.Load();
        // This first press only warns, so a "Defaults" step in the table really applies the
        // defaults.
        Press(f.Defaults()); // the one-time warning
        for (const QString &step : steps) {
            // A step is either "list=index", chosen by keyboard, or a bare name, which presses
            // Defaults.
            const QStringList parts = step.split(QLatin1Char('='));
            if (parts.size() == 1)
                Press(f.Defaults());
            else
                ChooseByKeyboard(f.Combo(qPrintable(parts.at(0))), parts.at(1).toInt());
        }
        QByteArray expected = f.asRead;
        expected.replace(int(CameraBase), 4, levels);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), report);
        // Loaded again, every list shows what it shows now.
        CameraFixture fresh(f.size, 25);
        // A second panel loaded from the edited bytes, taken as both images, must show the same
        // item in every list as the edited panel.
        fresh.asRead = fresh.edited = f.edited;
        fresh.Load();
        for (const char *list : {"cmbBrightnessValue", "cmbContrastValue", "cmbSaturationValue"})
            QCOMPARE(Shown(fresh.Combo(list)), Shown(f.Combo(list)));
    }
};

CORDANE_TEST_MAIN(TestCameraPanel)
#include "tst_camera_panel.moc"
