// Every text of every page and dialog can be read whole, in each of the
// sixteen languages: nothing cut at a widget's edge, hidden behind a scroll
// bar or under another widget.
//
// The properties panel translates its titles once per process and the menus
// are built once, so each language is looked at by a copy of this program of
// its own (VELLUMIX_TEXTFITS_LANGUAGE). That copy builds the pages and dialogs
// at their real sizes and prints one line per text that does not fit:
//   overflow <tab> language <tab> window <tab> object <tab> text <tab> needed <tab> available
// With VELLUMIX_TEXTFITS_GRAB set to a folder it also saves a picture of each
// window there (scripts/grab-windows.sh).
#include "modalanswer.h"
#include "shelltestmain.h"
#include "shownwindow.h"
#include "textfit.h"

#include "animations.h"
#include "exifjpeg.h"

#include "applicationstart.h"
#include "batchoutputoptions.h"
#include "downloader.h"
#include "fileinfoframe.h"
#include "exportoptions.h"
#include "iqbatchdialog.h"
#include "iqbatchrenamedialog.h"
#include "iqconvertsettings.h"
#include "iqexportdialog.h"
#include "iqiconcomposerdialog.h"
#include "iqimagefile.h"
#include "iqsettings.h"
#include "languages.h"
#include "updater.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtMath>

namespace {

struct Language {
    const char *code; // the catalogue suffix without its "_"
    QLocale::Language value;
};

const Language kLanguages[] = {
    {"ae", QLocale::Arabic},  {"cn", QLocale::Chinese},  {"da", QLocale::Danish},
    {"de", QLocale::German},  {"du", QLocale::Dutch},    {"en", QLocale::English},
    {"fr", QLocale::French},  {"gr", QLocale::Greek},    {"it", QLocale::Italian},
    {"jp", QLocale::Japanese}, {"no", QLocale::NorwegianBokmal}, {"pr", QLocale::Portuguese},
    {"ru", QLocale::Russian}, {"sp", QLocale::Spanish},  {"sw", QLocale::Swedish},
    {"tk", QLocale::Turkish},
};

const char kLanguageVariable[] = "VELLUMIX_TEXTFITS_LANGUAGE";
const char kFilesVariable[] = "VELLUMIX_TEXTFITS_FILES";
const char kGrabVariable[] = "VELLUMIX_TEXTFITS_GRAB";

// What the pages show: a camera photo with four-digit sides (digits are all
// as wide as each other, so its size reads as wide as 4000 x 3000 does, and
// the sanitizer builds decode it in reasonable time), a second picture for
// the lists, a short animation for Save As' option row, and an output folder
// deep enough that its path outgrows every field.
const QString kPhoto = QStringLiteral("IMG_0001.jpg");
const QString kSecond = QStringLiteral("IMG_0002.png");
const QString kAnimation = QStringLiteral("Animation.gif");
const QString kDeepFolder = QStringLiteral("Pictures/Holidays 2026/Family album for the website/Converted copies");

bool writeFiles(const QDir &folder)
{
    const QString photo = folder.filePath(kPhoto);
    if (!fixtures::writeExifJpeg(photo, QSize(1600, 1200), 1, fixtures::cameraExifTags()))
        return false;
    // The longest date the C locale writes: two-digit day, hour and seconds.
    QFile file(photo);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(23, 33, 18)), QFileDevice::FileModificationTime))
        return false;
    QImage second(1200, 800, QImage::Format_RGB32);
    second.fill(QColor(40, 180, 60));
    const QList<QImage> frames = fixtures::animationFrames(QSize(64, 48), {Qt::red, Qt::green, Qt::blue});
    return second.save(folder.filePath(kSecond)) && fixtures::makeAnimatedGif(folder.filePath(kAnimation), frames,
                                                                               {100, 100, 100})
           && folder.mkpath(kDeepFolder);
}

// Looks at one language's windows, one after the other.
class LanguageWalk
{
public:
    LanguageWalk(const QString &code, const QDir &files, const QString &grabFolder)
        : code(code)
        , files(files)
        , grabFolder(grabFolder)
    {
    }

    int run();

private:
    void look(const QString &window, QWidget *widget);
    void grab(const QString &window, QWidget *widget);
    QString path(const QString &name) const { return files.absoluteFilePath(name); }
    bool showOnBrowser(ShownWindow &shown);
    void lookAtPropertyRows(QWidget *browser);
    void lookAtDialogs(QWidget *page);
    void lookAtUpdateWindows();

    QString code;
    QDir files;
    QString grabFolder;
    int grabs = 0;
};

void LanguageWalk::look(const QString &window, QWidget *widget)
{
    QCoreApplication::processEvents();
    for (const testsupport::TextOverflow &overflow : testsupport::textOverflows(widget)) {
        const QString line = QStringLiteral("overflow\t%1\t%2\t%3").arg(code, window, describeOverflow(overflow));
        fprintf(stdout, "%s\n", line.toUtf8().constData());
    }
    fflush(stdout);
    grab(window, widget);
}

void LanguageWalk::grab(const QString &window, QWidget *widget)
{
    if (grabFolder.isEmpty())
        return;
    QDir folder(grabFolder);
    folder.mkpath(code);
    QString name = window;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString file = folder.filePath(QStringLiteral("%1/%2-%3.png").arg(code).arg(++grabs, 2, 10, QLatin1Char('0')).arg(name));
    if (!widget->grab().save(file))
        fprintf(stdout, "error\tcannot save %s\n", qPrintable(file));
}

bool LanguageWalk::showOnBrowser(ShownWindow &shown)
{
    if (!shown.dropFiles({path(kPhoto), path(kSecond)}))
        return false;
    if (!QTest::qWaitFor([&shown] { return shown.pages() == QLatin1String("browser"); }))
        return false;
    // Selecting both fills the properties panel with the first.
    QTest::keyClick(testsupport::control(shown.browser(), "listView"), Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(100);
    return true;
}

// Where a label draws the baseline of its first line, in its parent's
// coordinates. The line takes the characters its font lacks from another
// font, and its ascent and height are then those of the taller one.
int drawnBaseline(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect area = label->contentsRect();
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, label->alignment() & Qt::AlignVertical_Mask,
                                            QSize(area.width(), qCeil(line.height())), area);
    return label->y() + block.top() + qRound(line.ascent());
}

// Each property row reads as one line: its title and its value stand on one
// baseline, also where the title's script comes from another font.
void LanguageWalk::lookAtPropertyRows(QWidget *browser)
{
    const auto *grid = browser->findChild<FileInfoFrame *>()->findChild<QGridLayout *>();
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        const QLayout *line = grid->itemAtPosition(row, 0)->layout();
        const auto *title = qobject_cast<QLabel *>(line->itemAt(0)->widget());
        const auto *value = qobject_cast<QLabel *>(line->itemAt(line->count() - 1)->widget());
        const int offset = drawnBaseline(value) - drawnBaseline(title);
        if (offset != 0)
            fprintf(stdout, "overflow\t%s\tbrowser page\t%s\t%s\t%d\t%d\tthe value stands %d px off its title's baseline\n",
                    qPrintable(code), qPrintable(title->text()), qPrintable(value->text()), drawnBaseline(value),
                    drawnBaseline(title), offset);
    }
    fflush(stdout);
}

void LanguageWalk::lookAtDialogs(QWidget *page)
{
    const QStringList pictures = {path(kPhoto), path(kSecond)};

    IQConvertSettings settings;
    IQBatchDialog batch(&settings, BatchOutputOptions::instance(), page);
    batch.setFiles(pictures);
    batch.show();
    if (QTest::qWaitForWindowExposed(&batch))
        look(QStringLiteral("batch convert"), &batch);
    batch.close();

    IQImageFile animation(path(kAnimation));
    ExportOptions exportOptions;
    exportOptions.outputDir = path(kDeepFolder);
    exportOptions.name = QStringLiteral("IMG_0001");
    IQExportDialog saveAs(&animation, &exportOptions, page);
    saveAs.show();
    if (QTest::qWaitForWindowExposed(&saveAs))
        look(QStringLiteral("save as"), &saveAs);
    saveAs.close();

    QImage square(200, 200, QImage::Format_ARGB32);
    square.fill(QColor(40, 180, 60));
    for (int kind : {0, 1}) {
        IQIconComposerDialog composer(square, kind, page);
        composer.show();
        if (QTest::qWaitForWindowExposed(&composer))
            look(kind == 0 ? QStringLiteral("icon composer ico") : QStringLiteral("icon composer icns"), &composer);
        composer.close();
    }
}

void LanguageWalk::lookAtUpdateWindows()
{
    Downloader downloader;
    downloader.show();
    if (QTest::qWaitForWindowExposed(&downloader)) {
        look(QStringLiteral("download window"), &downloader);
        const qint64 total = 48 * 1048576;
        downloader.updateProgress(total / 4, total);
        downloader.calculateSizes(total / 4, total);
        downloader.calculateTimeRemaining(total / 4, total);
        look(QStringLiteral("download window, downloading"), &downloader);
    }
    downloader.close();

    Updater updater;
    updater.setModuleName(productDisplayName());
    for (bool available : {true, false}) {
        updater.setNotifyOnUpdate(available);
        updater.setNotifyOnFinish(!available);
        testsupport::ModalAnswer<QMessageBox> answer([this, available](QMessageBox *box) {
            look(available ? QStringLiteral("update box") : QStringLiteral("latest version box"), box);
            box->button(available ? QMessageBox::No : QMessageBox::Close)->click();
        });
        updater.setUpdateAvailable(available);
        if (!answer.seen)
            fprintf(stdout, "error\tno update box\n");
    }
}

int LanguageWalk::run()
{
    ShownWindow shown;
    if (!shown.active)
        return 2;
    look(QStringLiteral("start page"), &shown.window);

    if (!showOnBrowser(shown))
        return 3;
    look(QStringLiteral("browser page"), &shown.window);
    lookAtPropertyRows(shown.browser());

    IQConvertSettings renameSettings;
    renameSettings.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog rename(&renameSettings, shown.browser());
    rename.setFiles({path(kPhoto), path(kSecond)});
    rename.show();
    if (QTest::qWaitForWindowExposed(&rename)) {
        // The copy mode shows the folder row as well.
        testsupport::control<QRadioButton>(&rename, "radioButton_2")->setChecked(true);
        look(QStringLiteral("batch rename"), &rename);
    }
    rename.close();

    shown.convert();
    if (!QTest::qWaitFor([&shown] { return shown.editing() && shown.editing()->isVisible(); }))
        return 4;
    // The size label shows once the photo is read.
    if (!QTest::qWaitFor(
            [&shown] { return !testsupport::control<QLabel>(shown.editing(), "sizeLabel")->text().isEmpty(); }))
        return 5;
    look(QStringLiteral("editing page"), &shown.window);
    // The option panel scrolls: a picture of all of its sections as well.
    if (auto *options = shown.editing()->findChild<QScrollArea *>(QStringLiteral("scrollArea")))
        grab(QStringLiteral("option panel"), options->widget());

    lookAtDialogs(shown.editing());
    lookAtUpdateWindows();
    return 0;
}

// The child's side: the language's catalogues as a start on a system of that
// language installs them, and dates as the C locale writes them, the longest.
int walkLanguage(const QString &code)
{
    QLocale::Language value = QLocale::AnyLanguage;
    for (const Language &language : kLanguages) {
        if (code == QLatin1String(language.code))
            value = language.value;
    }
    if (value == QLocale::AnyLanguage)
        return 7;
    QLocale::setDefault(QLocale(value));
    loadTranslations();
    QLocale::setDefault(QLocale::c());

    QTemporaryDir own;
    QDir files(qEnvironmentVariable(kFilesVariable));
    if (files.path() == QLatin1String(".")) {
        files.setPath(own.path());
        if (!writeFiles(files))
            return 6;
    }
    IQSettings::instance()->setLastBatchDir(files.absoluteFilePath(kDeepFolder));
    IQSettings::instance()->setLastBatchRenameDir(files.absoluteFilePath(kDeepFolder));
    return LanguageWalk(code, files, qEnvironmentVariable(kGrabVariable)).run();
}

} // namespace

class TextFitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();

private:
    QProcess *startWalk(const QString &code);

    QTemporaryDir m_files;
    QTemporaryDir m_home;
    // Exit code and output of each language's walk, by code.
    QHash<QString, QPair<int, QString>> m_walks;
};

QProcess *TextFitsTest::startWalk(const QString &code)
{
    auto *walk = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLanguageVariable), code);
    environment.insert(QString::fromLatin1(kFilesVariable), m_files.path());
    // The copies keep their settings (the output folders they show) in a
    // home of their own, and fontconfig its cache where it always has.
    if (!environment.contains(QStringLiteral("XDG_CACHE_HOME")))
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir::homePath() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // Under the sanitizers the walks leave leak checking to the tests that
    // build these windows one by one: the leak suppressions need whole
    // allocation stacks, and recording one for every allocation of sixteen
    // complete sets of windows takes minutes. Errors are still found.
    // Without the sanitizers both variables mean nothing.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    walk->setProcessEnvironment(environment);
    walk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    walk->start(QCoreApplication::applicationFilePath(), {});
    return walk;
}

// The sixteen walks run four at a time: each builds the whole window and
// every dialog, which takes a while under the sanitizers.
void TextFitsTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    QVERIFY(m_home.isValid());
    QVERIFY(writeFiles(QDir(m_files.path())));

    constexpr int parallel = 4;
    const int count = int(std::size(kLanguages));
    QList<QProcess *> walks;
    for (int i = 0; i < count; ++i) {
        while (walks.size() < count && walks.size() < i + parallel)
            walks << startWalk(QString::fromLatin1(kLanguages[walks.size()].code));
        QProcess *walk = walks.at(i);
        const bool ended = walk->waitForFinished(240000) && walk->exitStatus() == QProcess::NormalExit;
        m_walks.insert(QString::fromLatin1(kLanguages[i].code),
                       {ended ? walk->exitCode() : -1, QString::fromUtf8(walk->readAllStandardOutput())});
    }
}

void TextFitsTest::fits_data()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : kLanguages)
        QTest::addRow("%s", language.code) << QString::fromLatin1(language.code);
}

void TextFitsTest::fits()
{
    QFETCH(QString, code);

    const auto [exitCode, output] = m_walks.value(code);
    QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("exit code %1\n%2").arg(exitCode).arg(output)));
    // One line each, in full: the message of a failed check would be cut.
    int overflows = 0;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("overflow\t")) || line.startsWith(QLatin1String("error\t"))) {
            fprintf(stdout, "%s\n", line.toUtf8().constData());
            ++overflows;
        }
    }
    fflush(stdout);
    QVERIFY2(overflows == 0, qPrintable(QStringLiteral("%1 texts do not fit").arg(overflows)));
}

int main(int argc, char **argv)
{
    const QString code = qEnvironmentVariable(kLanguageVariable);
    if (code.isEmpty()) {
        testsupport::prepareEnvironment();
        QCoreApplication::setApplicationVersion(programVersion());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication app(argc, argv);
        applyImageAllocationLimit();
        setUpApplication();
        TextFitsTest tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, argc, argv);
    }
    testsupport::prepareEnvironment();
    QCoreApplication::setApplicationVersion(programVersion());
    QApplication app(argc, argv);
    applyImageAllocationLimit();
    setUpApplication();
    return walkLanguage(code);
}

#include "tst_textfits.moc"
