#ifndef FORM_COPY_DEVICE_SETTING_H
#define FORM_COPY_DEVICE_SETTING_H

#include "CopyDeviceList.h"
#include "CopySettingGroups.h"
#include "form_copy_device_setting_choice.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui {
class form_copy_device_setting;
}
class CopyDialogAnimation;
class QCheckBox;
class QRadioButton;
class QListWidgetItem;
class QShortcut;
class QueltDevices;
struct QueltDevice;

// The copy of chosen setting groups from one device to others of its model, in four pages: the
// model, the source, the groups and the targets. Copy hands the choice to the engine and leaves
// the dialog disabled until the engine's end resets it.
class form_copy_device_setting : public QDialog
{
    Q_OBJECT
public:
    using CHOICE_COPY_DEVICE = CopyDeviceChoice;

    // The chords of the key sequence that shows the hidden page.
    static const QKeySequence HiddenPageKeys;
    // The two animated images the hidden page plays.
    static const QStringList HiddenPageImages;

    explicit form_copy_device_setting(QWidget *parent);
    ~form_copy_device_setting() override;

    // The hidden page while it plays, else null.
    CopyDialogAnimation *HiddenPage() const { return hiddenPage; }

signals:
    void CopyDeviceEeprom(QString sourceId, QList<QString> targetIds,
                          form_copy_device_setting::CHOICE_COPY_DEVICE choice);

public slots:
    void OnAddDeviceModelToCopyDeviceForm(QueltDevices *devices);
    void OnFinishCopyDevice();
    void onSourceListItemClicked(QListWidgetItem *item);
    void onTargetListItemClicked(QListWidgetItem *item);
    void EasterEggStart();

    void on_cbModelDevice_currentTextChanged(const QString &model);
    void on_btnNextFirstPage_released();
    void on_btnNextSecondPage_released();
    void on_btnNextThirdPage_released();
    void on_btnBackSecondPage_released();
    void on_btnBackThirdPage_released();
    void on_btnBackFourthPage_released();
    void on_pb_selectAll_released();
    void on_pb_deselectAll_released();
    void on_btnSelectAllDevice_released();
    void on_btnDeselectAllDevice_released();
    void on_btnCopyDevice_released();
    void on_rb_order_by_Id_released();
    void on_rb_order_by_Ip_released();
    void on_rb_order_by_Id_2_released();
    void on_rb_order_by_Ip_2_released();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Page { ModelPage = 0, SourcePage = 1, GroupsPage = 2, TargetsPage = 3 };

    std::array<QCheckBox *, CopySettingGroups::BoxCount> GroupBoxes() const;
    void SetTooltips();
    void ShowPage(Page page);
    QString ModelTextOf(const QueltDevice &device) const;
    void FillSourceList();
    void FillTargetList();
    QString SourceIdText() const;
    bool IsCompatibleTarget(const QueltDevice &target) const;
    void ShowTargetCount(int count);
    void ShowNotAvailable(const QString &reason);
    static QString UpgradeAdvice();
    void UncheckOrderButtons();
    void OrderList(CopyDeviceList *list, QRadioButton *released, QRadioButton *other, bool byIp);
    void ResetToFirstPage();
    void StopHiddenPage();

    Ui::form_copy_device_setting *ui;
    std::unique_ptr<CopyDeviceList> sourceList;
    std::unique_ptr<CopyDeviceList> targetList;
    std::unique_ptr<CopySettingGroups> groups;
    QueltDevices *registry = nullptr;
    QStringList modelList;
    int sourceRow = -1;
    QString chosenModel;
    int pageIndex = ModelPage;
    CHOICE_COPY_DEVICE choice = {};
    QShortcut *hiddenPageShortcut = nullptr;
    CopyDialogAnimation *hiddenPage = nullptr;
};

#endif
