#ifndef DOORUSERLIST_H
#define DOORUSERLIST_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QueltDevice_FileManager;

// Copies of the used rows of a door panel's "users_table", in file order: what the code and tag
// panels offer as owners. Entry i is item i of their user list.
class DoorUserList
{
public:
    static constexpr int IdOffset = 2;
    static constexpr int NameOffset = 4;
    static constexpr int NameBytes = 32;
    static constexpr int EnabledOffset = 41;

    void Load(QueltDevice_FileManager *files);

    int Count() const { return rows.size(); }
    quint16 Id(int index) const;
    // The ID of the chosen item; with no item chosen (index -1), the stored ID the list lacks.
    quint16 IdOfChoice(int index, quint16 stored) const;
    QString Name(int index) const;
    QStringList Names() const;
    // Position of the first user holding the ID, -1 when none does.
    int IndexOfId(quint16 id) const;
    // The name of the user holding the ID, or "USER NOT FOUND".
    QString NameOfId(quint16 id) const;

private:
    QVector<QByteArray> rows;
};

#endif
