/*
 * Tests the engine's offline mode, where nothing goes on the network: when a device gets a new
 * identity or output name, the engine must carry the change into the images and files the registry
 * keeps for the other devices. Helpers build images, action files, address books and an apartments
 * table by writing fields at fixed offsets, and addDevice registers each one under its MAC. After
 * the engine call, each test reads back stored images, local and remote file copies and the update
 * flags. init builds a fresh registry and engine for each test, and cleanup fails if the engine
 * emitted SendCommand even once. A message handler keeps the debug lines so a test can look for a
 * reported error.
 */
#include <QtTest>

#include "QueltDevices.h"
#include "QueltNetwork.h"
#include "appsettings.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_models.h"

#include <QHostAddress>
#include <QMutex>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtEndian>
#include <cstring>
#include <memory>
#include "TestRegistry.h"

// Offline mode: an edited image kept in the registry, and the references to the device carried
// into the stored images and files of the other devices. Nothing goes on the network.
class TestQueltNetworkOfflineReferences : public QObject
{
    Q_OBJECT

    struct Identity
    {
        // Written by image() at 0x120, 0x110 and 0x130, and into action file entries by
        // actionFile().
        quint16 id;
        const char *ip;
        const char *description;
    };

    // Every test registers the device whose references change under this MAC; changeIntercom
    // passes it as the changed device.
    static constexpr const char *CHANGED_MAC = "02:00:00:00:01:00";
    // The old and new identities differ in id, address and description, so a rewrite shows in all
    // three.
    static constexpr Identity OLD_INTERCOM = {100, "172.20.1.100", "Intercom 100"};
    static constexpr Identity NEW_INTERCOM = {101, "172.20.1.101", "Intercom 101"};
    // Names used as keys of a device's offline files.
    static constexpr const char *IN1_STANDBY = "action_settings__in1__status_changed_to_on__standby_state";
    static constexpr const char *KEY_STANDBY = "action_settings__button_key__short_pressure__standby_state";
    static constexpr const char *KEY_RINGING =
        "action_settings__button_key__short_pressure__conversation_and_ringing_state";

    QTemporaryDir settingsFolder;
    std::unique_ptr<QueltDevices> registry;
    // reply, lastSent, mutex and condition are only handed to the engine's constructor here.
    Command reply;
    Command lastSent;
    QMutex mutex;
    QWaitCondition condition;
    std::unique_ptr<QueltNetwork> engine;
    int framesSent = 0;
    QStringList debugLines;

    // The handler is a plain static function, so it reaches the test's list through this pointer;
    // while it is null, messages are dropped.
    static QStringList *collected;
    static void collectDebug(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (collected)
            collected->append(message);
    }

    static void ipBytes(const char *address, unsigned char *bytes)
    {
        qToBigEndian<quint32>(QHostAddress(QLatin1String(address)).toIPv4Address(), bytes);
    }

    static void place(QByteArray &bytes, int at, const char *text)
    {
        // Overwrites strlen(text) bytes in place, so the array keeps its size and no terminator is
        // written; the rest of the field stays zero from the zero-filled buffer.
        bytes.replace(at, int(std::strlen(text)), text);
    }

    // An image of the model with identity and firmware major.minor.patch.
    static QByteArray image(quint16 model, const Identity &identity, int major, int minor, int patch = 0)
    {
        // The size comes from the model; addDevice later reads the id and address back from 0x120
        // and 0x110 of this same image.
        QByteArray bytes(int(GENLIB__GetEepromSizeFromModelID(model)), '\0');
        auto *data = reinterpret_cast<unsigned char *>(bytes.data());
        // Firmware 2.4 gives 0x32 = 2, 0x31 = 4 and 0x30 = 0.
        data[0x30] = uchar(patch);
        data[0x31] = uchar(minor);
        data[0x32] = uchar(major);
        qToLittleEndian<quint16>(identity.id, data + 0x120);
        ipBytes(identity.ip, data + 0x110);
        place(bytes, 0x130, identity.description);
        return bytes;
    }

    // A 512-byte action entry behind a 160-byte head: kind 6 calls the device, kind 3 triggers its output.
    static QByteArray actionFile(quint16 kind, const Identity &target, quint32 output = 0, const char *outputName = "")
    {
        // 672 bytes in all; every entry field is written relative to byte 160.
        QByteArray file(160 + 512, '\0');
        auto *entry = reinterpret_cast<unsigned char *>(file.data()) + 160;
        qToLittleEndian<quint16>(kind, entry);
        qToLittleEndian<quint16>(target.id, entry + 2);
        // Kind 3: output number at 4, address at 8, description at 12 and output name at 140. Any
        // other kind: address at 4 and description at 8.
        if (kind == 3) {
            qToLittleEndian<quint32>(output, entry + 4);
            ipBytes(target.ip, entry + 8);
            place(file, 160 + 12, target.description);
            place(file, 160 + 140, outputName);
        } else {
            ipBytes(target.ip, entry + 4);
            place(file, 160 + 8, target.description);
        }
        return file;
    }

    // An address book with one row naming the device; kind 3 rows name one of its outputs.
    static QByteArray addressBook(quint16 kind, const Identity &target, quint32 output = 0,
                                  const char *outputName = "")
    {
        const QByteArray entry = actionFile(kind, target, output, outputName);
        // Padded to 1184 bytes, so the 512-byte row is followed by 512 zero bytes.
        return entry + QByteArray(160 + 1024 - entry.size(), '\0');
    }

    // One apartment whose single device reference is the given one.
    static QByteArray apartmentsTable(const Identity &target)
    {
        // 515 bytes: the 160-byte head, two 172-byte rows and 11 more. Only the first row is
        // filled: '1' at 0, 1 at 40, the id at 44 and the address at 46.
        QByteArray table(160 + 172 * 2 + 11, '\0');
        auto *row = reinterpret_cast<unsigned char *>(table.data()) + 160;
        row[0] = '1';
        row[40] = 1;
        qToLittleEndian<quint16>(target.id, row + 44);
        ipBytes(target.ip, row + 46);
        return table;
    }

    void addDevice(const QString &mac, quint16 model, const QByteArray &stored,
                   const QList<QPair<QString, QByteArray>> &files = {})
    {
        QueltDevice device;
        // "02:00:00:00:01:00" becomes the six bytes 02 00 00 00 01 00.
        const QByteArray macBytes = QByteArray::fromHex(mac.toLatin1().replace(':', ""));
        std::memcpy(device.MacAddress, macBytes.constData(), 6);
        // The record's id and address are taken from the stored image, so the record and its image
        // agree.
        device.DeviceID = qFromLittleEndian<quint16>(stored.constData() + 0x120);
        std::memcpy(device.IpAddress, stored.constData() + 0x110, 4);
        device.ModelID = model;
        registry->AddDevice(device);
        registry->SetDeviceParameter_DeviceModel(mac, model);
        // The image becomes the device's stored EEPROM map, and each file goes to its offline file
        // manager.
        registry->SetDeviceParameter_DeviceEepromMap(mac, reinterpret_cast<const unsigned char *>(stored.constData()));
        for (const auto &file : files)
            registry->GetDeviceParameter_OfflineMode_FileManager(mac)->Add_File(file.first, file.second);
    }

    QByteArray storedImage(const QString &mac) { return registry->GetDeviceInfo(mac).EepromMap; }
    bool imageFlag(const QString &mac) { return registry->GetDeviceInfo(mac).OfflineMode_UpdateEepromFlag; }
    QByteArray localFile(const QString &mac, const QString &name, QByteArray *remote = nullptr)
    {
        QByteArray local;
        QByteArray remoteCopy;
        // Both flags are passed as true; the remote copy is returned only when the caller asks for
        // it.
        registry->GetDeviceParameter_OfflineMode_FileManager(mac)->Get_File_Copy(name, true, true, local, remoteCopy);
        if (remote)
            *remote = remoteCopy;
        return local;
    }
    bool fileFlag(const QString &mac, const QString &name)
    {
        // Any nonzero force-rewrite flag counts as set.
        return registry->GetDeviceParameter_OfflineMode_FileManager(mac)->Get_ForceRewriteFlag(name) != 0;
    }

    // Where relay 1 of a door panel image points: "ID IP".
    static uint32_t relaysBase(const QByteArray &doorPanel)
    {
        // An image the size of a model 16 one uses 0x1600 and any other size uses 0x4400, which
        // covers the model 28 panels.
        return doorPanel.size() == int(GENLIB__GetEepromSizeFromModelID(16)) ? 0x1600 : 0x4400;
    }
    static QString relay1Link(QByteArray doorPanel)
    {
        // The image is taken by value because the section wants a writable pointer; the caller's
        // array stays as it is.
        const eeprom__section_outputs_settings outputs(reinterpret_cast<unsigned char *>(doorPanel.data()),
                                                       uint32_t(doorPanel.size()), relaysBase(doorPanel));
        return QStringLiteral("%1 %2").arg(outputs.Get_OutputsSettings__Relay1_RemoteDeviceToTrigId())
            .arg(outputs.Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str());
    }
    static QString linkTo(const Identity &identity)
    {
        return QStringLiteral("%1 %2").arg(identity.id).arg(QLatin1String(identity.ip));
    }
    // A door panel whose relay 1 triggers a relay of the intercom.
    static QByteArray doorPanelLinkedTo(quint16 model, const Identity &own, const Identity &target, int major,
                                        int minor)
    {
        QByteArray bytes = image(model, own, major, minor);
        eeprom__section_outputs_settings outputs(reinterpret_cast<unsigned char *>(bytes.data()),
                                                 uint32_t(bytes.size()), relaysBase(bytes));
        unsigned char ip[4];
        ipBytes(target.ip, ip);
        // Only relay 1 is set: marked remote, with the target's id and address.
        outputs.Set_OutputsSettings__Relay1_IsRemotized(true);
        outputs.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(target.id);
        outputs.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(ip);
        return bytes;
    }

    // The intercom of the fixture takes its new identity; true when every device was updated.
    bool changeIntercom(const Identity &next)
    {
        // Model 17 at firmware 1.0, like the image the tests store for CHANGED_MAC, so only the
        // identity differs.
        QByteArray edited = image(17, next, 1, 0);
        return engine->ReplaceDeviceReferences__InOfflineMode(
            CHANGED_MAC, reinterpret_cast<const unsigned char *>(edited.constData()), uint32_t(edited.size()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        // Settings go to a temporary folder, and offline mode is switched on before init builds
        // any engine.
        AppSettings::Set_StoreDirectory(settingsFolder.path());
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, QStringLiteral("1"));
        qRegisterMetaType<uint32_t>("uint32_t");
        collected = &debugLines;
        qInstallMessageHandler(collectDebug);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        collected = nullptr;
        AppSettings::Set_StoreDirectory(QString());
    }

    void init()
    {
        // A fresh registry and engine for each test, so devices and files from earlier tests never
        // show; the engine gets a raw pointer to the registry.
        registry = std::make_unique<QueltDevices>();
        engine = std::make_unique<QueltNetwork>(registry.get(), &reply, &lastSent, &mutex, &condition);
        QVERIFY(engine->IsOfflineWorkingMode());
        framesSent = 0;
        // Direct, so the count goes up at the moment of emission; cleanup requires it to stay 0.
        connect(engine.get(), &QueltNetwork::SendCommand, this, [this] { ++framesSent; }, Qt::DirectConnection);
        debugLines.clear();
    }

    void cleanup()
    {
        QCOMPARE(framesSent, 0);
        // The engine goes before the registry it points to.
        engine.reset();
        registry.reset();
    }

    void identityChangeReachesImagesAndActionFilesByFirmware()
    {
        const QByteArray ownImage = image(17, OLD_INTERCOM, 1, 0);
        // The changed device's own book still names its old identity.
        addDevice(CHANGED_MAC, 17, ownImage,
                  {{QStringLiteral("address_book__intercoms"), addressBook(1, OLD_INTERCOM)}});
        // Panels at firmware 2.4 and 2.3 and a model 28 panel at 1.0, each with relay 1 and a kind
        // 6 action file aimed at the intercom; device 23 refers to nothing.
        const QByteArray newPanel = doorPanelLinkedTo(16, {16, "172.20.1.16", "Pado new"}, OLD_INTERCOM, 2, 4);
        const QByteArray oldPanel = doorPanelLinkedTo(16, {15, "172.20.1.15", "Pado old"}, OLD_INTERCOM, 2, 3);
        addDevice("02:00:00:00:00:16", 16, newPanel, {{IN1_STANDBY, actionFile(6, OLD_INTERCOM)}});
        addDevice("02:00:00:00:00:15", 16, oldPanel, {{IN1_STANDBY, actionFile(6, OLD_INTERCOM)}});
        const QByteArray pava = doorPanelLinkedTo(28, {28, "172.20.1.28", "Pava"}, OLD_INTERCOM, 1, 0);
        addDevice("02:00:00:00:00:28", 28, pava, {{IN1_STANDBY, actionFile(6, OLD_INTERCOM)}});
        addDevice("02:00:00:00:00:23", 23, image(23, {23, "172.20.1.23", "Tarm"}, 1, 0));

        QVERIFY(changeIntercom(NEW_INTERCOM));

        // The edited image replaces the stored one and is flagged.
        QCOMPARE(storedImage(CHANGED_MAC), image(17, NEW_INTERCOM, 1, 0));
        QVERIFY(imageFlag(CHANGED_MAC));
        // The changed device's own book is left as it is.
        QCOMPARE(localFile(CHANGED_MAC, "address_book__intercoms"), addressBook(1, OLD_INTERCOM));
        QVERIFY(!fileFlag(CHANGED_MAC, "address_book__intercoms"));

        for (const char *mac : {"02:00:00:00:00:16", "02:00:00:00:00:15", "02:00:00:00:00:28"}) {
            // All three panels take the new link in their image, whatever their firmware.
            QCOMPARE(relay1Link(storedImage(mac)), linkTo(NEW_INTERCOM));
            QVERIFY(imageFlag(mac));
        }
        QByteArray remote;
        QCOMPARE(localFile("02:00:00:00:00:16", IN1_STANDBY, &remote), actionFile(6, NEW_INTERCOM));
        // Here both the local and the remote copy carry the new identity.
        QCOMPARE(remote, actionFile(6, NEW_INTERCOM));
        QVERIFY(fileFlag("02:00:00:00:00:16", IN1_STANDBY));
        QCOMPARE(localFile("02:00:00:00:00:28", IN1_STANDBY), actionFile(6, NEW_INTERCOM));
        // Firmware 2.3 keeps its action files.
        QCOMPARE(localFile("02:00:00:00:00:15", IN1_STANDBY), actionFile(6, OLD_INTERCOM));
        QVERIFY(!fileFlag("02:00:00:00:00:15", IN1_STANDBY));
        // Device 23 refers to nothing, so its image is not flagged.
        QVERIFY(!imageFlag("02:00:00:00:00:23"));
    }

    void kenuThermostatBooksNeedFirmware14_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("thermostatsRewritten");
        QTest::newRow("firmware 1.3") << 3 << false;
        QTest::newRow("firmware 1.4") << 4 << true;
    }
    void kenuThermostatBooksNeedFirmware14()
    {
        QFETCH(int, minor);
        QFETCH(bool, thermostatsRewritten);
        // The model 24 device holds six books and a key action file, all naming the old identity,
        // at firmware 1.minor.
        addDevice(CHANGED_MAC, 17, image(17, OLD_INTERCOM, 1, 0));
        const QString kenu = QStringLiteral("02:00:00:00:00:24");
        const QStringList books = {"address_book__cameras", "address_book__intercoms", "address_book__outputs",
                                   "address_book__integrations", "address_book__thermostat_cold",
                                   "address_book__thermostat_heat"};
        QList<QPair<QString, QByteArray>> files;
        for (const QString &book : books)
            files.append({book, addressBook(1, OLD_INTERCOM)});
        files.append({KEY_STANDBY, actionFile(6, OLD_INTERCOM)});
        addDevice(kenu, 24, image(24, {24, "172.20.1.24", "Kenu"}, 1, minor), files);

        QVERIFY(changeIntercom(NEW_INTERCOM));

        for (const QString &book : books) {
            // Books without "thermostat" in the name are rewritten at both firmware versions;
            // thermostat books only at 1.4.
            const bool rewritten = !book.contains("thermostat") || thermostatsRewritten;
            QCOMPARE(localFile(kenu, book), addressBook(1, rewritten ? NEW_INTERCOM : OLD_INTERCOM));
            QCOMPARE(fileFlag(kenu, book), rewritten);
        }
        // The key action file follows at both firmware versions.
        QCOMPARE(localFile(kenu, KEY_STANDBY), actionFile(6, NEW_INTERCOM));
    }

    void descriptionOnlyReachesFilesNotDoorPanelImages()
    {
        addDevice(CHANGED_MAC, 17, image(17, OLD_INTERCOM, 1, 0));
        const QByteArray panel = doorPanelLinkedTo(16, {16, "172.20.1.16", "Pado"}, OLD_INTERCOM, 2, 4);
        addDevice("02:00:00:00:00:16", 16, panel, {{IN1_STANDBY, actionFile(6, OLD_INTERCOM)}});
        // Same id and address; only the description changes.
        const Identity renamed = {OLD_INTERCOM.id, OLD_INTERCOM.ip, "Hall intercom"};

        QVERIFY(changeIntercom(renamed));

        // The relay link holds only id and address, so the panel image stays byte for byte and is
        // not flagged.
        QCOMPARE(storedImage("02:00:00:00:00:16"), panel);
        QVERIFY(!imageFlag("02:00:00:00:00:16"));
        // The action file carries the description, so it is rewritten and flagged.
        QCOMPARE(localFile("02:00:00:00:00:16", IN1_STANDBY), actionFile(6, renamed));
        QVERIFY(fileFlag("02:00:00:00:00:16", IN1_STANDBY));
    }

    // A device of a model the rewrite does not know is left out; the others still follow.
    void unknownModelIsSkippedAndReported()
    {
        addDevice(CHANGED_MAC, 17, image(17, OLD_INTERCOM, 1, 0));
        for (int k = 0; k < 6; ++k) {
            // Ids 10 to 15, all with the same address.
            const Identity own = {quint16(10 + k), "172.20.1.10", "Pado"};
            addDevice(QStringLiteral("02:00:00:00:00:%1").arg(10 + k), 16, doorPanelLinkedTo(16, own, OLD_INTERCOM, 2, 4));
        }
        addDevice("02:00:00:00:00:26", 26, image(26, {26, "172.20.1.26", "Pilk"}, 1, 0));

        // false because one device could not be handled.
        QVERIFY(!changeIntercom(NEW_INTERCOM));

        for (int k = 0; k < 6; ++k)
            QCOMPARE(relay1Link(storedImage(QStringLiteral("02:00:00:00:00:%1").arg(10 + k))), linkTo(NEW_INTERCOM));
        QVERIFY(!imageFlag("02:00:00:00:00:26"));
        // The skipped device is reported by a debug line that starts with this error text followed
        // by 26.
        QVERIFY(!debugLines.filter(QRegularExpression("^ERROR 6723 +26")).isEmpty());
        // The changed device's image is still stored and flagged.
        QVERIFY(imageFlag(CHANGED_MAC));
    }

    // A door panel's relay 2 gets a new name: references to relay 2 take it, those to relay 1 keep theirs.
    void outputNameReachesActionFilesBooksAndModuleActions()
    {
        const Identity panel = {16, "172.20.1.16", "Pado"};
        QByteArray before = image(16, panel, 2, 4);
        // Model 16 with its outputs at 0x1600, relay 1 named Door and relay 2 Gate.
        eeprom__section_outputs_settings outputs(reinterpret_cast<unsigned char *>(before.data()),
                                                 uint32_t(before.size()), 0x1600);
        outputs.Set_OutputsSettings__Relay1_Name(QStringLiteral("Door"));
        outputs.Set_OutputsSettings__Relay2_Name(QStringLiteral("Gate"));
        addDevice(CHANGED_MAC, 16, before);
        const QString intercom = QStringLiteral("02:00:00:00:00:17");
        // The intercom names relay 2 in one action file and in its book, and relay 1 in another
        // action file.
        addDevice(intercom, 17, image(17, OLD_INTERCOM, 1, 0),
                  {{KEY_STANDBY, actionFile(3, panel, 2, "Gate")},
                   {KEY_RINGING, actionFile(3, panel, 1, "Door")},
                   {"address_book__outputs", addressBook(3, panel, 2, "Gate")}});
        const QString module = QStringLiteral("02:00:00:00:00:20");
        QByteArray moduleImage = image(20, {20, "172.20.1.20", "Bilo"}, 1, 2, 0);
        // The module holds a kind 3 entry for relay 2 at 0x1300, taken from an action file without
        // its 160-byte head.
        moduleImage.replace(0x1300, 512, actionFile(3, panel, 2, "Gate").mid(160));
        addDevice(module, 20, moduleImage);

        QByteArray after = before;
        // The temporary section writes into after's buffer, so after differs from before only in
        // relay 2's name.
        eeprom__section_outputs_settings(reinterpret_cast<unsigned char *>(after.data()), uint32_t(after.size()),
                                         0x1600)
            .Set_OutputsSettings__Relay2_Name(QStringLiteral("Garage"));
        QVERIFY(engine->ReplaceDeviceReferences__InOfflineMode(
            CHANGED_MAC, reinterpret_cast<const unsigned char *>(after.constData()), uint32_t(after.size())));

        QCOMPARE(localFile(intercom, KEY_STANDBY), actionFile(3, panel, 2, "Garage"));
        QVERIFY(fileFlag(intercom, KEY_STANDBY));
        QCOMPARE(localFile(intercom, KEY_RINGING), actionFile(3, panel, 1, "Door"));
        QVERIFY(!fileFlag(intercom, KEY_RINGING));
        QCOMPARE(localFile(intercom, "address_book__outputs"), addressBook(3, panel, 2, "Garage"));
        // The entry inside the module image takes the new name, and the image is flagged.
        QCOMPARE(storedImage(module).mid(0x1300, 512), actionFile(3, panel, 2, "Garage").mid(160));
        QVERIFY(imageFlag(module));
    }

    void intercomChangeLeavesModuleOutputNames()
    {
        addDevice(CHANGED_MAC, 17, image(17, OLD_INTERCOM, 1, 0));
        const Identity panel = {16, "172.20.1.16", "Pado"};
        QByteArray moduleImage = image(20, {20, "172.20.1.20", "Bilo"}, 1, 2, 0);
        // The module's entry points at relay 2 of device 16, not at the changed intercom.
        moduleImage.replace(0x1300, 512, actionFile(3, panel, 2, "Gate").mid(160));
        addDevice("02:00:00:00:00:20", 20, moduleImage);

        QVERIFY(changeIntercom(NEW_INTERCOM));

        QCOMPARE(storedImage("02:00:00:00:00:20"), moduleImage);
        QVERIFY(!imageFlag("02:00:00:00:00:20"));
    }

    void pemoApartmentsTableTakesNewIdAndAddress()
    {
        addDevice(CHANGED_MAC, 17, image(17, OLD_INTERCOM, 1, 0));
        const QString pemo = QStringLiteral("02:00:00:00:00:18");
        addDevice(pemo, 18, image(18, {18, "172.20.1.18", "Pemo"}, 2, 4),
                  {{"apartments_table", apartmentsTable(OLD_INTERCOM)}});

        QVERIFY(changeIntercom(NEW_INTERCOM));

        QByteArray remote;
        QCOMPARE(localFile(pemo, "apartments_table", &remote), apartmentsTable(NEW_INTERCOM));
        // Unlike the action file in the first test, only the local copy changes; the remote copy
        // keeps the old table.
        QCOMPARE(remote, apartmentsTable(OLD_INTERCOM));
        QVERIFY(fileFlag(pemo, "apartments_table"));
    }

    void offlineWriteMarksFilesAndStoresImage_data()
    {
        QTest::addColumn<bool>("imageChanged");
        QTest::newRow("image edited") << true;
        QTest::newRow("files only") << false;
    }
    void offlineWriteMarksFilesAndStoresImage()
    {
        QFETCH(bool, imageChanged);
        const QByteArray stored = image(17, OLD_INTERCOM, 1, 0);
        addDevice(CHANGED_MAC, 17, stored,
                  {{KEY_STANDBY, actionFile(6, OLD_INTERCOM)}, {KEY_RINGING, actionFile(6, OLD_INTERCOM)},
                   {IN1_STANDBY, actionFile(6, OLD_INTERCOM)}});
        // The local copies of two of the three files are replaced with kind 1 content before the
        // write.
        QueltDevice_FileManager *files = registry->GetDeviceParameter_OfflineMode_FileManager(CHANGED_MAC);
        files->UpdateFile(KEY_STANDBY, true, false, actionFile(1, OLD_INTERCOM));
        files->UpdateFile(IN1_STANDBY, true, false, actionFile(1, OLD_INTERCOM));
        QList<QPair<ushort, bool>> results;
        // Direct, so results is filled during the call below.
        connect(engine.get(), &QueltNetwork::Write_EepromAndFiles_Esit, this,
                [&results](ushort id, bool ok) { results.append({id, ok}); }, Qt::DirectConnection);
        QByteArray edited = image(17, NEW_INTERCOM, 1, 0);

        engine->OnWriteAllDeviceEEPROM_AndFiles(OLD_INTERCOM.id, CHANGED_MAC, imageChanged,
                                                reinterpret_cast<unsigned char *>(edited.data()),
                                                uint32_t(edited.size()), nullptr);

        // One result, for id 100, reported as success.
        QCOMPARE(results, (QList<QPair<ushort, bool>>{{OLD_INTERCOM.id, true}}));
        // Only the files edited locally are flagged; the untouched one is not.
        QVERIFY(fileFlag(CHANGED_MAC, KEY_STANDBY));
        QVERIFY(fileFlag(CHANGED_MAC, IN1_STANDBY));
        QVERIFY(!fileFlag(CHANGED_MAC, KEY_RINGING));
        QCOMPARE(localFile(CHANGED_MAC, KEY_STANDBY), actionFile(1, OLD_INTERCOM));
        // The edited image is stored and flagged only when imageChanged is set; otherwise the old
        // image stays.
        QCOMPARE(storedImage(CHANGED_MAC), imageChanged ? edited : stored);
        QCOMPARE(imageFlag(CHANGED_MAC), imageChanged);
    }
};

// Starts null, so the handler drops messages until initTestCase points it at debugLines.
QStringList *TestQueltNetworkOfflineReferences::collected = nullptr;

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkOfflineReferences)
#include "tst_queltnetwork_offline_references.moc"
