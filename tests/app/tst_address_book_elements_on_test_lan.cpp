#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "../addressbook/action_test_support.h"
#include "../addressbook/address_book_test_support.h"
#include "../panels/panel_test_support.h"
#include "FaultList.h"
#include "MainWindow.h"
#include "OptionsDialogFrame.h"
#include "QueltDevice_FileManager.h"
#include "TestLanBench.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kenu.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "widget_address_book.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// Address-book elements of a type the book does not offer, or that the firmware refuses, clicked
// from the real main window on the private test LAN: the refusal or the type shown before, with no
// element open, and the simulated device's image and books byte for byte as they were, or with
// exactly the element added afterwards.
class TestAddressBookElementsOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    static constexpr char OldMeskMac[] = "02:00:00:00:05:10";
    static constexpr char MeskMac[] = "02:00:00:00:05:11";
    static constexpr char KenuMac[] = "02:00:00:00:05:24";
    static constexpr char DeskMac[] = "02:00:00:00:05:12";
    static constexpr char LobbyMac[] = "02:00:00:00:05:13";
    static constexpr int SiteDevices = 5;
    static constexpr int BookCapacity = 4;
    // Where a click on an item falls, from the list's right edge: on the element, or on its delete strip.
    static constexpr int OpenAt = 60;
    static constexpr int DeleteAt = 40;
    static QString FirmwareRefusal()
    {
        return QStringLiteral(
            "The device current firmware version does not support this feature, please update to the latest firmware");
    }

    static QByteArray DirectSipBook()
    {
        return BookTest::BookFile({BookTest::SipDirectRow(172, 20, 9, 9, 5060, "Door SIP")}, BookCapacity);
    }

    static QByteArray CameraBook()
    {
        return BookTest::BookFile({BookTest::LinkRow(4, "rtsp://172.20.9.8/live", "Yard")}, BookCapacity);
    }

    static QByteArray SipBook()
    {
        return BookTest::BookFile({BookTest::SipRow("204", "Reception")}, BookCapacity);
    }

    // Two SIP devices, then a row of type 16, which the intercoms book does not offer.
    static QList<ActionTest::BookRow> DeskRows()
    {
        return {BookTest::SipRow("204", "Reception"), BookTest::SipRow("205", "Lift"),
                BookTest::LinkRow(16, "http://172.20.9.7/", "Heating")};
    }

    static QList<ActionTest::BookRow> LobbyRows()
    {
        return {BookTest::SipRow("301", "Gate"), BookTest::SipRow("302", "Lift"), BookTest::SipRow("303", "Roof")};
    }

    static QByteArray EmptyBook()
    {
        return BookTest::BookFile({}, BookCapacity);
    }

    static QString BookFileEntry(const QString &name, const QByteArray &contents)
    {
        return QStringLiteral(R"({"name": "%1", "hex": "%2"})").arg(name, QString::fromLatin1(contents.toHex()));
    }

    // Both states of the four buttons and two inputs, each "Disabled"; then the books.
    static QString DeviceFiles(const QList<QPair<QString, QByteArray>> &books)
    {
        QStringList files;
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"__standby_state", "__conversation_and_ringing_state"})
                files << BookFileEntry(
                    QStringLiteral("action_settings__%1%2").arg(QLatin1String(trigger), QLatin1String(state)),
                    ActionTest::ActionFile(ActionTest::Kind(1).bytes));
        for (const auto &book : books)
            files << BookFileEntry(book.first, book.second);
        return files.join(", ");
    }

    // A Mesk on firmware 2.0.0 with a direct-SIP element in its intercoms book, a Mesk on 2.1.0 with a
    // camera in its cameras book and a SIP device in its services book, a Kenu with a direct-SIP
    // element in its intercoms book, a Mesk on 2.1.0 whose intercoms book holds a row of type 16, and
    // a Mesk on 2.1.0 with three SIP devices in its intercoms book. Subnet mask 255.255.0.0 and administrator password "1234".
    QByteArray siteJson() const override
    {
        const QString device = QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "%4", "description": "%5",
            "firmware": "%6", "files": [%7], "memory": [{"at": 352, "hex": "ffff0000"}, {"at": 11828, "text": "1234"}]})");
        const QStringList devices{
            device.arg("17", OldMeskMac, "510", "172.20.5.110", "Hall", "2.0.0",
                       DeviceFiles({{"address_book__intercoms", DirectSipBook()}})),
            device.arg("17", MeskMac, "511", "172.20.5.111", "Porter", "2.1.0",
                       DeviceFiles({{"address_book__cameras", CameraBook()}, {"address_book__outputs", SipBook()}})),
            device.arg("24", KenuMac, "524", "172.20.5.124", "Flat", "1.3.0",
                       DeviceFiles({{"address_book__intercoms", DirectSipBook()},
                                    {"address_book__cameras", EmptyBook()},
                                    {"address_book__outputs", EmptyBook()}})),
            device.arg("17", DeskMac, "512", "172.20.5.112", "Desk", "2.1.0",
                       DeviceFiles({{"address_book__intercoms", BookTest::BookFile(DeskRows(), BookCapacity)}})),
            device.arg("17", LobbyMac, "513", "172.20.5.113", "Lobby", "2.1.0",
                       DeviceFiles({{"address_book__intercoms", BookTest::BookFile(LobbyRows(), BookCapacity)}}))};
        return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
    }

    // The class of the entry panel the book shows, empty when it shows none.
    static QString ShownPanelClass(const widget_address_book *book)
    {
        const auto *place = book->findChild<QWidget *>(QStringLiteral("widgetAddOrEdit_Element"));
        for (const QWidget *panel : place->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (panel->isVisibleTo(book))
                return QLatin1String(panel->metaObject()->className());
        return QString();
    }

    QByteArray image(const QString &mac, int size)
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(mac).arg(size), "MEM");
    }
    QByteArray file(const QString &mac, const QString &name)
    {
        return simulatorReply(lan, QStringLiteral("file %1 %2").arg(mac, name), "FILE");
    }

    OptionsDialogFrame *dialogOf(const QString &mac) const
    {
        if (mac == QLatin1String(KenuMac))
            return shared->program().KenuOptionsForm();
        return shared->program().IntercomOptionsForm();
    }

    // Discovery, then the device's settings button, up to its loaded dialog.
    QList<std::function<bool()>> openSteps(const QString &mac)
    {
        MainWindow *window = shared->window();
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableQueltDevices"));
        auto *discovery = window->findChild<QPushButton *>(QStringLiteral("btnDiscoveryQueltDevices"));
        return {
            [discovery] { return clickWhenEnabled(discovery); },
            [=] { return table->rowCount() == SiteDevices && clickWhenEnabled(editButtonOfRow(table, mac)); },
            [=] {
                OptionsDialogFrame *dialog = dialogOf(mac);
                return dialog && dialog->isVisible() && dialog->isEnabled()
                       && dialog->FileManager()->Get_NumberOfFiles() >= 12;
            },
        };
    }

    // The book's page chosen and its books read (the dialog then holds `files`), then a click on
    // the book's one element left of the delete strip; the click runs apart from the driver, which
    // answers the box it may bring.
    QList<std::function<bool()>> openElementSteps(const QString &mac, const QString &page, const QString &bookName,
                                                  int files, QString *shown)
    {
        auto clicked = std::make_shared<bool>(false);
        return {
            [=] {
                auto *tabs = dialogOf(mac)->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
                tabs->setCurrentIndex(tabs->indexOf(dialogOf(mac)->findChild<QWidget *>(page)));
                return true;
            },
            [=] {
                auto *book = dialogOf(mac)->findChild<QWidget *>(bookName)->findChild<widget_address_book *>();
                auto *list = book->findChild<QListWidget *>(QStringLiteral("listAddressBook"));
                if (dialogOf(mac)->FileManager()->Get_NumberOfFiles() != files || !dialogOf(mac)->isEnabled()
                    || list->count() != 1 || !list->isVisible())
                    return false;
                clickItemApart(list, 0, OpenAt, [=] { *clicked = true; });
                return true;
            },
            [=] {
                if (!*clicked)
                    return false;
                auto *book = dialogOf(mac)->findChild<QWidget *>(bookName)->findChild<widget_address_book *>();
                const bool opened = book->findChild<QListWidget *>(QStringLiteral("listAddressBook"))->currentRow() == 0;
                *shown = opened ? ShownPanelClass(book) : QStringLiteral("no element opened");
                return true;
            },
        };
    }

    // A click on the item at fromRight, apart from the driver (which answers the box it may bring);
    // `clicked` once the click has returned.
    static void clickItemApart(QListWidget *list, int row, int fromRight, const std::function<void()> &clicked = {})
    {
        const QRect item = list->visualItemRect(list->item(row));
        const QPoint at(list->viewport()->mapFrom(list, QPoint(list->width() - fromRight, 0)).x(), item.center().y());
        QTimer::singleShot(0, list, [=] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            if (clicked)
                clicked();
        });
    }

    QList<std::function<bool()>> closeSteps(const QString &mac)
    {
        return {
            // A question on closing would run apart from the driver too.
            [=] {
                QTimer::singleShot(0, dialogOf(mac), &QWidget::close);
                return true;
            },
            [=] { return !dialogOf(mac)->isVisible() && shared->window()->isEnabled(); },
        };
    }

    QWidget *intercomsBook(const QString &mac) const
    {
        return dialogOf(mac)->findChild<QWidget *>(QStringLiteral("widgetIntercomsAddressBook"));
    }
    QListWidget *intercomsList(const QString &mac) const
    {
        return intercomsBook(mac)->findChild<QListWidget *>(QStringLiteral("listAddressBook"));
    }
    QLineEdit *sipIdOf(const QString &mac) const
    {
        return intercomsBook(mac)->findChild<QLineEdit *>(QStringLiteral("txtSipIdToCall"));
    }
    // What the SIP panel's ID shows, empty while the panel is not made or not shown.
    QString shownSipId(const QString &mac) const
    {
        const QLineEdit *sipId = sipIdOf(mac);
        return sipId && sipId->isVisible() ? sipId->text() : QString();
    }

    // Once the intercoms book's SIP panel shows sipId, a click on the item at fromRight.
    std::function<bool()> clickOnceSipIdShown(const QString &mac, const QString &sipId, int row, int fromRight) const
    {
        return [=] {
            if (shownSipId(mac) != sipId)
                return false;
            clickItemApart(intercomsList(mac), row, fromRight);
            return true;
        };
    }

    // The SIP ID typed into the intercoms book's SIP panel, then its Save.
    void saveSipId(const QString &mac, const QString &sipId) const
    {
        PanelTest::TypeText(sipIdOf(mac), sipId);
        intercomsBook(mac)->findChild<QPushButton *>(QStringLiteral("btnSaveSipDeviceToAddressBook"))->click();
    }

    // The INTERCOMS page chosen and, once its book shows its elements (a Mesk's dialog then holds
    // 13 files), a click on the first one.
    QList<std::function<bool()>> openFirstIntercomSteps(const QString &mac, int elements)
    {
        return {
            [=] {
                auto *tabs = dialogOf(mac)->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
                tabs->setCurrentIndex(tabs->indexOf(dialogOf(mac)->findChild<QWidget *>(QStringLiteral("Intercom"))));
                return true;
            },
            [=] {
                QListWidget *list = intercomsList(mac);
                if (dialogOf(mac)->FileManager()->Get_NumberOfFiles() != 13 || !dialogOf(mac)->isEnabled()
                    || list->count() != elements || !list->isVisible())
                    return false;
                clickItemApart(list, 0, OpenAt);
                return true;
            },
        };
    }

    // Apply, up to its message.
    QList<std::function<bool()>> applySteps(const QStringList *messages)
    {
        return {
            [this] {
                return clickWhenEnabled(
                    shared->program().OptionsBase()->findChild<QPushButton *>(QStringLiteral("btnApplyAllChanges")));
            },
            [messages] { return messages->contains(QStringLiteral("Device Correctly Updated")); },
        };
    }

    // How often the device's intercoms book was written since startLine.
    int intercomsBookWrites(const QString &mac, int startLine)
    {
        return syncedLines(lan, startLine)
            .filter(QRegularExpression("^EV \\d+ " + QRegularExpression::escape(mac)
                                       + " file-written address_book__intercoms "))
            .size();
    }

    void prepareCases() override
    {
        QVERIFY(lan.waitForLine(QRegularExpression(" ftp-server 172.20.5.124$"), 30000).hasMatch());
        startSharedProgram(shared, *place);
    }

private slots:
    void init() { releaseListedDevices(shared->window()); }

    void elementOpensWithoutAChange_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("Mesk 2.0.0, direct SIP in INTERCOMS")
            << OldMeskMac << 0x8000 << "Intercom" << "widgetIntercomsAddressBook" << "address_book__intercoms" << 13
            << "widget_address_book__add_quelt_intercom" << QStringList{FirmwareRefusal()};
        QTest::newRow("Mesk, camera in CAMERAS")
            << MeskMac << 0x8000 << "tab_5" << "widgetCamerasAddressBook" << "address_book__cameras" << 13
            << "widget_address_book__add_quelt_door_panel" << QStringList();
        QTest::newRow("Mesk, SIP device in SERVICES")
            << MeskMac << 0x8000 << "tab_4" << "widgetOutputsAddressBook" << "address_book__outputs" << 13
            << "widget_address_book__add_quelt_device_single_output" << QStringList();
        QTest::newRow("Kenu, direct SIP in INTERCOMS")
            << KenuMac << 0x20000 << "tab_17" << "widgetIntercomsAddressBook" << "address_book__intercoms" << 15
            << "widget_address_book__add_quelt_intercom" << QStringList();
    }

    // Opened and closed again: nothing is written.
    void elementOpensWithoutAChange()
    {
        QFETCH(QString, mac);
        QFETCH(int, imageSize);
        QFETCH(QString, page);
        QFETCH(QString, book);
        QFETCH(QString, fileName);
        QFETCH(int, files);
        QFETCH(QString, shown);
        QFETCH(QStringList, boxes);
        const QByteArray imageBefore = image(mac, imageSize);
        const QByteArray fileBefore = file(mac, fileName);
        QCOMPARE(imageBefore.size(), imageSize);
        const int startLine = lan.lines().size();

        QString shownAfterClick;
        QStringList messages;
        QVERIFY(driveProgramSteps(*shared,
                                  openSteps(mac) + openElementSteps(mac, page, book, files, &shownAfterClick)
                                      + closeSteps(mac),
                                  &messages, "an address-book element opened"));
        QCOMPARE(messages, boxes);
        QCOMPARE(shownAfterClick, shown);
        QCOMPARE(ActionTest::Hex(image(mac, imageSize)), ActionTest::Hex(imageBefore));
        QCOMPARE(ActionTest::Hex(file(mac, fileName)), ActionTest::Hex(fileBefore));
        const QStringList written = syncedLines(lan, startLine);
        CORDANE_VERIFY_NO_FAULTS(written.filter(QRegularExpression(" (file-written|ftp-upload-notice)")));
    }

    // After the firmware's refusal the intercom panel shown adds the other Mesk; Apply writes the
    // book with that one row added and leaves the image as it was.
    void refusedDirectSipElementThenAnIntercomAdded()
    {
        const QByteArray imageBefore = image(OldMeskMac, 0x8000);
        const QByteArray fileBefore = file(OldMeskMac, "address_book__intercoms");
        QCOMPARE(ActionTest::Hex(fileBefore), ActionTest::Hex(DirectSipBook()));
        const int startLine = lan.lines().size();

        QString shown;
        QStringList messages;
        const QList<std::function<bool()>> addIntercom{
            [this] {
                QWidget *book = intercomsBook(OldMeskMac);
                auto *offer = book->findChild<QComboBox *>(QStringLiteral("cmbAvailableIntercomsToAdd"));
                offer->setCurrentIndex(offer->findText(QStringLiteral("Porter"), Qt::MatchContains));
                book->findChild<QPushButton *>(QStringLiteral("btnAddIntercomToAddressBook"))->click();
                return true;
            },
        };
        QVERIFY(driveProgramSteps(*shared,
                                  openSteps(OldMeskMac)
                                      + openElementSteps(OldMeskMac, "Intercom", "widgetIntercomsAddressBook", 13, &shown)
                                      + addIntercom + applySteps(&messages) + closeSteps(OldMeskMac),
                                  &messages, "a refused element, then an intercom added"));
        QCOMPARE(messages, (QStringList{FirmwareRefusal(), "Device Correctly Updated"}));
        QCOMPARE(shown, QString("widget_address_book__add_quelt_intercom"));
        QCOMPARE(ActionTest::Hex(image(OldMeskMac, 0x8000)), ActionTest::Hex(imageBefore));
        const ActionTest::BookRow porter =
            ActionTest::RowOfType(2).u16(2, 511).ip(4, 172, 20, 5, 111).text(8, "Porter").u16(136, 1002);
        QCOMPARE(ActionTest::Hex(file(OldMeskMac, "address_book__intercoms")),
                 ActionTest::Hex(BookTest::BookFile({BookTest::SipDirectRow(172, 20, 9, 9, 5060, "Door SIP"), porter},
                                                    BookCapacity)));
        QCOMPARE(intercomsBookWrites(OldMeskMac, startLine), 1);
    }

    // The SIP element opened, then the row of type 16, which cannot be edited here: the SIP panel
    // holds no element any more, so a SIP ID typed and saved is a new element. Apply writes the
    // book with that one row added; the other rows keep every byte.
    void rowOfATypeTheBookLacksLeavesNoElementOpen()
    {
        const QByteArray imageBefore = image(DeskMac, 0x8000);
        QCOMPARE(ActionTest::Hex(file(DeskMac, "address_book__intercoms")),
                 ActionTest::Hex(BookTest::BookFile(DeskRows(), BookCapacity)));
        const int startLine = lan.lines().size();

        QString itemText;
        QStringList messages;
        const QList<std::function<bool()>> steps{
            clickOnceSipIdShown(DeskMac, QStringLiteral("204"), 2, OpenAt),
            [=, &itemText] {
                QListWidget *list = intercomsList(DeskMac);
                if (list->currentRow() != 2)
                    return false;
                itemText = list->itemWidget(list->item(2))->findChild<QLabel *>(QStringLiteral("lblElementText"))->text();
                saveSipId(DeskMac, QStringLiteral("999"));
                return true;
            },
        };
        QVERIFY(driveProgramSteps(*shared,
                                  openSteps(DeskMac) + openFirstIntercomSteps(DeskMac, 3) + steps + applySteps(&messages)
                                      + closeSteps(DeskMac),
                                  &messages, "a SIP element, then a row of a type the book lacks"));
        QCOMPARE(messages, QStringList{"Device Correctly Updated"});
        QCOMPARE(ActionTest::Hex(image(DeskMac, 0x8000)), ActionTest::Hex(imageBefore));
        QCOMPARE(ActionTest::Hex(file(DeskMac, "address_book__intercoms")),
                 ActionTest::Hex(BookTest::BookFile(DeskRows() << BookTest::SipRow("999", "999"), BookCapacity)));
        QCOMPARE(intercomsBookWrites(DeskMac, startLine), 1);
        QCOMPARE(itemText, QString("Entry of type 16: cannot be edited here"));
    }

    // The first SIP element opened, then the second deleted on its strip: the list highlights the
    // row that took its place, and the editor shows that row, so a SIP ID typed and saved changes
    // it. Apply writes the book without the deleted row and with the edited one.
    void rowDeletedThenTheHighlightedRowSaved()
    {
        const QByteArray imageBefore = image(LobbyMac, 0x8000);
        QCOMPARE(ActionTest::Hex(file(LobbyMac, "address_book__intercoms")),
                 ActionTest::Hex(BookTest::BookFile(LobbyRows(), BookCapacity)));
        const int startLine = lan.lines().size();

        int highlighted = -1;
        QString shown;
        QStringList messages;
        const QList<std::function<bool()>> steps{
            clickOnceSipIdShown(LobbyMac, QStringLiteral("301"), 1, DeleteAt),
            [=, &highlighted, &shown] {
                QListWidget *list = intercomsList(LobbyMac);
                if (list->count() != 2)
                    return false;
                highlighted = list->currentRow();
                shown = shownSipId(LobbyMac);
                saveSipId(LobbyMac, QStringLiteral("304"));
                return true;
            },
        };
        QVERIFY(driveProgramSteps(*shared,
                                  openSteps(LobbyMac) + openFirstIntercomSteps(LobbyMac, 3) + steps
                                      + applySteps(&messages) + closeSteps(LobbyMac),
                                  &messages, "a row deleted, then the highlighted row saved"));
        QCOMPARE(messages, QStringList{"Device Correctly Updated"});
        QCOMPARE(highlighted, 1);
        QCOMPARE(shown, QString("303"));
        QCOMPARE(ActionTest::Hex(image(LobbyMac, 0x8000)), ActionTest::Hex(imageBefore));
        QCOMPARE(ActionTest::Hex(file(LobbyMac, "address_book__intercoms")),
                 ActionTest::Hex(BookTest::BookFile({LobbyRows().at(0), BookTest::SipRow("304", "Roof")}, BookCapacity)));
        QCOMPARE(intercomsBookWrites(LobbyMac, startLine), 1);
    }
};

CORDANE_TEST_MAIN(TestAddressBookElementsOnTestLan)
#include "tst_address_book_elements_on_test_lan.moc"
