#include "iqdocumentinfo.h"

#include "refusedimage.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTextStream>

#include <cmath>
#include <exception>

// Exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace {

const QStringList rawSuffixes = {
    QStringLiteral("arw"), QStringLiteral("sr2"), QStringLiteral("srf"), QStringLiteral("nef"),
    QStringLiteral("dng"), QStringLiteral("orf"), QStringLiteral("crw"), QStringLiteral("cr2"),
    QStringLiteral("cr3"), QStringLiteral("raf"), QStringLiteral("pef"), QStringLiteral("mrw"),
    QStringLiteral("raw"),
};

// HEIC files carry their Exif in BMFF boxes; Exiv2 reads them only when asked.
void enableBmffOnce()
{
#ifdef EXV_ENABLE_BMFF
    static const bool enabled = Exiv2::enableBMFF(true);
    Q_UNUSED(enabled);
#endif
}

// A RIFF container the database could not name more closely. Newer MIME
// databases call it application/x-riff instead of audio/x-riff.
bool isGenericRiff(const QString &mimeName)
{
    return mimeName == QLatin1String("audio/x-riff") || mimeName == QLatin1String("application/x-riff");
}

enum class ValueText { Plain, Exposure, FNumber, FocalLength };

// A rational with a zero or negative part (a broken value, or an unsigned one
// past the signed range) has no sensible text: it is left out of the summary.
QString rationalText(const Exiv2::Exifdatum &datum, ValueText text)
{
    const Exiv2::Rational r = datum.toRational(0);
    if (!datum.value().ok() || r.first <= 0 || r.second <= 0)
        return QString();
    const double n = r.first;
    const double d = r.second;
    switch (text) {
    case ValueText::Exposure:
        // std::round takes halves away from zero.
        if (n < d)
            return QLatin1String("1/") + QString::number(std::round(d / n), 'g', 6) + QLatin1String(" sec");
        return QString::number(std::round(n / d), 'g', 6) + QLatin1String(" sec");
    case ValueText::FNumber:
        return QLatin1String("F/") + QString::number(n / d, 'g', 3);
    case ValueText::FocalLength:
        return QString::number(n / d, 'g', 3) + QLatin1String(" mm");
    case ValueText::Plain:
        break;
    }
    return QString();
}

struct SummaryEntry {
    const char *key;
    const char *label;
    ValueText text;
};

const SummaryEntry summaryEntries[] = {
    {"Exif.Image.Make", "Make", ValueText::Plain},
    {"Exif.Image.Model", "Model", ValueText::Plain},
    {"Exif.Image.DateTime", "Date/Time", ValueText::Plain},
    {"Exif.Photo.ExposureTime", "ExposureTime", ValueText::Exposure},
    {"Exif.Photo.FNumber", "F Number", ValueText::FNumber},
    {"Exif.Photo.ISOSpeedRatings", "ISO Speed ratings", ValueText::Plain},
    {"Exif.Photo.Flash", "Flash", ValueText::Plain},
    {"Exif.Photo.FocalLength", "Focal Length", ValueText::FocalLength},
};

// Exiv2 opens a path with no look at what it names. It is given the file we
// opened, which is known to be a regular one: by its descriptor's name under
// /proc, so that Exiv2 reads it as it reads any file; where /proc is not
// mounted, as mapped content (only the parts it reads are loaded).
Exiv2::Image::AutoPtr openMetadata(RegularFile &file)
{
    const QString byDescriptor = QStringLiteral("/proc/self/fd/") + QString::number(file.handle());
    if (QFileInfo::exists(byDescriptor))
        return Exiv2::ImageFactory::open(QFile::encodeName(byDescriptor).toStdString());
    const qint64 size = file.size();
    const uchar *content = size > 0 ? file.map(0, size) : nullptr;
    if (!content)
        return Exiv2::Image::AutoPtr();
    return Exiv2::ImageFactory::open(content, long(size));
}

} // namespace

IQDocumentInfo::IQDocumentInfo(const QString &path)
    : QFileInfo(path)
{
    if (isFile())
        detect();
}

QString IQDocumentInfo::filePath() const
{
    return absoluteFilePath();
}

QString IQDocumentInfo::folderPath() const
{
    return absolutePath();
}

qint64 IQDocumentInfo::fileSize() const
{
    return size();
}

void IQDocumentInfo::detect()
{
    if (m_kind != DocumentUnknown)
        return;

    RegularFile file(absoluteFilePath());
    m_mimeType = QMimeDatabase().mimeTypeForData(&file);
    const QString name = m_mimeType.name();
    const QString lowerSuffix = suffix().toLower();

    if (name == QLatin1String("image/jpeg")) {
        m_format = QStringLiteral("jpg");
        m_kind = DocumentStill;
    } else if (name == QLatin1String("image/png")) {
        if (QImageReader::supportedImageFormats().contains("apng") && isAnimatedPng()) {
            m_format = QStringLiteral("apng");
            m_kind = DocumentAnimated;
        } else {
            m_format = QStringLiteral("png");
            m_kind = DocumentStill;
        }
    } else if (name == QLatin1String("image/gif")) {
        m_format = QStringLiteral("gif");
        m_kind = DocumentAnimated;
    } else if (name == QLatin1String("image/webp")
               || (isGenericRiff(name) && lowerSuffix == QLatin1String("webp"))) {
        m_format = QStringLiteral("webp");
        m_kind = isAnimatedWebp() ? DocumentAnimated : DocumentStill;
    } else if (name == QLatin1String("image/bmp")) {
        m_format = QStringLiteral("bmp");
        m_kind = DocumentStill;
    } else {
        m_format = lowerSuffix == QLatin1String("jfif") ? QStringLiteral("jpg") : lowerSuffix;
        if (rawMimeTypes().contains(name, Qt::CaseInsensitive) || rawSuffixes.contains(lowerSuffix))
            m_format = QStringLiteral("raw");
        m_kind = DocumentStill;
    }

    readOrientation();
}

const QStringList &IQDocumentInfo::rawMimeTypes()
{
    static const QStringList types = {
        QStringLiteral("image/x-adobe-dng"),  QStringLiteral("image/x-canon-cr2"),
        QStringLiteral("image/x-canon-crw"),  QStringLiteral("image/x-canon-cr3"),
        QStringLiteral("image/x-sony-arw"),   QStringLiteral("image/x-sony-sr2"),
        QStringLiteral("image/x-sony-srf"),   QStringLiteral("image/x-olympus-orf"),
        QStringLiteral("image/x-nikon-nef"),  QStringLiteral("image/x-fuji-raf"),
        QStringLiteral("image/x-pentax-pef"), QStringLiteral("image/x-minolta-mrw"),
        QStringLiteral("image/x-panasonic-raw"),
    };
    return types;
}

bool IQDocumentInfo::isAnimatedPng() const
{
    RegularFile file(absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The animation control chunk sits right after the header chunk.
    QTextStream stream(&file);
    return stream.read(120).contains(QLatin1String("acTL"));
}

bool IQDocumentInfo::isAnimatedWebp() const
{
    RegularFile file(absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // RIFF header (12 bytes), then the first chunk's tag; an extended file
    // keeps its animation flag in the first byte after the chunk size.
    const QByteArray head = file.read(21);
    if (head.size() < 16 || head.mid(12, 4) != "VP8X")
        return false;
    if (head.size() < 21)
        return false;
    return (static_cast<unsigned char>(head.at(20)) & 0x02) != 0;
}

void IQDocumentInfo::readOrientation()
{
    if (m_kind == DocumentUnknown)
        return;
    RegularFile file(absoluteFilePath());
    QImageReader reader(unlessRefused(file), m_format.toLatin1());
    if (reader.canRead())
        m_orientation = reader.transformation();
}

QSize IQDocumentInfo::pixelSize() const
{
    RegularFile file(absoluteFilePath());
    QImageReader reader(unlessRefused(file));
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return QSize(0, 0);
    const QSize size = reader.size();
    if (size.width() > 0 && size.height() > 0)
        return size;
    const QImage image = reader.read();
    return image.isNull() ? QSize(0, 0) : image.size();
}

QMap<QString, QString> IQDocumentInfo::metadata()
{
    if (!m_metadataLoaded)
        loadMetadata();
    return m_metadata;
}

void IQDocumentInfo::loadMetadata()
{
    m_metadataLoaded = true;
    m_metadata.clear();
    enableBmffOnce();

    // Damaged Exif blocks make Exiv2 throw its own errors and also plain
    // standard ones (out_of_range for an empty rational, overflow errors):
    // either ends the reading and keeps what was found so far.
    try {
        RegularFile file(absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        Exiv2::Image::AutoPtr image = openMetadata(file);
        if (!image.get())
            return;
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        if (exif.empty())
            return;
        for (const SummaryEntry &entry : summaryEntries) {
            const auto it = exif.findKey(Exiv2::ExifKey(entry.key));
            if (it == exif.end())
                continue;
            if (entry.text == ValueText::Plain) {
                m_metadata.insert(QString::fromLatin1(entry.label),
                                  QString::fromStdString(it->value().toString()));
                continue;
            }
            const QString text = rationalText(*it, entry.text);
            if (!text.isEmpty())
                m_metadata.insert(QString::fromLatin1(entry.label), text);
        }
    } catch (const std::exception &) {
        // Exiv2's own errors derive from std::exception too.
    }
}
