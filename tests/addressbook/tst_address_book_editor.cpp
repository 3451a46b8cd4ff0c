/*
 * Runs the address book editor widget against a book file held in an in-memory file manager,
 * beside a small device registry. Each test builds a BookBench, which registers the devices, adds
 * the book file, fills the type list and loads the editor, then shows it and clears the
 * FileChanged spy so that only the test's own actions are counted. The tests drive the editor by
 * mouse clicks, keys, model row moves and direct calls. They then compare the file's row area in
 * hex with rows built by the support helpers, and count FileChanged emissions. Some tests start a
 * new load with beginLoad and hand the editor a file only later, checking the editor while it
 * waits.
 */
#include "address_book_test_support.h"

#include "AddressBookPanel.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "widget_address_book.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>
#include "TestRegistry.h"

using namespace BookTest;
using ActionTest::AddDevice;
using ActionTest::DrawsDisabledTextApart;
using ActionTest::Hex;


namespace {

// The one book name the bench uses to add the file, to load the editor and to read the file back.
const char BOOK[] = "address_book__intercoms";

// Takes the local copy of the book file and cuts off FILE_HEAD bytes in front and FILE_TAIL bytes
// at the end, so that comparisons see only the rows; a copy of S bytes yields S - FILE_HEAD -
// FILE_TAIL bytes starting at offset FILE_HEAD.
QByteArray RowArea(const QueltDevice_FileManager &files)
{
    QByteArray local, remote;
    // Only the local copy is used; the remote copy is filled but dropped.
    files.Get_File_Copy(BOOK, true, false, local, remote);
    return local.mid(ActionTest::FILE_HEAD, local.size() - ActionTest::FILE_HEAD - ActionTest::FILE_TAIL);
}

// One editor over a book file, with a registry of door panels 10 and 11, an I/O module 12 and
// intercoms 20 and 21.
struct BookBench
{
    // Declared first, so it is built before, and destroyed after, the registry, file manager and
    // editor below it.
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    QueltDevice_FileManager files;
    widget_address_book editor;
    // Built after the editor, which it watches; its single argument is the file name, which
    // deleteByClickOnStrip checks against BOOK.
    QSignalSpy changes{&editor, SIGNAL(FileChanged(QString))};

    // The default types 2, 5 and 17 form the book that rowTheBookCannotEdit calls the intercoms
    // book. compact goes to the editor's constructor, and directAllowed goes to every load made
    // through load().
    BookBench(const QList<BookRow> &rows, int capacity, QList<quint16> types = {2, 5, 17}, bool compact = false,
              bool directAllowed = true)
        : editor(nullptr, compact)
    {
        // Each door panel and the module carry two output names; itemsByType's renamed-output case
        // relies on Door A's second output being named Gate.
        AddDevice(registry, 1, 10, QueltDevices::TYPE_DOOR_PANEL, 16, "Door A", "Lock", "Gate");
        AddDevice(registry, 2, 11, QueltDevices::TYPE_DOOR_PANEL, 16, "Door B", "Main", "Side");
        AddDevice(registry, 3, 12, QueltDevices::TYPE_IO_MODULE, 20, "Module", "Out A", "Out B");
        // The intercoms carry a description only; itemsByType finds intercom 20 only while a row's
        // description matches Flat 1.
        AddDevice(registry, 4, 20, QueltDevices::TYPE_VIDEO_INTERCOM, 24, "Flat 1");
        AddDevice(registry, 5, 21, QueltDevices::TYPE_AUDIO_INTERCOM, 22, "Flat 2");
        // BookFile pads the rows with empty rows up to capacity, so Rows(rows, capacity) is the
        // row area expected after a load that changes nothing.
        files.Add_File(BOOK, BookFile(rows, capacity));
        // Grows the editor to at least 800 by 431, or to its minimum size hint if that is larger;
        // clickItem's positions are measured from the list's right edge, so they depend on this
        // size.
        editor.resize(editor.minimumSizeHint().expandedTo(QSize(800, 431)));
        // These three steps are the same as beginLoad's; the load that follows ends the wait, so
        // the editor starts enabled.
        editor.SetLocalOutputNames();
        editor.ClearElementTypeComboBox();
        for (quint16 type : types)
            editor.FillElementTypeComboBox(type);
        // The first call that hands the editor the registry and the file manager; the rows are
        // read from the files here.
        load(directAllowed);
        // Items are laid out, and so clickable, once the list is shown.
        editor.show();
        // On failure QVERIFY returns from the constructor early, leaving the spy uncleared; the
        // test is already marked failed by then.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Drops anything emitted while loading and showing, so rowsCountedToFirstZeroRow can
        // expect zero changes after a plain load.
        changes.clear();
    }

    void load(bool directAllowed = true)
    {
        // Each call loads the book again from files. editorShowsTheRowHighlightedAfterAChange uses
        // this to show that a reload leaves no current row.
        editor.SetWidgetParameters(5, ActionTest::OWN_IP, BOOK, &registry, &files, directAllowed);
    }

    // Found by object name on each call; the tests use it while the editor lives.
    QListWidget *list() const { return editor.findChild<QListWidget *>("listAddressBook"); }
    QString count() const { return editor.findChild<QLabel *>("lblElementsCount")->text(); }
    QComboBox *types() const { return editor.findChild<QComboBox *>("cmbElementType"); }

    // A new load as the options dialogs begin one: the book waits for its file.
    void beginLoad(const QList<quint16> &types)
    {
        // Does the constructor's steps but skips SetWidgetParameters, so the editor is left
        // waiting: disabled, with no rows, until a later load hands it a file.
        editor.SetLocalOutputNames();
        editor.ClearElementTypeComboBox();
        for (quint16 type : types)
            editor.FillElementTypeComboBox(type);
    }

    // Reads the bench's own file manager. A test that loads from another manager reads that one
    // with RowArea directly.
    QByteArray rowArea() const { return RowArea(files); }

    // A row's visible text sits in the lblElementText label of the widget set on the item; an item
    // with no widget gives an empty string.
    QString itemText(int item) const
    {
        QWidget *widget = list()->itemWidget(list()->item(item));
        return widget ? widget->findChild<QLabel *>("lblElementText")->text() : QString();
    }

    QStringList itemTexts() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << itemText(i);
        return texts;
    }

    // Clicks the item at the given distance from the list's right edge (the delete icon lies at
    // 31 to 63 pixels from it, left of the scroll bar).
    void clickItem(int item, int fromRight)
    {
        // visualItemRect is in viewport coordinates, so only its centre's y is kept. The x is
        // taken from the list's width and then mapped into the viewport.
        const QRect rect = list()->visualItemRect(list()->item(item));
        const QPoint inList(list()->width() - fromRight, 0);
        // For example, in the compact layout the list is 381 wide, so fromRight 40 gives x 341 in
        // list coordinates, shifted by the viewport's offset inside the list's frame. The tests
        // pass 40 to hit the delete icon and 60 to open the row.
        const QPoint inViewport(list()->viewport()->mapFrom(list(), inList).x(), rect.center().y());
        // The click is sent to the viewport widget itself, so the list's own mouse handling
        // receives it at that point.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, inViewport);
    }

    // In viewport coordinates, as the press, release and move events of the drag cases need.
    QPoint itemCentre(int item) const { return list()->visualItemRect(list()->item(item)).center(); }

    // Shown and active, so that the keyboard reaches the list.
    void activate()
    {
        // The keyboard tests send keys to the focus widget, which only gets them once the window
        // is active.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
    }

    // The entry panels made so far, by class.
    QStringList panelClasses() const
    {
        QStringList classes;
        // findChildren searches all descendants, so panels nested anywhere under the editor are
        // counted.
        for (AddressBookPanel *panel : editor.findChildren<AddressBookPanel *>())
            classes << panel->metaObject()->className();
        // Sorted so that comparisons do not depend on the order in which the panels were made.
        classes.sort();
        return classes;
    }

    // The entry panel of the given class, made or not.
    QWidget *panelOfClass(const QString &className) const
    {
        // Gives null while no panel of that class exists, which elementOfATypeNeverChosenOpens
        // checks before opening an element.
        return ActionTest::ChildOfClass<AddressBookPanel>(&editor, className);
    }

    QWidget *shownPanel() const
    {
        // Looks only at direct children of the add-or-edit area and returns the first that would
        // be visible when the editor is shown; null when none is.
        for (QWidget *panel : editor.findChild<QWidget *>("widgetAddOrEdit_Element")->findChildren<QWidget *>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (panel->isVisibleTo(&editor))
                return panel;
        return nullptr;
    }
};

// The entry panel of each type, by class.
QString PanelClassOf(quint16 type)
{
    // Maps a type code to the class of its entry panel. Code 17 falls to the default, the direct
    // SIP panel, and so does every other code not listed.
    switch (type) {
    case 1: return "widget_address_book__add_quelt_door_panel";
    case 2: return "widget_address_book__add_quelt_intercom";
    case 3: return "widget_address_book__add_quelt_device_single_output";
    case 4: return "widget_address_book__add_rtsp_camera";
    case 5: return "widget_address_book__add_sip_device";
    case 6: return "widget_address_book__add_local_output";
    case 16: return "widget_address_book__add_web_page";
    default: return "widget_address_book__add_sip_device_direct";
    }
}

// An element of each type, with something in every field its panel shows.
BookRow ElementOfType(quint16 type)
{
    // Code 17 falls to the default, a direct SIP row; PanelClassOf maps the same code to the
    // matching panel.
    switch (type) {
    case 1: return DeviceRow(1, 11, 31, "Door B");
    case 2: return DeviceRow(2, 21, 22, "Flat 2");
    case 3: return OutputRow(12, 30, "Module", 2, "Out B");
    case 4: return LinkRow(4, "rtsp://10.0.0.9/live", "Yard", "viewer", "secret");
    case 5: return SipRow("204", "Reception", 1);
    case 6: return LocalOutputRow(2, "OUTPUT 2");
    case 16: return LinkRow(16, "http://10.0.0.8/", "Heating", "admin", "pass");
    default: return SipDirectRow(10, 0, 0, 7, 5060, "Lobby", 1);
    }
}

quint16 TypeOf(const BookRow &row)
{
    // A row's type is its first two bytes read little-endian: bytes 05 00 give 5, and an erased
    // row's FF FF gives 65535.
    return qFromLittleEndian<quint16>(row.bytes.constData());
}

// A row all 0xFF, as erased memory holds it: type 65535.
BookRow ErasedRow()
{
    BookRow row;
    // fill keeps the row's size and sets every byte to 0xFF. A default BookRow, by contrast, is
    // the zero row that ends the book in rowsCountedToFirstZeroRow.
    row.bytes.fill('\xFF');
    return row;
}

QList<BookRow> Five()
{
    // Five SIP rows whose IDs are "1" to "5", so list item i holds SIP ID i + 1; the tests compare
    // panel text against these IDs.
    return {SipRow("1", "one"), SipRow("2", "two"), SipRow("3", "three"), SipRow("4", "four"), SipRow("5", "five")};
}

} // namespace

// Qt Test runs each slot once per row added by its _data slot, fetching the columns by name with
// QFETCH.
class TestAddressBookEditor : public QObject
{
    Q_OBJECT

private slots:
    void rowsCountedToFirstZeroRow_data();
    void rowsCountedToFirstZeroRow();
    void itemsByType_data();
    void itemsByType();
    void deleteByClickOnStrip_data();
    void deleteByClickOnStrip();
    void clickLeftOfStripOpensElement();
    void deleteKey_data();
    void deleteKey();
    void dragOrders_data();
    void dragOrders();
    void emptyAsksFirst_data();
    void emptyAsksFirst();
    void localOutputEntries_data();
    void localOutputEntries();
    void renamedOutputKeepsItsRowsFollowing();
    void directSipTypeRefusedByFirmware();
    void refusedTypeKeepsTheShownPanel_data();
    void refusedTypeKeepsTheShownPanel();
    void rowTheBookCannotEdit_data();
    void rowTheBookCannotEdit();
    void editorFollowsTheListsCurrentRow_data();
    void editorFollowsTheListsCurrentRow();
    void editorShowsTheRowHighlightedAfterAChange_data();
    void editorShowsTheRowHighlightedAfterAChange();
    void compactLayout();
    void entryPanelsMadeWhenFirstNeeded();
    void elementOfATypeNeverChosenOpens_data();
    void elementOfATypeNeverChosenOpens();
    void tabWalksTheShownPanelAfterTheBookFields();
    void controlsWriteNothingBeforeTheNextBookArrives_data();
    void controlsWriteNothingBeforeTheNextBookArrives();
    void waitingBookIsDisabledAndOffersNoDevice_data();
    void waitingBookIsDisabledAndOffersNoDevice();
};

void TestAddressBookEditor::rowsCountedToFirstZeroRow_data()
{
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("items");
    // Capacity 6 holds five given rows and one padding row. Counting stops at the default row, so
    // the SIP row after it is in the file but never listed.
    QTest::newRow("three used, then data after a zero row")
        << QList<BookRow>{SipRow("1", "a"), SipRow("2", "b"), SipRow("3", "c"), BookRow(), SipRow("9", "hidden")} << 6
        << 3;
    QTest::newRow("all rows used") << QList<BookRow>{SipRow("1", "a"), SipRow("2", "b")} << 2 << 2;
    // An empty book with capacity 4 is all padding, so nothing is listed and the count label reads
    // 0.
    QTest::newRow("empty book") << QList<BookRow>{} << 4 << 0;
}

void TestAddressBookEditor::rowsCountedToFirstZeroRow()
{
    QFETCH(QList<BookRow>, rows);
    QFETCH(int, capacity);
    QFETCH(int, items);
    BookBench bench(rows, capacity);
    // The count label shows the same number as the list, and a load alone emits no FileChanged.
    QCOMPARE(bench.list()->count(), items);
    QCOMPARE(bench.count(), QString::number(items));
    QCOMPARE(bench.changes.count(), 0);
}

void TestAddressBookEditor::itemsByType_data()
{
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Found means the row's ID and description match the registry: id 20 with Flat 1. The same id
    // with Flat One is shown with a Not Found suffix and a different tooltip heading.
    QTest::newRow("intercom found") << QList<BookRow>{DeviceRow(2, 20, 4, "Flat 1")} << "Flat 1"
                                    << "<b>QUELT DEVICE PARAMETERS</b><br>ID:  20<br>IP:  192.168.1.4<br>"
                                       "DESCRIPTION:  Flat 1<br>TYPE:  INTERCOM";
    QTest::newRow("intercom renamed: not found") << QList<BookRow>{DeviceRow(2, 20, 4, "Flat One")}
                                                 << "Flat One  (Not Found)"
                                                 << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  20<br>IP:  192.168.1.4<br>"
                                                    "DESCRIPTION:  Flat One<br>TYPE:  INTERCOM";
    QTest::newRow("door panel found") << QList<BookRow>{DeviceRow(1, 10, 1, "Door A")} << "Door A"
                                      << "<b>QUELT DEVICE PARAMETERS</b><br>ID:  10<br>IP:  192.168.1.1<br>"
                                         "DESCRIPTION:  Door A<br>TYPE:  DOOR PANEL";
    QTest::newRow("output found") << QList<BookRow>{OutputRow(12, 3, "Module", 2, "Out B")} << "Out B"
                                  << "<b>QUELT DEVICE PARAMETERS</b><br>ID:  12<br>IP:  192.168.1.3<br>"
                                     "DESCRIPTION:  Module<br>OUTPUT ID:  2<br>OUTPUT NAME:  Out B";
    // Door A's output 2 is named Gate in the registry. A row naming it Old gate keeps its own name
    // in the text and shows the current name in the tooltip.
    QTest::newRow("output renamed") << QList<BookRow>{OutputRow(10, 1, "Door A", 2, "Old gate")}
                                    << "Old gate  (Output Name Changed)"
                                    << "<b>OUTPUT NAME CHANGED</b><br>ID:  10<br>IP:  192.168.1.1<br>"
                                       "DESCRIPTION:  Door A<br>OUTPUT ID:  2<br>OUTPUT NAME:  Old gate<br>"
                                       "CURRENT OUTPUT NAME:  Gate";
    // Device id 40 is not in the registry, so its output row is marked Not Found.
    QTest::newRow("output of a vanished device") << QList<BookRow>{OutputRow(40, 9, "Gone", 1, "Bell")}
                                                 << "Bell  (Not Found)"
                                                 << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  40<br>IP:  192.168.1.9<br>"
                                                    "DESCRIPTION:  Gone<br>OUTPUT ID:  1<br>OUTPUT NAME:  Bell";
    QTest::newRow("SIP device") << QList<BookRow>{SipRow("200", "Lift")} << "Lift"
                                << "<b>SIP DEVICE PARAMETERS</b><br>SIP ID:  200<br>DESCRIPTION:  Lift";
    QTest::newRow("SIP direct") << QList<BookRow>{SipDirectRow(10, 0, 0, 7, 5070, "Desk")} << "Desk"
                                << "<b>SIP DEVICE PARAMETERS</b><br>SIP IP AND PORT:  10.0.0.7:5070<br>DESCRIPTION:  Desk";
    QTest::newRow("camera with user") << QList<BookRow>{LinkRow(4, "rtsp://cam", "Yard", "u", "p")} << "Yard"
                                      << "<b>RTSP CAMERA PARAMETERS</b><br>RTSP CAMERA URL:  rtsp://cam<br>"
                                         "RTSP CAMERA DESCRIPTION:  Yard<br>RTSP CAMERA AUTHENTICATION ENABLED:  Yes";
    // A user name counts as authentication and a password alone does not: the camera with user u
    // reads Yes, the page with only a password reads No.
    QTest::newRow("web page, password only") << QList<BookRow>{LinkRow(16, "http://x", "Page", "", "p")} << "Page"
                                             << "<b>WEB PAGE PARAMETERS</b><br>WEB PAGE URL:  http://x<br>"
                                                "WEB PAGE DESCRIPTION:  Page<br>WEB PAGE AUTHENTICATION ENABLED:  No";
    QTest::newRow("local output") << QList<BookRow>{LocalOutputRow(2, "Heater")} << "Heater"
                                  << "<b>LOCAL OUTPUT PARAMETERS</b><br>ID:  2<br>OUTPUT NAME:  Heater<br>";
    QTest::newRow("unknown type 7") << QList<BookRow>{RowOfType(7).text(8, "x")}
                                    << "Entry of type 7: cannot be edited here" << "";
}

void TestAddressBookEditor::itemsByType()
{
    QFETCH(QList<BookRow>, rows);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // The book offers the row's type (a code it does not know gets no row in the type list).
    BookBench bench(rows, 4, {TypeOf(rows.first())});
    QCOMPARE(bench.list()->count(), 1);
    QCOMPARE(bench.itemText(0), text);
    QCOMPARE(bench.list()->item(0)->data(Qt::ToolTipRole).toString(), toolTip);
    QWidget *widget = bench.list()->itemWidget(bench.list()->item(0));
    QVERIFY(widget);
    QCOMPARE(bench.list()->item(0)->sizeHint().height(), 32);
    // The type icon is missing exactly for the row with no tooltip, the unknown type 7.
    QCOMPARE(widget->findChild<QLabel *>("lblElementIcon")->pixmap(Qt::ReturnByValue).isNull(), toolTip.isEmpty());
    // Every row, the unknown type included, gets a delete icon.
    QVERIFY(!widget->findChild<QLabel *>("lblElementDelete")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(bench.list()->item(0)->sizeHint().width(), bench.list()->width() - 31);
}

void TestAddressBookEditor::deleteByClickOnStrip_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<BookRow>>("after");
    const QList<BookRow> five = Five();
    // Deleting item 2 moves rows 3 and 4 up to 2 and 3; Rows(after, 6) pads the area back to six
    // rows, so the last two rows are empty.
    QTest::newRow("middle of five") << 2 << QList<BookRow>{five[0], five[1], five[3], five[4]};
    QTest::newRow("last of five") << 4 << QList<BookRow>{five[0], five[1], five[2], five[3]};
    QTest::newRow("first of five") << 0 << QList<BookRow>{five[1], five[2], five[3], five[4]};
}

void TestAddressBookEditor::deleteByClickOnStrip()
{
    QFETCH(int, item);
    QFETCH(QList<BookRow>, after);
    BookBench bench(Five(), 6);
    // 40 pixels from the right edge lands on the delete icon, so a single click deletes without
    // asking.
    bench.clickItem(item, 40);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(after, 6)));
    QCOMPARE(bench.count(), QString("4"));
    QCOMPARE(bench.list()->count(), 4);
    QCOMPARE(bench.changes.count(), 1);
    // Exactly one FileChanged, carrying the book's name.
    QCOMPARE(bench.changes.first().first().toString(), QString(BOOK));
}

void TestAddressBookEditor::clickLeftOfStripOpensElement()
{
    BookBench bench(Five(), 6);
    // 60 pixels from the right edge is left of the delete icon: the row opens in the SIP panel
    // with ID 2, and nothing is written.
    bench.clickItem(1, 60);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(Five(), 6)));
    QCOMPARE(bench.changes.count(), 0);
    QWidget *panel = bench.shownPanel();
    QVERIFY(panel);
    QCOMPARE(QString(panel->metaObject()->className()), QString("widget_address_book__add_sip_device"));
    QCOMPARE(panel->findChild<QLineEdit *>("txtSipIdToCall")->text(), QString("2"));
}

void TestAddressBookEditor::deleteKey_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("left");
    QTest::newRow("current item deleted") << 3 << 4;
    // Row -1 clears the list's current row, so Delete has nothing to delete and all five rows
    // stay.
    QTest::newRow("no current item") << -1 << 5;
}

void TestAddressBookEditor::deleteKey()
{
    QFETCH(int, current);
    QFETCH(int, left);
    BookBench bench(Five(), 6);
    bench.list()->setCurrentRow(current);
    QTest::keyClick(bench.list(), Qt::Key_Delete);
    QCOMPARE(bench.count(), QString::number(left));
    // One change when a row was deleted (5 - 4), none when nothing was (5 - 5).
    QCOMPARE(bench.changes.count(), 5 - left);
    QList<BookRow> expected = Five();
    if (current >= 0)
        expected.removeAt(current);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(expected, 6)));
}

void TestAddressBookEditor::dragOrders_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("order");
    // moveRow's destination is the row to insert before, so moving 0 to 4 puts the first row after
    // the last, giving 1, 2, 3, 0. Moving 1 to 3 puts it before the old row 3, giving 0, 2, 1, 3.
    QTest::newRow("first below the last") << 0 << 4 << QList<int>{1, 2, 3, 0};
    QTest::newRow("last to the top") << 3 << 0 << QList<int>{3, 0, 1, 2};
    QTest::newRow("second after the third") << 1 << 3 << QList<int>{0, 2, 1, 3};
}

void TestAddressBookEditor::dragOrders()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, order);
    const QList<BookRow> four = Five().mid(0, 4);
    BookBench bench(four, 5);
    // Moves the row through the list's model rather than with mouse events; the call returns true
    // when the move is accepted.
    QVERIFY(bench.list()->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
    QList<BookRow> expected;
    for (int i : order)
        expected << four.at(i);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(expected, 5)));
    // The whole reorder is written with a single FileChanged, and the list still holds four items.
    QCOMPARE(bench.changes.count(), 1);
    QCOMPARE(bench.itemTexts().size(), 4);
}

void TestAddressBookEditor::emptyAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QList<BookRow>>("rows");
    // The SIP row behind the zero row is never listed, but Yes must clear it as well, since the
    // expected area after Yes is all empty rows.
    QTest::newRow("No keeps everything") << false << QList<BookRow>{SipRow("1", "a"), BookRow(), SipRow("9", "x")};
    QTest::newRow("Yes zeroes every row") << true << QList<BookRow>{SipRow("1", "a"), BookRow(), SipRow("9", "x")};
    QTest::newRow("Yes on an empty book") << true << QList<BookRow>{};
}

void TestAddressBookEditor::emptyAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QList<BookRow>, rows);
    BookBench bench(rows, 4);
    // answerMessageBoxes runs the first function and answers each message box it opens with the
    // second, returning what was seen.
    const SeenMessageBox seen = answerMessageBoxes(
        [&] { QTest::mouseClick(bench.editor.findChild<QPushButton *>("btnEmptyAddressBook"), Qt::LeftButton); },
        [&](QMessageBox *box) { box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click(); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, QString("Are you sure you want to delete address book?"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // With No the bytes stay exactly as loaded, hidden row included. With Yes all four rows are
    // empty.
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(yes ? QList<BookRow>{} : rows, 4)));
    QCOMPARE(bench.changes.count(), yes ? 1 : 0);
    // With No the label still matches the list, which holds the one row before the zero row.
    QCOMPARE(bench.count(), yes ? QString("0") : QString::number(bench.list()->count()));
}

void TestAddressBookEditor::localOutputEntries_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("readName1");
    QTest::addColumn<QList<BookRow>>("after");
    QTest::addColumn<int>("changes");
    const QList<BookRow> rows = {LocalOutputRow(1, "Heater"), SipRow("1", "a"), LocalOutputRow(2, "Fan"),
                                 LocalOutputRow(2, "Fan"), LocalOutputRow(3, "Other")};
    QTest::newRow("unchanged names") << "Heater" << "Fan" << "Heater" << rows << 0;
    QList<BookRow> renamed = rows;
    // Renaming output 2 from Fan to Cooler rewrites both of its rows with a single FileChanged.
    renamed[2] = LocalOutputRow(2, "Cooler");
    renamed[3] = LocalOutputRow(2, "Cooler");
    QTest::newRow("output 2 renamed") << "Heater" << "Cooler" << "Heater" << renamed << 1;
    QList<BookRow> cut = rows;
    cut[0] = LocalOutputRow(1, QByteArray(31, 'h'));
    QTest::newRow("long name cut, then unchanged") << QString(40, 'h') << "Fan" << "Heater" << cut << 1;
    // Rows that name an output otherwise than the device does keep their bytes until it is renamed.
    QTest::newRow("other names, not renamed") << "Boiler" << "Fan" << "Boiler" << rows << 0;
}

void TestAddressBookEditor::localOutputEntries()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QString, readName1);
    QFETCH(QList<BookRow>, after);
    QFETCH(int, changes);
    BookBench bench({LocalOutputRow(1, "Heater"), SipRow("1", "a"), LocalOutputRow(2, "Fan"), LocalOutputRow(2, "Fan"),
                     LocalOutputRow(3, "Other")},
                    6, {6, 3}, true);
    bench.editor.UpdateLocalOutputEntries(name1, name2, readName1, "Fan");
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(after, 6)));
    QCOMPARE(bench.changes.count(), changes);
    // A second call with the same names rewrites nothing.
    bench.editor.UpdateLocalOutputEntries(name1, name2, readName1, "Fan");
    QCOMPARE(bench.changes.count(), changes);
    // Item 2's text is its row's name field, bytes 8 to 38, up to the first NUL.
    QCOMPARE(bench.itemText(2), QString::fromLatin1(after[2].bytes.mid(8, 31)).section(QChar('\0'), 0, 0));
}

// An output renamed and then given its first name back takes its rows back to that name.
void TestAddressBookEditor::renamedOutputKeepsItsRowsFollowing()
{
    BookBench bench({LocalOutputRow(2, "Fan")}, 6, {6, 3}, true);
    // Fan becomes Cooler. The second call below gives Fan back while the row reads Cooler, and the
    // row still follows: two calls, two FileChanged.
    bench.editor.UpdateLocalOutputEntries("Heater", "Cooler", "Heater", "Fan");
    bench.editor.UpdateLocalOutputEntries("Heater", "Fan", "Heater", "Fan");
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows({LocalOutputRow(2, "Fan")}, 6)));
    QCOMPARE(bench.changes.count(), 2);
}

void TestAddressBookEditor::directSipTypeRefusedByFirmware()
{
    // directAllowed false makes the load refuse direct SIP, which is type 17 at index 2 of the
    // type list.
    BookBench bench({}, 4, {2, 5, 17}, false, false);
    const SeenMessageBox seen = answerMessageBoxes([&] { bench.types()->setCurrentIndex(2); }, pressOk);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, QString("The device current firmware version does not support this feature, please update to "
                                "the latest firmware"));
    // The refused choice is undone: the list returns to index 0, whose intercom panel stays shown.
    QCOMPARE(bench.types()->currentIndex(), 0);
    QCOMPARE(QString(bench.shownPanel()->metaObject()->className()),
             QString("widget_address_book__add_quelt_intercom"));
}

void TestAddressBookEditor::refusedTypeKeepsTheShownPanel_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("shownSipId");
    QTest::addColumn<QList<BookRow>>("afterSave");
    const BookRow direct = SipDirectRow(10, 0, 0, 7, 5060, "Lobby");
    // Opening row 0 and typing 19 leaves row 0 open, so Save overwrites it with ID 19 and keeps
    // its description one.
    QTest::newRow("opened element edited, type chosen")
        << "open and type" << "choose type" << "19" << QList<BookRow>{SipRow("19", "one"), direct};
    // Choosing SIP and typing 204 opens nothing, so Save appends a new row, whose description
    // reads 204.
    QTest::newRow("new element typed, type chosen")
        << "type new" << "choose type" << "204" << QList<BookRow>{SipRow("1", "one"), direct, SipRow("204", "204")};
    // The element stays closed and the panel shown holds no element: Save is off.
    QTest::newRow("opened element, direct-SIP element clicked")
        << "open" << "click element" << "" << QList<BookRow>{SipRow("1", "one"), direct};
}

// A type the firmware refuses puts the type list back to the type it showed, whose panel keeps
// what it showed: the row it holds open and what the installer typed.
void TestAddressBookEditor::refusedTypeKeepsTheShownPanel()
{
    QFETCH(QString, before);
    QFETCH(QString, refused);
    QFETCH(QString, shownSipId);
    QFETCH(QList<BookRow>, afterSave);
    // Direct SIP is refused, and row 1 is a direct SIP row, so clicking it is refused too.
    BookBench bench({SipRow("1", "one"), SipDirectRow(10, 0, 0, 7, 5060, "Lobby")}, 4, {2, 5, 17}, false, false);
    if (before == "type new")
        bench.types()->setCurrentIndex(1);
    else
        bench.clickItem(0, 60);
    QWidget *sip = bench.shownPanel();
    QCOMPARE(QString(sip->metaObject()->className()), QString("widget_address_book__add_sip_device"));
    auto *sipId = sip->findChild<QLineEdit *>("txtSipIdToCall");
    // The panel's text is replaced before the refused action, so the check can tell kept text from
    // reloaded text.
    if (before != "open")
        PanelTest::TypeText(sipId, before == "type new" ? "204" : "19");

    const SeenMessageBox seen = answerMessageBoxes(
        [&] {
            if (refused == "choose type")
                bench.types()->setCurrentIndex(2);
            else
                bench.clickItem(1, 60);
        },
        pressOk);
    QCOMPARE(seen.texts, QStringList{"The device current firmware version does not support this feature, please "
                                     "update to the latest firmware"});
    // Back on index 1, SIP, in every case, with the same panel object still shown.
    QCOMPARE(bench.types()->currentIndex(), 1);
    QCOMPARE(bench.shownPanel(), sip);
    QCOMPARE(sipId->text(), shownSipId);
    auto *save = sip->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook");
    // Save is enabled exactly when the panel shows an ID. In the open-only case the panel is
    // emptied.
    QCOMPARE(save->isEnabled(), !shownSipId.isEmpty());
    // A click on a disabled button does nothing, so in the open-only case the rows stay as loaded.
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(afterSave, 4)));
}

void TestAddressBookEditor::rowTheBookCannotEdit_data()
{
    QTest::addColumn<QList<BookRow>>("row");
    QTest::addColumn<QString>("then");
    // Four rows the intercoms book does not offer: an unknown code, an erased row, and two known
    // types, web page and door panel, that its type list lacks. Each is paired with three
    // follow-ups, twelve cases in all.
    const struct
    {
        const char *name;
        BookRow row;
    } rows[] = {{"unknown type 7", RowOfType(7).text(8, "x")},
                {"erased row", ErasedRow()},
                {"web page", ElementOfType(16)},
                {"door panel", ElementOfType(1)}};
    for (const auto &row : rows)
        for (const char *then : {"type a SIP ID and save", "delete on the strip", "delete key"})
            QTest::addRow("%s, %s", row.name, then) << QList<BookRow>{row.row} << QString(then);
}

// A row of a type the book does not offer (here the intercoms book: intercoms, SIP, direct SIP)
// says it cannot be edited here; pressed, it opens nothing and leaves no element open, so a Save
// adds an element. It can still be deleted.
void TestAddressBookEditor::rowTheBookCannotEdit()
{
    QFETCH(QList<BookRow>, row);
    QFETCH(QString, then);
    // The row under test sits between two SIP rows, so a delete has to close the gap and a Save
    // has to leave it untouched.
    QList<BookRow> rows{SipRow("1", "one"), row.first(), SipRow("3", "three")};
    BookBench bench(rows, 5);
    // The Delete-key case sends its key to the focus widget, which needs the window active.
    bench.activate();
    // The text carries the row's type number, for example 65535 for the erased row.
    QCOMPARE(bench.itemText(1), QString("Entry of type %1: cannot be edited here").arg(TypeOf(row.first())));
    QWidget *item = bench.list()->itemWidget(bench.list()->item(1));
    QVERIFY(item->findChild<QLabel *>("lblElementIcon")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!item->findChild<QLabel *>("lblElementDelete")->pixmap(Qt::ReturnByValue).isNull());

    // Row 0 is opened first, so the checks below can see that the later click closes it and
    // empties the panel.
    bench.clickItem(0, 60);
    QWidget *sip = bench.shownPanel();
    auto *sipId = sip->findChild<QLineEdit *>("txtSipIdToCall");
    QCOMPARE(sipId->text(), QString("1"));
    // Unlike a type the firmware refuses, this click raises no message box. It makes row 1
    // current, keeps the SIP panel shown and clears its ID.
    const SeenMessageBox seen = answerMessageBoxes([&] { bench.clickItem(1, 60); }, pressOk);
    QCOMPARE(seen.count, 0);
    QCOMPARE(bench.list()->currentRow(), 1);
    QCOMPARE(bench.shownPanel(), sip);
    QCOMPARE(sipId->text(), QString());
    auto *save = sip->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook");
    // With no ID and nothing open, Save stays disabled, and nothing has been written yet.
    QVERIFY(!save->isEnabled());
    QCOMPARE(bench.changes.count(), 0);

    if (then == "type a SIP ID and save") {
        PanelTest::TypeText(sipId, "77");
        QTest::mouseClick(save, Qt::LeftButton);
        // Nothing is open, so the save appends a new SIP row, 77 with description 77, behind row 3
        // instead of overwriting row 1.
        rows << SipRow("77", "77");
    } else {
        if (then == "delete on the strip")
            bench.clickItem(1, 40);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        rows.removeAt(1);
    }
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(rows, 5)));
    // Whatever the follow-up, exactly one write happens.
    QCOMPARE(bench.changes.count(), 1);
}

void TestAddressBookEditor::editorFollowsTheListsCurrentRow_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("pressed, released on another row") << "press";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("drag cancelled") << "drag";
}

// The list's current row moved without a click opens that row, and the list keeps the keyboard:
// the Save of the panel shown writes that row.
void TestAddressBookEditor::editorFollowsTheListsCurrentRow()
{
    QFETCH(QString, move);
    BookBench bench(Five(), 6);
    bench.activate();
    // Opens row 0 first, so the panel is already shown and its change to row 1 can be seen.
    bench.clickItem(0, 60);
    QWidget *sip = bench.shownPanel();
    auto *sipId = sip->findChild<QLineEdit *>("txtSipIdToCall");
    QCOMPARE(sipId->text(), QString("1"));

    QWidget *viewport = bench.list()->viewport();
    if (move == "press") {
        // The press makes row 1 current; a release over row 3 must not move it.
        QTest::mousePress(viewport, Qt::LeftButton, {}, bench.itemCentre(1));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, bench.itemCentre(3));
    } else if (move == "key") {
        bench.list()->setFocus(Qt::TabFocusReason);
        // Down moves the current row from 0 to 1.
        QTest::keyClick(bench.list(), Qt::Key_Down);
    } else {
        // The first move readies the list to drag, the second starts the drag, which the offscreen
        // platform ends at once with nothing dropped, as a drag cancelled; the list sees no release.
        QTest::mousePress(viewport, Qt::LeftButton, {}, bench.itemCentre(1));
        for (int distance : {1, 4}) {
            // With a start distance of 10 the moves land 10 and 40 pixels below row 1's centre;
            // the second passes the drag threshold.
            const QPoint at = bench.itemCentre(1) + QPoint(0, distance * QApplication::startDragDistance());
            // The event carries no button of its own but reports the left button held, as a move
            // during a press does.
            QMouseEvent drag(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(viewport, &drag);
        }
    }
    QCOMPARE(bench.list()->currentRow(), 1);
    QVERIFY(bench.list()->item(1)->isSelected());
    // In every case the list keeps focus, so the keyboard still acts on it.
    QCOMPARE(QApplication::focusWidget(), bench.list());
    QCOMPARE(bench.shownPanel(), sip);
    QCOMPARE(sipId->text(), QString("2"));
    // Moving the current row opens that row without writing anything.
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(Five(), 6)));

    PanelTest::TypeText(sipId, "77");
    QTest::mouseClick(sip->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook"), Qt::LeftButton);
    QList<BookRow> after = Five();
    // Row 1 takes ID 77 and keeps its description two, proving that the panel holds row 1 open.
    after[1] = SipRow("77", "two");
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(after, 6)));
}

void TestAddressBookEditor::editorShowsTheRowHighlightedAfterAChange_data()
{
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<BookRow>>("saved");
    const QList<BookRow> five = Five();
    const BookRow added = SipRow("77", "77");
    // Opened row 2 (ID 3) is deleted. Row 2 is then old row 3, ID 4, so the Save writes 77 over it
    // and keeps four.
    QTest::newRow("middle row deleted on its strip: the next one")
        << five << 2 << "strip 2" << 2 << "4" << QList<BookRow>{five[0], five[1], SipRow("77", "four"), five[4]};
    // Row 4 is open, but deleting row 0 moves the highlight to the new row 0, old row 1 with ID 2.
    QTest::newRow("other row deleted on its strip: the one after it")
        << five << 4 << "strip 0" << 0 << "2" << QList<BookRow>{SipRow("77", "two"), five[2], five[3], five[4]};
    // Deleting the last row highlights the row before it, now row 3 with ID 4.
    QTest::newRow("last row deleted on its strip: the one before")
        << five << 4 << "strip 4" << 3 << "4" << QList<BookRow>{five[0], five[1], five[2], SipRow("77", "four")};
    QTest::newRow("row deleted by the Delete key: the next one")
        << five << 3 << "key" << 3 << "5" << QList<BookRow>{five[0], five[1], five[2], SipRow("77", "five")};
    QTest::newRow("only row deleted: none, and a Save adds")
        << QList<BookRow>{five[0]} << 0 << "strip 0" << -1 << "" << QList<BookRow>{added};
    // Row 4 moved to the top stays highlighted and open as row 0.
    QTest::newRow("row dragged to the top: the dragged one")
        << five << 4 << "drag" << 0 << "5" << QList<BookRow>{SipRow("77", "five"), five[0], five[1], five[2], five[3]};
    // A fresh load leaves no row highlighted and the panel empty, so the Save appends row 77 after
    // the five.
    QTest::newRow("book loaded again: none, and a Save adds")
        << five << 4 << "load" << -1 << "" << (five + QList<BookRow>{added});
}

// After a delete or a drag the editor shows the row the list highlights, as the tables do after a
// Remove, so a Save writes that row; with none highlighted it adds an element and never writes
// over a row.
void TestAddressBookEditor::editorShowsTheRowHighlightedAfterAChange()
{
    QFETCH(QList<BookRow>, rows);
    QFETCH(int, opened);
    QFETCH(QString, change);
    QFETCH(int, highlighted);
    QFETCH(QString, shown);
    QFETCH(QList<BookRow>, saved);
    BookBench bench(rows, 6);
    bench.activate();
    // Opening sets the list's current row, which is what the Delete-key case deletes.
    bench.clickItem(opened, 60);
    QWidget *panel = bench.shownPanel();
    auto *sipId = panel->findChild<QLineEdit *>("txtSipIdToCall");
    // Every case opens a row, so the panel holds an ID before the change.
    QVERIFY(!sipId->text().isEmpty());
    if (change.startsWith("strip")) {
        // The word after "strip" is the row index to delete, for example strip 2 deletes row 2.
        bench.clickItem(change.section(' ', 1).toInt(), 40);
    } else if (change == "key") {
        bench.list()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bench.list(), Qt::Key_Delete);
    } else if (change == "drag") {
        QVERIFY(bench.list()->model()->moveRow(QModelIndex(), opened, QModelIndex(), 0));
    } else {
        // Reloads the same files, the path through which the highlight is lost.
        bench.load();
    }
    QCOMPARE(bench.list()->currentRow(), highlighted);
    // Exactly one row selected when one is highlighted, none otherwise.
    QCOMPARE(bench.list()->selectedItems().size(), highlighted < 0 ? 0 : 1);
    if (highlighted >= 0) {
        QVERIFY(bench.list()->item(highlighted)->isSelected());
        QCOMPARE(bench.shownPanel(), panel);
    }
    QCOMPARE(sipId->text(), shown);
    // The list keeps the keyboard, so a second Delete would delete the row it highlights.
    if (change == "key")
        QCOMPARE(QApplication::focusWidget(), bench.list());

    // Typing into the same panel object in every case, so its Save shows whether a row is open.
    PanelTest::TypeText(sipId, "77");
    QTest::mouseClick(panel->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook"), Qt::LeftButton);
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows(saved, 6)));
}

void TestAddressBookEditor::compactLayout()
{
    const BookRow output = OutputRow(12, 3, "Module", 2, "Out B");
    // Capacity 3 with two rows used. Type 6 is listed first, so the local output panel is the one
    // shown.
    BookBench bench({LocalOutputRow(1, "Heater"), output}, 3, {6, 3}, true);
    bench.editor.SetTitle("HEATING");
    QCOMPARE(bench.editor.findChild<QGroupBox *>("groupAddQueltIntercom")->title(), QString("HEATING"));
    // The compact layout has no groupCodes child, so findChild returns null.
    QCOMPARE(bench.editor.findChild<QGroupBox *>("groupCodes"), nullptr);
    // The list's place and size in the compact layout; clickItem's right-edge offsets depend on
    // this width.
    QCOMPARE(bench.list()->geometry(), QRect(10, 210, 381, 161));
    QCOMPARE(bench.itemTexts(), QStringList({"Heater", "Out B"}));
    QCOMPARE(bench.count(), QString("2"));
    QCOMPARE(QString(bench.shownPanel()->metaObject()->className()), QString("widget_address_book__add_local_output"));
    // Deletes the local output row with the delete icon; only the device output row remains.
    bench.clickItem(0, 40);
    QCOMPARE(bench.count(), QString("1"));
    QCOMPARE(Hex(bench.rowArea()), Hex(Rows({output}, 3)));
    // The deleted local output is offered again.
    auto *outputs = bench.editor.findChild<QComboBox *>("cmbChooseOutput");
    // After the delete, output 1 is offered again as the second entry of the output list.
    QCOMPARE(outputs->count(), 2);
    QCOMPARE(outputs->itemText(1), QString("1 -  OUTPUT 1"));
}

// A book makes a type's entry panel when that type is first chosen or an element of it opened.
void TestAddressBookEditor::entryPanelsMadeWhenFirstNeeded()
{
    {
        // Built and destroyed in this block, before any load: a fresh editor holds no entry
        // panels.
        widget_address_book fresh(nullptr, false);
        QVERIFY(fresh.findChildren<AddressBookPanel *>().isEmpty());
    }
    BookBench bench({SipDirectRow(10, 0, 0, 7, 5060, "Lobby")}, 3);
    // After the load only the panel of the first listed type, 2, exists.
    QCOMPARE(bench.panelClasses(), QStringList{"widget_address_book__add_quelt_intercom"});
    bench.types()->setCurrentIndex(1);
    // Choosing SIP at index 1 makes its panel.
    QCOMPARE(QString(bench.shownPanel()->metaObject()->className()), QString("widget_address_book__add_sip_device"));
    // Opening the direct SIP row makes the direct panel and fills it from the row.
    bench.clickItem(0, 60);
    QWidget *direct = bench.shownPanel();
    QCOMPARE(QString(direct->metaObject()->className()), QString("widget_address_book__add_sip_device_direct"));
    QCOMPARE(direct->findChild<QLineEdit *>("txtSipDeviceDescription")->text(), QString("Lobby"));
    QCOMPARE(bench.panelClasses(), QStringList({"widget_address_book__add_quelt_intercom",
                                                "widget_address_book__add_sip_device",
                                                "widget_address_book__add_sip_device_direct"}));
    // Making panels and opening a row write nothing.
    QCOMPARE(bench.changes.count(), 0);
}

void TestAddressBookEditor::elementOfATypeNeverChosenOpens_data()
{
    QTest::addColumn<QList<quint16>>("types");
    QTest::addColumn<quint16>("type");
    using Types = QList<quint16>;
    // In every case the element's type is not the first in the list, so the load makes another
    // panel and the element's panel is made only on opening.
    QTest::newRow("direct SIP, listed second") << Types{1, 17} << quint16(17);
    QTest::newRow("direct SIP, listed third") << Types{2, 5, 17} << quint16(17);
    QTest::newRow("SIP, listed second") << Types{2, 5, 17} << quint16(5);
    QTest::newRow("camera, listed second") << Types{1, 4} << quint16(4);
    QTest::newRow("web page, listed second") << Types{3, 16} << quint16(16);
}

// An element whose type was never chosen opens in the type's panel, made now, in the state of one
// made at the load that opened the element.
void TestAddressBookEditor::elementOfATypeNeverChosenOpens()
{
    QFETCH(QList<quint16>, types);
    QFETCH(quint16, type);
    const QList<BookRow> rows{SipRow("1", "one"), ElementOfType(type)};
    // A reference bench offering only the element's type, so that type's panel is made at the
    // load; opening row 1 records the field states a panel made then shows.
    BookBench atLoad(rows, 3, {type});
    atLoad.clickItem(1, 60);
    const QStringList expected = ActionTest::FieldStates(atLoad.panelOfClass(PanelClassOf(type)));

    BookBench bench(rows, 3, types);
    // In the real bench the type's panel does not exist yet.
    QCOMPARE(bench.panelOfClass(PanelClassOf(type)), nullptr);
    const QByteArray before = bench.rowArea();
    // Opening raises no message, since this load allows direct SIP.
    const SeenMessageBox seen = answerMessageBoxes([&] { bench.clickItem(1, 60); }, pressOk);
    QCOMPARE(seen.count, 0);
    QWidget *late = bench.panelOfClass(PanelClassOf(type));
    QVERIFY(late);
    QCOMPARE(bench.shownPanel(), late);
    // The panel made on opening shows the same field states as the reference, and the book is
    // unchanged.
    QCOMPARE(ActionTest::FieldStates(late), expected);
    QCOMPARE(Hex(bench.rowArea()), Hex(before));
    QCOMPARE(bench.changes.count(), 0);
}

// Tab goes through the book's own fields, then the shown panel's, before it leaves the book, also
// for a panel made after the book joined its window.
void TestAddressBookEditor::tabWalksTheShownPanelAfterTheBookFields()
{
    QWidget window; // made first: the book, reparented into it, goes first
    BookBench bench(Five(), 6);
    // Adding the editor to this layout reparents it into the window.
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(&bench.editor);
    // The button added after the editor is where Tab leaves the book; the walk below stops on
    // reaching it.
    QPushButton after(QStringLiteral("after"), &window);
    after.setObjectName(QStringLiteral("after"));
    layout->addWidget(&after);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The SIP panel is made here, after the editor joined the window.
    bench.types()->setCurrentIndex(1);
    QWidget *panel = bench.shownPanel();
    QCOMPARE(QString(panel->metaObject()->className()), QString("widget_address_book__add_sip_device"));
    QStringList panelFields;
    // Lists, in child order, the panel's fields that Tab can reach: visible, enabled, and with a
    // focus policy that takes Tab.
    for (QWidget *field : panel->findChildren<QWidget *>())
        if (field->isVisible() && field->isEnabled() && (field->focusPolicy() & Qt::TabFocus))
            panelFields << field->objectName();
    QCOMPARE(panelFields, QStringList({"txtSipIdToCall", "txtSipDeviceDescription"}));

    // The walk starts at the type list, one of the book's own fields.
    bench.types()->setFocus(Qt::TabFocusReason);
    QStringList walked;
    // At most 40 Tab presses, so a tab order that never reaches the after button still ends.
    while (walked.size() < 40 && !walked.contains(QStringLiteral("after"))) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked.last(), QStringLiteral("after"));
    // The panel's fields must be the ones right before after. With walked ending [...,
    // txtSipIdToCall, txtSipDeviceDescription, after] of size n, mid(n - 3, 2) picks the two panel
    // fields.
    const QStringList walkedInPanel = walked.mid(walked.size() - 1 - panelFields.size(), panelFields.size());
    QCOMPARE(walkedInPanel, panelFields);
}

void TestAddressBookEditor::controlsWriteNothingBeforeTheNextBookArrives_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("changes");
    const QStringList full{"Address book is full!"};
    const QStringList none;
    // Each of the three starts is paired with each of eleven controls, 33 cases in all.
    for (const char *start : {"old tables kept", "old tables freed", "book file missing"}) {
        const auto row = [&](const char *name) -> QTestData & {
            // Adds a row named start: control, with the start as its first column.
            return QTest::addRow("%s: %s", start, name) << QString(start);
        };
        // Over a missing file, empty asks first and, answered Yes, writes once. The waiting starts
        // show no box and write nothing.
        row("empty, yes") << "empty" << quint16(0) << "" << "" << "" << QStringList{"Are you sure you want to delete "
                                                                                   "address book?"} << 1;
        // On a missing file every add or save answers that the book is full and writes nothing.
        row("add door panel") << "add" << quint16(1) << "" << "" << "btnAddDoorPanelToAddressBook" << full << 0;
        row("add intercom") << "add" << quint16(2) << "" << "" << "btnAddIntercomToAddressBook" << full << 0;
        row("add output") << "add" << quint16(3) << "" << "" << "btnAddOutputToAddressBook" << full << 0;
        row("add local output") << "add" << quint16(6) << "" << "" << "btnAddLocalOutputToAddressBook" << full << 0;
        row("save SIP") << "add" << quint16(5) << "txtSipIdToCall" << "204" << "btnSaveSipDeviceToAddressBook" << full
                        << 0;
        row("save direct SIP") << "add" << quint16(17) << "txtSip_IpAndPort_ToCall" << "10.0.0.7:5060"
                               << "btnSaveSipDeviceToAddressBook" << full << 0;
        row("save camera") << "add" << quint16(4) << "txtCameraURL" << "rtsp://cam" << "btnSaveRtspCameraToAddressBook"
                           << full << 0;
        row("save web page") << "add" << quint16(16) << "txtPageURL" << "http://x" << "btnSaveWebPageToAddressBook"
                             << full << 0;
        // These three controls raise nothing and write nothing in any start.
        row("delete key") << "delete key" << quint16(0) << "" << "" << "" << none << 0;
        row("drag") << "drag" << quint16(0) << "" << "" << "" << none << 0;
        row("local outputs renamed") << "rename" << quint16(0) << "" << "" << "" << none << 0;
    }
}

// From the start of a new load until its book file is given, the book holds no table and is
// disabled: its controls never reach the rows of the load before, kept (another device's files)
// or freed (the same store cleared). Over a missing file they act as on a book with no room. The
// file given then shows as it is.
void TestAddressBookEditor::controlsWriteNothingBeforeTheNextBookArrives()
{
    QFETCH(QString, start);
    QFETCH(QString, control);
    QFETCH(quint16, type);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    QFETCH(int, changes);
    const QList<BookRow> old{LocalOutputRow(1, "Heater"), SipRow("1", "one"), DeviceRow(2, 20, 4, "Flat 1")};
    BookBench bench(old, 6);
    // A second file manager that holds no book file until the end of the test.
    QueltDevice_FileManager next;
    // A type to add with is listed second, so that a person chooses it; the SIP row that arrives
    // then is of a type the book offers.
    QList<quint16> types = type ? QList<quint16>{quint16(type == 1 ? 2 : 1), type} : QList<quint16>{2, 5, 17};
    // Type 5 is added when missing, for example type 4 gives {1, 4, 5}, so that the SIP row handed
    // over at the end is of an offered type.
    if (!types.contains(5))
        types << 5;
    bench.beginLoad(types);
    if (start == "old tables freed")
        bench.files.Clear_AllFiles();
    else if (start == "book file missing")
        bench.editor.SetWidgetParameters(5, ActionTest::OWN_IP, BOOK, &bench.registry, &next, true);

    std::function<void()> use;
    if (control == "empty") {
        use = [&] { QTest::mouseClick(bench.editor.findChild<QPushButton *>("btnEmptyAddressBook"), Qt::LeftButton); };
    } else if (control == "add") {
        // Index 1 is the added type, whose panel the next lines check.
        bench.types()->setCurrentIndex(1);
        QWidget *panel = bench.shownPanel();
        QVERIFY(panel);
        QCOMPARE(QString(panel->metaObject()->className()), PanelClassOf(type));
        if (!field.isEmpty())
            PanelTest::TypeText(panel->findChild<QLineEdit *>(field), text);
        // Copies the panel pointer and the button name into the function, which runs later inside
        // answerMessageBoxes.
        use = [=] { QTest::mouseClick(panel->findChild<QPushButton *>(button), Qt::LeftButton); };
    } else if (control == "delete key") {
        use = [&] {
            bench.list()->setCurrentRow(0);
            QTest::keyClick(bench.list(), Qt::Key_Delete);
        };
    } else if (control == "drag") {
        // Its result is not checked; the checks below show that nothing was written.
        use = [&] { bench.list()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 2); };
    } else {
        // Renames output 1 from Heater to Boiler. While the book waits, no row may change.
        use = [&] { bench.editor.UpdateLocalOutputEntries("Boiler", "Fan", "Heater", "Cooler"); };
    }
    const SeenMessageBox seen = answerMessageBoxes(use, [](QMessageBox *box) {
        // Yes for the empty-book question, OK for any other box.
        if (QAbstractButton *yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            pressOk(box);
    });
    // Only the missing-file start has been given files, so only it is no longer waiting.
    const bool waiting = start != "book file missing";
    QCOMPARE(bench.editor.isEnabled(), !waiting);
    // Only the kept start still has the old rows to compare; the freed start cleared them.
    if (start == "old tables kept")
        QCOMPARE(Hex(bench.rowArea()), Hex(Rows(old, 6)));
    QCOMPARE(seen.texts, waiting ? QStringList() : messages);
    QCOMPARE(bench.changes.count(), waiting ? 0 : changes);
    // In every start the book lists nothing and counts 0, whatever the control did.
    QCOMPARE(bench.count(), QString("0"));
    QCOMPARE(bench.list()->count(), 0);

    const QList<BookRow> arrived{SipRow("7", "seven")};
    next.Add_File(BOOK, BookFile(arrived, 4));
    // Handing over the file ends the wait: the row arrives as given.
    bench.editor.SetWidgetParameters(5, ActionTest::OWN_IP, BOOK, &bench.registry, &next, true);
    QCOMPARE(bench.itemTexts(), QStringList{"seven"});
    QCOMPARE(bench.count(), QString("1"));
    // The handed file's bytes are exactly as added, so nothing done before its arrival reached it.
    QCOMPARE(Hex(RowArea(next)), Hex(Rows(arrived, 4)));
}

void TestAddressBookEditor::waitingBookIsDisabledAndOffersNoDevice_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("madeAtTheLoadBefore");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("placeholder");
    const struct
    {
        const char *name;
        quint16 type;
        const char *offer;
        const char *placeholder;
    } types[] = {{"door panels", 1, "cmbAvailableDoorPanelsToAdd", "No Quelt door panels available"},
                 {"intercoms", 2, "cmbAvailableIntercomsToAdd", "No Quelt intercoms available"},
                 {"outputs", 3, "cmbOutputs_ChooseDevice", "No Quelt devices available"}};
    // Three device types, each with its panel made either at the earlier load or during the wait:
    // six cases.
    for (const auto &type : types)
        for (bool before : {true, false})
            QTest::addRow("%s, panel made %s", type.name, before ? "at the load before" : "while waiting")
                << type.type << before << type.offer << type.placeholder;
}

// A book waiting for this load's file is disabled, drawn so, and its panels offer none of the
// devices of the load before, whether made then or while it waits; the file given offers them again.
void TestAddressBookEditor::waitingBookIsDisabledAndOffersNoDevice()
{
    QFETCH(quint16, type);
    QFETCH(bool, madeAtTheLoadBefore);
    QFETCH(QString, offer);
    QFETCH(QString, placeholder);
    // Offering the type makes its panel at this load. Offering only SIP leaves it to be made while
    // the book waits.
    BookBench bench({}, 6, {madeAtTheLoadBefore ? type : quint16(5)});
    QVERIFY(bench.editor.isEnabled());
    // Starts a new load with the device type at index 1; without a file the editor turns disabled.
    bench.beginLoad({5, type});
    QVERIFY(!bench.editor.isEnabled());
    // The support helper checks that the type list is drawn as disabled.
    QVERIFY(DrawsDisabledTextApart(bench.types()));
    bench.types()->setCurrentIndex(1);
    QWidget *panel = bench.shownPanel();
    QVERIFY(panel);
    auto *devices = panel->findChild<QComboBox *>(offer);
    // The panel's device list holds only its placeholder entry and is disabled, so none of the
    // earlier load's devices can be picked.
    QCOMPARE(Items(devices), QStringList{placeholder});
    QVERIFY(!devices->isEnabled());

    // Loading the bench's files ends the wait, enabling the editor.
    bench.load();
    QVERIFY(bench.editor.isEnabled());
    // Choosing the type again refreshes the same panel, whose device list now holds the registry's
    // devices.
    bench.types()->setCurrentIndex(1);
    QVERIFY(devices->isEnabled());
    QVERIFY(!Items(devices).contains(placeholder));
}

CORDANE_TEST_MAIN(TestAddressBookEditor)
#include "tst_address_book_editor.moc"
