/*
 * Builds the program's main window: the device table sized to the current language, the hidden
 * network-adapter list, the menus wired to its slots, and the child forms for reset, preferences,
 * login and the PDF report. The engine and other workers reach it through its slots: progress,
 * status text, message boxes and yes-or-no questions. While the progress dialog shows, the
 * window's contents are locked, and bShowsMessages decides whether boxes appear or are only
 * logged. A close first asks through DevicesBeingWritten whether a device write runs and refuses
 * while one does; otherwise it closes every window and emits ShutdownQueltNetwork.
 */
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "PanelMessageBox.h"
#include "QueltDevices.h"
#include "TaskbarButton.h"
#include "TaskbarProgress.h"
#include "form_QueltPDFReport.h"
#include "form_app_preferences.h"
#include "form_login.h"
#include "form_reset_one_or_more_devices.h"
#include "genlib_network_adapters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QMessageBox>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QSettings>
#include <QStyle>
#include <QtMath>

// The maker's software-download page, the target of the new-version link.
const char MainWindow::SoftwareDownloadPage[] = "https://www.quelt.example/software/cordane";

MainWindow::MainWindow(QWidget *parent, QueltDevices *devices)
    : QMainWindow(parent, Qt::WindowFlags()), ui(new Ui::MainWindow)
{
    // The image resources are registered before setupUi, so the icons the form names resolve when
    // it is built.
    Q_INIT_RESOURCE(cordane_images);
    ui->setupUi(this);

    // The designer's width becomes fixed. The minimum height keeps the table at its designed
    // height plus the 40-pixel margin below it that resizeEvent also keeps.
    setFixedWidth(width());
    // Read before InitDevicesTable and any resize; resizeEvent measures the table's height from
    // this top edge.
    tableTop = ui->tableQueltDevices->geometry().top();
    setMinimumHeight(tableTop + ui->tableQueltDevices->height() + 40);

    InitDevicesTable();

    pFormAppPreferences = new form_app_preferences(this);
    pFormLogin = new form_login(this);

    connect(ui->btnDiscoveryQueltDevices, &QPushButton::clicked, this, &MainWindow::OnBtnDiscoveryDeviceClicked);
    ConnectTableEdits();
    connect(ui->actionEdit_Devices_Global_Parameters, &QAction::triggered, this,
            &MainWindow::on_btnShowDeviceGlobalParameterForm_clicked);
    connect(ui->actionReset_Devices, &QAction::triggered, this, &MainWindow::OnActionResetAllDevicesTriggered);
    // The reset form is created hidden and gets the registry now; SetQueltDevices hands it a later
    // one.
    pFormResetOneOrMoreDevices = new form_reset_one_or_more_devices(this);
    pFormResetOneOrMoreDevices->SetQueltDevices(devices);
    pFormResetOneOrMoreDevices->hide();
    connect(pFormResetOneOrMoreDevices, &form_reset_one_or_more_devices::ResetOneOrMoreDeviceToFactorySettings, this,
            &MainWindow::ResetOneOrMoreDeviceToFactorySettings);
    connect(ui->actionReset_One_Or_More_Device_To_Factory_Settings, &QAction::triggered, this,
            &MainWindow::OnActionResetOneOrMoreDevicesTriggered);
    connect(ui->actionUpdateOneOrMoreDevices, &QAction::triggered, this, &MainWindow::OnUpdateOneOrMoreDevicesClicked);
    ConnectRestoreCommands();
    connect(ui->actionCreateSystemBackup, &QAction::triggered, this, &MainWindow::OnCreateSystemBackupClicked);
    connect(ui->actionAllSystem, &QAction::triggered, this, [this](bool checked) { OnRestoreAllSistemClicked(checked); });
    connect(ui->actionAllSystemFast, &QAction::triggered, this, &MainWindow::OnRestoreAllSistemFastClicked);
    connect(ui->actionBackupViewer, &QAction::triggered, this, &MainWindow::OnBackupViewerClicked);
    connect(ui->actionCopy_Setting, &QAction::triggered, this, &MainWindow::OnCopySettingClicked);

    // Depends on the UI's offline widgets, so it runs after setupUi.
    ReadOfflineMode();

    ui->btnShowDeviceGlobalParameterForm->hide();
    bDevicesListed = false;
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    ui->lblZqCloudConnectionStatus->hide();
    ui->actionLoginLogout_Quelt_Cloud->setVisible(false);
    ui->actionReset_Devices->setVisible(false);

    MarkCurrentLanguage();

    ui->lbl_beta->hide();
    pProgressDialog = nullptr;
    ui->actionPreferences->setShortcut(QKeySequence(QStringLiteral("F2")));

    // The PDF report form gets the registry only here; SetQueltDevices does not pass a later
    // registry on to it.
    pFormPdfReport = new form_QueltPDFReport(this, devices);
    pFormPdfReport->hide();
    pTaskbarButton = new TaskbarButton(this);
    connect(pFormPdfReport, &form_QueltPDFReport::createReportButtonClicked, this,
            &MainWindow::OnChoicePdfReportKindButtonClicked);
    connect(ui->actionCreate_Site_Report_Pdf, &QAction::triggered, this,
            &MainWindow::OnActionCreateSiteReportPdfTriggered);
    ConnectCloudAndLanguageCommands();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::SetQueltDevices(QueltDevices *devices)
{
    // The reset form is updated with it, so that both work on the same registry.
    pQueltDevices = devices;
    pFormResetOneOrMoreDevices->SetQueltDevices(devices);
}

void MainWindow::SetFirmwareUpdaterVersion(const QString &version)
{
    firmwareUpdaterVersion = version;
}

void MainWindow::ReadOfflineMode()
{
    // Offline mode is on only when the stored setting is exactly "1"; a missing or other value
    // leaves it off. In offline mode the apply button shows but starts disabled; otherwise the
    // button and the offline label are hidden.
    bOfflineModeEnabled = appSettings.ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) == QLatin1String("1");
    if (bOfflineModeEnabled) {
        ui->btnOfflineModeApplyAllChanges->setEnabled(false);
    } else {
        ui->lblOfflineModeEnabled->hide();
        ui->btnOfflineModeApplyAllChanges->hide();
    }
}

void MainWindow::MarkCurrentLanguage()
{
    // Reads the same language.ini in the program's folder that the start-up uses to choose the
    // catalog.
    QSettings languageFile(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"),
                           QSettings::IniFormat);
    // Any stored value other than the Italian catalog's name, an empty one included, checks
    // English.
    const bool italian = languageFile.value(QStringLiteral("CURRENT_LANG")).toString() == QLatin1String("Cordane_it");
    ui->actionItalian->setChecked(italian);
    ui->actionEnglish->setChecked(!italian);
    ui->actionItalian->setIcon(QIcon(QStringLiteral(":/images/IconKeys/it.svg")));
    ui->actionEnglish->setIcon(QIcon(QStringLiteral(":/images/IconKeys/uk.svg")));
}

// The width that shows the longest device type name whole: its text, the item's text margins and
// the grid line.
int MainWindow::TypeColumnWidth(const QTableWidget *table)
{
    // Measured with fractional metrics and rounded up once at the end, so the summed width never
    // cuts a glyph. For example, a widest name of 117.3 px and a focus-frame margin of 2 give 118
    // + 2 × 3 + 1 = 125.
    const QFontMetricsF metrics(table->font());
    qreal widest = 0;
    for (const uint8_t type : {QueltDevices::TYPE_DOOR_PANEL, QueltDevices::TYPE_VIDEO_INTERCOM,
                               QueltDevices::TYPE_IO_MODULE, QueltDevices::TYPE_AUDIO_INTERCOM,
                               QueltDevices::TYPE_IP_INTERFACE})
        widest = qMax(widest, metrics.horizontalAdvance(DeviceTypeText(type)));
    // The extra pixel on each side is added to the style's focus-frame margin.
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return qCeil(widest) + 2 * textMargin + 1;
}

void MainWindow::InitDevicesTable()
{
    // Widths in pixels, one per column, in column order; the array's size must stay COLUMN_COUNT.
    int columnWidths[COLUMN_COUNT] = {80, 100, 120, 250, 110, 60, 110};
    QTableWidget *table = ui->tableQueltDevices;
    // Polishing first makes the table's font and style final before TypeColumnWidth measures with
    // them.
    table->ensurePolished();
    // The type column takes what its longest name needs in this language from the description's.
    const int typeWidth = qMax(columnWidths[COLUMN_TYPE], TypeColumnWidth(table));
    // The description column gives up exactly what the type column gains, so the table's total
    // width stays the same. If the type names need 130 px against a default of 100, the
    // description loses 30. A narrower need leaves both columns at their defaults.
    columnWidths[COLUMN_DESCRIPTION] -= typeWidth - columnWidths[COLUMN_TYPE];
    columnWidths[COLUMN_TYPE] = typeWidth;
    table->setColumnCount(COLUMN_COUNT);
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, columnWidths[column]);
    // Fixed sections keep the computed widths; the user cannot drag them.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The list is filled once, here; the adapters the system shows at this moment are its rows.
    FillNetworkAdaptersList();

    ui->listNetworkAdapters->setSelectionMode(QAbstractItemView::NoSelection);
    ui->btnShowDeviceGlobalParameterForm->setEnabled(false);
    ui->lblDiscoveryingDevices->hide();
    ui->progBarDiscovery->hide();
    ui->lblNetworkAdapters->hide();
    ui->listNetworkAdapters->hide();
    ui->lblStatus->setText(QString());
    pProgressDialog = nullptr;
    ui->lblZqCloudConnectionStatus->setText(QString());

    QLabel *newVersion = ui->lblNewQueltCordaneSoftwareAvailable;
    // The label's text is a rich-text link around the translated notice. It opens in the system
    // browser through setOpenExternalLinks and stays hidden until it is shown elsewhere.
    newVersion->setText(QStringLiteral("<a href=\"%1\">").arg(QLatin1String(SoftwareDownloadPage))
                        + tr("Quelt Cordane - New version available (click here to download)")
                        + QStringLiteral("</a>"));
    newVersion->setTextFormat(Qt::RichText);
    newVersion->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                        | Qt::LinksAccessibleByKeyboard);
    newVersion->setOpenExternalLinks(true);
    newVersion->hide();
}

void MainWindow::FillNetworkAdaptersList()
{
    // One row per adapter, in the system's order, as its interface name and IPv4 address text.
    for (const NetworkCardInfo &card : GENLIB__GetNetworkAdaptersList())
        ui->listNetworkAdapters->addItem(card.InterfaceName + QStringLiteral("  -- ") + card.IpAddress_Str);
}

void MainWindow::OnEnableDisableMainWindow(bool enable)
{
    setEnabled(enable);
}

void MainWindow::OnResetMainWindow()
{
    qDebug() << "MainWindow::OnResetMainWindow()    START";

    ui->lblNewFwAvailable->hide();
    // Zero rows first drops every row; clearContents then also clears any item left outside the
    // rows.
    ui->tableQueltDevices->setRowCount(0);
    ui->tableQueltDevices->clearContents();
    ui->lblDetectedDevicesNumber->setText(QStringLiteral("0"));
    bDevicesListed = false;
    ui->btnDiscoveryQueltDevices->setText(tr("Detect Quelt Devices"));
    ui->btnDiscoveryQueltDevices->setEnabled(true);

    // Every adapter row returns to a white background.
    for (int row = 0; row < ui->listNetworkAdapters->count(); ++row)
        ui->listNetworkAdapters->item(row)->setBackground(Qt::white);

    StopDiscoveryBusyBar();

    // Each command that needs listed devices or a cloud login is disabled until the next discovery
    // enables it again.
    for (QAction *action : {ui->actionCopy_Setting, ui->actionCreateSystemBackup, ui->actionCreate_Site_Report_Pdf,
                            ui->actionReplaceDevice, ui->actionUpdateOneOrMoreDevices,
                            ui->actionEdit_Devices_Global_Parameters, ui->actionLoginLogout_Quelt_Cloud,
                            ui->actionLink_Devices_To_Quelt_Cloud, ui->actionUnlink_Devices_From_Quelt_Cloud,
                            ui->actionReset_Devices, ui->actionReset_One_Or_More_Device_To_Factory_Settings})
        action->setEnabled(false);
    ui->menuRestoreSystemBackup->setEnabled(false);
    ui->btnShowDeviceGlobalParameterForm->setEnabled(false);

    // The login action and flag go back to logged out together.
    ui->actionLoginLogout_Quelt_Cloud->setText(tr("Login"));
    bLoggedInQueltCloud = false;

    qDebug() << "MainWindow::OnResetMainWindow()    END";
}

void MainWindow::StartDiscoveryBusyBar()
{
    timerDiscovery.setInterval(40);
    // Connected on each start; StopDiscoveryBusyBar disconnects it, so the slot stays connected
    // once when the two calls alternate.
    connect(&timerDiscovery, &QTimer::timeout, this, &MainWindow::OnTimer1Elapsed);
    timerDiscovery.start();
    discoveryProgressValue = 0;
    // The taskbar gets an empty range at the discovery's start.
    ShowTaskbarProgress(0, 0, 0);
    ui->progBarDiscovery->setValue(0);
    ui->progBarDiscovery->show();
    ui->lblDiscoveryingDevices->show();
}

void MainWindow::StopDiscoveryBusyBar()
{
    disconnect(&timerDiscovery, &QTimer::timeout, this, &MainWindow::OnTimer1Elapsed);
    timerDiscovery.stop();
    ui->progBarDiscovery->hide();
    ui->lblDiscoveryingDevices->hide();
}

void MainWindow::OnTimer1Elapsed()
{
    // Steps 5 every 40 ms: 0, 5, …, 95, 100. At 100 the bar shows full and the counter drops to 0,
    // so the next tick shows 5. A sweep takes 20 ticks, 800 ms.
    discoveryProgressValue += 5;
    ui->progBarDiscovery->setValue(discoveryProgressValue);
    if (discoveryProgressValue > 99)
        discoveryProgressValue = 0;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The table's height follows the window's and keeps a 40-pixel margin below it; its width does
    // not change.
    ui->tableQueltDevices->resize(ui->tableQueltDevices->width(), height() - tableTop - 40);
}

// The shut-down waits behind the engine's current work; meanwhile nothing of the window shows again.
// A run that writes to the devices is never cut: the window stays, its progress shown, until it ends.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The signal returns its connected slot's answer: true while a write runs, which keeps the
    // window open. A false answer means the close has been taken and from then on no write starts.
    if (emit DevicesBeingWritten()) {
        event->ignore();
        return;
    }
    // Boxes and questions are stopped before the windows close, so nothing the workers still send
    // opens a new window.
    StopShowingMessages();
    QApplication::closeAllWindows();
    // Emitted after every window is closed; the request returns at once and the engine's shut-down
    // runs later.
    emit ShutdownQueltNetwork();
    event->accept();
}

// The progress dialog has no close of its own: a close sent to it (Alt+F4 while it has the focus)
// closes the program, once the dialog's own event has been refused.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The close is caught only while messages still show; after that a close reaches the dialog as
    // usual.
    if (watched == pProgressDialog && event->type() == QEvent::Close && bShowsMessages) {
        event->ignore();
        // Queued, so that the main window's close runs after the dialog's own event has been
        // handled.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// While the progress dialog shows, the window takes no input: no command starts beside the
// engine's work. The window itself stays unblocked, so that a close still reaches it.
void MainWindow::LockContentsForProgress(bool locked)
{
    centralWidget()->setEnabled(!locked);
    menuBar()->setEnabled(!locked);
}

void MainWindow::ShowTaskbarProgress(int minimum, int maximum, int value)
{
    // The button is bound to the window's native handle on each call before its progress is set.
    pTaskbarButton->setWindow(windowHandle());
    pTaskbarProgress = pTaskbarButton->progress();
    pTaskbarProgress->setRange(minimum, maximum);
    pTaskbarProgress->setValue(value);
    pTaskbarProgress->show();
}

bool MainWindow::OnShow_ProgramMainWindow_ProgressDialog(bool show, QString title, bool /*cancelButton*/,
                                                         QString text, uint32_t minimum, uint32_t maximum,
                                                         uint32_t value)
{
    // The taskbar follows every call, even one that then hides the dialog.
    ShowTaskbarProgress(int(minimum), int(maximum), int(value));
    // Hiding, or any call once messages stop showing, resets the taskbar to an empty bar (range 0
    // to 2, value 0) and unlocks the window.
    if (!show || !bShowsMessages) {
        ShowTaskbarProgress(0, 2, 0);
        if (pProgressDialog) {
            // A later deletion: this call may run inside the dialog's own event processing.
            pProgressDialog->hide();
            pProgressDialog->deleteLater();
            pProgressDialog = nullptr;
            LockContentsForProgress(false);
        }
        return false;
    }
    // An open dialog is updated in place; a second dialog is never created.
    if (pProgressDialog) {
        pProgressDialog->setWindowTitle(title);
        pProgressDialog->setLabelText(text);
        pProgressDialog->setMinimum(int(minimum));
        pProgressDialog->setMaximum(int(maximum));
        pProgressDialog->setValue(int(value));
        return false;
    }
    // The function returns false on each path; the cancel argument is ignored, since the dialog
    // has no cancel button.
    CreateProgressDialog(title, text, minimum, maximum, value);
    return false;
}

void MainWindow::CreateProgressDialog(const QString &title, const QString &text, uint32_t minimum,
                                      uint32_t maximum, uint32_t value)
{
    pProgressDialog = new QProgressDialog(this, Qt::WindowFlags());
    // A modal dialog would make Qt drop the window system's close of the main window.
    pProgressDialog->setWindowModality(Qt::NonModal);
    // Without this filter, a close sent to the dialog would not reach eventFilter.
    pProgressDialog->installEventFilter(this);
    LockContentsForProgress(true);
    pProgressDialog->setWindowTitle(title);
    pProgressDialog->setFixedSize(300, 100);
    // The dialog has no cancel button and no close or help button in its title bar, so only a
    // hiding call from the program removes it.
    pProgressDialog->setCancelButton(nullptr);
    pProgressDialog->setWindowFlags(pProgressDialog->windowFlags() & ~Qt::WindowCloseButtonHint
                                    & ~Qt::WindowContextHelpButtonHint);
    pProgressDialog->setEnabled(true);
    pProgressDialog->setLabelText(text);
    pProgressDialog->setMinimum(int(minimum));
    pProgressDialog->setMaximum(int(maximum));
    // Reaching the maximum neither hides nor resets the dialog; it goes only when a call with show
    // false arrives.
    pProgressDialog->setAutoClose(false);
    pProgressDialog->setAutoReset(false);
    pProgressDialog->setValue(int(value));
    // Changing the window flags hides a widget, so show comes after every setting.
    pProgressDialog->show();
}

void MainWindow::OnChangeStatusLabelText(QString text)
{
    ui->lblStatus->setText(text);
}

void MainWindow::OnViewMessageBox(QString text, unsigned char kind)
{
    // Kinds 1 to 3 and 4 to 6 use these three icons in the same order: kind 2 and kind 5 both give
    // Warning. A kind outside 1 to 6 shows nothing.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical};
    // After shut-down began, the text only goes to the debug log.
    if (!bShowsMessages) {
        qDebug().noquote() << "MESSAGE AT SHUT-DOWN:" << text;
        return;
    }
    if (kind >= 1 && kind <= 3) {
        // Device texts stay plain: a description is never read as markup.
        auto *box = new QMessageBox(icons[kind - 1], tr("Quelt Cordane"),
                                    QCoreApplication::translate("MainWindow", text.toUtf8().constData()),
                                    QMessageBox::Ok, this);
        box->setTextFormat(Qt::PlainText);
        // Application-modal: no other window of the program takes input while the box shows.
        box->setWindowModality(Qt::ApplicationModal);
        PanelMessageBox::Run(box);
    } else if (kind >= 4 && kind <= 6) {
        auto *box = new QMessageBox(this);
        // Untitled, the box would show the program file's name.
        box->setWindowTitle(tr("Quelt Cordane"));
        // Window-modal and rich text: these kinds carry links and markup, unlike kinds 1 to 3, and
        // block only the main window.
        box->setWindowModality(Qt::WindowModal);
        box->setTextFormat(Qt::RichText);
        box->setText(text);
        // Links open with a click only, so the keyboard stays with the buttons.
        box->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        box->setStandardButtons(QMessageBox::Ok);
        box->setIcon(icons[kind - 4]);
        PanelMessageBox::Run(box);
    }
}

QuestionAnswer MainWindow::OnViewMessageBox_YesOrNo(QString title, QString text, unsigned char kind)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Question, QMessageBox::Warning, QMessageBox::Critical};
    // A kind outside 1 to 3 returns No at once, with no box shown.
    if (kind < 1 || kind > 3)
        return QuestionAnswer::No;
    if (!bShowsMessages) {
        qDebug().noquote() << "QUESTION AT SHUT-DOWN, LEFT UNANSWERED:" << text;
        // After shut-down began, a question is answered WindowClosed, so the asking worker can
        // tell it from a No.
        return QuestionAnswer::WindowClosed;
    }
    auto *box = new QMessageBox(icons[kind - 1], title, text, QMessageBox::Yes | QMessageBox::No, this);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    const bool yes = PanelMessageBox::Run(box) == QMessageBox::Yes;
    // A close of the window while the box showed has closed the box: no answer.
    if (!bShowsMessages)
        return QuestionAnswer::WindowClosed;
    return yes ? QuestionAnswer::Yes : QuestionAnswer::No;
}

int MainWindow::OnCalculateTimeToFinish(int seconds)
{
    return seconds;
}
