/*
 * Tests the routines that find a device referenced from 512-byte action entries and from 1024-byte
 * address-book rows. Depending on the routine, a matching entry is disabled, has its device ID,
 * address and description rewritten, or has its relay output names renamed. Every expected buffer
 * is built through the ActionSettings_Entry setters, so results are compared byte for byte with
 * what the codec itself writes. Rows with a differing ID, address, description case or action kind
 * show which entries stay untouched. The boolean result is checked to be true exactly when bytes
 * changed.
 */
#include <QtTest>

#include "ActionSettings_Entry.h"
#include "genlib_devicereferences.h"
#include "TestRegistry.h"

// The two addresses differ only in their last byte, so a test can tell which device an entry
// names.
static const unsigned char referencesTest_Ip100[4] = {192, 168, 1, 100};
static const unsigned char referencesTest_Ip101[4] = {192, 168, 1, 101};

// A 512-byte action entry written by the codec.
static QByteArray referencesTest_Entry(const std::function<void(ActionSettings_Entry &)> &encode)
{
    // The buffer is zero-filled before the setter runs, so bytes the setter never writes are zero
    // and two entries built by the same call compare equal.
    QByteArray bytes(512, '\0');
    ActionSettings_Entry entry;
    entry.Init(0, 512, reinterpret_cast<unsigned char *>(bytes.data()));
    encode(entry);
    return bytes;
}

static QByteArray referencesTest_Intercom(quint16 id, const unsigned char *ip, const QString &description)
{
    return referencesTest_Entry([&](ActionSettings_Entry &e) { e.Set_Action_StartIntercomCall(id, ip, description); });
}

static QByteArray referencesTest_Output(quint16 id, const unsigned char *ip, const QString &description,
                                        const QString &outputName, quint32 relay)
{
    return referencesTest_Entry([&](ActionSettings_Entry &e) {
        e.Set_Action_TrigRemoteOutput(id, ip, description, outputName, relay);
    });
}

// An address-book row of the given type with the reference fields of an action entry.
static QByteArray referencesTest_BookRow(quint16 type, const QByteArray &entry)
{
    // The 512 bytes of 0x3C make a row 1024 bytes long. The filler would reveal any write past the
    // entry part. The addressBook offsets of 160 + n * 1024 rely on this size.
    QByteArray row = entry + QByteArray(512, '\x3C');
    // The type goes into the first two bytes, with the second byte cleared, over the start of the
    // entry.
    row[0] = char(type);
    row[1] = 0;
    return row;
}

static unsigned char *referencesTest_Data(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

class TestGenlibDeviceReferences : public QObject
{
    Q_OBJECT
private slots:
    void clearReferences_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("cleared");
        // This row and the next show that clearing matches on the ID alone. ID 100 is cleared
        // although its address is .101, and ID 101 is kept although its address is .100.
        QTest::newRow("intercom call of ID 100")
            << referencesTest_Intercom(100, referencesTest_Ip101, "Flat") << true;
        QTest::newRow("intercom call of ID 101")
            << referencesTest_Intercom(101, referencesTest_Ip100, "Flat") << false;
        QTest::newRow("camera recall of ID 100") << referencesTest_Entry([](ActionSettings_Entry &e) {
            e.Set_Action_StartCameraRecall(100, referencesTest_Ip100, "Gate");
        }) << true;
        QTest::newRow("remote output of ID 100")
            << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Relay 1", 1) << true;
        // An apartment index equal to the device ID is not a device reference, so the entry stays
        // as it was.
        QTest::newRow("apartment index 100")
            << referencesTest_Entry([](ActionSettings_Entry &e) { e.Set_Action_CallAptIdx(100); }) << false;
    }
    void clearReferences()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, cleared);
        // The copy is kept to prove that an entry not cleared is left byte-identical.
        const QByteArray before = entry;
        QCOMPARE(GENLIB__ClearActionEntryReferencingDevice(100, referencesTest_Data(entry)), cleared);
        // A cleared entry must equal a freshly disabled one, so the old ID, address and
        // description bytes are all wiped, not just the action kind.
        QCOMPARE(entry, cleared ? referencesTest_Entry([](ActionSettings_Entry &e) { e.Set_Action_Disabled(); }) : before);
    }

    void replaceDevice_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("expected");
        // A match rewrites the ID, the address and the description together.
        QTest::newRow("intercom call")
            << referencesTest_Intercom(100, referencesTest_Ip100, "Old name")
            << referencesTest_Intercom(101, referencesTest_Ip101, "New");
        QTest::newRow("camera recall") << referencesTest_Entry([](ActionSettings_Entry &e) {
            e.Set_Action_StartCameraRecall(100, referencesTest_Ip100, "Old name");
        }) << referencesTest_Entry([](ActionSettings_Entry &e) {
            e.Set_Action_StartCameraRecall(101, referencesTest_Ip101, "New");
        });
        // Only the device fields change. The relay number and the output name written for it
        // survive the replacement.
        QTest::newRow("remote output keeps relay and output name")
            << referencesTest_Output(100, referencesTest_Ip100, "Old name", "Door", 2)
            << referencesTest_Output(101, referencesTest_Ip101, "New", "Door", 2);
        // This row and the two after it need the old ID, address and description to match, the
        // description including its case. Any difference leaves the entry untouched.
        QTest::newRow("address differs")
            << referencesTest_Intercom(100, referencesTest_Ip101, "Old name")
            << referencesTest_Intercom(100, referencesTest_Ip101, "Old name");
        QTest::newRow("ID differs")
            << referencesTest_Intercom(99, referencesTest_Ip100, "Old name")
            << referencesTest_Intercom(99, referencesTest_Ip100, "Old name");
        QTest::newRow("description differs in case")
            << referencesTest_Intercom(100, referencesTest_Ip100, "old name")
            << referencesTest_Intercom(100, referencesTest_Ip100, "old name");
        // A local output with ID 100 is not a reference to a remote device, so the entry is not
        // touched.
        QTest::newRow("other kind")
            << referencesTest_Entry([](ActionSettings_Entry &e) { e.Set_Action_TrigLocalOutput(100); })
            << referencesTest_Entry([](ActionSettings_Entry &e) { e.Set_Action_TrigLocalOutput(100); });
    }
    void replaceDevice()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, expected);
        // The expected return value comes from the row itself: true exactly when the expected
        // bytes differ from the input.
        const bool changes = entry != expected;
        QCOMPARE(GENLIB__ReplaceDeviceInActionEntry(100, referencesTest_Ip100, "Old name", 101, referencesTest_Ip101,
                                                    "New", referencesTest_Data(entry)),
                 changes);
        // Comparing hex text makes a failure show which bytes differ.
        QCOMPARE(entry.toHex(), expected.toHex());
    }

    // Replacing a device with itself changes nothing and returns false. A change of the
    // description alone is enough to count as a change.
    void replaceDeviceWithNothingToChange()
    {
        QByteArray entry = referencesTest_Intercom(100, referencesTest_Ip100, "Same");
        const QByteArray before = entry;
        QVERIFY(!GENLIB__ReplaceDeviceInActionEntry(100, referencesTest_Ip100, "Same", 100, referencesTest_Ip100,
                                                    "Same", referencesTest_Data(entry)));
        QCOMPARE(entry, before);
        QVERIFY(GENLIB__ReplaceDeviceInActionEntry(100, referencesTest_Ip100, "Same", 100, referencesTest_Ip100,
                                                   "Renamed", referencesTest_Data(entry)));
        QCOMPARE(entry, referencesTest_Intercom(100, referencesTest_Ip100, "Renamed"));
    }

    void replaceOutputName_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("expected");
        // The first new name goes to relay 1 and the second to relay 2. Relay 3 takes neither, so
        // its entry is unchanged.
        QTest::newRow("relay 1") << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Old", 1)
                                 << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Lock", 1);
        QTest::newRow("relay 2") << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Old", 2)
                                 << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Light", 2);
        QTest::newRow("relay 3") << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Old", 3)
                                 << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Old", 3);
        // Writing a name that is already stored reports no change.
        QTest::newRow("name already current") << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Lock", 1)
                                              << referencesTest_Output(100, referencesTest_Ip100, "Gate", "Lock", 1);
        // Output renaming also matches on the address; an entry for .101 is not renamed.
        QTest::newRow("other device") << referencesTest_Output(100, referencesTest_Ip101, "Gate", "Old", 1)
                                      << referencesTest_Output(100, referencesTest_Ip101, "Gate", "Old", 1);
        QTest::newRow("intercom call")
            << referencesTest_Intercom(100, referencesTest_Ip100, "Gate")
            << referencesTest_Intercom(100, referencesTest_Ip100, "Gate");
    }
    void replaceOutputName()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, expected);
        const bool changes = entry != expected;
        QCOMPARE(GENLIB__ReplaceDeviceNameInActionEntry(100, referencesTest_Ip100, "Gate", "Lock", "Light",
                                                        referencesTest_Data(entry)),
                 changes);
        QCOMPARE(entry.toHex(), expected.toHex());
    }

    void longTextsStayInTheirFields()
    {
        // The output entry uses relay 1, so the first name passed to the renaming call applies to
        // it.
        QByteArray entry = referencesTest_Output(100, referencesTest_Ip100, "Gate", "Old", 1);
        QVERIFY(GENLIB__ReplaceDeviceInActionEntry(100, referencesTest_Ip100, "Gate", 100, referencesTest_Ip100,
                                                   QString(200, 'd'), referencesTest_Data(entry)));
        // The lookup passes the full 200-character description, although only 127 characters were
        // stored. Matching must therefore compare against the text as it would be stored.
        QVERIFY(GENLIB__ReplaceDeviceNameInActionEntry(100, referencesTest_Ip100, QString(200, 'd'), QString(200, 'n'),
                                                       "", referencesTest_Data(entry)));
        // The description field is 128 bytes at offset 12 and the output name field is 128 bytes
        // at offset 140. Each keeps 127 characters and a terminator.
        QCOMPARE(entry.mid(12, 128), QByteArray(127, 'd') + '\0');
        QCOMPARE(entry.mid(140, 128), QByteArray(127, 'n') + '\0');
        // The two bytes right after the output name field must still hold what the codec wrote, so
        // the long name did not spill past offset 268.
        QCOMPARE(entry.mid(268, 2), QByteArray("\xEA\x03", 2));
        // A second identical rename finds the names already current and reports no change.
        QVERIFY(!GENLIB__ReplaceDeviceNameInActionEntry(100, referencesTest_Ip100, QString(200, 'd'),
                                                        QString(200, 'n'), "", referencesTest_Data(entry)));
    }

    void addressBook()
    {
        // A 160-byte head comes before the first row and must never be rewritten.
        const QByteArray head(160, '\x11');
        const QByteArray intercom = referencesTest_BookRow(2, referencesTest_Intercom(100, referencesTest_Ip100, "Old"));
        const QByteArray doorPanel = referencesTest_BookRow(1, referencesTest_Intercom(100, referencesTest_Ip100, "Old"));
        const QByteArray output =
            referencesTest_BookRow(3, referencesTest_Output(100, referencesTest_Ip100, "Old", "Relay", 2));
        // The type-4 row holds an entry naming device 100, yet the expected book keeps it
        // unchanged, so only rows of types 1, 2 and 3 are rewritten.
        const QByteArray camera = referencesTest_BookRow(4, referencesTest_Intercom(100, referencesTest_Ip100, "Old"));
        // The trailing 600 bytes are less than a full row and must be left alone.
        QByteArray book = head + intercom + camera + doorPanel + output + QByteArray(600, '\x22');
        // QByteArray copies share their data, so this copy only keeps its old contents if the
        // routine detaches before writing. The check after the call confirms that.
        const QByteArray shared = book;

        QVERIFY(GENLIB__ReplaceDeviceInAddressBook(100, referencesTest_Ip100, "Old", 101, referencesTest_Ip101, "New",
                                                   book));
        const QByteArray expected =
            head + referencesTest_BookRow(2, referencesTest_Intercom(101, referencesTest_Ip101, "New")) + camera
            + referencesTest_BookRow(1, referencesTest_Intercom(101, referencesTest_Ip101, "New"))
            + referencesTest_BookRow(3, referencesTest_Output(101, referencesTest_Ip101, "New", "Relay", 2))
            + QByteArray(600, '\x22');
        QCOMPARE(book, expected);
        QCOMPARE(shared, head + intercom + camera + doorPanel + output + QByteArray(600, '\x22'));
        // After the first pass no row names the old device, so a repeat reports no change.
        QVERIFY(!GENLIB__ReplaceDeviceInAddressBook(100, referencesTest_Ip100, "Old", 101, referencesTest_Ip101, "New",
                                                    book));

        // The output row has relay 2, so the second name, "Side", lands in its output-name field
        // at offset 140 of the fourth row.
        QVERIFY(GENLIB__ReplaceOutputNamesInAddressBook(101, referencesTest_Ip101, "New", "Main", "Side", book));
        QCOMPARE(book.mid(160 + 3 * 1024 + 140, 5), QByteArray("Side", 5));
        // Renaming outputs must leave the head and the first three rows exactly as the device
        // replacement left them.
        QCOMPARE(book.left(160 + 3 * 1024), expected.left(160 + 3 * 1024));
        QVERIFY(!GENLIB__ReplaceOutputNamesInAddressBook(101, referencesTest_Ip101, "New", "Main", "Side", book));
    }

    void addressBookWithoutRows()
    {
        // None of these sizes holds a full 1024-byte row after the 160-byte head, so neither
        // routine may find anything.
        for (int size : {0, 100, 160, 160 + 1023}) {
            QByteArray book(size, '\x03');
            // 771 is 0x0303, the value any two filler bytes read as. The filler byte 3 also equals
            // the output row type. A read into the partial row could therefore look like a match.
            QVERIFY(!GENLIB__ReplaceDeviceInAddressBook(771, referencesTest_Ip100, "", 101, referencesTest_Ip101, "New",
                                                        book));
            QVERIFY(!GENLIB__ReplaceOutputNamesInAddressBook(771, referencesTest_Ip100, "", "a", "b", book));
            QCOMPARE(book, QByteArray(size, '\x03'));
        }
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibDeviceReferences)
#include "tst_genlib_devicereferences.moc"
