#include "CordaneStartup.h"
#include "loomheapsetting.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    LoomHeapSetting::apply();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    CordaneStartup startup;
    return startup.Run(argc > 1 ? QByteArray(argv[1]) : QByteArray());
}
