#ifndef WIDGET_HTTP_SERVER_SETTINGS_H
#define WIDGET_HTTP_SERVER_SETTINGS_H

#include "eeprom__section_http_server_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>

class QCheckBox;

namespace Ui {
class widget_http_server_settings;
}

// The device's own web server: port, login, outputs control page with its refresh period, and the
// six trigger and status URLs, each shown as the full address under which the device answers.
class widget_http_server_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_http_server_settings(QWidget *parent = nullptr);
    ~widget_http_server_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

    static QString TriggerUrlNeededText();
    static QString TriggerUrlsMissingText();

signals:
    void EepromSection__HttpServerParametersChanged(bool changed, bool valid);

private slots:
    void on_btnRestoreDefaults_clicked();

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using Section = eeprom__section_http_server_settings;

    // One of the six URLs: its widgets, its bit of the flag mask and its accessors.
    struct UrlRow
    {
        QCheckBox *enabled;
        QLineEdit *path;
        QLabel *warning;
        QLabel *address;
        Section::Flag flag;
        QString (Section::*get)() const;
        void (Section::*set)(const QString &);
        Section::Field field;
        const char *defaultPath;
    };

    // A text that must hold from minimumLength to 31 characters (a URL path: and start with '/').
    struct TextField
    {
        QLineEdit *edit;
        QLabel *warning;
        int minimumLength;
        void (Section::*set)(const QString &);
        Section::Field field;
        bool path;
    };

    // Each control writes its own field (a box its own flag or bit of the mask) on its own change only.
    void OnServerClicked(bool enabled);
    void OnAuthenticationClicked(bool enabled);
    void OnFlagClicked(QCheckBox *box, Section::Flag flag, bool on);
    void OnRefreshPeriodChosen(int item);
    void OnTextEdited(const TextField &field);
    void OnPortEdited();
    // After a box: the controls its flags show or hide, then checked; every field keeps what it
    // shows, a refused text its warning.
    void ShowAfterClick();
    void LoadWidgetsFromEeprom();
    void SelectRefreshPeriod();
    void UpdateUrlLabels();
    void UpdateWidgetsVisibility();
    void HideAllWidgets();
    void ClearFieldMarks();
    void HideFieldWarnings();
    bool CheckUrlsAreValid();
    // The URL-set check's warning text, empty when it passes; over the shown URLs or all of them.
    QString UrlSetFault(bool shownOnly) const;
    bool CheckText(QLineEdit *edit, QLabel *warning, int minimumLength);
    bool CheckPort();
    // Every field's check, with its warning; the URL labels follow an accepted page.
    void CheckFields();
    void WriteDefaults();
    void CheckChangedParameters();

    Ui::widget_http_server_settings *ui;
    PanelSectionViews<Section> views;
    QVector<UrlRow> urlRows;
    QVector<TextField> textFields;
    bool invalid = false;
};

#endif
