/*
 * Checks that each EEPROM model class starts with an all-zero image, even when it is built over
 * memory that already holds nonzero bytes. Each Rows entry pairs a row name with one Faults
 * instantiation. That instantiation builds an object and a copy of it in storage prefilled with
 * the sentinel byte, then reports any image bytes left nonzero. The data-driven slot pair runs one
 * row per entry and expects an empty report.
 */
#include <QtTest>
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "model_image_check.h"

#include <iterator>
#include <new>
#include <vector>
#include "TestRegistry.h"

namespace FreshImageCheck {

// Storage for one object, filled with the sentinel as reused heap memory may be.
template <class Model>
std::vector<unsigned char> DirtyStorage()
{
    // Placement new into the vector's buffer needs the model's alignment, and memory from the
    // default operator new is only promised this much, so a stricter model fails to compile
    // instead of misaligning.
    static_assert(alignof(Model) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the storage is not aligned for the model");
    return std::vector<unsigned char>(sizeof(Model), ModelImageCheck::Sentinel);
}

// Names the first image byte that is not zero and how many are not, empty when all are zero.
inline QString NonZeroBytes(const eeprom__base &model)
{
    const QByteArray image = ModelImageCheck::Image(model);
    // The count is the image size minus its zero bytes. When it is above zero a nonzero byte
    // exists, so the scan below stops inside the image. For example, bytes 00 00 05 00 07 give "2
    // of 5 bytes are not zero, the first at 0x2".
    const int count = image.size() - image.count('\0');
    if (count == 0)
        return QString();
    int first = 0;
    while (image.at(first) == '\0')
        ++first;
    return QString("%1 of %2 bytes are not zero, the first at 0x%3").arg(count).arg(image.size()).arg(first, 0, 16);
}

// A model made over dirty storage, and a copy of it made over dirty storage, both start zeroed.
template <class Model>
QString Faults()
{
    std::vector<unsigned char> made = DirtyStorage<Model>();
    std::vector<unsigned char> copied = DirtyStorage<Model>();
    Model *model = new (made.data()) Model();
    // The copy is checked on its own, so a zeroed original cannot hide a copy whose image still
    // holds the sentinel.
    Model *copy = new (copied.data()) Model(*model);
    QString faults;
    if (!NonZeroBytes(*model).isEmpty())
        faults += "made: " + NonZeroBytes(*model) + "; ";
    if (!NonZeroBytes(*copy).isEmpty())
        faults += "copied: " + NonZeroBytes(*copy) + "; ";
    // Objects made by placement new need explicit destructor calls, in reverse order of
    // construction, and they must run before the vectors free the storage on return.
    copy->~Model();
    model->~Model();
    return faults;
}

struct Row
{
    const char *name;
    QString (*faults)();
};

const Row Rows[] = {
    { "Corv", Faults<Eeprom_Audio_Intercom> },
    { "Bilo", Faults<Eeprom_IO_Module_Bilo> },
    { "Mesk, Mavo, Moru", Faults<Eeprom_Intercom> },
    { "Kebo", Faults<Eeprom_Intercom_Kebo> },
    { "Kenu", Faults<Eeprom_Intercom_Kenu> },
    { "Tarm", Faults<Eeprom_Ip_Interface_Tarm> },
    { "Pado", Faults<Eeprom_OutdoorPanel__Pado> },
    { "Pafe", Faults<Eeprom_OutdoorPanel__Pafe> },
    { "Pava", Faults<Eeprom_OutdoorPanel__Pava> },
    { "Pemo", Faults<Eeprom_OutdoorPanel__Pemo> },
};

} // namespace FreshImageCheck

class TestModelsFreshImage : public QObject
{
    Q_OBJECT

private slots:
    void imageStartsZeroed_data()
    {
        QTest::addColumn<int>("row");
        // Each row carries only its index into Rows, under that entry's name, so the test slot can
        // call that entry's Faults.
        for (int i = 0; i < int(std::size(FreshImageCheck::Rows)); ++i)
            QTest::newRow(FreshImageCheck::Rows[i].name) << i;
    }

    void imageStartsZeroed()
    {
        QFETCH(int, row);
        // On failure QCOMPARE prints the fault text, which says which image and which byte stayed
        // nonzero.
        QCOMPARE(FreshImageCheck::Rows[row].faults(), QString());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsFreshImage)
#include "tst_models_fresh_image.moc"
