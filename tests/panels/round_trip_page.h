#ifndef ROUND_TRIP_PAGE_H
#define ROUND_TRIP_PAGE_H

#include "../core/model_image_check.h"
#include "panel_test_support.h"
#include "round_trip_controls.h"
#include "round_trip_edits.h"

#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// A page under the round-trip check: how it is made and loaded, and one loaded over its own images.
namespace RoundTripPage {

// A page and the device image it is opened over: its section (the bytes it may write), how to make
// it and to load it over an edited image and the image as read (also after Apply, as its dialog
// reloads it), and hand-written sequences that reach rules joining its fields, run before the
// random ones.
struct Kind
{
    QString name;
    QByteArray image;
    std::vector<ModelImageCheck::Field> section;
    std::function<QWidget *()> make;
    std::function<void(QWidget *, unsigned char *edited, unsigned char *asRead)> load;
    QList<QList<RoundTripEdits::Edit>> handWritten;
    // The least number of text fields and boxes a person must find on the page.
    int fieldsFloor = 1;
    // The least number of random sequences of the suite's pass that end with Apply on and are judged,
    // and of refused fields judged in them (each field of each such sequence counts).
    int judgedFloor = 8;
    int refusedFloor = 0;
    // The random sequences of the suite's pass (more where many fields hide behind boxes) and their
    // longest length (shorter where most texts are refused, so that Apply is often on at their end).
    int sequences = 24;
    int longest = 12;
    // Apply, where the page's (changed, valid) report does not give it: a button of the page, on
    // while enabled, that hands over when pressed (an entry panel's Save writes its row); or, for a
    // page whose owner stores what it reports, whether the owner's Apply is on.
    QString applyButton;
    std::function<bool(QWidget *)> ownerApply;
    // Buttons the sequences leave alone: the owner's (Apply, Cancel, the device's files), not edits.
    QStringList ownerButtons;
};

template <class Page>
Kind MakeKind(const QString &name, const QByteArray &image, std::vector<ModelImageCheck::Field> section,
              const std::function<void(Page &, unsigned char *, unsigned char *)> &load)
{
    Kind kind;
    kind.name = name;
    kind.image = image;
    kind.section = std::move(section);
    kind.make = [] { return new Page; };
    kind.load = [load](QWidget *page, unsigned char *edited, unsigned char *asRead) {
        load(*static_cast<Page *>(page), edited, asRead);
    };
    return kind;
}

// The kind with the floors of its pass: random sequences judged with Apply on, refused fields
// judged in them.
inline Kind WithFloors(Kind kind, int judged, int refused = 0)
{
    kind.judgedFloor = judged;
    kind.refusedFloor = refused;
    return kind;
}

// The (changed, valid) report of an object: the signal of two bools its own class declares, in SIGNAL() form.
inline QByteArray ReportSignal(const QObject *page)
{
    const QMetaObject *meta = page->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 2
            && method.parameterType(0) == QMetaType::Bool && method.parameterType(1) == QMetaType::Bool)
            return QByteArray("2") + method.methodSignature();
    }
    return QByteArray();
}

// What reports for the page: the page, or for a holder the first of its descendants that reports.
inline QObject *Reporter(QObject *page)
{
    if (!ReportSignal(page).isEmpty())
        return page;
    for (QObject *child : page->findChildren<QObject *>())
        if (!ReportSignal(child).isEmpty())
            return child;
    return nullptr;
}

// Deletes the text field's last key and types it again (an empty field: a key typed and deleted),
// or clicks a box twice when the page shows no text (once, when a caution took the first click):
// the page checks itself and reports, and what it hands over stays as it was.
inline void NeutralEdit(QWidget *page)
{
    for (QWidget *control : RoundTripControls::Editables(page)) {
        auto *edit = qobject_cast<QLineEdit *>(control);
        if (!edit || !RoundTripControls::Reachable(edit, page))
            continue;
        const QString text = edit->text();
        if (text.isEmpty()) {
            for (const QString &key : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("/")})
                if (RoundTripEdits::AppendText(edit, key), !edit->text().isEmpty())
                    break;
            RoundTripEdits::DeleteFromEnd(edit, edit->text().size());
        } else {
            RoundTripEdits::DeleteFromEnd(edit, 1);
            RoundTripEdits::AppendText(edit, text.right(1));
        }
        return;
    }
    for (QWidget *control : RoundTripControls::Editables(page)) {
        auto *box = qobject_cast<QAbstractButton *>(control);
        if (RoundTripControls::IsBox(control) && RoundTripControls::Reachable(control, page)) {
            const bool checked = box->isChecked();
            PanelTest::ClickIndicator(box);
            if (box->isChecked() != checked)
                PanelTest::ClickIndicator(box);
            return;
        }
    }
}

// A copy of its own: the pages write their images through raw pointers, past Qt's sharing.
inline QByteArray OwnCopy(const QByteArray &image)
{
    return QByteArray(image.constData(), image.size());
}

// A page loaded over an image as the device holds it, shown, with a spy on its report.
class Loaded
{
public:
    Loaded(const Kind &kind, const QByteArray &image)
        : original(OwnCopy(image)), asRead(OwnCopy(image)), edited(OwnCopy(image)), kind(kind), page(kind.make())
    {
        page->show();
        // The installer's window has the keyboard: leaving a field typed into tells it so.
        QApplication::setActiveWindow(page.get());
        if (QObject *reporter = Reporter(page.get()))
            spy = std::make_unique<QSignalSpy>(reporter, ReportSignal(reporter).constData());
        kind.load(page.get(), PanelTest::Raw(edited), PanelTest::Raw(asRead));
    }

    QWidget *Page() const { return page.get(); }

    // Makes the edit; Apply as the page's dialog does after a write, then a neutral edit (the page
    // checks itself again). Returns what was done in words, empty when nothing could be done (a
    // control out of reach, Apply off).
    QString Do(const RoundTripEdits::Edit &edit)
    {
        if (edit.gesture != RoundTripEdits::Gesture::ApplyStep)
            return RoundTripEdits::Apply(edit, page.get());
        if (!ApplyAndReload())
            return QString();
        NoteReload();
        NeutralEdit(page.get());
        return QStringLiteral("Apply pressed (written, the page loaded again)");
    }

    // The page loaded again over the image, as the device holds it, with no report yet.
    void Reload(const QByteArray &image)
    {
        std::memcpy(asRead.data(), image.constData(), size_t(image.size()));
        std::memcpy(edited.data(), image.constData(), size_t(image.size()));
        if (spy)
            spy->clear();
        kind.load(page.get(), PanelTest::Raw(edited), PanelTest::Raw(asRead));
    }

    // Apply is pressed with the mouse, which takes the keyboard from the field typed into: the page
    // shows what it shows once the field is left.
    void LeaveField()
    {
        if (QWidget *typedInto = page->focusWidget())
            typedInto->clearFocus();
    }

    // Whether the page would hand over what it holds: its last report said valid, its apply button
    // is enabled, or its owner's Apply is on.
    bool ApplyOn() const
    {
        if (kind.ownerApply)
            return kind.ownerApply(page.get());
        if (!kind.applyButton.isEmpty()) {
            auto *button = page->findChild<QAbstractButton *>(kind.applyButton);
            return button && RoundTripControls::Reachable(button, page.get());
        }
        return LastReport(1);
    }

    // Makes Apply as the page's owner does (an apply button is pressed); answers whether it was on.
    bool Apply()
    {
        if (!ApplyOn())
            return false;
        if (!kind.applyButton.isEmpty())
            PanelTest::Press(page->findChild<QAbstractButton *>(kind.applyButton));
        return true;
    }

    // Apply would take what the page holds now, where a page that reported nothing since it was
    // loaded is not judged.
    bool Applies() const
    {
        return (OnlyReports() && (!spy || spy->isEmpty())) || ApplyOn();
    }

    // The page's last report said it holds no change: what it holds then must be what the device holds.
    bool ReportsNoChange() const
    {
        return OnlyReports() && spy && !spy->isEmpty() && !LastReport(0) && LastReport(1);
    }

    // What each field shows, by its name.
    QHash<QString, QString> ShownFields() const
    {
        QHash<QString, QString> shown;
        for (QWidget *field : RoundTripControls::Fields(page.get()))
            shown.insert(field->objectName(), RoundTripControls::Shown(field));
        return shown;
    }

    // The fields whose own warning is in sight, and the warnings of sets of fields in sight, by
    // their labels' names.
    QStringList WarnedFields() const
    {
        QStringList warned;
        for (const RoundTripControls::Warning &warning :
             RoundTripControls::Warnings(page.get(), RoundTripControls::Fields(page.get()))) {
            if (!warning.label->isVisibleTo(page.get()))
                continue;
            if (warning.ofSet)
                warned << warning.label->objectName();
            for (QWidget *field : warning.fields)
                if (!warning.ofSet)
                    warned << field->objectName();
        }
        return warned;
    }

    // The image the page was opened over, the device's image (after an Apply, what it wrote) and
    // the image the page edits.
    const QByteArray original;
    QByteArray asRead;
    QByteArray edited;
    // What the page showed when last loaded again after an Apply, before it was touched, and which
    // fields were in sight.
    QHash<QString, QString> shownAtReload;
    QSet<QString> inSightAtReload;

private:
    // Apply is the page's report alone: no apply button, no owner's Apply.
    bool OnlyReports() const { return !kind.ownerApply && kind.applyButton.isEmpty(); }

    // The changed (0) or valid (1) flag of the page's last report; false without a report.
    bool LastReport(int flag) const { return spy && !spy->isEmpty() && spy->constLast().at(flag).toBool(); }

    // As the dialogs do after a write: the image written becomes the device's, and the page is loaded
    // again over both. Only while Apply is on, which a page that reported no change is not.
    bool ApplyAndReload()
    {
        LeaveField();
        if ((OnlyReports() && !LastReport(0)) || !Apply())
            return false;
        Reload(OwnCopy(edited));
        return true;
    }

    void NoteReload()
    {
        shownAtReload = ShownFields();
        inSightAtReload.clear();
        for (QWidget *field : RoundTripControls::Fields(page.get()))
            if (field->isVisibleTo(page.get()))
                inSightAtReload.insert(field->objectName());
    }

    const Kind &kind;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<QSignalSpy> spy;
};

// Whether each field was refused the last time it was shown: a field its box hides keeps the
// judgement it had when it went out of sight. A warning of a set of fields does not say which of
// them it refuses: a field hidden while it was in sight, and none of its own, is not judged.
class FieldWatch
{
public:
    enum Status { Unjudged, Taken, Refused };

    void Look(const QWidget *page)
    {
        const QList<QWidget *> fields = RoundTripControls::Fields(page);
        const QList<RoundTripControls::Warning> warnings = RoundTripControls::Warnings(page, fields);
        for (QWidget *field : fields) {
            if (!field->isVisibleTo(page))
                continue;
            const bool own = Warned(page, field, warnings, false);
            whenShown[field->objectName()] = {own ? Refused : Warned(page, field, warnings, true) ? Unjudged : Taken,
                                              RoundTripControls::Shown(field)};
        }
    }

    // A field in sight is refused while a warning of its own or of its set is. One out of sight is
    // refused as its warning's label records (ShowFieldWarning keeps that for hidden fields too);
    // without a record, as it was the last time it was shown, unless it shows another text now
    // (Restore defaults set it while hidden): that judgement spoke of another text.
    Status Of(const QWidget *page, QWidget *field) const
    {
        const auto warnings = RoundTripControls::Warnings(page, RoundTripControls::Fields(page));
        if (!field->isVisibleTo(page)) {
            const QVariant recorded = RecordedRefusal(field, warnings);
            if (recorded.isValid())
                return recorded.toBool() ? Refused : Unjudged;
            const Judgement last = whenShown.value(field->objectName());
            return last.shown == RoundTripControls::Shown(field) ? last.status : Unjudged;
        }
        return Warned(page, field, warnings, true) ? Refused : Taken;
    }

private:
    // What the frame recorded on the field's own warning: whether the page refuses it; invalid
    // without a record.
    static QVariant RecordedRefusal(QWidget *field, const QList<RoundTripControls::Warning> &warnings)
    {
        for (const RoundTripControls::Warning &warning : warnings)
            if (!warning.ofSet && warning.fields.contains(field))
                return warning.label->property(widget_settings_panel::FieldRefusedProperty);
        return QVariant();
    }

    static bool Warned(const QWidget *page, QWidget *field, const QList<RoundTripControls::Warning> &warnings,
                       bool withSets)
    {
        for (const RoundTripControls::Warning &warning : warnings)
            if ((withSets || !warning.ofSet) && warning.fields.contains(field) && warning.label->isVisibleTo(page))
                return true;
        return false;
    }

    struct Judgement
    {
        Status status = Unjudged;
        QString shown;
    };
    QHash<QString, Judgement> whenShown;
};

} // namespace RoundTripPage

#endif
