// Feeds arbitrary bytes to the two readers of stored conversion settings: the
// settings stream itself and the preset store's row reader (the bytes as the
// settings column of a preset row). Every record that loads converts a
// 64 x 64 image through the engine, as a batch or Save As would: a record
// that takes longer than the run's time-out, or more than its memory limit,
// is a finding. The last input byte picks the reader and whether a watermark
// image is loaded; it is not part of the payload.
#include "fuzzsupport.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqpresetmgr.h"

#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

const QString connectionName = QStringLiteral("fuzz_settings");
const QString presetName = QStringLiteral("fuzzed");

enum Choice : uint8_t {
    ThroughStore = 1, // else the stream alone
    WithStamp = 2,    // a watermark image, from the preset's PNG or set directly
};

QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200, 220));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
    return image;
}

QByteArray payload(const IQConvertSettings &settings, char choice)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << settings;
    return bytes + choice;
}

void writeSeeds(const QDir &dir)
{
    IQConvertSettings defaults;
    fuzzsupport::write(dir, QStringLiteral("defaults-stream"), payload(defaults, 0));
    fuzzsupport::write(dir, QStringLiteral("defaults-store"), payload(defaults, ThroughStore));
    IQConvertSettings busy;
    busy.rotateMode = 2;
    busy.flipVertical = true;
    busy.borderWidth = 5;
    busy.borderColor = QColor(10, 200, 30, 128);
    busy.watermarkText = QStringLiteral("Vellumix ©");
    busy.textStyle = 1;
    busy.textAngle = 30;
    busy.textPosition = 7;
    busy.textX = 10;
    busy.textY = 50;
    busy.stampScaleMode = 2;
    busy.stampAngle = 45;
    busy.stampPosition = 2;
    busy.stampOpacity = 128;
    fuzzsupport::write(dir, QStringLiteral("busy-stream"), payload(busy, WithStamp));
    fuzzsupport::write(dir, QStringLiteral("busy-store"), payload(busy, ThroughStore | WithStamp));
    busy.textSizeMode = 1;
    busy.textPixelSize = 90;
    busy.stampScaleMode = 1;
    busy.stampPercentOfImage = 150;
    busy.textScale = std::numeric_limits<double>::quiet_NaN();
    fuzzsupport::write(dir, QStringLiteral("extremes-stream"), payload(busy, WithStamp));
}

// The preset store over a folder of its own, with one PNG to use as the
// watermark of a preset that has one.
struct Store
{
    Store()
    {
        const QDir folder(fuzzsupport::workFolder());
        presets = std::make_unique<IQPresetMgr>(folder.path(), connectionName);
        stampPath = folder.filePath(QStringLiteral("stamp.png"));
        picture(QSize(16, 12)).save(stampPath);
        QSqlQuery query(QSqlDatabase::database(connectionName));
        // Nothing here needs to survive a crash; writes stay in memory.
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        query.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    }

    // Makes the bytes the stored options of the one preset and loads it.
    PresetRecord load(const QByteArray &bytes, bool withStamp)
    {
        QSqlQuery query(QSqlDatabase::database(connectionName));
        query.exec(QStringLiteral("DELETE FROM preset_entity"));
        query.prepare(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"));
        query.addBindValue(presetName);
        query.addBindValue(bytes);
        query.addBindValue(withStamp ? stampPath : QString());
        query.exec();
        return presets->load(presetName, withStamp);
    }

    std::unique_ptr<IQPresetMgr> presets;
    QString stampPath;
};

Store *store()
{
    static Store *const instance = new Store;
    return instance;
}

// The record, or false when the bytes do not make one.
bool readRecord(const QByteArray &bytes, uint8_t choice, IQConvertSettings *settings)
{
    if (choice & ThroughStore) {
        const PresetRecord record = store()->load(bytes, choice & WithStamp);
        *settings = record.settings;
        return !record.name.isEmpty();
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    in >> *settings;
    if (choice & WithStamp)
        settings->stampImage = picture(QSize(16, 12));
    return in.status() == QDataStream::Ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    fuzzsupport::silenceMessages();
    // The text watermark needs the application's fonts.
    fuzzsupport::startGuiApplication((*argv)[0]);
    fuzzsupport::writeWhenAsked(writeSeeds);
    store();
    // Fontconfig loses a little memory once, when it first reads its
    // configuration: that happens here, not in the first input with text.
    fuzzsupport::withoutLeakChecks([] {
        QImage warmUp(8, 8, QImage::Format_ARGB32);
        QPainter(&warmUp).drawText(0, 8, QStringLiteral("A"));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size - 1));
    IQConvertSettings settings;
    if (!readRecord(bytes, data[size - 1], &settings))
        return 0;
    static const QImage source = picture(QSize(64, 64));
    const IQConvertEngine engine(&settings);
    const QImage result = engine.process(source);
    volatile int width = result.width();
    (void)width;
    return 0;
}
