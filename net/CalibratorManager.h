#ifndef CALIBRATORMANAGER_H
#define CALIBRATORMANAGER_H

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>

// Error codes of a calibration.
enum CalibratorManager_ErrorEnum {
    CalibratorError_NoAnswer = 0,
    CalibratorError_DeviceBusy = 1,
    CalibratorError_CallFailed = 2
};
Q_DECLARE_METATYPE(CalibratorManager_ErrorEnum)

// Our stand-in for the maker's calibration library, which places an echo calibration call through
// the IP interface and reports the echo amplitude it measures. It offers the library's operations
// and signals but places no call: by default a start answers false. Tests script what a start
// answers and what the calibration then reports.
class CalibratorManager : public QObject
{
    Q_OBJECT
public:
    // One start as the manager received it.
    struct Request
    {
        bool door = false;
        QString localAddress;
        uint16_t localPort = 0;
        QString deviceAddress;
        uint32_t devicePort = 0;
        uint8_t id = 0;
        bool aptOption = false; // the phone start's last argument
    };

    // What a start answers and, when it answers true, what follows once the start has returned:
    // started() (unless left out), each value, then the error when one is given.
    struct Script
    {
        bool answer = false;
        bool emitStarted = true;
        QVector<uint16_t> values;
        int errorCode = -1;
    };

    CalibratorManager();

    // The two start operations; true when the calibration has been started.
    virtual bool start_apt_calibration(const QString &localAddress, uint16_t localPort, const QString &deviceAddress,
                                       uint32_t devicePort, uint8_t phoneId, bool aptOption);
    virtual bool start_door_calibration(const QString &localAddress, uint16_t localPort,
                                        const QString &deviceAddress, uint32_t devicePort, uint8_t doorId);

    void SetScript(const Script &script);
    QList<Request> Requests() const { return requests; }
    int StopCount() const { return stopCount; }

public slots:
    // Ends the running calibration; stopped() follows.
    virtual void stop_calibration();

signals:
    void started();
    void stopped();
    void value_received(uint16_t value);
    void error(CalibratorManager_ErrorEnum code);

private:
    bool start(const Request &request);
    void playScript();

    Script script;
    QList<Request> requests;
    int stopCount = 0;
    bool running = false;
};

#endif
