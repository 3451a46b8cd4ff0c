#ifndef FILE_DIALOG_ANSWER_H
#define FILE_DIALOG_ANSWER_H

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

#endif
