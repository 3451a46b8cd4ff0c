/*
 * Tests the BUTTONS page of the door-panel options dialog. It covers which button shows first,
 * which devices are offered, adding and deleting devices on a button within the limit of sixteen,
 * the cascade check box, per-button SIP calls and the identify feature. Each test builds a
 * DoorPanelBench, seeds its registry with site devices and its image with button records, opens
 * the dialog, and checks the widgets against the bytes in the dialog's edited image. putEntries
 * writes a record in the layout the dialog reads and record reads one back, so expected bytes are
 * built with the same helper.
 */
#include "door_panel_dialog_bench.h"
#include "../panels/panel_button_click.h"
#include "../panels/panel_test_support.h"

#include "eeprom__button_panel_calls.h"
#include "eeprom__section_sip_settings.h"
#include "genlib_cascadeflats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include "TestRegistry.h"

using namespace DoorPanelDialogTest;

namespace {

// Index of internal button 1 in the button list; the fresh dialog selects it, and so does a
// reported button code of 41.
constexpr int InternalOne = 40;

// Intercoms 10 to 25 on 192.168.1.10 to .25, a Kebo, a door panel, an I/O module, an audio intercom
// and an intercom not yet initialised.
void addSiteDevices(QueltDevices &registry, int intercoms = 16)
{
    // The default of 16 gives IDs 10 to 25; tests pass a smaller count to keep the offered list
    // short.
    for (int id = 10; id < 10 + intercoms; ++id)
        PanelRegistry::Add(registry, {quint16(id), 17, uchar(id), QStringLiteral("Flat %1").arg(id)});
    PanelRegistry::Add(registry, {40, 27, 40, QStringLiteral("Kebo")});
    PanelRegistry::Add(registry, {41, 25, 41, QStringLiteral("Side door")});
    PanelRegistry::Add(registry, {42, 20, 42, QStringLiteral("Lift")});
    PanelRegistry::Add(registry, {43, 22, 43, QStringLiteral("Porter")});
    // A device without an ID, which is not offered.
    PanelRegistry::Add(registry, {QueltDevices::NOT_INITIALISED_ID, 17, 44, QStringLiteral("New")});
}

// Puts devices on a button of the image as the device would hold them.
void putEntries(QByteArray &image, int button, const QList<quint16> &ids)
{
    // Each button has a 97-byte record from offset 0x480: up to sixteen 6-byte entries, then the
    // count at offset 96. For button 40 the record starts at 0x480 + 3880.
    const int record = 0x480 + button * 97;
    for (int entry = 0; entry < ids.size(); ++entry) {
        // An entry holds the ID's low byte and then its high byte, followed by 192, 168, 1 and the
        // ID's low byte once more; device 25 gives 19 00 c0 a8 01 19.
        image[record + entry * 6] = char(ids.at(entry) & 0xFF);
        image[record + entry * 6 + 1] = char(ids.at(entry) >> 8);
        image[record + entry * 6 + 2] = char(192);
        image[record + entry * 6 + 3] = char(168);
        image[record + entry * 6 + 4] = char(1);
        image[record + entry * 6 + 5] = char(ids.at(entry));
    }
    // The count follows the entries; a test that needs a count above the list size writes that
    // byte itself.
    image[record + 96] = char(ids.size());
}

QStringList column(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 0)->text();
    return texts;
}

QStringList items(QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

QByteArray record(const DoorPanelBench &bench, int button)
{
    // Reads the dialog's edited image, not the image passed to open, so the result shows what the
    // dialog changed.
    return QByteArray(reinterpret_cast<const char *>(bench.edited()) + 0x480 + button * 97, 97);
}

// The button list of the BUTTONS page, shown as the installer opens the page.
QComboBox *shownChooseButton(DoorPanelBench &bench)
{
    // Page index 1 is the BUTTONS page. The dialog can hold more than one list of this name,
    // because an action panel has one too, so only the visible one is taken; the result is null if
    // none is shown.
    bench.tabs()->setCurrentIndex(1);
    for (QComboBox *combo : bench.tabs()->currentWidget()->findChildren<QComboBox *>(QStringLiteral("cmbChooseButton")))
        if (combo->isVisible())
            return combo;
    return nullptr;
}

// Picks the entry by its display text, "ID -  description" with two spaces, and presses Add;
// findText gives -1 for a text that is not offered, which leaves no item chosen.
void addChosen(DoorPanelBench &bench, const QString &text)
{
    auto *available = bench.find<QComboBox>("cmbIntercomsAvailableToAdd");
    available->setCurrentIndex(available->findText(text));
    bench.find<QPushButton>("btnAddIntercomToButton")->click();
}

} // namespace

class TestDoorPanelButtons : public QObject
{
    Q_OBJECT

private slots:
    // The page's own list holds the buttons; an action panel for a call button has a list of the
    // same name.
    void freshDialogShowsInternalButtonOne()
    {
        DoorPanelBench bench(16);
        addSiteDevices(bench.registry);
        QByteArray image = DoorPanelImage(16);
        // Ends up with a known flat and ID 99 on internal button 1; the registry lacks 99, so the
        // table shows it as NO DESCRIPTION.
        putEntries(image, InternalOne, {12, 99});
        bench.open(image);
        auto *choose = shownChooseButton(bench);
        QVERIFY(choose);
        // 42 buttons, with the external ones first and the two internal ones last.
        QCOMPARE(choose->count(), 42);
        QCOMPARE(choose->itemText(0), QString("BUTTON EXT. 1"));
        QCOMPARE(choose->itemText(41), QString("BUTTON INT. 2"));
        QCOMPARE(choose->currentIndex(), InternalOne);
        QCOMPARE(column(bench.find<QTableWidget>("tableDevicesLinkedToAButton")),
                 QStringList({"12 -  Flat 12", "99 -  NO DESCRIPTION"}));
        QCOMPARE(bench.find<QPushButton>("btnIdentifyButton")->text(), QString("Identify Button"));
    }

    // Kebo intercoms, door panels and devices without an ID are never offered; a device already on
    // the button is not offered again, though it may be on another button.
    void devicesOffered()
    {
        DoorPanelBench bench(16);
        // With three intercoms the site holds IDs 10 to 12. ID 11 is already on the shown button
        // and 12 sits on button 0, so the offer is 10, 12, Lift and Porter, while Kebo, Side door
        // and the uninitialised device are left out.
        addSiteDevices(bench.registry, 3);
        QByteArray image = DoorPanelImage(16);
        putEntries(image, InternalOne, {11});
        putEntries(image, 0, {12});
        bench.open(image);
        QStringList offered = items(bench.find<QComboBox>("cmbIntercomsAvailableToAdd"));
        // Sorted, so the check does not depend on the order of the list.
        offered.sort();
        QCOMPARE(offered, QStringList({"10 -  Flat 10", "12 -  Flat 12", "42 -  Lift", "43 -  Porter"}));
    }

    void addingUpToSixteen()
    {
        DoorPanelBench bench(25);
        addSiteDevices(bench.registry);
        QByteArray image = DoorPanelImage(25);
        bench.open(image);
        auto *table = bench.find<QTableWidget>("tableDevicesLinkedToAButton");
        auto *add = bench.find<QPushButton>("btnAddIntercomToButton");
        // Adds all sixteen intercoms, IDs 10 to 25, one at a time.
        for (int id = 10; id < 26; ++id)
            addChosen(bench, QStringLiteral("%1 -  Flat %1").arg(id));
        QCOMPARE(table->rowCount(), 16);
        const QByteArray full = record(bench, InternalOne);
        QCOMPARE(int(uchar(full.at(96))), 16);
        // The sixteenth entry, at offset 15 × 6 = 90, holds device 25 in the layout putEntries
        // writes.
        QCOMPARE(full.mid(15 * 6, 6), QByteArray::fromHex("1900c0a80119"));
        QVERIFY(bench.applyEnabled());
        // A seventeenth device raises the warning; the record and the table stay as they were, and
        // Add stays enabled because devices are still on offer.
        const SeenMessageBox seen = answerMessageBoxes([&] { addChosen(bench, "42 -  Lift"); }, pressOk);
        QCOMPARE(seen.text, QString("CANNOT ADD MORE THAN 16 DEVICES TO ONE BUTTON"));
        QCOMPARE(record(bench, InternalOne), full);
        QCOMPARE(table->rowCount(), 16);
        QVERIFY(add->isEnabled());
    }

    void countAboveSixteenCountsAsSixteen()
    {
        DoorPanelBench bench(16);
        addSiteDevices(bench.registry, 2);
        QByteArray image = DoorPanelImage(16);
        putEntries(image, InternalOne, {10});
        // A count byte of 200 with only one real entry: the dialog shows sixteen rows and treats
        // the button as full.
        image[0x480 + InternalOne * 97 + 96] = char(200);
        bench.open(image);
        QCOMPARE(bench.find<QTableWidget>("tableDevicesLinkedToAButton")->rowCount(), 16);
        const QByteArray before = record(bench, InternalOne);
        const SeenMessageBox seen = answerMessageBoxes([&] { addChosen(bench, "11 -  Flat 11"); }, pressOk);
        QCOMPARE(seen.text, QString("CANNOT ADD MORE THAN 16 DEVICES TO ONE BUTTON"));
        QCOMPARE(record(bench, InternalOne), before);
    }

    void addingTheLastOfferedDisablesAdd()
    {
        DoorPanelBench bench(28);
        // The site holds a single device, so once it is added nothing is left to offer and Add
        // turns off.
        PanelRegistry::Add(bench.registry, {10, 17, 10, QStringLiteral("Flat 10")});
        bench.open();
        auto *add = bench.find<QPushButton>("btnAddIntercomToButton");
        QVERIFY(add->isEnabled());
        addChosen(bench, "10 -  Flat 10");
        QVERIFY(!add->isEnabled());
        QCOMPARE(record(bench, InternalOne).left(6), QByteArray::fromHex("0a00c0a8010a"));
    }

    void deleting_data()
    {
        QTest::addColumn<QList<quint16>>("entries");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<bool>("cascade");
        QTest::addColumn<QList<quint16>>("left");
        QTest::addColumn<bool>("offeredAgain");
        QTest::addColumn<bool>("cascadeAfter");
        // A deleted known device is offered again, while ID 99 is not in the registry and so is
        // not offered. The cascade rows show that deleting keeps the cascade on with two devices
        // left and turns it off at one.
        QTest::newRow("known device") << QList<quint16>{10, 11, 12} << 11 << false << QList<quint16>{10, 12} << true
                                      << false;
        QTest::newRow("unknown address") << QList<quint16>{10, 99} << 99 << false << QList<quint16>{10} << false
                                         << false;
        QTest::newRow("cascade keeps two") << QList<quint16>{10, 11, 12} << 10 << true << QList<quint16>{11, 12}
                                           << true << true;
        QTest::newRow("cascade down to one") << QList<quint16>{10, 11} << 11 << true << QList<quint16>{10} << true
                                             << false;
    }
    void deleting()
    {
        QFETCH(QList<quint16>, entries);
        QFETCH(int, deleted);
        QFETCH(bool, cascade);
        QFETCH(QList<quint16>, left);
        QFETCH(bool, offeredAgain);
        QFETCH(bool, cascadeAfter);
        DoorPanelBench bench(25);
        addSiteDevices(bench.registry, 3);
        QByteArray image = DoorPanelImage(25);
        putEntries(image, InternalOne, entries);
        // Sets up a cascade on the shown button with as many devices as there are entries.
        if (cascade)
            GENLIB__CascadeFlat_Init(reinterpret_cast<unsigned char *>(image.data()) + 0x2A00, InternalOne,
                                     quint8(entries.size()), 20);
        bench.open(image);
        auto *table = bench.find<QTableWidget>("tableDevicesLinkedToAButton");
        QCOMPARE(bench.find<QCheckBox>("chkCascadeEnabled")->isChecked(), cascade);
        bench.tabs()->setCurrentIndex(1);
        // The table lists the entries in record order, so an entry's index is its row, and column
        // 1 of that row holds its delete button.
        const int row = entries.indexOf(quint16(deleted));
        qobject_cast<QToolButton *>(table->cellWidget(row, 1))->click();
        QByteArray expected = DoorPanelImage(25);
        putEntries(expected, InternalOne, left);
        // The remaining entries must match a record built from the left list, moved up with no
        // gap; the bytes after them are not compared.
        QCOMPARE(record(bench, InternalOne).left(left.size() * 6), QByteArray(expected.constData() + 0x480 + 40 * 97,
                                                                              left.size() * 6));
        QCOMPARE(int(uchar(record(bench, InternalOne).at(96))), left.size());
        QCOMPARE(table->rowCount(), left.size());
        // Searches the offered texts for the "ID -  " prefix of the deleted device.
        const bool offered = items(bench.find<QComboBox>("cmbIntercomsAvailableToAdd")).join(',').contains(
            QStringLiteral("%1 -  ").arg(deleted));
        QCOMPARE(offered, offeredAgain);
        QCOMPARE(bench.find<QCheckBox>("chkCascadeEnabled")->isChecked(), cascadeAfter);
        QCOMPARE(GENLIB__CascadeFlat_GetType(bench.edited() + 0x2A00, InternalOne) != 0, cascadeAfter);
        // The dialog is wide while a cascade is on and narrow otherwise.
        QCOMPARE(bench.dialog->width(), cascadeAfter ? bench.dialog->WideWidth() : bench.dialog->NarrowWidth());
    }

    void deleteWithoutMatchChangesNothing()
    {
        DoorPanelBench bench(16);
        addSiteDevices(bench.registry, 2);
        QByteArray image = DoorPanelImage(16);
        putEntries(image, InternalOne, {10, 11});
        bench.open(image);
        const QByteArray before = record(bench, InternalOne);
        // Calls the delete slot with an ID that is not on the button; the record and the table
        // must stay unchanged.
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnBtnDeleteRemoteDeviceFromButtonClicked",
                                          Q_ARG(int, 77)));
        QCOMPARE(record(bench, InternalOne), before);
        QCOMPARE(bench.find<QTableWidget>("tableDevicesLinkedToAButton")->rowCount(), 2);
    }

    // The box is refused on firmware without cascades, by a press and by the keyboard alike.
    void cascadeCheckBox_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Firmware>("firmware");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("refused");
        // Pado refuses the box on 2.0.0 and accepts it from 2.0.1, while Pava accepts it on 1.0.0.
        // Each Pado case is tried by mouse and by Space.
        QTest::newRow("Pado 2.0.0") << 16 << Firmware{2, 0, 0} << false << true;
        QTest::newRow("Pado 2.0.0, Space") << 16 << Firmware{2, 0, 0} << true << true;
        QTest::newRow("Pado 2.0.1") << 16 << Firmware{2, 0, 1} << false << false;
        QTest::newRow("Pado 2.0.1, Space") << 16 << Firmware{2, 0, 1} << true << false;
        QTest::newRow("Pava 1.0.0") << 28 << Firmware{1, 0, 0} << false << false;
    }
    void cascadeCheckBox()
    {
        QFETCH(int, model);
        QFETCH(Firmware, firmware);
        QFETCH(bool, byKeyboard);
        QFETCH(bool, refused);
        DoorPanelBench bench{quint16(model)};
        addSiteDevices(bench.registry, 2);
        QByteArray image = DoorPanelImage(quint16(model), firmware);
        putEntries(image, InternalOne, {10, 11});
        bench.open(image);
        // Mouse and key events need the window to be shown on screen.
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get()));
        bench.tabs()->setCurrentIndex(1);
        auto *box = bench.find<QCheckBox>("chkCascadeEnabled");
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                if (byKeyboard) {
                    box->setFocus();
                    QTest::keyClick(box, Qt::Key_Space);
                } else {
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
                }
            },
            pressOk);
        // A refusal shows one message box and leaves the box unchecked, the cascade type at 0 and
        // the dialog narrow; an accepted click sets type 1 and widens the dialog.
        QCOMPARE(seen.count, refused ? 1 : 0);
        QCOMPARE(box->isChecked(), !refused);
        QCOMPARE(GENLIB__CascadeFlat_GetType(bench.edited() + 0x2A00, InternalOne), quint8(refused ? 0 : 1));
        QCOMPARE(bench.dialog->width(), refused ? bench.dialog->NarrowWidth() : bench.dialog->WideWidth());
    }

    void sipCallPerButton()
    {
        DoorPanelBench bench(16);
        QByteArray image = DoorPanelImage(16, Firmware{2, 6, 0});
        // Turns the SIP client on in the image before opening, on firmware 2.6.0, so the
        // per-button call settings are offered.
        eeprom__section_sip_settings(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()), 0x3700)
            .Set_SipSettings__ClientIsEnabled(true);
        bench.open(image);
        auto *choose = shownChooseButton(bench);
        QVERIFY(choose);
        choose->setCurrentIndex(3);
        QWidget *sipCall = bench.find<QWidget>("widgetDoorPanelSipCallSettings");
        // Takes the first combo and line edit of the call widget; value(0) gives null if there is
        // none, which the next check catches.
        auto *kind = sipCall->findChildren<QComboBox *>().value(0);
        auto *target = sipCall->findChildren<QLineEdit *>().value(0);
        QVERIFY(kind && target);
        kind->setCurrentIndex(1);
        target->setFocus();
        QTest::keyClicks(target, "flat4");
        // Each button keeps a 64-byte call at 0x1920 + button × 64, and the typed target is stored
        // with a closing zero.
        const QByteArray stored(reinterpret_cast<const char *>(bench.edited()) + 0x1920 + 3 * 64, 6);
        QCOMPARE(stored, QByteArray("flat4\0", 6));
        QVERIFY(bench.applyEnabled());
        // Back to a button without a call, and again: the panel shows each button's own call.
        choose->setCurrentIndex(4);
        QCOMPARE(kind->currentIndex(), 0);
        choose->setCurrentIndex(3);
        QCOMPARE(target->text(), QString("flat4"));
        // Clearing the call puts the image back as read: nothing left to apply.
        kind->setCurrentIndex(0);
        QVERIFY(!bench.applyEnabled());
    }

    // A button's SIP call target the panel refuses keeps the record's bytes as shown and holds Apply
    // off while it shows; Apply comes back when the target is mended, another button is shown or
    // the SIP client is switched off. The record keeps ASCII: a SIP ID with a letter beyond it is
    // refused, but the one the device holds ("Città") is kept as it is, also when typed again.
    // Steps: "pick N" the call type, "type X" the target ("paste X" pasted whole), "button N" shown,
    // "written" the device took Apply, "client off" on the SIP page.
    void editSequencesRefusedSipTarget_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("applyEnabled");
        QTest::addColumn<QByteArray>("record");
        // The target stored for button 3 before opening, padded with zeros to six bytes.
        const QByteArray stored("201\0\0\0", 6);
        const QByteArray citta("Citt\xE0\0", 6);
        QTest::newRow("direct picked, no address") << stored << QStringList{"pick 2"} << true << false << stored;
        QTest::newRow("direct picked, a SIP ID typed")
            << stored << QStringList{"pick 2", "type 202"} << true << false << stored;
        QTest::newRow("a SIP ID typed, then emptied")
            << stored << QStringList{"type 2019", "type "} << true << false << stored;
        // An address is accepted: the record holds its four bytes followed by port 5070 as two
        // bytes, high byte first.
        QTest::newRow("direct picked, an address typed")
            << stored << QStringList{"pick 2", "type 10.0.0.9:5070"} << false << true << QByteArray::fromHex("0a00000913ce");
        QTest::newRow("another button's call, this one emptied")
            << stored << QStringList{"button 4", "pick 1", "type x", "button 3", "type "} << true << false << stored;
        QTest::newRow("another button's call, this one emptied, the other shown")
            << stored << QStringList{"button 4", "pick 1", "type x", "button 3", "type ", "button 4"} << false << true
            << stored;
        QTest::newRow("emptied, then the SIP client off")
            << stored << QStringList{"type ", "client off"} << false << true << stored;
        QTest::newRow("a letter beyond ASCII") << stored << QStringList{"type door-\u0142"} << true << false << stored;
        QTest::newRow("an ID the record cannot keep") << stored << QStringList{"paste Citt\u00E0"} << true << false << stored;
        QTest::newRow("Città emptied") << citta << QStringList{"type "} << true << false << citta;
        QTest::newRow("Città emptied, another button shown")
            << citta << QStringList{"type ", "button 4"} << false << false << citta;
        QTest::newRow("Città with a letter added") << citta << QStringList{"paste Citt\u00E0x"} << true << false << citta;
        QTest::newRow("Città typed again after an edit")
            << citta << QStringList{"type Citt", "paste Citt\u00E0"} << false << false << citta;
        // After the write, 2019 is what the device holds; emptying it is refused, so the record
        // keeps those bytes.
        QTest::newRow("an ID written, then emptied")
            << stored << QStringList{"type 2019", "written", "type "} << true << false << QByteArray("2019\0", 5);
        QTest::newRow("an ID written, then emptied, another button shown")
            << stored << QStringList{"type 2019", "written", "type ", "button 4"} << false << false
            << QByteArray("2019\0", 5);
    }
    void editSequencesRefusedSipTarget()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, steps);
        QFETCH(bool, warned);
        QFETCH(bool, applyEnabled);
        QFETCH(QByteArray, record);
        DoorPanelBench bench(16);
        QByteArray image = DoorPanelImage(16, Firmware{2, 6, 0});
        eeprom__section_sip_settings(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()), 0x3700)
            .Set_SipSettings__ClientIsEnabled(true);
        // Puts the stored target in place for button 3 before the dialog reads the image.
        image.replace(0x1920 + 3 * 64, stored.size(), stored);
        bench.open(image);
        auto *choose = shownChooseButton(bench);
        QVERIFY(choose);
        choose->setCurrentIndex(3);
        auto *kind = bench.find<QComboBox>("cmbSipCallType");
        auto *target = bench.find<QLineEdit>("txtSip_IdOrIp_ToCall");
        // The stored target shows as read; fromLatin1 stops at the first zero byte.
        QCOMPARE(target->text(), QString::fromLatin1(stored.constData()));
        for (const QString &step : steps) {
            // The argument is all the text after the first space, so "type " gives an empty text
            // and empties the field.
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("pick ")))
                PanelTest::ChooseByKeyboard(kind, argument.toInt());
            else if (step.startsWith(QLatin1String("type ")))
                PanelTest::TypeText(target, argument);
            else if (step.startsWith(QLatin1String("paste ")))
                PanelTest::PasteText(target, argument);
            else if (step.startsWith(QLatin1String("button ")))
                choose->setCurrentIndex(argument.toInt());
            else if (step == QLatin1String("written"))
                answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(ShownId, true); }, pressOk);
            else
                PanelTest::ClickIndicator(bench.find<QCheckBox>("chkSipClientEnabled"));
        }
        QCOMPARE(bench.find<QLabel>("lblSip_IdOrIp_ToCall__Warnings")->isVisible(), warned);
        QCOMPARE(bench.applyEnabled(), applyEnabled);
        const QByteArray held(reinterpret_cast<const char *>(bench.edited()) + 0x1920 + 3 * 64, record.size());
        // Compared as spaced hex, so a failure shows which bytes differ.
        QCOMPARE(held.toHex(' '), record.toHex(' '));
    }

    void identify_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("selected");
        // Codes 1 to 42 select the button at index code − 1. Other codes, and presses from another
        // device, leave the label empty and internal button 1 selected.
        QTest::newRow("external 7") << 100 << 7 << "Detected Button EXT. 7" << 6;
        QTest::newRow("internal 1") << 100 << 41 << "Detected Button INT. 1" << 40;
        QTest::newRow("internal 2") << 100 << 42 << "Detected Button INT. 2" << 41;
        QTest::newRow("code 43 ignored") << 100 << 43 << "" << 40;
        QTest::newRow("code 0 ignored") << 100 << 0 << "" << 40;
        QTest::newRow("another device") << 101 << 7 << "" << 40;
    }
    void identify()
    {
        QFETCH(int, sender);
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(int, selected);
        DoorPanelBench bench(16);
        bench.open();
        auto *identifyButton = bench.find<QPushButton>("btnIdentifyButton");
        // Identify then waits for a press: the button shows a prompt and stays off until a press
        // is taken.
        identifyButton->click();
        QCOMPARE(identifyButton->text(), QString("Press a Button.."));
        QVERIFY(!identifyButton->isEnabled());
        // Reports a press the way the panel would, with a sender ID and a button code.
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnOutdoorPanelButtonPressed",
                                          Q_ARG(unsigned short, quint16(sender)), Q_ARG(unsigned short, quint16(code))));
        QCOMPARE(bench.find<QLabel>("lbl_identifyButton")->text(), label);
        QCOMPARE(shownChooseButton(bench)->currentIndex(), selected);
        // An ignored press leaves Identify off and still waiting.
        QCOMPARE(identifyButton->isEnabled(), !label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(identifyButton->text(), QString("Identify Another Button"));
    }

    void identifyIsRefusedOffline()
    {
        DoorPanelBench bench(25, true);
        bench.open();
        const SeenMessageBox seen =
            answerMessageBoxes([&] { bench.find<QPushButton>("btnIdentifyButton")->click(); }, pressOk);
        // Offline, Identify shows a message and does not start waiting.
        QVERIFY(seen.text.startsWith("This feature is not available while in OFFLINE MODE"));
        QCOMPARE(bench.find<QPushButton>("btnIdentifyButton")->text(), QString("Identify Button"));
    }

    // A stored MQTT broker that fails the check does not block Apply while nobody edits it.
    void storedMqttValuesNeverBlockApply()
    {
        DoorPanelBench bench(16);
        addSiteDevices(bench.registry, 1);
        QByteArray image = DoorPanelImage(16);
        // Setting this byte to 1 makes the dialog show the MQTT client as on, as the next check
        // proves; the broker values stay as the image holds them.
        image[0x24B0] = 1;
        bench.open(image);
        QVERIFY(bench.find<QCheckBox>("ChkEnableMqttClient")->isChecked());
        // An edit elsewhere turns Apply on, and the dialog's own section must still count as
        // valid.
        addChosen(bench, "10 -  Flat 10");
        QVERIFY(bench.dialog->SectionFlags().Valid(DoorPanelSectionFlags::Own));
        QVERIFY(bench.applyEnabled());
    }
};

CORDANE_TEST_MAIN(TestDoorPanelButtons)
#include "tst_door_panel_buttons.moc"
