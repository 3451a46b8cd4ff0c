/*
 * One std::thread stores 400 discovery answers and renames each one, while the test thread keeps
 * walking the registry through its queries and its raw hash. Each walk checks only what must hold
 * at any moment of the adding: the table never shrinks, initialised IDs never repeat, and at most
 * the 200 even answers count as initialised. After the join, all three counts must reach 400.
 */
#include <QtTest>
#include <atomic>
#include <thread>
#include "devices_test_support.h"
#include "TestRegistry.h"

// One thread stores discovery answers while another walks the registry, as the socket
// worker and the GUI do. Run under ThreadSanitizer to see the locking hold.
class TestDevicesConcurrency : public QObject
{
    Q_OBJECT

    static constexpr int DEVICES = 400;

    // Index 300 gives MAC bytes 0x01 and 0x2C and IP bytes 1 and 44, so each index has its own MAC
    // key and no answer replaces another.
    static QueltDevice answer(int index)
    {
        QueltDevice device;
        device.MacAddress[4] = quint8(index >> 8);
        device.MacAddress[5] = quint8(index);
        device.IpAddress[0] = 10;
        device.IpAddress[2] = quint8(index >> 8);
        device.IpAddress[3] = quint8(index);
        // Odd indices keep 65535, which the registry leaves out as not initialised.
        device.DeviceID = quint16(index % 2 ? 65535 : index);
        device.TypeOfDevice = 0xBB;
        return device;
    }

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
    }

    void addWhileWalking()
    {
        QueltDevices registry;
        const unsigned char noAddress[4] = {0, 0, 0, 0};
        std::atomic<bool> adding{true};
        std::thread adder([&registry, &adding] {
            for (int i = 0; i < DEVICES; ++i) {
                registry.AddDevice(answer(i));
                registry.SetDeviceDescriptionByConfigurationIpAddress(answer(i).ConfigurationIpAddress, "x");
            }
            adding = false;
        });

        int walks = 0;
        int lastSeen = 0;
        // walks == 0 forces one walk even if the adder ends first.
        while (adding || walks == 0) {
            const int tableSize = registry.GetDevicesSortedForTable().size();
            QVERIFY(tableSize >= lastSeen);
            lastSeen = tableSize;
            QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIDs());
            QVERIFY(registry.GetListOfDoorPanelRelays(0, noAddress, false).size() <= DEVICES / 2);
            {
                // The hash is the registry's own container, so it is walked only while the
                // registry mutex is held.
                std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
                int initialised = 0;
                for (const QueltDevice &device : *registry.GetDevicesHash())
                    initialised += device.DeviceID != 65535;
                QVERIFY(initialised <= DEVICES / 2);
            }
            ++walks;
            std::this_thread::yield();
        }
        adder.join();

        QCOMPARE(registry.GetDevicesHash()->size(), DEVICES);
        QCOMPARE(registry.GetDeviceCount(), DEVICES);
        QCOMPARE(registry.GetDevicesSortedForTable().size(), DEVICES);
        QVERIFY(walks > 0);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDevicesConcurrency)
#include "tst_devices_concurrency.moc"
