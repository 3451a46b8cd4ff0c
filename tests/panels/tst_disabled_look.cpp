#include <QtTest>

#include "disabled_look_check.h"
#include "widget_settings_panel.h"
#include "TestRegistry.h"

// Every kind of control on a settings panel, under the house style sheet, once enabled and once
// disabled: the disabled one reads as disabled, also a field that carries the change mark.
class TestDisabledLook : public QObject
{
    Q_OBJECT

private slots:
    void disabledControlReadsDisabled_data()
    {
        QTest::addColumn<int>("kind");
        const QList<DisabledLookCheck::Kind> kinds = DisabledLookCheck::Kinds();
        for (int kind = 0; kind < kinds.size(); ++kind)
            QTest::newRow(qPrintable(kinds.at(kind).name)) << kind;
    }
    void disabledControlReadsDisabled()
    {
        QFETCH(int, kind);
        widget_settings_panel panel;
        panel.resize(300, 200);
        QCOMPARE(DisabledLookCheck::Fault(&panel, DisabledLookCheck::Kinds().at(kind)), QString());
    }
};

CORDANE_TEST_MAIN(TestDisabledLook)
#include "tst_disabled_look.moc"
