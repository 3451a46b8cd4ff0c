/*
 * Turns the close event of an options dialog into one of four outcomes and acts on it. Ask reads
 * the base panel (Apply enabled, edits held back, program closing) and picks close, apply, discard
 * or stay, asking the installer only when there is a real choice. Apply and Stay ignore the event,
 * so the dialog remains. Discard and Close release the base panel from this dialog and accept the
 * event.
 */
#include "EditsAtClose.h"

#include "widget_options_base.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>

void EditsAtClose::Close(QCloseEvent *event, QWidget *dialog, widget_options_base *base, const Question &question,
                         const std::function<void()> &dropEdits)
{
    switch (Ask(base, question)) {
    case Outcome::Apply:
        // The event is ignored before the write starts, so the dialog stays open while the base
        // panel writes the edits.
        event->ignore();
        base->on_btnApplyAllChanges_clicked();
        return;
    case Outcome::Stay:
        event->ignore();
        return;
    case Outcome::Discard:
        if (dropEdits)
            dropEdits();
        break;
    case Outcome::Close:
        break;
    }
    base->ReleaseFromHolder(dialog);
    // QDialog's own handling would reject, which the options dialogs make do nothing.
    event->accept();
}

EditsAtClose::Outcome EditsAtClose::Ask(widget_options_base *base, const Question &question)
{
    const bool applicable = base->IsApplyChangesButtonEnabled();
    // Apply off and nothing held back means there are no edits, so the dialog closes without a
    // question.
    if (!applicable && !base->HoldsBackEdits())
        return Outcome::Close;
    // While the program closes no write starts any more: the edits go unasked (Shift+Update's
    // question named them).
    if (base->IsProgramClosing())
        return Outcome::Discard;
    // Applicable edits get the write question; edits held back with Apply off can only be
    // discarded or kept.
    return applicable ? AskToApply(question) : AskToDiscard(question);
}

EditsAtClose::Outcome EditsAtClose::AskToApply(const Question &question)
{
    QMessageBox box(QMessageBox::Information, question.title, tr("The device settings has been modified."),
                    QMessageBox::NoButton, question.parent);
    box.setInformativeText(tr("Do you want to save your changes?"));
    if (question.buttons == ApplyButtons::SaveOrDiscard) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard);
        box.button(QMessageBox::Save)->setText(tr("Save"));
        box.button(QMessageBox::Discard)->setText(tr("Discard"));
        box.setDefaultButton(QMessageBox::Save);
        // Any answer other than Save drops the edits: this form of the box offers no way to stay.
        return box.exec() == QMessageBox::Save ? Outcome::Apply : Outcome::Discard;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Outcome::Apply;
    case QMessageBox::No:
        return Outcome::Discard;
    default:
        // Cancel, or any other result of the box, keeps the dialog open with its edits.
        return Outcome::Stay;
    }
}

EditsAtClose::Outcome EditsAtClose::AskToDiscard(const Question &question)
{
    QMessageBox box(QMessageBox::Warning, question.title, tr("The device settings has been modified."),
                    QMessageBox::Discard | QMessageBox::Cancel, question.parent);
    box.setInformativeText(tr("Some values are not valid: the changes cannot be applied until they are "
                              "corrected. Do you want to discard your changes?"));
    box.setDefaultButton(QMessageBox::Cancel);
    // Cancel is the default button, so Enter keeps the edits and the dialog.
    return box.exec() == QMessageBox::Discard ? Outcome::Discard : Outcome::Stay;
}
