// Device simulator for the test LAN: runs the devices of a site description inside the
// device-side network namespace. Usage:
//   devicesim --site SITE.json --interface IFNAME [--workdir DIR]
#include "DeviceSimServer.h"
#include "DeviceSimSite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // Each option takes a value; none is marked required, so the checks below enforce them.
    parser.addOption({"site", "Site description (JSON).", "file"});
    parser.addOption({"interface", "Device-side interface that receives the device addresses.", "name"});
    parser.addOption({"workdir", "Folder for the FTP-class devices' files.", "folder"});
    parser.process(app);

    QFile file(parser.value("site"));
    // A missing --site gives an empty file name that fails to open, so one test covers both
    // required options; usage and site errors exit with 2, start failures with 1.
    if (!file.open(QIODevice::ReadOnly) || parser.value("interface").isEmpty()) {
        std::fprintf(stderr, "devicesim: need --site FILE and --interface NAME\n");
        return 2;
    }
    DeviceSimSite site;
    QString error;
    if (!site.load(file.readAll(), &error)) {
        std::fprintf(stderr, "devicesim: %s\n", qPrintable(error));
        return 2;
    }
    // The temporary folder lives until main returns, so it outlasts the event loop; it is created
    // even when --workdir is given, and then only unused.
    QTemporaryDir ownFolder;
    const QString workFolder = parser.isSet("workdir") ? parser.value("workdir") : ownFolder.path();
    DeviceSimServer server(site, parser.value("interface"), workFolder);
    if (!server.start(&error)) {
        std::fprintf(stderr, "devicesim: %s\n", qPrintable(error));
        return 1;
    }
    return app.exec();
}
