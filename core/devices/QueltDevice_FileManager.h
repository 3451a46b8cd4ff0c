#ifndef QUELTDEVICE_FILEMANAGER_H
#define QUELTDEVICE_FILEMANAGER_H

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

// The files of one device, each held twice: the local copy that the settings panels edit and
// the remote copy as last exchanged with the device. Table files have a 160-byte head, a row
// area of fixed-size rows packed from the front, and an 11-byte tail.
class QueltDevice_FileManager
{
public:
    static const int MAX_FILES = 40;

    QueltDevice_FileManager();
    QueltDevice_FileManager(const QueltDevice_FileManager &other);
    ~QueltDevice_FileManager();
    QueltDevice_FileManager &operator=(const QueltDevice_FileManager &other);

    void Clear_AllFiles();
    void Add_File(const QString &name, const QByteArray &data);
    void Remove_File(const QString &name);
    void UpdateFile(const QString &name, bool updateLocal, bool updateRemote, const QByteArray &data);

    void Mark_FileLocal_AsContainingErrors(const QString &name, bool containsErrors);
    // A text the installer typed that the local copy refused: the copy is unchanged, yet the page
    // holds an edit.
    void Mark_FileLocal_AsHoldingRefusedEdit(const QString &name, bool holds);
    void Set_ForceRewriteFlag(const QString &name);
    quint8 Get_ForceRewriteFlag(const QString &name) const;

    bool Is_FilePresent(const QString &name) const;
    bool Is_FileLocal_ContainingErrors(const QString &name) const;
    bool Is_AnyFileLocal_ContainingErrors() const;
    bool Is_AnyFile_ForceRewrite() const;
    QString Get_FileNameFromIndex(quint8 index) const;
    quint8 Get_NumberOfFiles() const;

    void Copy_AllFilesLocal_ToRemote();

    // 0 when the file is present, 1 when it is missing. The pointers refer to the store's own
    // buffers and stay valid until the next clear, assignment or destruction.
    int Get_File(const QString &name, bool wantLocal, bool wantRemote,
                 unsigned char **local, unsigned char **remote, quint32 *size) const;
    int Get_File_Copy(const QString &name, bool wantLocal, bool wantRemote,
                      QByteArray &local, QByteArray &remote) const;
    int Get_FileTable(const QString &name, bool wantLocal, bool wantRemote,
                      unsigned char **localRows, unsigned char **remoteRows, quint32 *rowAreaLength) const;

    void Empty_FileTable_Local(const QString &name, bool local, bool remote);
    bool Is_FileTable_Local_Empty(const QString &name) const;
    quint32 Get_FileTable_TotalNumOfRows(const QString &name, quint32 rowSize) const;
    quint32 Get_FileTable_Local_NumberOfElements(const QString &name, quint32 rowSize) const;
    void Delete_FileTable_Local_Row(const QString &name, quint32 rowSize, quint32 rowIndex);

    bool Is_FileChanged(const QString &name) const;
    bool Is_AnyFileChanged() const;
    // A file changed, or a page holding a refused edit of one.
    bool Is_AnyFileHoldingEdits() const;

    void PrintFilesPointer() const;

private:
    struct Slot
    {
        QString name;
        std::unique_ptr<unsigned char[]> local;
        std::unique_ptr<unsigned char[]> remote;
        quint32 size = 0;
        quint8 forceRewrite = 0;
        quint8 containsErrors = 0;
        bool holdsRefusedEdit = false;
    };

    static std::unique_ptr<unsigned char[]> CopyBuffer(const unsigned char *source, quint32 size);
    static quint32 RowCapacity(quint32 rowAreaLength, quint32 rowSize);
    static bool IsValidRowSize(quint32 rowAreaLength, quint32 rowSize);

    int FindSlot(const QString &name) const;
    void CopyFrom(const QueltDevice_FileManager &other);

    std::array<Slot, MAX_FILES> m_slots;
    quint8 m_count = 0;
};

#endif
