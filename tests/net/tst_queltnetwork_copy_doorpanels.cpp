/*
 * Copies settings from one door-panel device to its targets through CopyEngineBench, then checks
 * each target's image, the files written and their contents against expectations built before the
 * copy. For each data row, the test reads the source and target images and derives one Expected
 * per target with expected(). It then starts the copy, waits for the success outcome, and
 * compares. expected() hands image construction to the model's CopyExpected function and collects
 * file names in write order: input action files first, then the later tables, keeping only the
 * ones the source holds. init() resets the devices before every test function and data row, so
 * images read at the start of a row are the pre-copy state.
 */
#include <QtTest>

#include "copy_expected_images.h"
#include "copy_test_site.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

using namespace CopyTestSite;
using C = CopyDeviceChoice;


// The copy of settings of each door-panel model in the test LAN: a source copied to its targets,
// each target's image and files in the simulator compared with what this test builds from the
// model's copy rules, written in the model's order.
class TestQueltNetworkCopyDoorPanels : public QObject
{
    Q_OBJECT

    CopyEngineBench bench;

    // Sets flags[first] through flags[last] inclusive to 1 and leaves the rest as a default
    // CopyDeviceChoice has them; allOf(0, 11) sets twelve flags.
    static CopyDeviceChoice allOf(int first, int last)
    {
        CopyDeviceChoice choice;
        for (int index = first; index <= last; ++index)
            choice.flags[index] = 1;
        return choice;
    }

    // Expected image and files of one target, from the images before the copy.
    struct Expected
    {
        // Whole target image after the copy, as the model's CopyExpected function builds it from
        // the pre-copy images.
        QByteArray image;
        QStringList files;   // in the order they are written
    };

    // Returns the first source file with that name, or a null QByteArray when there is none, so
    // callers can use isNull() to tell a missing file from an empty one.
    static QByteArray sourceFile(const CopyDeviceSpec &source, const QString &name)
    {
        for (const auto &file : source.files) {
            if (file.first == name)
                return file.second;
        }
        return QByteArray();
    }

    // Result follows the source's file order, not the order of names, and holds only names the
    // source has.
    static QStringList present(const CopyDeviceSpec &source, const QStringList &names)
    {
        QStringList found;
        for (const auto &file : source.files) {
            if (names.contains(file.first))
                found << file.first;
        }
        return found;
    }

    // Builds one target's Expected: the image from the CopyExpected function chosen by the source
    // model, and the files as the I/O step's input action files followed by the names in after
    // that the source holds.
    static Expected expected(const CopyDeviceSpec &source, const CopyDeviceSpec &target, const QByteArray &sourceImage,
                             const QByteArray &targetImage, const CopyDeviceChoice &c)
    {
        Expected result;
        // Filled only through the pointer passed to the pado, pafe and pava calls;
        // buttonPanelFiles reads it, so each call must come before the lambda runs.
        bool reader = false;
        // Filled only on the model 16 path; for models 25 and 28 the I/O choice flag decides the
        // input action files instead.
        bool inputs = false;
        // Candidate names for after the I/O files, in expected write order; the final loop drops
        // those the source lacks.
        QStringList after;
        // Button panels: input action files during the I/O step, then users and tags when the reader was copied.
        const auto buttonPanelFiles = [&](bool actionFiles, int usersFlag, int rfidFlag) {
            if (actionFiles)
                result.files << present(source, inputActionFiles());
            // Users and tags depend on reader as well as their own flags, so a chosen users group
            // adds nothing when the reader was not copied.
            if (reader && c.IsChosen(usersFlag))
                after << "users_table";
            if (reader && c.IsChosen(rfidFlag))
                after << "rfid_tags_table";
        };
        // Any model other than 16, 25 and 28 takes the PemoV rules.
        switch (source.model) {
        case 16:
            result.image = CopyExpected::pado(sourceImage, targetImage, target.ip, c, &reader, &inputs);
            buttonPanelFiles(inputs, C::Pado_Users, C::Pado_RFID);
            break;
        case 25:
            result.image = CopyExpected::pafe(sourceImage, targetImage, target.ip, c, &reader);
            buttonPanelFiles(c.IsChosen(C::Pafe_IO), C::Pafe_Users, C::Pafe_RFID);
            break;
        case 28:
            result.image = CopyExpected::pava(sourceImage, targetImage, target.ip, c, &reader);
            buttonPanelFiles(c.IsChosen(C::Pava_IO), C::Pava_Users, C::Pava_RFID);
            break;
        default: {
            result.image = CopyExpected::pemo(sourceImage, targetImage, target.ip, c);
            // The firmware gates are read from the source image, not the target's; the source at
            // 2.2.9 gets the SIP address book from the 2.1.2 gate but no input action files from
            // the 2.4.0 gate.
            auto sm = CopyExpected::modelOf<Eeprom_OutdoorPanel__Pemo>(sourceImage);
            const bool from240 = CopyExpected::firmwareAtLeast(*sm, 2, 4, 0);
            const bool from212 = CopyExpected::firmwareAtLeast(*sm, 2, 1, 2);
            if (c.IsChosen(C::PemoV_IO) && from240)
                result.files << present(source, inputActionFiles());
            // List order is the expected write order; the Apt choice brings in both the apartments
            // and the cascade settings tables.
            const QList<QPair<QString, bool>> pending = {
                {"users_table", c.IsChosen(C::PemoV_Users)},
                {"rfid_tags_table", c.IsChosen(C::PemoV_RFID)},
                {"sip_address_book_table", c.IsChosen(C::PemoV_SIPSettings) && from212},
                {"access_codes_table", c.IsChosen(C::PemoV_Codes)},
                {"apartments_table", c.IsChosen(C::PemoV_Apt)},
                {"cascade_settings_table", c.IsChosen(C::PemoV_Apt)},
                {"home_screen_image", c.IsChosen(C::PemoV_HomeScreen)}};
            for (const auto &file : pending) {
                if (file.second)
                    after << file.first;
            }
            break;
        }
        }
        // A present but empty source file still counts here, because only a null result from
        // sourceFile drops the name.
        for (const QString &name : after) {
            if (!sourceFile(source, name).isNull())
                result.files << name;
        }
        return result;
    }

    // Reports the first differing offset in hex with the target id; for example, a first mismatch
    // at byte 4096 of target 5 reads "target 5 differs at 0x1000".
    void compareImages(const QByteArray &actual, const QByteArray &wanted, quint16 id)
    {
        // QCOMPARE returns from this function on a size mismatch, so the byte scan only runs over
        // arrays of equal length.
        QCOMPARE(actual.size(), wanted.size());
        int at = 0;
        while (at < wanted.size() && actual.at(at) == wanted.at(at))
            ++at;
        QVERIFY2(at == wanted.size(), qPrintable(QStringLiteral("target %1 differs at 0x%2").arg(id).arg(at, 0, 16)));
    }

private slots:
    // Skips the whole test with the reason given by available() when the LAN bench is missing;
    // otherwise it fails if the bench cannot start with devices().
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.startWith(devices(), &reason), qPrintable(reason));
    }
    void cleanupTestCase() { bench.stop(); }
    // QtTest calls this before every test function and every data row, so each copy starts from
    // the reset images.
    void init() { QVERIFY(bench.resetDevices()); }

    // Each row gives the source id, the targets in the order passed to the copy, and the chosen
    // flags; the last row chooses only echo and I/O-module flags on a Pado source.
    void copiesChosenGroupsToEachTarget_data()
    {
        QTest::addColumn<quint16>("source");
        QTest::addColumn<QList<quint16>>("targets");
        QTest::addColumn<CopyDeviceChoice>("choice");

        QTest::newRow("Pado, every group, targets at 2.4.0 and 2.1.1")
            << quint16(PadoSource) << QList<quint16>{PadoTarget, PadoOldTarget} << allOf(0, 11);
        QTest::newRow("Pado, no group: network and reader only")
            << quint16(PadoSource) << QList<quint16>{PadoTarget} << CopyDeviceChoice();
        QTest::newRow("Pado, I/O and users to 2.3.5: relays only, users file")
            << quint16(PadoSource) << QList<quint16>{PadoTarget235} << copyChoiceOf({C::Pado_IO, C::Pado_Users});
        QTest::newRow("Pafe, every group, any firmware, one target of a low submodel")
            << quint16(PafeSource) << QList<quint16>{PafeTarget, PafeLowTarget} << allOf(12, 23);
        QTest::newRow("Pava, every group, low submodel first")
            << quint16(PavaSource) << QList<quint16>{PavaLowTarget, PavaTarget} << allOf(24, 32);
        QTest::newRow("Pava, users only") << quint16(PavaSource) << QList<quint16>{PavaTarget}
                                          << copyChoiceOf({C::Pava_Users});
        QTest::newRow("PemoV, every group, source at 2.4.0")
            << quint16(PemoSource) << QList<quint16>{PemoTarget, PemoTarget2} << allOf(33, 47);
        QTest::newRow("PemoV, every group, source at 2.2.9")
            << quint16(PemoOldSource) << QList<quint16>{PemoTarget} << allOf(33, 47);
        QTest::newRow("Echo alone changes nothing but the network")
            << quint16(PadoSource) << QList<quint16>{PadoTarget235}
            << copyChoiceOf({C::Pado_Echo, C::Pafe_Echo, C::Pava_Echo, C::PemoV_Echo, C::IoModule_IO,
                             C::IoModule_HTTP, C::IoModule_Ringtone});
    }
    void copiesChosenGroupsToEachTarget()
    {
        QFETCH(quint16, source);
        QFETCH(QList<quint16>, targets);
        QFETCH(CopyDeviceChoice, choice);

        // Expectations are built from the images read before the copy, which overwrites the
        // targets.
        const CopyDeviceSpec sourceSpec = specOf(source);
        const QByteArray sourceImage = bench.wholeImage(sourceSpec);
        QVector<Expected> wanted;
        QList<QString> targetIds;
        for (quint16 id : targets) {
            const CopyDeviceSpec spec = specOf(id);
            wanted << expected(sourceSpec, spec, sourceImage, bench.wholeImage(spec), choice);
            targetIds << QString::number(id);
        }

        // Lines logged after this mark belong to this copy; filesWritten and events only look past
        // it.
        const int from = bench.lineCount();
        bench.copy(QString::number(source), targetIds, choice);
        // Waits up to 30 seconds for exactly the success message followed by finish.
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes(),
                                  (QStringList{"message 1 Copy of devices completed successfully", "finish"}), 30000);

        for (int i = 0; i < targets.size(); ++i) {
            const CopyDeviceSpec spec = specOf(targets.at(i));
            const QByteArray after = bench.wholeImage(spec);
            compareImages(after, wanted.at(i).image, spec.id);
            QStringList written;
            for (const QString &name : wanted.at(i).files)
                written << name + ' ' + QString::number(sourceFile(sourceSpec, name).size());
            QCOMPARE(bench.filesWritten(from, spec), written);
            for (const QString &name : wanted.at(i).files)
                QCOMPARE(bench.fileOf(spec, name), sourceFile(sourceSpec, name));
        }
        // Names with path parts or control characters are never read.
        for (const QString &name : unsafeNames())
            QVERIFY(bench.events(from, "file-open " + name).isEmpty());
    }

    // Copies only the Pado SIP settings group to one target, then checks that the target keeps its
    // own id, IP and several byte ranges, while its SIP client ends up disabled and 0x110 bytes
    // from BASE_SIP become zeros.
    void keepsIdentityAndEmptiesTheSipAccount()
    {
        const CopyDeviceSpec target = specOf(PadoTarget);
        const QByteArray before = bench.wholeImage(target);
        bench.copy(QString::number(PadoSource), {QString::number(PadoTarget)}, copyChoiceOf({C::Pado_SIPSettings}));
        // Waits for two outcomes without checking their text.
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes().size(), 2, 30000);
        const QByteArray after = bench.wholeImage(target);
        auto image = CopyExpected::modelOf<Eeprom_OutdoorPanel__Pado>(after);
        QCOMPARE(image->Get_BaseSettings__DeviceID(), quint16(PadoTarget));
        QCOMPARE(image->Get_BaseSettings__IpAddress_Str(), target.ip);
        QCOMPARE(after.mid(0x130, 32), before.mid(0x130, 32));
        // Compares the first six bytes of the image's last 128.
        QCOMPARE(after.right(128).left(6), before.right(128).left(6));
        QCOMPARE(after.mid(0x2700, 0x100), before.mid(0x2700, 0x100));
        QCOMPARE(after.mid(0x17B0, 0x170), before.mid(0x17B0, 0x170));
        QCOMPARE(image->Get_SipSettings__ClientIsEnabled(), false);
        QCOMPARE(after.mid(Eeprom_OutdoorPanel__Pado::BASE_SIP, 0x110), QByteArray(0x110, '\0'));
    }
};

CORDANE_TEST_MAIN(TestQueltNetworkCopyDoorPanels)
#include "tst_queltnetwork_copy_doorpanels.moc"
