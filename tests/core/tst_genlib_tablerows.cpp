/*
 * Tests the table-file helpers for the SIP address book, apartment, access-code and tag tables,
 * all of which work on raw row bytes inside a QByteArray. A table file is a 160-byte head, an area
 * of fixed-size rows (48 bytes per SIP entry, 172 per apartment) and an 11-byte tail. The static
 * helpers build such files and rows byte by byte, so each test can state the exact layout expected
 * after a call. Row pointers from the getters point into the caller's QByteArray, so several tests
 * also check that copies sharing that array stay unchanged by writes through them.
 */
#include <QtTest>

#include "genlib_apartments.h"
#include "genlib_sipaddressbook.h"
#include "genlib_tablerows.h"
#include "TestRegistry.h"

// A table file: head bytes 0xA1, the given row area, tail bytes 0xB2.
static QByteArray tablerowsTest_File(const QByteArray &rowArea)
{
    // Head plus tail is 171 bytes, the overhead the row-area tests subtract from the file size.
    return QByteArray(160, char(0xA1)) + rowArea + QByteArray(11, char(0xB2));
}

// Apartment row with number, name and device references (ID, last address byte).
static QByteArray tablerowsTest_Apartment(const QByteArray &number, const QByteArray &name, quint8 deviceCount,
                                          const QVector<QPair<quint16, QByteArray>> &devices = {})
{
    // Layout: number at 0, name at 8, reference count at 40, then up to 16 references of 8 bytes
    // from byte 44 (44 + 16 * 8 = 172). Each reference is a little-endian ID at +0 and a 4-byte
    // address at +2.
    QByteArray row(172, '\0');
    row.replace(0, number.size(), number);
    row.replace(8, name.size(), name);
    row[40] = char(deviceCount);
    for (int k = 0; k < devices.size(); ++k) {
        row[44 + 8 * k] = char(devices[k].first & 0xFF);
        row[45 + 8 * k] = char(devices[k].first >> 8);
        row.replace(46 + 8 * k, 4, devices[k].second);
    }
    return row;
}

// 32-byte code or tag row owned by the given user, marked by a tag byte.
static QByteArray tablerowsTest_OwnedRow(int userOffset, quint16 user, char mark)
{
    QByteArray row(32, '\0');
    row[0] = mark;
    // Owner ID in little-endian order at userOffset: 14 for access codes, 6 for tags.
    row[userOffset] = char(user & 0xFF);
    row[userOffset + 1] = char(user >> 8);
    return row;
}

static QByteArray tablerowsTest_User(quint16 user)
{
    // 44-byte user row with the ID in little-endian order at bytes 2 and 3; the non-zero byte 4
    // keeps the row from being all zeros.
    QByteArray row(44, '\0');
    row[2] = char(user & 0xFF);
    row[3] = char(user >> 8);
    row[4] = 'u';
    return row;
}

static const QByteArray tablerowsTest_Ip100("\xC0\xA8\x01\x64", 4);
static const QByteArray tablerowsTest_Ip101("\xC0\xA8\x01\x65", 4);
static const QByteArray tablerowsTest_Ip102("\xC0\xA8\x01\x66", 4);

class TestGenlibTableRows : public QObject
{
    Q_OBJECT
private slots:
    void rowArea_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("rowSize");
        QTest::addColumn<int>("rowAreaLength");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("hasPointer");
        // 96 row bytes over 48 gives 2 rows; 100 is not a multiple of 48, so there are no rows and
        // no pointer.
        QTest::newRow("two sip rows") << 171 + 96 << 48 << 96 << 2 << true;
        QTest::newRow("partial sip row") << 171 + 100 << 48 << 100 << 0 << false;
        // Exactly 171 bytes gives an empty row area but still a pointer, with count 0; a file
        // under 171 bytes, or an empty one, gives no pointer.
        QTest::newRow("head and tail only") << 171 << 172 << 0 << 0 << true;
        QTest::newRow("shorter than head and tail") << 120 << 172 << 0 << 0 << false;
        QTest::newRow("empty file") << 0 << 48 << 0 << 0 << false;
    }
    void rowArea()
    {
        QFETCH(int, fileSize);
        QFETCH(int, rowSize);
        QFETCH(int, rowAreaLength);
        QFETCH(int, rowCount);
        QFETCH(bool, hasPointer);
        QByteArray file(fileSize, '\x01');
        // Files shorter than head plus tail get no row area marked, matching the empty expected
        // result.
        if (fileSize >= 171)
            file.replace(160, rowAreaLength, QByteArray(rowAreaLength, '\x07'));
        QCOMPARE(GENLIB__GetFileTableRows(file), QByteArray(rowAreaLength, '\x07'));

        // shared is an implicitly shared copy and snapshot a deep one. Writing through the
        // returned pointer must leave shared equal to snapshot, so the getter must detach file
        // before handing out its buffer.
        const QByteArray shared = file;
        const QByteArray snapshot(file.constData(), file.size());
        // Preset to 99 so a getter that leaves count untouched on failure is caught.
        quint32 count = 99;
        unsigned char *rows = rowSize == 48 ? GENLIB__GetSipAddressBookTableRows(file, &count)
                                            : GENLIB__GetApartmentsTableRows(file, &count);
        QCOMPARE(int(count), rowCount);
        QCOMPARE(rows != nullptr, hasPointer);
        if (rows) {
            // The pointer is the start of the row area, 160 bytes into file's own buffer.
            QCOMPARE(rows, reinterpret_cast<unsigned char *>(file.data()) + 160);
            rows[0] = 0x55;
            QCOMPARE(shared, snapshot);
        }
    }

    void deleteRow_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("log");
        // The used count is the number of rows before the first zero row. Deleting shifts the
        // later rows up and zeroes the freed slot: ABC minus B gives AC followed by zero rows.
        QTest::newRow("middle") << QByteArray("ABC\0\0", 5) << 1 << QByteArray("AC\0\0\0", 5) << QString();
        QTest::newRow("last used") << QByteArray("ABC\0\0", 5) << 2 << QByteArray("AB\0\0\0", 5) << QString();
        QTest::newRow("full") << QByteArray("ABC") << 0 << QByteArray("BC\0", 3) << QString();
        // Index 3 equals the 3 used rows of ABC, so the call is refused with a log line and
        // nothing moves.
        QTest::newRow("beyond the used rows")
            << QByteArray("ABC\0\0", 5) << 3 << QByteArray("ABC\0\0", 5)
            << "GENLIB__Delete_FileTable_Local_Row  L'INDICE RIGA SUPERA IL NUMERO ELEMENTI";
        // A zero first row means no used rows, even though row 2 holds B.
        QTest::newRow("nothing used") << QByteArray("\0\0B", 3) << 0 << QByteArray("\0\0B", 3)
                                      << "GENLIB__Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE";
        // An empty buffer with count 0 logs the same message and writes nothing.
        QTest::newRow("no rows") << QByteArray() << 0 << QByteArray()
                                 << "GENLIB__Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE";
    }
    // Each character stands for one 48-byte row filled with it.
    void deleteRow()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, rowIndex);
        QFETCH(QByteArray, after);
        QFETCH(QString, log);
        QByteArray rows;
        for (char c : before)
            rows += QByteArray(48, c);
        QByteArray expected;
        for (char c : after)
            expected += QByteArray(48, c);
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, log.toLatin1().constData());
        // The last argument is the total number of rows, not the used count.
        GENLIB__Delete_FileTable_Local_Row(reinterpret_cast<unsigned char *>(rows.data()), 48, quint32(rowIndex),
                                           quint32(before.size()));
        QCOMPARE(rows, expected);
    }

    void sipAddressBookRows()
    {
        QByteArray rows(3 * 48, '\0');
        auto *data = reinterpret_cast<unsigned char *>(rows.data());
        // Bytes 0 to 3 hold the address and bytes 4 and 5 the port, high byte first: 0x13 * 256 +
        // 0xC4 = 5060.
        rows.replace(48, 6, QByteArray("\xC0\xA8\x01\x14\x13\xC4", 6));
        // Byte 33 set to 1 marks a direct-address row, which is call type 2.
        rows[48 + 33] = 1;
        QCOMPARE(int(GENLIB__Get_TableSipAddressBookElement__CallType(data, 1)), 2);
        QCOMPARE(GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 1),
                 QString("192.168.1.20:5060"));

        // An all-zero row is call type 0; reading it logs an error and returns "0".
        QCOMPARE(int(GENLIB__Get_TableSipAddressBookElement__CallType(data, 0)), 0);
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR IN GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0");
        QCOMPARE(GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 0), QString("0"));

        // Bytes 32 and 40 are marked to prove the setter touches only the ID field and the flag.
        rows[2 * 48 + 32] = 0x5A;
        rows[2 * 48 + 40] = 0x5B;
        // 40 characters are cut to 30, and the remaining 2 bytes of the 32-byte field are zeroed.
        GENLIB__Set_TableSipAddressBookElement__SipID(data, QString(40, 'a') , 2);
        QCOMPARE(rows.mid(96, 32), QByteArray(30, 'a') + QByteArray(2, '\0'));
        QCOMPARE(rows.at(96 + 32), '\x5A');
        QCOMPARE(rows.at(96 + 40), '\x5B');
        // A non-empty ID with byte 33 clear is call type 1.
        QCOMPARE(int(GENLIB__Get_TableSipAddressBookElement__CallType(data, 2)), 1);
        QCOMPARE(GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 2), QString(30, 'a'));

        // A direct row turned into a SIP ID loses its address, port and direct flag.
        GENLIB__Set_TableSipAddressBookElement__SipID(data, QString::fromUtf8("b\u00e9c"), 1);
        // The check covers 34 bytes, so byte 33 is seen as 0 as well; é is stored as the single
        // byte E9.
        QCOMPARE(rows.mid(48, 34), QByteArray("b\xE9" "c") + QByteArray(31, '\0'));

        // A SIP ID of exactly 32 bytes in a row read back stops at the end of its field.
        rows.replace(96, 32, QByteArray(32, 'z'));
        // Byte 32 of row 2 still holds 0x5A, yet it is not read as a 33rd character.
        QCOMPARE(GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 2), QString(32, 'z'));
    }

    // SIP IDs in the devices' code page: read as stored, written as the same bytes, cut to 30
    // characters; the rows around the edited one keep every byte.
    void sipIdsInTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        // In this code page € is 0x80 and Š is 0x8A. 0x9D is kept as U+009D in both directions, 31
        // è become 30 bytes, and Ω, which has no byte, becomes '?'.
        QTest::newRow("grave accent") << QString::fromUtf8("caff\u00E8") << QByteArray("caff\xE8");
        QTest::newRow("euro") << QString::fromUtf8("\u20AC100") << QByteArray("\x80" "100");
        QTest::newRow("S caron") << QString::fromUtf8("\u0160kola") << QByteArray("\x8Akola");
        QTest::newRow("undefined byte") << QString(QChar(0x9D)) + "x" << QByteArray("\x9Dx");
        QTest::newRow("30 characters") << QString::fromUtf8("\u00E8").repeated(31) << QByteArray(30, '\xE8');
        QTest::newRow("outside the code page") << QString::fromUtf8("\u03A9mega") << QByteArray("?mega");
    }
    void sipIdsInTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // Row 0 holds the text as a device stores it, row 2 the same with a byte after its end.
        QByteArray rows(3 * 48, '\x5A');
        // Pads the text to the 32-byte field; no stored text here exceeds 30 bytes, so at least 2
        // zero bytes follow it.
        const QByteArray field = stored + QByteArray(32 - stored.size(), '\0');
        rows.replace(0, 32, field);
        // A clear byte 33 makes rows 0 and 2 SIP-ID rows; byte 32 and bytes 34 onward keep 0x5A.
        rows[33] = 0;
        rows.replace(96, 32, field);
        // The 0x80 at byte 31 lies after the zero that ends the text, so it must not be read.
        rows[96 + 31] = '\x80';
        rows[96 + 33] = 0;
        auto *data = reinterpret_cast<unsigned char *>(rows.data());
        const QByteArray before = rows;

        const QString shown = GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 0);
        // The expected display is the text cut to 30 characters, with Ω shown as '?'.
        QCOMPARE(shown, text.left(30).replace(QChar(0x03A9), QLatin1Char('?')));
        QCOMPARE(GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(data, 2), shown);

        // The text typed into the middle row: its bytes, and nothing else changes.
        GENLIB__Set_TableSipAddressBookElement__SipID(data, text, 1);
        QByteArray expected = before;
        expected.replace(48, 32, field);
        expected[48 + 33] = 0;
        // Hex dumps make a failing compare show which byte differs.
        QCOMPARE(rows.toHex(' '), expected.toHex(' '));

        // The shown text written back keeps the stored bytes.
        GENLIB__Set_TableSipAddressBookElement__SipID(data, shown, 0);
        // Row 0 already holds these bytes, so any difference would reveal a lossy round trip.
        QCOMPARE(rows.toHex(' '), expected.toHex(' '));
    }

    void sipDirectAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        // 5080 is 0x13D8; an address without a port is stored with 5060 (0x13C4).
        QTest::newRow("address and port") << "10.1.2.3:5080" << QByteArray("\x0A\x01\x02\x03\x13\xD8", 6);
        QTest::newRow("address alone") << "10.1.2.3" << QByteArray("\x0A\x01\x02\x03\x13\xC4", 6);
        // Unparseable text or a rejected port leaves the row exactly as it was.
        QTest::newRow("not an address") << "10.1.2" << QByteArray();
        QTest::newRow("port too small") << "10.1.2.3:9" << QByteArray();
    }
    void sipDirectAddress()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QByteArray rows(48, '\0');
        rows.replace(0, 4, "1001");
        // Byte 40 lies outside the field and the flag, so it must survive.
        rows[40] = 0x77;
        const QByteArray before = rows;
        GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(reinterpret_cast<unsigned char *>(rows.data()), text, 0);
        if (stored.isEmpty()) {
            QCOMPARE(rows, before);
            return;
        }
        QByteArray expected = before;
        // Address and port fill 6 bytes, and the other 26 bytes of the 32-byte field are zeroed,
        // wiping the 1001 text.
        expected.replace(0, 32, stored + QByteArray(26, '\0'));
        // Byte 33 becomes 1, the direct flag.
        expected[33] = 1;
        QCOMPARE(rows, expected);
    }

    void clearSipRow()
    {
        QByteArray rows(48, '\x33');
        GENLIB__Clear_TableSipAddressBookElement(reinterpret_cast<unsigned char *>(rows.data()), 0);
        // Clearing zeroes only the 32-byte field and flag byte 33; byte 32 and bytes 34 to 47 keep
        // 0x33.
        QCOMPARE(rows.left(32), QByteArray(32, '\0'));
        QCOMPARE(rows.at(32), '\x33');
        QCOMPARE(rows.at(33), '\0');
        QCOMPARE(rows.mid(34), QByteArray(14, '\x33'));
    }

    void apartmentNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("leadingZero");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Codes: 0 valid, 1 forbidden characters, 2 leading zero refused, 3 blank, 4 wrong length,
        // 5 already used. text receives the matching message.
        QTest::newRow("blank") << "" << true << 3 << "Apt No. cannot be blank";
        QTest::newRow("lower case") << "12a" << true << 1 << "Apt No. contains forbidden characters";
        QTest::newRow("space") << "1 2" << true << 1 << "Apt No. contains forbidden characters";
        QTest::newRow("leading zero refused") << "0A1" << false << 2
                                              << "Apt No. can't start with a '0', please update fw";
        QTest::newRow("leading zero allowed") << "0A1" << true << 0 << "";
        QTest::newRow("seven characters") << "1234567" << true << 4 << "Apt No. must be 1 to 6 characters";
        // Seven characters including G give 1, not 4, so the character check runs before the
        // length check.
        QTest::newRow("seven with G") << "12G4567" << true << 1 << "Apt No. contains forbidden characters";
        // A to F are accepted, while lower case, G and spaces are refused.
        QTest::newRow("six characters") << "ABCDEF" << true << 0 << "";
        QTest::newRow("used") << "12A" << true << 5 << "Apt No. already used";
        // 12 is not taken by 12A: numbers are compared whole, not by prefix.
        QTest::newRow("prefix of a used number") << "12" << true << 0 << "";
    }
    void apartmentNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, leadingZero);
        QFETCH(int, code);
        QFETCH(QString, message);
        // One used row holding 12A and one all-zero row, passed as 2 rows.
        const QByteArray rows = tablerowsTest_Apartment("12A", "Rossi", 0) + QByteArray(172, '\0');
        // Preset to stale so a text left unchanged would show; a valid number must clear it.
        QString text = "stale";
        QCOMPARE(int(GENLIB__IsApartmentNumberValid(number, leadingZero, text,
                                                    reinterpret_cast<const unsigned char *>(rows.constData()), 2)),
                 code);
        QCOMPARE(text, message);
    }

    void apartmentName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emptyNameUsed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Codes: 0 valid, 1 length, 2 used, 3 blank. 32 N is both too long and present in row 3,
        // and it gives 1, so length is checked first.
        QTest::newRow("32 characters, also used") << QString(32, 'N') << false << 1
                                                  << "Name must be at 1 to 31 characters";
        QTest::newRow("31 characters") << QString(31, 'M') << false << 0 << "";
        QTest::newRow("used") << "Rossi" << false << 2 << "Name already used";
        // Names are compared case-sensitively.
        QTest::newRow("other case") << "rossi" << false << 0 << "";
        QTest::newRow("empty") << "" << false << 3 << "Name cannot be blank";
        // A name of blanks only counts as blank, like the empty name.
        QTest::newRow("blanks") << "   " << false << 3 << "Name cannot be blank";
        // The row with an empty number and name does not count as a used empty name. The added row
        // numbered 4 with no name does, and the used check then wins over the blank check.
        QTest::newRow("empty, a used row has no name") << "" << true << 2 << "Name already used";
        // Café typed as text matches the stored byte E9, so stored names are read through the same
        // single-byte code page.
        QTest::newRow("accented, used") << QString::fromUtf8("Caf\u00e9") << false << 2 << "Name already used";
    }
    void apartmentName()
    {
        QFETCH(QString, name);
        QFETCH(bool, emptyNameUsed);
        QFETCH(int, code);
        QFETCH(QString, message);
        QByteArray rows = tablerowsTest_Apartment("1", "Rossi", 0) + tablerowsTest_Apartment("2", "Caf\xE9", 0)
                          + tablerowsTest_Apartment("", "", 0) + tablerowsTest_Apartment("3", QByteArray(32, 'N'), 0);
        if (emptyNameUsed)
            rows += tablerowsTest_Apartment("4", "", 0);
        QString text;
        // The row count is the byte size over 172: 4 rows, or 5 with the extra row.
        QCOMPARE(int(GENLIB__IsApartmentNameValid(name, text, reinterpret_cast<const unsigned char *>(rows.constData()),
                                                  quint32(rows.size() / 172))),
                 code);
        QCOMPARE(text, message);
    }

    void replaceDeviceInApartments()
    {
        // Row 1 has count 3: 100 at Ip100 matches, 100 at Ip102 differs in address, 102 at Ip100
        // differs in ID. Row 2 has count 0, the empty-number row has count 1, and row 3's match is
        // the second of its 2 references.
        const QByteArray rowArea =
            tablerowsTest_Apartment("1", "A", 3, {{100, tablerowsTest_Ip100}, {100, tablerowsTest_Ip102}, {102, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("2", "B", 0, {{100, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("", "", 1, {{100, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("3", "C", 2, {{7, tablerowsTest_Ip102}, {100, tablerowsTest_Ip100}});
        QByteArray file = tablerowsTest_File(rowArea);
        const QByteArray shared = file;
        const auto *oldIp = reinterpret_cast<const unsigned char *>(tablerowsTest_Ip100.constData());
        const auto *newIp = reinterpret_cast<const unsigned char *>(tablerowsTest_Ip101.constData());

        QVERIFY(GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(file, 100, oldIp, 101, newIp));
        // Only references that match both ID and address, lie within the row's count and sit in
        // rows with a number become 101 at Ip101.
        const QByteArray expected = tablerowsTest_File(
            tablerowsTest_Apartment("1", "A", 3, {{101, tablerowsTest_Ip101}, {100, tablerowsTest_Ip102}, {102, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("2", "B", 0, {{100, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("", "", 1, {{100, tablerowsTest_Ip100}})
            + tablerowsTest_Apartment("3", "C", 2, {{7, tablerowsTest_Ip102}, {101, tablerowsTest_Ip101}}));
        QCOMPARE(file, expected);
        // shared still holds the old bytes, so the replace detached file before writing.
        QCOMPARE(shared, tablerowsTest_File(rowArea));

        // With nothing left to replace, the call returns false.
        QVERIFY(!GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(file, 100, oldIp, 101, newIp));
        // Replacing 101 at Ip101 with the same values returns false and leaves every byte as it
        // was.
        QVERIFY(!GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(file, 101, newIp, 101, newIp));
        QCOMPARE(file, expected);
    }

    void replaceDeviceInApartmentsStaysInsideRowsAndFile()
    {
        // Byte 40 claims 200 references: only the 16 that fit the row are looked at.
        QByteArray full(172, '\0');
        // The row needs a number, here 9A, or it would be skipped.
        full.replace(0, 2, "9A");
        full[40] = char(200);
        for (int k = 0; k < 16; ++k) {
            full[44 + 8 * k] = 100;
            full.replace(46 + 8 * k, 4, tablerowsTest_Ip100);
        }
        // A partial row behind it starts with what a 17th reference would read: ID 100 and its address.
        const QByteArray partial = QByteArray("\x64\x00", 2) + tablerowsTest_Ip100 + QByteArray(44, '\0');
        // The row area is 172 + 50 bytes, not a whole number of rows.
        QByteArray file = tablerowsTest_File(full + partial);
        const auto *oldIp = reinterpret_cast<const unsigned char *>(tablerowsTest_Ip100.constData());
        const auto *newIp = reinterpret_cast<const unsigned char *>(tablerowsTest_Ip101.constData());

        quint32 count = 9;
        // The getter refuses the uneven area and sets count to 0, yet the replace below still
        // edits the whole row.
        QVERIFY(!GENLIB__GetApartmentsTableRows(file, &count));
        QCOMPARE(count, 0u);
        QVERIFY(GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(file, 100, oldIp, 101, newIp));
        for (int k = 0; k < 16; ++k) {
            // All 16 references are replaced, and count 200 does not carry the search into the
            // partial row.
            QCOMPARE(int(quint8(file.at(160 + 44 + 8 * k))), 101);
            QCOMPARE(file.mid(160 + 46 + 8 * k, 4), tablerowsTest_Ip101);
        }
        // The partial row and the tail stay as they were.
        QCOMPARE(file.mid(160 + 172), partial + QByteArray(11, char(0xB2)));

        QByteArray tooShort = QByteArray(150, '\0');
        // 150 bytes is under the 171 bytes of head and tail, so nothing is touched and false comes
        // back.
        QVERIFY(!GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(tooShort, 100, oldIp, 101, newIp));
        QCOMPARE(tooShort, QByteArray(150, '\0'));
    }

    void removeOrphanRows_data()
    {
        QTest::addColumn<int>("userOffset");
        QTest::addColumn<QString>("function");
        QTest::newRow("access codes") << 14 << "GENLIB__RemoveOrphanRowsFromAccessCodesTable";
        QTest::newRow("tags") << 6 << "GENLIB__RemoveOrphanRowsFromTagsTable";
    }
    void removeOrphanRows()
    {
        QFETCH(int, userOffset);
        QFETCH(QString, function);
        // Both cleaners share one signature: user rows and their count, then owned rows and their
        // count.
        const auto clean = userOffset == 14 ? GENLIB__RemoveOrphanRowsFromAccessCodesTable
                                            : GENLIB__RemoveOrphanRowsFromTagsTable;
        // Users 1 and 3; user 2 was deleted. A stray row behind the empty user row does not count.
        QByteArray users = tablerowsTest_User(1) + tablerowsTest_User(3) + QByteArray(44, '\0') + tablerowsTest_User(2);
        // Rows owned by 2 are removed. The row owned by 0x0200 goes too, which shows the owner is
        // read as a full little-endian 16-bit ID. The trailing zero row keeps the table from
        // counting as full.
        QByteArray rows = tablerowsTest_OwnedRow(userOffset, 2, 'a') + tablerowsTest_OwnedRow(userOffset, 1, 'b')
                          + tablerowsTest_OwnedRow(userOffset, 2, 'c') + tablerowsTest_OwnedRow(userOffset, 3, 'd')
                          + tablerowsTest_OwnedRow(userOffset, 0x0200, 'e') + QByteArray(32, '\0');
        const auto *userData = reinterpret_cast<const unsigned char *>(users.constData());
        // Survivors b and d move to the front in their order, and the four slots behind them are
        // zeroed.
        clean(userData, 4, reinterpret_cast<unsigned char *>(rows.data()), 6);
        QCOMPARE(rows, tablerowsTest_OwnedRow(userOffset, 1, 'b') + tablerowsTest_OwnedRow(userOffset, 3, 'd')
                           + QByteArray(4 * 32, '\0'));

        // A full table is reported and cleaned all the same.
        QByteArray full = tablerowsTest_OwnedRow(userOffset, 1, 'f') + tablerowsTest_OwnedRow(userOffset, 9, 'g');
        // Two rows with no zero row make the table full; the row owned by 9, which is not a user,
        // is still removed.
        QTest::ignoreMessage(QtDebugMsg,
                             (function + "     TABELLA PIENA, ATTENZIONE POSSIBILE ERRORE").toLatin1().constData());
        clean(userData, 4, reinterpret_cast<unsigned char *>(full.data()), 2);
        QCOMPARE(full, tablerowsTest_OwnedRow(userOffset, 1, 'f') + QByteArray(32, '\0'));

        // Without users every row goes.
        QByteArray noUsers(44, '\0');
        // A single all-zero user row means no users, so every row is zeroed after the logged
        // message, including the one owned by 0.
        QByteArray orphans = tablerowsTest_OwnedRow(userOffset, 1, 'h') + tablerowsTest_OwnedRow(userOffset, 0, 'i')
                             + QByteArray(32, '\0');
        QTest::ignoreMessage(QtDebugMsg, (function + "    TABELLA VUOTA, ESCO SUBITO").toLatin1().constData());
        clean(reinterpret_cast<const unsigned char *>(noUsers.constData()), 1,
              reinterpret_cast<unsigned char *>(orphans.data()), 3);
        QCOMPARE(orphans, QByteArray(3 * 32, '\0'));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibTableRows)
#include "tst_genlib_tablerows.moc"
