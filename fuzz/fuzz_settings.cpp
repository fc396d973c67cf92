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

#include <QFontDatabase>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The fonts the text watermark may use: those of the packages the build
// installs (DejaVu's and Liberation's Latin, Greek and Cyrillic, Noto's CJK),
// and no other. A character none of them has sends the painter through every
// fallback family, matching each against every font, so with the machine's
// own fonts what an input costs would follow what else is installed there.
// The system's rules and caches still apply: the fonts are picked out of the
// system's folders by name, not scanned anew. Fontconfig filters the folders
// it walks through by the same names, so they are named too.
const char *const projectFonts[] = {
    "/usr/share/fonts",
    "/usr/share/fonts/truetype",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation/Liberation*.ttf",
    "/usr/share/fonts/opentype",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
};

// Points fontconfig at a configuration of the project's fonts alone; before
// the application starts, since fontconfig reads it once.
void useProjectFonts()
{
    QByteArray accepted;
    for (const char *name : projectFonts)
        accepted += QByteArray("<glob>") + name + "</glob>";
    const QString folder = fuzzsupport::workFolder();
    // conf.d brings the system's aliases and rendering rules, and the user's
    // configuration, which may name folders of its own: <reset-dirs/> drops
    // those. What the system has cached is read; what it has not is cached
    // in the run's own folder.
    const QByteArray configuration = "<?xml version=\"1.0\"?>\n<fontconfig>"
                                     "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"
                                     "<reset-dirs/><dir>/usr/share/fonts</dir>"
                                     "<cachedir>/var/cache/fontconfig</cachedir><cachedir>"
        + QFile::encodeName(folder) + "/fontcache</cachedir><selectfont><acceptfont>" + accepted
        + "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>\n";
    fuzzsupport::write(QDir(folder), QStringLiteral("fonts.conf"), configuration);
    qputenv("FONTCONFIG_FILE", QFile::encodeName(folder + QStringLiteral("/fonts.conf")));
}

// Without a font every text would draw nothing, and the watermark code
// would go untested.
void requireFonts()
{
    if (!QFontDatabase::families().isEmpty())
        return;
    std::fprintf(stderr, "fuzz_settings: none of the fonts scripts/install-deps.sh installs is there\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    fuzzsupport::silenceMessages();
    // The text watermark needs the application's fonts.
    useProjectFonts();
    fuzzsupport::startGuiApplication((*argv)[0]);
    fuzzsupport::writeWhenAsked(writeSeeds);
    store();
    // Fontconfig loses a little memory once, when it first reads its
    // configuration, which the first look at the fonts does.
    fuzzsupport::withoutLeakChecks(requireFonts);
    // The first text that needs fallback fonts reads the CJK fonts from disk
    // and loses a little memory in fontconfig: both happen here, not in the
    // first input with text. Kana have their font; Thaana has none, which
    // tries them all.
    fuzzsupport::withoutLeakChecks([] {
        QImage warmUp(8, 8, QImage::Format_ARGB32);
        QPainter(&warmUp).drawText(0, 8, QStringLiteral("A\u3042\u0794"));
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
