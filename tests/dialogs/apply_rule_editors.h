#ifndef APPLY_RULE_EDITORS_H
#define APPLY_RULE_EDITORS_H

#include "apply_rule_session.h"
#include "widget_address_book.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <memory>

// The row a row or entry editor writes: on a table page or an address book whose pressed row opens
// an editor, only the row the editor shows may change when it is saved. Checked once for each such
// list of the dialog: a press that slides onto another row before its release, and, in an address
// book, a press on a row of a kind the book cannot edit after a row it can.
namespace ApplyRule {

// The settings panel that holds the widget, if one does.
inline QWidget *PanelOf(QWidget *widget)
{
    for (QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget())
        if (holder->inherits("widget_settings_panel"))
            return holder;
    return nullptr;
}

// What the panel shows of a row, but in its list of rows: the values of its reachable controls and
// the texts of its other lists (the devices a pressed apartment calls).
inline QStringList PanelShows(QWidget *panel, const QAbstractItemView *rows)
{
    QStringList shown;
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        if (IsInputControl(widget) && IsReachable(widget))
            shown << ControlName(widget) + QLatin1Char('=') + ShownValue(widget);
        auto *list = qobject_cast<QAbstractItemView *>(widget);
        if (!list || list == rows || !list->isVisible() || qobject_cast<QHeaderView *>(list) || !list->model())
            continue;
        const QAbstractItemModel *model = list->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                shown << model->index(row, column).data().toString();
    }
    return shown;
}

// The first text field of the panel a person can reach.
inline QLineEdit *ReachableTextField(QWidget *panel)
{
    for (auto *field : panel->findChildren<QLineEdit *>())
        if (IsInputControl(field) && IsReachable(field))
            return field;
    return nullptr;
}

inline QPoint RowPoint(QAbstractItemView *rows, int row)
{
    return rows->visualRect(rows->model()->index(row, 0)).center();
}

// A press on one row that slides onto another before its release. The release comes from a timer:
// in a list with drag and drop the slide starts a drag, which waits for it in a loop of its own.
inline void SlideRow(QAbstractItemView *rows, int from, int to)
{
    rows->scrollTo(rows->model()->index(to, 0));
    rows->scrollTo(rows->model()->index(from, 0));
    QWidget *viewport = rows->viewport();
    const QPoint start = RowPoint(rows, from);
    const QPoint end = RowPoint(rows, to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    const auto released = std::make_shared<bool>(false);
    QTimer::singleShot(0, viewport, [viewport, end, released] {
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        *released = true;
    });
    // QTest moves the pointer with no button held: the moves go to the list as the system sends them.
    for (const QPoint &point : {(start + end) / 2, end}) {
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTRY_VERIFY_WITH_TIMEOUT(*released, 30000);
}

// A list of rows whose pressed row opens an editor, with the rows the check presses.
struct EditorTarget
{
    QList<TabStep> route;
    QPointer<QAbstractItemView> rows;
    QPointer<QWidget> panel;
    QString name;
    // A row whose press shows it in the editor, and a row beside it.
    int shown = 0;
    int beside = 1;
    // The editor's text field that the check types into.
    QPointer<QLineEdit> field;
    // Rows of kinds the list cannot edit (in an address book).
    QList<int> foreign;
};

// What one run over a target saw: what the panel showed once the rows were pressed, and what Apply
// handed over after the edit and Save.
struct EditorRun
{
    QStringList shown;
    Places written;
};

class EditorTargetCheck
{
public:
    EditorTargetCheck(DialogSession &session, const QList<Control> &controls) : session(session), controls(controls) {}

    QStringList Faults()
    {
        QStringList faults;
        const QList<EditorTarget> targets = Targets();
        found = targets.size();
        for (const EditorTarget &target : targets) {
            if (qEnvironmentVariableIsSet("CORDANE_APPLY_RULE_VERBOSE"))
                qInfo().noquote() << "EDITOR" << target.name << "row" << target.shown << "beside" << target.beside
                                  << "field" << ControlName(target.field) << "rows of other kinds" << target.foreign;
            const EditorRun shownRow =
                Edit(target, [&](QAbstractItemView *rows) { PressRowAgain(rows, target.shown); });
            faults << SlideFaults(target, shownRow);
            for (int foreign : target.foreign)
                faults << ForeignRowFaults(target, shownRow, foreign);
        }
        return faults;
    }

    // The lists of rows whose pressed row opens an editor that the last check found.
    int Found() const { return found; }

private:
    // The lists of rows whose pressed row opens an editor, found on one opening by pressing their rows.
    QList<EditorTarget> Targets()
    {
        QList<EditorTarget> targets;
        QSet<QAbstractItemView *> seen;
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            for (const QList<TabStep> &route : Routes()) {
                ShowRoute(route);
                QCoreApplication::processEvents();
                for (QAbstractItemView *rows : ShownRowLists(session.Dialog())) {
                    if (seen.contains(rows) || qobject_cast<QHeaderView *>(rows) || rows->model()->rowCount() < 2)
                        continue;
                    seen.insert(rows);
                    EditorTarget target{route, rows, PanelOf(rows)};
                    if (target.panel && FindEditor(target))
                        targets << target;
                }
            }
        }
        session.Close();
        return targets;
    }

    // The tab routes of the controls, each once.
    QList<QList<TabStep>> Routes() const
    {
        QStringList names;
        QList<QList<TabStep>> routes;
        for (const Control &control : controls)
            if (!names.contains(RouteName(control.route))) {
                names << RouteName(control.route);
                routes << control.route;
            }
        return routes;
    }

    // The row to press and the field to type into: the first row whose press shows a text field
    // with a Save button (in an address book a row of a kind it offers), or else, where the pressed
    // row is written at once (the apartments), the first row, when two rows show differently.
    static bool FindEditor(EditorTarget &target)
    {
        QAbstractItemView *rows = target.rows;
        auto *book = qobject_cast<widget_address_book *>(target.panel.data());
        for (int row : book ? OfferedBookRows(book) : RowsOf(rows)) {
            PressRowAgain(rows, row);
            QLineEdit *field = ReachableTextField(target.panel);
            if (field && SaveButtonOf(field, target.panel)) {
                target.shown = row;
                target.field = field;
                break;
            }
        }
        if (!target.field && !book) {
            PressRowAgain(rows, 0);
            const QStringList first = PanelShows(target.panel, rows);
            target.field = ReachableTextField(target.panel);
            PressRowAgain(rows, 1);
            if (PanelShows(target.panel, rows) == first)
                target.field.clear();
        }
        if (!target.field)
            return false;
        target.beside = target.shown > 0 ? target.shown - 1 : target.shown + 1;
        target.name = RouteName(target.route) + QStringLiteral(" | ") + ControlName(rows);
        if (book)
            target.foreign = ForeignBookRows(book);
        return true;
    }

    static QList<int> RowsOf(QAbstractItemView *rows)
    {
        QList<int> all;
        for (int row = 0; row < rows->model()->rowCount(); ++row)
            all << row;
        return all;
    }

    // Whether the book's type list offers the kind.
    static bool Offers(widget_address_book *book, quint16 kind)
    {
        const QString text = widget_address_book::ElementTypeText(kind);
        return !text.isEmpty() && book->findChild<QComboBox *>(QStringLiteral("cmbElementType"))->findText(text) >= 0;
    }

    // The book's rows of the kinds it offers, among the rows of every kind.
    static QList<int> OfferedBookRows(widget_address_book *book)
    {
        QList<int> offered;
        for (int index = 0; index < BookKindRows().size(); ++index)
            if (Offers(book, BookKindRows().at(index)))
                offered << HostileRows + index;
        return offered;
    }

    // The book's rows of the last kind it knows but does not offer (one with an editor of its own
    // in another book) and of the kind no book knows.
    static QList<int> ForeignBookRows(widget_address_book *book)
    {
        int known = -1;
        int unknown = -1;
        for (int index = 0; index < BookKindRows().size(); ++index) {
            const quint16 kind = BookKindRows().at(index);
            if (widget_address_book::ElementTypeText(kind).isEmpty())
                unknown = HostileRows + index;
            else if (!Offers(book, kind))
                known = HostileRows + index;
        }
        QList<int> foreign{unknown};
        if (known >= 0)
            foreign.prepend(known);
        return foreign;
    }

    // Opens the device, shows the target's page, presses its rows as `press` does, types into its
    // field and presses its Save.
    EditorRun Edit(const EditorTarget &target, const std::function<void(QAbstractItemView *)> &press)
    {
        EditorRun run;
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            ShowRoute(target.route);
            QCoreApplication::processEvents();
            if (target.rows && target.rows->isVisible()) {
                press(target.rows);
                run.shown = PanelShows(target.panel, target.rows);
                if (target.field && IsReachable(target.field)) {
                    QPushButton *save = SaveButtonOf(target.field, target.panel);
                    EditUntilSaveTakes(target.field, save);
                    if (save && save->isVisible() && save->isEnabled())
                        save->click();
                }
                QCoreApplication::processEvents();
                run.written = session.Written(session.Handed());
            }
        }
        session.Close();
        return run;
    }

    // Types into the field as a person does, then other texts until its Save takes one (a tag's site
    // code refuses a digit typed after the one it holds).
    static void EditUntilSaveTakes(QLineEdit *field, QPushButton *save)
    {
        ChangeOnce(field);
        for (const std::function<void()> &change : FurtherChanges(field)) {
            if (!save || save->isEnabled())
                return;
            change();
        }
    }

    // A press on the shown row that slides onto the row beside it: the editor then still shows one
    // of the two, and only that row may change.
    QStringList SlideFaults(const EditorTarget &target, const EditorRun &shownRow)
    {
        const EditorRun slid = Edit(target, [&](QAbstractItemView *rows) {
            PressRowAgain(rows, target.shown);
            SlideRow(rows, target.shown, target.beside);
        });
        if (slid.shown == shownRow.shown && slid.written == shownRow.written)
            return {};
        const EditorRun besideRow = Edit(target, [&](QAbstractItemView *rows) { PressRowAgain(rows, target.beside); });
        // Rows that show alike cannot tell which of them the editor shows.
        const bool showsShown = slid.shown == shownRow.shown;
        const bool showsBeside = slid.shown == besideRow.shown;
        if ((showsShown && slid.written == shownRow.written) || (showsBeside && slid.written == besideRow.written))
            return {};
        const QString slide = QStringLiteral("%1: a press on row %2 that slides onto row %3, an edit and Save")
                                  .arg(target.name)
                                  .arg(target.shown)
                                  .arg(target.beside);
        if (!showsShown && !showsBeside)
            return {slide + QStringLiteral(" leave the editor showing neither row")};
        const EditorRun &expected = showsShown ? shownRow : besideRow;
        return {slide + QStringLiteral(" write %1; the same edit of the row the editor shows (%2) writes %3")
                            .arg(Describe(slid.written))
                            .arg(showsShown ? target.shown : target.beside)
                            .arg(Describe(expected.written))};
    }

    // A press on a row of a kind the book cannot edit after the shown row: an edit and Save then
    // leave every byte of the shown row as it was.
    QStringList ForeignRowFaults(const EditorTarget &target, const EditorRun &shownRow, int foreign)
    {
        const EditorRun run = Edit(target, [&](QAbstractItemView *rows) {
            PressRowAgain(rows, target.shown);
            PressRow(rows, foreign);
        });
        std::set<std::pair<QString, int>> shownRows;
        for (const Place &place : shownRow.written)
            if (!place.first.isEmpty())
                shownRows.insert({place.first, TableRow(place)});
        Places rewritten;
        for (const Place &place : run.written)
            if (!place.first.isEmpty() && shownRows.count({place.first, TableRow(place)}))
                rewritten.insert(place);
        if (rewritten.empty())
            return {};
        return {QStringLiteral("%1: a press on row %2, of a kind the book cannot edit, after row %3, an edit and Save "
                               "rewrite row %3: %4")
                    .arg(target.name)
                    .arg(foreign)
                    .arg(target.shown)
                    .arg(Describe(rewritten))};
    }

    DialogSession &session;
    const QList<Control> &controls;
    int found = 0;
};

} // namespace ApplyRule

#endif
