/*
 * Implements the shared From/To range form. The constructor builds the designer form, styles it,
 * sets its texts and fixed size, and starts with Apply disabled. Each edit of either field asks
 * the subclass's IsRangeValid whether to enable Apply. Apply emits CloseWindow only when both
 * fields hold text.
 */
#include "RangeFilterPanel.h"

#include "HouseStyleSheet.h"
#include "ui_widget_filter_range.h"

#include <QIcon>
#include <QPixmap>

RangeFilterPanel::RangeFilterPanel(QWidget *parent, const QString &name, const QString &title,
                                   const QString &example)
    : QWidget(parent), ui(new Ui::widget_filter_range)
{
    // The Apply icon is loaded from this resource, so the resource is registered before the pixmap
    // is made.
    Q_INIT_RESOURCE(sitereport_images);
    setObjectName(name);
    ui->setupUi(this);
    setStyleSheet(HouseStyleSheet::Text());
    ui->groupBox->setTitle(title);
    ui->label_2->setText(example);
    setFixedSize(381, 102);
    ui->pushButton->setIcon(QIcon(QPixmap(QStringLiteral(":/images/IconKeys/apply.png"))));
    ui->pushButton->setIconSize(QSize(20, 20));
    // Apply stays disabled until the first edit, since check() runs only from the text-changed
    // slots.
    ui->pushButton->setEnabled(false);
}

RangeFilterPanel::~RangeFilterPanel()
{
    delete ui;
}

void RangeFilterPanel::ClearFilter()
{
    ui->FilterFrom->clear();
    ui->FilterTo->clear();
}

int RangeFilterPanel::GetWidgetHeight() const
{
    return height();
}

bool RangeFilterPanel::BothFilled() const
{
    return !FromText().isEmpty() && !ToText().isEmpty();
}

QString RangeFilterPanel::FromText() const
{
    return ui->FilterFrom->text();
}

QString RangeFilterPanel::ToText() const
{
    return ui->FilterTo->text();
}

void RangeFilterPanel::check()
{
    ui->pushButton->setEnabled(IsRangeValid(FromText(), ToText()));
}

void RangeFilterPanel::on_FilterFrom_textChanged(const QString & /*text*/)
{
    check();
}

void RangeFilterPanel::on_FilterTo_textChanged(const QString & /*text*/)
{
    check();
}

void RangeFilterPanel::on_pushButton_released()
{
    if (BothFilled())
        emit CloseWindow();
}
