// Detection of animated PNG files where the image reader lists "apng". This
// system's Qt has no such plug-in, so a stand-in that only names the format is
// built into this test (on its own, since the list is process-wide).
#define QT_STATICPLUGIN
#include "animations.h"
#include "iqdocumentinfo.h"
#include "testsupport.h"

#include <QImageIOPlugin>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtPlugin>

// Reports that it cannot read and fails every read, so the plug-in adds apng to the
// supported-format list without decoding any file.
class ApngStandInHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return false; }
    bool read(QImage *) override { return false; }
};

class ApngStandInPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "apngstandin.json")
public:
    Capabilities capabilities(QIODevice *, const QByteArray &format) const override
    {
        // Read capability is claimed only for the format name apng, so no other format is routed
        // to this handler.
        return format == "apng" ? CanRead : Capabilities();
    }
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new ApngStandInHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// Links the static plug-in into this binary, so supportedImageFormats lists apng for the whole
// process.
Q_IMPORT_PLUGIN(ApngStandInPlugin)

class TestDocumentInfoApng : public QObject
{
    Q_OBJECT
private slots:
    void detection_data();
    void detection();
};

void TestDocumentInfoApng::detection_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");

    // The animated file is expected as apng with kind 2, the plain PNG as png with kind 1.
    QTest::newRow("acTL near the start") << true << "apng" << 2;
    QTest::newRow("plain png") << false << "png" << 1;
}

void TestDocumentInfoApng::detection()
{
    QFETCH(bool, animated);
    QFETCH(QString, format);
    QFETCH(int, kind);

    // Without this guard, a plug-in that failed to register would let both rows run the plain-PNG
    // path unnoticed.
    QVERIFY(QImageReader::supportedImageFormats().contains("apng"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("anim.png"));
    const QList<QImage> frames = fixtures::animationFrames(QSize(24, 16), {Qt::red, Qt::green, Qt::blue});
    if (animated)
        QVERIFY(fixtures::makeAnimatedPng(file, frames, {100, 100, 100}));
    else
        QVERIFY(frames.first().save(file, "PNG"));

    const IQDocumentInfo info(file);
    // The MIME type is image/png in both rows; only the format and kind tell the animated file
    // apart.
    QCOMPARE(info.mimeType().name(), QStringLiteral("image/png"));
    QCOMPARE(info.format(), format);
    QCOMPARE(info.kind(), kind);
}

VELLUMIX_TEST_MAIN(TestDocumentInfoApng)
#include "tst_documentinfoapng.moc"
