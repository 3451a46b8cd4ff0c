#include <QtTest>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include "queltdeviceconfigfile.h"

// Answers the modal dialogs that the code under test opens, one answer per dialog, in order.
// Answers are given only from inside the dialog's own event loop (a dialog closed while it is
// still being shown would leave its loop running forever), and again until the dialog closes,
// in case it ignores an answer given while it is still settling.
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    explicit ModalAnswers(QList<Answer> answers)
        : answers(std::move(answers)), callerLoopLevel(QThread::currentThread()->loopLevel())
    {
        connect(&poll, &QTimer::timeout, this, [this] { AnswerOpenDialog(); });
        poll.start(10);
    }

    bool AllAnswered() const { return dialogsSeen == answers.size(); }

    QStringList seenTitles;
    QStringList seenMessages;

private:
    void AnswerOpenDialog()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() <= callerLoopLevel)
            return;
        if (modal != current) {
            if (dialogsSeen == answers.size())
                return;
            current = modal;
            ++dialogsSeen;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seenTitles << box->windowTitle();
                seenMessages << box->text();
            }
        }
        answers.at(dialogsSeen - 1)(modal);
    }

    QList<Answer> answers;
    const int callerLoopLevel;
    int dialogsSeen = 0;
    QTimer poll;
    QPointer<QWidget> current;
};

class TestQueltDeviceConfigFile : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> directory;

    // Types the name as the installer would; selectFile() leaves a focused name field alone.
    static void TypeFileName(QFileDialog *dialog, const QString &path)
    {
        auto *nameField = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(nameField);
        nameField->setText(path);
    }
    static ModalAnswers::Answer ChooseFile(const QString &path)
    {
        return [path](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->nameFilters(), QStringList("Quelt Device Configuration File (*.zqc)"));
            TypeFileName(dialog, path);
            static_cast<QDialog *>(dialog)->accept();
        };
    }
    static ModalAnswers::Answer Cancel()
    {
        return [](QWidget *widget) { qobject_cast<QDialog *>(widget)->reject(); };
    }
    static ModalAnswers::Answer CloseMessage()
    {
        return [](QWidget *widget) { qobject_cast<QDialog *>(widget)->accept(); };
    }

    static QByteArray Image(int size)
    {
        QByteArray image(size, '\0');
        for (int i = 0; i < size; ++i)
            image[i] = char((i * 7 + i / 256) & 0xFF);
        return image;
    }
    QString PathOf(const QString &name) const { return directory->filePath(name); }

private slots:
    void init()
    {
        directory = std::make_unique<QTemporaryDir>();
        QVERIFY(directory->isValid());
    }

    void saveAndLoadRoundTrip()
    {
        const QByteArray image = Image(32768);
        QueltDeviceConfigFile configFile;
        {
            ModalAnswers answers({ChooseFile(PathOf("pado.zqc"))});
            QVERIFY(configFile.SaveEepromImageToFile(
                reinterpret_cast<const unsigned char *>(image.constData()), 32768, "pado"));
            QVERIFY(answers.AllAnswered());
        }
        QFile file(PathOf("pado.zqc"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), image);

        QByteArray loaded(32768, '\0');
        ModalAnswers answers({ChooseFile(PathOf("pado.zqc"))});
        QVERIFY(configFile.LoadEepromImageFromFile(reinterpret_cast<unsigned char *>(loaded.data()), 32768));
        QCOMPARE(loaded, image);
    }

    void saveOffersDefaultName()
    {
        QueltDeviceConfigFile configFile;
        QString offered;
        ModalAnswers answers({[&offered](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            offered = dialog->selectedFiles().value(0);
            QCOMPARE(dialog->windowTitle(), QString("Save File"));
            dialog->reject();
        }});
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(configFile.SaveEepromImageToFile(image, 4, "Kenu_12"));
        QCOMPARE(QFileInfo(offered).fileName(), QString("Kenu_12.zqc"));
    }

    void cancelledSaveIsTrueAndWritesNothing()
    {
        QueltDeviceConfigFile configFile;
        ModalAnswers answers({Cancel()});
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(configFile.SaveEepromImageToFile(image, 4, "device"));
        QVERIFY(answers.AllAnswered());
        QVERIFY(QDir(directory->path()).entryList(QDir::Files).isEmpty());
    }

    void cancelledLoadIsFalse()
    {
        QueltDeviceConfigFile configFile;
        ModalAnswers answers({Cancel()});
        unsigned char buffer[4] = {9, 9, 9, 9};
        QVERIFY(!configFile.LoadEepromImageFromFile(buffer, 4));
        QVERIFY(answers.AllAnswered());
        QCOMPARE(int(buffer[0]), 9);
    }

    void wrongLengthIsRefused_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::newRow("one byte short") << 32767;
        QTest::newRow("one byte long") << 32769;
        QTest::newRow("empty") << 0;
    }
    void wrongLengthIsRefused()
    {
        QFETCH(int, fileSize);
        QFile file(PathOf("bad.zqc"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Image(fileSize));
        file.close();

        QueltDeviceConfigFile configFile;
        QByteArray buffer(32768, '\x5A');
        ModalAnswers answers({ChooseFile(PathOf("bad.zqc")), CloseMessage()});
        QVERIFY(!configFile.LoadEepromImageFromFile(reinterpret_cast<unsigned char *>(buffer.data()), 32768));
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.seenTitles, QStringList("Error"));
        QCOMPARE(answers.seenMessages, QStringList("Bad File Length or Corrupted File"));
        QCOMPARE(buffer, QByteArray(32768, '\x5A'));
    }

    void unwritableFileIsReported()
    {
        QueltDeviceConfigFile configFile;
        // A directory in place of the file cannot be opened for writing.
        QVERIFY(QDir(directory->path()).mkdir("taken.zqc"));
        ModalAnswers answers({[this](QWidget *widget) {
                                  // Typing a folder name would open the folder, so the dialog
                                  // is closed with the name already chosen.
                                  auto *dialog = qobject_cast<QFileDialog *>(widget);
                                  TypeFileName(dialog, PathOf("taken.zqc"));
                                  static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
                              },
                              CloseMessage()});
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(!configFile.SaveEepromImageToFile(image, 4, "device"));
        QCOMPARE(answers.seenMessages, QStringList("Error Creating File"));
    }
};

QTEST_MAIN(TestQueltDeviceConfigFile)
#include "tst_queltdeviceconfigfile.moc"
