#ifndef WINDOW_LAYOUT_CHECK_H
#define WINDOW_LAYOUT_CHECK_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMovie>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "messagebox_watcher.h"

// Walks a shown window, every page of every tab widget in turn, and lists what a person cannot
// read or use: a control in sight (not hidden, not wholly cut away) that is smaller than its
// minimum size hint (an editor: than one line of its text in its frame), that its parents cut, a
// combo box whose current text is cut, a word-wrapped label cut at the bottom, a tab whose text is
// wider than the tab. Each fault names the widget by its path of object names (class names where
// a widget has none) and gives its size and what it needs. Tabs are switched as the installer
// switches them (a window may resize itself for a page); a box a page shows on the way is
// answered with OK.
class WindowLayoutCheck
{
public:
    // The frame an editor draws around its text, on each side.
    static constexpr int EditorFrame = 2;

    // With a shots folder, a picture of each page walked is saved there as "<name> <page>.png".
    static QStringList Faults(QWidget *window, const QString &shotsFolder = QString(), const QString &name = QString())
    {
        QMap<QString, QString> faults;
        CollectFaults(window, faults);
        SaveShot(window, shotsFolder, name);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                answerMessageBoxes([&] { tabs->setCurrentIndex(page); }, pressOk);
                CollectFaults(window, faults);
                if (tabs->isVisible())
                    SaveShot(window, shotsFolder, QStringLiteral("%1 %2 %3").arg(name, tabs->objectName()).arg(page));
            }
            answerMessageBoxes([&] { tabs->setCurrentIndex(shown); }, pressOk);
        }
        return faults.values();
    }

    // The path of object names from below the window down to the widget.
    static QString PathOf(const QWidget *widget, const QWidget *window)
    {
        QStringList names;
        for (const QWidget *step = widget; step && step != window; step = step->parentWidget())
            names.prepend(step->objectName().isEmpty() ? QString::fromLatin1(step->metaObject()->className())
                                                       : step->objectName());
        return names.join(QLatin1Char('/'));
    }

private:
    static void SaveShot(QWidget *window, const QString &folder, const QString &name)
    {
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    static void CollectFaults(QWidget *window, QMap<QString, QString> &faults)
    {
        QApplication::processEvents();
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible() || !IsControlOfTheForm(widget, window) || !IsControl(widget))
                continue;
            const QRect shown = ShownPart(widget, window);
            if (shown.isEmpty())
                continue; // wholly out of sight, as if hidden
            const QString path = PathOf(widget, window);
            for (const QString &fault : {SizeFault(widget), PlacementFault(widget, window, shown), TabTextFault(widget)})
                if (!fault.isEmpty())
                    faults.insert(path + fault, path + QStringLiteral(": ") + fault);
        }
    }

    // Parts that complex widgets build for themselves are their own business.
    static bool IsControlOfTheForm(const QWidget *widget, const QWidget *window)
    {
        if (widget->isWindow() || qobject_cast<const QScrollBar *>(widget)
            || widget->objectName().startsWith(QLatin1String("qt_")))
            return false;
        for (const QWidget *owner = widget->parentWidget(); owner && owner != window; owner = owner->parentWidget())
            if (qobject_cast<const QComboBox *>(owner) || qobject_cast<const QAbstractSpinBox *>(owner)
                || qobject_cast<const QAbstractButton *>(owner) || qobject_cast<const QLineEdit *>(owner)
                || qobject_cast<const QTabBar *>(owner) || qobject_cast<const QCalendarWidget *>(owner)
                || qobject_cast<const QAbstractItemView *>(owner) || qobject_cast<const QProgressBar *>(owner)
                || owner->isWindow())
                return false;
        return true;
    }

    static QString Size(const QSize &size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

    static QString SizeFault(QWidget *widget)
    {
        // Containers are squeezed only through their controls, which tell for themselves.
        if (qobject_cast<QGroupBox *>(widget) || qobject_cast<QTabWidget *>(widget)
            || qobject_cast<QAbstractScrollArea *>(widget))
            return QString();
        QSize needed = widget->minimumSizeHint();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->hasScaledContents() || IsEmpty(label))
                return QString();
            if (label->wordWrap())
                needed = QSize(0, label->heightForWidth(label->width()));
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            needed.setWidth(ComboNeededWidth(combo));
        // An editor needs room for one line of its text inside its frame; Qt's hint adds margins
        // of its own taste on top.
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget))
            needed.setHeight(widget->fontMetrics().height() + 2 * EditorFrame);
        if (!needed.isValid() || (widget->width() >= needed.width() && widget->height() >= needed.height()))
            return QString();
        return QStringLiteral("is %1, needs %2").arg(Size(widget->size()), Size(needed));
    }

    // A combo box shows its current text; the list that opens is as wide as its longest item.
    static int ComboNeededWidth(QComboBox *combo)
    {
        const QFontMetrics metrics = combo->fontMetrics();
        // Qt's hint makes room for seven x's in an empty list, else for the longest item.
        int longest = combo->count() == 0 ? 7 * metrics.horizontalAdvance(QLatin1Char('x')) : 0;
        for (int item = 0; item < combo->count(); ++item)
            longest = qMax(longest, metrics.horizontalAdvance(combo->itemText(item)));
        return combo->minimumSizeHint().width() - longest + metrics.horizontalAdvance(combo->currentText());
    }

    // The part of the widget, in the window's coordinates, that its parents leave in sight; a
    // scroll area shows its contents in parts on purpose.
    static QRect ShownPart(QWidget *widget, QWidget *window)
    {
        QRect shown = widget->rect();
        for (QWidget *step = widget; step != window; step = step->parentWidget()) {
            QWidget *parent = step->parentWidget();
            if (qobject_cast<QAbstractScrollArea *>(parent->parentWidget()))
                return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
            shown.translate(step->pos());
            shown &= parent->rect();
        }
        return shown;
    }

    static bool IsEmpty(const QLabel *label)
    {
        return label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie();
    }

    static QString PlacementFault(QWidget *widget, QWidget *window, const QRect &shown)
    {
        if (auto *label = qobject_cast<QLabel *>(widget); label && IsEmpty(label))
            return QString();
        const QRect whole(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (shown == whole)
            return QString();
        return QStringLiteral("is %1, its parents show %2").arg(Size(whole.size()), Size(shown.size()));
    }

    // A plain container matters only through the controls in it.
    static bool IsControl(const QWidget *widget)
    {
        return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
               || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget)
               || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QGroupBox *>(widget)
               || qobject_cast<const QTabWidget *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
               || qobject_cast<const QProgressBar *>(widget) || qobject_cast<const QCalendarWidget *>(widget)
               || qobject_cast<const QTabBar *>(widget);
    }

    static QString TabTextFault(QWidget *widget)
    {
        auto *bar = qobject_cast<QTabBar *>(widget);
        if (!bar || bar->elideMode() != Qt::ElideNone)
            return QString();
        const QFontMetrics metrics(TabFont(bar));
        QStringList cut;
        for (int tab = 0; tab < bar->count(); ++tab) {
            const int iconRoom = bar->tabIcon(tab).isNull() ? 0 : bar->iconSize().width() + 12;
            const int needed = metrics.horizontalAdvance(bar->tabText(tab)) + iconRoom + 4;
            if (bar->isTabVisible(tab) && bar->tabRect(tab).width() < needed)
                cut << QStringLiteral("\"%1\" is %2 wide, needs %3").arg(bar->tabText(tab)).arg(bar->tabRect(tab).width())
                           .arg(needed);
        }
        return cut.isEmpty() ? QString() : QStringLiteral("tab text cut: ") + cut.join(QStringLiteral("; "));
    }

    // The font the style sheets give the tabs: the bar's own, with the size and weight of the last
    // "QTabBar::tab" rule on the way up that sets them.
    static QFont TabFont(const QTabBar *bar)
    {
        QFont font = bar->font();
        QStringList sheets{qApp->styleSheet()};
        for (const QWidget *owner = bar; owner; owner = owner->parentWidget())
            sheets.insert(1, owner->styleSheet());
        static const QRegularExpression rule(QStringLiteral("QTabBar::tab\\s*\\{([^}]*)\\}"));
        static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
        for (const QString &sheet : sheets) {
            for (auto match = rule.globalMatch(sheet); match.hasNext();) {
                const QString body = match.next().captured(1);
                for (const QString &declaration : body.split(QLatin1Char(';'))) {
                    const QString name = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
                    const QString value = declaration.section(QLatin1Char(':'), 1).trimmed();
                    if (name != QLatin1String("font") && name != QLatin1String("font-size")
                        && name != QLatin1String("font-weight"))
                        continue;
                    if (const auto size = pixels.match(value); size.hasMatch())
                        font.setPixelSize(size.captured(1).toInt());
                    if (value.contains(QLatin1String("bold")))
                        font.setBold(true);
                }
            }
        }
        return font;
    }
};

#endif
