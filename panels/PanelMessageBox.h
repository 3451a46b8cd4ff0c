#ifndef PANELMESSAGEBOX_H
#define PANELMESSAGEBOX_H

#include <QString>

class QMessageBox;
class QWidget;

// The message boxes of panels and dialogs, in one place. Both are modal, parented to the caller
// and have no default button; a kind outside 1-3 shows nothing.
class PanelMessageBox
{
public:
    // Kind 1 information, 2 warning, 3 critical; one Ok button. The text and the title
    // "Quelt Cordane" are translated in the given context (the caller's class name).
    static void Show(QWidget *parent, const char *context, const QString &text, unsigned char kind);

    // Kind 1 question, 2 warning, 3 critical; Yes and No. True only when Yes was pressed.
    static bool AskYesOrNo(QWidget *parent, const QString &title, const QString &text, unsigned char kind);

    // Runs a box modally, deletes it and returns its answer. A box that opened over another modal
    // window hands that window the keyboard back when it closes.
    static int Run(QMessageBox *box);
};

#endif
