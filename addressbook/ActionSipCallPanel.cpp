#include "ActionSipCallPanel.h"

#include "section__action_settings.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>

namespace {

const int CALL_TEXT_MAX_CHARS = 126;

} // namespace

ActionSipCallPanel::ActionSipCallPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionSipCallPanel::BindForm(QLineEdit *target, QLabel *targetWarningLabel, QLineEdit *description,
                                  QLabel *descriptionWarningLabel, QCheckBox *video)
{
    targetEdit = target;
    targetWarning = targetWarningLabel;
    descriptionEdit = description;
    descriptionWarning = descriptionWarningLabel;
    videoBox = video;
    FinishActionForm();
    videoBox->hide();
    descriptionEdit->setMaxLength(CALL_TEXT_MAX_CHARS);
    AddEditConnection(targetEdit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged(QString)));
    AddEditConnection(descriptionEdit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged(QString)));
    AddEditConnection(videoBox, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

void ActionSipCallPanel::Load(const QString &targetText)
{
    {
        LoadScope scope(this);
        invalid = false;
        targetEdit->setText(targetText);
        descriptionEdit->setText(FieldText::Read(Edited().description, ACTION_TEXT_SIZE));
        videoBox->setChecked(*Edited().enableVideo == 1);
    }
    OnTextBoxParameterChanged(QString());
}

void ActionSipCallPanel::OnTextBoxParameterChanged(QString)
{
    qDebug().noquote() << QStringLiteral("%1::OnTextBoxParameterChanged()").arg(metaObject()->className());
    invalid = false;
    ShowWarning(targetWarning, false);
    ShowWarning(descriptionWarning, false);
    if (!AcceptTarget(targetEdit->text())) {
        ShowWarning(targetWarning, true);
        invalid = true;
    }
    if (descriptionEdit->text().isEmpty()) {
        ShowWarning(descriptionWarning, true);
        invalid = true;
    }
    if (!invalid) {
        const CommonFields fields = Edited();
        *fields.clientToUse = 1;
        StoreTarget();
        FieldText::Write(fields.description, ACTION_TEXT_SIZE, descriptionEdit->text());
    }
    ValidateParameters();
}

void ActionSipCallPanel::OnCheckBoxParameter_Changed(bool)
{
    *Edited().enableVideo = videoBox->isChecked() ? 1 : 0;
    ValidateParameters();
}

void ActionSipCallPanel::ValidateParameters()
{
    const CommonFields edited = Edited();
    const CommonFields stored = Stored();
    bool changed = MarkChange(descriptionEdit, !FieldText::Same(edited.description, stored.description, ACTION_TEXT_SIZE));
    changed = MarkChange(targetEdit, TargetDiffers()) || changed;
    changed = changed || *edited.kind != *stored.kind || *edited.clientToUse != *stored.clientToUse
              || *edited.enableVideo != *stored.enableVideo;
    emit ActionParameters_Changed(invalid || changed, !invalid);
}
