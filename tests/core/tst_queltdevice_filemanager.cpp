/*
 * Tests a store that keeps each named file as two byte buffers, a local copy and a remote copy,
 * and reports a file as changed when its copies differ. Tests read and write the buffers through
 * the raw pointers that Get_File and Get_FileTable hand out. They check change detection, per-file
 * flags, slot order, deep copies and a table layout of a 160-byte head, fixed-size rows and an
 * 11-byte tail. Rows count as in use from the first row up to the first zero row, and deleting a
 * row shifts the later rows up. Missing names, wrong sizes and out-of-range indexes are expected
 * to leave the buffers alone and log a fixed message, which each test declares beforehand with
 * ignoreMessage.
 */
#include <QtTest>

#include "QueltDevice_FileManager.h"

#include <memory>
#include "TestRegistry.h"

// Table file of the given number of rows: head bytes 0xA1, tail bytes 0xB2, rows zero.
static QByteArray filemanagerTest_TableFile(int rowSize, int rows)
{
    // The 160 head bytes and 11 tail bytes make the 171-byte overhead used in rowCapacity. Rows
    // start as zeros, so a fresh table has no rows in use, and the distinct head and tail bytes
    // show in comparisons whether they were touched.
    return QByteArray(160, char(0xA1)) + QByteArray(rowSize * rows, '\0') + QByteArray(11, char(0xB2));
}

// Fills row 'row' of the local copy with the byte 'value'.
static void filemanagerTest_FillRow(QueltDevice_FileManager &store, const QString &name, int rowSize, int row,
                                    char value)
{
    unsigned char *rows = nullptr;
    quint32 length = 0;
    // Get_FileTable returns a pointer into the store's own local buffer, 160 bytes past the file
    // start. memset therefore edits the stored file in place, and the file then differs from its
    // remote copy.
    QCOMPARE(store.Get_FileTable(name, true, false, &rows, nullptr, &length), 0);
    memset(rows + row * rowSize, value, size_t(rowSize));
}

static QByteArray filemanagerTest_Local(const QueltDevice_FileManager &store, const QString &name)
{
    QByteArray local, remote;
    // Asks for the local copy only; the remote array is required by the signature and is dropped.
    store.Get_File_Copy(name, true, false, local, remote);
    return local;
}

class TestQueltDeviceFileManager : public QObject
{
    Q_OBJECT
private slots:
    void changeDetection()
    {
        QueltDevice_FileManager store;
        store.Add_File("users_table", QByteArray(500, '\x11'));
        QVERIFY(!store.Is_FileChanged("users_table"));
        QVERIFY(!store.Is_AnyFileChanged());

        unsigned char *local = nullptr;
        quint32 size = 0;
        QCOMPARE(store.Get_File("users_table", true, false, &local, nullptr, &size), 0);
        QCOMPARE(size, 500u);
        // Writing through the returned pointer changes the stored file itself. One different byte
        // at the end is enough for both change queries to report it.
        local[499] = 0x12;
        QVERIFY(store.Is_FileChanged("users_table"));
        QVERIFY(store.Is_AnyFileChanged());

        // Copying local onto remote makes the copies equal again, which is what ends the changed
        // state checked next.
        store.Copy_AllFilesLocal_ToRemote();
        QVERIFY(!store.Is_FileChanged("users_table"));
        QByteArray localCopy, remoteCopy;
        QCOMPARE(store.Get_File_Copy("users_table", true, true, localCopy, remoteCopy), 0);
        QCOMPARE(remoteCopy, localCopy);
        QCOMPARE(quint8(remoteCopy.at(499)), quint8(0x12));
    }

    void getFileWithoutWishStoresNothing()
    {
        QueltDevice_FileManager store;
        store.Add_File("f", QByteArray(10, 'x'));
        unsigned char *local = nullptr;
        unsigned char *remote = nullptr;
        quint32 size = 77;
        // With both wish flags false the call returns 0 but writes none of its outputs, so size
        // keeps the 77 set above. A missing name returns 1, logs, and also leaves the null
        // pointers untouched.
        QCOMPARE(store.Get_File("f", false, false, &local, &remote, &size), 0);
        QCOMPARE(size, 77u);
        QVERIFY(!local && !remote);

        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevice_FileManager::Get_File");
        QCOMPARE(store.Get_File("missing", true, true, &local, &remote, &size), 1);
        QVERIFY(!local && !remote);
    }

    void updateFile()
    {
        QueltDevice_FileManager store;
        store.Add_File("f", QByteArray(8, 'a'));

        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile   ERROR NEW LEN IS DIFFERENT");
        // New content of a different length (9 against 8) is refused as a whole: neither copy
        // changes, although both were asked for.
        store.UpdateFile("f", true, true, QByteArray(9, 'b'));
        QByteArray local, remote;
        store.Get_File_Copy("f", true, true, local, remote);
        QCOMPARE(local, QByteArray(8, 'a'));
        QCOMPARE(remote, QByteArray(8, 'a'));

        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile  FILE REMOTO AGGIORNATO");
        // Updating only the remote copy makes it differ from the local one, so the file now counts
        // as changed.
        store.UpdateFile("f", false, true, QByteArray(8, 'c'));
        store.Get_File_Copy("f", true, true, local, remote);
        QCOMPARE(local, QByteArray(8, 'a'));
        QCOMPARE(remote, QByteArray(8, 'c'));
        QVERIFY(store.Is_FileChanged("f"));

        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile  FILE LOCALE AGGIORNATO");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile  FILE REMOTO AGGIORNATO");
        // Each updated copy logs its own line after the common header line, local before remote.
        store.UpdateFile("f", true, true, QByteArray(8, 'd'));
        store.Get_File_Copy("f", true, true, local, remote);
        QCOMPARE(local, QByteArray(8, 'd'));
        QCOMPARE(remote, QByteArray(8, 'd'));

        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::UpdateFile   ERROR FILE NOT FOUND");
        // An unknown name only logs; no file is added.
        store.UpdateFile("g", true, true, QByteArray(8, 'c'));
    }

    void missingFilesGiveNeutralResults()
    {
        QueltDevice_FileManager store;
        store.Add_File("f", filemanagerTest_TableFile(44, 2));
        // Names match exactly: "F" does not find "f", and an empty name finds nothing.
        QVERIFY(!store.Is_FilePresent("F"));
        QVERIFY(!store.Is_FilePresent(""));
        // Queries on a missing name give false or 0, and the setters below only log.
        // Is_FileTable_Local_Empty gives false, not true, for a missing name.
        QVERIFY(!store.Is_FileTable_Local_Empty("missing"));
        QVERIFY(!store.Is_FileChanged("missing"));

        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Get_ForceRewriteFlag   ERROR FILE NOT FOUND");
        QCOMPARE(int(store.Get_ForceRewriteFlag("missing")), 0);
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Set_ForceRewriteFlag   ERROR FILE NOT FOUND");
        store.Set_ForceRewriteFlag("missing");
        QTest::ignoreMessage(QtDebugMsg,
                             "QueltDevice_FileManager::Mark_FileLocal_AsContainingErrors   ERROR FILE NOT FOUND");
        store.Mark_FileLocal_AsContainingErrors("missing", true);
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Get_FileTable_TotalNumOfRows");
        QCOMPARE(store.Get_FileTable_TotalNumOfRows("missing", 44), 0u);
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Get_FileTable_Local_NumberOfElements");
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("missing", 44), 0u);
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Delete_FileTable_Local_Row");
        store.Delete_FileTable_Local_Row("missing", 44, 0);

        // Removing or emptying missing or empty names leaves the one real file and all flags as
        // they were.
        store.Remove_File("missing");
        store.Remove_File("");
        store.Empty_FileTable_Local("missing", true, true);
        QCOMPARE(int(store.Get_NumberOfFiles()), 1);
        QVERIFY(!store.Is_AnyFile_ForceRewrite());
        QVERIFY(!store.Is_AnyFileLocal_ContainingErrors());
    }

    void flags()
    {
        QueltDevice_FileManager store;
        store.Add_File("a", QByteArray(4, 'a'));
        store.Add_File("b", QByteArray(4, 'b'));
        // Flags are kept per file: setting ForceRewrite on b leaves a at 0, and the error mark can
        // be cleared again by passing false.
        store.Set_ForceRewriteFlag("b");
        store.Mark_FileLocal_AsContainingErrors("a", true);
        QCOMPARE(int(store.Get_ForceRewriteFlag("b")), 1);
        QCOMPARE(int(store.Get_ForceRewriteFlag("a")), 0);
        QVERIFY(store.Is_AnyFile_ForceRewrite());
        QVERIFY(store.Is_AnyFileLocal_ContainingErrors());
        store.Mark_FileLocal_AsContainingErrors("a", false);
        QVERIFY(!store.Is_AnyFileLocal_ContainingErrors());
        // Clear_AllFiles drops the flags along with the files, so a file re-added under the same
        // name starts with ForceRewrite at 0.
        store.Clear_AllFiles();
        QCOMPARE(int(store.Get_NumberOfFiles()), 0);
        QVERIFY(!store.Is_AnyFile_ForceRewrite());
        store.Add_File("b", QByteArray(4, 'b'));
        QCOMPARE(int(store.Get_ForceRewriteFlag("b")), 0);
    }

    // A refused edit leaves the local copy as read, yet the store holds an edit, in copies too.
    void refusedEditIsHeldWithoutAChange()
    {
        QueltDevice_FileManager store;
        store.Add_File("a", QByteArray(4, 'a'));
        QVERIFY(!store.Is_AnyFileHoldingEdits());
        store.Mark_FileLocal_AsHoldingRefusedEdit("a", true);
        QVERIFY(!store.Is_AnyFileChanged());
        QVERIFY(store.Is_AnyFileHoldingEdits());
        const QueltDevice_FileManager copy(store);
        QVERIFY(copy.Is_AnyFileHoldingEdits());
        store.Mark_FileLocal_AsHoldingRefusedEdit("a", false);
        QVERIFY(!store.Is_AnyFileHoldingEdits());
        // A local-only update makes the local copy differ from the remote, which also counts as
        // holding edits once the mark has been cleared.
        store.UpdateFile("a", true, false, QByteArray(4, 'z'));
        QVERIFY(store.Is_AnyFileHoldingEdits());
        // Clearing and re-adding removes both the mark and the difference, so the new file holds
        // no edit.
        store.Clear_AllFiles();
        store.Add_File("a", QByteArray(4, 'a'));
        QVERIFY(!store.Is_AnyFileHoldingEdits());
    }

    void removeFileMovesLaterSlotsDown()
    {
        QueltDevice_FileManager store;
        store.Add_File("a", QByteArray(3, 'a'));
        store.Add_File("b", QByteArray(5, 'b'));
        store.Add_File("c", QByteArray(7, 'c'));
        store.Set_ForceRewriteFlag("c");
        // Removing b moves c from slot 2 to slot 1 together with its content and its ForceRewrite
        // flag. Indexes stay contiguous and slot 2 becomes empty.
        store.Remove_File("b");
        QCOMPARE(int(store.Get_NumberOfFiles()), 2);
        QCOMPARE(store.Get_FileNameFromIndex(0), QString("a"));
        QCOMPARE(store.Get_FileNameFromIndex(1), QString("c"));
        QCOMPARE(filemanagerTest_Local(store, "c"), QByteArray(7, 'c'));
        QCOMPARE(int(store.Get_ForceRewriteFlag("c")), 1);
        QVERIFY(!store.Is_FilePresent("b"));
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  2");
        QCOMPARE(store.Get_FileNameFromIndex(2), QString());
    }

    void fileNameFromIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("log");
        // For an index at or past the file count, the log ends in 2 up to index 250 and in 1 from
        // 251 to 255. Each row pairs an index with the message expected for it.
        QTest::newRow("index count") << 3 << "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  2";
        QTest::newRow("beyond the slots") << 40 << "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  2";
        QTest::newRow("250") << 250 << "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  2";
        QTest::newRow("251") << 251 << "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  1";
        QTest::newRow("255") << 255 << "ERROR IN QueltDevice_FileManager::Get_FileNameFromIndex  1";
    }
    void fileNameFromIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, log);
        QueltDevice_FileManager store;
        for (const char *name : {"a", "b", "c"})
            store.Add_File(name, QByteArray(1, 'x'));
        QCOMPARE(store.Get_FileNameFromIndex(2), QString("c"));
        QTest::ignoreMessage(QtDebugMsg, log.toLatin1().constData());
        // The cast keeps the index in 0 to 255, the range the rows cover.
        QCOMPARE(store.Get_FileNameFromIndex(quint8(index)), QString());
    }

    void refusesFileBeyondForty()
    {
        QueltDevice_FileManager store;
        // Each file gets its own index as content, so file39's bytes show that the last accepted
        // file kept its data after the refused add.
        for (int i = 0; i < QueltDevice_FileManager::MAX_FILES; ++i)
            store.Add_File(QString("file%1").arg(i), QByteArray(2, char(i)));
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevice_FileManager::Add_File  NO FREE SLOT");
        store.Add_File("one too many", QByteArray(2, 'z'));
        QCOMPARE(int(store.Get_NumberOfFiles()), 40);
        QVERIFY(!store.Is_FilePresent("one too many"));
        QCOMPARE(filemanagerTest_Local(store, "file39"), QByteArray(2, char(39)));
    }

    void deepCopy()
    {
        QueltDevice_FileManager copy;
        // The stale file checks that assignment replaces the target's files rather than adding to
        // them.
        copy.Add_File("stale", QByteArray(3, 's'));
        QueltDevice_FileManager second;
        {
            auto source = std::make_unique<QueltDevice_FileManager>();
            source->Add_File("users_table", filemanagerTest_TableFile(44, 3));
            source->Add_File("home_screen_image", QByteArray(1000, '\x5A'));
            source->Set_ForceRewriteFlag("home_screen_image");
            source->Mark_FileLocal_AsContainingErrors("users_table", true);
            filemanagerTest_FillRow(*source, "users_table", 44, 0, 7);
            // The source is destroyed when this block ends, so the checks below pass only if both
            // the assigned copy and second own their buffers. second is itself assigned from a
            // copy-constructed store.
            copy = *source;
            QueltDevice_FileManager constructed(*source);
            second = constructed;
        }
        for (const QueltDevice_FileManager *store : {&copy, &second}) {
            QCOMPARE(int(store->Get_NumberOfFiles()), 2);
            QVERIFY(!store->Is_FilePresent("stale"));
            QByteArray local, remote;
            QCOMPARE(store->Get_File_Copy("users_table", true, true, local, remote), 0);
            QByteArray expectedLocal = filemanagerTest_TableFile(44, 3);
            // Before copying, row 0 of the source's local copy was filled with byte 7 while the
            // remote stayed as added. Both stores must keep that difference along with the flags.
            expectedLocal.replace(160, 44, QByteArray(44, 7));
            QCOMPARE(local, expectedLocal);
            QCOMPARE(remote, filemanagerTest_TableFile(44, 3));
            QCOMPARE(filemanagerTest_Local(*store, "home_screen_image"), QByteArray(1000, '\x5A'));
            QCOMPARE(int(store->Get_ForceRewriteFlag("home_screen_image")), 1);
            QVERIFY(store->Is_AnyFileLocal_ContainingErrors());
        }
        // Filling row 1 of copy alone gives it 2 rows in use while second keeps 1, so the two
        // stores do not share a buffer.
        filemanagerTest_FillRow(copy, "users_table", 44, 1, 9);
        QCOMPARE(second.Get_FileTable_Local_NumberOfElements("users_table", 44), 1u);
        QCOMPARE(copy.Get_FileTable_Local_NumberOfElements("users_table", 44), 2u);
    }

    void fileTablePointers()
    {
        QueltDevice_FileManager store;
        store.Add_File("t", filemanagerTest_TableFile(32, 4));
        unsigned char *local = nullptr, *remote = nullptr, *localRows = nullptr, *remoteRows = nullptr;
        quint32 size = 0, length = 0;
        store.Get_File("t", true, true, &local, &remote, &size);
        // Rows start 160 bytes into each copy. length covers only the rows region: 4 rows of 32
        // bytes, 128, which is the file size less the 171 bytes of head and tail.
        QCOMPARE(store.Get_FileTable("t", true, true, &localRows, &remoteRows, &length), 0);
        QCOMPARE(localRows, local + 160);
        QCOMPARE(remoteRows, remote + 160);
        QCOMPARE(length, 128u);

        unsigned char *untouched = local;
        // For a missing name Get_FileTable logs Get_File's message, returns 1, and leaves the
        // given pointer and length unchanged.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevice_FileManager::Get_File");
        QCOMPARE(store.Get_FileTable("missing", true, false, &untouched, nullptr, &length), 1);
        QCOMPARE(untouched, local);
        QCOMPARE(length, 128u);
    }

    void rowCapacity_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("rowSize");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("badSize");
        // Capacity is (file size - 171) / row size: 391 - 171 = 220 and 220 / 44 = 5. 220 / 40
        // leaves a remainder and gives 0 with the size log, as row size 0 does. A file of 171
        // bytes or fewer gives 0 without that log.
        QTest::newRow("five user rows") << 171 + 5 * 44 << 44 << 5 << false;
        QTest::newRow("not a whole number of rows") << 171 + 5 * 44 << 40 << 0 << true;
        QTest::newRow("head and tail only") << 171 << 44 << 0 << false;
        QTest::newRow("shorter than head and tail") << 100 << 44 << 0 << false;
        QTest::newRow("row size zero") << 171 + 44 << 0 << 0 << true;
        QTest::newRow("address book") << 171 + 3 * 1024 << 1024 << 3 << false;
    }
    void rowCapacity()
    {
        QFETCH(int, fileSize);
        QFETCH(int, rowSize);
        QFETCH(int, capacity);
        QFETCH(bool, badSize);
        QueltDevice_FileManager store;
        // Every byte is 0x01, so no row is zero and the count of rows in use equals the capacity.
        // Both methods are therefore checked against the same number and log the same way.
        store.Add_File("t", QByteArray(fileSize, '\x01'));
        if (badSize)
            QTest::ignoreMessage(QtDebugMsg,
                                 "QueltDevice_FileManager::Get_FileTable_TotalNumOfRows  DIMENSIONE FILE NON CORRETTA");
        QCOMPARE(store.Get_FileTable_TotalNumOfRows("t", quint32(rowSize)), quint32(capacity));
        if (badSize)
            QTest::ignoreMessage(
                QtDebugMsg, "QueltDevice_FileManager::Get_FileTable_Local_NumberOfElements  DIMENSIONE FILE NON CORRETTA");
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("t", quint32(rowSize)), quint32(capacity));
    }

    void shortFileHasNoRows()
    {
        QueltDevice_FileManager store;
        const QByteArray shortFile(100, '\x33');
        store.Add_File("t", shortFile);
        unsigned char *local = nullptr, *rows = nullptr;
        // length starts at 99 to show that the call writes 0. The row pointer must still lie
        // within the 100-byte buffer, though no rows exist.
        quint32 size = 0, length = 99;
        store.Get_File("t", true, false, &local, nullptr, &size);
        QCOMPARE(store.Get_FileTable("t", true, false, &rows, nullptr, &length), 0);
        QCOMPARE(length, 0u);
        QVERIFY(rows >= local && rows <= local + size);
        QVERIFY(store.Is_FileTable_Local_Empty("t"));
        // Emptying a file with no rows region, or deleting a row from it, leaves all 100 bytes as
        // they were. The delete logs that the file has no element.
        store.Empty_FileTable_Local("t", true, true);
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE");
        store.Delete_FileTable_Local_Row("t", 44, 0);
        QCOMPARE(filemanagerTest_Local(store, "t"), shortFile);
    }

    void rowsInUse()
    {
        QueltDevice_FileManager store;
        store.Add_File("users_table", filemanagerTest_TableFile(44, 5));
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("users_table", 44), 0u);
        QVERIFY(store.Is_FileTable_Local_Empty("users_table"));
        filemanagerTest_FillRow(store, "users_table", 44, 0, 1);
        filemanagerTest_FillRow(store, "users_table", 44, 1, 2);
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("users_table", 44), 2u);
        // Counting stops at the first zero row: row 4, filled behind the zero rows 2 and 3, is not
        // counted. Filling rows 2 and 3 connects it, giving 5.
        filemanagerTest_FillRow(store, "users_table", 44, 4, 5);
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("users_table", 44), 2u);
        for (int row : {2, 3})
            filemanagerTest_FillRow(store, "users_table", 44, row, 3);
        QCOMPARE(store.Get_FileTable_Local_NumberOfElements("users_table", 44), 5u);
        QVERIFY(!store.Is_FileTable_Local_Empty("users_table"));
    }

    void deleteRow_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("log");
        // Deleting shifts the following rows up one and zeroes the last row, so ABC with index 1
        // becomes AC. A full table also ends with a zero row.
        QTest::newRow("first of three") << QByteArray("ABC\0\0", 5) << 0 << QByteArray("BC\0\0\0", 5) << QString();
        QTest::newRow("middle of three") << QByteArray("ABC\0\0", 5) << 1 << QByteArray("AC\0\0\0", 5) << QString();
        QTest::newRow("last of three") << QByteArray("ABC\0\0", 5) << 2 << QByteArray("AB\0\0\0", 5) << QString();
        QTest::newRow("full table") << QByteArray("ABCDE") << 0 << QByteArray("BCDE\0", 5) << QString();
        QTest::newRow("row after the last used one")
            << QByteArray("ABC\0\0", 5) << 3 << QByteArray("ABC\0\0", 5)
            << "QueltDevice_FileManager::Delete_FileTable_Local_Row  L'INDICE RIGA SUPERA IL NUMERO DI RIGHE";
        // The index is checked against the rows in use, not the capacity: only A is counted, so
        // index 4 is refused even though E is present.
        QTest::newRow("stray row behind the used ones")
            << QByteArray("A\0\0\0E", 5) << 4 << QByteArray("A\0\0\0E", 5)
            << "QueltDevice_FileManager::Delete_FileTable_Local_Row  L'INDICE RIGA SUPERA IL NUMERO DI RIGHE";
        QTest::newRow("no rows in use")
            << QByteArray(5, '\0') << 0 << QByteArray(5, '\0')
            << "QueltDevice_FileManager::Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE";
    }
    // Each character stands for one 44-byte row filled with it.
    void deleteRow()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, rowIndex);
        QFETCH(QByteArray, after);
        QFETCH(QString, log);
        QueltDevice_FileManager store;
        // The table has one row per character of before. before and after have the same length in
        // every data row, so the expected file keeps the same size, head and tail.
        store.Add_File("users_table", filemanagerTest_TableFile(44, before.size()));
        for (int row = 0; row < before.size(); ++row)
            filemanagerTest_FillRow(store, "users_table", 44, row, before.at(row));
        QByteArray expected = filemanagerTest_TableFile(44, after.size());
        for (int row = 0; row < after.size(); ++row)
            expected.replace(160 + row * 44, 44, QByteArray(44, after.at(row)));

        // Only rows that carry a log message expect the delete to be refused.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, log.toLatin1().constData());
        store.Delete_FileTable_Local_Row("users_table", 44, quint32(rowIndex));
        QCOMPARE(filemanagerTest_Local(store, "users_table"), expected);
    }

    void deleteRowWithWrongRowSize()
    {
        QueltDevice_FileManager store;
        store.Add_File("t", filemanagerTest_TableFile(44, 2));
        filemanagerTest_FillRow(store, "t", 44, 0, 1);
        const QByteArray before = filemanagerTest_Local(store, "t");
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::Delete_FileTable_Local_Row  DIMENSIONE FILE NON CORRETTA");
        // 88 row bytes are not a whole number of 40-byte rows, so the delete is refused with the
        // size log and the file stays as it was.
        store.Delete_FileTable_Local_Row("t", 40, 0);
        QCOMPARE(filemanagerTest_Local(store, "t"), before);
    }

    void emptyTableKeepsHeadAndTail_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("remote");
        QTest::newRow("local") << true << false;
        QTest::newRow("remote") << false << true;
        QTest::newRow("both") << true << true;
    }
    void emptyTableKeepsHeadAndTail()
    {
        QFETCH(bool, local);
        QFETCH(bool, remote);
        QByteArray full = filemanagerTest_TableFile(32, 3);
        // Fills all three 32-byte rows (96 bytes) with 0x44 between the untouched head and tail.
        full.replace(160, 96, QByteArray(96, '\x44'));
        QueltDevice_FileManager store;
        store.Add_File("rfid_tags_table", full);
        // Only the chosen copies get their rows zeroed; head and tail bytes stay.
        // Is_FileTable_Local_Empty reflects the local copy alone.
        store.Empty_FileTable_Local("rfid_tags_table", local, remote);
        QByteArray localCopy, remoteCopy;
        store.Get_File_Copy("rfid_tags_table", true, true, localCopy, remoteCopy);
        QCOMPARE(localCopy, local ? filemanagerTest_TableFile(32, 3) : full);
        QCOMPARE(remoteCopy, remote ? filemanagerTest_TableFile(32, 3) : full);
        QCOMPARE(store.Is_FileTable_Local_Empty("rfid_tags_table"), local);
    }

    void emptyFileIsNeverChanged()
    {
        QueltDevice_FileManager store;
        store.Add_File("empty", QByteArray());
        // A zero-length file logs a length error and reports no change. Copying local to remote
        // and copy construction still keep it in the store.
        QTest::ignoreMessage(QtDebugMsg, "FILE LENGHT ERROR!!");
        QVERIFY(!store.Is_FileChanged("empty"));
        store.Copy_AllFilesLocal_ToRemote();
        QueltDevice_FileManager copy(store);
        QVERIFY(copy.Is_FilePresent("empty"));
    }

    void printFilesPointer()
    {
        QueltDevice_FileManager store;
        store.Add_File("a", QByteArray(4, 'a'));
        unsigned char *local = nullptr, *remote = nullptr;
        quint32 size = 0;
        store.Get_File("a", true, true, &local, &remote, &size);
        // The expected output is a rule of 49 dashes, a header, the local and remote buffer
        // addresses in lowercase hex after 0x, then the rule again. The addresses come from
        // Get_File, so they are the buffers the store holds.
        const QByteArray rule(49, '-');
        QTest::ignoreMessage(QtDebugMsg, rule.constData());
        QTest::ignoreMessage(QtDebugMsg, "QueltDevice_FileManager::PrintFilesPointer");
        QTest::ignoreMessage(QtDebugMsg, QByteArray("PUNTATORE FILE LOCAL =0x")
                                             .append(QByteArray::number(quintptr(local), 16)).constData());
        QTest::ignoreMessage(QtDebugMsg, QByteArray("PUNTATORE FILE REMOTE=0x")
                                             .append(QByteArray::number(quintptr(remote), 16)).constData());
        QTest::ignoreMessage(QtDebugMsg, rule.constData());
        store.PrintFilesPointer();
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltDeviceFileManager)
#include "tst_queltdevice_filemanager.moc"
