#include <QtTest>
#include <cstring>
#include <functional>
#include "devices_test_support.h"

using LinkListProbe = std::function<QVector<DeviceLinkInfo>(const QueltDevices &)>;
Q_DECLARE_METATYPE(LinkListProbe)

using namespace DevicesTestSupport;

class TestDevicesLinkLists : public QObject
{
    Q_OBJECT

    static constexpr unsigned char NOBODY[4] = {0, 0, 0, 0};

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
        QTest::newRow("intercoms and I/O modules")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIntercomsAndIoModules(false); })
            << QList<int>{3, 4, 6} << 0;
        QTest::newRow("intercoms")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIntercoms(0, NOBODY, false); })
            << QList<int>{4, 6} << 0;
        QTest::newRow("I/O module outputs")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfIoModuleOutputs(0, NOBODY); })
            << QList<int>{3} << 2;
        QTest::newRow("door panel relays")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelRelays(0, NOBODY); })
            << QList<int>{2, 10} << 2;
        QTest::newRow("door panel and I/O module outputs: Door 1, door 2, Door 10")
            << LinkListProbe([](const QueltDevices &r) { return r.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY); })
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
            for (int i = outputs; i < 16; ++i)
                QVERIFY(entry.OutputName[i].isEmpty());
        }
    }

    void outputNamesComeFromTheRecord()
    {
        QueltDevices registry;
        fillSite(registry);
        const QVector<DeviceLinkInfo> list = registry.GetListOfDoorPanelAndIoModuleOutputs(0, NOBODY);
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
        add(registry, 1, 65535, 0xAA, 24, "new");
        add(registry, 2, 65535, 0xBB, 16, "new");
        QVERIFY(registry.GetListOfIntercomsAndIoModules(false).isEmpty());
        QVERIFY(registry.GetListOfDoorPanelRelays(0, NOBODY).isEmpty());
    }

    void deviceListsFromImages()
    {
        QueltDevices registry;
        add(registry, 1, 4, 0xAA, 24, "record name");
        storeImage(registry, 1, 24, makeImage(24, 321, 3, "image name"));

        const QVector<DeviceLinkInfo> fromImage = registry.GetListOfIntercoms(0, NOBODY, true);
        QCOMPARE(fromImage.size(), 1);
        QCOMPARE(int(fromImage.at(0).DeviceID), 321);
        QCOMPARE(QueltDevices::Get_IpAddress_String(fromImage.at(0).IpAddress), QString("10.0.0.3"));
        QCOMPARE(fromImage.at(0).Description, QString("image name"));
        QCOMPARE(registry.GetListOfIntercomsAndIoModules(false).at(0).Description, QString("record name"));
    }
};

QTEST_GUILESS_MAIN(TestDevicesLinkLists)
#include "tst_devices_link_lists.moc"
