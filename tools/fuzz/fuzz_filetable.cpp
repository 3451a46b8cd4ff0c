// libFuzzer target: a device file read as a table of rows. The first byte picks the row size,
// the next two the row to delete; the rest is the file.

#include "QueltDevice_FileManager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    static const quint32 rowSizes[] = {0, 1, 7, 16, 64, 128, 256, 512, 1024};
    const quint32 rowSize = data[0] < 9 ? rowSizes[data[0]] : data[0];
    const quint32 rowIndex = data[1] | (data[2] << 8);
    const QString name = QStringLiteral("table.bin");
    QueltDevice_FileManager files;
    files.Add_File(name, QByteArray(reinterpret_cast<const char *>(data + 3), int(size - 3)));
    unsigned char *localRows = nullptr;
    unsigned char *remoteRows = nullptr;
    quint32 rowAreaLength = 0;
    if (files.Get_FileTable(name, true, true, &localRows, &remoteRows, &rowAreaLength) == 0) {
        volatile unsigned char sink = 0;
        for (quint32 i = 0; i < rowAreaLength; ++i)
            sink = sink ^ localRows[i] ^ remoteRows[i];
    }
    files.Get_FileTable_TotalNumOfRows(name, rowSize);
    files.Get_FileTable_Local_NumberOfElements(name, rowSize);
    files.Delete_FileTable_Local_Row(name, rowSize, rowIndex);
    files.Is_FileTable_Local_Empty(name);
    files.Empty_FileTable_Local(name, true, true);
    files.Is_FileChanged(name);
    QueltDevice_FileManager copy(files);
    copy.Get_FileTable_Local_NumberOfElements(name, rowSize);
    return 0;
}
