#ifndef APPLY_RULE_DIALOGS_H
#define APPLY_RULE_DIALOGS_H

#include "apply_rule_data.h"
#include "apply_rule_images.h"
#include "door_panel_dialog_bench.h"
#include "options_dialog_bench.h"
#include "pemo_dialog_bench.h"
#include "tarm_dialog_bench.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_global_params.h"
#include "genlib_models.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

// Every options dialog of every model over its test bench, shown with an image and files of the
// test's choice, as the engine shows a device: the dialog asks for its files and the bench answers
// each request at once.
namespace ApplyRule {

class DialogUnderTest
{
public:
    virtual ~DialogUnderTest() = default;

    virtual QDialog *Dialog() = 0;
    // The device's image with values the controls cannot show around what a valid device holds; of
    // old firmware, around the identity of the oldest firmware the model's gates name.
    virtual QByteArray Hostile(Hostility hostility, quint32 seed)
    {
        const QByteArray image = HostileImage(ValidImage(), hostility, seed);
        if (hostility != Hostility::OldFirmware)
            return image;
        [&] { QVERIFY2(oldestFirmware, "the model's gates name no firmware"); }();
        return oldestFirmware ? WithFirmware(image, *oldestFirmware) : image;
    }
    // Shows the device; each file request is answered with fileFor(name), a file it has not as missing.
    void Load(const QByteArray &image)
    {
        shown = image;
        Show(reinterpret_cast<unsigned char *>(shown.data()));
        QCoreApplication::processEvents();
    }

    // What Apply hands over now (the same image and files whether or not Apply is enabled).
    virtual DeviceData Handed()
    {
        DeviceData handed;
        const QMetaObject::Connection taken = QObject::connect(
            &Base(), &widget_options_base::WriteAllDeviceEEPROM_AndFiles,
            [&](unsigned short, QString, bool, unsigned char *data, uint32_t size, QueltDevice_FileManager *files) {
                handed = DeviceData::Of(data, size, files);
            });
        Base().on_btnApplyAllChanges_clicked();
        QObject::disconnect(taken);
        return handed;
    }

    // The model's image as a valid device of it holds it.
    QByteArray Valid() { return ValidImage(); }
    widget_options_base &OptionsBase() { return Base(); }

    // Leaves the device shown alone in the site, so that every pick that needs another device is
    // refused.
    virtual void LeaveAlone() {}

    std::function<std::optional<QByteArray>(const QString &)> fileFor;
    // The files answered so far, by name.
    QMap<QString, QByteArray> answered;
    // A firmware older than every firmware the model's gates name; none for a model without gates.
    std::optional<FirmwareVersion> oldestFirmware;

protected:
    virtual widget_options_base &Base() = 0;
    // The model's image as a valid device of it holds it: identity and base settings.
    virtual QByteArray ValidImage() = 0;
    virtual void Show(unsigned char *image) = 0;
    virtual void AnswerFile(const QString &name, bool ok, const QByteArray &content) = 0;

    template <class Dialog> void AnswerRequestsOf(Dialog *dialog)
    {
        QObject::connect(dialog, &Dialog::ReadFileFromDevice, dialog, [this, dialog](unsigned short, QString name, bool, unsigned char) {
            // Answered once the request has returned, as the engine's answer comes; not once the
            // dialog is gone.
            QTimer::singleShot(0, dialog, [this, name] {
                const std::optional<QByteArray> content = fileFor ? fileFor(name) : std::nullopt;
                if (content)
                    answered.insert(name, *content);
                AnswerFile(name, content.has_value(), content.value_or(QByteArray()));
            });
        });
    }

private:
    QByteArray shown;
};

class DoorPanelUnderTest : public DialogUnderTest
{
public:
    explicit DoorPanelUnderTest(quint16 model) : bench(model) { AnswerRequestsOf(bench.dialog.get()); }
    QDialog *Dialog() override { return bench.dialog.get(); }
    widget_options_base &Base() override { return bench.base; }
    QByteArray ValidImage() override { return DoorPanelDialogTest::DoorPanelImage(bench.model); }
    void LeaveAlone() override
    {
        bench.registry.RemoveAllDevices();
        PanelRegistry::Add(bench.registry, {DoorPanelDialogTest::ShownId, bench.model, 100, QStringLiteral("Front door")});
    }

protected:
    void Show(unsigned char *image) override
    {
        bench.open(QByteArray(reinterpret_cast<const char *>(image), int(GENLIB__GetEepromSizeFromModelID(bench.model))));
    }
    void AnswerFile(const QString &name, bool ok, const QByteArray &content) override
    {
        bench.dialog->OnFileReadedFromDevice(DoorPanelDialogTest::ShownId, name, ok, content);
    }

private:
    DoorPanelDialogTest::DoorPanelBench bench;
};

class PemoUnderTest : public DialogUnderTest
{
public:
    PemoUnderTest() { AnswerRequestsOf(bench.dialog.get()); }
    QDialog *Dialog() override { return bench.dialog.get(); }
    widget_options_base &Base() override { return bench.base; }
    QByteArray ValidImage() override { return PemoDialogTest::KeypadImage(2, 5, 0); }
    void LeaveAlone() override
    {
        bench.registry.RemoveAllDevices();
        PanelRegistry::Add(bench.registry, {PemoDialogTest::ShownId, 18, 100, QStringLiteral("Keypad")});
    }

protected:
    void Show(unsigned char *image) override
    {
        bench.open(QByteArray(reinterpret_cast<const char *>(image), int(Eeprom_OutdoorPanel__Pemo::EEPROM_SIZE)));
    }
    void AnswerFile(const QString &name, bool ok, const QByteArray &content) override
    {
        bench.dialog->OnFileReadedFromDevice(PemoDialogTest::ShownId, name, ok, content);
    }

private:
    PemoDialogTest::PemoBench bench;
};

template <class Form>
class FrameDialogUnderTest : public DialogUnderTest
{
public:
    FrameDialogUnderTest(quint16 model, uint32_t imageSize, int major, int minor, const char *showSlot)
        : image(OptionsDialogBench::Image(imageSize, model, major, minor, 0)), bench(model, image), model(model),
          showSlot(showSlot)
    {
        AnswerRequestsOf(static_cast<OptionsDialogFrame *>(bench.dialog.get()));
    }
    QDialog *Dialog() override { return bench.dialog.get(); }
    widget_options_base &Base() override { return bench.base; }
    QByteArray ValidImage() override { return image; }
    void LeaveAlone() override
    {
        bench.registry.RemoveAllDevices();
        PanelRegistry::Add(bench.registry, {OptionsDialogBench::DeviceId, model, 100, QStringLiteral("Hall")});
        bench.registry.SetDeviceParameter_DeviceEepromMap(QStringLiteral("00:1A:FF:00:00:64"), PanelTest::Raw(bench.image));
    }

protected:
    void Show(unsigned char *shown) override
    {
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), showSlot, Q_ARG(unsigned short, OptionsDialogBench::DeviceId),
                                          Q_ARG(unsigned char *, bench.ip),
                                          Q_ARG(QString, QStringLiteral("192.168.1.100")), Q_ARG(unsigned char *, shown)));
    }
    void AnswerFile(const QString &name, bool ok, const QByteArray &content) override
    {
        bench.dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, name, ok, content);
    }

private:
    QByteArray image;
    OptionsDialogBench::Bench<Form> bench;
    quint16 model;
    const char *showSlot;
};

class TarmUnderTest : public DialogUnderTest
{
public:
    QDialog *Dialog() override { return &bench.dialog; }
    widget_options_base &Base() override { return bench.base; }
    QByteArray ValidImage() override
    {
        return OptionsDialogBench::Image(Eeprom_Ip_Interface_Tarm::EEPROM_SIZE, 23, 1, 0, 0);
    }

protected:
    void Show(unsigned char *image) override { bench.show(image); }
    void AnswerFile(const QString &, bool, const QByteArray &) override {}

private:
    TarmDialogBench bench;
};

// The global parameters: the "image" is what Apply sends, the calling and the ringing time (16 bits
// each, low byte first), and what the devices hold is the registry's record of them.
class GlobalParamsUnderTest : public DialogUnderTest
{
public:
    GlobalParamsUnderTest() { dialog.SetQueltDevices(&registry); }
    QDialog *Dialog() override { return &dialog; }
    QByteArray Hostile(Hostility hostility, quint32 seed) override
    {
        if (hostility == Hostility::CodePage)
            return Times(45, 25);
        return HostileBytes(hostility, 4, seed);
    }
    DeviceData Handed() override
    {
        DeviceData handed;
        const QMetaObject::Connection taken = QObject::connect(
            &dialog, &form_change_global_params::UpdateDevicesGlobalParams,
            [&](ushort calling, ushort ringing, QDateTime, bool) { handed.image = Times(calling, ringing); });
        dialog.findChild<QPushButton *>(QStringLiteral("btnApplyGlobalParams"))->click();
        QObject::disconnect(taken);
        // As when the engine has answered.
        dialog.setEnabled(true);
        return handed;
    }

protected:
    widget_options_base &Base() override { return base; }
    QByteArray ValidImage() override { return Times(60, 30); }
    void Show(unsigned char *image) override
    {
        DevicesGlobalParams held;
        held.Set_CallingMaxTime(image[0] | image[1] << 8);
        held.Set_RingingMaxTime(image[2] | image[3] << 8);
        registry.SetDevicesGlobalParams(held);
        dialog.OnShow_GlobalParamsForm();
    }
    void AnswerFile(const QString &, bool, const QByteArray &) override {}

private:
    static QByteArray Times(quint16 calling, quint16 ringing)
    {
        const char bytes[] = {char(calling & 0xFF), char(calling >> 8), char(ringing & 0xFF), char(ringing >> 8)};
        return QByteArray(bytes, sizeof bytes);
    }

    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QWidget mainWindow;
    QueltDevices registry;
    widget_options_base base;
    form_change_global_params dialog{&mainWindow};
};

using DialogMaker = std::function<std::unique_ptr<DialogUnderTest>()>;

// The maker of a dialog built on the options frame, shown by its engine slot.
template <class Form>
DialogMaker FrameDialog(quint16 model, uint32_t size, int major, int minor, const char *showSlot)
{
    return [=] { return std::unique_ptr<DialogUnderTest>(new FrameDialogUnderTest<Form>(model, size, major, minor, showSlot)); };
}

template <class Under>
DialogMaker Plain()
{
    return [] { return std::unique_ptr<DialogUnderTest>(new Under); };
}

// The maker, with a firmware older than every firmware the model's gates name.
inline DialogMaker WithOldest(const DialogMaker &maker, FirmwareVersion oldest)
{
    return [=] {
        std::unique_ptr<DialogUnderTest> dialog = maker();
        dialog->oldestFirmware = oldest;
        return dialog;
    };
}

// One maker per options dialog and model: the door panels, the keypad, the video intercoms of
// the shared dialog, Kebo, Kenu, the audio intercom, the I/O module and the IP interface. The
// oldest firmware lies below each gate of the model (panels/, dialogs/): Pado and PemoV 1.2 (the
// network's advanced settings, camera names), Pafe and Pava 1.1.0 (SIP without a server, direct
// calls), Mesk 1.0.5 (noise attenuation), Mavo and Moru 1.1 (the network's advanced settings),
// Kenu 1.1 (the ringtone repeater), Corv 1.2.0, Bilo 1.1 (the HTTP and Lurvane pages). Kebo, the
// IP interface and the global parameters have no gate.
inline QList<QPair<QString, DialogMaker>> EveryDialog()
{
    QList<QPair<QString, DialogMaker>> dialogs;
    for (const auto &[name, model, oldest] : {std::tuple{"Pado", 16, FirmwareVersion{1, 1, 0}},
                                              {"Pafe", 25, FirmwareVersion{1, 0, 0}},
                                              {"Pava", 28, FirmwareVersion{1, 0, 0}}})
        dialogs.append({QString::fromLatin1(name), WithOldest([model = quint16(model)] {
                            return std::unique_ptr<DialogUnderTest>(new DoorPanelUnderTest(model));
                        }, oldest)});
    dialogs.append({QStringLiteral("PemoV"), WithOldest(Plain<PemoUnderTest>(), {2, 1, 2})});
    for (const auto &[name, model, oldest] : {std::tuple{"Mesk", 17, FirmwareVersion{1, 0, 4}},
                                              {"Mavo", 19, FirmwareVersion{1, 0, 0}},
                                              {"Moru", 21, FirmwareVersion{1, 0, 0}}})
        dialogs.append({QString::fromLatin1(name),
                        WithOldest(FrameDialog<form_change_device_options_intercom>(
                                       quint16(model), Eeprom_Intercom::EEPROM_SIZE, 2, 1, "OnShow_IntercomOptionsForm"),
                                   oldest)});
    dialogs.append({QStringLiteral("Kebo"),
                    FrameDialog<form_change_device_options_intercom_kebo>(27, Eeprom_Intercom_Kebo::EEPROM_SIZE, 1, 0,
                                                                          "OnShow_Intercom_Kebo_OptionsForm")});
    dialogs.append({QStringLiteral("Kenu"),
                    WithOldest(FrameDialog<form_change_device_options_intercom_kenu>(
                                   24, Eeprom_Intercom_Kenu::EEPROM_SIZE, 1, 4, "OnShow_Intercom_Kenu_OptionsForm"),
                               {1, 0, 0})});
    dialogs.append({QStringLiteral("Corv"),
                    WithOldest(FrameDialog<form_change_device_options_audio_intercom>(
                                   22, Eeprom_Audio_Intercom::EEPROM_SIZE, 1, 2, "OnShow_AudioIntercom_OptionsForm"),
                               {1, 1, 0})});
    dialogs.append({QStringLiteral("Bilo"),
                    WithOldest(FrameDialog<form_change_device_options_io_module_bilo>(
                                   20, Eeprom_IO_Module_Bilo::EEPROM_SIZE, 1, 2, "OnShow_Module_Bilo_OptionsForm"),
                               {1, 0, 0})});
    dialogs.append({QStringLiteral("Tarm"), Plain<TarmUnderTest>()});
    dialogs.append({QStringLiteral("global parameters"), Plain<GlobalParamsUnderTest>()});
    return dialogs;
}

} // namespace ApplyRule

#endif
