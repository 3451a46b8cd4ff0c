/*
 * Edits one input's name and, on models that have the option, whether the input rings a local bell
 * instead of running actions. The views keep an edited copy and an as-read copy of the input
 * section. SetWidgetParameters looks up the model's option, rebinds the views and fills the
 * widgets from the edited copy. Each edit writes into the edited copy, and CheckParametersChanged
 * then compares the two copies to emit whether anything changed and whether the name is valid.
 * Ticking the bell box also tells the action settings of this input to turn off.
 */
#include "widget_device_input_settings.h"
#include "ui_widget_device_input_settings.h"

#include "genlib_text.h"

namespace {

// A longer name typed or pasted is cut to this many characters in the editor.
const int INPUT_NAME_LENGTH = 31;

} // namespace

widget_device_input_settings::widget_device_input_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_device_input_settings)
{
    ui->setupUi(this);
    FinishForm(QStringLiteral("QLabel#label_NAME { font-weight: bold; font-style: normal; color: rgb(0,94,184); }\n"));
    AddEditConnection(ui->txtInputName, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(ui->chkUseInputAsLocalBell, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

widget_device_input_settings::~widget_device_input_settings()
{
    delete ui;
}

// Each model is looked up in both lists. For example, model 20 gives false with known true, and a
// model in neither list gives false with known false.
bool widget_device_input_settings::HasLocalBellOption(uint16_t model, bool *known)
{
    // Mesk, Mavo, Moru, Corv, Kenu and Kebo ring a local bell; the door panels and Bilo do not.
    static const QList<uint16_t> withBell = {17, 19, 21, 22, 24, 27};
    static const QList<uint16_t> withoutBell = {16, 18, 20, 25, 26, 28};
    if (known)
        *known = withBell.contains(model) || withoutBell.contains(model);
    return withBell.contains(model);
}

void widget_device_input_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                       uint32_t imageSize, uint32_t sectionBase,
                                                       uint32_t inputNumber)
{
    bool known = false;
    // An unknown model still loads after the error box shows, but the bell check box stays hidden
    // because the option is false.
    localBellOption = HasLocalBellOption(ReadDeviceIdentity(editedImage, imageSize).model, &known);
    if (!known)
        ShowMessageBox(tr("ERROR INPUT, MODEL NOT FOUND"), 3);
    this->inputNumber = inputNumber;
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    ui->chkUseInputAsLocalBell->setVisible(localBellOption);
    // Clears a blank-name state left by the input shown before.
    inputNameInvalid = false;

    const LoadScope load(this);
    if (localBellOption) {
        const uint8_t mode = views.Edited()->Get_InputSettings__Mode();
        // Only the two known modes set the box; any other stored mode leaves it as it was and
        // writes nothing.
        if (mode == IN_MODE__LOCAL_BELL || mode == IN_MODE__DO_ACTION)
            ui->chkUseInputAsLocalBell->setChecked(mode == IN_MODE__LOCAL_BELL);
    }
    ui->txtInputName->setText(views.Edited()->Get_InputSettings__Name());
}

void widget_device_input_settings::OnTextBoxParameter_TextEdited(QString text)
{
    inputNameInvalid = false;
    // For example, a 40-character text keeps its first 31 characters, and the cut text is put back
    // without raising this slot again.
    if (text.length() > INPUT_NAME_LENGTH) {
        text.truncate(INPUT_NAME_LENGTH);
        SetTextQuietly(ui->txtInputName, text);
    }
    // A blank name is not written, so the edited copy keeps the last non-blank name while the
    // field shows a warning.
    inputNameInvalid = GENLIB__IsStringBlank(text);
    if (!inputNameInvalid)
        views.Edited()->Set_InputSettings__Name(text);
    ShowFieldWarning(ui->lblInputName__Warnings, ui->txtInputName, inputNameInvalid);
    CheckParametersChanged();
}

void widget_device_input_settings::OnCheckBoxParameter_Changed(bool checked)
{
    if (!localBellOption)
        return;
    views.Edited()->Set_InputSettings__Mode(checked ? IN_MODE__LOCAL_BELL : IN_MODE__DO_ACTION);
    // The input's actions stay usable only while the input does not ring as a bell.
    emit InputActionSettings_SetEnabled(inputNumber, !checked);
    CheckParametersChanged();
}

void widget_device_input_settings::CheckParametersChanged()
{
    // A blank name reports a change that is not valid, whatever the two copies hold.
    if (inputNameInvalid) {
        emit EepromSection__InputParametersChanged(true, false);
        return;
    }
    const eeprom__section_input_settings *edited = views.Edited();
    const eeprom__section_input_settings *asRead = views.AsRead();
    // A name that differs is marked on its field and decides the result alone; otherwise the mode
    // comparison alone decides whether anything changed.
    if (MarkChange(ui->txtInputName, edited->Get_InputSettings__Name() != asRead->Get_InputSettings__Name())) {
        emit EepromSection__InputParametersChanged(true, true);
        return;
    }
    emit EepromSection__InputParametersChanged(edited->Get_InputSettings__Mode() != asRead->Get_InputSettings__Mode(),
                                               true);
}
