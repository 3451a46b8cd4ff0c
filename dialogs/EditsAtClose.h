#ifndef EDITSATCLOSE_H
#define EDITSATCLOSE_H

#include <QCoreApplication>
#include <QString>
#include <functional>

class QCloseEvent;
class QWidget;
class widget_options_base;

// The close of an options dialog, with what it does to the edits it holds as the shared base panel
// tells them: with Apply on, the installer chooses to write them (the dialog stays open for the
// write), to drop them or (with Yes, No and Cancel) to stay; while edits are held back, since they
// cannot be written, to drop them or to stay. Nothing is asked without edits, nor while the
// program closes (the edits are dropped).
class EditsAtClose
{
    Q_DECLARE_TR_FUNCTIONS(EditsAtClose)

public:
    // The buttons of the question to write: Yes, No and Cancel, or Save and Discard.
    enum class ApplyButtons { YesNoCancel, SaveOrDiscard };
    struct Question
    {
        QWidget *parent; // null: the boxes are windows of their own
        QString title;
        ApplyButtons buttons;
    };

    // Takes the close event of the dialog; dropEdits runs before a close that drops edits. A close
    // that goes ahead releases the base panel.
    static void Close(QCloseEvent *event, QWidget *dialog, widget_options_base *base, const Question &question,
                      const std::function<void()> &dropEdits = nullptr);

private:
    enum class Outcome { Close, Apply, Discard, Stay };

    static Outcome Ask(widget_options_base *base, const Question &question);
    static Outcome AskToApply(const Question &question);
    static Outcome AskToDiscard(const Question &question);
};

#endif
