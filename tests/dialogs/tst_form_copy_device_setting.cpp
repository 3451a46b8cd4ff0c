/*
 * Exercises the four-page copy-settings dialog: page 0 picks a model, page 1 a source device, page
 * 2 the setting groups and page 3 the targets, ending in a CopyDeviceEeprom emission. init() gives
 * each test a fresh CopyDialogRegistry and dialog. A test adds devices with an ID, model number,
 * firmware, address and name, then walks the pages with real clicks through helpers such as
 * reachGroups and reachTargets, so later pages are reached only as a user reaches them. Red rows
 * are recognised by background and missing check state, and a warning box opened by a click is
 * answered and returned as text for comparison.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "CopyDialogAnimation.h"
#include "copy_dialog_support.h"
#include "form_copy_device_setting.h"
#include "TestRegistry.h"

using Choice = form_copy_device_setting::CHOICE_COPY_DEVICE;

namespace {
// Every setting-group box by its object name.
const QStringList AllBoxes = {
    "CheckBox_Buttons",  "CheckBox_HTTP",     "CheckBox_IO",           "CheckBox_RFID",
    "CheckBox_RTSP",     "CheckBox_SIPSettings", "CheckBox_Users",     "CheckBox_VideoQuality",
    "CheckBox_Levels",   "CheckBox_CameraSettings", "CheckBox_Others", "CheckBox_Apt",
    "CheckBox_Codes",    "CheckBox_HomeScreen", "CheckBox_Ringtone",   "CheckBox_AudioSettings",
    "CheckBox_WebService", "CheckBox_Service", "CheckBox_Cameras",     "CheckBox_Intercoms",
    "CheckBox_Wiegand",  "CheckBox_ThermostatHeating", "CheckBox_ThermostatCooling", "CheckBox_Echo"};

// Expands space-separated short names into object names and sorts them. For example, "IO Apt"
// gives CheckBox_Apt, CheckBox_IO, which compares directly with the sorted output of boxesThat.
QStringList boxes(const QString &shortNames)
{
    QStringList names;
    for (const QString &name : shortNames.split(' ', Qt::SkipEmptyParts))
        names << "CheckBox_" + name;
    names.sort();
    return names;
}

// The tail of both not-available warnings, compared exactly, including each line's newline.
const QString OldFirmwareAdvice = "Upgrade the software with a version greater:\n - Pado/Pemo than 2.1.3\n"
                                  " - Mesk than 1.2.x\n - Mavo than 1.0.x\n - Corv than 1.0.x\n"
                                  " - Pasu than 1.0.x\n - Kenu than 1.3.x\n";
} // namespace

// The copy-settings dialog on the offscreen platform: its pages and buttons, the model list, the
// firmware minimums and target compatibility, the group rules, the orders, the copy with its
// record, the end of a copy and the hidden page.
class TestFormCopyDeviceSetting : public QObject
{
    Q_OBJECT
    std::unique_ptr<CopyDialogRegistry> site;
    // Parentless, created in init and reset in cleanup before site, so the dialog never outlives
    // the registry it was given.
    std::unique_ptr<form_copy_device_setting> dialog;

    // Aborts the whole run with qFatal when a name is missing, instead of returning null, so a
    // renamed widget stops every test at once.
    template <typename T> T *child(const QString &name)
    {
        T *found = dialog->findChild<T *>(name);
        if (!found)
            qFatal("no child %s", qPrintable(name));
        return found;
    }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QCheckBox *box(const QString &name) { return child<QCheckBox>(name); }
    QListWidget *sources() { return child<QListWidget>("listSource"); }
    QListWidget *targets() { return child<QListWidget>("listTarget"); }
    QComboBox *models() { return child<QComboBox>("cbModelDevice"); }
    // The index of the stacked page: 0 model, 1 source, 2 groups, 3 targets.
    int page() { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

    static QStringList texts(QListWidget *list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }
    static QStringList checkedTexts(QListWidget *list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                rows << list->item(row)->text();
        }
        return rows;
    }
    // A row counts as red only when all three hold: the background is 255,0,0 at alpha 230, the
    // user-checkable flag is off and there is no check-state data at all. The last two tell a red
    // row apart from an unchecked available one.
    static bool isRed(const QListWidgetItem *item)
    {
        return item->background().color() == QColor(255, 0, 0, 230)
               && !item->flags().testFlag(Qt::ItemIsUserCheckable)
               && !item->data(Qt::CheckStateRole).isValid();
    }
    // Matches by prefix and returns the first row that matches, so "10 - " finds whichever ID-10
    // device comes first. qFatal aborts when nothing matches, so the null return is never reached.
    static QListWidgetItem *rowWithText(QListWidget *list, const QString &prefix)
    {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(prefix))
                return list->item(row);
        }
        qFatal("no row %s", qPrintable(prefix));
        return nullptr;
    }
    // Takes a pointer to a member function so one loop serves both isEnabled and isChecked.
    // QWidget::isEnabled converts to a QAbstractButton member pointer because QAbstractButton
    // derives from QWidget.
    QStringList boxesThat(bool (QAbstractButton::*state)() const)
    {
        QStringList names;
        for (const QString &name : AllBoxes) {
            if ((box(name)->*state)())
                names << name;
        }
        names.sort();
        return names;
    }
    QStringList enabledBoxes() { return boxesThat(&QWidget::isEnabled); }
    QStringList checkedBoxes() { return boxesThat(&QAbstractButton::isChecked); }

    // Shows and enables the dialog before handing it the registry, since OnFinishCopyDevice leaves
    // it hidden and disabled. Handing it the registry fills the model list.
    void open()
    {
        dialog->setVisible(true);
        dialog->setEnabled(true);
        dialog->show();
        dialog->OnAddDeviceModelToCopyDeviceForm(&site->registry);
    }
    // A click on a row's text, answering any box it shows; the box's text or "".
    QString clickRow(QListWidget *list, QListWidgetItem *item)
    {
        // Scrolls first so the row's rectangle lies inside the viewport. The click lands 10 pixels
        // left of the row's right edge, at its vertical centre.
        list->scrollToItem(item);
        const QRect rect = list->visualItemRect(item);
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y())); },
            &pressOk);
        // Title and text are joined by '|', as in "Not Available|This device ...".
        return seen.shown() ? seen.title + "|" + seen.text : QString();
    }
    void release(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void releaseRadio(const char *name)
    {
        QTest::mouseClick(child<QRadioButton>(name), Qt::LeftButton, {}, QPoint(6, 8));
    }
    // Model, then source, then the groups page.
    void reachGroups(const QString &model, const QString &sourcePrefix)
    {
        open();
        models()->setCurrentText(model);
        release("btnNextFirstPage");
        // A source click that opens a warning would return its text and fail here, so the chosen
        // source must be available.
        QCOMPARE(clickRow(sources(), rowWithText(sources(), sourcePrefix)), QString());
        release("btnNextSecondPage");
        QCOMPARE(page(), 2);
    }
    void reachTargets(const QString &model, const QString &sourcePrefix)
    {
        reachGroups(model, sourcePrefix);
        release("btnNextThirdPage");
        QCOMPARE(page(), 3);
    }
    // Sets the check state directly, then clicks the row's text so the dialog recounts the
    // selection. The click does not toggle the box and must raise no warning.
    void tick(const QString &prefix)
    {
        QListWidgetItem *item = rowWithText(targets(), prefix);
        item->setCheckState(Qt::Checked);
        QCOMPARE(clickRow(targets(), item), QString());
    }

    // One device per model at or above its minimum, and some below.
    void addSite()
    {
        // The second argument is the device ID shown in the row text and the third is the model
        // number (16 for the Pado rows), followed by firmware, address and name. Rows read "ID -
        // name".
        site->add(0x01, 10, 16, "2.2.0", "172.20.1.10", "Gate");
        site->add(0x02, 11, 16, "2.2.4", "172.20.1.3", "Door");
        site->add(0x03, 12, 16, "2.1.9", "172.20.1.200", "Old minor");
        site->add(0x04, 13, 16, "2.1.2", "172.20.1.4", "Too old");
        site->add(0x05, 10, 16, "2.2.1", "172.20.1.5", "Shares ten");
        // Devices with ID 65535 never show as rows: the Pado sources list only 10, 10, 11, 12 and
        // 13, and Tarm's only device gives no source.
        site->add(0x06, 65535, 16, "2.2.0", "172.20.1.6", "");
        site->add(0x07, 20, 20, "1.0.0", "172.20.1.20", "Relays");
        site->add(0x08, 21, 27, "1.0.0", "172.20.1.21", "Kebo");
        site->add(0x09, 65535, 23, "1.0.0", "172.20.1.22", "");
        site->add(0x0A, 30, 17, "1.2.2", "172.20.1.30", "Hall");
        site->add(0x0B, 31, 17, "1.2.1", "172.20.1.31", "Hall old");
    }

private slots:
    void initTestCase()
    {
        // The copy signal carries a QList<QString>; registering it by that name lets QSignalSpy
        // and queued connections store the argument.
        qRegisterMetaType<QList<QString>>("QList<QString>");
    }
    void init()
    {
        site = std::make_unique<CopyDialogRegistry>();
        // A fresh parentless dialog for each test, so choices made on one test's pages never carry
        // into the next.
        dialog = std::make_unique<form_copy_device_setting>(nullptr);
    }
    void cleanup()
    {
        dialog.reset();
        site.reset();
    }

    // At first only the groups page's Next button is enabled; the others wait for a model, a
    // source or a target. The Echo box starts unchecked and disabled.
    void constructedOnItsFirstPage()
    {
        QCOMPARE(dialog->windowTitle(), QString("Copy Devices"));
        QCOMPARE(dialog->size(), QSize(501, 500));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(page(), 0);
        QVERIFY(!button("btnCopyDevice")->isEnabled());
        QVERIFY(!button("btnNextFirstPage")->isEnabled());
        QVERIFY(!button("btnNextSecondPage")->isEnabled());
        QVERIFY(button("btnNextThirdPage")->isEnabled());
        QVERIFY(!child<QGroupBox>("GroupBox")->isEnabled());
        QVERIFY(child<QLabel>("lblNumSelect")->isHidden());
        QVERIFY(!child<QLabel>("img")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!button("btnCopyDevice")->icon().isNull());
        QCOMPARE(button("btnCopyDevice")->iconSize(), QSize(18, 18));
        QVERIFY(!box("CheckBox_Echo")->isChecked());
        QVERIFY(!box("CheckBox_Echo")->isEnabled());
        QVERIFY(dialog->HiddenPage() == nullptr);
        QCOMPARE(dialog->findChildren<QCheckBox *>().size(), AllBoxes.size());
    }

    // The record is registered under its qualified name, which string-based connections need, and
    // is exactly 71 bytes of flags. A QVariant built from a null pointer yields a record whose
    // flags are all zero.
    void choiceRecordTravelsByItsName()
    {
        const int type = QMetaType::type("form_copy_device_setting::CHOICE_COPY_DEVICE");
        QVERIFY(type != QMetaType::UnknownType);
        QCOMPARE(QMetaType::sizeOf(type), 71);
        QCOMPARE(type, qMetaTypeId<Choice>());
        QVERIFY(QMetaType::type("QueltDevice") != QMetaType::UnknownType);
        const QVariant empty(type, nullptr);
        const Choice record = empty.value<Choice>();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.flags), 71), QByteArray(71, '\0'));
    }

    void picturesAndTooltipsComeFromTheResources_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"Pado.png", "Mesk.png", "Pemo.png", "Mavo.png", "Bilo.png", "Moru.png", "Corv.png",
                                 "Kenu.png", "PafeX.png", "PavaX.png", "copy-background.png", "copyIcon.png",
                                 "video_quality.png", "levels.png", "camera_settings.png", "others_1.png",
                                 "others_2.png", "home_screen.png", "audio_settings.png"})
            QTest::newRow(name) << QString(":/images/IconKeys/") + name;
    }
    // A null pixmap means the path is absent from the application's resources.
    void picturesAndTooltipsComeFromTheResources()
    {
        QFETCH(QString, path);
        QVERIFY(!QPixmap(path).isNull());
    }

    void tooltipsShowPictureAndText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        // Each tooltip is an HTML image tag followed by text. The runs of 58 and 101 spaces are
        // part of the expected strings and must match exactly.
        QTest::newRow("video quality") << "CheckBox_VideoQuality"
                                       << "<img src=':/images/IconKeys/video_quality.png'><br>Set the video quality "
                                          "of:<br> - Lan Voip Client" + QString(58, ' ')
                                              + "<br> - Monitor Quelt<br> - Wan voip client";
        QTest::newRow("levels") << "CheckBox_Levels"
                                << "<img src=':/images/IconKeys/levels.png'><br>Set the levels of:<br> - Microphone"
                                   "<br> - LoudSpeaker<br> - RingtoneVolume<br> - Max ringing time";
        QTest::newRow("camera") << "CheckBox_CameraSettings"
                                << "<img src=':/images/IconKeys/camera_settings.png'><br>Set the camera settings:"
                                   "<br> - Default camera id<br> - Aux camera<br> - Aux camera name<br> - Advanced "
                                   "camera settings";
        QTest::newRow("others") << "CheckBox_Others"
                                << "<img src=':/images/IconKeys/others_1.png'><img src=':/images/IconKeys/others_2.png'>"
                                   "<br> - Noise attenuation<br> - Keep Alive<br> - Languages";
        QTest::newRow("home screen") << "CheckBox_HomeScreen"
                                     << "<img src=':/images/IconKeys/home_screen.png'><br> - Home Screen";
        QTest::newRow("audio") << "CheckBox_AudioSettings"
                               << "<img src=':/images/IconKeys/audio_settings.png'><br><br> - Ring tone id"
                                      + QString(101, ' ') + "<br> - Ringing max time<br> - Noise Att.<br> - Privacy Time";
    }
    void tooltipsShowPictureAndText()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        QCOMPARE(box(name)->toolTip(), tooltip);
    }

    // The expected list is an empty first entry, then each of models 16, 17 and 23 once, named in
    // the order the registry's hash yields their devices. addSite's models 20 and 27 get no entry.
    void modelListLeavesOutBiloAndKebo()
    {
        addSite();
        open();
        QStringList expected{""};
        for (const QueltDevice &device : *site->registry.GetDevicesHash()) {
            const QString name = device.ModelID == 16 ? "Pado" : device.ModelID == 17 ? "Mesk"
                                 : device.ModelID == 23 ? "Tarm" : "";
            if (!name.isEmpty() && !expected.contains(name))
                expected << name;
        }
        QStringList shown;
        for (int index = 0; index < models()->count(); ++index)
            shown << models()->itemText(index);
        QCOMPARE(shown, expected);
        QCOMPARE(models()->currentIndex(), 0);
        QVERIFY(!button("btnNextFirstPage")->isEnabled());

        // A second opening lists each model once again.
        dialog->OnAddDeviceModelToCopyDeviceForm(&site->registry);
        QCOMPARE(models()->count(), expected.size());
    }

    // Tarm's only device here has ID 65535. Choosing the model still enables Next but lists no
    // source, and returning to the empty entry disables Next again.
    void modelOfUninitialisedDevicesGivesNoSource()
    {
        addSite();
        open();
        models()->setCurrentText("Tarm");
        QVERIFY(button("btnNextFirstPage")->isEnabled());
        QCOMPARE(sources()->count(), 0);
        models()->setCurrentIndex(0);
        QVERIFY(!button("btnNextFirstPage")->isEnabled());
    }

    // For each model, the minimum firmware gives an available row and the version below it a red
    // row. Tarm's minimum is 0.0.0 and Pilk has none, so 0.0.0 is available for both.
    void sourceRowsByFirmwareMinimum_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("available");
        const struct { int model; const char *name; const char *minimum; const char *below; } minimums[] = {
            {16, "Pado", "2.1.3", "2.1.2"}, {17, "Mesk", "1.2.2", "1.2.1"}, {18, "PemoV", "2.1.3", "2.0.9"},
            {19, "Mavo", "1.0.0", "0.9.9"}, {21, "Moru", "1.2.2", "1.1.7"}, {22, "Corv", "1.0.0", "0.9.255"},
            {24, "Kenu", "1.3.0", "1.2.9"}, {25, "Pafe", "1.0.0", "0.9.0"}, {28, "Pava", "1.0.0", "0.0.1"}};
        for (const auto &row : minimums) {
            QTest::addRow("%s at %s", row.name, row.minimum) << row.model << row.minimum << true;
            QTest::addRow("%s at %s", row.name, row.below) << row.model << row.below << false;
        }
        QTest::newRow("Tarm has minimum 0.0.0") << 23 << "0.0.0" << true;
        QTest::newRow("Pilk has no minimum") << 26 << "0.0.0" << true;
    }
    void sourceRowsByFirmwareMinimum()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(bool, available);
        site->add(0x01, 7, model, firmware, "172.20.1.7", "Front");
        open();
        // Index 1 is the only model listed after the empty first entry.
        models()->setCurrentIndex(1);
        QCOMPARE(sources()->count(), 1);
        QListWidgetItem *row = sources()->item(0);
        // The row text is the ID, " - ", then a space and the name, hence the two spaces before
        // Front.
        QCOMPARE(row->text(), QString("7 -  Front"));
        QCOMPARE(isRed(row), !available);
        if (available)
            QCOMPARE(row->checkState(), Qt::Unchecked);
        QCOMPARE(row->data(Qt::SizeHintRole).toSize(), QSize(-1, 30));
        QCOMPARE(row->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(row->data(Qt::UserRole).value<QueltDevice>().DeviceID, quint16(7));
        // Tarm and Pilk rows carry no icon, while every other model in the table has one.
        QCOMPARE(row->icon().isNull(), model == 23 || model == 26);
        QCOMPARE(sources()->iconSize(), QSize(30, 30));

        release("btnNextFirstPage");
        // A red source opens the old-firmware warning and keeps Next off; an available one opens
        // nothing and enables it.
        const QString warning = clickRow(sources(), row);
        QCOMPARE(warning, available ? QString()
                                    : "Not Available|This device isn't available because has old version that not "
                                      "support this feature.\n" + OldFirmwareAdvice);
        QCOMPARE(button("btnNextSecondPage")->isEnabled(), available);
    }

    // Clicking red 13 after available 11 turns Next off but leaves 11 checked, since the red row
    // has no check state to take.
    void redSourceAfterAnAvailableOneDisablesNext()
    {
        addSite();
        open();
        models()->setCurrentText("Pado");
        release("btnNextFirstPage");
        clickRow(sources(), rowWithText(sources(), "11 - "));
        QVERIFY(button("btnNextSecondPage")->isEnabled());
        QVERIFY(!clickRow(sources(), rowWithText(sources(), "13 - ")).isEmpty());
        QVERIFY(!button("btnNextSecondPage")->isEnabled());
        QCOMPARE(checkedTexts(sources()), QStringList{"11 -  Door"});
    }

    // Clicking 12 and then 11 leaves only 11 checked and current, so each source click unchecks
    // the earlier one.
    void sourceClickChecksOnlyItAndListsTargets()
    {
        addSite();
        open();
        models()->setCurrentText("Pado");
        QCOMPARE(texts(sources()), site->rowTexts(16));
        release("btnNextFirstPage");
        QCOMPARE(page(), 1);
        clickRow(sources(), rowWithText(sources(), "12 - "));
        clickRow(sources(), rowWithText(sources(), "11 - "));
        QCOMPARE(checkedTexts(sources()), QStringList{"11 -  Door"});
        QCOMPARE(sources()->currentItem()->text(), QString("11 -  Door"));
        QCOMPARE(texts(targets()), site->rowTexts(16, 11));
    }

    // Source 2.2.x: a target of another minor version, or below the minimum, is red.
    void targetsOfTheSameVersionAreAvailable_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("red");
        // Source 11 runs 2.2.4. Gate at 2.2.0 and Shares ten at 2.2.1 share 2.2 and meet the
        // minimum, while 12 at 2.1.9 has another minor version and 13 at 2.1.2 is below 2.1.3.
        QTest::newRow("source 11") << "11 - " << QStringList{"10 -  Gate", "10 -  Shares ten"}
                                   << QStringList{"12 -  Old minor", "13 -  Too old"};
        // Both devices with ID 10 are left out, the source and the one sharing its ID.
        QTest::newRow("source 10") << "10 -  Gate" << QStringList{"11 -  Door"}
                                   << QStringList{"12 -  Old minor", "13 -  Too old"};
        // Same major and minor as the source 2.1.9, but below the minimum 2.1.3.
        QTest::newRow("source 12") << "12 - " << QStringList()
                                   << QStringList{"10 -  Gate", "10 -  Shares ten", "11 -  Door", "13 -  Too old"};
    }
    void targetsOfTheSameVersionAreAvailable()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, available);
        QFETCH(QStringList, red);
        addSite();
        open();
        models()->setCurrentText("Pado");
        release("btnNextFirstPage");
        clickRow(sources(), rowWithText(sources(), source));
        QStringList shownAvailable;
        QStringList shownRed;
        for (int row = 0; row < targets()->count(); ++row)
            (isRed(targets()->item(row)) ? shownRed : shownAvailable) << targets()->item(row)->text();
        shownAvailable.sort();
        shownRed.sort();
        QCOMPARE(shownAvailable, available);
        QCOMPARE(shownRed, red);
    }

    // A red target has its own warning text; clicking it leaves the count label hidden and Copy
    // off.
    void redTargetWarnsAndCountsNothing()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        const QString warning = clickRow(targets(), rowWithText(targets(), "12 - "));
        QCOMPARE(warning, "Not Available|This feature isn't available for this device! Because the target device must "
                          "have the same version of the source device,or this device isn't available because has old "
                          "version that not support this feature.\n" + OldFirmwareAdvice);
        QVERIFY(child<QLabel>("lblNumSelect")->isHidden());
        QVERIFY(!button("btnCopyDevice")->isEnabled());
    }

    // Firmware rules over model and source firmware: the boxes enabled on the groups page.
    void groupRulesByModelAndFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("model_text");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("enabled");
        // Each row lists the boxes expected enabled. Every box not named must be disabled, and
        // none may be checked on arrival.
        const QString panel = "Buttons HTTP IO RFID RTSP SIPSettings Users VideoQuality Levels CameraSettings Others";
        QTest::newRow("Pado 2.2") << 16 << "Pado" << "2.2.0" << boxes(panel);
        // Pado at 2.1.3 loses HTTP and RTSP, which need 2.2.
        QTest::newRow("Pado below 2.2: no HTTP, no RTSP")
            << 16 << "Pado" << "2.1.3"
            << boxes("Buttons IO RFID SIPSettings Users VideoQuality Levels CameraSettings Others");
        QTest::newRow("Pafe") << 25 << "Pafe" << "1.0.0" << boxes(panel);
        QTest::newRow("Pava") << 28 << "Pava" << "1.0.0" << boxes("Buttons HTTP IO RFID SIPSettings Users Levels Others");
        const QString pemo = "Apt Codes HTTP IO RFID RTSP SIPSettings Users VideoQuality Levels CameraSettings "
                             "HomeScreen Others";
        // PemoV gains Wiegand from 2.4.0, and 2.3.9 still lacks it.
        QTest::newRow("PemoV 2.4: Wiegand") << 18 << "PemoV" << "2.4.0" << boxes(pemo + " Wiegand");
        QTest::newRow("PemoV 2.3.9") << 18 << "PemoV" << "2.3.9" << boxes(pemo);
        QTest::newRow("PemoV below 2.2")
            << 18 << "PemoV" << "2.1.3"
            << boxes("Apt Codes IO RFID SIPSettings Users VideoQuality Levels CameraSettings HomeScreen Others");
        const QString intercom = "Buttons IO Ringtone Service AudioSettings Others Cameras Intercoms";
        // Kenu adds the two thermostats at 1.4.0, and WebService is already there at 1.3.9.
        QTest::newRow("Kenu 1.4: thermostats") << 24 << "Kenu" << "1.4.0"
                                               << boxes(intercom + " WebService ThermostatHeating ThermostatCooling");
        QTest::newRow("Kenu 1.3.9") << 24 << "Kenu" << "1.3.9" << boxes(intercom + " WebService");
        QTest::newRow("Mesk") << 17 << "Mesk" << "1.2.2" << boxes(intercom + " SIPSettings");
        QTest::newRow("Mavo") << 19 << "Mavo" << "1.0.0" << boxes(intercom + " SIPSettings");
        QTest::newRow("Corv: no intercoms") << 22 << "Corv" << "1.0.0"
                                            << boxes("Buttons IO Ringtone SIPSettings AudioSettings Others");
        QTest::newRow("Tarm: none") << 23 << "Tarm" << "0.0.0" << QStringList();
        // No rule touches Wiegand and the thermostats: they keep their state (enabled, never changed).
        QTest::newRow("Moru") << 21 << "Moru" << "1.2.2" << boxes("Wiegand ThermostatHeating ThermostatCooling");
        QTest::newRow("Pilk") << 26 << "Pilk" << "1.0.0" << boxes("Wiegand ThermostatHeating ThermostatCooling");
    }
    void groupRulesByModelAndFirmware()
    {
        QFETCH(int, model);
        QFETCH(QString, model_text);
        QFETCH(QString, firmware);
        QFETCH(QStringList, enabled);
        site->add(0x01, 5, model, firmware, "172.20.1.5", "Source");
        reachGroups(model_text, "5 - ");
        QVERIFY(child<QGroupBox>("GroupBox")->isEnabled());
        QCOMPARE(enabledBoxes(), enabled);
        QCOMPARE(checkedBoxes(), QStringList());
        QVERIFY(!button("btnNextFirstPage")->isEnabled());
        QVERIFY(!button("btnNextSecondPage")->isEnabled());
        QVERIFY(button("btnNextThirdPage")->isEnabled());
    }

    // Select All of the groups: it does not look at the firmware; Wiegand and the thermostats
    // only where the rules left them enabled.
    void selectAllGroupsByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("model_text");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("enabledUnchecked");
        const QString panel = "Buttons HTTP IO RFID RTSP SIPSettings Users VideoQuality Levels CameraSettings Others";
        // Select All checks HTTP and RTSP on Pado 2.1.3 even though the groups page left them
        // disabled, and they end up enabled.
        QTest::newRow("Pado below 2.2 gets HTTP and RTSP") << 16 << "Pado" << "2.1.3" << boxes(panel) << QStringList();
        QTest::newRow("Pafe") << 25 << "Pafe" << "1.0.0" << boxes(panel) << QStringList();
        QTest::newRow("Pava") << 28 << "Pava" << "1.0.0" << boxes("Buttons HTTP IO RFID SIPSettings Users Levels Others")
                              << QStringList();
        const QString pemo = "Apt Codes HTTP IO RFID RTSP SIPSettings Users VideoQuality Levels CameraSettings "
                             "HomeScreen Others";
        QTest::newRow("PemoV 2.4 with Wiegand") << 18 << "PemoV" << "2.4.0" << boxes(pemo + " Wiegand") << QStringList();
        QTest::newRow("PemoV 2.2 without Wiegand") << 18 << "PemoV" << "2.2.0" << boxes(pemo) << QStringList();
        const QString intercom = "Buttons IO Ringtone Service AudioSettings Others Cameras";
        // Intercoms ends enabled but unchecked for Mesk, Mavo, Kenu and Corv; for Corv it was
        // disabled before Select All.
        QTest::newRow("Mesk") << 17 << "Mesk" << "1.2.2" << boxes(intercom + " SIPSettings") << boxes("Intercoms");
        QTest::newRow("Mavo") << 19 << "Mavo" << "1.0.0" << boxes(intercom + " SIPSettings") << boxes("Intercoms");
        QTest::newRow("Kenu 1.4 with thermostats")
            << 24 << "Kenu" << "1.4.0" << boxes(intercom + " WebService ThermostatHeating ThermostatCooling")
            << boxes("Intercoms");
        QTest::newRow("Kenu 1.3 without") << 24 << "Kenu" << "1.3.0" << boxes(intercom + " WebService")
                                          << boxes("Intercoms");
        QTest::newRow("Corv") << 22 << "Corv" << "1.0.0" << boxes("Buttons IO Ringtone SIPSettings AudioSettings Others")
                              << boxes("Intercoms");
        QTest::newRow("Tarm") << 23 << "Tarm" << "1.0.0" << QStringList() << QStringList();
        // For Moru, Select All checks nothing, and the three boxes no rule touches stay enabled.
        QTest::newRow("Moru") << 21 << "Moru" << "1.2.2" << QStringList()
                              << boxes("Wiegand ThermostatHeating ThermostatCooling");
    }
    void selectAllGroupsByModel()
    {
        QFETCH(int, model);
        QFETCH(QString, model_text);
        QFETCH(QString, firmware);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, enabledUnchecked);
        site->add(0x01, 5, model, firmware, "172.20.1.5", "Source");
        reachGroups(model_text, "5 - ");
        release("pb_selectAll");
        QCOMPARE(checkedBoxes(), checked);
        QStringList enabled = checked + enabledUnchecked;
        enabled.sort();
        QCOMPARE(enabledBoxes(), enabled);

        // Deselect All clears every check and keeps the enabled set that Select All left.
        release("pb_deselectAll");
        QCOMPARE(checkedBoxes(), QStringList());
        QCOMPARE(enabledBoxes(), enabled);
    }

    // Source 11's available targets are the two ID-10 rows, so Select All ticks 2. The label is
    // hidden by hand before Deselect All, which leaves it hidden and shows 0.
    void targetCountAndSelection()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        QLabel *count = child<QLabel>("lblNumSelect");
        tick("10 -  Gate");
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), QString("You have selected 1 devices"));
        QVERIFY(button("btnCopyDevice")->isEnabled());

        rowWithText(targets(), "10 -  Gate")->setCheckState(Qt::Unchecked);
        QCOMPARE(clickRow(targets(), rowWithText(targets(), "10 -  Gate")), QString());
        QCOMPARE(count->text(), QString("You have selected 0 devices"));
        QVERIFY(!button("btnCopyDevice")->isEnabled());

        release("btnSelectAllDevice");
        QCOMPARE(count->text(), QString("You have selected 2 devices"));
        QStringList ticked = checkedTexts(targets());
        ticked.sort();
        QCOMPARE(ticked, (QStringList{"10 -  Gate", "10 -  Shares ten"}));
        QVERIFY(button("btnCopyDevice")->isEnabled());

        count->hide();
        release("btnDeselectAllDevice");
        QCOMPARE(checkedTexts(targets()), QStringList());
        QCOMPARE(count->text(), QString("You have selected 0 devices"));
        QVERIFY(count->isHidden());
        QVERIFY(!button("btnCopyDevice")->isEnabled());
    }

    // Source 30 runs 1.2.2, and its only target, 31 at 1.2.1, is red because it is below Mesk's
    // minimum of 1.2.2. Select All skips red rows, so the count stays 0.
    void selectAllWithoutCompatibleTargetsKeepsCopyOff()
    {
        addSite();
        reachTargets("Mesk", "30 - ");
        QCOMPARE(texts(targets()), QStringList{"31 -  Hall old"});
        release("btnSelectAllDevice");
        QCOMPARE(child<QLabel>("lblNumSelect")->text(), QString("You have selected 0 devices"));
        QVERIFY(!button("btnCopyDevice")->isEnabled());
    }

    // By IP the sources come out as 11 at .3, Shares ten at .5, Gate at .10 and 12 at .200, with
    // red 13 dropped. The order shows the last parts compared as numbers, where text order would
    // put .10 and .200 before .3.
    void orderingRebuildsAvailableRowsUnchecked_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("targetList");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("sources by ID") << "rb_order_by_Id" << "rb_order_by_Ip" << false
                                       << QStringList{"10 - ", "10 - ", "11 - ", "12 - "};
        QTest::newRow("sources by IP") << "rb_order_by_Ip" << "rb_order_by_Id" << false
                                       << QStringList{"11 - ", "10 -  Shares", "10 -  Gate", "12 - "};
        QTest::newRow("targets by ID") << "rb_order_by_Id_2" << "rb_order_by_Ip_2" << true
                                       << QStringList{"10 - ", "10 - "};
        QTest::newRow("targets by IP") << "rb_order_by_Ip_2" << "rb_order_by_Id_2" << true
                                       << QStringList{"10 -  Shares", "10 -  Gate"};
    }
    void orderingRebuildsAvailableRowsUnchecked()
    {
        QFETCH(QString, radio);
        QFETCH(QString, other);
        QFETCH(bool, targetList);
        QFETCH(QStringList, order);
        addSite();
        if (targetList) {
            reachTargets("Pado", "11 - ");
            tick("10 -  Gate");
        } else {
            open();
            models()->setCurrentText("Pado");
            release("btnNextFirstPage");
            clickRow(sources(), rowWithText(sources(), "11 - "));
        }
        // The other radio is checked first, so the click has to move the exclusive choice.
        child<QRadioButton>(other)->setChecked(true);
        releaseRadio(radio.toLatin1().constData());
        QVERIFY(child<QRadioButton>(radio)->isChecked());
        QVERIFY(!child<QRadioButton>(other)->isChecked());
        QListWidget *list = targetList ? targets() : sources();
        QCOMPARE(list->count(), order.size());
        for (int row = 0; row < order.size(); ++row) {
            QVERIFY2(list->item(row)->text().startsWith(order[row]), qPrintable(list->item(row)->text()));
            QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
            QVERIFY(!isRed(list->item(row)));
        }
        // Rebuilding drops every check, so Next or Copy turns off.
        QVERIFY(!button(targetList ? "btnCopyDevice" : "btnNextSecondPage")->isEnabled());
    }

    // Both devices are below Pado's 2.1.3, so both rows are red; reordering keeps only available
    // rows and leaves the list empty.
    void orderingOnlyRedRowsEmptiesTheList()
    {
        site->add(0x01, 5, 16, "2.0.0", "172.20.1.5", "Old");
        site->add(0x02, 6, 16, "2.1.0", "172.20.1.6", "Old too");
        open();
        models()->setCurrentText("Pado");
        release("btnNextFirstPage");
        QCOMPARE(sources()->count(), 2);
        releaseRadio("rb_order_by_Ip");
        QCOMPARE(sources()->count(), 0);
    }

    // Each box sets its group in every block that has it; flags 67 and 70 have no box.
    void choiceRecordFromTheBoxes_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QSet<int>>("flags");
        QTest::newRow("none") << QStringList() << QSet<int>();
        // Each set holds the flag indices that box turns on; every other flag of the 71 must stay
        // 0.
        QTest::newRow("Buttons") << boxes("Buttons") << QSet<int>{0, 12, 24, 49, 60};
        QTest::newRow("I/O") << boxes("IO") << QSet<int>{1, 13, 25, 37, 50, 61, 66};
        QTest::newRow("SIP") << boxes("SIPSettings") << QSet<int>{2, 14, 26, 38, 56, 63};
        QTest::newRow("HTTP") << boxes("HTTP") << QSet<int>{3, 15, 27, 39, 68};
        QTest::newRow("RTSP") << boxes("RTSP") << QSet<int>{4, 16, 40};
        QTest::newRow("Users") << boxes("Users") << QSet<int>{5, 17, 28, 34};
        QTest::newRow("RFID") << boxes("RFID") << QSet<int>{6, 18, 29, 36};
        QTest::newRow("Video quality") << boxes("VideoQuality") << QSet<int>{7, 19, 41};
        QTest::newRow("Levels") << boxes("Levels") << QSet<int>{8, 20, 30, 42};
        QTest::newRow("Camera settings") << boxes("CameraSettings") << QSet<int>{9, 21, 43};
        QTest::newRow("Others") << boxes("Others") << QSet<int>{11, 23, 32, 46, 54, 65};
        QTest::newRow("Apartments") << boxes("Apt") << QSet<int>{33};
        QTest::newRow("Codes") << boxes("Codes") << QSet<int>{35};
        QTest::newRow("Home screen") << boxes("HomeScreen") << QSet<int>{44};
        QTest::newRow("Wiegand") << boxes("Wiegand") << QSet<int>{47};
        QTest::newRow("Service") << boxes("Service") << QSet<int>{48};
        QTest::newRow("Ringtone") << boxes("Ringtone") << QSet<int>{51, 62, 69};
        QTest::newRow("Audio settings") << boxes("AudioSettings") << QSet<int>{52, 64};
        QTest::newRow("Intercoms") << boxes("Intercoms") << QSet<int>{53};
        QTest::newRow("Cameras") << boxes("Cameras") << QSet<int>{55};
        QTest::newRow("Web service") << boxes("WebService") << QSet<int>{57};
        QTest::newRow("Thermostat heating") << boxes("ThermostatHeating") << QSet<int>{58};
        QTest::newRow("Thermostat cooling") << boxes("ThermostatCooling") << QSet<int>{59};
        QSet<int> everyFlag;
        for (int flag = 0; flag < 71; ++flag)
            everyFlag << flag;
        // The every-box row leaves Echo out, and flags 10, 22, 31 and 45 are excluded along with
        // 67 and 70.
        everyFlag -= QSet<int>{10, 22, 31, 45, 67, 70};
        QStringList everyBox = AllBoxes;
        everyBox.removeOne("CheckBox_Echo");
        QTest::newRow("every box") << everyBox << everyFlag;
    }
    void choiceRecordFromTheBoxes()
    {
        QFETCH(QStringList, checked);
        QFETCH(QSet<int>, flags);
        addSite();
        reachTargets("Pado", "11 - ");
        // Boxes are checked directly, even ones the rules disabled, so the record follows check
        // state alone.
        for (const QString &name : checked)
            box(name)->setChecked(true);
        tick("10 -  Gate");
        QSignalSpy copies(dialog.get(), &form_copy_device_setting::CopyDeviceEeprom);
        release("btnCopyDevice");
        QCOMPARE(copies.count(), 1);
        // Argument 2 is the record. Each index is checked separately, so a failure names the flag.
        const Choice record = copies.at(0).at(2).value<Choice>();
        for (int flag = 0; flag < 71; ++flag)
            QVERIFY2(record.flags[flag] == (flags.contains(flag) ? 1 : 0), qPrintable(QString::number(flag)));
    }

    void copySendsSourceTargetsAndRecordQueued()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        release("pb_selectAll");
        QVERIFY(box("CheckBox_Buttons")->isChecked());
        release("btnSelectAllDevice");
        // By the names main() uses, queued as into the engine's thread: the arguments must be queued.
        QTimer receiver;
        // The timer's start() serves as the receiving slot, and the long interval keeps it active
        // until checked.
        receiver.setInterval(60000);
        QVERIFY(QObject::connect(dialog.get(),
                                 SIGNAL(CopyDeviceEeprom(QString, QList<QString>, form_copy_device_setting::CHOICE_COPY_DEVICE)),
                                 &receiver, SLOT(start()), Qt::QueuedConnection));
        QSignalSpy copies(dialog.get(), &form_copy_device_setting::CopyDeviceEeprom);
        release("btnCopyDevice");
        QVERIFY(!dialog->isEnabled());
        QCOMPARE(page(), 3);
        QCOMPARE(copies.count(), 1);
        // Argument 0 is the source ID as text. Argument 1 holds each checked target's ID, the text
        // before " - ", in row order: here 10 twice, since both targets share that ID.
        QCOMPARE(copies.at(0).at(0).toString(), QString("11"));
        QList<QString> expected;
        for (int row = 0; row < targets()->count(); ++row) {
            if (targets()->item(row)->checkState() == Qt::Checked)
                expected << targets()->item(row)->text().split(" - ").first();
        }
        QCOMPARE(copies.at(0).at(1).value<QList<QString>>(), expected);
        QCOMPARE(expected, (QList<QString>{"10", "10"}));
        QCOMPARE(copies.at(0).at(2).value<Choice>().flags[0], uchar(1));
        // The queued start() runs only if the arguments could be copied into the event, so this
        // waits for the event loop to deliver it.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.isActive(), 30000);
    }

    void finishOfTheCopyResetsAndCloses()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        release("pb_selectAll");
        releaseRadio("rb_order_by_Ip_2");
        tick("10 -  Gate");
        release("btnCopyDevice");
        QVERIFY(!dialog->isEnabled());

        // The finish undoes a whole run: the dialog is hidden and still disabled on page 0 with
        // the empty model. Both lists are empty, and every group box and all four order radios are
        // unchecked.
        dialog->OnFinishCopyDevice();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->isEnabled());
        QCOMPARE(page(), 0);
        QCOMPARE(models()->currentIndex(), 0);
        QCOMPARE(sources()->count(), 0);
        QCOMPARE(targets()->count(), 0);
        QCOMPARE(checkedBoxes(), QStringList());
        for (const char *radio : {"rb_order_by_Id", "rb_order_by_Ip", "rb_order_by_Id_2", "rb_order_by_Ip_2"})
            QVERIFY(!child<QRadioButton>(radio)->isChecked());

        // The next opening starts again on the empty model.
        open();
        // open() enables the dialog again and refills the models, so Pado lists its sources anew.
        QVERIFY(dialog->isEnabled());
        QCOMPARE(models()->currentText(), QString());
        models()->setCurrentText("Pado");
        QCOMPARE(texts(sources()), site->rowTexts(16));
    }

    // close() alone returns to page 0 and clears the model, the group checks and the sources.
    void closingReturnsToTheFirstPage()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        release("pb_selectAll");
        tick("10 -  Gate");
        dialog->close();
        QCOMPARE(page(), 0);
        QCOMPARE(models()->currentIndex(), 0);
        QCOMPARE(checkedBoxes(), QStringList());
        QCOMPARE(sources()->count(), 0);
    }

    // Each Back clears the choices from the page it returns to onward. Back to groups unchecks the
    // groups, the target-order radio and the count; back to sources unchecks the source and its
    // order radio and turns Next off; back to models resets the model and empties the sources.
    void backButtons()
    {
        addSite();
        reachTargets("Pado", "11 - ");
        release("pb_selectAll");
        tick("10 -  Gate");
        releaseRadio("rb_order_by_Id_2");

        release("btnBackFourthPage");
        QCOMPARE(page(), 2);
        QCOMPARE(checkedBoxes(), QStringList());
        QVERIFY(!child<QRadioButton>("rb_order_by_Id_2")->isChecked());
        QCOMPARE(child<QLabel>("lblNumSelect")->text(), QString("You have selected 0 devices"));

        releaseRadio("rb_order_by_Id");
        release("btnBackThirdPage");
        QCOMPARE(page(), 1);
        QCOMPARE(checkedTexts(sources()), QStringList());
        QVERIFY(!child<QRadioButton>("rb_order_by_Id")->isChecked());
        QVERIFY(!button("btnNextSecondPage")->isEnabled());

        release("btnBackSecondPage");
        QCOMPARE(page(), 0);
        QCOMPARE(models()->currentIndex(), 0);
        QCOMPARE(sources()->count(), 0);
        QVERIFY(!button("btnNextFirstPage")->isEnabled());
    }

    // The window must be active for the key sequence to reach it. The first HiddenPageKeys opens a
    // CopyDialogAnimation covering the dialog's 501 by 500; the second removes it and leaves no
    // child. Each start prints the "EasterEgg" debug line, which ignoreMessage expects.
    void hiddenPagePlaysBothImagesByTheKeySequence()
    {
        open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::ignoreMessage(QtDebugMsg, "EasterEgg");
        QTest::keySequence(dialog.get(), form_copy_device_setting::HiddenPageKeys);
        CopyDialogAnimation *animation = dialog->HiddenPage();
        QVERIFY(animation != nullptr);
        QVERIFY(animation->isVisible());
        QCOMPARE(animation->geometry(), QRect(0, 0, 501, 500));
        QVERIFY(animation->Movie()->isValid());
        QVERIFY(animation->Movie()->frameCount() > 1);
        QCOMPARE(animation->Movie()->state(), QMovie::Running);
        // The second image follows the first, then the first again.
        QTRY_COMPARE_WITH_TIMEOUT(animation->CurrentImage(), 1, 30000);
        QVERIFY(animation->Movie()->isValid());
        QTRY_COMPARE_WITH_TIMEOUT(animation->CurrentImage(), 0, 30000);

        QTest::ignoreMessage(QtDebugMsg, "EasterEgg");
        QTest::keySequence(dialog.get(), form_copy_device_setting::HiddenPageKeys);
        QVERIFY(dialog->HiddenPage() == nullptr);
        QVERIFY(dialog->findChildren<CopyDialogAnimation *>().isEmpty());
    }

    // close() also tears down a running hidden page, leaving no animation child behind.
    void closingStopsTheHiddenPage()
    {
        open();
        QTest::ignoreMessage(QtDebugMsg, "EasterEgg");
        dialog->EasterEggStart();
        QVERIFY(dialog->HiddenPage() != nullptr);
        dialog->close();
        QVERIFY(dialog->HiddenPage() == nullptr);
        QVERIFY(dialog->findChildren<CopyDialogAnimation *>().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestFormCopyDeviceSetting)
#include "tst_form_copy_device_setting.moc"
