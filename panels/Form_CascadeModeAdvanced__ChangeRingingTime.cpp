/*
 * A fixed-size modal dialog with a list of ringing times and two confirm buttons. Both buttons
 * record the list's current text and whether it applies to all stages, then close the dialog. The
 * caller reads ChosenTime and ForAllStages once the dialog has closed.
 */
#include "Form_CascadeModeAdvanced__ChangeRingingTime.h"

#include "LazyPopupComboBox.h"
#include "widget_settings_panel.h"

#include <QLabel>
#include <QPushButton>

Form_CascadeModeAdvanced__ChangeRingingTime::Form_CascadeModeAdvanced__ChangeRingingTime(QWidget *parent)
    : QDialog(parent),
      lblChooseRingingTime(new QLabel(tr("Edit Calling Time (s):"), this)),
      cmbChooseRingingTime(new LazyPopupComboBox(this)),
      btnConfirm_ForThisStage(new QPushButton(tr("Change For This Stage"), this)),
      btnConfirm_ForAllStages(new QPushButton(tr("Change For All Stages"), this))
{
    setObjectName(QStringLiteral("Form_CascadeModeAdvanced__ChangeRingingTime"));
    setStyleSheet(widget_settings_panel::HouseStyleSheet());
    lblChooseRingingTime->setObjectName(QStringLiteral("lblChooseRingingTime"));
    lblChooseRingingTime->setGeometry(20, 3, 171, 20);
    cmbChooseRingingTime->setObjectName(QStringLiteral("cmbChooseRingingTime"));
    cmbChooseRingingTime->setGeometry(20, 30, 151, 22);
    cmbChooseRingingTime->addItems(RingingTimes());
    btnConfirm_ForThisStage->setObjectName(QStringLiteral("btnConfirm_ForThisStage"));
    btnConfirm_ForThisStage->setGeometry(20, 70, 151, 23);
    btnConfirm_ForAllStages->setObjectName(QStringLiteral("btnConfirm_ForAllStages"));
    btnConfirm_ForAllStages->setGeometry(20, 100, 151, 23);
    // Must come after the object names are set: it connects each on_<name>_clicked slot to the
    // child with that name.
    QMetaObject::connectSlotsByName(this);
    setFixedSize(192, 135);
    setModal(true);
    setWindowTitle(QStringLiteral("Quelt Cordane"));
}

QStringList Form_CascadeModeAdvanced__ChangeRingingTime::RingingTimes()
{
    QStringList times;
    for (int seconds = 10; seconds <= 120; seconds += 10)
        times << QString::number(seconds);
    return times;
}

void Form_CascadeModeAdvanced__ChangeRingingTime::SetCurrentRingingTime(const QString &time)
{
    // Cleared, so that a dialog shown again and closed without a confirm reports no time from an
    // earlier use.
    chosenTime.clear();
    // A time the list lacks leaves it without a selection, named; a confirm then changes nothing.
    widget_settings_panel::SelectStoredText(cmbChooseRingingTime, time);
}

void Form_CascadeModeAdvanced__ChangeRingingTime::on_btnConfirm_ForThisStage_clicked()
{
    Confirm(false);
}

void Form_CascadeModeAdvanced__ChangeRingingTime::on_btnConfirm_ForAllStages_clicked()
{
    Confirm(true);
}

void Form_CascadeModeAdvanced__ChangeRingingTime::Confirm(bool allStages)
{
    // The text, not the index, is recorded: for example, item 2 gives "30", which the caller
    // stores as it is.
    chosenTime = cmbChooseRingingTime->currentText();
    forAllStages = allStages;
    close();
}
