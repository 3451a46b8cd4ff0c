// The main window's handling of the errors that end a backup or a restore.
#include "MainWindow.h"

namespace {
// The message kind and text of an error code; kind 0 shows nothing.
struct BackupErrorMessage
{
    unsigned char kind;
    QString text;
};

BackupErrorMessage backupErrorMessage(int code, const QString &text)
{
    switch (code) {
    case 1:
        return {2, MainWindow::tr("Backup file corrupted, please try again.")};
    case 16:
        return {2, MainWindow::tr("An error occurred while restore backup on %1 device is ongoing, please try again!")
                       .arg(text)};
    case 32:
        return {2, MainWindow::tr("Sorry, but you cannot restore the backup on this/these device/s Bilo because your "
                                  "bootloader version is not updated. Please contact the customer service!")};
    case 64:
        return {2, MainWindow::tr("The procedure will be interrupted because %1 is connected to Quelt Cloud. "
                                  "Please disconnect the device/s to use this function.")
                       .arg(text)};
    case 128:
        return {2, MainWindow::tr("An error occurred during the backup restoring process on the device  %1! "
                                  "Please try again!")
                       .arg(text)};
    case 256: {
        // The reason the system gave, when a file could not be saved, follows the usual text.
        const QString damaged = MainWindow::tr("Damaged file, try again or contact the customer service.");
        return {2, text.isEmpty() ? damaged : damaged + QStringLiteral("\n\n") + text};
    }
    case 512:
        return {2, MainWindow::tr("An error occurred during the backup creation on Bilo devices!")};
    case 1024:
        return {2, text};
    case 2048:
        return {5, text};
    default:
        return {0, QString()};
    }
}
} // namespace

void MainWindow::OnBackupError(int code, QString text)
{
    ResetBackupDialogs();
    emit StartReleaseProcedure();
    OnResetMainWindow();
    const BackupErrorMessage message = backupErrorMessage(code, text);
    if (message.kind != 0)
        OnViewMessageBox(message.text, message.kind);
}
