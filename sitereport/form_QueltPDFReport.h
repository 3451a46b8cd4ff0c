#ifndef FORM_QUELTPDFREPORT_H
#define FORM_QUELTPDFREPORT_H

#include "QueltDevice.h"
#include "paperloom.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QCheckBox;
class QueltDevices;
class form_report_filter;

namespace Ui {
class form_QueltPDFReport;
}

// The PDF report dialog: the report sections per device family and, through the report filter,
// the devices the report's settings refer to. Create Report hands the filter's device snapshot
// (null without a filter) to the main window, which asks for the file and starts the report.
class form_QueltPDFReport : public QDialog
{
    Q_OBJECT
public:
    form_QueltPDFReport(QWidget *parent, QueltDevices *registry);
    ~form_QueltPDFReport() override;

    Paperloom::CHOICE_REPORT GetChoiceReport();

signals:
    void createReportButtonClicked(QHash<QString, QueltDevice> *devices);

private slots:
    void on_createReportButton_released();
    void on_pb_deselectAll_released();
    void on_pb_selectAll_released();
    void on_AddFilterButton_released();

public slots:
    void OnFilterAdded(QHash<QString, QueltDevice> *devices);
    void OnFilterDeleted();
    void OnSendDevices(QHash<QString, QueltDevice> *devices);

private:
    // A check box and the flags of the report choice that it sets.
    struct ChoiceBox
    {
        QCheckBox *box;
        QList<int> flags;
    };
    QList<ChoiceBox> choiceBoxes() const;
    void checkAll(bool checked);
    void setFilterIcon(const QString &path);

    QHash<QString, QueltDevice> *devicesSnapshot = nullptr;
    Ui::form_QueltPDFReport *ui;
    Paperloom::CHOICE_REPORT choiceReport;
    form_report_filter *reportFilter;
};

#endif
