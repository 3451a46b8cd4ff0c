#ifndef RANGEFILTERPANEL_H
#define RANGEFILTERPANEL_H

#include <QWidget>

namespace Ui {
class widget_filter_range;
}

// A range of the report filter, typed as From and To: the form, Apply and the services the
// filter dialog uses. Apply is enabled only while the range is well formed and in order.
class RangeFilterPanel : public QWidget
{
    Q_OBJECT
public:
    ~RangeFilterPanel() override;

    void ClearFilter();
    int GetWidgetHeight() const;

signals:
    void CloseWindow();

private slots:
    void on_FilterFrom_textChanged(const QString &text);
    void on_FilterTo_textChanged(const QString &text);
    void on_pushButton_released();

protected:
    // name: the panel's object name; title and example: its texts, already translated.
    RangeFilterPanel(QWidget *parent, const QString &name, const QString &title, const QString &example);
    // Whether the two texts make a range that Apply may take.
    virtual bool IsRangeValid(const QString &from, const QString &to) const = 0;
    bool BothFilled() const;
    QString FromText() const;
    QString ToText() const;

    Ui::widget_filter_range *ui;

private:
    void check();
};

#endif
