#ifndef ROUND_TRIP_PAGE_H
#define ROUND_TRIP_PAGE_H

#include "../core/model_image_check.h"
#include "panel_test_support.h"
#include "round_trip_controls.h"
#include "round_trip_edits.h"

#include <QHash>
#include <QMetaMethod>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <vector>

// A page under the round-trip check: how it is made and loaded, and one loaded over its own images.
namespace RoundTripPage {

// A page and the device image it is opened over: its section (the bytes it may write), how to make
// it and to load it over an edited image and the image as read, and hand-written sequences that
// reach rules joining its fields, run before the random ones.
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
    // The random sequences of the suite's pass (more where many fields hide behind boxes) and their
    // longest length (shorter where most texts are refused, so that Apply is often on at their end).
    int sequences = 24;
    int longest = 12;
    // Apply, where the page's (changed, valid) report does not give it: a button of the page, on
    // while enabled, that hands over when pressed (an entry panel's Save writes its row); or, for a
    // page that only reports to its owner, which stores every report, always on.
    QString applyButton;
    bool ownerStoresEveryReport = false;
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
        : asRead(OwnCopy(image)), edited(OwnCopy(image)), kind(kind), page(kind.make())
    {
        page->show();
        // The installer's window has the keyboard: leaving a field typed into tells it so.
        QApplication::setActiveWindow(page.get());
        if (QObject *reporter = Reporter(page.get()))
            spy = std::make_unique<QSignalSpy>(reporter, ReportSignal(reporter).constData());
        kind.load(page.get(), PanelTest::Raw(edited), PanelTest::Raw(asRead));
    }

    QWidget *Page() const { return page.get(); }

    // Makes Apply as the page's owner does; answers whether it was on: the last report said valid,
    // the apply button was enabled (and is pressed), or the owner stores every report.
    bool Apply()
    {
        if (kind.ownerStoresEveryReport)
            return true;
        if (!kind.applyButton.isEmpty()) {
            auto *button = page->findChild<QAbstractButton *>(kind.applyButton);
            if (!button || !RoundTripControls::Reachable(button, page.get()))
                return false;
            PanelTest::Press(button);
            return true;
        }
        return spy && !spy->isEmpty() && spy->constLast().at(1).toBool();
    }

    // Apply would take what the page holds now: as Apply, where a page that reported nothing since
    // it was loaded is not judged.
    bool Applies()
    {
        const bool reported = !kind.applyButton.isEmpty() || kind.ownerStoresEveryReport || (spy && !spy->isEmpty());
        return !reported || Apply();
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

    QByteArray asRead;
    QByteArray edited;

private:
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
