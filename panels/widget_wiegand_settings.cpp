/*
 * Edits the Wiegand output settings in an EEPROM section bound through views, but only for the
 * keypad panel model at identity 2.4 or later. SetWidgetParameters reads the identity and refills
 * the lists. On an unsupported device it shows the controls empty and disabled, with only the
 * enabled box connected and refusing presses. Otherwise it binds the edited and as-read images,
 * shows the stored values and connects every edit. Each edit writes straight into the edited
 * section. CheckParametersChanged then compares it with the as-read section, marks the lists that
 * changed and emits the overall result.
 */
#include "widget_wiegand_settings.h"
#include "ui_widget_wiegand_settings.h"

namespace {

// Wiegand is offered only for this model, at identity 2.4 or later.
constexpr uint16_t KeypadPanelModel = 18;

QString MicrosecondsText(uint32_t microseconds)
{
    return QString::number(microseconds) + QStringLiteral(" us");
}

} // namespace

widget_wiegand_settings::widget_wiegand_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_wiegand_settings)
{
    ui->setupUi(this);
    FinishForm();
    AddEditConnection(ui->chkWiegandIsEnabled, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    AddEditConnection(ui->radio26Bits, SIGNAL(clicked(bool)), SLOT(OnRadioButton_Clicked()));
    AddEditConnection(ui->radio34Bits, SIGNAL(clicked(bool)), SLOT(OnRadioButton_Clicked()));
    AddCodeListEdit(ui->cmbKeyLength, &Section::Set_WiegandSettings__KeyLength);
    AddValueListEdit(ui->cmbPulseLength, &PulseLengthValues, &Section::Set_WiegandSettings__PulseLength);
    AddValueListEdit(ui->cmbPulsesDistance, &PulsesDistanceValues,
                     &Section::Set_WiegandSettings__DistanceBetweenPulses);
    AddCodeListEdit(ui->cmbTrigLocalRelay, &Section::Set_WiegandSettings__LocalRelayToTrigID);
}

widget_wiegand_settings::~widget_wiegand_settings()
{
    delete ui;
}

void widget_wiegand_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                  uint32_t imageSize, uint32_t sectionBase)
{
    const DeviceIdentity identity = ReadDeviceIdentity(editedImage, imageSize);
    Supported_Wiegand = identity.model == KeypadPanelModel && identity.IsAtLeast(2, 4);
    // Edits stay off while the lists are refilled and the stored values shown, so loading writes
    // nothing to the section.
    DisconnectEdits();
    FillLists();
    InstallPressGate({ui->chkWiegandIsEnabled});
    if (!Supported_Wiegand) {
        ShowUnsupported();
        // Only the box's edit, which refuses the keyboard's change: nothing else is in reach.
        ConnectEdits(ui->chkWiegandIsEnabled);
        return;
    }
    SetControlsEnabled(true);
    // views must be bound before ShowStored reads from it, and the marks are cleared only after
    // showing.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    ShowStored();
    ClearChangeMarks();
    ConnectEdits();
}

void widget_wiegand_settings::FillLists()
{
    ui->cmbKeyLength->clear();
    ui->cmbKeyLength->addItems({tr("2 Bytes"), tr("3 Bytes"), tr("4 Bytes")});
    PulseLengthValues.clear();
    ui->cmbPulseLength->clear();
    // 19 pulse lengths, from 20 to 200 us in steps of 10. An item's index is also its index in
    // PulseLengthValues, which AddValueListEdit reads.
    for (uint32_t value = 20; value <= 200; value += 10) {
        PulseLengthValues.append(value);
        ui->cmbPulseLength->addItem(MicrosecondsText(value));
    }
    PulsesDistanceValues.clear();
    ui->cmbPulsesDistance->clear();
    // 13 distances, from 800 to 2000 us in steps of 100, held in PulsesDistanceValues at the
    // items' indexes.
    for (uint32_t value = 800; value <= 2000; value += 100) {
        PulsesDistanceValues.append(value);
        ui->cmbPulsesDistance->addItem(MicrosecondsText(value));
    }
    ui->cmbTrigLocalRelay->clear();
    // Relay items 1 and 2 stand for stored codes 1 and 2, just as the key length items stand for
    // codes 1 to 3.
    ui->cmbTrigLocalRelay->addItems({QStringLiteral("1"), QStringLiteral("2")});
}

void widget_wiegand_settings::ShowUnsupported()
{
    ui->chkWiegandIsEnabled->setChecked(false);
    ui->radio26Bits->setChecked(true);
    ui->radio34Bits->setChecked(false);
    for (QComboBox *combo : {ui->cmbKeyLength, ui->cmbPulseLength, ui->cmbPulsesDistance, ui->cmbTrigLocalRelay})
        combo->clear();
    SetControlsEnabled(false);
}

void widget_wiegand_settings::ShowStored()
{
    const Section *section = views.Edited();
    const uint8_t bits = section->Get_WiegandSettings__BitsToSend();
    // Any other stored value leaves the radios as they already were.
    if (bits == 1 || bits == 2) {
        ui->radio26Bits->setChecked(bits == 1);
        ui->radio34Bits->setChecked(bits == 2);
    }
    const uint8_t keyLength = section->Get_WiegandSettings__KeyLength();
    // A stored value no item stands for leaves its list without a selection, named; it writes nothing.
    SelectStored(ui->cmbKeyLength, keyLength - 1u, StoredCodeWords(keyLength));
    const uint32_t pulseLength = section->Get_WiegandSettings__PulseLength();
    // A stored 25 us matches no item and so shows as "25 us" with no selection.
    SelectStored(ui->cmbPulseLength, ItemOfValue(PulseLengthValues, pulseLength), MicrosecondsText(pulseLength));
    const uint32_t distance = section->Get_WiegandSettings__DistanceBetweenPulses();
    SelectStored(ui->cmbPulsesDistance, ItemOfValue(PulsesDistanceValues, distance), MicrosecondsText(distance));
    const uint8_t relay = section->Get_WiegandSettings__LocalRelayToTrigID();
    SelectStored(ui->cmbTrigLocalRelay, relay - 1u, QString::number(relay));
    const bool enabled = section->Get_WiegandSettings__Enabled();
    ui->chkWiegandIsEnabled->setChecked(enabled);
    // The other controls are enabled only while Wiegand is enabled.
    SetControlsEnabled(enabled);
}

void widget_wiegand_settings::SetControlsEnabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->radio26Bits, ui->radio34Bits, ui->cmbKeyLength,
                                                            ui->cmbPulseLength, ui->cmbPulsesDistance,
                                                            ui->cmbTrigLocalRelay})
        widget->setEnabled(enabled);
}

void widget_wiegand_settings::OnCheckBoxParameter_Changed(bool checked)
{
    // A refused click writes nothing and leaves the change marks as they were.
    if (RefuseLockedClick(ui->chkWiegandIsEnabled, checked))
        return;
    views.Edited()->Set_WiegandSettings__Enabled(checked);
    SetControlsEnabled(checked);
    CheckParametersChanged();
}

void widget_wiegand_settings::OnRadioButton_Clicked()
{
    // 26 bits stores 1; any other radio state stores 2.
    const bool bits26 = ui->radio26Bits->isChecked() && !ui->radio34Bits->isChecked();
    views.Edited()->Set_WiegandSettings__BitsToSend(bits26 ? 1 : 2);
    CheckParametersChanged();
}

// A list without a selection holds a stored value it does not offer: that value stays.
void widget_wiegand_settings::AddCodeListEdit(QComboBox *list, void (Section::*store)(uint8_t))
{
    AddFieldEdit(list, QOverload<int>::of(&QComboBox::currentIndexChanged), [this, list, store](int item) {
        // Code items store item + 1, so item 0 stores 1. An item of -1, the state of a list
        // showing an unlisted stored value, stores nothing, but the change check still runs.
        if (item >= 0 && item < list->count())
            (views.Edited()->*store)(uint8_t(item + 1));
        CheckParametersChanged();
    });
}

void widget_wiegand_settings::AddValueListEdit(QComboBox *list, const QVector<uint32_t> *values,
                                               void (Section::*store)(uint32_t))
{
    AddFieldEdit(list, QOverload<int>::of(&QComboBox::currentIndexChanged), [this, values, store](int item) {
        // Bounds are checked against the value vector, whose entries follow the list's items.
        if (item >= 0 && item < values->size())
            (views.Edited()->*store)(values->at(item));
        CheckParametersChanged();
    });
}

void widget_wiegand_settings::CheckParametersChanged()
{
    const Section *now = views.Edited();
    const Section *read = views.AsRead();
    // Change marks show only while Wiegand is enabled, but the emitted result counts every field,
    // including the enabled box and the bit count.
    const bool colour = now->Get_WiegandSettings__Enabled();
    ClearChangeMarks();
    const bool keyLength = now->Get_WiegandSettings__KeyLength() != read->Get_WiegandSettings__KeyLength();
    const bool pulse = now->Get_WiegandSettings__PulseLength() != read->Get_WiegandSettings__PulseLength();
    const bool distance =
        now->Get_WiegandSettings__DistanceBetweenPulses() != read->Get_WiegandSettings__DistanceBetweenPulses();
    const bool relay = now->Get_WiegandSettings__LocalRelayToTrigID() != read->Get_WiegandSettings__LocalRelayToTrigID();
    MarkChange(ui->cmbKeyLength, colour && keyLength);
    MarkChange(ui->cmbPulseLength, colour && pulse);
    MarkChange(ui->cmbPulsesDistance, colour && distance);
    MarkChange(ui->cmbTrigLocalRelay, colour && relay);
    const bool changed = keyLength || pulse || distance || relay
        || now->Get_WiegandSettings__Enabled() != read->Get_WiegandSettings__Enabled()
        || now->Get_WiegandSettings__BitsToSend() != read->Get_WiegandSettings__BitsToSend();
    emit EepromSection__WiegandParametersChanged(changed, true);
}

QString widget_wiegand_settings::PressRefusal(QObject *watched)
{
    // Only the enabled box on an unsupported device gets a refusal text; every other case returns
    // an empty string.
    return watched == ui->chkWiegandIsEnabled && !Supported_Wiegand ? FirmwareGateText() : QString();
}
