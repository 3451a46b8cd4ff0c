/*
 * Checks the Tarm model built from its model code: the image size, the stored model ID, two writes
 * that must land at fixed offsets, and that copies keep separate images.
 */
#include <QtTest>
#include "Eeprom_Ip_Interface_Tarm.h"
#include "model_copy_check.h"
#include "model_image_check.h"
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Tarm = Eeprom_Ip_Interface_Tarm;

class TestModelsTarm : public QObject
{
    Q_OBJECT

public:
    static constexpr uint16_t ModelCode = 23;

private slots:
    void viewOverItsOwnImage()
    {
        auto tarm = MakeModel<Tarm>(ModelCode);
        // The image is 1024 bytes, so the 0x3FF written below is its last byte.
        QCOMPARE(tarm->Get_EepromImageSize(), 1024u);
        QCOMPARE(int(tarm->Get_BaseSettings__ModelID()), 23);
        QCOMPARE(WriteFaults(*tarm, [&] { tarm->Set_BaseSettings__IpAddress_Str("192.168.1.77"); }, 0x110,
                             Hex("c0a8014d")),
                 QString());
        QCOMPARE(WriteFaults(*tarm, [&] { tarm->Set_ByteOnEEPROM(0x3FF, 0x5A); }, 0x3FF, Hex("5a")), QString());
    }

    void copiesKeepTheirOwnImage()
    {
        const QString faults = CopyFaults<Tarm>(
            ModelCode, [](Tarm &m, uint8_t value) { m.Set_BaseSettings__DeviceID(value); },
            [](Tarm &m) { return QString::number(m.Get_BaseSettings__DeviceID()); });
        QCOMPARE(faults, QString());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsTarm)
#include "tst_models_tarm.moc"
