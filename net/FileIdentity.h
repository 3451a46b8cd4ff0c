#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <QString>

#include <sys/types.h>

// Which file a path leads to once every link is followed: the device and inode of the file, and
// those of its folder with its name, so that a file can also be named while it is not there.
// Another spelling, a link, a linked or bind-mounted folder all lead to the same identity.
class FileIdentity
{
public:
    explicit FileIdentity(const QString &path);

    // A file is at the path.
    bool Exists() const { return file.known; }
    // Both lead to one file, which is there.
    bool SameFile(const FileIdentity &other) const;
    // The same file, or the same name in the same folder. Names are compared without case: a file
    // system that folds case takes such a name for the other file, also before either is there.
    bool SameFileOrName(const FileIdentity &other) const;

private:
    // As many links as the system follows on its way to a file.
    static constexpr int MaximumLinksFollowed = 40;

    // A node of the file system, known when the path led to one.
    struct Node
    {
        bool known = false;
        dev_t device = 0;
        ino_t inode = 0;

        bool operator==(const Node &other) const;
    };
    static Node NodeAt(const QString &path);
    // The path once every link of its last part is followed.
    static QString LinkTarget(const QString &path);

    Node file;
    Node folder;
    QString name;
};

#endif
