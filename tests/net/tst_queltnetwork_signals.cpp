/*
 * Checks the engine's signals against a fixed table through Qt's meta-object system, in both
 * directions. A static helper collects the signals the engine class itself declares, keyed by
 * their normalized signatures. A data-driven test then runs one row per table entry and requires
 * each signature to be present with the expected result type. A second test requires every
 * declared signal to be either in the table or one of two named extras. Adding, renaming or
 * changing a signal's parameters therefore fails one of the two tests until the table is updated.
 */
#include <QtTest>
#include <QMetaMethod>
#include <QSet>

#include "QueltNetwork.h"
#include "TestRegistry.h"

// The engine's signals as its meta-object declares them: every signal of the engine's interface,
// with its parameters and its result, and no other signal than those.
class TestQueltNetworkSignals : public QObject
{
    Q_OBJECT

    static QByteArray normalized(const char *signature) { return QMetaObject::normalizedSignature(signature); }

    // Starts at methodOffset(), so signals inherited from QObject, such as destroyed(), are left
    // out and cannot break the "no other signal" check. The map key is methodSignature(), which Qt
    // stores in normalized form, so lookups must use normalized() strings too.
    static QMap<QByteArray, QMetaMethod> declaredSignals()
    {
        QMap<QByteArray, QMetaMethod> found;
        const QMetaObject &engine = QueltNetwork::staticMetaObject;
        for (int index = engine.methodOffset(); index < engine.methodCount(); ++index) {
            const QMetaMethod method = engine.method(index);
            if (method.methodType() == QMetaMethod::Signal)
                found.insert(method.methodSignature(), method);
        }
        return found;
    }

    // One row of the expected interface: the signature as written in the table and the result
    // type's name, both plain C strings.
    struct InterfaceSignal
    {
        const char *signature;
        const char *result;
    };

    // The interface's signals, with their results.
    static QList<InterfaceSignal> interfaceSignals()
    {
        // QMetaMethod::typeName() gives "void" for a method returning nothing, so this spelling
        // compares equal to what the meta-object reports.
        const char *none = "void";
        return {
            {"DevicesDetected(int)", none},
            {"SendCommand(QByteArray,QString,ushort)", none},
            {"StartClient(QString,ushort)", none},
            {"StopClient()", none},
            {"EnableSocketDataReceivedSlot()", none},
            {"DisableSocketDataReceivedSlot()", none},
            {"SocketDataAvailable()", "bool"},
            {"GetSocketAvailableData(unsigned char*,int*)", none},
            {"ViewMessageBox(QString,uchar)", none},
            {"ViewMessageBox_YesOrNo(QString,QString,uchar)", "QuestionAnswer"},
            {"SetPrecedentValueOnDevicesTable(ushort,QString)", none},
            {"EnableTimer()", none},
            {"StopTimer()", none},
            {"SavePDF()", none},
            {"EnableDisableMainWindow(bool)", none},
            {"Show_Pdc_Pado_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Pdc_Pemo_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Pdc_Pafe_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Pdc_Pava_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_IntercomOptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Io_Module_Bilo_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Ip_Interface_Tarm_OptionsForm(ushort,unsigned char*,QString,QString,unsigned char*)", none},
            {"Show_AudioIntercom_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Intercom_Kenu_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_Intercom_Kebo_OptionsForm(ushort,unsigned char*,QString,unsigned char*)", none},
            {"Show_GlobalParamsForm()", none},
            {"GlobalParamsUpdated(bool)", none},
            {"Write_EepromAndFiles_Esit(ushort,bool)", none},
            {"StartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables>)", none},
            {"ResetMainWindow()", none},
            {"ShutdownSocket()", none},
            {"QueltNetworkConnected(bool)", none},
            {"MakeLogin()", "bool"},
            {"Show_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)", "bool"},
            {"Show_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)", none},
            {"ChangeStatusLabelText(QString)", none},
            {"Operation__UnlinkDeviceFromQueltCloud__Finished(ushort,bool,QString,QByteArray,QByteArrayList)", none},
            {"ApplyAllChangesToDevices__InOfflineMode__Esit(bool)", none},
            {"FileReadedFromDevice(ushort,QString,bool,QByteArray)", none},
            {"StartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)", "bool"},
            {"FinishCopyDevice()", none},
            {"CloseUpdateOneOrMoreDeviceForm()", none},
            {"StartDeviceSearchAndBackupProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,"
             "QByteArray*,bool,QByteArray*)",
             "bool"},
            {"BackupProcessInitHeader(int)", none},
            {"BackupModifyInitHeader(int)", none},
            {"AddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)", none},
            {"BackupProcessSaveFile()", none},
            {"BackupCompleted(QString)", none},
            {"StartDeviceSearchAndRestoreProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,"
             "QByteArray*,bool,QByteArray*)",
             "bool"},
            {"BackupError(int,QString)", none},
            {"CalculateTimeToFinish(int)", none},
            {"ModifyDeviceToRestore(int)", none},
            {"CloseRestoreBackup()", none},
            {"GetDeviceScannedCompleted(QList<BaseDeviceInfoBackup>)", none},
            {"GENERATEQRCODE(QString,QString,QString,QString,QString,QString)", none},
            {"LinkSiteToQueltCloud(bool)", none},
            {"UnlinkSiteToQueltCloud(bool)", none},
            {"BackupChooseOnApplicationStartupDiscoverFinish(QString)", none},
            {"DownloadFile_ViaFtp(QString,QString,QString,ushort,QString,QByteArray*,uchar,bool,bool)", "bool"},
            {"UploadFile_ViaFtp(QString,QString,QString,ushort,QString,uchar,bool)", "bool"},
            {"UploadFile_ViaFtp_FromBuffer(QString,QString,QString,ushort,QString,QByteArray,uchar,bool,bool)", "bool"},
            {"SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t,bool,QString,QString,QStringList)", "bool"},
            {"UpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)", "bool"},
            {"ClearReplaceFilePath()", none},
            // The backup manager answers the blocking request with the device's record.
            {"GetAllDataFromMac(QString,QString)", "InfoDeviceBackup"},
        };
    }

private slots:
    // Each row is named after the signature as written, but carries its normalized form. Spacing
    // or spelling that normalization evens out therefore still matches the meta-object's key. The
    // result is not normalized: it must match typeName() exactly, as in "QuestionAnswer" or
    // "InfoDeviceBackup".
    void interfaceSignalIsDeclared_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QByteArray>("result");
        for (const InterfaceSignal &row : interfaceSignals())
            QTest::newRow(row.signature) << normalized(row.signature) << QByteArray(row.result);
    }
    // For a missing signature, QVERIFY2 fails first and names the signature, so the result
    // comparison below never runs on the invalid QMetaMethod that value() would return.
    void interfaceSignalIsDeclared()
    {
        QFETCH(QByteArray, signature);
        QFETCH(QByteArray, result);
        const QMap<QByteArray, QMetaMethod> declared = declaredSignals();
        QVERIFY2(declared.contains(signature), signature.constData());
        QCOMPARE(QByteArray(declared.value(signature).typeName()), result);
    }

    // Beyond the interface the engine declares only the hand-over of datagrams to its own thread
    // and its end.
    void noOtherSignalIsDeclared()
    {
        // Failures are gathered rather than failing on the first one, so a single run reports
        // every unexpected signal, one per line.
        QStringList others;
        // Both extras are normalized like the table rows, so the membership test compares like
        // with like.
        QSet<QByteArray> known{normalized("WaitForDatagrams(int)"), normalized("ReplyWaitEnded()")};
        for (const InterfaceSignal &row : interfaceSignals())
            known << normalized(row.signature);
        for (const QByteArray &signature : declaredSignals().keys())
            if (!known.contains(signature))
                others << QString::fromLatin1(signature);
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    }
};

// The class is declared inside this .cpp with Q_OBJECT, so the moc output for this file has to be
// included after it.
CORDANE_TEST_MAIN(TestQueltNetworkSignals)
#include "tst_queltnetwork_signals.moc"
