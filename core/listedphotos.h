#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

// The directory entries that a batch's listed paths show their photos
// through, taken once when the batch starts, so that no output replaces (or
// creates) one of them while it still stands for another photo of the list.
//
// One entry has many spellings (a folder reached through a link, a link as
// the listed name, a chain of links, a hard link), so entries are compared
// by device and inode, as the system tells them apart. Each listed path is
// resolved the way the system resolves it: every link met on the way counts,
// for replacing it changes where the path leads, and so does the entry it
// ends at. A path that ends at a name holding nothing counts by that name's
// spelling: an entry made there would become what the path shows.
class ListedPhotos
{
public:
    // files: the batch's list; outputFolder: where the names asked about lie.
    ListedPhotos(const QStringList &files, const QString &outputFolder);

    // Whether an entry put at path, a name in the output folder, would change
    // what a listed path other than the file at index `own` shows. The
    // output's own source may be replaced, once read; an entry that two
    // files of the list show counts as another's for both.
    bool showsAnotherPhoto(const QString &path, int own) const;

private:
    using EntryId = std::pair<quint64, quint64>;
    // An entry or name that more than one file of the list shows.
    static constexpr int severalFiles = -1;

    void note(const QByteArray &path, int index);
    template<typename Key>
    static void noteOwner(QHash<Key, int> &owners, const Key &key, int index);

    QHash<EntryId, int> m_entries;
    QHash<QByteArray, int> m_emptyNames;
    // The output folder's canonical path and a slash, so that the names built
    // in it are spelled as the walk spells them; empty when there is none.
    QByteArray m_outputPrefix;
};
