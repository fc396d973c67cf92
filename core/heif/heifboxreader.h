#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSize>
#include <QVector>

// Tells, from a HEIF file's own boxes, what decoding one of its images will
// build, before anything is decoded: libheif builds a grid or overlay at the
// size its description gives and each tile at the size its coded stream
// gives, whatever the image declares, decodes the alpha image along, and it
// lists none of these.
//
// Reads the item boxes of the file's meta box (iinf, iloc, idat, iref, ipco,
// ipma) over bytes it does not own: every length is checked against the bytes
// present, derived images nest at most a few levels, and nothing is sized
// from a count the file declares.
class HeifBoxReader
{
public:
    // What decoding one image builds, derived images counted through.
    struct DecodeCost
    {
        qint64 canvasPixels = 0;   // grid and overlay canvases, all of them
        qint64 largestPicture = 0; // pixels of the largest canvas or coded picture
        qint64 tilePixels = 0;     // coded pictures, in whole 64 x 64 blocks
        int longestSide = 0;       // among canvases, coded pictures and declared extents
        int depth = 0;             // levels of tiles and auxiliaries below this one
    };

    // `file` must outlive the reader.
    explicit HeifBoxReader(const QByteArray &file);

    // The cost of decoding item `id`; false with a reason in `problem` when
    // the boxes do not tell it.
    bool decodeCost(quint32 id, DecodeCost *cost, const char **problem);

private:
    struct Item
    {
        quint32 type = 0;
        bool listed = false;
        bool duplicate = false; // listed or located twice
        QSize declared; // ispe; invalid when absent
        quint32 configType = 0;
        QByteArrayView config;
        bool located = false;
        bool dataUsable = false;
        int method = 0;
        quint64 baseOffset = 0;
        int extentCount = 0;
        qsizetype extentsAt = 0; // inside the iloc payload
        QVector<quint32> derivedFrom; // its 'dimg' references, in order
        int referenceLists = 0;
        QVector<quint32> auxiliaries; // items naming it in their 'auxl' references
    };

    void readMeta(QByteArrayView meta);
    void readItemInfo(QByteArrayView iinf);
    void readLocations(QByteArrayView iloc);
    void readReferences(QByteArrayView iref);
    void readProperties(QByteArrayView iprp);
    bool itemData(const Item &item, qsizetype maxBytes, QByteArray *head, QByteArrayView *firstExtent) const;
    bool costOf(quint32 id, int depth, DecodeCost *cost, const char **problem);
    bool codedCost(const Item &item, DecodeCost *cost, const char **problem) const;
    bool derivedCost(const Item &item, int depth, DecodeCost *cost, const char **problem);

    QByteArrayView file;
    QByteArrayView idat;
    QByteArrayView iloc;
    int offsetSize = 0;
    int lengthSize = 0;
    int indexSize = 0;
    const char *broken = nullptr; // why the boxes cannot be read, once known
    QHash<quint32, Item> items;
    QHash<quint32, DecodeCost> known;
};
