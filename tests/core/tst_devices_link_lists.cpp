/*
 * Builds small registries of door panels, I/O modules, intercoms and an IP interface, and checks
 * each link list that QueltDevices builds from them. The checks cover which records a list takes,
 * its order, its output count and names, and which device it leaves out as the one being edited.
 * With the last flag set, a list reads the stored EEPROM image instead of the record. Models that
 * a list cannot read from an image become placeholder entries. Data rows carry a LinkListProbe
 * lambda, so one test body runs against every list.
 */
#include <QtTest>
#include <cstring>
#include <functional>
#include "devices_test_support.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"

#include <memory>
#include "TestRegistry.h"

using LinkListProbe = std::function<QVector<DeviceLinkInfo>(const QueltDevices &)>;
// Registers the std::function type so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(LinkListProbe)

using namespace DevicesTestSupport;

class TestDevicesLinkLists : public QObject
{
    Q_OBJECT

    static constexpr unsigned char NOBODY[4] = {0, 0, 0, 0};

    // makeDevice gets the MAC tail as the IP tail too, so device 3 sits at 192.168.1.3. The model
    // is set afterwards through the registry, keyed by the MAC text from macOf.
    static void add(QueltDevices &registry, unsigned char macTail, quint16 id, quint8 type, quint16 model,
                    const QString &description, const QString &relay1 = QString(), const QString &relay2 = QString())
    {
        QueltDevice device = makeDevice(macTail, id, type, macTail, description);
        device.Relay1_Name = relay1;
        device.Relay2_Name = relay2;
        registry.AddDevice(device);
        registry.SetDeviceParameter_DeviceModel(macOf(macTail), model);
    }

    // Door panels 10 and 2, an I/O module 3, intercoms 4 (Kenu), 5 (Kebo) and 6 (Corv),
    // an IP interface 8 and a new door panel.
    static void fillSite(QueltDevices &registry)
    {
        add(registry, 1, 10, 0xBB, 16, "Door 10", "Lock", "Gate");
        add(registry, 2, 2, 0xBB, 28, "door 2");
        add(registry, 3, 3, 0xCC, 20, "Door 1", "Out A", "Out B");
        add(registry, 4, 4, 0xAA, 24, "Flat 4");
        // Intercom 5, model 27, is missing from both intercom lists below even though intercom 4
        // has the same type, so a list picks by model as well as by type.
        add(registry, 5, 5, 0xAA, 27, "Flat 5");
        add(registry, 6, 6, 0xDD, 22, "Flat 6");
        add(registry, 7, 65535, 0xBB, 16, "New 7");
        add(registry, 8, 8, 0xEE, 23, "Tarm 8");
    }

    static QList<int> ids(const QVector<DeviceLinkInfo> &list)
    {
        QList<int> result;
        for (const DeviceLinkInfo &entry : list)
            result << entry.DeviceID;
        return result;
    }

    // An image of the model (base settings as makeImage) whose relays or outputs carry the names,
    // written through the model's own class.
    template <class Model>
    static QByteArray imageWithNames(quint16 model, quint16 id, unsigned char ipTail, const QString &description,
                                     const QString &name1, const QString &name2)
    {
        // The base image is loaded into the model's class and the names are written through its
        // setters. Then the first base.size() bytes of the class's image are copied back, so the
        // names sit where that model's own code puts them.
        const QByteArray base = makeImage(model, id, ipTail, description);
        auto object = std::make_unique<Model>();
        object->Load_EepromImage(reinterpret_cast<const unsigned char *>(base.constData()));
        writeNames(*object, name1, name2);
        return QByteArray(reinterpret_cast<const char *>(object->Get_EepromImagePointer()), base.size());
    }
    template <class Panel>
    static void writeNames(Panel &panel, const QString &name1, const QString &name2)
    {
        panel.Set_OutputsSettings__Relay1_Name(name1);
        panel.Set_OutputsSettings__Relay2_Name(name2);
    }
    // This plain overload wins over the template for Eeprom_IO_Module_Bilo, whose names live in
    // the settings of outputs 0 and 1 instead of in relay setters.
    static void writeNames(Eeprom_IO_Module_Bilo &module, const QString &name1, const QString &name2)
    {
        module.Get_OutputSettings(0)->Set_OutputSettings__Name(name1);
        module.Get_OutputSettings(1)->Set_OutputSettings__Name(name2);
    }

    // A device whose record and image differ in everything that a list shows.
    static void addWithImage(QueltDevices &registry, unsigned char macTail, quint8 type, quint16 model,
                             const QByteArray &image)
    {
        // The record uses the MAC tail as its ID and IP tail and carries fixed record names, so an
        // entry drawn from the image differs from one drawn from the record in every column that
        // texts compares.
        add(registry, macTail, macTail, type, model, "record name", "record 1", "record 2");
        storeImage(registry, macTail, model, image);
    }

    // Flattens an entry into six strings, so one comparison covers ID, address, description, both
    // names and output count.
    static QStringList texts(const DeviceLinkInfo &entry)
    {
        return {QString::number(entry.DeviceID), QueltDevices::Get_IpAddress_String(entry.IpAddress),
                entry.Description, entry.OutputName[0], entry.OutputName[1], QString::number(entry.NumberOfOutputs)};
    }

    SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
    }

    void filtersAndOrder_data()
    {
        QTest::addColumn<LinkListProbe>("probe");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("outputs");
        // Intercom and I/O-module lists carry no outputs, so their rows expect a count of 0; relay
        // and output lists expect 2.
        QTest::newRow("intercoms and I/O modules")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIntercomsAndIoModules(false); })
            << QList<int>{3, 4, 6} << 0;
        QTest::newRow("intercoms")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIntercoms(0, NOBODY, false); })
            << QList<int>{4, 6} << 0;
        QTest::newRow("I/O module outputs")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIoModuleOutputs(0, NOBODY, false); })
            << QList<int>{3} << 2;
        QTest::newRow("door panel relays")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelRelays(0, NOBODY, false); })
            << QList<int>{2, 10} << 2;
        // Entries are sorted by description, ignoring case and comparing numbers by value: Door 1,
        // then door 2, then Door 10. A case-blind text order would put Door 10 second, and ID
        // order would give 2, 3, 10.
        QTest::newRow("door panel and I/O module outputs: Door 1, door 2, Door 10")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY, false); })
            << QList<int>{3, 2, 10} << 2;
    }
    void filtersAndOrder()
    {
        QFETCH(LinkListProbe, probe);
        QFETCH(QList<int>, expected);
        QFETCH(int, outputs);
        QueltDevices registry;
        fillSite(registry);
        const QVector<DeviceLinkInfo> list = probe(registry);
        QCOMPARE(ids(list), expected);
        for (const DeviceLinkInfo &entry : list) {
            QCOMPARE(entry.NumberOfOutputs, outputs);
            // Every name slot past the counted outputs, up to the 16 an entry holds, must stay
            // empty.
            for (int i = outputs; i < 16; ++i)
                QVERIFY(entry.OutputName[i].isEmpty());
        }
    }

    void outputNamesComeFromTheRecord()
    {
        QueltDevices registry;
        fillSite(registry);
        const QVector<DeviceLinkInfo> list = registry.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY, false);
        // Entry 0 is I/O module 3 (Door 1), whose names Out A and Out B come from its record's
        // relay fields. Door 2 had no names, so its entries stay empty.
        QCOMPARE(list.at(0).Description, QString("Door 1"));
        QCOMPARE(QueltDevices::Get_IpAddress_String(list.at(0).IpAddress), QString("192.168.1.3"));
        QCOMPARE(list.at(0).OutputName[0], QString("Out A"));
        QCOMPARE(list.at(0).OutputName[1], QString("Out B"));
        QCOMPARE(list.at(1).OutputName[0], QString());
        QCOMPARE(list.at(1).OutputName[1], QString());
        QCOMPARE(list.at(2).OutputName[0], QString("Lock"));
    }

    void leavesOutTheEditedDeviceByIdAndAddress()
    {
        QueltDevices registry;
        add(registry, 1, 100, 0xAA, 24, "Flat 1");
        add(registry, 50, 101, 0xAA, 24, "Flat 2");   // own address 192.168.1.50
        add(registry, 3, 102, 0xAA, 24, "Flat 3");
        const unsigned char edited[4] = {192, 168, 1, 50};
        QCOMPARE(ids(registry.GetListOfIntercoms(100, edited, false)), QList<int>{102});
    }

    void emptyLists()
    {
        QueltDevices registry;
        QVERIFY(registry.GetListOfIntercomsAndIoModules(false).isEmpty());
        // Devices with ID 65535 are listed nowhere, so a registry holding only new devices also
        // yields empty lists.
        add(registry, 1, 65535, 0xAA, 24, "new");
        add(registry, 2, 65535, 0xBB, 16, "new");
        QVERIFY(registry.GetListOfIntercomsAndIoModules(false).isEmpty());
        QVERIFY(registry.GetListOfDoorPanelRelays(0, NOBODY, false).isEmpty());
    }

    void deviceListsFromImages()
    {
        QueltDevices registry;
        add(registry, 1, 4, 0xAA, 24, "record name");
        // The image holds ID 321, IP tail 3 and its own name, all different from the record.
        storeImage(registry, 1, 24, makeImage(24, 321, 3, "image name"));

        const QVector<DeviceLinkInfo> fromImage = registry.GetListOfIntercoms(0, NOBODY, true);
        QCOMPARE(fromImage.size(), 1);
        QCOMPARE(int(fromImage.at(0).DeviceID), 321);
        QCOMPARE(QueltDevices::Get_IpAddress_String(fromImage.at(0).IpAddress), QString("10.0.0.3"));
        QCOMPARE(fromImage.at(0).Description, QString("image name"));
        QCOMPARE(registry.GetListOfIntercomsAndIoModules(false).at(0).Description, QString("record name"));
    }

    void outputNamesFromImages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<LinkListProbe>("probe");
        const LinkListProbe relays = [](const QueltDevices &r) { return r.GetListOfDoorPanelRelays(0, NOBODY, true); };
        const LinkListProbe both = [](const QueltDevices &r) {
            return r.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY, true);
        };
        const LinkListProbe outputs = [](const QueltDevices &r) { return r.GetListOfIoModuleOutputs(0, NOBODY, true); };
        // Every image carries the same ID, address and names, so one expected row fits all five
        // model classes.
        const auto pado = imageWithNames<Eeprom_OutdoorPanel__Pado>(16, 700, 70, "image name", "Lock", "Gate");
        const auto pemo = imageWithNames<Eeprom_OutdoorPanel__Pemo>(18, 700, 70, "image name", "Lock", "Gate");
        const auto pafe = imageWithNames<Eeprom_OutdoorPanel__Pafe>(25, 700, 70, "image name", "Lock", "Gate");
        const auto pava = imageWithNames<Eeprom_OutdoorPanel__Pava>(28, 700, 70, "image name", "Lock", "Gate");
        const auto bilo = imageWithNames<Eeprom_IO_Module_Bilo>(20, 700, 70, "image name", "Lock", "Gate");
        QTest::newRow("Pado relays") << 0xBB << 16 << pado << relays;
        QTest::newRow("Pemo relays") << 0xBB << 18 << pemo << relays;
        QTest::newRow("Pafe relays") << 0xBB << 25 << pafe << relays;
        QTest::newRow("Pava relays") << 0xBB << 28 << pava << relays;
        QTest::newRow("Pava in the joint list") << 0xBB << 28 << pava << both;
        QTest::newRow("Bilo in the joint list") << 0xCC << 20 << bilo << both;
        QTest::newRow("Bilo outputs") << 0xCC << 20 << bilo << outputs;
    }
    void outputNamesFromImages()
    {
        QFETCH(int, type);
        QFETCH(int, model);
        QFETCH(QByteArray, image);
        QFETCH(LinkListProbe, probe);
        QueltDevices registry;
        addWithImage(registry, 1, quint8(type), quint16(model), image);
        const QVector<DeviceLinkInfo> list = probe(registry);
        QCOMPARE(list.size(), 1);
        // All six texts come from the image, none from the record, which addWithImage filled with
        // other values.
        QCOMPARE(texts(list.at(0)), (QStringList{"700", "10.0.0.70", "image name", "Lock", "Gate", "2"}));
        QVERIFY(!list.at(0).IsPlaceholder());
    }

    void modelsTheListCannotReadGivePlaceholders_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("model");
        QTest::addColumn<LinkListProbe>("probe");
        QTest::addColumn<QString>("text");
        // Each row pairs a model with a list that cannot read it. The placeholder text depends on
        // the list: ERROR 9000 for door-panel lists and ERROR 7001 for I/O-module outputs.
        QTest::newRow("door panel 26 among relays") << 0xBB << 26
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelRelays(0, NOBODY, true); })
            << "ERROR 9000";
        QTest::newRow("door panel 26 in the joint list") << 0xBB << 26
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY, true); })
            << "ERROR 9000";
        QTest::newRow("I/O module 23 among outputs") << 0xCC << 23
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIoModuleOutputs(0, NOBODY, true); })
            << "ERROR 7001";
        // Model 20 is read as a Bilo in the I/O lists, yet on a door-panel record it gives a
        // placeholder, so the record's type decides which models a list accepts.
        QTest::newRow("I/O module code on a door panel record") << 0xBB << 20
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelRelays(0, NOBODY, true); })
            << "ERROR 9000";
    }
    void modelsTheListCannotReadGivePlaceholders()
    {
        QFETCH(int, type);
        QFETCH(int, model);
        QFETCH(LinkListProbe, probe);
        QFETCH(QString, text);
        QueltDevices registry;
        addWithImage(registry, 1, quint8(type), quint16(model), makeImage(quint16(model), 700, 70, "image name"));
        const QVector<DeviceLinkInfo> list = probe(registry);
        QCOMPARE(list.size(), 1);
        QVERIFY(list.at(0).IsPlaceholder());
        QCOMPARE(texts(list.at(0)), (QStringList{"65535", "0.0.0.0", text, text + " 1", text + " 2", "2"}));
    }

    void placeholderIsNoDevice9000()
    {
        QueltDevices registry;
        add(registry, 1, 9000, 0xBB, 16, "Door 9000");
        storeImage(registry, 1, 16, imageWithNames<Eeprom_OutdoorPanel__Pado>(16, 9000, 1, "Door 9000", "Lock", "Gate"));
        add(registry, 2, 12, 0xBB, 26, "Door 26");
        storeImage(registry, 2, 26, makeImage(26, 12, 2, "Door 26"));
        // Both devices are listed: the real door panel with ID 9000 from its image, and model 26
        // as a placeholder with ID 65535.
        const QVector<DeviceLinkInfo> list = registry.GetListOfDoorPanelRelays(0, NOBODY, true);
        QCOMPARE(list.size(), 2);
        int withId9000 = 0;
        for (const DeviceLinkInfo &entry : list) {
            if (entry.DeviceID == 9000) {
                ++withId9000;
                QCOMPARE(entry.Description, QString("Door 9000"));
                QVERIFY(!entry.IsPlaceholder());
            }
        }
        QCOMPARE(withId9000, 1);
    }

    void incompleteImageIsListedFromItsRecord()
    {
        // The image was read while the record named a model with a smaller image.
        QueltDevices registry;
        addWithImage(registry, 1, 0xBB, 16, imageWithNames<Eeprom_OutdoorPanel__Pado>(16, 700, 70, "image", "A", "B"));
        registry.SetDeviceParameter_DeviceModel(macOf(1), 28);
        const QVector<DeviceLinkInfo> list = registry.GetListOfDoorPanelRelays(0, NOBODY, true);
        QCOMPARE(list.size(), 1);
        QCOMPARE(texts(list.at(0)), (QStringList{"1", "192.168.1.1", "record name", "record 1", "record 2", "2"}));
    }

    void recordsWithoutTheFlag()
    {
        QueltDevices registry;
        addWithImage(registry, 1, 0xBB, 26, makeImage(26, 700, 70, "image name"));
        addWithImage(registry, 2, 0xCC, 20, imageWithNames<Eeprom_IO_Module_Bilo>(20, 700, 70, "image", "A", "B"));
        // Without the flag, neither the model-26 image nor the Bilo image is read, so neither
        // entry is a placeholder and both show record names.
        const QVector<DeviceLinkInfo> list = registry.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY, false);
        QCOMPARE(list.size(), 2);
        for (const DeviceLinkInfo &entry : list) {
            QVERIFY(!entry.IsPlaceholder());
            QCOMPARE(entry.Description, QString("record name"));
            QCOMPARE(entry.OutputName[1], QString("record 2"));
        }
    }

    void leavingOutWorksFromImages()
    {
        QueltDevices registry;
        addWithImage(registry, 1, 0xCC, 20, imageWithNames<Eeprom_IO_Module_Bilo>(20, 700, 70, "first", "A", "B"));
        addWithImage(registry, 2, 0xCC, 20, imageWithNames<Eeprom_IO_Module_Bilo>(20, 701, 71, "second", "C", "D"));
        addWithImage(registry, 3, 0xCC, 23, makeImage(23, 702, 72, "third"));
        const unsigned char edited[4] = {192, 168, 1, 3};
        const QVector<DeviceLinkInfo> list = registry.GetListOfIoModuleOutputs(1, edited, true);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).Description, QString("second"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDevicesLinkLists)
#include "tst_devices_link_lists.moc"
