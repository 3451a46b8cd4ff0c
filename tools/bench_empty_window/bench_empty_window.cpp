// Shows an empty main window of Cordane's main window's size, titled "Empty window", until it is
// closed or killed: the floor the program's start is measured against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(913, 554);
    window.show();
    return QApplication::exec();
}
