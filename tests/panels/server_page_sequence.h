#ifndef SERVER_PAGE_SEQUENCE_H
#define SERVER_PAGE_SEQUENCE_H

#include "../core/model_image_check.h"
#include "panel_edit_steps.h"
#include "panel_test_support.h"

#include <QLineEdit>
#include <QtTest>

// A sequence of edits on a server page (HTTP, RTSP) over its fixture: the image as read, the image
// the page edits, the page and its report spy.
namespace ServerPageSequence {

// The image Apply hands over, loaded into a fresh page: an edit that changes nothing finds it valid,
// with no warning, and every field the page shows reads as in the page it came from.
template <class Fixture> void CheckRoundTrip(Fixture &from, const QString &anyField)
{
    Fixture fresh(from.size, from.base);
    fresh.asRead = from.edited;
    fresh.edited = from.edited;
    fresh.Load();
    QLineEdit *field = fresh.Edit(anyField);
    PanelTest::TypeText(field, field->text());
    QCOMPARE(PanelTest::LastReport(*fresh.spy), QString("0,1"));
    QCOMPARE(PanelEditSteps::ShownWarnings(&fresh.panel), QStringList());
    QCOMPARE(PanelEditSteps::ShownFields(&fresh.panel), PanelEditSteps::ShownFields(&from.panel));
}

// The steps run over a page loaded from the image as read, with `held` at `heldAt` of the section
// when heldAt is not negative: what Apply hands over is the image as read with handedOver's writes,
// and nothing outside the section changes.
template <class Section, class Fixture, class Write>
void Run(Fixture &f, int heldAt, const QByteArray &held, const PanelEditSteps::Steps &steps,
         const Write &handedOver, int sectionSize)
{
    if (heldAt >= 0)
        ModelImageCheck::Put(f.asRead, f.base + uint32_t(heldAt), held);
    f.edited = f.asRead;
    f.Load();
    PanelEditSteps::Run(&f.panel, steps);
    QByteArray expected = f.asRead;
    Section view(PanelTest::Raw(expected), f.size, f.base);
    handedOver(view);
    QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, f.asRead, {{f.base, sectionSize}}), QString());
    QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
}

} // namespace ServerPageSequence

#endif
