#ifndef FILE_DIALOG_ANSWER_H
#define FILE_DIALOG_ANSWER_H

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Answers a file dialog as a person who types the whole path into its name field and accepts.
// `selectFile` alone leaves the field as it is while the field holds the keyboard, and the dialog
// then takes whatever its list shows selected.
inline void answerFileDialog(QFileDialog *files, const QString &path)
{
    files->selectFile(path);
    if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    static_cast<QDialog *>(files)->accept();
}

// Answers, as above, the file dialog that shows as the active modal window; false when none shows.
inline bool answerShownFileDialog(const QString &path)
{
    auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!files || !files->isVisible())
        return false;
    answerFileDialog(files, path);
    return true;
}

#endif
