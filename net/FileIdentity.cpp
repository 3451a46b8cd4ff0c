/*
 * Follows the path's links, then stats the file and its folder; identities compare by device and
 * inode, or by folder and case-blind name.
 */
#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileIdentity::FileIdentity(const QString &path)
{
    const QFileInfo target(LinkTarget(path));
    file = NodeAt(target.absoluteFilePath());
    folder = NodeAt(target.absolutePath());
    name = target.fileName();
}

bool FileIdentity::SameFile(const FileIdentity &other) const
{
    // Two paths that lead to nothing never match, since known must hold.
    return file.known && file == other.file;
}

bool FileIdentity::SameFileOrName(const FileIdentity &other) const
{
    return SameFile(other)
           || (folder.known && folder == other.folder && name.compare(other.name, Qt::CaseInsensitive) == 0);
}

bool FileIdentity::Node::operator==(const Node &other) const
{
    return known == other.known && device == other.device && inode == other.inode;
}

FileIdentity::Node FileIdentity::NodeAt(const QString &path)
{
    struct stat status = {};
    // A failed stat gives an unknown node.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Node();
    return Node{true, status.st_dev, status.st_ino};
}

QString FileIdentity::LinkTarget(const QString &path)
{
    QFileInfo link(path);
    // The cap ends a cycle of links; the path reached by then is returned as it stands.
    for (int followed = 0; link.isSymLink() && followed < MaximumLinksFollowed; ++followed)
        link.setFile(link.symLinkTarget());
    return link.filePath();
}
