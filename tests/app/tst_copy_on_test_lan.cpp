/*
 * Copies one Pado's Buttons and Users settings onto another through the copy dialog, driven from
 * the real main window. The site has three model-16 devices: source 120, target 121, and 122 on
 * older firmware. The expected target image is computed beforehand from the two dumped images. The
 * steps, each retried until it returns true, go as follows. Discovery runs first, then the copy
 * command. The dialog's pages are passed in order: model, then source row, then check boxes, then
 * target row. The run ends once the success message is shown and the dialog has closed. The
 * target's image and users file are then compared, and the source and device 122 are checked
 * unchanged.
 */
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "../panels/table_panel_support.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "form_copy_device_setting.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// The copy of settings driven from the real main window on the private test LAN: the copy
// command opens the dialog, the installer picks the Pado model, its source, Buttons and Users,
// and one target; the simulator's target then holds exactly the copied settings.
class TestCopyOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    QStringList messages;

    static constexpr int SourceId = 120;
    static constexpr int TargetId = 121;
    // Call table base. Records are CallRecord (97) bytes apart, and byte 96 of a record marks its
    // button's call as in use.
    static constexpr int CallTable = 0x480;
    static constexpr int CallRecord = 97;
    // Cascade records start here at CascadeRecord (68) byte strides. Byte 3 holds the kind, and
    // bytes 4 to 67 hold its data.
    static constexpr int CascadeRecords = 0x2A00;
    static constexpr int CascadeRecord = 68;

    static QByteArray sourceUsers()
    {
        return TablePanelTest::TableFile({TablePanelTest::UserRow(1, "Anna"), TablePanelTest::UserRow(2, "Bruno")}, 44,
                                         20);
    }
    // The target's and 122's own users table, one row "Carla". After the copy only the target's
    // should change.
    static QByteArray targetUsers() { return TablePanelTest::TableFile({TablePanelTest::UserRow(1, "Carla")}, 44, 20); }
    static QByteArray filesJson(const QByteArray &users)
    {
        return QStringLiteral(R"({"name": "users_table", "hex": "%1"}, {"name": "rfid_tags_table", "hex": "%2"})")
            .arg(QString(users.toHex()), QString(TablePanelTest::TableFile({}, 32, 20).toHex()))
            .toLatin1();
    }
    // The source: mask 255.255.0.0 and gateway 172.20.0.254; four buttons, the first calling
    // device 122 with a cascade of kind 2, the second calling nobody; the RFID reader on.
    static QByteArray sourceMemory()
    {
        // One full cascade record: 6 bytes given as 12 hex digits, with kind 2 at byte 3, then 62
        // bytes of 0xAA. That makes 68 bytes, exactly CascadeRecord.
        const QByteArray cascade = "0000000200ff" + QByteArray(62 * 2, 'a');
        // Offsets: CallTable is button 0's call record and CallTable + 96 its in-use byte. The
        // cascade string is button 0's cascade record.
        return QStringLiteral(R"({"at": 352, "hex": "ffff0000ac1400fe01"}, {"at": %1, "hex": "7a00ac141b7a"},
            {"at": %2, "hex": "01"}, {"at": %3, "hex": "04"}, {"at": %4, "hex": "%5"}, {"at": %6, "hex": "0104"})")
            .arg(CallTable)
            .arg(CallTable + 96)
            .arg(Eeprom_OutdoorPanel__Pado::ADDRESS_NUMBER_OF_BUTTONS)
            .arg(CascadeRecords)
            .arg(QString(cascade))
            .arg(Eeprom_OutdoorPanel__Pado::BASE_RFID_READER)
            .toLatin1();
    }
    // The target: its own mask and gateway, a call on its second button and cascade kinds on its
    // first two buttons.
    static QByteArray targetMemory()
    {
        // Button 1's call record and its in-use byte, plus cascade kinds 1 on records 0 and 1.
        // Record 1 also carries a 0x55 data byte.
        return QStringLiteral(R"({"at": 352, "hex": "ffffff00ac1b00fd00"}, {"at": %1, "hex": "7b00ac141b7b"},
            {"at": %2, "hex": "01"}, {"at": %3, "hex": "00000001"}, {"at": %4, "hex": "0000000155"})")
            .arg(CallTable + CallRecord)
            .arg(CallTable + CallRecord + 96)
            .arg(CascadeRecords)
            .arg(CascadeRecords + CascadeRecord)
            .toLatin1();
    }
    QByteArray siteJson() const override
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:27:20", "id": 120, "ip": "172.20.27.120", "description": "Source",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + sourceMemory() + R"(],
             "files": [)" + filesJson(sourceUsers()) + R"(]},
            {"model": 16, "mac": "02:00:00:00:27:21", "id": 121, "ip": "172.20.27.121", "description": "Target",
             "firmware": "2.5.0", "submodel": 128, "memory": [)" + targetMemory() + R"(],
             "files": [)" + filesJson(targetUsers()) + R"(]},
            {"model": 16, "mac": "02:00:00:00:27:22", "id": 122, "ip": "172.20.27.122", "description": "Other version",
             "firmware": "2.4.0", "submodel": 128, "files": [)" + filesJson(targetUsers()) + R"(]}]})";
    }

    // Dumps the device's memory from 0 for 32768 bytes out of the simulator's MEM reply.
    QByteArray image(int id) { return simulatorReply(lan, QStringLiteral("dump %1 0 32768").arg(id), "MEM"); }
    QByteArray file(int id, const QString &name)
    {
        return simulatorReply(lan, QStringLiteral("file %1 %2").arg(id).arg(name), "FILE");
    }

    // What the target holds after a copy of Buttons and Users: the source's network list, call
    // table, the cascade of the buttons in use and the RFID reader; the rest stays its own.
    static QByteArray expectedTarget(const QByteArray &source, const QByteArray &target)
    {
        Eeprom_OutdoorPanel__Pado from;
        Eeprom_OutdoorPanel__Pado to;
        from.Load_EepromImage(reinterpret_cast<const unsigned char *>(source.constData()));
        to.Load_EepromImage(reinterpret_cast<const unsigned char *>(target.constData()));
        to.Set_BaseSettings__SubnetMask_Str(from.Get_BaseSettings__SubnetMask_Str());
        to.Set_BaseSettings__Dns1_Str(from.Get_BaseSettings__Dns1_Str());
        to.Set_BaseSettings__Dns2_Str(from.Get_BaseSettings__Dns2_Str());
        to.Set_BaseSettings__GatewayIpEnabled(from.Get_BaseSettings__GatewayIpEnabled());
        to.Set_BaseSettings__GatewayIp_Str(from.Get_BaseSettings__GatewayIp_Str());
        to.Set_RfidReaderSettings__Enabled(from.Get_RfidReaderSettings__Enabled());
        to.Set_RfidReaderSettings__NumberOfBytesPerKey(from.Get_RfidReaderSettings__NumberOfBytesPerKey());
        QByteArray expected(reinterpret_cast<const char *>(to.Get_EepromImagePointer()), 32768);
        expected.replace(CallTable, 44 * CallRecord, source.mid(CallTable, 44 * CallRecord));
        for (int button = 0; button < std::min(int(from.Get_NumberOfButtons()), 44); ++button) {
            if (source.at(CallTable + button * CallRecord + 96) == 0)
                continue;
            const int record = CascadeRecords + button * CascadeRecord;
            expected[record + 3] = source.at(record + 3);
            if (source.at(record + 3) == 1 || source.at(record + 3) == 2)
                expected.replace(record + 4, 64, source.mid(record + 4, 64));
        }
        return expected;
    }

    static QListWidgetItem *rowOf(QListWidget *list, int id)
    {
        // Rows read "<id> - ..."; matching the id with its separator keeps 12 from matching 120.
        // Null means the row is not listed yet, so the step retries.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(QString::number(id) + " - "))
                return list->item(row);
        return nullptr;
    }
    static void clickRow(QListWidget *list, QListWidgetItem *item)
    {
        // Clicks near the row's right edge, away from the left side where a checkable item draws
        // its box.
        const QRect rect = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
    }
    // Clicks 6 pixels in from the box's left, halfway down.
    static void clickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

private slots:
    void padoButtonsAndUsersReachTheTarget()
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        const QByteArray source = image(SourceId);
        const QByteArray target = image(TargetId);
        QCOMPARE(source.size(), 32768);
        QCOMPARE(target.size(), 32768);
        const QByteArray expected = expectedTarget(source, target);
        // Guards the test itself: if the copy changed nothing in the target, the check would be
        // meaningless.
        QVERIFY(expected != target);

        TestLanProgram run(*place);
        CordaneStartup &startup = run.program();
        auto dialog = [&startup] { return startup.CopyDeviceSettingForm(); };
        auto child = [dialog](const char *name) { return dialog()->findChild<QWidget *>(name); };
        auto list = [dialog](const char *name) { return dialog()->findChild<QListWidget *>(name); };
        QStringList targetRows;
        bool finishedClosed = false;
        const QList<std::function<bool()>> steps = {
            [&startup] {
                startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                return true;
            },
            [&startup] {
                // Waits until all three devices are listed.
                if (startup.GetMainWindow()->findChild<QTableWidget *>("tableQueltDevices")->rowCount() < 3)
                    return false;
                startup.GetMainWindow()->findChild<QAction *>("actionCopy_Setting")->trigger();
                return true;
            },
            [dialog, child] {
                // Waits until the copy dialog is both shown and enabled.
                if (!dialog()->isVisible() || !dialog()->isEnabled())
                    return false;
                dialog()->findChild<QComboBox *>("cbModelDevice")->setCurrentText("Pado");
                QTest::mouseClick(child("btnNextFirstPage"), Qt::LeftButton);
                return true;
            },
            [list, child] {
                QListWidgetItem *source = rowOf(list("listSource"), SourceId);
                if (!source)
                    return false;
                clickRow(list("listSource"), source);
                QTest::mouseClick(child("btnNextSecondPage"), Qt::LeftButton);
                return true;
            },
            [dialog, child] {
                clickBox(dialog()->findChild<QCheckBox *>("CheckBox_Buttons"));
                clickBox(dialog()->findChild<QCheckBox *>("CheckBox_Users"));
                QTest::mouseClick(child("btnNextThirdPage"), Qt::LeftButton);
                return true;
            },
            [list, child, &targetRows] {
                // Records every offered target before choosing. The source is expected absent,
                // while 122 is listed despite its older firmware.
                for (int row = 0; row < list("listTarget")->count(); ++row)
                    targetRows << list("listTarget")->item(row)->text();
                QListWidgetItem *target = rowOf(list("listTarget"), TargetId);
                // The target is checked, then its row is clicked.
                target->setCheckState(Qt::Checked);
                clickRow(list("listTarget"), target);
                QTest::mouseClick(child("btnCopyDevice"), Qt::LeftButton);
                return true;
            },
            [this, dialog, &finishedClosed] {
                if (!messages.contains("Copy of devices completed successfully"))
                    return false;
                // Success alone is not enough: the dialog must also have closed.
                finishedClosed = !dialog()->isVisible();
                return finishedClosed;
            }};
        runProgramSteps(run, steps, &messages, "the copy run");

        QCOMPARE(messages, QStringList{"Copy of devices completed successfully"});
        // Sorted, since the list order is not what is being checked.
        targetRows.sort();
        QCOMPARE(targetRows, (QStringList{"121 -  Target", "122 -  Other version"}));
        QVERIFY(finishedClosed);
        const QByteArray written = image(TargetId);
        // The first two call and cascade records are compared as hex first, so a failure shows a
        // readable difference before the whole-image check.
        QCOMPARE(written.mid(CallTable, 2 * CallRecord).toHex(), expected.mid(CallTable, 2 * CallRecord).toHex());
        QCOMPARE(written.mid(CascadeRecords, 2 * CascadeRecord).toHex(),
                 expected.mid(CascadeRecords, 2 * CascadeRecord).toHex());
        QCOMPARE(written, expected);
        // The target's users table is now the source's two rows.
        QCOMPARE(file(TargetId, "users_table").toHex(), sourceUsers().toHex());
        // The other devices are untouched.
        QCOMPARE(image(SourceId), source);
        // Device 122 keeps its own one-row users table.
        QCOMPARE(file(122, "users_table").toHex(), targetUsers().toHex());
    }
};

CORDANE_TEST_MAIN(TestCopyOnTestLan)
#include "tst_copy_on_test_lan.moc"
