#ifndef DISABLED_LOOK_CHECK_H
#define DISABLED_LOOK_CHECK_H

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "widget_settings_panel.h"

// Renders a control of each kind enabled and disabled under the style sheets of the form it is
// placed in and tells whether the disabled one reads as disabled: its text (the darkest colour it
// draws) clearly lighter, or its field another colour, or both, as its kind asks.
namespace DisabledLookCheck {

struct Kind
{
    QString name;
    // Makes the control on the host, at a real size, with the text its kind shows.
    std::function<QWidget *(QWidget *host)> make;
    bool lighterText;
    bool otherField;
    // For a field with the change mark: the same field without it, whose disabled look it takes.
    std::function<QWidget *(QWidget *host)> unmarked = nullptr;
};

// The control at a real size.
template <class Control> Control *Sized(Control *control, int width, int height)
{
    control->resize(width, height);
    return control;
}

inline QComboBox *ComboBox(QWidget *host)
{
    auto *combo = new QComboBox(host);
    combo->addItems({QStringLiteral("Italiano"), QStringLiteral("English")});
    return Sized(combo, 140, 22);
}

inline QListWidget *List(QWidget *host)
{
    auto *list = new QListWidget(host);
    list->addItems({QStringLiteral("Gate"), QStringLiteral("Flat 1")});
    return Sized(list, 140, 60);
}

// A table of users with its header.
inline QTableWidget *Table(QWidget *host)
{
    auto *table = new QTableWidget(2, 2, host);
    table->setHorizontalHeaderLabels({QStringLiteral("User"), QStringLiteral("Enabled")});
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Anna")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Yes")));
    return Sized(table, 220, 100);
}

// A port edit of the IP interface's pages, whose own sheet draws its frame, holding a valid port.
inline QLineEdit *PortEdit(QWidget *host)
{
    auto *edit = new QLineEditPort(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEdit, Sized(new QWidget(host), 140, 22));
    edit->setText(QStringLiteral("8080"));
    return edit;
}

// The change mark a panel gives a field whose value differs from the device's.
inline QWidget *Changed(QWidget *field)
{
    widget_settings_panel::MarkChange(field, true);
    return field;
}

inline QList<Kind> Kinds()
{
    const auto edit = [](QWidget *host, const char *text) { return Sized(new QLineEdit(text, host), 140, 22); };
    return {
        {QStringLiteral("empty line edit"), [=](QWidget *host) { return edit(host, ""); }, false, true},
        {QStringLiteral("filled line edit"), [=](QWidget *host) { return edit(host, "Anna"); }, true, true},
        {QStringLiteral("combo box"), ComboBox, true, false},
        {QStringLiteral("list"), List, true, false},
        {QStringLiteral("label"), [](QWidget *host) { return Sized(new QLabel("Site Code:", host), 140, 22); }, true, false},
        {QStringLiteral("table"), Table, true, false},
        {QStringLiteral("push button"), [](QWidget *host) { return Sized(new QPushButton("Create", host), 90, 24); },
         true, false},
        {QStringLiteral("check box"), [](QWidget *host) { return Sized(new QCheckBox("Enable", host), 120, 22); },
         true, false},
        {QStringLiteral("group box"), [](QWidget *host) { return Sized(new QGroupBox("Buttons", host), 140, 60); },
         true, false},
        {QStringLiteral("validated line edit"), PortEdit, true, true},
        {QStringLiteral("changed line edit"), [=](QWidget *host) { return Changed(edit(host, "Anna")); }, true, true,
         [=](QWidget *host) { return edit(host, "Anna"); }},
        {QStringLiteral("changed combo box"), [](QWidget *host) { return Changed(ComboBox(host)); }, true, true,
         ComboBox},
    };
}

// The darkest grey any pixel of the picture has: the text, where the control draws one.
inline int DarkestGrey(const QImage &image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The colour most pixels have: the field of an editor or list, the face of a button.
inline QRgb MostColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return most;
}

inline int ColourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The pictures' fields (their most frequent colours) clearly differ.
inline bool OtherField(const QImage &a, const QImage &b)
{
    return ColourDistance(MostColour(a), MostColour(b)) >= 24;
}

// More than one colour: the control drew itself.
inline bool Drawn(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

inline QImage Picture(QWidget *control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when the kind's control, made on the host once enabled and once disabled, reads as
// disabled; else what does not.
inline QString Fault(QWidget *host, const Kind &kind)
{
    QWidget *enabled = kind.make(host);
    QWidget *disabled = kind.make(host);
    disabled->setEnabled(false);
    enabled->show();
    disabled->show();
    const QImage on = Picture(enabled);
    const QImage off = Picture(disabled);
    QStringList faults;
    if (on.size() != enabled->size() || off.size() != disabled->size() || enabled->width() < 20
        || enabled->height() < 20 || !Drawn(on) || !Drawn(off))
        faults << QStringLiteral("not drawn at its size");
    if (kind.lighterText && DarkestGrey(off) < DarkestGrey(on) + 40)
        faults << QStringLiteral("text grey %1 when disabled, %2 when enabled").arg(DarkestGrey(off)).arg(DarkestGrey(on));
    if (kind.otherField && !OtherField(off, on))
        faults << QStringLiteral("field %1 when disabled, %2 when enabled")
                      .arg(QColor(MostColour(off)).name(), QColor(MostColour(on)).name());
    if (kind.unmarked) {
        QWidget *unmarked = kind.unmarked(host);
        unmarked->setEnabled(false);
        unmarked->show();
        if (Picture(unmarked) != off)
            faults << QStringLiteral("drawn disabled otherwise than without the mark");
        delete unmarked;
    }
    delete enabled;
    delete disabled;
    return faults.isEmpty() ? QString() : kind.name + QStringLiteral(": ") + faults.join(QStringLiteral(", "));
}

} // namespace DisabledLookCheck

#endif
