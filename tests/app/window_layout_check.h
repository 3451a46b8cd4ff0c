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
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMovie>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include "drawn_area.h"
#include "messagebox_watcher.h"

// Walks a shown window, every page of every tab widget in turn (a tab widget on a page with that
// page shown), and lists what a person cannot read or use: a visible control that is 0 px or
// smaller than its minimum size hint in either direction (an editor: than one line of its text in
// its frame), that its parents cut, that lies across the top line of its group's frame, a combo box
// whose current text is cut, a word-wrapped label cut at the bottom, a tab whose text is wider than
// the tab, a table header or item text wider than its column or a header title the header draws
// elided (unless the view elides it and the item's tool tip holds the whole text), two controls
// that draw text or take input drawing over each other (by what they draw: DrawnArea), a window of
// fixed size that changes its size for a page. Only a hidden control, or one scrolled out of a
// scroll area's viewport, is out of sight. Each fault names the widget by its path of object names
// (class names where a widget has none) and gives its size and what it needs. Tabs are switched as
// the installer switches them (a window may resize itself for a page); a box a page shows on the
// way is answered with OK.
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
        const QSize fixedSize = window->minimumSize() == window->maximumSize() ? window->size() : QSize();
        WalkTabWidgetsIn(window, window, {fixedSize, shotsFolder, name}, faults);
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

    // The size a control needs to be read and used; invalid where its controls tell for it.
    static QSize NeededSize(QWidget *widget)
    {
        // Containers are squeezed only through their controls, which tell for themselves.
        if (qobject_cast<QGroupBox *>(widget) || qobject_cast<QTabWidget *>(widget)
            || qobject_cast<QAbstractScrollArea *>(widget))
            return QSize();
        QSize needed = widget->minimumSizeHint();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->hasScaledContents())
                return QSize();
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
        return needed;
    }

    // The column titles the header cuts without the whole title in a tool tip: a section narrower
    // than the width Qt's header gives it when it sizes the column to it, or one the header draws
    // elided.
    static QStringList CutTitles(QHeaderView *header)
    {
        QStringList cut;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            const QVariant toolTip = header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole);
            if (ShowsWholeTextElsewhere(header, text, toolTip))
                continue;
            const int size = header->sectionSize(section);
            if (const int needed = header->sectionSizeHint(section); size < needed)
                cut << QStringLiteral("\"%1\" is %2 wide, needs %3").arg(text).arg(size).arg(needed);
            else if (DrawsTitleElided(header, section))
                cut << QStringLiteral("\"%1\" is %2 wide, drawn elided").arg(text).arg(size);
        }
        return cut;
    }

private:
    struct Walk
    {
        QSize fixedSize;
        QString shotsFolder;
        QString name;
    };

    // Every page of every tab widget in the widget, and in each page the tab widgets in it.
    static void WalkTabWidgetsIn(QWidget *window, QWidget *widget, const Walk &walk, QMap<QString, QString> &faults)
    {
        if (auto *tabs = qobject_cast<QTabWidget *>(widget); tabs && widget != window) {
            WalkTabPages(window, tabs, walk, faults);
            return;
        }
        for (QTabWidget *tabs : widget->findChildren<QTabWidget *>())
            if (!OuterTabWidget(tabs, widget))
                WalkTabPages(window, tabs, walk, faults);
    }

    static void WalkTabPages(QWidget *window, QTabWidget *tabs, const Walk &walk, QMap<QString, QString> &faults)
    {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            answerMessageBoxes([&] { tabs->setCurrentIndex(page); }, pressOk);
            CollectFaults(window, faults);
            if (walk.fixedSize.isValid() && window->size() != walk.fixedSize)
                faults.insert(tabs->objectName() + tabs->tabText(page),
                              QStringLiteral("a window of fixed size %1 is %2 on page \"%3\" of %4")
                                  .arg(Size(walk.fixedSize), Size(window->size()), tabs->tabText(page), tabs->objectName()));
            if (tabs->isVisible())
                SaveShot(window, walk.shotsFolder, QStringLiteral("%1 %2 %3").arg(walk.name, tabs->objectName()).arg(page));
            WalkTabWidgetsIn(window, tabs->widget(page), walk, faults);
        }
        answerMessageBoxes([&] { tabs->setCurrentIndex(shown); }, pressOk);
    }

    // Whether a tab widget lies between the tab widget and the widget.
    static bool OuterTabWidget(const QWidget *tabs, const QWidget *widget)
    {
        for (const QWidget *owner = tabs->parentWidget(); owner != widget; owner = owner->parentWidget())
            if (qobject_cast<const QTabWidget *>(owner))
                return true;
        return false;
    }

    static void SaveShot(QWidget *window, const QString &folder, const QString &name)
    {
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    static void CollectFaults(QWidget *window, QMap<QString, QString> &faults)
    {
        QApplication::processEvents();
        QList<QWidget *> drawing;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible() || !IsControlOfTheForm(widget, window) || !IsControl(widget)
                || IsScrolledAway(widget, window))
                continue;
            if (DrawnArea::DrawsTextOrTakesInput(widget))
                drawing << widget;
            const QRect shown = ShownPart(widget, window);
            const QString path = PathOf(widget, window);
            for (const QString &fault : {SizeFault(widget), PlacementFault(widget, window, shown), TabTextFault(widget),
                                         HeaderTextFault(widget), ItemTextFault(widget), GroupFrameFault(widget)})
                if (!fault.isEmpty())
                    faults.insert(path + fault, path + QStringLiteral(": ") + fault);
        }
        InsertOverlapFaults(drawing, window, faults);
    }

    // No two controls that draw text or take input draw over each other, siblings or not.
    static void InsertOverlapFaults(const QList<QWidget *> &controls, QWidget *window, QMap<QString, QString> &faults)
    {
        QVector<QRegion> drawn;
        for (QWidget *control : controls)
            drawn << DrawnInWindow(control, window);
        for (int first = 0; first < controls.size(); ++first)
            for (int second = first + 1; second < controls.size(); ++second) {
                const QRect common = (drawn[first] & drawn[second]).boundingRect();
                if (common.isEmpty())
                    continue;
                QStringList pair{PathOf(controls[first], window), PathOf(controls[second], window)};
                pair.sort();
                faults.insert(pair.join(QLatin1Char('+')),
                              QStringLiteral("%1 and %2 draw over each other: %3 at %4, %5")
                                  .arg(pair[0], pair[1], Size(common.size())).arg(common.x()).arg(common.y()));
            }
    }

    // What the control draws, in the window's coordinates, less what its parents cut.
    static QRegion DrawnInWindow(QWidget *control, QWidget *window)
    {
        QRegion drawn = DrawnArea::Of(control);
        for (QWidget *step = control; step != window; step = step->parentWidget()) {
            drawn &= step->rect();
            drawn.translate(step->pos());
        }
        return drawn;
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
        if (auto *label = qobject_cast<QLabel *>(widget); label && IsEmpty(label))
            return QString();
        if (widget->width() <= 0 || widget->height() <= 0)
            return QStringLiteral("is %1, squashed away").arg(Size(widget->size()));
        const QSize needed = NeededSize(widget);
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

    // A widget inside a scroll area's viewport that lies wholly outside the viewport's rectangle.
    static bool IsScrolledAway(QWidget *widget, QWidget *window)
    {
        for (QWidget *step = widget; step != window; step = step->parentWidget()) {
            QWidget *viewport = step->parentWidget();
            if (qobject_cast<QAbstractScrollArea *>(viewport->parentWidget()))
                return !QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()).intersects(viewport->rect());
        }
        return false;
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

    // The group's frame draws its top line two pixels above the room it gives its contents; a
    // control may touch that line but not lie across it.
    static QString GroupFrameFault(QWidget *widget)
    {
        auto *group = qobject_cast<QGroupBox *>(widget->parentWidget());
        if (!group)
            return QString();
        if (auto *label = qobject_cast<QLabel *>(widget); label && IsEmpty(label))
            return QString();
        const int frameLine = group->contentsRect().top() - 2;
        if (widget->y() >= frameLine || widget->geometry().bottom() < frameLine)
            return QString();
        return QStringLiteral("is %1 at %2, %3, across the top line of %4's frame at %5")
            .arg(Size(widget->size())).arg(widget->x()).arg(widget->y()).arg(group->objectName()).arg(frameLine);
    }

    // A text the view cuts is whole only where it elides and the tool tip shows the whole text.
    static bool ShowsWholeTextElsewhere(const QAbstractItemView *view, const QString &text, const QVariant &toolTip)
    {
        return view->textElideMode() != Qt::ElideNone && toolTip.toString() == text;
    }

    static QHeaderView *HorizontalHeader(QWidget *widget)
    {
        if (auto *table = qobject_cast<QTableView *>(widget))
            return table->horizontalHeader();
        if (auto *tree = qobject_cast<QTreeView *>(widget))
            return tree->header();
        return nullptr;
    }

    static QString HeaderTextFault(QWidget *widget)
    {
        QHeaderView *header = HorizontalHeader(widget);
        if (!header || header->isHidden() || !header->model())
            return QString();
        const QStringList cut = CutTitles(header);
        return cut.isEmpty() ? QString() : QStringLiteral("column title cut: ") + cut.join(QStringLiteral("; "));
    }

    // Whether the header draws the section's title elided: drawn as the header elides, the section
    // differs from the section drawn with the whole title.
    static bool DrawsTitleElided(QHeaderView *header, int section)
    {
        const Qt::TextElideMode elide = header->textElideMode();
        if (elide == Qt::ElideNone)
            return false;
        const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                         header->viewport()->height());
        const QImage drawn = header->viewport()->grab(rect).toImage();
        header->setTextElideMode(Qt::ElideNone);
        const QImage whole = header->viewport()->grab(rect).toImage();
        header->setTextElideMode(elide);
        return drawn != whole;
    }

    // Each item's text on one line, or wrapped where the view wraps and the row is tall enough.
    static QString ItemTextFault(QWidget *widget)
    {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || qobject_cast<QHeaderView *>(widget) || !view->model())
            return QString();
        QStringList cut;
        ForEachItem(view, view->rootIndex(), [&](const QModelIndex &index) {
            const QString text = index.data().toString();
            const QRect cell = view->visualRect(index);
            if (text.isEmpty() || cell.isEmpty() || view->indexWidget(index)
                || ShowsWholeTextElsewhere(view, text, index.data(Qt::ToolTipRole)))
                return;
            const QRect room = TextRoom(view, index, cell);
            const QFontMetrics metrics(index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>()
                                                                           : view->font());
            const int flags = WrapsText(view) ? int(Qt::TextWordWrap) : 0;
            const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 10000)), flags, text);
            if (needed.width() > room.width() || needed.height() > room.height())
                cut << QStringLiteral("\"%1\" needs %2, has %3").arg(text, Size(needed.size()), Size(room.size()));
        });
        return cut.isEmpty() ? QString() : QStringLiteral("item text cut: ") + cut.join(QStringLiteral("; "));
    }

    static bool WrapsText(const QAbstractItemView *view)
    {
        if (auto *table = qobject_cast<const QTableView *>(view))
            return table->wordWrap();
        if (auto *tree = qobject_cast<const QTreeView *>(view))
            return tree->wordWrap();
        if (auto *list = qobject_cast<const QListView *>(view))
            return list->wordWrap();
        return false;
    }

    template <class Visit> static void ForEachItem(QAbstractItemView *view, const QModelIndex &parent, const Visit &visit)
    {
        const QAbstractItemModel *model = view->model();
        auto *tree = qobject_cast<QTreeView *>(view);
        for (int row = 0; row < model->rowCount(parent); ++row)
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                visit(index);
                if (column == 0 && tree && tree->isExpanded(index))
                    ForEachItem(view, index, visit);
            }
    }

    // Where the item's text goes: the cell less its icon and check box, less the text's margins.
    static QRect TextRoom(QAbstractItemView *view, const QModelIndex &index, const QRect &cell)
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = cell;
        option.text = index.data().toString();
        option.features = QStyleOptionViewItem::HasDisplay;
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.icon = icon;
            const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
            option.decorationSize = icon.actualSize(view->iconSize().isValid() ? view->iconSize() : QSize(small, small));
        }
        if (index.data(Qt::CheckStateRole).isValid())
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).adjusted(margin, 0, -margin, 0);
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
