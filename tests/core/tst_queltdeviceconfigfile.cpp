/*
 * Tests that QueltDeviceConfigFile writes an EEPROM image to a file byte for byte, reads it back,
 * and reports each failure with one fixed message. ScriptedConfigFile stands in for the file
 * dialogs: it returns a set name and records the start name or folder it was offered and every
 * error it was asked to show. init gives each test a fresh temporary directory. The full-disk case
 * saves into a SmallFileSystem instead.
 */
#include <QtTest>
#include <QTemporaryDir>
#include "queltdeviceconfigfile.h"
#include "SmallFileSystem.h"
#include "TestRegistry.h"

// Answers the file dialogs with scripted names and records the error messages.
class ScriptedConfigFile : public QueltDeviceConfigFile
{
public:
    // The tests pass an empty answer to act as a dialog the user cancelled.
    explicit ScriptedConfigFile(const QString &answer) : answer(answer) {}

    // Holds whatever the last dialog was offered: the save dialog's start name or the open
    // dialog's start folder.
    QString offeredStart;
    QStringList errors;

protected:
    QString ChooseSaveFileName(const QString &startName) override
    {
        offeredStart = startName;
        return answer;
    }
    QString ChooseOpenFileName(const QString &startFolder) override
    {
        offeredStart = startFolder;
        return answer;
    }
    void ShowError(const QString &text) override { errors << text; }

private:
    QString answer;
};

class TestQueltDeviceConfigFile : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> directory;
    // The full-disk test writes 300 * 1024 bytes here, which is more than this file system has
    // room for.
    SmallFileSystem smallFileSystem{"tst_queltdeviceconfigfile", 256};

    // Byte i is (i * 7 + i / 256) & 0xFF. The i / 256 term stops the pattern from repeating every
    // 256 bytes: i = 0 gives 0, and i = 256 gives 1793 & 0xFF = 1. A block saved or loaded at the
    // wrong offset therefore shows up as a mismatch.
    static QByteArray Image(int size)
    {
        QByteArray image(size, '\0');
        for (int i = 0; i < size; ++i)
            image[i] = char((i * 7 + i / 256) & 0xFF);
        return image;
    }
    QString PathOf(const QString &name) const { return directory->filePath(name); }
    static const unsigned char *Bytes(const QByteArray &bytes)
    {
        return reinterpret_cast<const unsigned char *>(bytes.constData());
    }

private slots:
    // Runs before each test, so the directory starts empty; cancelledSaveIsTrueAndWritesNothing
    // depends on that.
    void init()
    {
        directory = std::make_unique<QTemporaryDir>();
        QVERIFY(directory->isValid());
    }

    void filterNamesTheExtension()
    {
        // A local subclass calls FileFilter from its own static member, so no instance is needed.
        struct FilterProbe : QueltDeviceConfigFile
        {
            static QString Filter() { return FileFilter(); }
        };
        QCOMPARE(FilterProbe::Filter(), QString("Quelt Device Configuration File (*.zqc)"));
    }

    void saveAndLoadRoundTrip()
    {
        const QByteArray image = Image(32768);
        ScriptedConfigFile saver(PathOf("pado.zqc"));
        QVERIFY(saver.SaveEepromImageToFile(Bytes(image), 32768, "pado"));
        QVERIFY(saver.errors.isEmpty());
        QFile file(PathOf("pado.zqc"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must hold exactly the image bytes, with nothing added before or after them.
        QCOMPARE(file.readAll(), image);

        QByteArray loaded(32768, '\0');
        ScriptedConfigFile loader(PathOf("pado.zqc"));
        QVERIFY(loader.LoadEepromImageFromFile(reinterpret_cast<unsigned char *>(loaded.data()), 32768));
        QCOMPARE(loaded, image);
    }

    // An image larger than the disk's room fails and leaves an old file whole and no new one.
    void saveToFullFileSystemKeepsTheOldFile()
    {
        ENTER_CHILD_PLACE(smallFileSystem);
        const QDir place(smallFileSystem.folder());
        QFile old(place.filePath("pado.zqc"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        const QByteArray image = Image(300 * 1024);
        // Overwriting the existing file and creating a new one must both fail with the same
        // message.
        for (const QString &name : {QStringLiteral("pado.zqc"), QStringLiteral("new.zqc")}) {
            ScriptedConfigFile saver(place.filePath(name));
            QVERIFY(!saver.SaveEepromImageToFile(Bytes(image), uint32_t(image.size()), "pado"));
            QCOMPARE(saver.errors, QStringList{"Error Creating File"});
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Hidden and system entries are listed too, so a leftover partial file would be caught.
        QCOMPARE(place.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"pado.zqc"});
    }

    void saveOffersDefaultNameInTheHomeFolder()
    {
        // With an empty answer, the save still returns true. The dialog is offered the home folder
        // plus the given name and ".zqc".
        ScriptedConfigFile configFile{QString()};
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(configFile.SaveEepromImageToFile(image, 4, "Kenu_12"));
        QCOMPARE(configFile.offeredStart, QDir::homePath() + "/Kenu_12.zqc");
    }

    void cancelledSaveIsTrueAndWritesNothing()
    {
        ScriptedConfigFile configFile{QString()};
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(configFile.SaveEepromImageToFile(image, 4, "device"));
        QVERIFY(QDir(directory->path()).entryList(QDir::Files).isEmpty());
    }

    void cancelledLoadIsFalse()
    {
        ScriptedConfigFile configFile{QString()};
        unsigned char buffer[4] = {9, 9, 9, 9};
        // A cancelled load returns false, leaves the buffer as it was and shows no error.
        QVERIFY(!configFile.LoadEepromImageFromFile(buffer, 4));
        QCOMPARE(int(buffer[0]), 9);
        QVERIFY(configFile.errors.isEmpty());
    }

    void wrongLengthIsRefused_data()
    {
        QTest::addColumn<int>("fileSize");
        // These lengths are one byte either side of 32768, plus zero; the load must accept only
        // 32768.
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

        ScriptedConfigFile configFile(PathOf("bad.zqc"));
        QByteArray buffer(32768, '\x5A');
        QVERIFY(!configFile.LoadEepromImageFromFile(reinterpret_cast<unsigned char *>(buffer.data()), 32768));
        QCOMPARE(configFile.errors, QStringList("Bad File Length or Corrupted File"));
        // The buffer still holds 0x5A in every byte, so a file of the wrong length is refused
        // before anything is copied into it.
        QCOMPARE(buffer, QByteArray(32768, '\x5A'));
    }

    void unreadableFileIsReported()
    {
        // The file is never created, so opening it fails.
        ScriptedConfigFile configFile(PathOf("missing.zqc"));
        unsigned char buffer[4] = {9, 9, 9, 9};
        QVERIFY(!configFile.LoadEepromImageFromFile(buffer, 4));
        QCOMPARE(configFile.errors, QStringList("Error Opening File"));
    }

    void unwritableFileIsReported()
    {
        // A directory in place of the file cannot be opened for writing.
        QVERIFY(QDir(directory->path()).mkdir("taken.zqc"));
        ScriptedConfigFile configFile(PathOf("taken.zqc"));
        const unsigned char image[4] = {1, 2, 3, 4};
        QVERIFY(!configFile.SaveEepromImageToFile(image, 4, "device"));
        QCOMPARE(configFile.errors, QStringList("Error Creating File"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltDeviceConfigFile)
#include "tst_queltdeviceconfigfile.moc"
