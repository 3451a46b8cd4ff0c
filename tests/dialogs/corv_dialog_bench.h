#ifndef CORV_DIALOG_BENCH_H
#define CORV_DIALOG_BENCH_H

#include "Eeprom_Audio_Intercom.h"
#include "form_change_device_options_audio_intercom.h"
#include "options_dialog_bench.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace CorvDialogTest {

// A Corv's image with plain stored values, its setup run over it before the dialog loads it.
inline QByteArray CorvImage(int minor, int patch, const std::function<void(Eeprom_Audio_Intercom &)> &setup = nullptr)
{
    auto corv = std::make_unique<Eeprom_Audio_Intercom>();
    const QByteArray base = OptionsDialogBench::Image(Eeprom_Audio_Intercom::EEPROM_SIZE, 22, 1, minor, patch);
    corv->Load_EepromImage(reinterpret_cast<const unsigned char *>(base.constData()));
    corv->Set_NumberOfRings(3);
    corv->Set_RingMelodyIndex(1);
    corv->Set_PrivacyModeTime(3600);
    corv->Set_AdminPassword(QStringLiteral("1234"));
    corv->Get_InputSettings(0)->Set_InputSettings__Mode(2);
    corv->Get_InputSettings(1)->Set_InputSettings__Mode(2);
    if (setup)
        setup(*corv);
    return PanelTest::Bytes(corv->Get_EepromImagePointer(), Eeprom_Audio_Intercom::EEPROM_SIZE);
}

// The audio intercom's dialog over a Corv (model 22).
struct CorvDialogBench : OptionsDialogBench::Bench<form_change_device_options_audio_intercom>
{
    explicit CorvDialogBench(const QByteArray &image = CorvImage(2, 0)) : Bench(22, image) {}
    void show()
    {
        dialog->OnShow_AudioIntercom_OptionsForm(OptionsDialogBench::DeviceId, ip, QStringLiteral("192.168.1.100"),
                                                 PanelTest::Raw(image));
    }
    // The device's answer for one of its action files, holding a disabled action.
    void answerFile(const QString &name)
    {
        dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, name, true, OptionsDialogBench::ActionFileOfKind(1));
    }
    template <typename T> T *child(const char *name) { return Child<T>(name); }
    bool applyEnabled() { return ApplyButton()->isEnabled(); }
};

} // namespace CorvDialogTest

#endif
