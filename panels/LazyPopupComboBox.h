#ifndef LAZYPOPUPCOMBOBOX_H
#define LAZYPOPUPCOMBOBOX_H

#include <QComboBox>

// A combo box that makes its popup list when the list is first opened. Qt's own combo box makes
// it at the first style or font change that reaches it, which every combo box of a form meets
// when it is polished or moved into its place, opened or not. Until the popup exists and while
// no size hint has been computed, this one passes those changes by: the rest of Qt's handling
// only resets those hints and places a line edit (it has none), and its popup takes the font
// from the first opening on as Qt's would. The forms promote their combo boxes to it.
class LazyPopupComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LazyPopupComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool HasPopup() const;
    bool CanPassChangeBy() const;
    bool StyleGivesNoLayoutItemMargins() const;

    mutable bool sizeHintsAsked = false;
    bool fontChangePassedBy = false;
};

#endif
