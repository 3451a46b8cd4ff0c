/*
 * Qt data-driven tests for the GENLIB firmware-version helpers: validating dotted
 * major.minor.patch text, turning it into three bytes stored patch first, comparing two versions
 * with or without the patch, and classifying a device's firmware for a model code. The comparison
 * and byte tests both go through GENLIB__VersionStringToBytes, so a change to its byte order shows
 * up in both. Each status row is checked for three patch values, and text that parsing rejects is
 * still fed to the byte conversion to pin down what it writes.
 */
#include <QtTest>
#include "genlib_versions.h"
#include "TestRegistry.h"

class TestGenlibVersions : public QObject
{
    Q_OBJECT
private slots:
    void atLeast_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("required");
        QTest::addColumn<bool>("comparePatch");
        QTest::addColumn<bool>("expected");
        // With comparePatch false only major and minor count: 1.2.3 meets 1.2.4, and even 1.2.0
        // meets 1.2.9.
        QTest::newRow("patch lower, compared") << "1.2.3" << "1.2.4" << true << false;
        QTest::newRow("patch lower, ignored") << "1.2.3" << "1.2.4" << false << true;
        QTest::newRow("1.2.0 meets 1.2.9 without patch") << "1.2.0" << "1.2.9" << false << true;
        QTest::newRow("equal with patch") << "2.5.7" << "2.5.7" << true << true;
        // Comparison goes part by part from major down: a higher major or minor wins whatever the
        // lower parts hold, as the 255 rows show.
        QTest::newRow("minor lower") << "2.4.255" << "2.5.0" << true << false;
        QTest::newRow("major higher beats minor") << "3.0.0" << "2.255.255" << true << true;
        QTest::newRow("minor higher beats patch") << "1.3.0" << "1.2.255" << true << true;
        QTest::newRow("major lower") << "1.255.255" << "2.0.0" << false << false;
    }
    void atLeast()
    {
        QFETCH(QString, device);
        QFETCH(QString, required);
        QFETCH(bool, comparePatch);
        QFETCH(bool, expected);
        // VersionStringToBytes puts patch at index 0 and major at index 2, so the bytes are passed
        // in reverse to give major, minor, patch order.
        unsigned char d[3];
        unsigned char r[3];
        GENLIB__VersionStringToBytes(device, d);
        GENLIB__VersionStringToBytes(required, r);
        QCOMPARE(GENLIB__IsFirmwareVersionAtLeast(d[2], d[1], d[0], r[2], r[1], r[0], comparePatch),
                 expected);
    }

    void status_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("expected");
        // Statuses are held as int so the table can store them in an int column and compare them
        // with the cast result below.
        const int old = GENLIB_FIRMWARE_TOO_OLD, newer = GENLIB_FIRMWARE_NEWER,
                  current = GENLIB_FIRMWARE_CURRENT, previous = GENLIB_FIRMWARE_PREVIOUS;
        // Each model code has its own current version; older versions down to a per-model floor
        // are previous, anything lower is too old, and anything above current is newer.
        QTest::newRow("Pado 2.5") << 16 << 2 << 5 << current;
        QTest::newRow("Pado 2.0") << 16 << 2 << 0 << previous;
        QTest::newRow("Pado 2.4") << 16 << 2 << 4 << previous;
        QTest::newRow("Pado 1.9") << 16 << 1 << 9 << previous;
        QTest::newRow("Pado 1.0") << 16 << 1 << 0 << previous;
        QTest::newRow("Pado 0.9") << 16 << 0 << 9 << old;
        QTest::newRow("Pado 2.6") << 16 << 2 << 6 << newer;
        QTest::newRow("Pado 3.0") << 16 << 3 << 0 << newer;
        QTest::newRow("Mesk 2.1") << 17 << 2 << 1 << current;
        QTest::newRow("Mesk 2.0") << 17 << 2 << 0 << previous;
        QTest::newRow("Mesk 1.9") << 17 << 1 << 9 << old;
        QTest::newRow("Mesk 2.2") << 17 << 2 << 2 << newer;
        QTest::newRow("PemoV 2.5") << 18 << 2 << 5 << current;
        QTest::newRow("PemoV 2.2") << 18 << 2 << 2 << previous;
        QTest::newRow("PemoV 1.9") << 18 << 1 << 9 << old;
        QTest::newRow("PemoV 2.6") << 18 << 2 << 6 << newer;
        QTest::newRow("Mavo 2.0") << 19 << 2 << 0 << previous;
        QTest::newRow("Mavo 1.255") << 19 << 1 << 255 << old;
        QTest::newRow("Bilo 1.2") << 20 << 1 << 2 << current;
        QTest::newRow("Bilo 1.1") << 20 << 1 << 1 << previous;
        QTest::newRow("Bilo 1.0") << 20 << 1 << 0 << previous;
        QTest::newRow("Bilo 0.9") << 20 << 0 << 9 << old;
        QTest::newRow("Moru 1.0") << 21 << 1 << 0 << current;
        QTest::newRow("Moru 1.1") << 21 << 1 << 1 << newer;
        QTest::newRow("Moru 0.9") << 21 << 0 << 9 << old;
        QTest::newRow("Corv 1.2") << 22 << 1 << 2 << current;
        QTest::newRow("Corv 1.1") << 22 << 1 << 1 << previous;
        QTest::newRow("Corv 1.0") << 22 << 1 << 0 << old;
        // Codes 23 and 27 report current for every version tried, from 0.0 up to 9.9 and 255.255.
        QTest::newRow("Tarm 0.0") << 23 << 0 << 0 << current;
        QTest::newRow("Tarm 9.9") << 23 << 9 << 9 << current;
        QTest::newRow("Kenu 1.4") << 24 << 1 << 4 << current;
        QTest::newRow("Kenu 1.3") << 24 << 1 << 3 << previous;
        QTest::newRow("Kenu 1.2") << 24 << 1 << 2 << old;
        QTest::newRow("Kenu 1.5") << 24 << 1 << 5 << newer;
        QTest::newRow("Pafe 1.1") << 25 << 1 << 1 << current;
        QTest::newRow("Pafe 1.0") << 25 << 1 << 0 << previous;
        QTest::newRow("Pafe 0.255") << 25 << 0 << 255 << old;
        // Code 26, like the codes 0 and 29 at the end of the table, reports newer even for 0.0.
        QTest::newRow("Pilk 0.0") << 26 << 0 << 0 << newer;
        QTest::newRow("Pilk 2.5") << 26 << 2 << 5 << newer;
        QTest::newRow("Kebo 0.0") << 27 << 0 << 0 << current;
        QTest::newRow("Kebo 255.255") << 27 << 255 << 255 << current;
        QTest::newRow("Pava 1.1") << 28 << 1 << 1 << current;
        QTest::newRow("Pava 1.0") << 28 << 1 << 0 << previous;
        QTest::newRow("Pava 1.2") << 28 << 1 << 2 << newer;
        QTest::newRow("Pava 0.9") << 28 << 0 << 9 << old;
        QTest::newRow("model 0") << 0 << 2 << 5 << newer;
        QTest::newRow("model 29") << 29 << 1 << 0 << newer;
    }
    void status()
    {
        QFETCH(int, model);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, expected);
        // The patch byte never matters.
        for (int patch : {0, 99, 255}) {
            // Arguments go in major, minor, patch, model order; the casts narrow the table's ints
            // to the byte and 16-bit types the function takes.
            QCOMPARE(int(GENLIB__GetFirmwareVersionStatus(uint8_t(major), uint8_t(minor),
                                                          uint8_t(patch), uint16_t(model))),
                     expected);
        }
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::newRow("0.0.0") << "0.0.0" << true << 0 << 0 << 0;
        QTest::newRow("2.5.17") << "2.5.17" << true << 2 << 5 << 17;
        QTest::newRow("255.255.255") << "255.255.255" << true << 255 << 255 << 255;
        // Leading zeros are accepted and ignored: 01.002.3 parses as 1, 2, 3.
        QTest::newRow("leading zeros") << "01.002.3" << true << 1 << 2 << 3;
        // Valid text has exactly three parts, each a number from 0 to 255; a part of 256, a minus
        // sign, an empty part, letters and the empty text all fail.
        QTest::newRow("two parts") << "1.2" << false << 0 << 0 << 0;
        QTest::newRow("four parts") << "1.2.3.4" << false << 0 << 0 << 0;
        QTest::newRow("256 in minor") << "1.256.0" << false << 0 << 0 << 0;
        QTest::newRow("negative part") << "1.-1.0" << false << 0 << 0 << 0;
        QTest::newRow("empty part") << "1..3" << false << 0 << 0 << 0;
        QTest::newRow("letters") << "1.a.3" << false << 0 << 0 << 0;
        QTest::newRow("empty text") << "" << false << 0 << 0 << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(GENLIB__ParseVersionString(text), valid);
        // Rows with invalid text stop here, and their version columns are never read.
        if (!valid)
            return;
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        // Pre-filling with 0xAA makes a byte the conversion left untouched show up as a mismatch
        // instead of passing by chance on zero.
        unsigned char bytes[3] = {0xAA, 0xAA, 0xAA};
        GENLIB__VersionStringToBytes(text, bytes);
        QCOMPARE(int(bytes[0]), patch);
        QCOMPARE(int(bytes[1]), minor);
        QCOMPARE(int(bytes[2]), major);
    }

    void bytesOfUncheckedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected"); // patch, minor, major
        // Input is not checked here: 300 keeps its low 8 bits, 300 - 256 = 44 = 0x2C, a part that
        // does not convert gives 0, and missing parts give 0.
        QTest::newRow("low 8 bits of 300") << "300.1.2" << QByteArray("\x02\x01\x2C", 3);
        QTest::newRow("part that does not convert") << "x.1.2" << QByteArray("\x02\x01\x00", 3);
        QTest::newRow("missing parts are 0") << "7" << QByteArray("\x00\x00\x07", 3);
        QTest::newRow("empty text") << "" << QByteArray(3, '\0');
    }
    void bytesOfUncheckedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        // The fourth byte guards the end of the array: it must still hold 0xAA afterwards, so the
        // conversion writes exactly three bytes even for short or empty text.
        unsigned char bytes[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        GENLIB__VersionStringToBytes(text, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 3), expected);
        QCOMPARE(int(bytes[3]), 0xAA);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibVersions)
#include "tst_genlib_versions.moc"
