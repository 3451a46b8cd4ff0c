/*
 * Tests the single-output settings section placed at BASE in an EepromTestImage that init replaces
 * before every test function and data row. Table rows set one field, compare its big-endian bytes
 * at its offset and read it back. The remaining tests cover the remotized flag byte, two sections
 * sharing one image 0x50 apart, and how a stored name is read as text and copied raw.
 */
#include <QtTest>
#include "eeprom__section_output_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

using Output = eeprom__section_output_settings;

class TestEepromOutputSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x3500;

    EepromTestImage image;

    // A new section object is built on every call; storedName reads the text and the raw copy
    // through separate ones, and both see the bytes put into image.
    Output section() { return Output(image.data(), image.size(), BASE); }

    // Offsets are from BASE. Pulses 0x0102 is stored as 01 02 and reads as 258, and closing time
    // 5000 is stored as 13 88. The name at 0x06 keeps at most 31 characters plus a terminating
    // zero, so 45 'n' are stored as 31 'n' and 00. The relay id at 0x30 takes four bytes, with
    // 0x01020304 reading as 16909060.
    static const std::vector<FieldCase<Output>> &cases()
    {
        static const std::vector<FieldCase<Output>> cases = {
            {"pulses", [](Output &s) { s.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(0x0102); }, 0x00,
             QByteArray::fromHex("0102"), [](Output &s) { return QString::number(s.Get_OutputSettings__RingToneRepeaterModeNumberOfPulses()); }, "258"},
            {"closing time", [](Output &s) { s.Set_OutputSettings__ClosingTime(5000); }, 0x02,
             QByteArray::fromHex("1388"), [](Output &s) { return QString::number(s.Get_OutputSettings__ClosingTime()); }, "5000"},
            {"mode ringtone repeater", [](Output &s) { s.Set_OutputSettings__Mode(2); }, 0x04,
             QByteArray::fromHex("02"), [](Output &s) { return QString::number(s.Get_OutputSettings__Mode()); }, "2"},
            {"name", [](Output &s) { s.Set_OutputSettings__Name("Out 1"); }, 0x06, storedText("Out 1"),
             [](Output &s) { return s.Get_OutputSettings__Name(); }, "Out 1"},
            {"name cut to 31", [](Output &s) { s.Set_OutputSettings__Name(QString(45, 'n')); }, 0x06,
             QByteArray(31, 'n') + '\0', [](Output &s) { return s.Get_OutputSettings__Name(); }, QString(31, 'n')},
            {"remotized", [](Output &s) { s.Set_OutputSettings__IsRemotized(true); }, 0x28,
             QByteArray::fromHex("01"), [](Output &s) { return QString::number(s.Get_OutputSettings__IsRemotized()); }, "1"},
            {"not remotized", [](Output &s) { s.Set_OutputSettings__IsRemotized(false); }, 0x28,
             QByteArray::fromHex("00"), [](Output &s) { return QString::number(s.Get_OutputSettings__IsRemotized()); }, "0"},
            {"remote ID", [](Output &s) { s.Set_OutputSettings__RemoteDeviceToTrigId(120); }, 0x2A,
             QByteArray::fromHex("0078"), [](Output &s) { return QString::number(s.Get_OutputSettings__RemoteDeviceToTrigId()); }, "120"},
            {"remote address",
             [](Output &s) { const unsigned char ip[4] = {172, 20, 0, 12}; s.Set_OutputSettings__RemoteDeviceToTrigIp(ip); },
             0x2C, QByteArray::fromHex("ac14000c"), [](Output &s) { return s.Get_OutputSettings__RemoteDeviceToTrigIp_Str(); },
             "172.20.0.12"},
            {"remote address bytes",
             [](Output &s) { const unsigned char ip[4] = {1, 2, 3, 4}; s.Set_OutputSettings__RemoteDeviceToTrigIp(ip); },
             0x2C, QByteArray::fromHex("01020304"),
             [](Output &s) {
                 // Zero-initialised, so a byte the getter left unwritten would show as 00 and fail
                 // the hex comparison.
                 unsigned char ip[4] = {};
                 s.Get_OutputSettings__RemoteDeviceToTrigIp(ip);
                 return QString(QByteArray(reinterpret_cast<char *>(ip), 4).toHex());
             }, "01020304"},
            {"remote relay is 32-bit", [](Output &s) { s.Set_OutputSettings__RemoteDeviceToTrigRelayId(0x01020304); }, 0x30,
             QByteArray::fromHex("01020304"), [](Output &s) { return QString::number(s.Get_OutputSettings__RemoteDeviceToTrigRelayId()); }, "16909060"},
            {"copied call closing time", [](Output &s) { s.Set_OutputSettings__CloseCallingAfterRelayActivationTime(30); }, 0xC0,
             QByteArray::fromHex("001e"), [](Output &s) { return QString::number(s.Get_OutputSettings__CloseCallingAfterRelayActivationTime()); }, "30"},
        };
        return cases;
    }

private slots:
    // QtTest calls init before each test function and each data row, so every case starts from a
    // new image.
    void init() { image = EepromTestImage(); }

    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 24); }

    // A stored byte of 2 must read as not remotized, so the getter requires exactly 1 rather than
    // any non-zero value.
    void remotizedReadsAsEqualToOne()
    {
        QVERIFY(!flagReadFromByte(BASE, 0x28, 2, &Output::Get_OutputSettings__IsRemotized));
    }

    // Two outputs lie 0x50 apart; writing one leaves the other alone.
    void twoOutputsAreIndependent()
    {
        // The 50-character name must be cut to 31 plus a terminator, without running into the
        // second output at 0x550. The relay id write at 0x530 must leave the second output's
        // pulses still reading 0xA5A5.
        Output first(image.data(), image.size(), 0x500);
        Output second(image.data(), image.size(), 0x550);
        first.Set_OutputSettings__Name(QString(50, 'A'));
        second.Set_OutputSettings__Name("B");
        first.Set_OutputSettings__RemoteDeviceToTrigRelayId(1);
        QCOMPARE(first.Get_OutputSettings__Name(), QString(31, 'A'));
        QCOMPARE(second.Get_OutputSettings__Name(), QString("B"));
        QCOMPARE(second.Get_OutputSettings__RingToneRepeaterModeNumberOfPulses(), uint16_t(0xA5A5));
    }

    // 31 characters before the zero read as text. 32 characters before the zero, or no zero within
    // 32 bytes, read as ERROR_RELAY_NAME. Bytes are windows-1252: 0x80 gives the euro sign, 0x97
    // the em dash, and 0x9D, which has no character there, becomes U+009D.
    void storedName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("31 characters") << QByteArray(31, 'x') + '\0' << QString(31, 'x');
        QTest::newRow("32 characters") << QByteArray(32, 'x') + '\0' << QString("ERROR_RELAY_NAME");
        QTest::newRow("unterminated field") << QByteArray(32, 'x') << QString("ERROR_RELAY_NAME");
        QTest::newRow("code page bytes") << storedText("Out \x80\x97\x9D") << QString::fromUtf8("Out \u20AC\u2014") + QChar(0x9D);
    }
    void storedName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        image.put(BASE + 0x06, stored);
        QCOMPARE(section().Get_OutputSettings__Name(), name);
        // raw is pre-filled with 0x5A so that bytes the getter does not write stay recognisable.
        // Only the first expectedRaw.size() bytes are compared, against what rawNameCopy derives
        // from the stored bytes.
        unsigned char raw[32];
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputSettings__Name_Raw(raw);
        const QByteArray expectedRaw = rawNameCopy(stored);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()).toHex(' '), expectedRaw.toHex(' '));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromOutputSettings)
#include "tst_eeprom_output_settings.moc"
