#ifndef OPTIONSDIALOGFRAME_H
#define OPTIONSDIALOGFRAME_H

#include <QByteArray>
#include <QByteArrayList>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "ConfirmedFiles.h"
#include "EditConnections.h"
#include "FormBuiltOnFirstUse.h"
#include "PressGate.h"

class QGroupBox;
class QTabWidget;
class ShownPage;
class QueltDevice_FileManager;
class QueltDevices;
class eeprom__base;
class eeprom__section_output_settings;
class widget_action_settings;
class widget_address_book;
class widget_device_input_settings;
class widget_options_base;
class widget_zq_cloud_settings;

// The frame of the options dialogs of the intercoms and modules. A dialog derives from it and, in
// BuildForm (at its first load or showing), builds its form, then tells the frame where things are:
//  - SetFrameWidgets: the form's main tab widget and the placeholder of the shared base panel;
//  - SetModels: its edited and as-read model objects (held by value in the dialog);
//  - AddActionFile / AddAddressBookFile: its device files with their panels, action files in the
//    order they are requested at load;
//  - AddInput: each input's two action group boxes, off while the input rings the local bell;
//  - HostCloudPanel: the cloud section, for a form with the cloud panel's placeholder.
// Its show slot calls ShowDevice; SetFormParameters (the load) runs BeginLoad, loads its own
// panels and controls, calls PrepareFilePanels and ends with FinishLoad. Section slots store their
// pair with StoreSectionState; its own controls write their own fields (AddOwnFieldEdit) and report
// through SetOwnState.
class OptionsDialogFrame : public QDialog, public FormBuiltOnFirstUse
{
    Q_OBJECT

public:
    // Keys of the section state table; dialogs number sections of their own from FirstOwnSection.
    enum Section {
        OwnControls,
        BaseSettings,
        AdvancedNetwork,
        RingtoneRepeater,
        Out1,
        Out2,
        In1,
        In2,
        SipClient,
        SipDtmf,
        SipCodec,
        FirstOwnSection = 100
    };

    OptionsDialogFrame(QWidget *mainWindow, widget_options_base *base, const QString &deviceWord);
    ~OptionsDialogFrame() override;

    void SetQueltDevices(QueltDevices *devices);
    bool IsOffline() const { return offline; }
    QueltDevice_FileManager *FileManager() const { return fileManager; }
    uint16_t DeviceId() const { return deviceId; }

    // The warning "To edit this setting please update the firmware ..." of refused presses.
    static QString FirmwareGateText();
    static QString RefusedChoiceText();

    void setVisible(bool visible) override;

signals:
    void StartUnlinkDeviceFromQueltCloud(unsigned short deviceId);
    void TrigRemoteRelay(unsigned short deviceId, QString address, uint32_t relay);
    void ReadFileFromDevice(unsigned short deviceId, QString fileName, bool showProgress, unsigned char progressTarget);

public slots:
    void OnFileReadedFromDevice(unsigned short deviceId, QString fileName, bool ok, QByteArray data);
    void OnFileChanged(QString fileName);
    void OnInputActionSettings_SetEnabled(uint32_t input, bool enabled);
    void OnTrigRemoteRelay(uint32_t relay);
    void OnWrite_EepromAndFiles_Esit(unsigned short deviceId, bool ok);
    void OnOperation__UnlinkDeviceFromQueltCloud__Finished(unsigned short deviceId, bool ok, QString message,
                                                           QByteArray image, QByteArrayList files);
    virtual void on_tabWidget_currentChanged(int index);
    void ValidateAllDeviceParameters__AndEnableApplyChangesButton();
    virtual void OnEepromDevice__BaseParametersChanged(bool changed, bool valid);
    void OnEepromSection__AdvancedNetworkParametersChanged(bool changed, bool valid);
    void OnEepromSection__RingtoneRepeaterParametersChanged(bool changed, bool valid);
    virtual void OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid);
    virtual void OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid);
    void OnEepromSection__IN1_ParametersChanged(bool changed, bool valid);
    void OnEepromSection__IN2_ParametersChanged(bool changed, bool valid);
    void OnEepromSection__SipParametersChanged(bool changed, bool valid);
    void OnEepromSection__DtmfParametersChanged(bool changed, bool valid);
    void OnEepromSection__SipCodecParametersChanged(bool changed, bool valid);
    // Escape neither closes nor changes the dialog.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Set-up, from the dialog's BuildForm.
    void SetFrameWidgets(QTabWidget *mainTabs, QWidget *basePlaceholder);
    void SetModels(eeprom__base *editedModel, eeprom__base *asReadModel);
    // Each makes the file's panel in its placeholder; action files are requested at load in the
    // order they are added, an address book when its page of the main tab widget opens.
    widget_action_settings *AddActionFile(const QString &name, QWidget *placeholder, bool standby);
    widget_address_book *AddAddressBookFile(const QString &name, QWidget *placeholder, QWidget *page,
                                            const QList<quint16> &elementTypes, bool smallForm = false);
    void AddInput(uint32_t input, QGroupBox *standbyBox, QGroupBox *conversationBox);
    void WatchSections(const QList<int> &sections);
    // Creates the cloud panel in the form's "widgetQueltCloudSettings"; every load fills it.
    void HostCloudPanel(uint32_t cloudSectionBase);

    // The load, in its order.
    void ShowDevice(unsigned short id, unsigned char *ip, const QString &ipText, unsigned char *image);
    virtual void SetFormParameters(unsigned short id, unsigned char *ip, QString ipText, unsigned char *image) = 0;
    void BeginLoad(unsigned short id, const unsigned char *ip, const QString &ipText, const unsigned char *image);
    // Re-makes the connection so that exactly one exists, the newest.
    void Reconnect(QObject *sender, const char *signal, const char *slot);
    static void PlaceInto(QWidget *panel, QWidget *placeholder);
    void LoadInputPanel(widget_device_input_settings *panel, QWidget *placeholder, uint32_t sectionBase,
                        uint32_t input, uint8_t mode, const char *slot);
    void PrepareFilePanels();
    // A control of the dialog's own writes its own field and nothing else: write runs on that
    // control's change alone (a box's click, a list's new index, a line edit's typed text), then
    // CompareOwnControls. Declared once, in BuildForm.
    void AddOwnFieldEdit(QWidget *control, const std::function<void()> &write);
    // Off while a load fills the own controls: the end of the outermost hold makes each connection once.
    EditConnections::Hold HoldOwnFieldEdits();
    void FinishLoad();
    // Address books and action panels learn whether the firmware knows the newer kinds.
    void SetFileFirmwareFlags(bool addressBooks, bool actions);

    void StoreSectionState(int section, bool changed, bool valid, const char *debugName);
    void SetOwnState(bool changed, bool valid);
    bool AnySectionChanged() const;
    // Marks the pages of what holds Apply off after an edit; clears every mark otherwise.
    void MarkPagesHoldingApply(bool blocked, bool allValid, bool edited);

    // Hooks of the dialogs.
    // Marks the own controls that differ from the image as read and reports through SetOwnState.
    virtual void CompareOwnControls() {}
    // True while a warning under the base panel holds Apply off (the SIP dialogs' gateway and DNS).
    virtual bool ShowsBlockingWarning() { return false; }
    // Shows the warnings of the dialog's own fields that hold Apply off and returns those fields,
    // so that their pages are marked.
    virtual QList<QWidget *> RevealRefusedFields() { return {}; }
    virtual eeprom__section_output_settings *OutputSection(uint32_t relay) const;
    virtual void ClearOwnHighlights() {}
    virtual void RefillPanelsAfterWrite() {}
    // An address book of the dialog prepared for a load, before it is given its file.
    virtual void PrepareAddressBook(widget_address_book *) {}
    // An address book has been given its file (at a load, an answer or after a write).
    virtual void AddressBookGiven(const QString &) {}
    // Text to show for a press on a firmware-gated control that must be swallowed; empty lets it pass.
    virtual QString PressRefusal(QObject *watched);
    void InstallPressGate(const QList<QWidget *> &widgets);
    // For a gated own control that the keyboard or the wheel changed (the gate lets them through)
    // while PressRefusal refuses it: putBack shows it as it was, with the own edits held, and the
    // press's text is shown. True when refused.
    bool RefuseLockedChange(QWidget *control, const std::function<void()> &putBack);
    // A page the firmware refuses (Refusal): the tabs show again, quietly, the page shown before.
    void RefusePage(const QString &text);

    void ShowMessageBox(const QString &text, unsigned char kind);
    unsigned char *EditedImage() const;
    unsigned char *AsReadImage() const;
    uint32_t ImageSize() const;
    QueltDevices *Registry() const { return registry; }
    const unsigned char *IpBytes() const { return ipBytes; }
    QString IpText() const { return ipText; }
    QTabWidget *MainTabs() const { return mainTabs; }
    widget_options_base *BasePanel() const { return basePanel; }

private:
    struct FileBinding
    {
        QString name;
        QPointer<widget_action_settings> action;
        bool standby = true;
        QPointer<widget_address_book> book;
        QPointer<QWidget> page;
        QList<quint16> elementTypes;
    };
    struct InputBinding
    {
        QPointer<QGroupBox> boxes[2];
    };
    struct SectionState
    {
        bool changed = false;
        bool valid = true;
    };

    const FileBinding *FindFile(const QString &name) const;
    void GiveFileToPanel(const FileBinding &file);
    void RefillPresentFilePanels();
    void ResetSectionStates();
    void PlaceBesideMainWindow();
    void LoadCloudPanel();

    QWidget *mainWindow;
    widget_options_base *basePanel;
    QString deviceWord;
    QueltDevices *registry = nullptr;
    bool offline = false;
    std::unique_ptr<QueltDevice_FileManager> ownFiles;
    QueltDevice_FileManager *fileManager = nullptr;
    // Offline the panels edit the registry's files in place: what they held as last confirmed.
    ConfirmedFiles confirmedFiles;
    eeprom__base *edited = nullptr;
    eeprom__base *asRead = nullptr;
    QTabWidget *mainTabs = nullptr;
    ShownPage *shownPage = nullptr;
    QWidget *basePlaceholder = nullptr;
    widget_zq_cloud_settings *cloudPanel = nullptr;
    uint32_t cloudBase = 0;
    uint16_t deviceId = 0;
    unsigned char ipBytes[4] = {};
    QString ipText;
    bool bookFirmwareFlag = false;
    bool actionFirmwareFlag = false;
    QList<FileBinding> files;
    QMap<uint32_t, InputBinding> inputs;
    QMap<int, SectionState> sections;
    PressGate pressGate;
    EditConnections ownFieldEdits{this};
};

#endif
