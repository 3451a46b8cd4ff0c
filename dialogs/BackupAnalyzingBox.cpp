/*
 * Creates, hides and deletes the busy message box through a pointer that the caller keeps; Show
 * calls Remove first, so an older box held in that pointer is deleted before the new one replaces
 * it.
 */
#include "BackupAnalyzingBox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QProgressBar>

void BackupAnalyzingBox::Show(QMessageBox *&box, QWidget *owner)
{
    Remove(box);
    box = new QMessageBox(owner);
    box->setWindowTitle(QStringLiteral("Quelt Cordane"));
    box->setText(QStringLiteral("Analyzing .sbkq file. Please wait ...      "));
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::NoButton);
    auto *bar = new QProgressBar(box);
    // A range of 0 to 0 makes the bar run endlessly, because there is no progress to report.
    bar->setRange(0, 0);
    bar->setFixedHeight(8);
    bar->setFixedWidth(175);
    bar->setStyleSheet(QStringLiteral("QProgressBar::chunk {background: #1576bb;}"));
    // The bar is added only when the box's layout is a grid; with any other layout the box shows
    // without it.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addWidget(bar, 1, 2);
    box->show();
}

void BackupAnalyzingBox::Hide(QMessageBox *box)
{
    if (box)
        box->hide();
}

void BackupAnalyzingBox::Remove(QMessageBox *&box)
{
    if (!box)
        return;
    box->hide();
    delete box;
    box = nullptr;
}
