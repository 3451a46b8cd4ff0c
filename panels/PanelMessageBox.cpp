/*
 * Builds plain-text, application-modal boxes with no default button and maps kinds 1 to 3 onto an
 * icon table. Run executes the box, deletes it, and returns the button that was pressed.
 */
#include "PanelMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

bool IsKnownKind(unsigned char kind)
{
    return kind >= 1 && kind <= 3;
}

int RunModal(QMessageBox *box)
{
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(static_cast<QPushButton *>(nullptr));
    return PanelMessageBox::Run(box);
}

} // namespace

void PanelMessageBox::Show(QWidget *parent, const char *context, const QString &text, unsigned char kind)
{
    // The table is indexed by kind - 1, so kind 1 takes the first icon; IsKnownKind rejects any
    // other kind before the table is read.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical};
    if (!IsKnownKind(kind))
        return;
    // Passed as UTF-8 bytes so that the text is the translation key in the caller's context.
    // Untranslated text comes back as it was given.
    const QByteArray source = text.toUtf8();
    RunModal(new QMessageBox(icons[kind - 1], QCoreApplication::translate(context, "Quelt Cordane"),
                             QCoreApplication::translate(context, source.constData()), QMessageBox::Ok,
                             parent));
}

bool PanelMessageBox::AskYesOrNo(QWidget *parent, const QString &title, const QString &text, unsigned char kind)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Critical};
    if (!IsKnownKind(kind))
        return false;
    return RunModal(new QMessageBox(icons[kind - 1], title, text, QMessageBox::Yes | QMessageBox::No, parent))
           == QMessageBox::Yes;
}

int PanelMessageBox::Run(QMessageBox *box)
{
    // The window below may close while the nested loop runs, and the parent may delete the box.
    const QPointer<QWidget> below = QApplication::activeModalWidget();
    QPointer<QMessageBox> guard(box);
    const int answer = box->exec();
    // Deleted through the guard: if the parent deleted the box during exec, the pointer is null
    // and the delete does nothing.
    delete guard.data();
    if (below && below->isVisible())
        below->activateWindow();
    return answer;
}
