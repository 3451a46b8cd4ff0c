// The cloud page of every options dialog that has one: the dialog fills its cloud panel at every
// show, relays the panel's unlink request once whatever the number of shows, and on the engine's
// answer refills itself (success) or reloads the panel and shows the message (failure).
#include "../app/messagebox_watcher.h"
#include "../core/devices_test_support.h"
#include "../panels/panel_registry_support.h"
#include "../panels/panel_test_support.h"
#include "options_dialog_bench.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_VideoIntercom.h"
#include "QueltDevices.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_device_options_pdc_pado.h"
#include "form_change_device_options_pdc_pafe.h"
#include "form_change_device_options_pdc_pava.h"
#include "form_change_device_options_pdc_pemo.h"
#include "genlib_models.h"
#include "widget_options_base.h"
#include "widget_zq_cloud_settings.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include "TestRegistry.h"

namespace {

// The device ID used by every show and every unlink answer; the bench adds the device to the
// registry under it.
constexpr quint16 ShownId = OptionsDialogBench::DeviceId;
// A nonzero site ID. withSite(Site) yields an image the panel shows as linked, while withSite(0)
// yields one it shows as not linked.
constexpr uint32_t Site = 4242;

using MakeDialog = std::function<QDialog *(QWidget *, widget_options_base *, QueltDevices *)>;

// Wraps construction of one dialog type so the data table can hold it: the dialog is parented to
// the given window, built over the shared base and handed the registry before any show.
template <class Dialog>
MakeDialog make()
{
    return [](QWidget *window, widget_options_base *base, QueltDevices *registry) {
        auto *dialog = new Dialog(window, base);
        dialog->SetQueltDevices(registry);
        return dialog;
    };
}

// One dialog of the model in a window of its own over a registry that holds the device.
struct CloudPageBench
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    widget_options_base base;
    QWidget window;
    std::unique_ptr<QDialog> dialog;
    QByteArray image;
    // Passed by pointer to the show slot, together with the same address written as text.
    unsigned char ip[4] = {192, 168, 1, 100};
    // The model's show slot name, invoked by name because each dialog names its slot differently.
    QByteArray showSlot;
    // Offset of the cloud settings section within this model's image.
    uint32_t cloudBase;

    CloudPageBench(quint16 model, const MakeDialog &create, const QByteArray &showSlot, uint32_t cloudBase)
        : showSlot(showSlot), cloudBase(cloudBase)
    {
        // Registers uint32_t as a name for unsigned int, so the meta-object system can match
        // signatures spelled with uint32_t.
        qRegisterMetaType<unsigned int>("uint32_t");
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, QStringLiteral("0"));
        PanelRegistry::Add(registry, {ShownId, model, 100, QStringLiteral("Hall")});
        window.resize(1000, 800);
        dialog.reset(create(&window, &base, &registry));
        // The base image, sized for the model; tests show it as it is or through withSite.
        image = OptionsDialogBench::Image(GENLIB__GetEepromSizeFromModelID(model), model, 2, 6, 0);
    }

    // Copies the image and writes only the site ID through the cloud section at cloudBase, leaving
    // the bench's own image unchanged.
    QByteArray withSite(uint32_t site) const
    {
        QByteArray linked = image;
        eeprom__section_quelt_cloud_settings(PanelTest::Raw(linked), uint32_t(linked.size()), cloudBase)
            .Set_SiteID(site);
        return linked;
    }

    // Stores the shown image in the bench, so the raw pointer passed to the slot stays valid after
    // this call. QVERIFY fails the test if the slot name or argument list does not match.
    void show(QByteArray shown)
    {
        image = shown;
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), showSlot.constData(), Q_ARG(unsigned short, ShownId),
                                          Q_ARG(unsigned char *, ip), Q_ARG(QString, QStringLiteral("192.168.1.100")),
                                          Q_ARG(unsigned char *, PanelTest::Raw(image))));
    }

    // Delivers the engine's answer straight to the dialog's finished slot, with an empty byte
    // array list as the last argument.
    void finishUnlink(quint16 id, bool ok, const QString &message, const QByteArray &after)
    {
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "OnOperation__UnlinkDeviceFromQueltCloud__Finished",
                                          Q_ARG(unsigned short, id), Q_ARG(bool, ok), Q_ARG(QString, message),
                                          Q_ARG(QByteArray, after), Q_ARG(QByteArrayList, QByteArrayList())));
    }

    // findChild returns the first cloud panel found in the dialog.
    widget_zq_cloud_settings *panel() const { return dialog->findChild<widget_zq_cloud_settings *>(); }
    QString badge() const { return panel()->findChild<QLabel *>("lblQueltCloudStatus")->text(); }
    QPushButton *unlinkButton() const { return panel()->findChild<QPushButton *>("btnDisconnectFromQueltCloud"); }
    QTabWidget *tabs() const { return dialog->findChild<QTabWidget *>("tabWidget"); }
    // The dialog as the panel leaves it when it sends the unlink request.
    void startUnlink()
    {
        unlinkButton()->setText(QStringLiteral("Unlinking from Quelt Cloud..."));
        dialog->setEnabled(false);
    }
};

// The badge texts the panel shows for a linked and an unlinked image.
const QString Linked = QStringLiteral("Linked to the Quelt Cloud");
const QString NotLinked = QStringLiteral("Not Linked to the Quelt Cloud");

} // namespace

// Lets the data table carry dialog factories.
Q_DECLARE_METATYPE(MakeDialog)

class TestOptionsDialogCloudPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<CloudPageBench> bench;

    // Reads the current data row, so it can only be called from a test that has a _data function.
    void openBench()
    {
        QFETCH(quint16, model);
        QFETCH(MakeDialog, create);
        QFETCH(QByteArray, showSlot);
        QFETCH(uint, cloudBase);
        bench = std::make_unique<CloudPageBench>(model, create, showSlot, cloudBase);
    }

    // Nine dialogs: the four door panels share the Pado cloud offset, the three intercoms share
    // the video intercom's, and Corv and Bilo each have their own.
    static void addDialogRows()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<MakeDialog>("create");
        QTest::addColumn<QByteArray>("showSlot");
        QTest::addColumn<uint>("cloudBase");
        const uint doorPanel = Eeprom_OutdoorPanel__Pado::BASE_QUELT_CLOUD;
        const uint intercom = Eeprom_VideoIntercom::BASE_QUELT_CLOUD;
        QTest::newRow("Pado") << quint16(16) << make<form_change_device_options_pdc_pado>()
                              << QByteArray("OnShow_Pdc_Pado_OptionsForm") << doorPanel;
        QTest::newRow("PemoV") << quint16(18) << make<form_change_device_options_pdc_pemo>()
                               << QByteArray("OnShow_Pdc_Pemo_OptionsForm") << doorPanel;
        QTest::newRow("Pafe") << quint16(25) << make<form_change_device_options_pdc_pafe>()
                              << QByteArray("OnShow_Pdc_Pafe_OptionsForm") << doorPanel;
        QTest::newRow("Pava") << quint16(28) << make<form_change_device_options_pdc_pava>()
                              << QByteArray("OnShow_Pdc_Pava_OptionsForm") << doorPanel;
        QTest::newRow("Mesk") << quint16(17) << make<form_change_device_options_intercom>()
                              << QByteArray("OnShow_IntercomOptionsForm") << intercom;
        QTest::newRow("Kenu") << quint16(24) << make<form_change_device_options_intercom_kenu>()
                              << QByteArray("OnShow_Intercom_Kenu_OptionsForm") << intercom;
        QTest::newRow("Kebo") << quint16(27) << make<form_change_device_options_intercom_kebo>()
                              << QByteArray("OnShow_Intercom_Kebo_OptionsForm") << intercom;
        QTest::newRow("Corv") << quint16(22) << make<form_change_device_options_audio_intercom>()
                              << QByteArray("OnShow_AudioIntercom_OptionsForm")
                              << uint(Eeprom_Audio_Intercom::BASE_QUELT_CLOUD);
        QTest::newRow("Bilo") << quint16(20) << make<form_change_device_options_io_module_bilo>()
                              << QByteArray("OnShow_Module_Bilo_OptionsForm")
                              << uint(Eeprom_IO_Module_Bilo::BASE_QUELT_CLOUD);
    }

private slots:
    // Destroys the bench, with its dialog and window, after every test, so each row starts fresh.
    void cleanup() { bench.reset(); }

    // Each show fills the panel from the device's image; a second show connects nothing twice.
    void everyShowFillsThePanelAndRelaysTheUnlinkOnce_data() { addDialogRows(); }
    void everyShowFillsThePanelAndRelaysTheUnlinkOnce()
    {
        openBench();
        // The base image shows as not linked, and the panel sits inside the
        // widgetQueltCloudSettings holder.
        bench->show(bench->image);
        QCOMPARE(bench->badge(), NotLinked);
        QVERIFY(bench->dialog->findChild<QWidget *>("widgetQueltCloudSettings")->isAncestorOf(bench->panel()));
        // A second show with a site ID must refill the same panel: the badge turns to linked and
        // unlink becomes available.
        bench->show(bench->withSite(Site));
        QCOMPARE(bench->badge(), Linked);
        QVERIFY(bench->unlinkButton()->isEnabled());

        // The spy watches the dialog's relay signal; the panel's request is then emitted by name,
        // as a click on unlink would send it.
        QSignalSpy relayed(bench->dialog.get(), SIGNAL(StartUnlinkDeviceFromQueltCloud(unsigned short)));
        QVERIFY(QMetaObject::invokeMethod(bench->panel(), "StartUnlinkDeviceFromQueltCloud",
                                          Q_ARG(ushort, ShownId)));
        // One emission after two shows proves the second show did not connect the relay again.
        QCOMPARE(relayed.size(), 1);
        QCOMPARE(relayed[0][0].value<unsigned short>(), ShownId);
    }

    // Success: the dialog enabled again and refilled from the image after the unlink, on its
    // cloud page; failure: the panel reloaded from the images held and the message shown.
    void unlinkAnswer_data()
    {
        addDialogRows();
    }
    void unlinkAnswer()
    {
        openBench();
        bench->show(bench->withSite(Site));
        bench->startUnlink();
        // An answer for ShownId + 1 belongs to another device, so the dialog stays disabled as
        // startUnlink left it.
        bench->finishUnlink(ShownId + 1, true, QString(), bench->withSite(0));
        QVERIFY(!bench->dialog->isEnabled());

        // The failure answer opens a critical message box; answerMessageBoxes presses OK so the
        // call can return, and records the box's texts and icon.
        const SeenMessageBox failed = answerMessageBoxes(
            [&] { bench->finishUnlink(ShownId, false, QStringLiteral("Quelt Cloud Client: No Internet Error"), {}); },
            pressOk);
        QCOMPARE(failed.texts, QStringList{"Quelt Cloud Client: No Internet Error"});
        QCOMPARE(failed.icon, QMessageBox::Critical);
        // After a failure the dialog is enabled again, the panel shows the held linked image, and
        // the unlink button gets its normal text back.
        QVERIFY(bench->dialog->isEnabled());
        QCOMPARE(bench->badge(), Linked);
        QCOMPARE(bench->unlinkButton()->text(), QStringLiteral("Unlink from Quelt Cloud"));

        // Starting from page 0 shows that success moves the dialog to its last page, the cloud
        // page.
        bench->tabs()->setCurrentIndex(0);
        bench->startUnlink();
        const SeenMessageBox done = answerMessageBoxes(
            [&] { bench->finishUnlink(ShownId, true, QStringLiteral("Device Unlinked From the Quelt Cloud"),
                                      bench->withSite(0)); },
            pressOk);
        // On success no box appears even though a message is passed; the dialog refills from the
        // unlinked image and leaves nothing to apply.
        QVERIFY(!done.shown());
        QVERIFY(bench->dialog->isEnabled());
        QVERIFY(!bench->base.IsApplyChangesButtonEnabled());
        QCOMPARE(bench->badge(), NotLinked);
        QVERIFY(!bench->unlinkButton()->isEnabled());
        QCOMPARE(bench->tabs()->currentIndex(), bench->tabs()->count() - 1);
        QVERIFY(bench->panel()->isVisibleTo(bench->tabs()->currentWidget()));
    }

    // A successful write leaves the panel loaded from the written image.
    void writeResultReloadsThePanel_data() { addDialogRows(); }
    void writeResultReloadsThePanel()
    {
        openBench();
        bench->show(bench->withSite(Site));
        // Clearing the text lets the check below prove that the write result reloaded the panel.
        bench->unlinkButton()->setText(QString());
        // Wrapped so that any message box the write handler opens is answered and cannot block the
        // test.
        answerMessageBoxes(
            [&] {
                QVERIFY(QMetaObject::invokeMethod(bench->dialog.get(), "OnWrite_EepromAndFiles_Esit",
                                                  Q_ARG(unsigned short, ShownId), Q_ARG(bool, true)));
            },
            pressOk);
        QCOMPARE(bench->unlinkButton()->text(), QStringLiteral("Unlink from Quelt Cloud"));
        QCOMPARE(bench->badge(), Linked);
    }
};

CORDANE_TEST_MAIN(TestOptionsDialogCloudPage)
#include "tst_options_dialog_cloud_page.moc"
