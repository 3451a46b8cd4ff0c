#ifndef MESSAGEBOX_WATCHER_H
#define MESSAGEBOX_WATCHER_H

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// What a modal message box showed before the watcher answered it.
struct SeenMessageBox
{
    int count = 0;
    QStringList texts; // of every box, in order
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::StandardButtons buttons;
    bool externalLinks = false;
    bool shown() const { return count > 0; }
};

inline QMessageBox *visibleMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Runs `call`; every message box it shows is recorded (the last one kept) and answered by `answer`.
inline SeenMessageBox answerMessageBoxes(const std::function<void()> &call,
                                         const std::function<void(QMessageBox *)> &answer)
{
    SeenMessageBox seen;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox *box = visibleMessageBox();
        if (!box)
            return;
        ++seen.count;
        seen.texts << box->text();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.modality = box->windowModality();
        seen.buttons = box->standardButtons();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.externalLinks = label && label->openExternalLinks();
        answer(box);
    });
    watcher.start();
    call();
    watcher.stop();
    return seen;
}

inline void pressOk(QMessageBox *box)
{
    box->button(QMessageBox::Ok)->click();
}

// The boxes a key was pressed on, in order, and those the key left open (then closed with Ok).
struct StackedBoxAnswers
{
    QStringList answered;
    QStringList leftOpen;
};

// Runs `call`, in which the box with the text `lower` waits while another opens over it: presses
// `upperKey` on the upper box, then `lowerKey` on the lower one, each where the keyboard focus is
// once the box is the active window and holds the focus, as on a desktop.
inline StackedBoxAnswers answerStackedBoxes(const std::function<void()> &call, const QString &lower, Qt::Key upperKey,
                                            Qt::Key lowerKey)
{
    StackedBoxAnswers result;
    bool answering = false;
    answerMessageBoxes(call, [&](QMessageBox *) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (answering || !box || (box->text() == lower && result.answered.isEmpty()))
            return;
        answering = true;
        if (result.answered.contains(box->text())) {
            result.leftOpen << box->text();
            pressOk(box);
        } else {
            result.answered << box->text();
            if (QTest::qWaitFor(
                    [&] { return QApplication::activeWindow() == box && box->isAncestorOf(QApplication::focusWidget()); },
                    30000))
                QTest::keyClick(QApplication::focusWidget(), result.answered.size() == 1 ? upperKey : lowerKey);
        }
        answering = false;
    });
    return result;
}

#endif
