#include "LazyPopupComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyle>
#include <QStyleOption>

LazyPopupComboBox::LazyPopupComboBox(QWidget *parent) : QComboBox(parent) {}

QSize LazyPopupComboBox::sizeHint() const
{
    sizeHintsAsked = true;
    return QComboBox::sizeHint();
}

QSize LazyPopupComboBox::minimumSizeHint() const
{
    sizeHintsAsked = true;
    return QComboBox::minimumSizeHint();
}

void LazyPopupComboBox::showPopup()
{
    if (fontChangePassedBy) {
        // What Qt's combo box does to its popup at a font change.
        fontChangePassedBy = false;
        QAbstractItemView *list = view();
        list->parentWidget()->setFont(font());
        list->doItemsLayout();
    }
    QComboBox::showPopup();
}

bool LazyPopupComboBox::HasPopup() const
{
    for (const QObject *child : children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

void LazyPopupComboBox::changeEvent(QEvent *event)
{
    const bool styleOrFont = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    if (!styleOrFont || !CanPassChangeBy()) {
        QComboBox::changeEvent(event);
        return;
    }
    if (event->type() == QEvent::FontChange)
        fontChangePassedBy = true;
    QWidget::changeEvent(event);
}

bool LazyPopupComboBox::CanPassChangeBy() const
{
    return !sizeHintsAsked && !lineEdit() && !HasPopup() && StyleGivesNoLayoutItemMargins();
}

// Qt's combo box also takes its layout item margins from the style at a style change (as the
// stand-in rectangle of Qt's own); the styles of Linux give none.
bool LazyPopupComboBox::StyleGivesNoLayoutItemMargins() const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect.setRect(0, 0, 32768, 32768);
    const QRect item = style()->subElementRect(QStyle::SE_ComboBoxLayoutItem, &option, this);
    return !item.isValid() || item == option.rect;
}
