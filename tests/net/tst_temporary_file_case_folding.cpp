#include <QtTest>

#include "BackupManager.h"
#include "backup_test_support.h"
#include "mount_place.h"
#include "TestRegistry.h"

// "temp.o" in a folder whose file system folds the case of names: each spelling of its name is
// "temp.o" there, and a backup must never be saved under one, whether "temp.o" is there or not.
// A kernel that cannot fold case on a tmpfs skips this test.
class TestTemporaryFileCaseFolding : public QObject
{
    Q_OBJECT

    MountPlace caseFolding{"tst_temporary_file_case_folding", MountPlace::CaseFoldingScript()};

private slots:
    void cleanup() { BackupManager::Set_TemporaryFileDirectory(QString()); }

    void everySpellingOfItsNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporaryFileThere");
        QTest::newRow("upper case") << "TEMP.O" << true;
        QTest::newRow("mixed case") << "Temp.O" << true;
        QTest::newRow("upper case, not there yet") << "TEMP.O" << false;
    }
    void everySpellingOfItsNameIsRefused()
    {
        ENTER_CHILD_PLACE(caseFolding);
        QFETCH(QString, name);
        QFETCH(bool, temporaryFileThere);
        const QString folder = caseFolding.folder() + "/scratch";
        BackupManager::Set_TemporaryFileDirectory(folder);
        if (temporaryFileThere)
            QVERIFY(TestBackupFile::write(BackupManager::TemporaryFilePath(), "run"));
        QCOMPARE(QFile::exists(folder + '/' + name), temporaryFileThere);

        QVERIFY(BackupManager::IsTemporaryFile(folder + '/' + name));
        QVERIFY(!BackupManager::IsTemporaryFile(folder + "/site.sbkq"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestTemporaryFileCaseFolding)
#include "tst_temporary_file_case_folding.moc"
