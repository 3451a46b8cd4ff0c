// The stored settings the set-up of new devices starts from, judged before anything is sent.
#include <QtTest>
#include <memory>

#include "appsettings.h"
#include "devices_test_support.h"
#include "newdevicesettings.h"
#include "../app/previous_release_settings.h"
#include "TestRegistry.h"

class TestNewDeviceSettings : public QObject
{
    Q_OBJECT
    std::unique_ptr<DevicesTestSupport::SettingsInTemporaryFolder> store;

private slots:
    // Each test gets settings in a new temporary folder, created here and dropped by cleanup, so
    // no value written by one test reaches the next.
    void init()
    {
        store = std::make_unique<DevicesTestSupport::SettingsInTemporaryFolder>();
        QVERIFY(store->isValid());
    }
    void cleanup() { store.reset(); }

    void previousReleaseFileIsUsable()
    {
        // Installs the previous release's settings file. An empty key from FirstRefused means none
        // of its values is refused.
        QVERIFY(PreviousReleaseSettings::Install());
        AppSettings settings;
        QCOMPARE(NewDeviceSettings::FirstRefused(settings).key, QString());
    }

    // A value the set-up would send as 0.0.0.0, or start from in its place, is refused.
    void storedValue_data()
    {
        // reason is the refusal text with %1 left in it, as FirstRefused returns it; an empty
        // reason means the value passes.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reason");
        const QString address = "\"%1\" is not a usable IP address";
        // First IDs 0 and 65533 pass, while 65534 and non-numbers fail. An all-zero or empty DNS
        // passes, but an empty gateway and a broadcast DNS fail.
        QTest::newRow("first ID zero starts at the first ID") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "0"
                                                              << QString();
        QTest::newRow("first ID 65533") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "65533" << QString();
        QTest::newRow("first ID 65534") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "65534"
                                        << "\"%1\" is not a number up to 65533";
        QTest::newRow("first ID not a number") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "abc"
                                               << "\"%1\" is not a number up to 65533";
        QTest::newRow("first address zero") << APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES << "0.0.0.0" << address;
        QTest::newRow("first address multicast") << APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES << "224.0.0.1"
                                                 << address;
        QTest::newRow("mask with a hole") << APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES << "255.000.255.000"
                                          << "\"%1\" is not a subnet mask";
        QTest::newRow("gateway empty") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "" << address;
        QTest::newRow("gateway three parts") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "192.168.001"
                                             << address;
        QTest::newRow("DNS none") << APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES << "000.000.000.000" << QString();
        QTest::newRow("DNS empty") << APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES << "" << QString();
        QTest::newRow("DNS broadcast") << APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES << "255.255.255.255" << address;
    }
    void storedValue()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        AppSettings settings;
        // Only this key is written, so the other values must pass for it to be the first one
        // refused.
        settings.WriteSetting(key, stored);
        const NewDeviceSettings::Refusal refused = NewDeviceSettings::FirstRefused(settings);
        QCOMPARE(refused.key, reason.isEmpty() ? QString() : key);
        QCOMPARE(QString::fromLatin1(refused.reason), reason);
        if (!reason.isEmpty()) {
            QCOMPARE(refused.value, settings.ReadSetting(key)); // as the preferences show it
            // label must be the same text that NewDeviceSettings::Label gives for the key.
            QCOMPARE(QString::fromLatin1(refused.label), QString::fromLatin1(NewDeviceSettings::Label(key)));
        }
    }

    // The first refused in the preferences' order: mask before gateway.
    void firstRefusedInThePreferencesOrder()
    {
        AppSettings settings;
        // The gateway is written first, yet the mask is reported, so the order comes from
        // FirstRefused and not from the order of the writes.
        settings.WriteSetting(APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, "x");
        settings.WriteSetting(APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES, "y");
        const NewDeviceSettings::Refusal refused = NewDeviceSettings::FirstRefused(settings);
        QCOMPARE(refused.key, QString(APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES));
        QCOMPARE(QString::fromLatin1(refused.label), QString("Default Subnet for New Devices"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestNewDeviceSettings)
#include "tst_new_device_settings.moc"
