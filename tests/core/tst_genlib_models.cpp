/*
 * Checks the model lookup functions against a table: each model ID from 16 to 28 must map to its
 * device name and EEPROM size. IDs outside that range must give the not-found name, one debug
 * error line and the unknown-model size.
 */
#include <QtTest>
#include "genlib_models.h"
#include "TestRegistry.h"

class TestGenlibModels : public QObject
{
    Q_OBJECT
private slots:
    void modelNameAndSize_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("size");
        // Sizes differ per model: 8192 for 20, 1024 for 23, 131072 from 24 up, and 32768 for the
        // rest. Rows 16 and 28 are the ends of the accepted range.
        QTest::newRow("16") << 16 << "Pado" << 32768u;
        QTest::newRow("17") << 17 << "Mesk" << 32768u;
        QTest::newRow("18") << 18 << "PemoV" << 32768u;
        QTest::newRow("19") << 19 << "Mavo" << 32768u;
        QTest::newRow("20") << 20 << "Bilo" << 8192u;
        QTest::newRow("21") << 21 << "Moru" << 32768u;
        QTest::newRow("22") << 22 << "Corv" << 32768u;
        QTest::newRow("23") << 23 << "Tarm" << 1024u;
        QTest::newRow("24") << 24 << "Kenu" << 131072u;
        QTest::newRow("25") << 25 << "Pafe" << 131072u;
        QTest::newRow("26") << 26 << "Pilk" << 131072u;
        QTest::newRow("27") << 27 << "Kebo" << 131072u;
        QTest::newRow("28") << 28 << "Pava" << 131072u;
    }
    void modelNameAndSize()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(uint, size);
        QCOMPARE(GENLIB__GetDeviceModelNameFromModelID(uint16_t(model)), name);
        QCOMPARE(GENLIB__GetEepromSizeFromModelID(uint16_t(model)), size);
    }

    void unknownModel_data()
    {
        QTest::addColumn<int>("model");
        // 0 and 65535 are the extremes of uint16_t; 15 and 29 sit just outside the known 16 to 28
        // range.
        QTest::newRow("0") << 0;
        QTest::newRow("15") << 15;
        QTest::newRow("29") << 29;
        QTest::newRow("65535") << 65535;
    }
    void unknownModel()
    {
        QFETCH(int, model);
        // The name lookup must emit exactly this debug line; QTest fails the row if the line never
        // arrives.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN GENLIB__GetDeviceModelNameFromModelID");
        QCOMPARE(GENLIB__GetDeviceModelNameFromModelID(uint16_t(model)), QString("NO_MODEL_FOUND"));
        // No image: copying that many bytes can never run past a caller's buffer.
        QCOMPARE(GENLIB__GetEepromSizeFromModelID(uint16_t(model)), GENLIB_UNKNOWN_MODEL_EEPROM_SIZE);
        // Pins the constant itself to zero, so the size check above also means a size of zero.
        QCOMPARE(GENLIB_UNKNOWN_MODEL_EEPROM_SIZE, 0u);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibModels)
#include "tst_genlib_models.moc"
