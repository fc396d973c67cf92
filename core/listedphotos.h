#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What a batch's listed paths show their photos through, taken once when the
// batch starts, so that no output replaces (or creates) an entry of the
// output folder while it still stands for another photo of the list.
//
// One entry has many spellings (a folder reached through a link, a link as
// the listed name, a chain of links, a hard link), so entries are compared
// by device and inode, as the system tells them apart. Each listed path is
// resolved the way the system resolves it: every link met on the way counts,
// for replacing it changes where the path leads, and so does the entry it
// ends at.
//
// Their names in the output folder count as well, whatever they hold later:
// an editor that saves a photo anew renames a new file, with an inode of its
// own, over it, and some file systems renumber a file by themselves (FAT once
// the kernel forgets it, FUSE without use_ino for every spelling). A path
// that ends at a name holding nothing counts by that name alone: an entry
// made there would become what the path shows. Those names are for
// BatchNames to keep, which the folder's file system answers for.
class ListedPhotos
{
public:
    // files: the batch's list; outputFolder: where the names asked about lie.
    ListedPhotos(const QStringList &files, const QString &outputFolder);

    // Whether the entry at path, a name in the output folder, is one that a
    // listed path other than the file at index `own` led through when the
    // batch started. The output's own source may be replaced, once read; an
    // entry that two files of the list show counts as another's for both.
    bool showsAnotherPhoto(const QString &path, int own) const;

    // A name in the output folder that the file at index `owner` shows its
    // photo through.
    struct Name
    {
        QString fileName;
        int owner;
    };
    const QList<Name> &outputFolderNames() const { return m_outputFolderNames; }

private:
    using EntryId = std::pair<quint64, quint64>;
    // An entry that more than one file of the list shows.
    static constexpr int severalFiles = -1;

    void note(const QByteArray &path, int index);
    void noteName(const QByteArray &path, int index);
    bool isOutputFolder(const QByteArray &folder);

    QHash<EntryId, int> m_entries;
    QList<Name> m_outputFolderNames;
    // The output folder's canonical path and what it is, so that a folder
    // the walk reaches is known as that one however it is spelled; empty when
    // there is none.
    QByteArray m_outputFolder;
    EntryId m_outputFolderId;
    QHash<QByteArray, bool> m_folderLooks;
};
