// The settings record: its defaults, its stored (preset) byte form and its
// registration for by-value signals.
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqpresetmgr.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextItem>

namespace {

QByteArray streamed(const IQConvertSettings &settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << settings;
    return bytes;
}

// Big-endian building blocks of the expected payload.
QByteArray be32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
    return bytes;
}

// Reads a record as the preset store does; the stream's status after it.
QDataStream::Status readBack(QByteArray bytes, IQConvertSettings *settings)
{
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    in >> *settings;
    return in.status();
}

QByteArray flag(bool value) { return QByteArray(1, value ? '\x01' : '\x00'); }

QByteArray nullString() { return be32(0xffffffffu); }

// QColor's own stream form: spec byte, then alpha, red, green, blue, pad as
// 16-bit values.
QByteArray opaqueBlack()
{
    return QByteArray::fromHex("01" "ffff" "0000" "0000" "0000" "0000");
}

QByteArray fontBytes(const QFont &font)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << font;
    return bytes;
}

// A font holding both sizes given, as only a stored one can: QFont's own
// setters keep one of them -1.
QFont fontWithSizes(double points, qint32 pixels)
{
    const auto sizes = [](double points, qint32 pixels) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << points << pixels;
        return bytes;
    };
    QByteArray bytes = fontBytes(QFont(QStringLiteral("DejaVu Serif"), 17));
    bytes.replace(sizes(17, -1), sizes(points, pixels));
    QFont font;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    in >> font;
    return font;
}

// Both sizes of a font as it asks for them.
QString sizesOf(const QFont &font)
{
    return QStringLiteral("%1 pt, %2 px").arg(font.pointSizeF()).arg(font.pixelSize());
}

// A picture that keeps, instead of pixels, the font of each text drawn on
// it: the size the painter draws with, after whatever fitting came first.
// Nothing is rasterised, so a font of a wild size costs nothing here.
class DrawnFonts : public QPaintDevice
{
public:
    explicit DrawnFonts(const QSize &size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<QFont> fonts() const { return m_engine.fonts; }

protected:
    // As a QImage of that size, at 96 dots per inch.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine {
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { fonts << item.font(); }
        Type type() const override { return User; }
        QList<QFont> fonts;
    };
    mutable Engine m_engine;
    QSize m_size;
};

// The resize group, which the payload leaves out, in field order.
QList<int> resizeGroup(const IQConvertSettings &s)
{
    return {s.resizeEnabled, s.resizeMode, s.resizeWidth, s.resizeHeight,
            s.resizePercent, s.resolutionDpi, s.enlargeSmall};
}

} // namespace

class TestConvertSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordBytes();
    void unstreamedDefaults();
    void roundTripKeepsUnstreamedFields();
    void stringNullness_data();
    void stringNullness();
    void truncatedPayloadIsDamaged_data();
    void truncatedPayloadIsDamaged();
    void fontNameCountBeyondPayload_data();
    void fontNameCountBeyondPayload();
    void storedFontKeepsWhatTheChooserSets();
    void storedFontSizeOutsideTheBox_data();
    void storedFontSizeOutsideTheBox();
    void storedFontDrawnAtTheChoosersSize_data();
    void storedFontDrawnAtTheChoosersSize();
    void storedTextsCutToTheirFields_data();
    void storedTextsCutToTheirFields();
    void metaTypeByName();
    void sharedDefaults();
};

void TestConvertSettings::defaultRecordBytes()
{
    const IQConvertSettings defaults;
    QByteArray expected;
    expected += flag(true) + nullString() + nullString() + nullString() + be32(1); // rename
    expected += flag(true) + be32(0) + flag(false) + flag(false);                  // rotate
    expected += flag(true) + be32(0) + opaqueBlack() + flag(false) + flag(false);  // border
    expected += flag(true) + nullString() + fontBytes(QFont()) + opaqueBlack();    // text
    expected += be32(28) + be32(0) + be32(0) + QByteArray::fromHex("3fb999999999999a") // 0.1
        + be32(0) + be32(4) + be32(0) + be32(0);
    expected += flag(true) + be32(255) + be32(0) + be32(10) + be32(50) + be32(0) + be32(0)
        + be32(0) + be32(0); // stamp

    QCOMPARE(streamed(defaults).toHex(), expected.toHex());
}

void TestConvertSettings::unstreamedDefaults()
{
    // The payload does not carry these, so the bytes above cannot show them.
    const IQConvertSettings defaults;
    QCOMPARE(resizeGroup(defaults), (QList<int>{true, 0, 0, 0, 100, 96, false}));
    QVERIFY(defaults.stampImage.isNull());
}

void TestConvertSettings::roundTripKeepsUnstreamedFields()
{
    IQConvertSettings changed;
    changed.renameEnabled = false;
    changed.renamePrefix = QStringLiteral("pre_");
    changed.renameSuffix = QStringLiteral("_süß");
    changed.renameNewName = QStringLiteral("Photo");
    changed.renameStartNumber = 42;
    changed.rotateEnabled = false;
    changed.rotateMode = 7;
    changed.flipHorizontal = true;
    changed.flipVertical = true;
    changed.borderEnabled = false;
    changed.borderWidth = 12;
    changed.borderColor = QColor(10, 20, 30, 40);
    changed.reserved1 = true;
    changed.reserved2 = true;
    changed.textEnabled = false;
    changed.watermarkText = QStringLiteral("© Vellumix\nline two");
    changed.textFont = QFont(QStringLiteral("DejaVu Sans"), 17);
    changed.textFont.setItalic(true);
    changed.textColor = QColor(200, 100, 50, 128);
    changed.textPixelSize = 31;
    changed.textStyle = 2;
    changed.textSizeMode = 1;
    changed.textScale = 0.37;
    changed.textAngle = 315;
    changed.textPosition = 9;
    changed.textX = 11;
    changed.textY = 13;
    changed.stampEnabled = false;
    changed.stampOpacity = 77;
    changed.stampScaleMode = 2;
    changed.stampPercentOfImage = 33;
    changed.stampPercentOfStamp = 70;
    changed.stampAngle = 30;
    changed.stampPosition = 7;
    changed.stampX = 5;
    changed.stampY = 99;
    // Not part of the payload: must survive neither way.
    changed.resizeMode = 3;
    changed.resizeWidth = 640;
    changed.stampImage = QImage(4, 4, QImage::Format_ARGB32);

    IQConvertSettings target;
    target.resizeEnabled = false;
    target.resizeMode = 2;
    target.resizeWidth = 1;
    target.resizeHeight = 2;
    target.resizePercent = 29;
    target.resolutionDpi = 300;
    target.enlargeSmall = true;
    QImage stamp(3, 5, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    target.stampImage = stamp;

    QByteArray bytes = streamed(changed);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    in >> target;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    QCOMPARE(target.renameEnabled, false);
    QCOMPARE(target.renamePrefix, changed.renamePrefix);
    QCOMPARE(target.renameSuffix, changed.renameSuffix);
    QCOMPARE(target.renameNewName, changed.renameNewName);
    QCOMPARE(target.renameStartNumber, 42);
    QCOMPARE(target.rotateEnabled, false);
    QCOMPARE(target.rotateMode, 7);
    QCOMPARE(target.flipHorizontal, true);
    QCOMPARE(target.flipVertical, true);
    QCOMPARE(target.borderEnabled, false);
    QCOMPARE(target.borderWidth, 12);
    QCOMPARE(target.borderColor, changed.borderColor);
    QCOMPARE(target.reserved1, true);
    QCOMPARE(target.reserved2, true);
    QCOMPARE(target.textEnabled, false);
    QCOMPARE(target.watermarkText, changed.watermarkText);
    QCOMPARE(target.textFont, changed.textFont);
    QCOMPARE(target.textColor, changed.textColor);
    QCOMPARE(target.textPixelSize, 31);
    QCOMPARE(target.textStyle, 2);
    QCOMPARE(target.textSizeMode, 1);
    QCOMPARE(target.textScale, 0.37); // exact: an 8-byte double
    QCOMPARE(target.textAngle, 315);
    QCOMPARE(target.textPosition, 9);
    QCOMPARE(target.textX, 11);
    QCOMPARE(target.textY, 13);
    QCOMPARE(target.stampEnabled, false);
    QCOMPARE(target.stampOpacity, 77);
    QCOMPARE(target.stampScaleMode, 2);
    QCOMPARE(target.stampPercentOfImage, 33);
    QCOMPARE(target.stampPercentOfStamp, 70);
    QCOMPARE(target.stampAngle, 30);
    QCOMPARE(target.stampPosition, 7);
    QCOMPARE(target.stampX, 5);
    QCOMPARE(target.stampY, 99);

    // The resize group and the stamp image are the target's own.
    QCOMPARE(resizeGroup(target), (QList<int>{false, 2, 1, 2, 29, 300, true}));
    QCOMPARE(target.stampImage, stamp);
}

void TestConvertSettings::stringNullness_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QByteArray>("countBytes");

    QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    QTest::newRow("empty") << QString(QLatin1String("")) << QByteArray::fromHex("00000000");
    QTest::newRow("text") << QStringLiteral("ab") << QByteArray::fromHex("00000004");
}

void TestConvertSettings::stringNullness()
{
    QFETCH(QString, prefix);
    QFETCH(QByteArray, countBytes);

    IQConvertSettings settings;
    settings.renamePrefix = prefix;
    QByteArray bytes = streamed(settings);
    QCOMPARE(bytes.mid(1, 4).toHex(), countBytes.toHex()); // right after renameEnabled

    IQConvertSettings back;
    back.renamePrefix = QStringLiteral("old");
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.renamePrefix.isNull(), prefix.isNull());
    QCOMPARE(back.renamePrefix, prefix);
}

void TestConvertSettings::truncatedPayloadIsDamaged_data()
{
    QTest::addColumn<int>("keep");

    const int full = streamed(IQConvertSettings()).size();
    QTest::newRow("empty") << 0;
    QTest::newRow("inside the first string count") << 3;
    QTest::newRow("inside the font") << full / 2;
    QTest::newRow("last byte missing") << full - 1;
}

void TestConvertSettings::truncatedPayloadIsDamaged()
{
    QFETCH(int, keep);

    QByteArray bytes = streamed(IQConvertSettings()).left(keep);
    IQConvertSettings settings;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    in >> settings;
    QVERIFY(in.status() != QDataStream::Ok);
}

// The font's stream form ends with its list of family names: a count, then
// the names. A damaged payload that claims far more names than it holds must
// read as damaged, without the toolkit first making room for them all (some
// 100 GB for the largest count, which ends the process).
void TestConvertSettings::fontNameCountBeyondPayload_data()
{
    QTest::addColumn<quint32>("claimed");
    QTest::addColumn<bool>("readable");

    QTest::newRow("the one name there is") << 1u << true;
    QTest::newRow("one name more") << 2u << false;
    QTest::newRow("a quarter of the 32-bit range") << 0x40000000u << false;
    QTest::newRow("largest count") << 0xffffffffu << false;
}

void TestConvertSettings::fontNameCountBeyondPayload()
{
    QFETCH(quint32, claimed);
    QFETCH(bool, readable);

    IQConvertSettings settings;
    settings.textFont.setFamilies({QStringLiteral("Serif")});
    QByteArray bytes = streamed(settings);
    const QByteArray font = fontBytes(settings.textFont);
    const qsizetype at = bytes.indexOf(font);
    QVERIFY(at > 0);
    // The count sits before the last name: 4 bytes of length, 10 of UTF-16.
    const qsizetype countAt = at + font.size() - 4 - 14;
    QCOMPARE(bytes.mid(countAt, 4), be32(1));
    bytes.replace(countAt, 4, be32(claimed));

    IQConvertSettings back;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    in >> back;
    QCOMPARE(in.status() == QDataStream::Ok, readable);
    if (readable)
        QCOMPARE(back.textFont.families(), settings.textFont.families());
}

// The text frame's font box sets a family; the size and style of a stored
// font come back, its spacing and stretch (which no control sets) do not: a
// word spacing of millions of pixels made fitting the text take seconds.
void TestConvertSettings::storedFontKeepsWhatTheChooserSets()
{
    IQConvertSettings settings;
    settings.textFont = QFont(QStringLiteral("DejaVu Serif"), 17);
    settings.textFont.setItalic(true);
    settings.textFont.setLetterSpacing(QFont::AbsoluteSpacing, 500);
    settings.textFont.setWordSpacing(2.0e6);
    settings.textFont.setStretch(QFont::UltraCondensed);
    QByteArray bytes = streamed(settings);

    IQConvertSettings back;
    QCOMPARE(readBack(bytes, &back), QDataStream::Ok);
    QCOMPARE(back.textFont.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(back.textFont.pointSize(), 17);
    QVERIFY(back.textFont.italic());
    const QFont chosen;
    QCOMPARE(back.textFont.letterSpacingType(), chosen.letterSpacingType());
    QCOMPARE(back.textFont.letterSpacing(), chosen.letterSpacing());
    QCOMPARE(back.textFont.wordSpacing(), chosen.wordSpacing());
    QCOMPARE(back.textFont.stretch(), chosen.stretch());
}

void TestConvertSettings::storedFontSizeOutsideTheBox_data()
{
    // The font's size as stored: its point size (a double), then its pixel
    // size (-1 when given in points).
    QTest::addColumn<QByteArray>("pointSize");
    QTest::addColumn<qint32>("pixelSize");
    QTest::addColumn<qreal>("expectedPoints");
    const QByteArray unset = QByteArray::fromHex("bff0000000000000"); // -1.0
    const qreal chooser = QFont().pointSizeF();
    QTest::newRow("17 points stay") << QByteArray::fromHex("4031000000000000") << -1 << 17.0;
    QTest::newRow("300 pixels stay") << unset << 300 << -1.0;
    QTest::newRow("NaN points") << QByteArray::fromHex("7ff8000000000000") << -1 << chooser;
    QTest::newRow("1e9 points") << QByteArray::fromHex("41cdcd6500000000") << -1 << chooser;
    QTest::newRow("negative pixels") << unset << -938866176 << chooser;
    QTest::newRow("a million pixels") << unset << 1000000 << chooser;
    QTest::newRow("9 points and negative pixels") << QByteArray::fromHex("4022000000000000") << -16777217 << chooser;
    QTest::newRow("a sliver of a point") << QByteArray::fromHex("00000000000000ff") << -1 << chooser;
}

void TestConvertSettings::storedFontSizeOutsideTheBox()
{
    QFETCH(QByteArray, pointSize);
    QFETCH(qint32, pixelSize);
    QFETCH(qreal, expectedPoints);

    IQConvertSettings settings;
    settings.textFont = QFont(QStringLiteral("DejaVu Serif"), 17);
    QByteArray bytes = streamed(settings);
    const QByteArray stored = QByteArray::fromHex("4031000000000000") + be32(quint32(-1));
    QCOMPARE(bytes.count(stored), 1);
    bytes.replace(stored, pointSize + be32(quint32(pixelSize)));

    IQConvertSettings back;
    QCOMPARE(readBack(bytes, &back), QDataStream::Ok);
    QCOMPARE(back.textFont.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(back.textFont.pointSizeF(), expectedPoints);
    QCOMPARE(back.textFont.pixelSize(), expectedPoints < 0 ? pixelSize : -1);

    // And the text is drawn at that size on a small picture.
    back.textEnabled = true;
    back.watermarkText = QStringLiteral("Vellumix");
    const QImage result = IQConvertEngine(&back).process(QImage(64, 64, QImage::Format_RGB32));
    QCOMPARE(result.size(), QSize(64, 64));
}

void TestConvertSettings::storedFontDrawnAtTheChoosersSize_data()
{
    QTest::addColumn<bool>("throughPresets"); // the preset store's reader, else the stream's alone
    QTest::addColumn<int>("chooserPixels");   // the application font's pixel size; 0: 9 points
    QTest::addColumn<double>("points");       // the stored font's two sizes
    QTest::addColumn<qint32>("pixels");

    // Each size setter leaves a font alone that holds the size it is given
    // already: the chooser's own point size kept a stored pixel size past
    // the clamp, and a chooser in pixels (as the program's) never reset one.
    const qint32 found = -9214354;
    QTest::newRow("stream, points, found by fuzzing") << false << 0 << 9.0 << found;
    QTest::newRow("presets, points, found by fuzzing") << true << 0 << 9.0 << found;
    QTest::newRow("stream, 13 px, found by fuzzing") << false << 13 << 9.0 << found;
    QTest::newRow("presets, 13 px, found by fuzzing") << true << 13 << 9.0 << found;
    QTest::newRow("stream, points, 20000 px beside them") << false << 0 << 9.0 << 20000;
    QTest::newRow("presets, 13 px, 20000 px alone") << true << 13 << -1.0 << 20000;
    QTest::newRow("stream, 13 px, 13 px and 9 points") << false << 13 << 9.0 << 13;
}

// A stored font whose sizes the size box cannot show is drawn at the
// chooser's size, in the unit the chooser gives it.
void TestConvertSettings::storedFontDrawnAtTheChoosersSize()
{
    QFETCH(bool, throughPresets);
    QFETCH(int, chooserPixels);
    QFETCH(double, points);
    QFETCH(qint32, pixels);

    const QFont applicationFont = QApplication::font();
    const auto restore = qScopeGuard([&applicationFont] { QApplication::setFont(applicationFont); });
    QFont chooser = applicationFont;
    if (chooserPixels > 0)
        chooser.setPixelSize(chooserPixels);
    else
        chooser.setPointSizeF(9);
    QApplication::setFont(chooser);

    IQConvertSettings stored;
    stored.textFont = fontWithSizes(points, pixels);
    QCOMPARE(sizesOf(stored.textFont), QStringLiteral("%1 pt, %2 px").arg(points).arg(pixels));
    stored.watermarkText = QStringLiteral("Vellumix");
    IQConvertSettings back;
    if (throughPresets) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        IQPresetMgr presets(folder.path(), QStringLiteral("storedFont"));
        QVERIFY(presets.insert(QStringLiteral("Stored"), stored));
        back = presets.load(QStringLiteral("Stored"), false).settings;
    } else {
        QCOMPARE(readBack(streamed(stored), &back), QDataStream::Ok);
    }
    QCOMPARE(back.textFont.family(), QStringLiteral("DejaVu Serif"));

    // The text is wider than the tenth of 64 pixels it is fitted to, so it is
    // drawn at the font's own size.
    DrawnFonts drawn(QSize(64, 64));
    {
        QPainter painter(&drawn);
        IQConvertEngine(&back).drawText(painter, QImage(64, 64, QImage::Format_RGB32));
    }
    QVERIFY(!drawn.fonts().isEmpty());
    for (const QFont &font : drawn.fonts())
        QCOMPARE(sizesOf(font), sizesOf(QFont()));
}

void TestConvertSettings::storedTextsCutToTheirFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    const QString smile = QStringLiteral("\U0001F600"); // two code units
    QTest::newRow("prefix of 100,000") << "renamePrefix" << QString(100000, u'p') << QString(32, u'p');
    QTest::newRow("suffix of 100,000") << "renameSuffix" << QString(100000, u's') << QString(32, u's');
    QTest::newRow("new name of 100,000") << "renameNewName" << QString(100000, u'n') << QString(64, u'n');
    QTest::newRow("watermark of 100,000") << "watermarkText" << QString(100000, u'w') << QString(1000, u'w');
    QTest::newRow("prefix at its width") << "renamePrefix" << QString(32, u'p') << QString(32, u'p');
    QTest::newRow("new name one over") << "renameNewName" << QString(65, u'n') << QString(64, u'n');
    QTest::newRow("pair across the cut") << "watermarkText" << QString(999, u'w') + smile + QStringLiteral("w")
                                         << QString(999, u'w');
    QTest::newRow("pair just inside") << "renamePrefix" << QString(30, u'p') + smile + QStringLiteral("p")
                                      << QString(30, u'p') + smile;
    const QString accented = QStringLiteral("e\u0301");                     // e and a combining acute
    const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD");        // with a skin tone
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F467");   // joined, five code units
    QTest::newRow("accent across the cut") << "renamePrefix" << QString(31, u'p') + accented
                                           << QString(31, u'p');
    QTest::newRow("accent just inside") << "renameSuffix" << QString(30, u's') + accented + "s"
                                        << QString(30, u's') + accented;
    QTest::newRow("skin tone across the cut") << "renameNewName" << QString(62, u'n') + thumbsUp
                                              << QString(62, u'n');
    QTest::newRow("joined emoji across the cut") << "watermarkText" << QString(997, u'w') + family
                                                 << QString(997, u'w');
}

// A stored text comes back no longer than its field's edit holds; the
// fields after it are read as stored.
void TestConvertSettings::storedTextsCutToTheirFields()
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    const auto text = [&field](IQConvertSettings &s) -> QString & {
        if (field == QLatin1String("renamePrefix"))
            return s.renamePrefix;
        if (field == QLatin1String("renameSuffix"))
            return s.renameSuffix;
        if (field == QLatin1String("renameNewName"))
            return s.renameNewName;
        return s.watermarkText;
    };
    IQConvertSettings settings;
    text(settings) = stored;
    settings.renameStartNumber = 42;
    settings.textAngle = 45;
    settings.stampY = 99;
    const QByteArray bytes = streamed(settings);

    IQConvertSettings back;
    QCOMPARE(readBack(bytes, &back), QDataStream::Ok);
    QCOMPARE(text(back), expected);
    QCOMPARE(back.renameStartNumber, 42);
    QCOMPARE(back.textAngle, 45);
    QCOMPARE(back.stampY, 99);
}

void TestConvertSettings::metaTypeByName()
{
    const QMetaType type = QMetaType::fromName("IQConvertSettings");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<IQConvertSettings>());
    QVERIFY(type.hasRegisteredDataStreamOperators());

    // A variant travels through the registered stream operators.
    IQConvertSettings settings;
    settings.watermarkText = QStringLiteral("by value");
    settings.stampAngle = 12;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << QVariant::fromValue(settings);
    }
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_4);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.metaType(), type);
    QCOMPARE(back.value<IQConvertSettings>().watermarkText, settings.watermarkText);
    QCOMPARE(back.value<IQConvertSettings>().stampAngle, 12);
}

void TestConvertSettings::sharedDefaults()
{
    const IQConvertSettings &first = IQConvertSettings::sharedDefaults();
    QCOMPARE(&IQConvertSettings::sharedDefaults(), &first);
    QCOMPARE(streamed(first), streamed(IQConvertSettings()));
    QCOMPARE(first.resolutionDpi, 96);
    QVERIFY(first.resizeEnabled);
}

VELLUMIX_TEST_MAIN(TestConvertSettings)
#include "tst_convertsettings.moc"
