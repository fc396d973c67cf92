#include "propertyrows.h"
#include "testsupport.h"

#include "fileinfoframe.h"

#include <QTemporaryDir>
#include <QTranslator>

using namespace testsupport;

namespace {

// A catalogue in which two property titles read alike.
class SharedTitleTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QByteArray source(sourceText);
        if (qstrcmp(context, "FileInfoFrame") == 0 && (source == "Maker" || source == "Model"))
            return QStringLiteral("Camera");
        return QString();
    }

    bool isEmpty() const override { return false; }
};

} // namespace

// The panel translates its titles once per process, so this runs in a
// process of its own, with the catalogue installed before the first panel.
class TestFileInfoTitles : public QObject
{
    Q_OBJECT

private slots:
    void rowsKeepTheirValues();
};

void TestFileInfoTitles::rowsKeepTheirValues()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("camera.jpg"));
    QVERIFY(writeCameraPhoto(photo));

    SharedTitleTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    FileInfoFrame panel;
    QCoreApplication::removeTranslator(&translator);
    panel.setFile(photo);

    const auto rows = propertyRows(&panel);
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows.at(6), qMakePair(QStringLiteral("Camera"), QStringLiteral("Quillfern")));
    QCOMPARE(rows.at(7), qMakePair(QStringLiteral("Camera"), QStringLiteral("QF-1")));
    QCOMPARE(rows.at(5).second, QStringLiteral("1200 x 800 Pix"));
}

VELLUMIX_TEST_MAIN(TestFileInfoTitles)
#include "tst_fileinfotitles.moc"
