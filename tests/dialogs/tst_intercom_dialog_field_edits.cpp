#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "../panels/panel_button_click.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "options_dialog_bench.h"
#include "TestRegistry.h"

using namespace OptionsDialogBench;

namespace {

constexpr quint16 Mesk = 17, Mavo = 19, Moru = 21, Kenu = 24, Kebo = 27, Corv = 22, Bilo = 20;

// Where a model keeps its outputs (none for the Corv).
uint32_t Output(quint16 model, int output)
{
    if (model == Bilo)
        return output == 1 ? Eeprom_IO_Module_Bilo::BASE_OUTPUT1 : Eeprom_IO_Module_Bilo::BASE_OUTPUT2;
    return output == 1 ? Eeprom_VideoIntercom::BASE_OUTPUT1 : Eeprom_VideoIntercom::BASE_OUTPUT2;
}

void Put(QByteArray &image, uint32_t address, const char *hex)
{
    ModelImageCheck::Put(image, address, QByteArray::fromHex(hex));
}

// Both outputs hold what their page cannot show: a name with no end (with code-page bytes), an
// unknown mode, times and pulses outside the lists, a link flag 0xFF over a link to a device the
// site lacks, and a relay number outside the list.
void PutUnreadableOutputs(QByteArray &image, quint16 model)
{
    for (int output = 1; output <= 2; ++output) {
        const uint32_t base = Output(model, output);
        Put(image, base, "eeee" "eeee" "ee00");
        ModelImageCheck::Put(image, base + 6, ModelImageCheck::EndlessText(32));
        Put(image, base + 0x28, "ff00" "eeee" "0a0000ee" "eeeeeeee");
    }
}

// An image of the model whose fields the dialog's controls cannot show, so that a control that
// writes anything but its own field changes bytes it should keep. The administrator password is
// valid, so that Apply may hand the image over.
QByteArray UnshowableImage(quint16 model)
{
    if (model == Corv) {
        QByteArray image = Image(Eeprom_Audio_Intercom::EEPROM_SIZE, model, 1, 2, 0);
        Put(image, 0x500, "eeee");     // rings, ring tone
        Put(image, 0x520, "ff");       // noise attenuation
        Put(image, 0x540, "3132333400");
        Put(image, 0x1A00, "d2040000"); // privacy 1234 s
        return image;
    }
    if (model == Bilo) {
        QByteArray image = Image(Eeprom_IO_Module_Bilo::EEPROM_SIZE, model, 1, 2, 0);
        image[Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY1] = 1;
        image[Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY2] = 1;
        PutUnreadableOutputs(image, model);
        return image;
    }
    const uint32_t size = model == Kenu ? Eeprom_Intercom_Kenu::EEPROM_SIZE
                          : model == Kebo ? Eeprom_Intercom_Kebo::EEPROM_SIZE
                                          : Eeprom_Intercom::EEPROM_SIZE;
    QByteArray image = model == Kenu ? Image(size, model, 1, 4, 0)
                       : model == Kebo ? Image(size, model, 1, 0, 0)
                                       : Image(size, model, 2, 1, 0);
    Put(image, 0x1D62, "d2040000");  // privacy 1234 s
    Put(image, 0x2DEE, "eeeeeeee");  // local and intercom ring tones, rings, ring tone
    Put(image, 0x2DF2, "ff");        // microphone mute on camera recall
    Put(image, 0x2DF4, "ee");        // language
    Put(image, 0x2DF6, "ee");        // style
    Put(image, 0x2DFA, "ff");        // noise attenuation
    if (model == Kebo)
        Put(image, Eeprom_Intercom_Kebo::ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS, "e7a4");
    PutUnreadableOutputs(image, model);
    return image;
}

using Edit = std::function<void(QDialog *)>;

template <class Dialog>
QByteArray EditAndApply(quint16 model, const QByteArray &image,
                        void (Dialog::*show)(unsigned short, unsigned char *, QString, unsigned char *), const Edit &edit)
{
    Bench<Dialog> bench(model, image);
    (bench.dialog.get()->*show)(DeviceId, bench.ip, QStringLiteral("192.168.1.100"), PanelTest::Raw(bench.image));
    answerMessageBoxes([&] { edit(bench.dialog.get()); }, pressOk);
    return bench.HandedImage();
}

// The image the model's dialog hands over after the edit.
QByteArray Handed(quint16 model, const QByteArray &image, const Edit &edit)
{
    switch (model) {
    case Kenu:
        return EditAndApply(model, image, &form_change_device_options_intercom_kenu::OnShow_Intercom_Kenu_OptionsForm,
                            edit);
    case Kebo:
        return EditAndApply(model, image, &form_change_device_options_intercom_kebo::OnShow_Intercom_Kebo_OptionsForm,
                            edit);
    case Corv:
        return EditAndApply(model, image,
                            &form_change_device_options_audio_intercom::OnShow_AudioIntercom_OptionsForm, edit);
    case Bilo:
        return EditAndApply(model, image, &form_change_device_options_io_module_bilo::OnShow_Module_Bilo_OptionsForm,
                            edit);
    default:
        return EditAndApply(model, image, &form_change_device_options_intercom::OnShow_IntercomOptionsForm, edit);
    }
}

// The control named by "name" or "placeholder/name".
QWidget *Control(QDialog *dialog, const QString &path)
{
    const QStringList parts = path.split('/');
    QObject *parent = parts.size() > 1 ? dialog->findChild<QWidget *>(parts.first()) : dialog;
    return parent ? parent->findChild<QWidget *>(parts.last()) : nullptr;
}

// "click", "pick N" or "type TEXT", as a person does it.
void Act(QWidget *control, const QString &action)
{
    QVERIFY2(control, "no such control");
    const QString argument = action.section(' ', 1);
    if (action == QLatin1String("click"))
        PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
    else if (action.startsWith(QLatin1String("pick ")))
        PanelTest::ChooseByKeyboard(qobject_cast<QComboBox *>(control), argument.toInt());
    else
        PanelTest::TypeText(qobject_cast<QLineEdit *>(control), argument);
}

} // namespace

// Each control of the intercom, audio intercom and I/O module dialogs writes its own field, only
// when it changes: over an image whose other fields the controls cannot show, Apply after one edit
// hands over the image as loaded with that field's bytes alone changed.
class TestIntercomDialogFieldEdits : public QObject
{
    Q_OBJECT

private slots:
    void anEditChangesOnlyItsOwnBytes_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        // The control's own bytes as "address:hex" pairs.
        QTest::addColumn<QStringList>("own");
        for (const auto &family : {std::make_pair(Mesk, "Mesk"), std::make_pair(Mavo, "Mavo"),
                                   std::make_pair(Moru, "Moru")}) {
            const QString name = QLatin1String(family.second);
            QTest::newRow(qPrintable(name + " mute")) << family.first << "chkStartCameraRecallMute" << "click"
                                                       << QStringList{"2df2:01"};
            QTest::newRow(qPrintable(name + " noise attenuation"))
                << family.first << "chkEnableNoiseAttenuation" << "click" << QStringList{"2dfa:01"};
        }
        QTest::newRow("Mesk rings") << Mesk << "cmbNumberOfRings" << "pick 3" << QStringList{"2df0:04"};
        QTest::newRow("Mesk ring tone") << Mesk << "cmbRingTone" << "pick 2" << QStringList{"2df1:02"};
        QTest::newRow("Mesk language") << Mesk << "cmbSystemLanguage" << "pick 4" << QStringList{"2df4:04"};
        QTest::newRow("Mesk style") << Mesk << "cmbUI_Style" << "pick 1" << QStringList{"2df6:02"};
        QTest::newRow("Mesk privacy time") << Mesk << "cmbPrivacyTime" << "pick 1" << QStringList{"1d62:100e0000"};
        QTest::newRow("Mesk password") << Mesk << "txtDeviceAdminPassword" << "type 9876"
                                       << QStringList{"2e34:3938373600"};
        QTest::newRow("Kenu mute") << Kenu << "chkStartCameraRecallMute" << "click" << QStringList{"2df2:01"};
        QTest::newRow("Kenu local ring tone") << Kenu << "cmbRingToneLocal" << "pick 6" << QStringList{"2dee:06"};
        QTest::newRow("Kebo mute") << Kebo << "chkStartCameraRecallMute" << "click" << QStringList{"2df2:01"};
        QTest::newRow("Kebo privacy time") << Kebo << "cmbPrivacyTime" << "pick 2" << QStringList{"1d62:18150000"};
        QTest::newRow("Kebo rings") << Kebo << "cmbNumberOfRings" << "pick 0" << QStringList{"2df0:01"};
        QTest::newRow("Kebo intercom ring tone") << Kebo << "cmbRingToneIntercom" << "pick 9" << QStringList{"2def:09"};
        QTest::newRow("Kebo videophone address") << Kebo << "cmbZQDorr_VideophoneAddress" << "pick 4"
                                                 << QStringList{"10000:05"};
        QTest::newRow("Kebo extension") << Kebo << "cmbZQDorr_ExtensionNumber" << "pick 7" << QStringList{"10001:08"};
        QTest::newRow("Corv noise attenuation") << Corv << "chkEnableNoiseAttenuation" << "click"
                                                << QStringList{"520:01"};
        QTest::newRow("Corv rings") << Corv << "cmbNumberOfRings" << "pick 9" << QStringList{"500:0a"};
        QTest::newRow("Corv privacy time") << Corv << "cmbPrivacyTime" << "pick 16" << QStringList{"1a00:80510100"};
        QTest::newRow("Corv password") << Corv << "txtDeviceAdminPassword" << "type 4321"
                                       << QStringList{"540:3433323100"};
        for (const auto &model : {std::make_pair(Mesk, "Mesk"), std::make_pair(Kenu, "Kenu"),
                                  std::make_pair(Kebo, "Kebo"), std::make_pair(Bilo, "Bilo")}) {
            const QString name = QLatin1String(model.second);
            const auto at = [&](uint32_t offset, const char *hex) {
                return QString::number(Output(model.first, 1) + offset, 16) + ':' + hex;
            };
            QTest::newRow(qPrintable(name + " OUT1 name"))
                << model.first << "widgetOUT1_Settings/txtOutputName" << "type Gate" << QStringList{at(6, "4761746500")};
            QTest::newRow(qPrintable(name + " OUT1 latch"))
                << model.first << "widgetOUT1_Settings/radio_MODE2_Latch" << "click" << QStringList{at(4, "01")};
            // An intercom finds no I/O module to link to: the box stays off and writes nothing.
            QTest::newRow(qPrintable(name + " OUT1 link"))
                << model.first << "widgetOUT1_Settings/chkRemotizeOutput" << "click"
                << (model.first == Bilo ? QStringList{at(0x28, "01"), at(0x2A, "0069c0a80169"), at(0x30, "00000001")}
                                        : QStringList());
        }
    }

    void anEditChangesOnlyItsOwnBytes()
    {
        QFETCH(quint16, model);
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QStringList, own);
        const QByteArray image = UnshowableImage(model);
        QByteArray expected = image;
        for (const QString &field : own)
            Put(expected, field.section(':', 0, 0).toUInt(nullptr, 16), field.section(':', 1).toLatin1().constData());
        const QByteArray handed = Handed(model, image, [&](QDialog *dialog) { Act(Control(dialog, control), action); });
        QCOMPARE(ModelImageCheck::Differences(handed, expected), QString());
    }
};

CORDANE_TEST_MAIN(TestIntercomDialogFieldEdits)
#include "tst_intercom_dialog_field_edits.moc"
