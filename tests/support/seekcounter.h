#pragma once

#include "imagesequencereader.h"
#include "regularfile.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <climits>
#include <memory>
#include <utility>

namespace testsupport {

// Counts, for every position, how often the image readers of the workers seek
// there in the files they open, while it lives. A reader that walks a TIFF
// file's page chain from the start for every page visits the first page's
// directory once per page; one that reads the pages in order visits each a
// few times in all. Worker threads seek while the test waits: hence the lock.
class SeekCounter
{
public:
    SeekCounter()
    {
        ImageSequenceReader::setFileOpener([this](const QString &path) {
            return std::make_unique<CountingFile>(path, *this);
        });
    }
    ~SeekCounter() { ImageSequenceReader::setFileOpener({}); }
    SeekCounter(const SeekCounter &) = delete;
    SeekCounter &operator=(const SeekCounter &) = delete;

    // The fewest and the most visits among these positions.
    std::pair<int, int> visitRange(const QList<qint64> &positions) const
    {
        QMutexLocker lock(&m_mutex);
        std::pair<int, int> range{INT_MAX, 0};
        for (const qint64 position : positions) {
            range.first = qMin(range.first, m_visits.value(position));
            range.second = qMax(range.second, m_visits.value(position));
        }
        return range;
    }

private:
    class CountingFile : public RegularFile
    {
    public:
        CountingFile(const QString &path, SeekCounter &counter) : RegularFile(path), m_counter(counter) {}

        bool seek(qint64 position) override
        {
            m_counter.count(position);
            return RegularFile::seek(position);
        }

    private:
        SeekCounter &m_counter;
    };

    void count(qint64 position)
    {
        QMutexLocker lock(&m_mutex);
        ++m_visits[position];
    }

    mutable QMutex m_mutex;
    QHash<qint64, int> m_visits;
};

} // namespace testsupport
