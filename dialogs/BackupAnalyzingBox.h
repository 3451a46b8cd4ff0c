#ifndef BACKUPANALYZINGBOX_H
#define BACKUPANALYZINGBOX_H

class QMessageBox;
class QWidget;

// The busy box shown while a backup file is analysed or a restore runs: a modal message box
// without buttons and with an endless progress bar. It returns at once and takes all input of
// the program's windows until it is hidden.
class BackupAnalyzingBox
{
public:
    // Removes the box in box (if any), then shows a new one owned by owner and keeps it in box.
    static void Show(QMessageBox *&box, QWidget *owner);
    // Hides the box, if there is one, and keeps it.
    static void Hide(QMessageBox *box);
    // Hides and deletes the box, if there is one, and sets box to null.
    static void Remove(QMessageBox *&box);
};

#endif
