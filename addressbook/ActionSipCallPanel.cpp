/*
 * Binds the form that both SIP-call panels share and keeps the entry in step with it. Every edit
 * of the target, the description or the video box runs ComposeSection. ComposeSection writes each
 * field through the subclass's CommonFields and target hooks, and then Revalidate shows the two
 * warnings and reports. Load fills the controls under a load scope and only afterwards takes what
 * they show, so later composes keep the loaded bytes for controls that still show that.
 */
#include "ActionSipCallPanel.h"

#include "genlib_codepage.h"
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
    AddFieldEdit(targetEdit, &QLineEdit::textChanged, [this] { ComposeSection(); });
    AddFieldEdit(descriptionEdit, &QLineEdit::textChanged, [this] { ComposeSection(); });
    AddFieldEdit(videoBox, &QCheckBox::clicked, [this] { ComposeSection(); });
}

void ActionSipCallPanel::Load(const QString &targetText)
{
    {
        LoadScope scope(this);
        targetEdit->setText(targetText);
        descriptionEdit->setText(FieldText::Read(Edited().description, ACTION_TEXT_SIZE));
        // Only the byte value 1 ticks the box; any other value shows it clear.
        videoBox->setChecked(*Edited().enableVideo == 1);
    }
    TakeLoadedShown();
    Revalidate();
}

void ActionSipCallPanel::Revalidate()
{
    qDebug().noquote() << QStringLiteral("%1::Revalidate()").arg(metaObject()->className());
    const bool targetRefused = !TakesTarget();
    const bool descriptionRefused = !TakesDescription();
    ShowWarning(targetWarning, targetRefused);
    ShowWarning(descriptionWarning, descriptionRefused);
    invalid = targetRefused || descriptionRefused;
    ValidateParameters();
}

void ActionSipCallPanel::ComposeSection()
{
    const CommonFields edited = Edited();
    if (!ShowsLoaded(targetEdit) && TakesTarget())
        StoreTarget();
    else
        KeepLoadedTarget();
    ComposeText(edited.entry, edited.description, descriptionEdit, TakesDescription());
    // The video byte follows the box only once the box shows something other than at load, so a
    // stored value such as 2 survives an untouched box.
    if (ShowsLoaded(videoBox))
        KeepLoaded(edited.entry, edited.enableVideo, 1);
    else
        *edited.enableVideo = videoBox->isChecked() ? 1 : 0;
    Revalidate();
}

bool ActionSipCallPanel::TakesTarget()
{
    const QString target = targetEdit->text();
    return AcceptTarget(target) && GENLIB__TextFitsCodePage(target);
}

bool ActionSipCallPanel::TakesDescription() const
{
    return TakesText(descriptionEdit->text());
}

void ActionSipCallPanel::ValidateParameters()
{
    const CommonFields edited = Edited();
    const CommonFields stored = Stored();
    bool changed = MarkChange(descriptionEdit, !FieldText::Same(edited.description, stored.description, ACTION_TEXT_SIZE));
    // MarkChange comes first in the expression, so the target's mark is updated even when the
    // description already changed.
    changed = MarkChange(targetEdit, TargetDiffers()) || changed;
    changed = changed || *edited.kind != *stored.kind || *edited.clientToUse != *stored.clientToUse
              || *edited.enableVideo != *stored.enableVideo;
    // A refused text reports the entry as changed and not valid, even while its bytes still equal
    // the stored ones.
    emit ActionParameters_Changed(invalid || changed, !invalid);
}
