#ifndef FORM_CASCADEMODEADVANCED__CHANGERINGINGTIME_H
#define FORM_CASCADEMODEADVANCED__CHANGERINGINGTIME_H

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Asks the ringing time of a cascade stage: for the stage clicked or for all stages. Every way of
// closing it rejects it; the time is empty unless a confirm button was pressed.
class Form_CascadeModeAdvanced__ChangeRingingTime : public QDialog
{
    Q_OBJECT

public:
    explicit Form_CascadeModeAdvanced__ChangeRingingTime(QWidget *parent = nullptr);

    void SetCurrentRingingTime(const QString &time);
    QString ChosenTime() const { return chosenTime; }
    bool ForAllStages() const { return forAllStages; }

    // "10", "20" ... "120".
    static QStringList RingingTimes();

private slots:
    void on_btnConfirm_ForThisStage_clicked();
    void on_btnConfirm_ForAllStages_clicked();

private:
    void Confirm(bool allStages);

    QLabel *lblChooseRingingTime;
    QComboBox *cmbChooseRingingTime;
    QPushButton *btnConfirm_ForThisStage;
    QPushButton *btnConfirm_ForAllStages;
    QString chosenTime;
    bool forAllStages = false;
};

#endif
