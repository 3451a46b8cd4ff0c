/*
 * A start-up dialog with one radio button per backup action. Releasing a button enables Continue
 * once an action is checked, and Continue sends the checked action's keyword by signal. When the
 * dialog is rejected or closed and no keyword has been sent, its parent widget is shown again.
 */
#include "form_backup_choose_on_application_startup.h"
#include "DisabledLook.h"
#include "ui_form_backup_choose_on_application_startup.h"

#include "BackupAnalyzingBox.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <utility>

form_backup_choose_on_application_startup::form_backup_choose_on_application_startup(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_backup_choose_on_application_startup)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setFixedWidth(width());
    setFixedHeight(height());
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Quelt Backup"));
}

form_backup_choose_on_application_startup::~form_backup_choose_on_application_startup()
{
    delete ui;
}

QString form_backup_choose_on_application_startup::CheckedKeyword() const
{
    // Each button is paired with its keyword. The first checked button in this order wins, and
    // none checked gives an empty string.
    const std::pair<const QRadioButton *, const char *> actions[] = {
        {ui->rbReplaceDevice, "ReplaceDevice"},
        {ui->rbRestoreAllSystem, "RestoreAllSystem"},
        {ui->rbRestoreAllSystem_Fast, "RestoreAllSystem_Fast"},
        {ui->rbRestoreSpecificDevices, "RestoreSpecificDevices"},
        {ui->rbRestoreSpecificDevices_Fast, "RestoreSpecificDevices_Fast"},
        {ui->rbViewer, "Viewer"}};
    for (const auto &action : actions)
        if (action.first->isChecked())
            return QLatin1String(action.second);
    return QString();
}

bool form_backup_choose_on_application_startup::IsAnyActionChecked() const
{
    return !CheckedKeyword().isEmpty();
}

void form_backup_choose_on_application_startup::EnableContinueWhenChosen()
{
    // Continue is only ever enabled here; nothing in this dialog disables it again.
    if (IsAnyActionChecked())
        ui->pbContinue->setEnabled(true);
}

void form_backup_choose_on_application_startup::on_rbRestoreAllSystem_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::on_rbRestoreSpecificDevices_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::on_rbRestoreAllSystem_Fast_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::on_rbRestoreSpecificDevices_Fast_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::on_rbReplaceDevice_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::on_rbViewer_released()
{
    EnableContinueWhenChosen();
}

void form_backup_choose_on_application_startup::ShowAnalyzingProgressBox()
{
    BackupAnalyzingBox::Show(progressBox, this);
}

void form_backup_choose_on_application_startup::on_pbContinue_released()
{
    // The progress box is shown first, before the keyword is read.
    ShowAnalyzingProgressBox();
    const QString keyword = CheckedKeyword();
    if (keyword.isEmpty())
        return;
    // This is set before the emit, so a close that happens while the signal is handled leaves the
    // parent hidden.
    keywordSent = true;
    emit BackupChooseOnApplicationStartup(keyword);
}

void form_backup_choose_on_application_startup::ShowOwnerUnlessChosen()
{
    if (!keywordSent && parentWidget())
        parentWidget()->show();
}

void form_backup_choose_on_application_startup::reject()
{
    // QDialog::reject runs first; the parent is shown only if no keyword went out.
    QDialog::reject();
    ShowOwnerUnlessChosen();
}

void form_backup_choose_on_application_startup::closeEvent(QCloseEvent *event)
{
    // The analyzing box is removed with the dialog, and the accepted event lets the close proceed.
    BackupAnalyzingBox::Remove(progressBox);
    event->accept();
    ShowOwnerUnlessChosen();
}
