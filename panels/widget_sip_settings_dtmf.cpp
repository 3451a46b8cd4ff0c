/*
 * Edits the DTMF section of a SIP image: the relay and camera switch codes as text, and two flags
 * for the DTMF methods. SetWidgetParameters first shows or hides the code rows for the device
 * model read from the edited image, then binds the images and loads the controls from the edited
 * section. Each typed code is filtered to DTMF characters and stored at once, and each check box
 * writes its own flag; both paths end in CheckChangedParameters, which marks changed codes and
 * emits whether anything differs from the image as read.
 */
#include "widget_sip_settings_dtmf.h"
#include "ui_widget_sip_settings_dtmf.h"

namespace {

using DtmfSection = eeprom__section_sip_settings_dtmf;

// Accepts only the ten digits, "*" and "#".
bool IsDtmfCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*') || c == QLatin1Char('#');
}

} // namespace

widget_sip_settings_dtmf::widget_sip_settings_dtmf(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_sip_settings_dtmf)
{
    ui->setupUi(this);
    FinishForm();
    for (QLineEdit *edit : {ui->txtSipDtmf1, ui->txtSipDtmf2, ui->txtSipDtmfSwitchCamera})
        AddEditConnection(edit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    // Each box writes its own flag.
    AddFieldEdit(ui->chkEnableDtmfType_RFC2833, &QCheckBox::clicked, [this](bool on) {
        views.Edited()->Set_SipSettingsDtmf__Rfc2833Enabled(on);
        CheckChangedParameters();
    });
    AddFieldEdit(ui->chkEnableDtmfType_SIPINFO, &QCheckBox::clicked, [this](bool on) {
        views.Edited()->Set_SipSettingsDtmf__SipInfoEnabled(on);
        CheckChangedParameters();
    });
}

widget_sip_settings_dtmf::~widget_sip_settings_dtmf()
{
    delete ui;
}

// Drops every other character while keeping order: "12a*#" becomes "12*#", and an empty text stays
// empty.
QString widget_sip_settings_dtmf::DtmfCodeCharacters(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (IsDtmfCharacter(c))
            kept.append(c);
    return kept;
}

void widget_sip_settings_dtmf::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                   uint32_t imageSize, uint32_t sectionBase)
{
    // The model is read from the edited image before binding, so the rows are set for the device
    // the image belongs to.
    ShowRowsForModel(ReadDeviceIdentity(editedImage, imageSize).model);
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    const LoadScope load(this);
    LoadWidgetsFromEeprom();
}

void widget_sip_settings_dtmf::ShowRowsForModel(uint16_t model)
{
    // Intercoms (Mesk, Mavo, Moru, Corv) carry no codes; Pafe, Pilk and Pava have one camera.
    const bool intercom = model == 17 || model == 19 || model == 21 || model == 22;
    const bool oneCamera = model == 25 || model == 26 || model == 28;
    for (QWidget *widget : {static_cast<QWidget *>(ui->lblSipDtmf1), static_cast<QWidget *>(ui->txtSipDtmf1),
                            static_cast<QWidget *>(ui->lblSipDtmf2), static_cast<QWidget *>(ui->txtSipDtmf2)})
        widget->setVisible(!intercom);
    // The camera switch code shows only on models that are neither intercoms nor single camera
    // models.
    ui->lblSipDtmfSwitchCamera->setVisible(!intercom && !oneCamera);
    ui->txtSipDtmfSwitchCamera->setVisible(!intercom && !oneCamera);
}

void widget_sip_settings_dtmf::LoadWidgetsFromEeprom()
{
    const DtmfSection *edited = views.Edited();
    ui->txtSipDtmf1->setText(edited->Get_SipSettingsDtmf__Relay1Code());
    ui->txtSipDtmf2->setText(edited->Get_SipSettingsDtmf__Relay2Code());
    ui->txtSipDtmfSwitchCamera->setText(edited->Get_SipSettingsDtmf__SwitchCameraCode());
    ui->chkEnableDtmfType_RFC2833->setChecked(edited->Get_SipSettingsDtmf__Rfc2833Enabled());
    ui->chkEnableDtmfType_SIPINFO->setChecked(edited->Get_SipSettingsDtmf__SipInfoEnabled());
}

void widget_sip_settings_dtmf::OnTextBoxParameter_TextEdited(QString)
{
    // Only the edited code is cleaned and stored: the others keep their stored bytes.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit)
        StoreCode(edit);
    CheckChangedParameters();
}

void widget_sip_settings_dtmf::StoreCode(QLineEdit *edit)
{
    const QString text = edit->text();
    const QString code = DtmfCodeCharacters(text);
    if (code != text) {
        // The cursor moves to the length of the cleaned text before it. With "1a23" and the cursor
        // after "2" at 3, the prefix "1a2" cleans to "12", so the cursor lands at 2, still right
        // after "2".
        const int cursor = DtmfCodeCharacters(text.left(edit->cursorPosition())).length();
        SetTextQuietly(edit, code);
        edit->setCursorPosition(cursor);
    }
    // Any edit other than the two relay codes writes the camera switch code.
    if (edit == ui->txtSipDtmf1)
        views.Edited()->Set_SipSettingsDtmf__Relay1Code(code);
    else if (edit == ui->txtSipDtmf2)
        views.Edited()->Set_SipSettingsDtmf__Relay2Code(code);
    else
        views.Edited()->Set_SipSettingsDtmf__SwitchCameraCode(code);
}

void widget_sip_settings_dtmf::CheckChangedParameters()
{
    const DtmfSection *edited = views.Edited();
    const DtmfSection *asRead = views.AsRead();
    bool changed = false;
    changed |= MarkChange(ui->txtSipDtmf1,
                          edited->Get_SipSettingsDtmf__Relay1Code() != asRead->Get_SipSettingsDtmf__Relay1Code());
    changed |= MarkChange(ui->txtSipDtmf2,
                          edited->Get_SipSettingsDtmf__Relay2Code() != asRead->Get_SipSettingsDtmf__Relay2Code());
    changed |= MarkChange(ui->txtSipDtmfSwitchCamera, edited->Get_SipSettingsDtmf__SwitchCameraCode()
                                                          != asRead->Get_SipSettingsDtmf__SwitchCameraCode());
    // The check boxes count toward a change but carry no change mark. Every code is valid, so the
    // panel always reports valid.
    changed |= edited->Get_SipSettingsDtmf__Rfc2833Enabled() != asRead->Get_SipSettingsDtmf__Rfc2833Enabled();
    changed |= edited->Get_SipSettingsDtmf__SipInfoEnabled() != asRead->Get_SipSettingsDtmf__SipInfoEnabled();
    emit EepromSection__DtmfParametersChanged(changed, true);
}
