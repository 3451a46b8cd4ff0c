#ifndef BACKUPFILECHOICE_H
#define BACKUPFILECHOICE_H

#include <QString>

class QWidget;

// The folder of the last chosen system backup file, shared by every backup and restore dialog.
class BackupFileChoice
{
public:
    // The remembered folder, the start of the next file dialog.
    static QString LastFolder();
    // Remembers the folder of path; an empty path (a cancelled choice) changes nothing.
    static void RememberFolderOf(const QString &path);
    // The file dialogs of the backup dialogs, over dialog, with their caption and filter translated
    // in the dialog's context; empty when cancelled.
    static QString AskForFileToOpen(QWidget *dialog, const QString &startDirectory);
    static QString AskForFileToSave(QWidget *dialog, const QString &startDirectory);
};

#endif
