/*
 * Tests WindowLayoutCheck::Faults on small forms built in code: a form placed by geometry, a
 * one-column table and nested tab widgets. Each overlap row applies one FormChange to a freshly
 * built form, shows it, and expects either no fault or exactly one overlap fault naming a given
 * pair. The pair is listed in sorted order because the check sorts the two widget paths before it
 * writes the message. The column-title rows set the section width relative to the header's own
 * size hint, with or without a tool tip, and expect one cut-title fault or none.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "WindowFonts.h"
#include "TestRegistry.h"
#include "window_layout_check.h"

using FormChange = std::function<void(QWidget *form)>;
// Registering the std::function type lets QTest carry a form change as a data column.
Q_DECLARE_METATYPE(FormChange)

namespace {

// Each control gets an object name because both the form changes and the fault messages find
// controls by name.
template <class Control> Control *Place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    QLabel *label = Place<QLabel>(parent, name, geometry);
    label->setText(text);
    return label;
}

// A form placed by geometry, as most of the program's forms are, whose controls all fit.
void BuildForm(QWidget &form)
{
    // Sized so every control lies inside the form; the "as built" row relies on this form giving
    // no fault at all.
    form.resize(480, 560);
    PlaceLabel(&form, "nameLabel", QStringLiteral("Name:"), QRect(10, 10, 80, 24));
    Place<QLineEdit>(&form, "nameEdit", QRect(100, 10, 160, 24));
    Place<QCheckBox>(&form, "enabledBox", QRect(10, 44, 250, 24))->setText(QStringLiteral("Enabled"));
    Place<QComboBox>(&form, "modeCombo", QRect(300, 44, 160, 24))->addItem(QStringLiteral("Day"));
    Place<QPushButton>(&form, "applyButton", QRect(10, 80, 100, 30))->setText(QStringLiteral("Apply"));
    PlaceLabel(&form, "noteLabel", QStringLiteral("<b>Note</b>"), QRect(300, 80, 160, 30));
    auto *group = Place<QGroupBox>(&form, "group", QRect(10, 120, 220, 80));
    group->setTitle(QStringLiteral("Address"));
    PlaceLabel(group, "portLabel", QStringLiteral("Port:"), QRect(10, 30, 60, 24));
    auto *panel = Place<QWidget>(&form, "panel", QRect(240, 120, 230, 80));
    Place<QSpinBox>(panel, "portSpin", QRect(10, 30, 100, 24));
    auto *picture = Place<QLabel>(&form, "picture", QRect(300, 210, 160, 100));
    QPixmap pixmap(160, 100);
    pixmap.fill(Qt::darkGray);
    picture->setPixmap(pixmap);
    PlaceLabel(&form, "caption", QStringLiteral("Front door"), QRect(300, 320, 160, 24));
    auto *stack = Place<QStackedWidget>(&form, "stack", QRect(10, 210, 220, 40));
    // The pages get an empty geometry and the stack sizes them once they are added; it shows only
    // the first page, so the second page's line edit stays hidden.
    auto *firstPage = Place<QWidget>(stack, "firstPage", QRect());
    PlaceLabel(firstPage, "pageLabel", QStringLiteral("Page one"), QRect(10, 8, 100, 24));
    auto *secondPage = Place<QWidget>(stack, "secondPage", QRect());
    Place<QLineEdit>(secondPage, "pageEdit", QRect(120, 8, 90, 24));
    stack->addWidget(firstPage);
    stack->addWidget(secondPage);
    auto *area = Place<QScrollArea>(&form, "area", QRect(10, 360, 220, 100));
    // Built without a parent; setWidget puts it in the scroll area's viewport, where its 400 px
    // height leaves most of it out of a 100 px area.
    auto *contents = Place<QWidget>(nullptr, "contents", QRect(0, 0, 200, 400));
    PlaceLabel(contents, "farLabel", QStringLiteral("Far below"), QRect(10, 300, 100, 24));
    area->setWidget(contents);
    PlaceLabel(&form, "footerLabel", QStringLiteral("Footer"), QRect(10, 500, 100, 24));
}

// The Control type only narrows findChild's search; a name that matches no control of that type
// gives a null pointer.
template <class Control> FormChange Move(const char *name, const QRect &geometry)
{
    return [=](QWidget *form) { form->findChild<Control *>(QLatin1String(name))->setGeometry(geometry); };
}

FormChange AlignRight(const char *name)
{
    return [=](QWidget *form) { form->findChild<QLabel *>(QLatin1String(name))->setAlignment(Qt::AlignRight); };
}

// Runs first, then second, on the same form, so a move can be followed by an alignment or a hide.
FormChange Then(const FormChange &first, const FormChange &second)
{
    return [=](QWidget *form) {
        first(form);
        second(form);
    };
}

} // namespace

// The layout check's own faults, on a small form: controls that draw text or take input must not
// draw over each other; what they draw counts, not their widget's rectangle. A table's column
// title the header elides must be whole in its tool tip.
class TestWindowLayoutCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowFonts::Install(); }

    void overlappingControls_data()
    {
        QTest::addColumn<FormChange>("change");
        QTest::addColumn<QStringList>("overlapping");
        QTest::newRow("as built") << FormChange([](QWidget *) {}) << QStringList();
        QTest::newRow("label moved over a line edit")
            << Move<QLabel>("nameLabel", QRect(110, 10, 80, 24)) << QStringList{"nameEdit", "nameLabel"};
        QTest::newRow("label moved over a label")
            << Move<QLabel>("caption", QRect(20, 10, 80, 24)) << QStringList{"caption", "nameLabel"};
        // The box spans x 10 to 209, across nameEdit at 100, but the left-aligned "Name:" is drawn
        // near x 10, so only the rectangles overlap.
        QTest::newRow("label's box over a line edit, its text clear of it")
            << Move<QLabel>("nameLabel", QRect(10, 10, 200, 24)) << QStringList();
        // A 90 px box ends at x 99, just before nameEdit at 100, so the right-aligned text reaches
        // the edit without crossing it; in the next row a 110 px box ends at 119, inside the edit.
        QTest::newRow("right-aligned text up to a line edit")
            << Then(Move<QLabel>("nameLabel", QRect(10, 10, 90, 24)), AlignRight("nameLabel"))
            << QStringList();
        QTest::newRow("right-aligned text into a line edit")
            << Then(Move<QLabel>("nameLabel", QRect(10, 10, 110, 24)), AlignRight("nameLabel"))
            << QStringList{"nameEdit", "nameLabel"};
        QTest::newRow("rich text moved over a push button")
            << Move<QLabel>("noteLabel", QRect(20, 80, 160, 30)) << QStringList{"applyButton", "noteLabel"};
        // Right-aligned in x 80 to 239, "Note" is drawn near the right end, far from applyButton's
        // right edge at 109.
        QTest::newRow("rich text's box over a push button, its text clear of it")
            << Then(Move<QLabel>("noteLabel", QRect(80, 80, 160, 30)), AlignRight("noteLabel"))
            << QStringList();
        QTest::newRow("check box moved over a line edit")
            << Move<QCheckBox>("enabledBox", QRect(110, 10, 150, 24)) << QStringList{"enabledBox", "nameEdit"};
        // The indicator sits at the box's left, from x 25, inside the text "Name:" drawn from x
        // 10.
        QTest::newRow("check box's indicator over a label's text")
            << Move<QCheckBox>("enabledBox", QRect(25, 10, 80, 24)) << QStringList{"enabledBox", "nameLabel"};
        QTest::newRow("check box's box over a combo box, its text clear of it")
            << Move<QCheckBox>("enabledBox", QRect(10, 44, 400, 24)) << QStringList();
        QTest::newRow("push button moved over a combo box")
            << Move<QPushButton>("applyButton", QRect(280, 40, 100, 30)) << QStringList{"applyButton", "modeCombo"};
        // The spin box sits at 10, 30 in panel and the label at 10, 30 in group; with panel moved
        // onto group, both land at window 20, 150, so controls of different parents are compared
        // in window coordinates.
        QTest::newRow("spin box in a neighbouring container over a group's label")
            << Move<QWidget>("panel", QRect(10, 120, 230, 80)) << QStringList{"group/portLabel", "panel/portSpin"};
        // The group is one side of the expected pair, so its title counts as drawn text.
        QTest::newRow("label moved over a group's title")
            << Move<QLabel>("caption", QRect(15, 118, 80, 20)) << QStringList{"caption", "group"};
        QTest::newRow("label on a group's frame beside its title")
            << Move<QLabel>("caption", QRect(120, 118, 100, 20)) << QStringList();
        QTest::newRow("caption moved onto a picture") << Move<QLabel>("caption", QRect(300, 280, 160, 24))
                                                      << QStringList();
        QTest::newRow("hidden label over a line edit")
            << Then(Move<QLabel>("nameLabel", QRect(110, 10, 80, 24)),
                    [](QWidget *form) { form->findChild<QLabel *>(QStringLiteral("nameLabel"))->hide(); })
            << QStringList();
        // pageEdit lands on pageLabel's spot, but on the page the stack does not show; hidden
        // controls are skipped.
        QTest::newRow("line edit of the page not shown over a label")
            << Move<QLineEdit>("pageEdit", QRect(10, 8, 90, 24)) << QStringList();
        // At y 140 in contents shown through a 100 px viewport, the label is scrolled away;
        // counted, it would fall near window y 500, on footerLabel.
        QTest::newRow("label scrolled out of sight over a label below the scroll area")
            << Move<QLabel>("farLabel", QRect(10, 140, 100, 24)) << QStringList();
    }

    void overlappingControls()
    {
        QFETCH(FormChange, change);
        QFETCH(QStringList, overlapping);
        QWidget form;
        BuildForm(form);
        change(&form);
        form.show();
        // Faults reads visibility and what each control draws, so the form must be shown and
        // exposed before the check runs.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList faults = WindowLayoutCheck::Faults(&form);
        if (overlapping.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            return;
        }
        // Faults returns one message per map key, so a pair found more than once still gives a
        // single fault.
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().startsWith(QStringLiteral("%1 and %2 draw over each other").arg(overlapping[0], overlapping[1])),
                 qPrintable(faults.first()));
    }

    // A column title the header draws elided is cut, however few pixels the column lacks (at the
    // header's own size hint, a bold title lacks a header margin on either side), unless the item's
    // tool tip holds the whole title.
    void elidedColumnTitles_data()
    {
        QTest::addColumn<int>("beyondHint");
        QTest::addColumn<bool>("toolTip");
        QTest::addColumn<bool>("cut");
        QTest::newRow("at the size hint") << 0 << false << true;
        QTest::newRow("at the size hint, whole in the tool tip") << 0 << true << false;
        QTest::newRow("wide enough for the whole title") << 20 << false << false;
    }
    void elidedColumnTitles()
    {
        QFETCH(int, beyondHint);
        QFETCH(bool, toolTip);
        QFETCH(bool, cut);
        QWidget form;
        form.resize(300, 120);
        auto *table = Place<QTableWidget>(&form, "table", QRect(10, 10, 280, 100));
        table->setStyleSheet(QStringLiteral("QHeaderView { font: bold 11px \"MS Shell Dlg 2\"; }"));
        table->setColumnCount(1);
        table->setHorizontalHeaderLabels({QStringLiteral("Site Code")});
        if (toolTip)
            table->horizontalHeaderItem(0)->setToolTip(QStringLiteral("Site Code"));
        QHeaderView *header = table->horizontalHeader();
        header->setTextElideMode(Qt::ElideRight);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Resized only after the form is shown, so the hint is taken with the header's styled
        // font. With nothing added beyond the hint, the section is exactly as wide as it needs,
        // and a cut can come only from comparing the elided drawing with the whole one.
        header->resizeSection(0, header->sectionSizeHint(0) + beyondHint);
        const QStringList faults = WindowLayoutCheck::Faults(&form);
        if (!cut) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().startsWith(QStringLiteral("table: column title cut: \"Site Code\"")), qPrintable(faults.first()));
    }

    // A page of a tab widget on a page of another is checked with both pages shown.
    void nestedTabPagesAreChecked()
    {
        QWidget form;
        form.resize(300, 200);
        auto *outer = Place<QTabWidget>(&form, "outer", QRect(0, 0, 300, 200));
        outer->addTab(new QWidget, QStringLiteral("First"));
        // The inner tab widget sits on the outer one's second page, which is not shown at first,
        // so page is hidden until the walk switches both tab widgets.
        auto *inner = new QTabWidget;
        inner->setObjectName(QStringLiteral("inner"));
        outer->addTab(inner, QStringLiteral("Second"));
        inner->addTab(new QWidget, QStringLiteral("One"));
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        PlaceLabel(page, "nameLabel", QStringLiteral("Name:"), QRect(10, 10, 80, 24));
        Place<QLineEdit>(page, "nameEdit", QRect(20, 10, 160, 24));
        inner->addTab(page, QStringLiteral("Two"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList faults = WindowLayoutCheck::Faults(&form);
        // The label at x 10 to 89 and the edit from x 20 overlap; the pages are checked several
        // times during the walk, but the fault is keyed by the pair and appears once.
        QCOMPARE(faults.size(), 1);
        // The paths run through the tab widgets' own inner widgets, so only their tails are
        // matched.
        QVERIFY2(faults.first().contains(QStringLiteral("page/nameEdit and ")), qPrintable(faults.first()));
        QVERIFY2(faults.first().contains(QStringLiteral("page/nameLabel draw over each other")), qPrintable(faults.first()));
    }
};

CORDANE_TEST_MAIN(TestWindowLayoutCheck)
#include "tst_window_layout_check.moc"
