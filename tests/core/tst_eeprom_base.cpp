/*
 * Exercises eeprom__base as a typed view over a byte image that the fixture owns. Each check
 * either writes through the view and reads the raw bytes back, or sets raw bytes and reads them
 * through the view. Every test starts from a fresh zeroed 0x8000-byte image. A row that needs
 * another size or fill calls useImage again, which also re-points the view. The checks pin down
 * byte order, the fixed offsets of the base settings and of the factory data near the image end,
 * the code-page text rules and their length limits, and which address, mask, gateway and DNS
 * values are accepted.
 */
#include <QtTest>
#include "eeprom__base.h"
#include "genlib_codepage.h"

#include <vector>
#include "TestRegistry.h"

class TestEepromBase : public QObject
{
    Q_OBJECT

    std::vector<unsigned char> bytes;
    // Holds a pointer into bytes rather than its own storage, so it must be re-pointed whenever
    // bytes is reassigned, since assign may reallocate the vector.
    eeprom__base view;

    // Refills the image to the given size and fill byte, then points the view at the new buffer
    // and size.
    void useImage(uint32_t size, unsigned char fill = 0)
    {
        bytes.assign(size, fill);
        view.Set_EepromImagePointer(bytes.data(), size);
    }
    // Reads straight from the backing vector and bypasses the view, so each comparison sees the
    // exact stored layout.
    QByteArray at(uint32_t address, int count) const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes.data() + address), count);
    }

private slots:
    // Qt Test calls init before every test function and before every data row, so no test sees
    // bytes that an earlier one left behind.
    void init() { useImage(0x8000); }

    // Load_EepromImage copies into the image the view already points at, using that image's size,
    // rather than adopting the source buffer; the pointer check afterwards proves that. The i * 7
    // pattern, truncated to a byte, makes a shifted or partial copy fail the comparison.
    void viewAndLoad()
    {
        eeprom__base empty;
        QVERIFY(empty.Get_EepromImagePointer() == nullptr);
        QCOMPARE(empty.Get_EepromImageSize(), 0u);
        std::vector<unsigned char> source(0x8000);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = static_cast<unsigned char>(i * 7);
        view.Load_EepromImage(source.data());
        QVERIFY(bytes == source);
        QCOMPARE(view.Get_EepromImageSize(), 0x8000u);
        QVERIFY(view.Get_EepromImagePointer() == bytes.data());
    }

    // Multi-byte numbers are stored with the most significant byte first, so 0x1234 lands as 12
    // 34. Reading one byte past each value proves a word writes exactly two bytes and a dword
    // exactly four.
    void numbersAreBigEndian()
    {
        view.Set_ByteOnEEPROM(0x200, 0xAB);
        view.Set_WordOnEEPROM(0x210, 0x1234);
        view.Set_DwordOnEEPROM(0x220, 0x89ABCDEF);
        QCOMPARE(at(0x200, 1), QByteArray::fromHex("ab"));
        QCOMPARE(at(0x210, 3), QByteArray::fromHex("123400"));
        QCOMPARE(at(0x220, 5), QByteArray::fromHex("89abcdef00"));
        QCOMPARE(int(view.Get_ByteOnEEPROM(0x200)), 0xAB);
        QCOMPARE(int(view.Get_WordOnEEPROM(0x210)), 0x1234);
        QCOMPARE(view.Get_DwordOnEEPROM(0x220), 0x89ABCDEFu);
    }

    void deviceIdIsLittleEndianModelIsBigEndian()
    {
        // The device ID at 0x120 is stored low byte first, so 0x1234 lands as 34 12. Its text form
        // is decimal: 0x1234 = 4660.
        view.Set_BaseSettings__DeviceID(0x1234);
        QCOMPARE(at(0x120, 2), QByteArray::fromHex("3412"));
        QCOMPARE(int(view.Get_BaseSettings__DeviceID()), 0x1234);
        QCOMPARE(view.Get_BaseSettings__DeviceID_Str(), QString("4660"));
        // The model ID at 0x20 is read high byte first, so 00 10 gives 16, the first code in the
        // model name table.
        bytes[0x20] = 0x00;
        bytes[0x21] = 0x10;
        QCOMPARE(int(view.Get_BaseSettings__ModelID()), 16);
        QCOMPARE(view.Get_BaseSettings__ModelName(), QString("Pado"));
    }

    // The code-page row expects byte 0x80 to read as the euro sign and 0xE9 as e with acute
    // accent. A terminator must appear within the first 128 bytes. With 127 characters the NUL is
    // the 128th byte and the read succeeds. With 128 characters the NUL would be the 129th byte,
    // so the read fails even though the zeroed image supplies one.
    void readText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("plain") << QByteArray("abc") << QString("abc");
        QTest::newRow("code page bytes") << QByteArray("\x80\xE9") << QString::fromUtf8("\xE2\x82\xAC\xC3\xA9");
        QTest::newRow("127 characters") << QByteArray(127, 'x') << QString(127, 'x');
        QTest::newRow("128 characters") << QByteArray(128, 'x') << QString("ERROR_OBTAINING_PARAM");
        QTest::newRow("unterminated") << QByteArray(300, 'x') << QString("ERROR_OBTAINING_PARAM");
    }
    void readText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        // No terminator is copied. The zero byte that ends each string comes from the image that
        // init zeroed, and the empty row leaves 0x400 itself zero.
        std::copy(stored.begin(), stored.end(), bytes.begin() + 0x400);
        QCOMPARE(view.Get_StringOnEEPROM(0x400), expected);
    }

    void unterminatedTextStopsAtImageEnd()
    {
        // The text starts 16 bytes before the end of a 0x400-byte image of all 'x'. With no NUL,
        // reading stops at the image end and reports the error instead of running past it. A NUL
        // at 0x3FF leaves 0x3F0..0x3FE, which is 15 characters.
        useImage(0x400, 'x');
        QCOMPARE(view.Get_StringOnEEPROM(0x3F0), QString("ERROR_OBTAINING_PARAM"));
        bytes[0x3FF] = 0;
        QCOMPARE(view.Get_StringOnEEPROM(0x3F0), QString(15, 'x'));
    }

    // Each expected byte run ends in untouched 'y' bytes, which proves a write is the encoded text
    // plus exactly one NUL. The 128-character row shows the write limit is one character more than
    // the read limit, so such a text is stored but cannot be read back.
    void writeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("empty writes one NUL") << QString() << QByteArray(1, '\0') + "yy" << QString();
        QTest::newRow("plain") << QString("abc") << QByteArray("abc\0yy", 6) << QString("abc");
        QTest::newRow("windows-1252 euro") << QString::fromUtf8("\xE2\x82\xAC" "1")
                                           << QByteArray("\x80" "1\0y", 4) << QString::fromUtf8("\xE2\x82\xAC" "1");
        QTest::newRow("missing character becomes ?") << QString::fromUtf8("a\xE4\xB8\xAD" "b")
                                                     << QByteArray("a?b\0y", 5) << QString("a?b");
        QTest::newRow("128 characters stored, unreadable") << QString(128, 'z') << QByteArray(128, 'z') + QByteArray(1, '\0') + "y"
                                                           << QString("ERROR_OBTAINING_PARAM");
    }
    void writeText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QFETCH(QString, readBack);
        // Prefilling with 'y' makes any byte written past the terminator show up in the
        // comparison.
        std::fill(bytes.begin() + 0x400, bytes.begin() + 0x600, 'y');
        view.Set_StringOnEEPROM(0x400, text);
        QCOMPARE(at(0x400, expected.size()), expected);
        QCOMPARE(view.Get_StringOnEEPROM(0x400), readBack);
    }

    // Texts of the code page's own characters are stored as its bytes and read back as typed.
    void textsInTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("relay name") << QString::fromUtf8("Porta \u20AC2") << QByteArray::fromHex("506f727461208032");
        QTest::newRow("password") << QString::fromUtf8("s\u20ACcret!") << QByteArray("s\x80" "cret!");
        QTest::newRow("domain") << QString::fromUtf8("sip.caff\u00E8\u2014it") << QByteArray("sip.caff\xE8\x97it");
        QTest::newRow("euro, dash, quote, S caron, trade mark")
            << QString::fromUtf8("\u20AC \u2014 \u2019 \u0160 \u2122") << QByteArray("\x80 \x97 \x92 \x8A \x99");
        // These characters have code points equal to their byte values, and the code page leaves
        // these bytes undefined, so they are expected to pass through as themselves.
        QTest::newRow("the five bytes the code page leaves undefined")
            << (QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D))
            << QByteArray("\x81\x8D\x8F\x90\x9D");
    }
    void textsInTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // The fit check must agree with the writer: every text accepted here has to store without
        // any '?' substitution.
        QVERIFY(GENLIB__TextFitsCodePage(text));
        std::fill(bytes.begin() + 0x400, bytes.begin() + 0x600, 'y');
        view.Set_StringOnEEPROM(0x400, text);
        // Comparing spaced hex gives readable failures. The stored text plus NUL plus one 'y'
        // proves the exact length written.
        QCOMPARE(at(0x400, stored.size() + 2).toHex(' '), (stored + QByteArray(1, '\0') + "y").toHex(' '));
        QCOMPARE(view.Get_StringOnEEPROM(0x400), text);
    }

    // Each byte 0x01-0xFF reads as one visible character, or as itself where the code page leaves
    // it undefined or below 0x80 or from 0xA0 on, and that character writes back as the same byte.
    void everyByteReadsAndWritesBackUnchanged()
    {
        const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
        for (int byte = 0x01; byte <= 0xFF; ++byte) {
            // The NUL after the single byte makes the read stop there. For example, byte 0x41 must
            // read as the one-character text "A".
            const QByteArray stored = QByteArray(1, char(byte)) + QByteArray(1, '\0');
            std::copy(stored.begin(), stored.end(), bytes.begin() + 0x400);
            const QString text = view.Get_StringOnEEPROM(0x400);
            const QByteArray name = QByteArray::number(byte, 16);
            QVERIFY2(text.size() == 1, name.constData());
            const bool asItself = byte < 0x80 || byte >= 0xA0 || undefined.contains(char(byte));
            // Bytes outside 0x80..0x9F, and the five undefined ones, must read as the character
            // with the same code. The remaining 0x80..0x9F bytes only have to read as some
            // printable character; the write-back check below proves they round-trip.
            QVERIFY2(asItself ? text.at(0).unicode() == byte : text.at(0).isPrint(), name.constData());
            // Refreshing four 'y' bytes lets the three-byte check confirm the byte, its NUL and an
            // untouched 'y' after them.
            std::fill(bytes.begin() + 0x400, bytes.begin() + 0x404, 'y');
            view.Set_StringOnEEPROM(0x400, text);
            QCOMPARE(at(0x400, 3).toHex(' '), (stored + "y").toHex(' '));
        }
    }

    void writeTextNeverOutgrowsCharacterCount()
    {
        std::fill(bytes.begin() + 0x400, bytes.begin() + 0x600, 'y');
        // A character outside the code page, here a surrogate pair, is written as one "?".
        const QString text = QString::fromUtf8("\xF0\x9F\x98\x80") + QString(126, 'a');
        view.Set_StringOnEEPROM(0x400, text);
        QCOMPARE(at(0x400, 130), QByteArray("?") + QByteArray(126, 'a') + QByteArray(1, '\0') + "yy");
    }

    void textOver128CharactersIsRefused()
    {
        std::fill(bytes.begin() + 0x400, bytes.begin() + 0x600, 'y');
        // A 129-character text is refused with this debug message, and the whole 0x200-byte region
        // stays 'y', so nothing is partly written.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN eeprom__base eeprom__base::Set_StringOnEEPROM");
        view.Set_StringOnEEPROM(0x400, QString(129, 'z'));
        QCOMPARE(at(0x400, 0x200), QByteArray(0x200, 'y'));
    }

    void ipAddressAccess()
    {
        const unsigned char ip[4] = {192, 168, 1, 100};
        view.Set_IpAddressOnEEPROM(0x300, ip);
        QCOMPARE(at(0x300, 4), QByteArray::fromHex("c0a80164"));
        unsigned char out[4] = {};
        view.Get_IpAddressOnEEPROM(0x300, out);
        QVERIFY(std::equal(ip, ip + 4, out));
        QCOMPARE(view.Get_IpAddressOnEEPROM_Str(0x300), QString("192.168.1.100"));
        view.Set_BaseSettings__IpAddress(ip);
        QCOMPARE(at(0x110, 4), QByteArray::fromHex("c0a80164"));
        view.Get_BaseSettings__IpAddress(out);
        QVERIFY(std::equal(ip, ip + 4, out));
    }

    // Every rejected text reads back as 0.0.0.0. The rows reject leading zeros, fewer than four
    // parts, a last part of 255 or 0, a multicast first part, one specific address in either
    // spelling, non-digits and a leading blank.
    void addressTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("valid") << "10.1.2.3" << "10.1.2.3";
        QTest::newRow("leading zeros") << "010.001.002.003" << "0.0.0.0";
        QTest::newRow("three parts") << "10.1.2" << "0.0.0.0";
        QTest::newRow("255 part") << "10.1.2.255" << "0.0.0.0";
        QTest::newRow("zero host") << "10.1.2.0" << "0.0.0.0";
        QTest::newRow("multicast") << "230.1.1.1" << "0.0.0.0";
        QTest::newRow("magic address") << "172.20.0.1" << "0.0.0.0";
        QTest::newRow("magic address with zeros") << "172.020.0.1" << "0.0.0.0";
        QTest::newRow("not a number") << "a.b.c.d" << "0.0.0.0";
        QTest::newRow("blank") << " 10.1.2.3" << "0.0.0.0";
    }
    void addressTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        // Member-function pointers let one loop run the same rows through four different address
        // fields.
        typedef void (eeprom__base::*Setter)(const QString &);
        typedef QString (eeprom__base::*Getter)() const;
        const QList<QPair<Setter, Getter>> fields = {
            {&eeprom__base::Set_BaseSettings__IpAddress_Str, &eeprom__base::Get_BaseSettings__IpAddress_Str},
            {&eeprom__base::Set_BaseSettings__GatewayIp_Str, &eeprom__base::Get_BaseSettings__GatewayIp_Str},
            {&eeprom__base::Set_BaseSettings__Dns1_Str, &eeprom__base::Get_BaseSettings__Dns1_Str},
            {&eeprom__base::Set_BaseSettings__Dns2_Str, &eeprom__base::Get_BaseSettings__Dns2_Str},
        };
        for (const auto &field : fields) {
            useImage(0x8000, 0x77);
            (view.*field.first)(text);
            QCOMPARE((view.*field.second)(), stored);
        }
        useImage(0x8000, 0x77);
        view.Set_IpAddressOnEEPROM_Str(0x500, text);
        QCOMPARE(view.Get_IpAddressOnEEPROM_Str(0x500), stored);
        // The generic address writer touches exactly four bytes, so the 0x77 right after them
        // survives.
        QCOMPARE(int(bytes[0x504]), 0x77);
    }

    // Fixes the base layout: IP at 0x110, mask at 0x160, gateway at 0x164 with its enabled flag at
    // 0x168 (the fifth byte, 01, in the gateway check), DNS 1 at 0x16A and DNS 2 at 0x170.
    void baseAddressesFollowTheLayout()
    {
        view.Set_BaseSettings__IpAddress_Str("192.168.1.50");
        view.Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        view.Set_BaseSettings__GatewayIp_Str("192.168.1.1");
        view.Set_BaseSettings__GatewayIpEnabled(true);
        view.Set_BaseSettings__Dns1_Str("192.168.1.2");
        view.Set_BaseSettings__Dns2_Str("192.168.1.3");
        QCOMPARE(at(0x110, 4), QByteArray::fromHex("c0a80132"));
        QCOMPARE(at(0x160, 4), QByteArray::fromHex("ffffff00"));
        QCOMPARE(at(0x164, 5), QByteArray::fromHex("c0a8010101"));
        QCOMPARE(at(0x16A, 4), QByteArray::fromHex("c0a80102"));
        QCOMPARE(at(0x170, 4), QByteArray::fromHex("c0a80103"));
        QCOMPARE(view.Get_BaseSettings__SubnetMask_Str(), QString("255.255.255.0"));
        QVERIFY(view.Get_BaseSettings__GatewayIpEnabled());
        view.Set_BaseSettings__GatewayIpEnabled(false);
        QCOMPARE(int(bytes[0x168]), 0);
    }

    void subnetMaskTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("class c") << "255.255.255.0" << "255.255.255.0";
        QTest::newRow("all ones") << "255.255.255.255" << "255.255.255.255";
        QTest::newRow("shortest") << "128.0.0.0" << "128.0.0.0";
        QTest::newRow("zero") << "0.0.0.0" << "0.0.0.0";
        QTest::newRow("holes") << "255.0.255.0" << "0.0.0.0";
        QTest::newRow("top bit clear") << "127.0.0.0" << "0.0.0.0";
        QTest::newRow("part too big") << "255.255.255.256" << "0.0.0.0";
    }
    void subnetMaskTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        useImage(0x8000, 0x77);
        view.Set_BaseSettings__SubnetMask_Str(text);
        QCOMPARE(view.Get_BaseSettings__SubnetMask_Str(), stored);
    }

    // The gateway counts as set when its four bytes are not all zero, whether the nonzero byte is
    // the first or the last. It counts as enabled only when the flag byte is 1; a flag of 2 is not
    // enabled.
    void gatewayFlags_data()
    {
        QTest::addColumn<QByteArray>("gateway");
        QTest::addColumn<int>("enabledByte");
        QTest::addColumn<bool>("isSet");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("unset") << QByteArray::fromHex("00000000") << 0 << false << false;
        QTest::newRow("last byte") << QByteArray::fromHex("00000001") << 1 << true << true;
        QTest::newRow("first byte, flag 2") << QByteArray::fromHex("0a000000") << 2 << true << false;
    }
    void gatewayFlags()
    {
        QFETCH(QByteArray, gateway);
        QFETCH(int, enabledByte);
        std::copy(gateway.begin(), gateway.end(), bytes.begin() + 0x164);
        bytes[0x168] = static_cast<unsigned char>(enabledByte);
        QTEST(view.Is_BaseSettings__GatewayIpSet(), "isSet");
        QTEST(view.Get_BaseSettings__GatewayIpEnabled(), "enabled");
    }

    // DNS counts as set when at least one of the two addresses is neither all zeros nor all ones.
    // The all-ones/all-zeros mix therefore is not set.
    void dnsSet_data()
    {
        QTest::addColumn<QByteArray>("dns1");
        QTest::addColumn<QByteArray>("dns2");
        QTest::addColumn<bool>("isSet");
        QTest::newRow("both zero") << QByteArray::fromHex("00000000") << QByteArray::fromHex("00000000") << false;
        QTest::newRow("both broadcast") << QByteArray::fromHex("ffffffff") << QByteArray::fromHex("ffffffff") << false;
        QTest::newRow("only second") << QByteArray::fromHex("00000000") << QByteArray::fromHex("c0a80101") << true;
        QTest::newRow("first, second broadcast") << QByteArray::fromHex("c0a80101") << QByteArray::fromHex("ffffffff") << true;
        QTest::newRow("mixed unusable") << QByteArray::fromHex("ffffffff") << QByteArray::fromHex("00000000") << false;
    }
    void dnsSet()
    {
        QFETCH(QByteArray, dns1);
        QFETCH(QByteArray, dns2);
        std::copy(dns1.begin(), dns1.end(), bytes.begin() + 0x16A);
        std::copy(dns2.begin(), dns2.end(), bytes.begin() + 0x170);
        QTEST(view.Is_BaseSettings__DnsSet(), "isSet");
    }

    // The MAC address sits 0x80 bytes before the image end, so a 0x400 image puts it at 0x380. The
    // hardware version is 6 bytes after the MAC and the submodel 9 bytes after it.
    void factoryDataSitAtTheEnd_data()
    {
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("macAddress");
        QTest::newRow("ip interface") << 0x400u << 0x380u;
        QTest::newRow("i/o module") << 0x2000u << 0x1F80u;
        QTest::newRow("door panel") << 0x8000u << 0x7F80u;
        QTest::newRow("large models") << 0x20000u << 0x1FF80u;
    }
    void factoryDataSitAtTheEnd()
    {
        QFETCH(uint, size);
        QFETCH(uint, macAddress);
        useImage(size);
        const unsigned char mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
        view.Set_BaseSettings__MacAddress(mac);
        QCOMPARE(at(macAddress, 6), QByteArray::fromHex("001a2b3c4d5e"));
        // The MAC getter returns a pointer into the image itself, so reading through it sees later
        // writes.
        QVERIFY(view.Get_BaseSettings__MacAddress() == bytes.data() + macAddress);
        QCOMPARE(view.Get_BaseSettings__MacAddress_Str(), QString("00:1A:2B:3C:4D:5E"));
        bytes[macAddress + 6] = 42;
        QCOMPARE(view.Get_BaseSettings__HardwareVersion_Str(), QString("042"));
        bytes[macAddress + 9] = 3;
        QCOMPARE(int(view.Get_BaseSettings__Submodel()), 3);
    }

    void hardwareVersionText_data()
    {
        // The hardware version is shown as three zero-padded decimal digits. An unprogrammed byte
        // of 255 shows as "001" rather than "255".
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "000";
        QTest::newRow("7") << 7 << "007";
        QTest::newRow("42") << 42 << "042";
        QTest::newRow("100") << 100 << "100";
        QTest::newRow("200") << 200 << "200";
        QTest::newRow("unprogrammed") << 255 << "001";
    }
    void hardwareVersionText()
    {
        QFETCH(int, byte);
        // 0x7F86 is the MAC offset 0x7F80 of the default 0x8000 image plus 6.
        bytes[0x7F86] = static_cast<unsigned char>(byte);
        QTEST(view.Get_BaseSettings__HardwareVersion_Str(), "text");
    }

    void firmwareVersion()
    {
        // The three version bytes are stored last part first: 5, 2, 1 at 0x30..0x32 read as
        // "1.2.5". The raw getter returns them in storage order, and parts are not padded, so 200
        // shows as "200".
        bytes[0x30] = 5;
        bytes[0x31] = 2;
        bytes[0x32] = 1;
        QCOMPARE(view.Get_BaseSettings__FirmwareVersion_Str(), QString("1.2.5"));
        unsigned char version[3] = {};
        view.Get_BaseSettings__FirmwareVersion(version);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(version), 3), QByteArray::fromHex("050201"));
        bytes[0x32] = 200;
        QCOMPARE(view.Get_BaseSettings__FirmwareVersion_Str(), QString("200.2.5"));
    }

    void modelNames_data()
    {
        // Codes 16 to 28 map in order to the listed names; code 23 itself maps to the placeholder
        // name. Codes outside that range give the placeholder.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const QStringList names = {"Pado", "Mesk", "PemoV", "Mavo", "Bilo", "Moru", "Corv", "NO_MODEL_NAME",
                                   "Kenu", "Pafe", "Pilk", "Kebo", "Pava"};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(QString::number(16 + i))) << 16 + i << names.at(i);
        QTest::newRow("15") << 15 << "NO_MODEL_NAME";
        QTest::newRow("29") << 29 << "NO_MODEL_NAME";
        // The low byte of 0x0110 is 16, yet the whole 16-bit word is compared, so this still gives
        // the placeholder.
        QTest::newRow("high byte set") << 0x0110 << "NO_MODEL_NAME";
    }
    void modelNames()
    {
        QFETCH(int, code);
        view.Set_WordOnEEPROM(0x20, static_cast<uint16_t>(code));
        QTEST(view.Get_BaseSettings__ModelName(), "name");
    }

    void typeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("AA") << 0xAA << "VIDEO INTERCOM";
        QTest::newRow("BB") << 0xBB << "VIDEO DOOR PANEL";
        QTest::newRow("CC") << 0xCC << "I/O MODULE";
        QTest::newRow("DD") << 0xDD << "AUDIO INTERCOM";
        QTest::newRow("EE") << 0xEE << "IP INTERFACE";
        QTest::newRow("unknown") << 0x00 << "UNKNOWN DEVICE TYPE";
    }
    void typeNames()
    {
        QFETCH(int, type);
        // The type is the single byte at 0x10. Both getters are expected to return the same text
        // for every row here, including the fallback for an unknown type.
        bytes[0x10] = static_cast<unsigned char>(type);
        QTEST(view.Get_BaseSettings__TypeName(), "name");
        QTEST(view.Get_BaseSettings__TypeName_Translated(), "name");
    }

    // The description is written only for 1 to 31 characters, so its NUL fits in the 32-byte field
    // at 0x130. Empty and 32-character texts are refused.
    void description_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        QTest::newRow("one character") << "A" << true;
        QTest::newRow("31 characters") << QString(31, 'd') << true;
        QTest::newRow("windows-1252") << QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("32 characters") << QString(32, 'd') << false;
    }
    void description()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        // The field is filled with 'o' and NUL-terminated at 0x14F, so a refused write reads back
        // as 31 'o' characters.
        std::fill(bytes.begin() + 0x130, bytes.begin() + 0x150, 'o');
        bytes[0x14F] = 0;
        if (!written)
            QTest::ignoreMessage(QtDebugMsg, "");
        view.Set_BaseSettings__Description(text);
        QCOMPARE(view.Get_BaseSettings__Description(), written ? text : QString(31, 'o'));
        // The byte after the field stays zero, so an accepted write never spills past 0x14F.
        QCOMPARE(int(bytes[0x150]), 0);
    }

    void descriptionReadsAtMost31Bytes()
    {
        // With no NUL anywhere in or after the field, the getter still stops after 31 bytes.
        std::fill(bytes.begin() + 0x130, bytes.begin() + 0x160, 'q');
        QCOMPARE(view.Get_BaseSettings__Description(), QString(31, 'q'));
    }

    void descriptionRaw()
    {
        unsigned char raw[32];
        for (int i = 0; i < 32; ++i)
            raw[i] = static_cast<unsigned char>(i + 1);
        // The raw setter copies exactly 32 bytes into 0x130..0x14F. The zero bytes on either side
        // prove it does not spill, and the raw getter returns the same 32 bytes.
        view.Set_BaseSettings__Description_Raw(raw);
        QCOMPARE(int(bytes[0x12F]), 0);
        QCOMPARE(int(bytes[0x130]), 1);
        QCOMPARE(int(bytes[0x14F]), 32);
        QCOMPARE(int(bytes[0x150]), 0);
        unsigned char back[32] = {};
        view.Get_BaseSettings__Description_Raw(back);
        QVERIFY(std::equal(raw, raw + 32, back));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromBase)
#include "tst_eeprom_base.moc"
