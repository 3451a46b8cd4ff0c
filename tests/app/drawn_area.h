/*
 * Computes, in a widget's own coordinates, the region a text or input control paints by redoing
 * the layout that QLabel and the widget's style apply. `DrawsTextOrTakesInput` decides which
 * widgets count. `Of` then picks a helper by widget type, and any other control falls back to its
 * full rectangle. Every member is static and keeps no state, so calls may come in any order.
 */
#ifndef DRAWN_AREA_H
#define DRAWN_AREA_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

// Where a control that draws text or takes input draws, in its own coordinates: a label its
// text, placed by its alignment, wrap, margin and indent; a check box or radio button its
// indicator and its text; a group box its title; a tab bar its tabs; any other such control its
// whole rectangle. A label that shows a picture, or nothing, draws no text: controls laid over a
// picture are the picture's caption.
class DrawnArea
{
public:
    static bool DrawsTextOrTakesInput(const QWidget *widget)
    {
        // A label counts only while it has text; a picture-only or empty label returns false here.
        if (auto *label = qobject_cast<const QLabel *>(widget))
            return !label->text().isEmpty();
        if (auto *group = qobject_cast<const QGroupBox *>(widget))
            return !group->title().isEmpty() || group->isCheckable();
        // Header views are excluded from the item views; push buttons and other plain buttons
        // count through `QAbstractButton`.
        return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
               || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
               || (qobject_cast<const QAbstractItemView *>(widget) && !qobject_cast<const QHeaderView *>(widget))
               || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
               || qobject_cast<const QProgressBar *>(widget) || qobject_cast<const QCalendarWidget *>(widget)
               || qobject_cast<const QTabBar *>(widget);
    }

    static QRegion Of(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return LabelText(label);
        // The `static_cast` rests on the check just made. Buttons other than check boxes and radio
        // buttons skip this branch and get their whole rectangle below.
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
            return IndicatorAndText(static_cast<QAbstractButton *>(widget));
        if (auto *bar = qobject_cast<QTabBar *>(widget))
            return Tabs(bar);
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            return Title(group);
        return widget->rect();
    }

private:
    // The rectangle QLabel lays its text out in.
    static QRect TextRoom(const QLabel *label, int alignment)
    {
        const int margin = label->margin();
        // The margin shrinks all four sides of the contents rectangle before any indent applies.
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        // A negative indent on a framed label becomes half the advance of 'x' minus the margin.
        // For example, an 'x' of 8 pixels and a margin of 1 give 8/2 - 1 = 3.
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        // A zero or negative result, including a negative indent on an unframed label, leaves the
        // room unindented.
        if (indent <= 0)
            return room;
        // The indent is taken only from the sides the alignment names, so a centred label gets
        // none.
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (alignment & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
        return room;
    }

    static bool IsRichText(const QLabel *label)
    {
        // Under `AutoText` the choice rests on `Qt::mightBeRichText`, the same test applied to the
        // label's text.
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }

    static QRect LabelText(const QLabel *label)
    {
        // `visualAlignment` resolves leading and trailing into left and right for the layout
        // direction, so the side tests in `TextRoom` and later see the actual side.
        const int alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const QRect room = TextRoom(label, alignment);
        // Rich text is clipped to the label's rectangle rather than to the room.
        if (IsRichText(label))
            return RichTextRect(label, alignment, room) & label->rect();
        // Mnemonics are processed only when the label has a buddy, so an '&' in a label without a
        // buddy is measured as a literal character.
        const int flags = alignment | (label->wordWrap() ? Qt::TextWordWrap : 0)
                          | (label->buddy() ? Qt::TextShowMnemonic : 0);
        // Intersecting with the room cuts text that runs past it.
        return label->fontMetrics().boundingRect(room, flags, label->text()) & room;
    }

    // The lines of the label's document laid out as QLabel lays them out, placed in the room.
    static QRect RichTextRect(const QLabel *label, int alignment, const QRect &room)
    {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        QTextOption option = document.defaultTextOption();
        option.setAlignment(Qt::Alignment(alignment));
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document.setDefaultTextOption(option);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        // Clearing the root frame's margin stops the document's default margin from shifting the
        // lines away from the room's corner.
        frame.setMargin(0);
        document.rootFrame()->setFrameFormat(frame);
        // Wrapping happens at the room's width, and `documentSize` below depends on this width.
        document.setTextWidth(room.width());
        // Asking the size lays the document out.
        const qreal spare = room.height() - document.documentLayout()->documentSize().height();
        QRectF text;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int line = 0; line < layout->lineCount(); ++line)
                if (layout->lineAt(line).naturalTextWidth() > 0)
                    text |= layout->lineAt(line).naturalTextRect().translated(layout->position());
        }
        qreal below = 0;
        // Vertical placement inside the room: with a room 40 high and a document 20 high, centring
        // puts the text 10 down and bottom alignment 20 down. When the document is taller than the
        // room, `spare` is negative and is clamped to 0, so the text starts at the top.
        if (alignment & Qt::AlignVCenter)
            below = qMax(spare / 2, qreal(0));
        else if (alignment & Qt::AlignBottom)
            below = qMax(spare, qreal(0));
        // Only the room's left edge is added horizontally, because horizontal alignment was
        // already applied inside the document's layout.
        return text.translated(room.left(), room.top() + below).toAlignedRect();
    }

    static QRegion IndicatorAndText(QAbstractButton *button)
    {
        const bool radio = qobject_cast<QRadioButton *>(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle *style = button->style();
        QRegion drawn = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                              &option, button);
        // A button without text draws only its indicator.
        if (button->text().isEmpty())
            return drawn;
        const QRect contents =
            style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        // The text rectangle is placed left-aligned and vertically centred in the style's contents
        // area, clipped to the button, then united with the indicator.
        return drawn
               + (style->itemTextRect(option.fontMetrics, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                      button->isEnabled(), button->text())
                  & button->rect());
    }

    // A group box draws its title and its check box; its frame and what is in it are its controls' room.
    static QRegion Title(QGroupBox *group)
    {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        // The frame and label are always requested, with the check box added when the box is
        // checkable.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        QStyle *style = group->style();
        QRegion drawn;
        // An empty title adds no label region even though the label sub-control is requested.
        if (!group->title().isEmpty())
            drawn += style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (group->isCheckable())
            drawn += style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
        return drawn;
    }

    static QRegion Tabs(const QTabBar *bar)
    {
        QRegion drawn;
        // Hidden tabs are left out; the region is the union of the visible tabs' rectangles.
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->isTabVisible(tab))
                drawn += bar->tabRect(tab);
        return drawn;
    }
};

#endif
