/*
 * Checks the cascade-flat helpers, which edit one 68-byte record chosen by index in an array of
 * records. Every test works on record 1 of three. init fills all three with 0x5C, and cleanup
 * fails the test if record 0 or 2 changed, which catches any write outside the chosen record.
 * cascadeTest_Flat builds the expected record for comparison.
 */
#include <QtTest>

#include "genlib_cascadeflats.h"
#include "TestRegistry.h"

// Expected flat record: kind, then per slot mask, flags and ringing time.
struct CascadeSlot
{
    quint16 mask;
    quint8 flags;
    quint8 time;
};

// A record holds three head bytes, a kind byte, then sixteen slots. Slot masks sit low byte first
// at 4 + 2s, flags at 36 + s and ringing times at 52 + s. Slots past slotList get mask 0, flags 0
// and freeTime: Init leaves unused slots at time 0, while InitAdvanced and Normalize leave them at
// 20.
static QByteArray cascadeTest_Flat(quint8 kind, const QVector<CascadeSlot> &slotList, quint8 freeTime,
                                   const QByteArray &head = QByteArray(3, '\0'))
{
    QByteArray record(68, '\0');
    record.replace(0, 3, head);
    record[3] = char(kind);
    for (int s = 0; s < 16; ++s) {
        const CascadeSlot slot = s < slotList.size() ? slotList[s] : CascadeSlot{0, 0, freeTime};
        record[4 + 2 * s] = char(slot.mask & 0xFF);
        record[5 + 2 * s] = char(slot.mask >> 8);
        record[36 + s] = char(slot.flags);
        record[52 + s] = char(slot.time);
    }
    return record;
}

class TestGenlibCascadeFlats : public QObject
{
    Q_OBJECT
private:
    // Three flats; tests work on the middle one and check that its neighbours stay untouched.
    QByteArray m_flats;
    unsigned char *flats() { return reinterpret_cast<unsigned char *>(m_flats.data()); }
    QByteArray middle() const { return m_flats.mid(68, 68); }

private slots:
    // init and cleanup run around every test function and every data row, so each one starts from
    // fresh filler.
    void init() { m_flats = QByteArray(3 * 68, '\x5C'); }
    void cleanup()
    {
        QCOMPARE(m_flats.left(68), QByteArray(68, '\x5C'));
        QCOMPARE(m_flats.mid(136), QByteArray(68, '\x5C'));
    }

    // Init with 3 monitors and time 30 sets kind 1 and gives slot i the mask 1 << i, flags 3 and
    // time 30.
    void initStandard()
    {
        GENLIB__CascadeFlat_Init(flats(), 1, 3, 30);
        QCOMPARE(middle(), cascadeTest_Flat(1, {{1, 3, 30}, {2, 3, 30}, {4, 3, 30}}, 0));
        QCOMPARE(int(GENLIB__CascadeFlat_GetType(flats(), 1)), 1);
    }

    // A monitor count above sixteen is capped at sixteen slots, so slot 15 gets mask 0x8000.
    void initStandardWithMoreMonitorsThanSlots()
    {
        GENLIB__CascadeFlat_Init(flats(), 1, 40, 15);
        QVector<CascadeSlot> slotList;
        for (int i = 0; i < 16; ++i)
            slotList.append({quint16(1u << i), 3, 15});
        QCOMPARE(middle(), cascadeTest_Flat(1, slotList, 0));
    }

    void initAdvanced()
    {
        GENLIB__CascadeFlat_InitAdvanced(flats(), 1, 2);
        QCOMPARE(middle(), cascadeTest_Flat(2, {{1, 3, 20}, {2, 3, 20}}, 20));
    }

    void clear()
    {
        GENLIB__CascadeFlat_Clear(flats(), 1);
        QCOMPARE(middle(), QByteArray(68, '\0'));
        QCOMPARE(int(GENLIB__CascadeFlat_GetType(flats(), 1)), 0);
    }

    // Slot 15's mask is at record bytes 34 and 35. After setting bits 9 and 0 they read 01 02,
    // which is 0x0201 low byte first. In the flag byte, app calls are bit 0 and SIP calls bit 1:
    // both set gives 3, and clearing SIP leaves 1.
    void monitorBitsAndCallFlags()
    {
        GENLIB__CascadeFlat_Clear(flats(), 1);
        GENLIB__CascadeFlat_SetMonitorBit(flats(), 1, 15, 9);
        GENLIB__CascadeFlat_SetMonitorBit(flats(), 1, 15, 0);
        QVERIFY(GENLIB__CascadeFlat_IsMonitorSet(flats(), 1, 15, 9));
        QVERIFY(!GENLIB__CascadeFlat_IsMonitorSet(flats(), 1, 15, 8));
        QCOMPARE(m_flats.mid(68 + 4 + 30, 2), QByteArray("\x01\x02", 2));
        GENLIB__CascadeFlat_ClearMonitorBit(flats(), 1, 15, 0);
        QCOMPARE(m_flats.mid(68 + 4 + 30, 2), QByteArray("\x00\x02", 2));

        GENLIB__CascadeFlat_SetSipCallEnabled(flats(), 1, 4);
        QVERIFY(GENLIB__CascadeFlat_GetSipCallEnabled(flats(), 1, 4));
        QVERIFY(!GENLIB__CascadeFlat_GetAppCallEnabled(flats(), 1, 4));
        GENLIB__CascadeFlat_SetAppCallEnabled(flats(), 1, 4);
        QCOMPARE(int(m_flats.at(68 + 36 + 4)), 3);
        GENLIB__CascadeFlat_ClearSipCallEnabled(flats(), 1, 4);
        QCOMPARE(int(m_flats.at(68 + 36 + 4)), 1);
        GENLIB__CascadeFlat_ClearAppCallEnabled(flats(), 1, 4);
        QCOMPARE(int(m_flats.at(68 + 36 + 4)), 0);
    }

    // Slot or bit indices out of range (16, 20, 255) are rejected with a debug message naming the
    // index, and the getter returns false.
    void slotsOutsideTheRecordChangeNothing()
    {
        GENLIB__CascadeFlat_Init(flats(), 1, 2, 30);
        const QByteArray before = middle();
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__CascadeFlat_SetMonitorBit  16");
        GENLIB__CascadeFlat_SetMonitorBit(flats(), 1, 16, 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__CascadeFlat_SetMonitorBit  16");
        GENLIB__CascadeFlat_SetMonitorBit(flats(), 1, 0, 16);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__CascadeFlat_SetAppCallEnabled  255");
        GENLIB__CascadeFlat_SetAppCallEnabled(flats(), 1, 255);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__CascadeFlat_SetRingingTime_Str  20");
        GENLIB__CascadeFlat_SetRingingTime_Str(flats(), 1, 20, "9");
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__CascadeFlat_GetSipCallEnabled  16");
        QVERIFY(!GENLIB__CascadeFlat_GetSipCallEnabled(flats(), 1, 16));
        QCOMPARE(middle(), before);
    }

    // The text's number keeps only its low 8 bits, so 300 stores 44, while non-numeric text and -5
    // store 0. Slot 0 keeps the 30 from Init, and the all-slots setter fills all sixteen slots,
    // used or not.
    void ringingTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("plain") << "45" << 45;
        QTest::newRow("low 8 bits of 300") << "300" << 44;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("negative") << "-5" << 0;
    }
    void ringingTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        GENLIB__CascadeFlat_Init(flats(), 1, 2, 30);
        GENLIB__CascadeFlat_SetRingingTime_Str(flats(), 1, 1, text);
        QCOMPARE(int(quint8(m_flats.at(68 + 52 + 1))), stored);
        QCOMPARE(GENLIB__CascadeFlat_GetRingingTime_Str(flats(), 1, 1), QString::number(stored));
        QCOMPARE(GENLIB__CascadeFlat_GetRingingTime_Str(flats(), 1, 0), QString("30"));
        GENLIB__CascadeFlat_SetAllRingingTimes_Str(flats(), 1, text);
        QCOMPARE(m_flats.mid(68 + 52, 16), QByteArray(16, char(stored)));
    }

    // Normalize removes one monitor bit from every mask and shifts the higher bits down: removing
    // monitor 1 turns 0b0111 into 0b0011. A slot left with mask 0 and no flags is dropped, and
    // later slots move up. Trailing freed slots get time 20, and the head bytes are kept. Position
    // 16 changes no mask but still compacts empty slots.
    void normalize_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("monitor 1 leaves, an emptied slot without flags goes")
            << cascadeTest_Flat(2, {{0b0111, 3, 25}, {0b0010, 0, 26}, {0b0100, 0, 27}}, 0, "\x01\x02\x03")
            << 1 << cascadeTest_Flat(2, {{0b0011, 3, 25}, {0b0010, 0, 27}}, 20, "\x01\x02\x03");
        QTest::newRow("an emptied slot with a call flag stays")
            << cascadeTest_Flat(1, {{0b0001, 2, 10}, {0b0010, 0, 11}}, 0) << 0
            << cascadeTest_Flat(1, {{0, 2, 10}, {0b0001, 0, 11}}, 20);
        QTest::newRow("top monitor")
            << cascadeTest_Flat(1, {{0xC000, 1, 10}}, 0) << 15 << cascadeTest_Flat(1, {{0x4000, 1, 10}}, 20);
        QTest::newRow("position beyond the masks keeps them")
            << cascadeTest_Flat(1, {{0x8001, 0, 10}, {0, 0, 12}, {0x0004, 0, 13}}, 0) << 16
            << cascadeTest_Flat(1, {{0x8001, 0, 10}, {0x0004, 0, 13}}, 20);
    }
    void normalize()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, monitor);
        QFETCH(QByteArray, after);
        m_flats.replace(68, 68, before);
        GENLIB__CascadeFlat_Normalize(flats(), 1, quint8(monitor));
        // Compared as hex so that a failure shows readable bytes.
        QCOMPARE(middle().toHex(), after.toHex());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibCascadeFlats)
#include "tst_genlib_cascadeflats.moc"
