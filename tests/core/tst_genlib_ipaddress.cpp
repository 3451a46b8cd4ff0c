/*
 * Table-driven tests for the dotted-address helpers, covering addresses, subnet masks,
 * address-and-port text, MAC addresses and port numbers. The rows require typed text in canonical
 * form, with no leading zeros, blanks or signs. Rejected input leaves zeroed or default outputs.
 * Guard bytes after each destination check that nothing is written past it. Some routines are
 * checked through one another, such as masks converted to bytes and then printed back as text.
 */
#include <QtTest>
#include "genlib_ipaddress.h"
#include "TestRegistry.h"

class TestGenlibIpAddress : public QObject
{
    Q_OBJECT
private slots:
    void addressToText()
    {
        // Each byte is printed as plain decimal without padding; the second array covers 0 and
        // 255.
        const unsigned char address[4] = {192, 168, 1, 100};
        QCOMPARE(GENLIB__IpAddressToString(address), QString("192.168.1.100"));
        const unsigned char extremes[4] = {0, 255, 7, 10};
        QCOMPARE(GENLIB__IpAddressToString(extremes), QString("0.255.7.10"));
    }

    void validAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withoutClassCheck");
        QTest::addColumn<bool>("withClassCheck");
        QTest::newRow("plain") << "192.168.1.100" << true << true;
        QTest::newRow("1.0.0.1") << "1.0.0.1" << true << true;
        // Leading zeros are refused in any part, as are parts spelled "00", since canonical text
        // has none.
        QTest::newRow("leading zeros") << "001.2.3.4" << false << false;
        QTest::newRow("middle part 00") << "192.168.00.4" << false << false;
        QTest::newRow("middle part 010") << "192.010.1.4" << false << false;
        QTest::newRow("last part 01") << "192.168.1.01" << false << false;
        QTest::newRow("trailing blank") << "192.168.1.4 " << false << false;
        QTest::newRow("blank inside a part") << "192.168. 1.4" << false << false;
        // This row and the next two show the class check refusing first parts 254 and 224 while
        // 223 still passes.
        QTest::newRow("254 everywhere") << "254.254.254.254" << true << false;
        QTest::newRow("multicast") << "224.0.0.1" << true << false;
        QTest::newRow("223 is not class-checked") << "223.1.1.1" << true << true;
        // Even without the class check, 0 is refused as the first or last part and 255 as the
        // middle or last part.
        QTest::newRow("first part 0") << "0.1.2.3" << false << false;
        QTest::newRow("last part 0") << "1.2.3.0" << false << false;
        QTest::newRow("last part 255") << "1.2.3.255" << false << false;
        QTest::newRow("middle part 255") << "1.255.3.4" << false << false;
        QTest::newRow("three parts") << "1.2.3" << false << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false << false;
        QTest::newRow("empty part") << "1..2.3" << false << false;
        QTest::newRow("letter") << "01.2.3.4x" << false << false;
        QTest::newRow("four digits") << "1.2.3.0004" << false << false;
        QTest::newRow("leading blank") << " 1.2.3.4" << false << false;
        QTest::newRow("sign") << "+1.2.3.4" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("value over 255") << "300.1.1.1" << false << false;
        QTest::newRow("refused resolver") << "9.9.9.9" << false << false;
        QTest::newRow("magic address") << "172.20.0.1" << false << false;
        QTest::newRow("magic address with zeros") << "172.020.0.1" << false << false;
        QTest::newRow("magic address other zeros") << "172.20.000.001" << false << false;
        QTest::newRow("next to magic address") << "172.20.0.2" << true << true;
        QTest::newRow("broadcast") << "255.255.255.255" << false << false;
    }
    void validAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, withoutClassCheck);
        QFETCH(bool, withClassCheck);
        // Each text is run through both modes so the two columns can be compared row by row.
        QCOMPARE(GENLIB__IsValidIpAddress(text, false), withoutClassCheck);
        QCOMPARE(GENLIB__IsValidIpAddress(text, true), withClassCheck);
    }

    void addressToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << "192.168.1.100" << QByteArray("\xC0\xA8\x01\x64", 4);
        // The converter refuses the same texts the validator refuses and writes four zero bytes
        // instead.
        QTest::newRow("leading zeros") << "010.001.002.003" << QByteArray(4, '\0');
        QTest::newRow("zeros in the middle") << "10.0.0.3" << QByteArray("\x0A\x00\x00\x03", 4);
        QTest::newRow("magic address") << "172.20.0.1" << QByteArray(4, '\0');
        // A class-D first part gives zeros, so the converter applies the class check.
        QTest::newRow("class D") << "230.1.1.1" << QByteArray(4, '\0');
        QTest::newRow("not an address") << "hello" << QByteArray(4, '\0');
    }
    void addressToBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        // The fifth byte is a guard: it must keep 0xAA, proving exactly four bytes are written.
        unsigned char bytes[5] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        GENLIB__IpAddressStringToBytes(text, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 4), expected);
        QCOMPARE(int(bytes[4]), 0xAA);
    }

    // Stored texts read as they mean: four parts of one to three digits lose their leading zeros,
    // then pass or fail the checks as typed text does; any other text is kept for them to refuse.
    void storedDottedText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("address") << "192.168.001.100" << "192.168.1.100";
        QTest::newRow("mask") << "255.255.255.000" << "255.255.255.0";
        QTest::newRow("every part") << "008.008.008.008" << "8.8.8.8";
        QTest::newRow("zero parts") << "010.000.00.001" << "10.0.0.1";
        QTest::newRow("all zero") << "000.000.000.000" << "0.0.0.0";
        QTest::newRow("already canonical") << "192.168.1.100" << "192.168.1.100";
        // Normalising only strips zeros and does not check ranges. The value 300 is kept for the
        // validators to refuse.
        QTest::newRow("value over 255 kept") << "300.001.1.1" << "300.1.1.1";
        QTest::newRow("four digits") << "1.2.3.0004" << "1.2.3.0004";
        QTest::newRow("three parts") << "192.168.001" << "192.168.001";
        QTest::newRow("five parts") << "1.2.3.4.05" << "1.2.3.4.05";
        QTest::newRow("empty part") << "192.168..01" << "192.168..01";
        QTest::newRow("leading blank") << " 192.168.1.01" << " 192.168.1.01";
        QTest::newRow("trailing blank") << "192.168.1.01 " << "192.168.1.01 ";
        QTest::newRow("sign") << "+1.2.3.04" << "+1.2.3.04";
        // Only ASCII digits are treated as digits, so text with another digit keeps its leading
        // zero.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661.2.3.04") << QString::fromUtf8("\u0661.2.3.04");
        QTest::newRow("empty") << "" << "";
    }
    void storedDottedText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QCOMPARE(GENLIB__CanonicalDottedText(stored), read);
    }

    void subnetMask_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("bytes");
        // A valid mask is a run of one bits from the top followed by zeros; /32 is allowed but all
        // zeros is not.
        QTest::newRow("/24") << "255.255.255.0" << true << "255.255.255.0";
        QTest::newRow("/32") << "255.255.255.255" << true << "255.255.255.255";
        QTest::newRow("/1") << "128.0.0.0" << true << "128.0.0.0";
        QTest::newRow("/17") << "255.255.128.0" << true << "255.255.128.0";
        QTest::newRow("/30") << "255.255.255.252" << true << "255.255.255.252";
        QTest::newRow("leading zeros") << "255.255.255.000" << false << "0.0.0.0";
        QTest::newRow("last part 00") << "255.255.255.00" << false << "0.0.0.0";
        QTest::newRow("trailing blank") << "255.255.255.0 " << false << "0.0.0.0";
        QTest::newRow("zero") << "0.0.0.0" << false << "0.0.0.0";
        QTest::newRow("hole") << "255.0.255.0" << false << "0.0.0.0";
        QTest::newRow("top bit clear") << "127.0.0.0" << false << "0.0.0.0";
        QTest::newRow("256") << "255.255.255.256" << false << "0.0.0.0";
        // 253 is 11111101 in binary, a zero bit below the top ones, so the mask is not contiguous.
        QTest::newRow("not contiguous low") << "255.255.255.253" << false << "0.0.0.0";
        QTest::newRow("three parts") << "255.255.255" << false << "0.0.0.0";
        QTest::newRow("blank") << "255.255.255. 0" << false << "0.0.0.0";
    }
    void subnetMask()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, bytes);
        QCOMPARE(GENLIB__IsValidSubnetMask(text), valid);
        unsigned char mask[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        GENLIB__SubnetMaskStringToBytes(text, mask);
        QCOMPARE(GENLIB__IpAddressToString(mask), bytes);
    }

    void sameSubnet_data()
    {
        QTest::addColumn<QString>("address1");
        QTest::addColumn<QString>("address2");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("same");
        QTest::newRow("same /24") << "192.168.1.10" << "192.168.1.200" << "255.255.255.0" << true;
        QTest::newRow("other /24") << "192.168.1.10" << "192.168.2.10" << "255.255.255.0" << false;
        QTest::newRow("same /16") << "172.20.0.12" << "172.20.3.4" << "255.255.0.0" << true;
        QTest::newRow("/25 split") << "10.0.0.1" << "10.0.0.129" << "255.255.255.128" << false;
    }
    void sameSubnet()
    {
        QFETCH(QString, address1);
        QFETCH(QString, address2);
        QFETCH(QString, mask);
        QFETCH(bool, same);
        // Every address and mask in the rows is valid, so the converters fill all three arrays.
        unsigned char a1[4], a2[4], m[4];
        GENLIB__IpAddressStringToBytes(address1, a1);
        GENLIB__IpAddressStringToBytes(address2, a2);
        GENLIB__SubnetMaskStringToBytes(mask, m);
        QCOMPARE(GENLIB__AreIpAddressesInSameSubnet(a1, a2, m), same);
    }

    void addressAndPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::newRow("with port") << "192.168.1.10:5080" << true << "192.168.1.10" << 5080;
        // Without a colon the port defaults to 5060.
        QTest::newRow("without port") << "192.168.1.10" << true << "192.168.1.10" << 5060;
        // Blanks are refused anywhere, even around the colon.
        QTest::newRow("blanks everywhere") << " 192.168.1.10 : 5080 " << false << "0.0.0.0" << 5060;
        QTest::newRow("blanks inside numbers") << "19 2.168.1.1 0" << false << "0.0.0.0" << 5060;
        QTest::newRow("trailing blank") << "192.168.1.10 " << false << "0.0.0.0" << 5060;
        QTest::newRow("leading zero in the address") << "192.168.01.10:5080" << false << "0.0.0.0" << 5060;
        QTest::newRow("part 00") << "192.168.00.10" << false << "0.0.0.0" << 5060;
        QTest::newRow("leading zero in the port") << "192.168.1.10:05080" << false << "0.0.0.0" << 5060;
        // The accepted port range runs from 10 through 65510; the rows for 9 and 65511 lie just
        // outside it.
        QTest::newRow("port 10") << "1.2.3.4:10" << true << "1.2.3.4" << 10;
        QTest::newRow("port 65510") << "1.2.3.4:65510" << true << "1.2.3.4" << 65510;
        // The colon must come after a complete four-part address, so a colon inside the address is
        // refused.
        QTest::newRow("colon inside the address") << "1:2.3.4.5060" << false << "0.0.0.0" << 5060;
        QTest::newRow("zeros in the middle") << "10.0.0.0" << true << "10.0.0.0" << 5060;
        QTest::newRow("port 9") << "192.168.1.10:9" << false << "0.0.0.0" << 5060;
        QTest::newRow("port 65511") << "192.168.1.10:65511" << false << "0.0.0.0" << 5060;
        QTest::newRow("colon without port") << "192.168.1.10:" << false << "0.0.0.0" << 5060;
        QTest::newRow("first 0") << "0.1.2.3" << false << "0.0.0.0" << 5060;
        QTest::newRow("255") << "1.2.3.255" << false << "0.0.0.0" << 5060;
        QTest::newRow("two colons") << "1.2.3.4:50:60" << false << "0.0.0.0" << 5060;
        QTest::newRow("two dots") << "1.2.3" << false << "0.0.0.0" << 5060;
        QTest::newRow("four dots") << "1.2.3.4.5" << false << "0.0.0.0" << 5060;
        QTest::newRow("missing number") << "1..3.4" << false << "0.0.0.0" << 5060;
        QTest::newRow("leading dot") << ".1.2.3:4" << false << "0.0.0.0" << 5060;
        QTest::newRow("letter") << "1.2.3.a" << false << "0.0.0.0" << 5060;
        QTest::newRow("22 characters") << "192.168.100.100:650000" << false << "0.0.0.0" << 5060;
        // A port far above 32 bits is refused rather than wrapping into the accepted range.
        QTest::newRow("21 characters, huge port") << "1.2.3.4:9999999999999" << false << "0.0.0.0" << 5060;
        QTest::newRow("empty") << "" << false << "0.0.0.0" << 5060;
    }
    void addressAndPort()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, address);
        QFETCH(int, port);
        // Both outputs start as filler values, so the rows show that on failure the address is
        // zeroed and the port is reset to 5060.
        unsigned char bytes[4] = {9, 9, 9, 9};
        uint16_t parsedPort = 1;
        QCOMPARE(GENLIB__ParseIpAddressAndPort(text, bytes, &parsedPort), valid);
        QCOMPARE(GENLIB__IpAddressToString(bytes), address);
        QCOMPARE(int(parsedPort), port);
    }

    void macAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray untouched(6, '\x55');
        // Lower- and upper-case hexadecimal digits are both read.
        QTest::newRow("colons") << "00:1A:2b:3C:d4:FF" << QByteArray("\x00\x1A\x2B\x3C\xD4\xFF", 6);
        QTest::newRow("dashes") << "00-1A-2b-3C-d4-FF" << QByteArray("\x00\x1A\x2B\x3C\xD4\xFF", 6);
        // Only the digit pairs at positions 0, 3, 6, 9, 12 and 15 of a 17-character text are read.
        // The separator characters between them are never checked.
        QTest::newRow("separators not looked at") << "01x23y45z67w89vAB" << QByteArray("\x01\x23\x45\x67\x89\xAB", 6);
        // A pair that is not hexadecimal gives 0 for its byte, while the other pairs are still
        // parsed.
        QTest::newRow("pair not hexadecimal") << "00:G1:22:33:44:55" << QByteArray("\x00\x00\x22\x33\x44\x55", 6);
        // Any length other than 17 leaves all six bytes untouched.
        QTest::newRow("16 characters") << "00:11:22:33:44:5" << untouched;
        QTest::newRow("18 characters") << "00:11:22:33:44:555" << untouched;
        QTest::newRow("empty") << "" << untouched;
    }
    void macAddress()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        // The seventh byte is a guard that must keep 0x55, proving only six bytes are written.
        unsigned char bytes[7];
        std::fill(bytes, bytes + 7, 0x55);
        GENLIB__MacAddressStringToBytes(text, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 6), expected);
        QCOMPARE(int(bytes[6]), 0x55);
    }

    void portNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // This check accepts 3 through 65500, a different range from the 10 through 65510 allowed
        // by address-and-port parsing.
        QTest::newRow("2") << "2" << false;
        QTest::newRow("3") << "3" << true;
        QTest::newRow("5060") << "5060" << true;
        QTest::newRow("65500") << "65500" << true;
        QTest::newRow("65501") << "65501" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "http" << false;
        QTest::newRow("negative") << "-80" << false;
        // 4294967376 is 2^32 + 80, so a 32-bit wrap would read it as 80; it must be refused.
        QTest::newRow("huge") << "4294967376" << false;
        // Read back, each would show another text.
        QTest::newRow("leading zero") << "05060" << false;
        QTest::newRow("blank after") << "5060 " << false;
        QTest::newRow("blank before") << " 5060" << false;
        QTest::newRow("plus sign") << "+5060" << false;
    }
    void portNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(GENLIB__IsValidPortNumber(text), valid);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibIpAddress)
#include "tst_genlib_ipaddress.moc"
