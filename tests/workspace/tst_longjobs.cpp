#include "dialogtest.h"
#include "editingpage.h"
#include "imagecompare.h"
#include "messageboxanswers.h"
#include "modalanswer.h"
#include "optionframetest.h"
#include "testfiles.h"
#include "testsupport.h"

#include "animations.h"
#include "exifjpeg.h"
#include "fixturebytes.h"
#include "lossyscans.h"

#include "batchoutputoptions.h"
#include "iqbatchdialog.h"
#include "iqexportdialog.h"
#include "iqiconcomposerdialog.h"
#include "iqsettings.h"
#include "pathfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace testsupport;

namespace {

const QSize photoSize(1001, 500);
// Unreadable files in the "bad" folder: more than the notice names.
constexpr int manyUnreadable = 22;
const QList<QColor> threeColours{Qt::red, Qt::green, Qt::blue};
constexpr int slowFrameMs = 1000;
constexpr int cancelSources = 24;

// What a progress dialog showed as it came up.
struct ProgressLook
{
    QString label;
    int minimum = 0;
    int maximum = 0;
};

// Every progress dialog that shows, read from its Show event: a fast job's
// dialog may come and go between two looks of a modal answer.
class ProgressWatch : public QObject
{
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QList<ProgressLook> looks;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QProgressDialog *>(watched))
                looks.append({dialog->labelText(), dialog->minimum(), dialog->maximum()});
        }
        return false;
    }
};

// Clicks an entry of the next menu that pops up, as a user would, and keeps
// what the menu offered.
class MenuAnswer : public QObject
{
public:
    explicit MenuAnswer(QString entry)
        : m_entry(std::move(entry))
    {
        connect(&m_timer, &QTimer::timeout, this, &MenuAnswer::poll);
        m_timer.start(20);
    }

    QStringList entries;
    QStringList shortcuts;

private:
    void poll()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        m_timer.stop();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            shortcuts << action->shortcut().toString();
            if (action->text() == m_entry)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    }

    QString m_entry;
    QTimer m_timer;
};

struct SaveAsChoice
{
    QString option; // empty where the dialog offers none (a still image)
    QString format;
    bool apply = true;
    QString name; // empty keeps the suggested one
};

// Answers the Save As dialog as a user would, then presses Export.
void answerSaveAs(IQExportDialog *dialog, const SaveAsChoice &choice)
{
    if (!choice.option.isEmpty())
        pickFromPopup(control<QComboBox>(dialog, "optionComboBox"), choice.option);
    pickFromPopup(control<QComboBox>(dialog, "formatComboBox"), choice.format);
    auto *apply = control<QCheckBox>(dialog, "applyCheckBox");
    if (apply->isChecked() != choice.apply)
        clickIndicator(apply);
    if (!choice.name.isEmpty())
        applyInput(control(dialog, "nameEdit"), Input::ReplaceText, choice.name);
    QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
    // Still open: the test went wrong; do not hang on it.
    if (dialog->isVisible())
        dialog->reject();
}

void answerBatch(IQBatchDialog *dialog, const QString &format, bool overwrite = false)
{
    pickFromPopup(control<QComboBox>(dialog, "formatComboBox"), format);
    auto *overwriteCheck = control<QCheckBox>(dialog, "overwriteCheck");
    if (overwriteCheck->isChecked() != overwrite)
        clickIndicator(overwriteCheck);
    QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
    if (dialog->isVisible())
        dialog->reject();
}

// Sets the page's resize option through its controls: a mode of the combo
// box and the value typed into the width field.
void resize(EditingPage &p, const QString &mode, const QString &value)
{
    if (mode.isEmpty())
        return;
    pickFromPopup(p.control<QComboBox>("modeComboBox"), mode);
    p.edit("widthEdit", Input::Type, value);
}

int shownFrame(const EditingPage &p)
{
    const QString position = p.text("positionLabel");
    return position.isEmpty() ? 1 : position.toInt();
}

// Pauses the playing animation and steps to a frame, counted from 1.
void pauseOnFrame(EditingPage &p, int frame)
{
    QTest::mouseClick(p.control<QPushButton>("pauseButton"), Qt::LeftButton);
    for (int i = 0; i < 4 && shownFrame(p) != frame; ++i)
        QTest::mouseClick(p.control<QPushButton>("nextFrameButton"), Qt::LeftButton);
    QCOMPARE(shownFrame(p), frame);
}

bool near(QRgb actual, const QColor &expected, int tolerance)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance && qAbs(qGreen(actual) - expected.green()) <= tolerance
        && qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

// Entries that are no batch output of the big sources: temporaries of a
// write still under way or left behind, hidden or not.
QStringList strayEntries(const QString &folder)
{
    const QRegularExpression output(QStringLiteral("^big\\d\\d\\.jpg$"));
    QStringList stray;
    for (const QString &name : folderEntries(folder)) {
        if (!output.match(name).hasMatch())
            stray << name;
    }
    return stray;
}

} // namespace

class TestLongJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void saveAs_data();
    void saveAs();
    void saveAsSuggestions();
    void saveAsCompleteOnReturn_data();
    void saveAsCompleteOnReturn();
    void saveAsFailure_data();
    void saveAsFailure();
    void saveAsOverTakenName_data();
    void saveAsOverTakenName();

    void batch_data();
    void batch();
    void cancelBatch_data();
    void cancelBatch();
    void batchNotConverted_data();
    void batchNotConverted();
    void batchInPlace();

    void composer_data();
    void composer();

private:
    QString source(const QString &name) const { return m_sources.filePath(name); }
    QString out(const QString &name) const { return m_out->filePath(name); }

    QTemporaryDir m_sources;
    std::unique_ptr<QTemporaryDir> m_out;
    QStringList m_bigSources;
};

void TestLongJobs::initTestCase()
{
    QVERIFY(m_sources.isValid());
    QVERIFY(wipeAppDataFolder() || !QFileInfo::exists(IQSettings::defaultFileName()));

    QVERIFY(fixtures::exifJpegPicture(photoSize).save(source("photo.jpg"), "JPEG", 95));
    QVERIFY(fixtures::makeAnimatedGif(source("three.gif"), fixtures::animationFrames({200, 100}, threeColours),
                                      {slowFrameMs, slowFrameMs, slowFrameMs}));
    QList<QColor> fortyColours;
    for (int i = 0; i < 40; ++i)
        fortyColours << QColor::fromHsv(i * 9, 200, 220);
    QVERIFY(fixtures::makeAnimatedGif(source("forty.gif"), fixtures::animationFrames({640, 480}, fortyColours),
                                      QList<int>(40, 100)));
    // Odd sizes catch stride slips.
    QVERIFY(fixtures::exifJpegPicture({113, 157}).save(source("odd.png")));
    QVERIFY(fixtures::bytes::writeFile(source("garbage.png"), "no picture in here"));
    QVERIFY(QFile(source("empty.jpg")).open(QIODevice::WriteOnly));
    QVERIFY(QDir(m_sources.path()).mkdir("bad"));
    for (int i = 1; i <= manyUnreadable; ++i) {
        QVERIFY(fixtures::bytes::writeFile(source(QStringLiteral("bad/b%1.png").arg(i, 2, 10, QLatin1Char('0'))),
                                           "no picture"));
    }
    QVERIFY(fixtures::exifJpegPicture({250, 250}).save(source("square.png")));
    QVERIFY(fixtures::exifJpegPicture({300, 200}).save(source("wide.png")));
    QVERIFY(fixtures::makeScanWithDamagedPage(source("scan.tif")));

    // Large enough that a batch of them outlasts a modal answer's first look.
    QVERIFY(QDir(m_sources.path()).mkdir("big"));
    QVERIFY(fixtures::exifJpegPicture({4000, 3000}).save(source("big/big00.jpg"), "JPEG", 95));
    m_bigSources << source("big/big00.jpg");
    for (int i = 1; i < cancelSources; ++i) {
        const QString copy = source(QStringLiteral("big/big%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(QFile::copy(m_bigSources.first(), copy));
        m_bigSources << copy;
    }
}

void TestLongJobs::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
    IQSettings::instance()->setLastSaveDir(m_out->path());
    BatchOutputOptions::instance()->outputDir = m_out->path();
    BatchOutputOptions::instance()->overwrite = false;
}

// ---------------------------------------------------------------- Save As

void TestLongJobs::saveAs_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("resizeMode"); // empty: the page's settings as they are
    QTest::addColumn<QString>("resizeValue");
    QTest::addColumn<int>("pausedFrame"); // from 1; 0 leaves a still or a playing animation
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("progressMaximum");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QByteArray>("readFormat");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");     // frames in each output
    QTest::addColumn<QColor>("fill");    // of the first output away from the marker; invalid: not checked
    QTest::addColumn<bool>("sameAsFile"); // the first output holds the document's own pixels

    const QString current = QStringLiteral("Export Current Frame");
    QTest::newRow("1001 x 500 JPEG to PNG, apply off")
        << "photo.jpg" << "" << "" << 0 << "" << "PNG" << false << 0 << QStringList{"photo.png"}
        << QByteArray("png") << photoSize << 1 << QColor() << true;
    QTest::newRow("1001 x 500 JPEG at width 500")
        << "photo.jpg" << "By Width" << "500" << 0 << "" << "PNG" << true << 0 << QStringList{"photo.png"}
        << QByteArray("png") << QSize(500, 250) << 1 << QColor() << false;
    QTest::newRow("GIF on frame 2 at 50 %, apply on")
        << "three.gif" << "Percentage" << "50" << 2 << current << "PNG" << true << 3 << QStringList{"three.png"}
        << QByteArray("png") << QSize(100, 50) << 1 << QColor(Qt::green) << false;
    QTest::newRow("GIF on frame 2 at 50 %, apply off")
        << "three.gif" << "Percentage" << "50" << 2 << current << "PNG" << false << 3 << QStringList{"three.png"}
        << QByteArray("png") << QSize(200, 100) << 1 << QColor(Qt::green) << false;
    QTest::newRow("GIF, every frame")
        << "three.gif" << "" << "" << 0 << "Export All Frames" << "PNG" << false << 3
        << QStringList{"three_1.png", "three_2.png", "three_3.png"} << QByteArray("png") << QSize(200, 100) << 1
        << QColor(Qt::red) << false;
    QTest::newRow("GIF as GIF animation")
        << "three.gif" << "" << "" << 0 << "Export Animation" << "GIF" << false << 3 << QStringList{"three.gif"}
        << QByteArray("gif") << QSize(200, 100) << 3 << QColor(Qt::red) << false;
}

// What Save As writes is the document's own picture (or the frame as its
// reader delivered it), converted once when asked to: never the copy
// stretched for the screen, nor a preview converted again.
void TestLongJobs::saveAs()
{
    QFETCH(QString, fixture);
    QFETCH(QString, resizeMode);
    QFETCH(QString, resizeValue);
    QFETCH(int, pausedFrame);
    QFETCH(QString, option);
    QFETCH(QString, format);
    QFETCH(bool, apply);
    QFETCH(int, progressMaximum);
    QFETCH(QStringList, outputs);
    QFETCH(QByteArray, readFormat);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(QColor, fill);
    QFETCH(bool, sameAsFile);

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source(fixture)}, 0);
    resize(p, resizeMode, resizeValue);
    if (pausedFrame > 0)
        pauseOnFrame(p, pausedFrame);

    ProgressWatch watch;
    ModalAnswer<IQExportDialog> answer(
        [&](IQExportDialog *dialog) { answerSaveAs(dialog, {option, format, apply, QString()}); });
    QTest::mouseClick(p.control<QPushButton>("exportButton"), Qt::LeftButton);
    QVERIFY(answer.seen);

    QCOMPARE(watch.looks.size(), 1);
    QCOMPARE(watch.looks.first().label, QStringLiteral("Save As"));
    QCOMPARE(watch.looks.first().minimum, 0);
    QCOMPARE(watch.looks.first().maximum, progressMaximum);

    QCOMPARE(folderEntries(m_out->path()), outputs);
    for (const QString &name : outputs) {
        QImageReader reader(out(name));
        QCOMPARE(reader.format(), readFormat);
        QCOMPARE(reader.size(), size);
        QCOMPARE(readAllFrames(out(name)).size(), frames);
    }
    const QImage first = QImageReader(out(outputs.first())).read().convertToFormat(QImage::Format_ARGB32);
    if (fill.isValid()) {
        const QRgb pixel = first.pixel(first.width() / 2, first.height() * 3 / 4);
        QVERIFY2(near(pixel, fill, 24), qPrintable(QString::number(pixel, 16)));
    }
    if (sameAsFile) {
        QImageReader document(source(fixture));
        document.setAutoTransform(true);
        VELLUMIX_COMPARE_IMAGES(first, document.read().convertToFormat(QImage::Format_ARGB32), 0);
    }
}

// A still suggests its name up to the first dot and 100 ms frames; the
// qualities come from the settings store and go back there.
void TestLongJobs::saveAsSuggestions()
{
    IQSettings::instance()->setGifQuality(77);
    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source("photo.jpg")}, 0);

    int duration = -1;
    int offeredGifQuality = -1;
    QString name;
    QString folder;
    ModalAnswer<IQExportDialog> answer([&](IQExportDialog *dialog) {
        duration = control<QSpinBox>(dialog, "durationSpinBox")->value();
        name = control<QLineEdit>(dialog, "nameEdit")->text();
        folder = shownPath(control<QLineEdit>(dialog, "outputEdit"));
        pickFromPopup(control<QComboBox>(dialog, "formatComboBox"), QStringLiteral("GIF"));
        auto *quality = control<QSlider>(dialog, "qualitySlider");
        offeredGifQuality = quality->value();
        QTest::keyClick(quality, Qt::Key_Home);
        answerSaveAs(dialog, {QString(), QStringLiteral("GIF"), true, QString()});
    });
    QTest::mouseClick(p.control<QPushButton>("exportButton"), Qt::LeftButton);
    QVERIFY(answer.seen);

    QCOMPARE(duration, 100);
    QCOMPARE(name, QStringLiteral("photo"));
    QCOMPARE(folder, m_out->path());
    QCOMPARE(offeredGifQuality, 77);
    QSettings stored(IQSettings::defaultFileName(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("/batch/gifquality")).toString(), QStringLiteral("50"));
    QCOMPARE(QImageReader(out("photo.gif")).size(), photoSize);
}

void TestLongJobs::saveAsCompleteOnReturn_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("escape");

    for (const char *format : {"GIF", "WEBP"}) {
        QTest::addRow("%s", format) << QString::fromLatin1(format) << false;
        QTest::addRow("%s, Escape on the progress dialog", format) << QString::fromLatin1(format) << true;
    }
}

// The page waits in the progress dialog until the worker has finished: the
// animation is whole when Save As returns, whatever keys were pressed.
void TestLongJobs::saveAsCompleteOnReturn()
{
    QFETCH(QString, format);
    QFETCH(bool, escape);

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source("forty.gif")}, 0);
    const QString firstShown = p.text("positionLabel");
    QTRY_VERIFY_WITH_TIMEOUT(p.text("positionLabel") != firstShown, testsupport::kWorkWaitMs); // it plays

    ModalAnswer<IQExportDialog> answer([&](IQExportDialog *dialog) {
        answerSaveAs(dialog, {QStringLiteral("Export Animation"), format, true, QString()});
    });
    bool shownAfterEscape = false;
    std::unique_ptr<ModalAnswer<QProgressDialog>> escaper;
    if (escape) {
        escaper = std::make_unique<ModalAnswer<QProgressDialog>>([&](QProgressDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            shownAfterEscape = dialog->isVisible();
        });
    }
    QTest::mouseClick(p.control<QPushButton>("exportButton"), Qt::LeftButton);
    QVERIFY(answer.seen);

    // Paused for the save, and left paused.
    const QString position = p.text("positionLabel");
    QTest::qWait(300);
    QCOMPARE(p.text("positionLabel"), position);

    const QString name = QStringLiteral("forty.") + format.toLower();
    QCOMPARE(folderEntries(m_out->path()), QStringList{name});
    QCOMPARE(readAllFrames(out(name)).size(), 40);
    if (escape) {
        if (!escaper->seen)
            QSKIP("the save ended before its progress dialog could be answered");
        QVERIFY(shownAfterEscape);
    }
}

void TestLongJobs::saveAsFailure_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("option"); // empty where the dialog offers none (a still image)
    QTest::addColumn<QString>("name");   // empty keeps the suggested one
    QTest::addColumn<QStringList>("entries"); // what the folder holds afterwards, the folder x.png included
    QTest::addColumn<bool>("asked");          // the name is taken, so Save As asks before it writes

    QTest::newRow("name taken by a folder") << "photo.jpg" << "" << "x" << QStringList{"x.png"} << true;
    // The pages that could be written stay, but the save failed.
    QTest::newRow("every frame, page 2 unreadable")
        << "scan.tif" << "Export All Frames" << "" << QStringList{"scan_1.png", "scan_3.png", "scan_4.png", "x.png"}
        << false;
}

void TestLongJobs::saveAsFailure()
{
    QFETCH(QString, fixture);
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QFETCH(bool, asked);
    QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("x.png")));
    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source(fixture)}, 0);

    // A taken name is asked about first, then the failure shows.
    MessageBoxAnswers boxes(asked ? QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Ok}
                                  : QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    const int failure = asked ? 1 : 0;
    ModalAnswer<IQExportDialog> answer([&](IQExportDialog *dialog) {
        answerSaveAs(dialog, {option, QStringLiteral("PNG"), true, name});
    });
    QTest::mouseClick(p.control<QPushButton>("exportButton"), Qt::LeftButton);
    QVERIFY(answer.seen);

    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), failure + 1, testsupport::kWorkWaitMs);
    QCOMPARE(boxes.seen.at(failure).text, QStringLiteral("Failed to export file."));
    QTest::qWait(300);
    QCOMPARE(boxes.seen.size(), failure + 1);
    QCOMPARE(boxes.seen.at(failure).title, QGuiApplication::applicationDisplayName());
    QCOMPARE(boxes.seen.at(failure).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(folderEntries(m_out->path()), entries);
}

void TestLongJobs::saveAsOverTakenName_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("occupant");
    for (const char *format : {"PNG", "GIF"}) {
        for (const char *occupant : {"file", "folder", "link to a file", "dangling link", "link to a folder"})
            QTest::addRow("%s, %s", format, occupant) << QString::fromLatin1(format) << QString::fromLatin1(occupant);
    }
}

// Whatever entry holds the name, Save As asks before it replaces it; the
// answer Yes puts a picture of its own there, and nothing a link points to
// changes. A folder cannot be replaced: the save fails, with the page's
// message, and the folder stays as it was.
void TestLongJobs::saveAsOverTakenName()
{
    QFETCH(QString, format);
    QFETCH(QString, occupant);

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString name = QStringLiteral("odd.") + format.toLower();
    TakenName taken;
    QVERIFY(taken.make(m_out->path(), name, occupant, elsewhere.filePath(QStringLiteral("outside"))));

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source("odd.png")}, 0);
    MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
    ModalAnswer<IQExportDialog> answer(
        [&](IQExportDialog *dialog) { answerSaveAs(dialog, {QString(), format, false, QString()}); });
    QTest::mouseClick(p.control<QPushButton>("exportButton"), Qt::LeftButton);
    QVERIFY(answer.seen);

    const bool folder = occupant == QLatin1String("folder");
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), folder ? 2 : 1, testsupport::kWorkWaitMs);
    QTest::qWait(100);
    QCOMPARE(boxes.seen.size(), folder ? 2 : 1);
    QCOMPARE(boxes.seen.first().text, QDir::toNativeSeparators(taken.path)
                                          + QStringLiteral(" already exists.\nDo you want to replace it?"));
    QCOMPARE(folderState(taken.outside), taken.outsideBefore);
    if (folder) {
        QCOMPARE(boxes.seen.at(1).text, QStringLiteral("Failed to export file."));
        QCOMPARE(folderState(m_out->path()), taken.folderBefore);
        return;
    }
    QVERIFY2(entryState(taken.path).startsWith(QStringLiteral("file ")), qPrintable(entryState(taken.path)));
    QCOMPARE(QImageReader(taken.path).size(), QSize(113, 157));
    QCOMPARE(folderEntries(m_out->path()), QStringList{name});
}

// ---------------------------------------------------------------- batch

void TestLongJobs::batch_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QByteArray>("readFormat");
    QTest::addColumn<QList<int>>("frames");

    QTest::newRow("to GIF") << "GIF" << QStringList{"odd.gif", "three.gif"} << QByteArray("gif")
                            << QList<int>{1, 3};
    QTest::newRow("to JPEG") << "JPEG" << QStringList{"odd.jpg", "three_1.jpg", "three_2.jpg", "three_3.jpg"}
                             << QByteArray("jpeg") << QList<int>{1, 1, 1, 1};
}

void TestLongJobs::batch()
{
    QFETCH(QString, format);
    QFETCH(QStringList, outputs);
    QFETCH(QByteArray, readFormat);
    QFETCH(QList<int>, frames);

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source("odd.png"), source("three.gif"), source("garbage.png")}, 0);

    ProgressWatch watch;
    MessageBoxAnswers boxes({QMessageBox::Ok});
    ModalAnswer<IQBatchDialog> answer([&](IQBatchDialog *dialog) { answerBatch(dialog, format); });
    QTest::mouseClick(p.control<QPushButton>("batchButn"), Qt::LeftButton);
    QVERIFY(answer.seen);
    QCOMPARE(boxes.texts(), QStringList{"Files not converted: 1\n\ngarbage.png"});

    QCOMPARE(folderEntries(m_out->path()), outputs);
    for (int i = 0; i < outputs.size(); ++i) {
        QCOMPARE(QImageReader(out(outputs.at(i))).format(), readFormat);
        QCOMPARE(readAllFrames(out(outputs.at(i))).size(), frames.at(i));
    }
    QCOMPARE(QImageReader(out(outputs.first())).size(), QSize(113, 157));
    QCOMPARE(watch.looks.size(), 1);
    QCOMPARE(watch.looks.first().label, QStringLiteral("Convert"));
    QCOMPARE(watch.looks.first().minimum, 0);
    QCOMPARE(watch.looks.first().maximum, 3);
}

void TestLongJobs::cancelBatch_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

// Cancel asks the worker to stop; the dialog stays and the page waits for
// the worker to finish the file it is on, so nothing is written after Batch
// Convert returns.
void TestLongJobs::cancelBatch()
{
    QFETCH(bool, escape);

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems(m_bigSources, 0);

    ModalAnswer<IQBatchDialog> answer([&](IQBatchDialog *dialog) { answerBatch(dialog, QStringLiteral("JPEG")); });
    bool shownAfterCancel = false;
    int changesAfterCancel = 0;
    ModalAnswer<QProgressDialog> canceller([&](QProgressDialog *dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        shownAfterCancel = dialog->isVisible();
        auto *bar = dialog->findChild<QProgressBar *>();
        connect(bar, &QProgressBar::valueChanged, bar, [&changesAfterCancel] { ++changesAfterCancel; });
    });
    QTest::mouseClick(p.control<QPushButton>("batchButn"), Qt::LeftButton);
    QVERIFY(answer.seen);
    if (!canceller.seen)
        QSKIP("the batch ended before its progress dialog could be answered");

    QVERIFY(shownAfterCancel);
    QCOMPARE(changesAfterCancel, 0);
    const QStringList written = folderEntries(m_out->path());
    QCOMPARE(strayEntries(m_out->path()), QStringList());
    for (const QString &name : written)
        QVERIFY2(!QImageReader(out(name)).read().isNull(), qPrintable(name));
    QTest::qWait(300);
    QCOMPARE(folderEntries(m_out->path()), written);
}

void TestLongJobs::batchNotConverted_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("notice"); // empty: no box at all
    QTest::addColumn<int>("outputs");

    QTest::newRow("2 of 6 unreadable")
        << QStringList{"odd.png", "garbage.png", "square.png", "wide.png", "empty.jpg", "photo.jpg"}
        << "Files not converted: 2\n\ngarbage.png\nempty.jpg" << 4;
    QTest::newRow("all converted") << QStringList{"odd.png", "square.png", "wide.png", "photo.jpg"} << QString()
                                   << 4;
    // Three of its four pages are written and stay, yet the scan is named.
    QTest::newRow("a page of a scan unreadable")
        << QStringList{"odd.png", "scan.tif"} << "Files not converted: 1\n\nscan.tif" << 4;

    QStringList many{"odd.png"};
    QStringList listed;
    for (int i = 1; i <= manyUnreadable; ++i) {
        const QString name = QStringLiteral("b%1.png").arg(i, 2, 10, QLatin1Char('0'));
        many << QStringLiteral("bad/") + name;
        if (i <= 20)
            listed << name;
    }
    QTest::newRow("22 unreadable, 20 named")
        << many << QStringLiteral("Files not converted: 22\n\n") + listed.join(u'\n') + QStringLiteral("\n\u2026")
        << 1;
}

// After a batch the page names the files that gave no output, once, in one
// warning; a batch that converted everything says nothing.
void TestLongJobs::batchNotConverted()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, notice);
    QFETCH(int, outputs);

    QStringList paths;
    for (const QString &name : sources)
        paths << source(name);
    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems(paths, 0);

    MessageBoxAnswers boxes({QMessageBox::Ok});
    ModalAnswer<IQBatchDialog> answer([&](IQBatchDialog *dialog) { answerBatch(dialog, QStringLiteral("JPEG")); });
    QTest::mouseClick(p.control<QPushButton>("batchButn"), Qt::LeftButton);
    QVERIFY(answer.seen);

    QCOMPARE(boxes.texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QTest::qWait(100);
    QCOMPARE(boxes.seen.size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty()) {
        QCOMPARE(boxes.seen.first().title, QGuiApplication::applicationDisplayName());
        QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(folderEntries(m_out->path()).size(), outputs);
}

// A folder converted in place with overwrite ticked: each photo's own output
// replaces it, and an output whose name another listed photo holds takes the
// next free name instead of replacing that photo before it is read.
void TestLongJobs::batchInPlace()
{
    const QString folder = m_out->path();
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(photo.save(out("x.jpg")));
    photo.fill(Qt::blue);
    QVERIFY(photo.save(out("x.png")));
    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({out("x.jpg"), out("x.png")}, 0);

    MessageBoxAnswers boxes({QMessageBox::Ok});
    ModalAnswer<IQBatchDialog> answer(
        [&](IQBatchDialog *dialog) { answerBatch(dialog, QStringLiteral("PNG"), true); });
    QTest::mouseClick(p.control<QPushButton>("batchButn"), Qt::LeftButton);
    QVERIFY(answer.seen);

    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(folderEntries(folder), QStringList({"x.jpg", "x.png", "x_1.png"}));
    const auto centre = [this](const QString &name) {
        const QImage image = QImageReader(out(name)).read();
        return image.pixel(image.width() / 2, image.height() / 2);
    };
    QVERIFY(near(centre("x.png"), Qt::blue, 40));
    QVERIFY(near(centre("x_1.png"), Qt::red, 40));
    QVERIFY(near(centre("x.jpg"), Qt::red, 40));
}

// ---------------------------------------------------------------- icon composer

void TestLongJobs::composer_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("width"); // typed into the resize width; empty: none
    QTest::addColumn<QString>("sizeLabel"); // empty: the composer must not open
    QTest::addColumn<int>("sizes");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("250 x 250, macOS icon") << "macOS icon (icns)" << "square.png" << "" << "250 x 250 Pix" << 10
                                           << QStringList();
    QTest::newRow("250 x 250 at width 64, Windows icon")
        << "Windows icon (ico)" << "square.png" << "64" << "64 x 64 Pix" << 6 << QStringList();
    QTest::newRow("300 x 200 refused")
        << "macOS icon (icns)" << "wide.png" << "" << "" << 0
        << QStringList{"The width and height of the image are not equal, please resize it and try again."};
}

// The composer gets the document's picture converted with the page's
// settings, never the copy stretched for the screen (252 x 250 for a
// 250 x 250 picture, which is no square).
void TestLongJobs::composer()
{
    QFETCH(QString, entry);
    QFETCH(QString, fixture);
    QFETCH(QString, width);
    QFETCH(QString, sizeLabel);
    QFETCH(int, sizes);
    QFETCH(QStringList, warnings);

    EditingPage p;
    QVERIFY(p.show());
    p.page.setItems({source(fixture)}, 0);
    if (!width.isEmpty())
        p.edit("widthEdit", Input::Type, width);

    MessageBoxAnswers boxes({QMessageBox::Ok});
    QString shownSize;
    int offeredSizes = 0;
    ModalAnswer<IQIconComposerDialog> composer([&](IQIconComposerDialog *dialog) {
        shownSize = control<QLabel>(dialog, "sizeLabel")->text();
        offeredSizes = int(dialog->findChildren<QCheckBox *>().size());
        dialog->reject();
    });
    MenuAnswer menu(entry);
    QTest::mouseClick(p.control<QPushButton>("iconButton"), Qt::LeftButton);

    QCOMPARE(menu.entries, QStringList({"macOS icon (icns)", "Windows icon (ico)"}));
    QCOMPARE(menu.shortcuts, QStringList({"", ""}));
    QCOMPARE(composer.seen, !sizeLabel.isEmpty());
    QCOMPARE(shownSize, sizeLabel);
    QCOMPARE(offeredSizes, sizes);
    QCOMPARE(boxes.texts(), warnings);
    if (!warnings.isEmpty())
        QCOMPARE(boxes.seen.first().title, QGuiApplication::applicationDisplayName());
}

VELLUMIX_TEST_MAIN(TestLongJobs)
#include "tst_longjobs.moc"
