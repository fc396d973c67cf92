#pragma once

#include <QString>

// The names of a batch's output folder that are spoken for: those through
// which the listed photos are shown, and those the batch has given its
// outputs. Whether two spellings are one name is for the folder's file
// system to say, not for us to guess: a camera card (FAT, exFAT), a Windows
// share or a casefolded folder takes X.PNG for x.png. Nor can its inode
// numbers tell: a FUSE mount without use_ino gives each spelling a number of
// its own, and FAT gives a file a new one once the kernel forgets it.
//
// So each name is kept as an empty file of that very name in a hidden folder
// of the output folder (see batchNamesFolder), on the same file system, and
// a new name is claimed there with O_EXCL: the file system itself says
// whether it holds that name already, by its own rule. A listed photo's file
// holds the photo's index in the list; an output's is empty. The folder
// lives under the batch's lock, and a later clean-up removes it with the
// batch's temporaries when the batch is gone.
class BatchNames
{
public:
    // stem: the batch's (see BatchTemporaries::stem).
    explicit BatchNames(const QString &stem);
    // Removes the names and their folder.
    ~BatchNames();
    BatchNames(const BatchNames &) = delete;
    BatchNames &operator=(const BatchNames &) = delete;

    // False when the folder, or a name noted, could not be made: the batch
    // could not tell its names apart, and must write nothing.
    bool isReady() const { return m_folder >= 0 && m_complete; }

    // Notes that the file at index `owner` of the list shows its photo
    // through fileName, an entry of the output folder (or would, were an
    // entry made there).
    void noteListed(const QString &fileName, int owner);

    enum class Claim {
        Claimed, // the output's from now on
        Taken,   // another output's, or a name of another listed photo
        Failed,  // the file system would not say
    };
    // Claims fileName for an output of the file at index `own`. A name of its
    // own photo may be claimed (the output replaces it once read); a name
    // found taken stays so, and no later output of the batch gets it.
    Claim claim(const QString &fileName, int own);

private:
    QString m_stem;
    bool m_made = false;
    int m_folder = -1;
    bool m_complete = true;
};

// Removes the folder of names of the batch with that stem: every regular file
// in it, then the folder, if it is a folder (never a link); nothing else.
void removeBatchNames(const QString &stem);
