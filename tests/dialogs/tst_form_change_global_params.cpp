/*
 * Drives the global-parameters dialog through its public slots and child widgets to check its
 * fixed layout and window modality. It also checks how the dialog fills its two time lists from a
 * QueltDevices registry, what it emits for each button and how it handles the engine's reply. Most
 * tests build a ShownDialog, which stores a calling and a ringing time, binds the dialog to the
 * registry and shows it, so each test starts from a known stored pair. Requests are read from a
 * signal spy on UpdateDevicesGlobalParams. The reply is simulated by calling OnGlobalParamsUpdated
 * while a watcher presses Ok on the box it opens, and the registry only takes the new times after
 * that reply.
 */
#include <QtTest>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include "../app/messagebox_watcher.h"
#include "../panels/panel_test_support.h"
#include "QueltDevices.h"
#include "form_change_global_params.h"
#include "TestRegistry.h"

// QRect is the column type for the geometry rows in formWidgets_data and
// placementBesideParent_data.
Q_DECLARE_METATYPE(QRect)

using PanelTest::ChooseByKeyboard;

namespace {
// The exact sheet the dialog puts on a time list whose selection differs from the stored value. It
// is compared as a whole string, so its text must match the dialog's character for character; an
// empty sheet means the list matches the stored value.
const QString changedStyle = "QComboBox:enabled { background-color: #f0a665; }";

// A registry with stored times and the dialog shown on it.
struct ShownDialog
{
    // Declared first so it is destroyed last: the dialog is its child and is a separate member, so
    // destroying the parent first would delete the dialog twice.
    QWidget parent;
    // Declared before the dialog, which keeps a pointer to it after SetQueltDevices, so the dialog
    // goes before the registry does.
    QueltDevices registry;
    form_change_global_params dialog{&parent};
    // Records each UpdateDevicesGlobalParams emission. Argument 0 is the calling time and argument
    // 1 the ringing time, both as ushort; argument 2 is the date and time and argument 3 the
    // only-date-and-time flag.
    QSignalSpy requests{&dialog, &form_change_global_params::UpdateDevicesGlobalParams};

    // The times must be stored before SetQueltDevices and OnShow_GlobalParamsForm, because showing
    // reads the registry to choose list entries. For example, ShownDialog(60, 30) ends with
    // calling on item 5 and ringing on item 2.
    ShownDialog(int calling, int ringing)
    {
        DevicesGlobalParams stored;
        stored.Set_CallingMaxTime(calling);
        stored.Set_RingingMaxTime(ringing);
        registry.SetDevicesGlobalParams(stored);
        dialog.SetQueltDevices(&registry);
        dialog.OnShow_GlobalParamsForm();
    }
    // findChild by object name returns null for an absent name, so a renamed widget surfaces where
    // the pointer is used.
    template <typename T> T *child(const char *name) { return dialog.findChild<T *>(name); }
    QComboBox *calling() { return child<QComboBox>("cmbCallingMaxTime"); }
    QComboBox *ringing() { return child<QComboBox>("cmbRingingMaxTime"); }
    QCheckBox *pcClock() { return child<QCheckBox>("chkUseThisPcDateAndTime"); }
    // A real left click at the button's centre, so the dialog's clicked connections run as they
    // would for a user.
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Simulates the engine's reply: OnGlobalParamsUpdated runs inside answerMessageBoxes, whose
    // second callable presses Ok on each box that appears. The returned record holds the title,
    // text, icon, buttons and count of the boxes seen.
    SeenMessageBox answer(bool bOnlyDateTime)
    {
        return answerMessageBoxes([&] { dialog.OnGlobalParamsUpdated(bOnlyDateTime); },
                                  [](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    }
    // Reads the registry's pair back, so a test can tell whether a reply wrote the new times.
    QPair<int, int> stored() const
    {
        const DevicesGlobalParams params = registry.GetDevicesGlobalParams();
        return {params.Get_CallingMaxTime(), params.Get_RingingMaxTime()};
    }
};
}

class TestFormChangeGlobalParams : public QObject
{
    Q_OBJECT
private slots:
    // Minimum and maximum both equal 379 by 572, so resize(600, 700) is clamped back. Construction
    // alone must leave the dialog hidden and parented.
    void designedSizeIsFixed()
    {
        QWidget parent;
        form_change_global_params dialog(&parent);
        QCOMPARE(dialog.size(), QSize(379, 572));
        QCOMPARE(dialog.minimumSize(), QSize(379, 572));
        QCOMPARE(dialog.maximumSize(), QSize(379, 572));
        dialog.resize(600, 700);
        QCOMPARE(dialog.size(), QSize(379, 572));
        QCOMPARE(dialog.parentWidget(), &parent);
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.windowTitle(), QString("Device Global Parameters"));
    }

    // The parent is shown first so the window-modal dialog can block it. The dialog is the active
    // modal widget only while it is visible.
    void blocksItsParentWhileOpen()
    {
        QWidget parent;
        parent.show();
        form_change_global_params dialog(&parent);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        dialog.show();
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        dialog.hide();
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Geometry is compared exactly, so moving a widget in the form means updating this table. Text
    // is empty for widgets that are neither buttons nor labels, where it is not checked.
    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("calling") << "cmbCallingMaxTime" << "LazyPopupComboBox" << "" << QRect(20, 80, 61, 22);
        QTest::newRow("ringing") << "cmbRingingMaxTime" << "LazyPopupComboBox" << "" << QRect(20, 150, 61, 22);
        QTest::newRow("calling label") << "lblCallingMaxTime" << "QLabel" << "Conversation Max Time"
                                       << QRect(20, 50, 291, 21);
        QTest::newRow("ringing label") << "lblRingingMaxTime" << "QLabel" << "Ringing Max Time"
                                       << QRect(20, 120, 301, 21);
        QTest::newRow("calling unit") << "label_3" << "QLabel" << "seconds" << QRect(90, 80, 211, 21);
        QTest::newRow("ringing unit") << "label_4" << "QLabel" << "seconds" << QRect(90, 150, 161, 21);
        QTest::newRow("title") << "lblTitle" << "QLabel" << "DEVICES GLOBAL PARAMETERS" << QRect(20, 20, 331, 21);
        QTest::newRow("apply") << "btnApplyGlobalParams" << "QPushButton" << "Apply All Changes"
                               << QRect(20, 520, 331, 41);
        QTest::newRow("calendar") << "widgetCalendar" << "QCalendarWidget" << "" << QRect(20, 340, 256, 151);
        QTest::newRow("time") << "widgetTime" << "QTimeEdit" << "" << QRect(20, 310, 118, 22);
        QTest::newRow("line") << "line" << "Line" << "" << QRect(10, 190, 361, 16);
        QTest::newRow("date label") << "lblDevicesTimeAndDate" << "QLabel" << "Devices Date And Time"
                                    << QRect(20, 210, 321, 21);
        QTest::newRow("update time") << "btnUpdateDevicesTimeAndDate" << "QPushButton"
                                     << "Update Devices Time And Date" << QRect(20, 270, 331, 23);
        QTest::newRow("pc time") << "chkUseThisPcDateAndTime" << "QCheckBox" << "Use This PC Date And Time"
                                 << QRect(20, 240, 261, 21);
    }
    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        // No parent is needed here, since every widget checked is a direct child of the dialog
        // itself.
        form_change_global_params dialog;
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), &dialog);
        const QString actualClass = widget->metaObject()->className();
        // A separator line is a plain QFrame at run time; it is mapped to "Line" so the table can
        // name it as the form does.
        QCOMPARE(actualClass == "QFrame" ? QString("Line") : actualClass, className);
        QCOMPARE(widget->geometry(), geometry);
        // Text is compared only for buttons and labels; the combos, calendar, time edit and line
        // skip this check.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
    }

    void timeFormatAndCalendarHeader()
    {
        form_change_global_params dialog;
        QCOMPARE(dialog.findChild<QTimeEdit *>("widgetTime")->displayFormat(), QString("HH:mm:ss"));
        // NoVerticalHeader hides the week-number column, which keeps the calendar inside its
        // 256-pixel width.
        QCOMPARE(dialog.findChild<QCalendarWidget *>("widgetCalendar")->verticalHeaderFormat(),
                 QCalendarWidget::NoVerticalHeader);
    }

    // A stored value off the steps leaves its list without a selection, named as the list writes
    // its times, and an Apply without an edit sends it unchanged.
    void showSelectsStoredValues_data()
    {
        QTest::addColumn<int>("calling");
        QTest::addColumn<int>("ringing");
        QTest::addColumn<int>("callingItem");
        QTest::addColumn<int>("ringingItem");
        QTest::addColumn<QString>("callingWords");
        QTest::addColumn<QString>("ringingWords");
        // Both lists step by 10 from 10. Calling item n holds 10·(n+1), so 60 is item 5 and 900 is
        // item 89; ringing stops at 120 (item 11), so 30 is item 2. A matched value leaves the
        // placeholder empty.
        QTest::newRow("on the steps") << 60 << 30 << 5 << 2 << "" << "";
        QTest::newRow("last steps") << 900 << 120 << 89 << 11 << "" << "";
        // 15 falls between steps and 0 below the first, so both lists show index -1 with the
        // number as placeholder text.
        QTest::newRow("between steps") << 15 << 0 << -1 << -1 << "15" << "0";
        // 200 is calling item 19, but 130 lies past ringing's last step of 120.
        QTest::newRow("ringing beyond its list") << 200 << 130 << 19 << -1 << "" << "130";
        QTest::newRow("ringing 45") << 60 << 45 << 5 << -1 << "" << "45";
    }
    void showSelectsStoredValues()
    {
        QFETCH(int, calling);
        QFETCH(int, ringing);
        QFETCH(int, callingItem);
        QFETCH(int, ringingItem);
        QFETCH(QString, callingWords);
        QFETCH(QString, ringingWords);
        ShownDialog shown(calling, ringing);
        // OnShow_GlobalParamsForm both fills the lists and shows the dialog.
        QVERIFY(shown.dialog.isVisible());
        QCOMPARE(shown.calling()->currentIndex(), callingItem);
        QCOMPARE(shown.ringing()->currentIndex(), ringingItem);
        QCOMPARE(shown.calling()->placeholderText(), callingWords);
        QCOMPARE(shown.ringing()->placeholderText(), ringingWords);
        QCOMPARE(shown.calling()->count(), 90);
        QCOMPARE(shown.calling()->itemText(89), QString("900"));
        QCOMPARE(shown.ringing()->count(), 12);
        QCOMPARE(shown.ringing()->itemText(11), QString("120"));
        QCOMPARE(shown.calling()->styleSheet(), QString());
        QCOMPARE(shown.ringing()->styleSheet(), QString());
        // Each show ticks the PC-clock box, which keeps the calendar and time edit disabled.
        QVERIFY(shown.pcClock()->isChecked());
        QVERIFY(!shown.child<QCalendarWidget>("widgetCalendar")->isEnabled());
        QVERIFY(!shown.child<QTimeEdit>("widgetTime")->isEnabled());

        // With no edit, Apply still sends the stored numbers, even those with no list entry such
        // as 15 or 130.
        shown.click("btnApplyGlobalParams");
        QCOMPARE(shown.requests.count(), 1);
        QCOMPARE(shown.requests[0][0].value<ushort>(), ushort(calling));
        QCOMPARE(shown.requests[0][1].value<ushort>(), ushort(ringing));
        // Apply All sends the flag false; the date-and-time button sends true, as
        // answerToEachButton checks.
        QCOMPARE(shown.requests[0][3].toBool(), false);
    }

    // Each list sends the time it shows, or the stored one while it has no selection: a change of
    // the other list keeps it, and an entry picked from it replaces it.
    void eachListSendsItsOwnTime_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("calling");
        QTest::addColumn<int>("ringing");
        // Stored 60 and 45: picking 120 in the calling list leaves ringing at index -1 showing 45,
        // so Apply sends 120 and 45.
        QTest::newRow("calling changed, ringing 45 kept") << "cmbCallingMaxTime" << "120" << 120 << 45;
        // 20 is ringing item 1, and calling stays on its stored 60.
        QTest::newRow("ringing picked") << "cmbRingingMaxTime" << "20" << 60 << 20;
    }
    void eachListSendsItsOwnTime()
    {
        QFETCH(QString, changed);
        QFETCH(QString, picked);
        QFETCH(int, calling);
        QFETCH(int, ringing);
        ShownDialog shown(60, 45);
        auto *list = shown.child<QComboBox>(changed.toLatin1().constData());
        ChooseByKeyboard(list, list->findText(picked));
        QCOMPARE(list->styleSheet(), changedStyle);
        // True when the calling list was the one changed. The ringing list must then still have no
        // selection, show the stored 45 and carry no highlight.
        const bool ringingKept = changed != "cmbRingingMaxTime";
        QCOMPARE(shown.ringing()->currentIndex(), ringingKept ? -1 : 1);
        if (ringingKept)
            QCOMPARE(shown.ringing()->placeholderText(), QString("45"));
        QCOMPARE(shown.ringing()->styleSheet(), ringingKept ? QString() : changedStyle);

        shown.click("btnApplyGlobalParams");
        QCOMPARE(shown.requests.count(), 1);
        QCOMPARE(shown.requests[0][0].value<ushort>(), ushort(calling));
        QCOMPARE(shown.requests[0][1].value<ushort>(), ushort(ringing));
        // A reply without the only-date-and-time flag writes the sent pair into the registry.
        shown.answer(false);
        QCOMPARE(shown.stored(), qMakePair(calling, ringing));
    }

    void changeHighlightsOnlyThatCombo_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("otherName");
        QTest::newRow("calling") << "cmbCallingMaxTime" << "cmbRingingMaxTime";
        QTest::newRow("ringing") << "cmbRingingMaxTime" << "cmbCallingMaxTime";
    }
    // setCurrentIndex alone toggles the highlight, and moving back to the stored index removes it.
    // The highlight therefore follows any difference from the stored value, not whether an edit
    // took place.
    void changeHighlightsOnlyThatCombo()
    {
        QFETCH(QString, comboName);
        QFETCH(QString, otherName);
        ShownDialog shown(60, 30);
        auto *combo = shown.dialog.findChild<QComboBox *>(comboName);
        auto *other = shown.dialog.findChild<QComboBox *>(otherName);
        const int storedIndex = combo->currentIndex();
        combo->setCurrentIndex(storedIndex + 1);
        QCOMPARE(combo->styleSheet(), changedStyle);
        QCOMPARE(other->styleSheet(), QString());
        combo->setCurrentIndex(storedIndex);
        QCOMPARE(combo->styleSheet(), QString());

        // A new showing refills from the registry and drops a leftover highlight.
        combo->setCurrentIndex(storedIndex + 1);
        shown.dialog.OnShow_GlobalParamsForm();
        QCOMPARE(combo->currentIndex(), storedIndex);
        QCOMPARE(combo->styleSheet(), QString());
    }

    // Apply All sends false, writes the pair on reply and closes. The date-and-time button sends
    // true, leaves the registry alone and stays open.
    void answerToEachButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("onlyDateTime");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("storedChanged");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("apply all") << "btnApplyGlobalParams" << false << "Devices Global Parameters Updated!"
                                   << true << false;
        QTest::newRow("date and time") << "btnUpdateDevicesTimeAndDate" << true << "Devices Date And Time Updated!"
                                       << false << true;
    }
    void answerToEachButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, onlyDateTime);
        QFETCH(QString, message);
        QFETCH(bool, storedChanged);
        QFETCH(bool, staysOpen);
        ShownDialog shown(60, 30);
        // On a non-editable combo, setCurrentText selects the entry with that text, so 120 and 40
        // become the current items and both lists are highlighted.
        shown.calling()->setCurrentText("120");
        shown.ringing()->setCurrentText("40");
        shown.click(button.toLatin1().constData());
        QCOMPARE(shown.requests.count(), 1);
        QCOMPARE(shown.requests[0][0].value<ushort>(), ushort(120));
        QCOMPARE(shown.requests[0][1].value<ushort>(), ushort(40));
        QCOMPARE(shown.requests[0][3].toBool(), onlyDateTime);
        // The dialog disables itself between its request and the engine's reply; the reply enables
        // it again.
        QVERIFY(!shown.dialog.isEnabled());
        QCOMPARE(shown.stored(), qMakePair(60, 30)); // only after the engine's answer

        const SeenMessageBox seen = shown.answer(onlyDateTime);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(shown.dialog.isEnabled());
        QCOMPARE(shown.stored(), storedChanged ? qMakePair(120, 40) : qMakePair(60, 30));
        QCOMPARE(shown.dialog.isVisible(), staysOpen);
        // After the date-and-time reply the registry still holds 60 and 30, so the lists keep
        // their highlight; after Apply All it is cleared.
        QCOMPARE(shown.calling()->styleSheet(), onlyDateTime ? changedStyle : QString());
    }

    // Unticking the PC-clock box enables both pickers and resets them to now, replacing the
    // 01:02:03 set before the click. The two-second margin covers the clock moving between the
    // click and the check.
    void pickedOrPcDateAndTime()
    {
        ShownDialog shown(60, 30);
        auto *calendar = shown.child<QCalendarWidget>("widgetCalendar");
        auto *time = shown.child<QTimeEdit>("widgetTime");
        time->setTime(QTime(1, 2, 3));
        QTest::mouseClick(shown.pcClock(), Qt::LeftButton);
        QVERIFY(calendar->isEnabled());
        QVERIFY(time->isEnabled());
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        QVERIFY(qAbs(time->time().secsTo(QTime::currentTime())) <= 2);

        const QDate picked(2031, 5, 17);
        calendar->setSelectedDate(picked);
        time->setTime(QTime(8, 9, 10, 500));
        shown.click("btnUpdateDevicesTimeAndDate");
        // Milliseconds are dropped: 08:09:10.500 is sent as 08:09:10 in local time.
        QCOMPARE(shown.requests.last()[2].toDateTime(), QDateTime(picked, QTime(8, 9, 10), Qt::LocalTime));
        shown.answer(true);

        // Ticking the box again disables the pickers, and the button then sends the current time.
        // The check requires it to lie between just before the click and just after it.
        QTest::mouseClick(shown.pcClock(), Qt::LeftButton);
        QVERIFY(!calendar->isEnabled());
        QVERIFY(!time->isEnabled());
        const QDateTime before = QDateTime::currentDateTime();
        shown.click("btnUpdateDevicesTimeAndDate");
        const QDateTime sent = shown.requests.last()[2].toDateTime();
        QVERIFY(sent >= before.addMSecs(-1) && sent <= QDateTime::currentDateTime());
    }

    // The engine's answer may come while another box waits (one of the main window's, here a
    // plain one): once a key closed the answer's box, the keys reach the box below again.
    void boxBelowGetsTheKeyboardBack()
    {
        ShownDialog shown(60, 30);
        // Waits up to 30 seconds for activation so that key events reach the dialog's windows.
        QVERIFY(QTest::qWaitForWindowActive(&shown.dialog, 30000));
        auto *below = new QMessageBox(QMessageBox::Warning, "Quelt Cordane", "Waiting", QMessageBox::Ok, &shown.parent);
        // Queued so the reply runs inside the nested event loop of below->exec(), stacking its box
        // above the waiting one.
        QMetaObject::invokeMethod(&shown.dialog, [&] { shown.dialog.OnGlobalParamsUpdated(true); }, Qt::QueuedConnection);
        const StackedBoxAnswers answers =
            answerStackedBoxes([&] { below->exec(); }, "Waiting", Qt::Key_Return, Qt::Key_Return);
        delete below;
        // Return must close the reply's box first and then the waiting one, with no box left open.
        QCOMPARE(answers.answered, QStringList({"Devices Date And Time Updated!", "Waiting"}));
        QCOMPARE(answers.leftOpen, QStringList());
    }

    // Escape leaves the dialog visible, while close() returns true and hides it.
    void escapeKeepsItOpenAndCloseHides()
    {
        ShownDialog shown(60, 30);
        QTest::keyClick(&shown.dialog, Qt::Key_Escape);
        QVERIFY(shown.dialog.isVisible());
        QVERIFY(shown.dialog.close());
        QVERIFY(!shown.dialog.isVisible());
    }

    void placementBesideParent_data()
    {
        QTest::addColumn<QRect>("parentGeometry");
        QTest::addColumn<bool>("tooHigh");
        // 572/2 - 800/2 < 0: centred on the parent, 30 pixels lower.
        QTest::newRow("centred") << QRect(200, 100, 900, 800) << false;
        // 286 - 200/2 = 186 > 20: the centred place would start above the screen.
        QTest::newRow("parent too high") << QRect(40, 20, 600, 200) << true;
    }
    void placementBesideParent()
    {
        QFETCH(QRect, parentGeometry);
        QFETCH(bool, tooHigh);
        QWidget parent;
        parent.setGeometry(parentGeometry);
        QueltDevices registry;
        form_change_global_params dialog(&parent);
        dialog.SetQueltDevices(&registry);
        dialog.OnShow_GlobalParamsForm();
        // Parent top plus half its height, minus half the dialog's 572, plus 30. For
        // 200,100,900,800 that is 100 - 286 + 400 + 30 = 244. For 40,20,600,200 it would be 20 -
        // 286 + 100 + 30 = -136, so the dialog goes to y = 50 instead; x is the parent's x plus 30
        // in both cases.
        const int centredY = parent.y() - 572 / 2 + parent.height() / 2 + 30;
        QCOMPARE(dialog.pos(), QPoint(parent.x() + 30, tooHigh ? 50 : centredY));
    }
};

CORDANE_TEST_MAIN(TestFormChangeGlobalParams)
#include "tst_form_change_global_params.moc"
