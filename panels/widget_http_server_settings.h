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
        QString (Section::*get)() const;
        void (Section::*set)(const QString &);
        Section::Field field;
        bool path;
    };

    // After every change of a control: the controls the boxes show, the section composed from what
    // the page shows and the addresses it answers at, then checked, marked and reported.
    void ShowComposedPage();
    void OnFlagClicked(QCheckBox *box, bool on);
    void ComposeSection();
    void ComposeBox(const QCheckBox *box, bool shownAsRead, void (Section::*set)(bool), Section::Field field);
    uint16_t ComposedPort() const;
    uint32_t ComposedFlags() const;
    uint8_t ComposedRefreshPeriod() const;
    // Whether the refresh list shows a pick of the installer's, not what it showed for the image as read.
    bool RefreshPeriodPicked() const;
    // The refresh list's item for the section's period, -1 for a period no item stands for.
    int RefreshItemOf(const Section *section) const;
    // What the field's edit showed for the image as read.
    QString ShownAsRead(const TextField &field) const;
    bool IsRefused(const TextField &field) const;
    void LoadWidgetsFromEeprom();
    void ShowDefaults();
    void SelectRefreshPeriod();
    // The addresses of the composed section: its port and paths, what Apply would hand over.
    void UpdateUrlLabels();
    void UpdateWidgetsVisibility();
    void HideAllWidgets();
    // The URL-set rule's warning text over the composed section, empty when it passes.
    QString UrlSetFault() const;
    QString DuplicatePathsText(const UrlRow &first, const UrlRow &second, const QString &path) const;
    // Every field's check, with its warning.
    void CheckFields();
    void CheckChangedParameters();

    Ui::widget_http_server_settings *ui;
    PanelSectionViews<Section> views;
    QVector<UrlRow> urlRows;
    QVector<TextField> textFields;
    bool invalid = false;
};

#endif
