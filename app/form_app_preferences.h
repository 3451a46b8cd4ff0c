#ifndef FORM_APP_PREFERENCES_H
#define FORM_APP_PREFERENCES_H

#include "NetworkCardInfo.h"
#include "appsettings.h"

#include <QDialog>
#include <QList>
#include <QVector>

namespace Ui {
class form_app_preferences;
}
class QLineEdit;
class NetworkAdapterSource;

// The application's preferences: defaults for new devices, the network card to use, offline
// working mode and device requests. Every show reloads Settings.ini and the PC's cards; Save
// writes every key at once. Nothing is handed to other objects: they read Settings.ini.
class form_app_preferences : public QDialog
{
    Q_OBJECT
public:
    explicit form_app_preferences(QWidget *parent);
    ~form_app_preferences() override;

    // Where the cards are read from; the operating system unless a source is set (not owned).
    void SetNetworkAdapterSource(const NetworkAdapterSource *source);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void OnTextBoxParameter_TextChanged(QString text);
    void OnComboBoxParameter_CurrentIndex_Changed(int index);
    void on_btnSavePreferences_clicked();
    void on_chkWorkOffline_clicked();
    void on_chkLetTheProgramDecideNetworkCardToUse_clicked(bool checked);
    void on_btnRefresh_clicked();
    void reject() override;

private:
    // A line edit and the key of Settings.ini it shows.
    struct KeyedField
    {
        QLineEdit *field;
        const char *key;
    };
    QVector<KeyedField> KeyedFields() const;
    QList<QLineEdit *> ParameterLineEdits() const;
    void ConnectEditSignals(bool connected);
    void ConnectCardListSignal(bool connected);
    void LoadDefaultsForNewDevices();
    void LoadAdvancedSettings();
    void FillCardPart();
    void ShowCardDetails(int index);
    void ApplyCardVisibilityRule();
    void UpdateAcceptConnectionsEnabled();
    // Marks every field of a new-device setting that the dialog refuses, as it opens (the stored
    // value) and at each edit, and says why beside; Save waits while one is refused.
    void JudgeFields();
    // Why the field's text is refused, untranslated, or null.
    const char *ReasonRefused(const char *key, const QString &text) const;
    static void MarkField(QLineEdit *field, bool valid);
    void WriteCheckBox(const char *key, bool checked);
    void ShowOfflineModeNotice();

    Ui::form_app_preferences *ui;
    QList<NetworkCardInfo> cardList;
    quint32 cardCount = 0;
    AppSettings appSettings;
    const NetworkAdapterSource *adapterSource = nullptr;
};

#endif
