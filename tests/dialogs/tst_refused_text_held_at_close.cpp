// Every text field a person can reach in every options dialog: a text typed, taken or refused,
// is an edit the dialog holds, so that a close asks before it drops it.
#include "apply_rule_controls.h"
#include "apply_rule_dialogs.h"
#include "apply_rule_walker_rows.h"
#include "../panels/panel_test_support.h"

#include "ActionSettings_Entry.h"
#include "FaultList.h"
#include "TestRegistry.h"

#include <QHash>
#include <QLineEdit>
#include <memory>

namespace {

// Texts of the fields' shapes, empty, too short and too long.
const QStringList Typed{QString(), "x", "1", "12", "99999", "1.2.3", "0.0.0.0", "201", QString(140, 'a')};

// A new flat's fields and an address-book entry's editor are drafts for their Add or Save button,
// not settings of the device.
bool IsDraft(const QWidget *field)
{
    for (const QWidget *holder = field; holder; holder = holder->parentWidget())
        if (holder->objectName() == QLatin1String("groupCreateNewApartment")
            || QLatin1String(holder->metaObject()->className()).startsWith(QLatin1String("widget_address_book__")))
            return true;
    return false;
}

// The action files' first entries hold texts the device takes, of each kind with text fields in
// turn as the files are first asked for; the other files are blank tables.
class FilesWithTakenTexts
{
public:
    QByteArray operator()(const QString &name)
    {
        QByteArray file = ApplyRule::HostileFile(name, ApplyRule::Hostility::Blank, 1);
        if (!name.startsWith(QLatin1String("action_settings__")))
            return file;
        if (!kinds->contains(name))
            kinds->insert(name, kinds->size() % 5);
        ActionSettings_Entry entry;
        entry.Init(ApplyRule::TableHeadSize, quint32(ApplyRule::FileRowSize(name)),
                   reinterpret_cast<unsigned char *>(file.data()));
        const unsigned char address[4] = {192, 168, 1, 30};
        switch (kinds->value(name)) {
        case 0: entry.Set_Action_StartSipDirectCall(address, 5060, QStringLiteral("Hall"), false); break;
        case 1: entry.Set_Action_StartSipCall(QStringLiteral("201"), QStringLiteral("Hall"), false); break;
        case 2: entry.Set_Action_SendDtmf(QStringLiteral("12#"), QStringLiteral("Hall")); break;
        case 3:
            entry.Set_Action_SendMessage(QStringLiteral("Door open"), true, 5000, address, false, 0, address, false,
                                         0, address, false, 0, address);
            break;
        default: entry.Set_Action_CallAptId(QStringLiteral("12")); break;
        }
        return file;
    }

private:
    std::shared_ptr<QHash<QString, int>> kinds = std::make_shared<QHash<QString, int>>();
};

bool HoldsEdits(widget_options_base &base)
{
    return base.IsApplyChangesButtonEnabled() || base.HoldsBackEdits();
}

// The device shown afresh.
void Open(ApplyRule::DialogUnderTest &under, const QByteArray &image)
{
    under.answered.clear();
    under.Load(image);
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

void Reopen(ApplyRule::DialogUnderTest &under, const QByteArray &image)
{
    under.Dialog()->close();
    QCoreApplication::processEvents();
    Open(under, image);
}

class TestRefusedTextHeldAtClose : public QObject
{
    Q_OBJECT
private slots:
    void typedTextIsHeld_data()
    {
        QTest::addColumn<int>("index");
        const auto dialogs = ApplyRule::EveryDialog();
        for (int i = 0; i < dialogs.size(); ++i)
            // The global parameters have no text field.
            if (dialogs.at(i).first != QLatin1String("global parameters"))
                QTest::newRow(qPrintable(dialogs.at(i).first)) << i;
    }

    // Each text is typed on a dialog that holds no edit: one that differs from what the field
    // showed turns Apply on or holds the edits back.
    void typedTextIsHeld()
    {
        QFETCH(int, index);
        ApplyRule::QuietWalkerDebugLines();
        auto under = ApplyRule::EveryDialog().at(index).second();
        under->fileFor = FilesWithTakenTexts();
        QDialog *dialog = under->Dialog();
        // Answers the questions of every load and close, to the end of the run.
        ApplyRule::ModalAnswerer answerer(dialog);
        const QByteArray image = under->Valid();
        Open(*under, image);
        widget_options_base &base = under->OptionsBase();
        QVERIFY2(!HoldsEdits(base), "the dialog holds edits as loaded");
        QStringList faults;
        int fields = 0;
        for (const ApplyRule::Control &control : ApplyRule::ReachableControls(dialog)) {
            auto *field = qobject_cast<QLineEdit *>(control.widget);
            if (!field || IsDraft(field))
                continue;
            ApplyRule::ShowControl(control);
            if (!ApplyRule::IsReachable(field))
                continue;
            ++fields;
            for (const QString &text : Typed) {
                if (HoldsEdits(base)) {
                    Reopen(*under, image);
                    ApplyRule::ShowControl(control);
                    QVERIFY2(!HoldsEdits(base), "the dialog shown afresh holds edits");
                }
                const QString loaded = field->text();
                PanelTest::TypeText(field, text);
                if (field->text() != loaded && !HoldsEdits(base))
                    faults << QStringLiteral("%1: \"%2\" typed over \"%3\" is not held")
                                  .arg(control.name, field->text().left(20), loaded);
                PanelTest::TypeText(field, loaded);
            }
        }
        QVERIFY2(fields > 0, "no text field reached");
        CORDANE_VERIFY_NO_FAULTS(faults);
    }
};

} // namespace

CORDANE_TEST_MAIN(TestRefusedTextHeldAtClose)
#include "tst_refused_text_held_at_close.moc"
