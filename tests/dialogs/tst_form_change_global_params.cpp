#include <QtTest>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include "form_change_global_params.h"

class TestFormChangeGlobalParams : public QObject
{
    Q_OBJECT
private slots:
    void designedSizeIsFixed()
    {
        QWidget parent;
        form_change_global_params dialog(&parent);
        QCOMPARE(dialog.size(), QSize(379, 572));
        QCOMPARE(dialog.minimumSize(), QSize(379, 572));
        QCOMPARE(dialog.maximumSize(), QSize(379, 572));
        dialog.resize(600, 700);
        QCOMPARE(dialog.size(), QSize(379, 572));
        QCOMPARE(dialog.parentWidget(), &parent);
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.windowTitle(), QString("Device Global Parameters"));
    }

    void blocksItsParentWhileOpen()
    {
        QWidget parent;
        parent.show();
        form_change_global_params dialog(&parent);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        dialog.show();
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        dialog.hide();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::newRow("calling") << "cmbCallingMaxTime" << "QComboBox" << "";
        QTest::newRow("ringing") << "cmbRingingMaxTime" << "QComboBox" << "";
        QTest::newRow("apply") << "btnApplyGlobalParams" << "QPushButton" << "Apply All Changes";
        QTest::newRow("calendar") << "widgetCalendar" << "QCalendarWidget" << "";
        QTest::newRow("time") << "widgetTime" << "QTimeEdit" << "";
        QTest::newRow("pc time") << "chkUseThisPcDateAndTime" << "QCheckBox" << "Use This PC Date And Time";
        QTest::newRow("update time") << "btnUpdateDevicesTimeAndDate" << "QPushButton" << "Update Devices Time And Date";
    }
    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        form_change_global_params dialog;
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(QString(widget->metaObject()->className()), className);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
    }

    void labelsAndTimeFormat()
    {
        form_change_global_params dialog;
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *expected : {"Conversation Max Time", "Ringing Max Time", "seconds",
                                        "DEVICES GLOBAL PARAMETERS"})
            QVERIFY2(labels.contains(expected), expected);
        QCOMPARE(labels.count("seconds"), 2);
        QCOMPARE(dialog.findChild<QTimeEdit *>("widgetTime")->displayFormat(), QString("HH:mm:ss"));
    }
};

QTEST_MAIN(TestFormChangeGlobalParams)
#include "tst_form_change_global_params.moc"
