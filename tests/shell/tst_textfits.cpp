// Every text of every page and dialog can be read whole, in each of the
// sixteen languages: nothing cut at a widget's edge, hidden behind a scroll
// bar or under another widget.
//
// The properties panel translates its titles once per process and the menus
// are built once, so each language is looked at by a copy of this program of
// its own (VELLUMIX_TEXTFITS_LANGUAGE). That copy shows the pages, dialogs,
// progress dialogs and message boxes at their real sizes and prints one line
// per text that does not fit:
//   overflow <tab> language <tab> window <tab> object <tab> text <tab> needed <tab> available
// The progress dialogs are those that real jobs open while they run: a batch
// rename, a Save As and a batch conversion started from the pages, over real
// files.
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
#include "iqpresetmgr.h"
#include "iqsettings.h"
#include "jobprogressdialog.h"
#include "languages.h"
#include "qsettingsframe.h"
#include "updater.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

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
// deep enough that its path outgrows every field. A batch of a small picture
// and two files that only look like photos ends in the warning that names
// what was not converted.
const QString kPhoto = QStringLiteral("IMG_0001.jpg");
const QString kSecond = QStringLiteral("IMG_0002.png");
const QString kAnimation = QStringLiteral("Animation.gif");
const QString kSmall = QStringLiteral("Small.png");
const QStringList kUnreadable = {QStringLiteral("IMG_0003.jpg"), QStringLiteral("PANO_20260712_183344.jpg")};
const QString kDeepFolder = QStringLiteral("Pictures/Holidays 2026/Family album for the website/Converted copies");
// Where the files lie, below the folder the walks share: the path of each is
// far wider than the widest progress dialog, which shows the file at work.
const QString kFilesFolder = kDeepFolder + QStringLiteral("/Selected for printing in full size");

bool writeFiles(const QDir &root)
{
    const QDir folder(root.filePath(kFilesFolder));
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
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
    for (const QString &name : kUnreadable) {
        QFile unreadable(folder.filePath(name));
        if (!unreadable.open(QIODevice::WriteOnly) || unreadable.write("not a picture") < 0)
            return false;
    }
    const QList<QImage> frames = fixtures::animationFrames(QSize(64, 48), {Qt::red, Qt::green, Qt::blue});
    return second.save(folder.filePath(kSecond)) && second.scaled(64, 48).save(folder.filePath(kSmall))
           && fixtures::makeAnimatedGif(folder.filePath(kAnimation), frames, {100, 100, 100})
           && folder.mkpath(kDeepFolder);
}

// The label's whole text: a path too long for the dialog is shown shortened,
// whole in the tool tip.
QString wholeLabel(const QProgressDialog *dialog)
{
    const auto *label = dialog->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!label)
        return QString();
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

// Catches the progress dialog of a job that really runs, while it runs. The
// worker's reports and its end reach the dialog as queued calls, and only
// the end closes it: just before each such call is delivered, the dialog is
// up and shows a report that came before (the first report's label always
// shows; later ones may be passed over when they come in a burst). The
// first time its whole label is `ready`, `lookAt` sees the dialog there,
// inside that delivery.
class ProgressCatcher : public QObject
{
public:
    ProgressCatcher(std::function<bool(const QString &)> ready, std::function<void(QProgressDialog *)> lookAt)
        : ready(std::move(ready))
        , lookAt(std::move(lookAt))
    {
        qApp->installEventFilter(this);
    }
    ~ProgressCatcher() override { qApp->removeEventFilter(this); }

    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (seen || event->type() != QEvent::MetaCall)
            return false;
        auto *dialog = qobject_cast<JobProgressDialog *>(watched);
        if (!dialog || !dialog->isVisible() || !ready(wholeLabel(dialog)))
            return false;
        seen = true;
        lookAt(dialog);
        return false;
    }

private:
    const std::function<bool(const QString &)> ready;
    const std::function<void(QProgressDialog *)> lookAt;
};

// Looks at one language's windows, one after the other.
class LanguageWalk
{
public:
    LanguageWalk(const QString &code, int language, const QDir &files, const QString &grabFolder)
        : code(code)
        , language(language)
        , files(files)
        , grabFolder(grabFolder)
    {
    }

    int run();

private:
    void look(const QString &window, QWidget *widget);
    void report(const QString &window, QWidget *widget);
    void grab(const QString &window, QWidget *widget);
    std::function<void(QProgressDialog *)> lookAtProgress(const QString &window);
    template<typename Modal>
    void lookAtModal(const QString &window, const std::function<void()> &open,
                     const std::function<void(Modal *)> &answer);
    QString path(const QString &name) const { return files.absoluteFilePath(name); }
    // The label of a job at work on one of the files: the file's path.
    std::function<bool(const QString &)> showsAFile() const;
    bool showOnBrowser(ShownWindow &shown);
    void lookAtPropertyRows(QWidget *browser);
    void lookAtDialogs(QWidget *page);
    void lookAtRenameProgress(QWidget *browser);
    void lookAtSaveAsProgress(IQEditingFrame *page);
    void lookAtNotConverted(IQEditingFrame *page);
    void lookAtPresetBoxes(QWidget *page);
    void lookAtRestartBox(QWidget *window);
    void lookAtUpdateWindows();

    QString code;
    int language; // its QLocale::Language
    QDir files;
    QString grabFolder;
    int grabs = 0;
};

void LanguageWalk::look(const QString &window, QWidget *widget)
{
    QCoreApplication::processEvents();
    report(window, widget);
}

// The texts of the window as it is now, and its picture.
void LanguageWalk::report(const QString &window, QWidget *widget)
{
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

// Opens a modal window with `open`, looks at it once it shows and lets
// `answer` close it.
template<typename Modal>
void LanguageWalk::lookAtModal(const QString &window, const std::function<void()> &open,
                               const std::function<void(Modal *)> &answer)
{
    testsupport::ModalAnswer<Modal> modal([&](Modal *shown) {
        look(window, shown);
        answer(shown);
    });
    open();
    if (!modal.seen)
        fprintf(stdout, "error\tno %s\n", qPrintable(window));
}

void clickOk(QMessageBox *box)
{
    box->button(QMessageBox::Ok)->click();
}

bool LanguageWalk::showOnBrowser(ShownWindow &shown)
{
    if (!shown.dropFiles({path(kPhoto), path(kSecond)}))
        return false;
    if (!QTest::qWaitFor([&shown] { return shown.pages() == QLatin1String("browser"); },
                         testsupport::kWorkWaitMs))
        return false;
    // Selecting both fills the properties panel with the first.
    QTest::keyClick(testsupport::control(shown.browser(), "listView"), Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(100);
    return true;
}

// The start of a text that stands on its baseline without reaching below
// it: Latin letters and digits other than g, j, p, q, y and Q, and blanks
// between them. Empty for a text that runs right to left.
QString baselineRun(const QString &text)
{
    static const QString below = QStringLiteral("gjpqyQ");
    if (text.isRightToLeft())
        return QString();
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        if (c != QLatin1Char(' ') && (c.unicode() > 127 || !c.isLetterOrNumber() || below.contains(c)))
            break;
    }
    return text.left(end).trimmed();
}

int inkContrast(QRgb pixel, QRgb background)
{
    return std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                     std::abs(qBlue(pixel) - qBlue(background)), std::abs(qAlpha(pixel) - qAlpha(background))});
}

// Where a text's baseline is drawn, read off the picture: the lowest row
// inked at least half as strongly as the text's strongest pixel, from the
// text's first inked column to `runWidth` pixels on. The background is the
// colour the area shows most. -1 when nothing is drawn there.
int drawnBaseline(const QImage &picture, const QRect &area, int runWidth)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int strongest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, inkContrast(it.key(), background));
    const auto inked = [&](int x, int y) {
        return strongest > 0 && 2 * inkContrast(picture.pixel(x, y), background) >= strongest;
    };
    int first = -1;
    for (int x = area.left(); x <= area.right() && first < 0; ++x) {
        for (int y = area.top(); y <= area.bottom() && first < 0; ++y) {
            if (inked(x, y))
                first = x;
        }
    }
    int lowest = -1;
    for (int x = first; first >= 0 && x < std::min(first + runWidth, area.right() + 1); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (inked(x, y))
                lowest = std::max(lowest, y);
        }
    }
    return lowest;
}

// How far a run's ink reaches into its last glyph: to that glyph's middle,
// short of a neighbour that reaches back below it (the underscore after
// IMG).
int runWidth(const QLabel *label, const QString &run)
{
    const QFontMetrics metrics = label->fontMetrics();
    return metrics.horizontalAdvance(run.chopped(1)) + metrics.horizontalAdvance(run.back()) / 2;
}

// Each property row reads as one line: its title and its value stand on one
// baseline, also where the title's script comes from another font whose
// line is taller. Read from a picture of the rows, where the Latin letters
// and digits of both texts end (a Japanese title such as that of ISO starts
// with Latin letters drawn on its line's baseline).
void LanguageWalk::lookAtPropertyRows(QWidget *browser)
{
    const auto *grid = browser->findChild<FileInfoFrame *>()->findChild<QGridLayout *>();
    QWidget *rows = grid ? grid->parentWidget() : nullptr;
    if (!rows) {
        fprintf(stdout, "error\tno property rows\n");
        return;
    }
    const QImage picture = rows->grab().toImage();
    const auto area = [rows](const QLabel *label) { return QRect(label->mapTo(rows, QPoint(0, 0)), label->size()); };
    int checked = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLayout *line = grid->itemAtPosition(row, 0)->layout();
        const auto *title = qobject_cast<QLabel *>(line->itemAt(0)->widget());
        const auto *value = qobject_cast<QLabel *>(line->itemAt(line->count() - 1)->widget());
        const QString titleRun = baselineRun(title->text());
        const QString valueRun = baselineRun(value->text());
        if (titleRun.isEmpty() || valueRun.isEmpty())
            continue;
        ++checked;
        const int titleBaseline = drawnBaseline(picture, area(title), runWidth(title, titleRun));
        const int valueBaseline = drawnBaseline(picture, area(value), runWidth(value, valueRun));
        if (titleBaseline != valueBaseline)
            fprintf(stdout, "overflow\t%s\tbrowser page\t%s\t%s\t%d\t%d\tthe value stands %d px off its title's baseline\n",
                    qPrintable(code), qPrintable(title->text()), qPrintable(value->text()), valueBaseline,
                    titleBaseline, valueBaseline - titleBaseline);
    }
    if (checked == 0)
        fprintf(stdout, "error\tno property row with Latin letters in both title and value\n");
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

// A progress dialog caught while its job runs. No event is processed while
// looking (the job's end would close the dialog): only the layouts its last
// report asked for are laid out first.
std::function<void(QProgressDialog *)> LanguageWalk::lookAtProgress(const QString &window)
{
    return [this, window](QProgressDialog *dialog) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        report(window, dialog);
    };
}

std::function<bool(const QString &)> LanguageWalk::showsAFile() const
{
    const QString folder = files.absolutePath() + QLatin1Char('/');
    return [folder](const QString &label) { return label.startsWith(folder); };
}

// Batch Rename of the two photos selected, copied into this walk's own
// folder.
void LanguageWalk::lookAtRenameProgress(QWidget *browser)
{
    ProgressCatcher progress(showsAFile(), lookAtProgress(QStringLiteral("rename progress")));
    testsupport::ModalAnswer<IQBatchRenameDialog> copy([](IQBatchRenameDialog *dialog) {
        testsupport::control<QRadioButton>(dialog, "radioButton_2")->setChecked(true);
        QTest::mouseClick(testsupport::control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    // A copy that fails ends in a box naming it.
    testsupport::ModalAnswer<QMessageBox> failed(clickOk);
    QTest::mouseClick(testsupport::control<QPushButton>(browser, "batchButn"), Qt::LeftButton);
    if (!progress.seen)
        fprintf(stdout, "error\tno rename progress\n");
    if (failed.seen)
        fprintf(stdout, "error\tthe rename failed\n");
}

// Save As of the photo shown, a still image: a busy bar under the job's name.
void LanguageWalk::lookAtSaveAsProgress(IQEditingFrame *page)
{
    ProgressCatcher progress([](const QString &) { return true; }, lookAtProgress(QStringLiteral("save as progress")));
    testsupport::ModalAnswer<IQExportDialog> save([](IQExportDialog *dialog) {
        QTest::mouseClick(testsupport::control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(testsupport::control<QPushButton>(page, "exportButton"), Qt::LeftButton);
    if (!progress.seen)
        fprintf(stdout, "error\tno save as progress\n");
}

// A batch of the listed photos, a picture and two files that cannot be read,
// into a folder of this walk's own.
void LanguageWalk::lookAtNotConverted(IQEditingFrame *page)
{
    QTemporaryDir output;
    BatchOutputOptions::instance()->outputDir = output.path();
    QStringList batch = {path(kSmall)};
    for (const QString &name : kUnreadable)
        batch << path(name);
    page->setItems(batch, 0);
    testsupport::ModalAnswer<IQBatchDialog> convert([](IQBatchDialog *dialog) {
        QTest::mouseClick(testsupport::control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    ProgressCatcher progress(showsAFile(), lookAtProgress(QStringLiteral("batch progress")));
    lookAtModal<QMessageBox>(
        QStringLiteral("not converted box"),
        [page] { QTest::mouseClick(testsupport::control<QPushButton>(page, "batchButn"), Qt::LeftButton); }, clickOk);
    if (!progress.seen)
        fprintf(stdout, "error\tno batch progress\n");
}

// The preset name dialog, and what Add says to a missing name, to a name
// that is taken and when the preset database cannot be written.
void LanguageWalk::lookAtPresetBoxes(QWidget *page)
{
    auto *presets = page->findChild<QSettingsFrame *>();
    auto *add = testsupport::control<QPushButton>(presets, "addPresetButn");
    const auto addPreset = [this, add](const QString &name, bool lookAtDialog) {
        return [this, add, name, lookAtDialog] {
            testsupport::ModalAnswer<QInputDialog> dialog([this, name, lookAtDialog](QInputDialog *shown) {
                if (lookAtDialog)
                    look(QStringLiteral("preset name dialog"), shown);
                shown->setTextValue(name);
                shown->accept();
            });
            QTest::mouseClick(add, Qt::LeftButton);
        };
    };
    lookAtModal<QMessageBox>(QStringLiteral("preset name missing box"), addPreset(QString(), true), clickOk);
    // The names of the built-in entries are taken too.
    const QString taken = testsupport::control<QComboBox>(presets, "presetComboBox")->itemText(1);
    lookAtModal<QMessageBox>(QStringLiteral("preset name taken box"), addPreset(taken, false), clickOk);

    IQPresetMgr *store = IQPresetMgr::instance();
    store->closeDatabase();
    QFile database(store->databaseFile());
    if (!database.open(QIODevice::WriteOnly) || database.write("not a database") < 0)
        fprintf(stdout, "error\tcannot damage %s\n", qPrintable(database.fileName()));
    database.close();
    store->openDatabase();
    lookAtModal<QMessageBox>(QStringLiteral("preset database box"), addPreset(QStringLiteral("Holidays 2026"), false),
                             clickOk);
}

// The box after a choice in the Language menu (of this language; Russian
// has no entry and takes the first), answered Cancel, since Ok restarts the
// program. The choice is stored at once: the stored language is put back.
void LanguageWalk::lookAtRestartBox(QWidget *window)
{
    QAction *entry = nullptr;
    for (const QActionGroup *group : window->findChildren<QActionGroup *>()) {
        for (QAction *action : group->actions()) {
            const bool inMenu = action->text() == languageNativeName(action->data().toInt());
            if (inMenu && (!entry || action->data().toInt() == language))
                entry = action;
        }
    }
    if (!entry) {
        fprintf(stdout, "error\tno Language menu\n");
        return;
    }
    const int stored = IQSettings::instance()->language();
    lookAtModal<QMessageBox>(QStringLiteral("language restart box"), [entry] { entry->trigger(); },
                             [](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); });
    IQSettings::instance()->setLanguage(stored);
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
    lookAtRenameProgress(shown.browser());

    shown.convert();
    if (!QTest::qWaitFor([&shown] { return shown.editing() && shown.editing()->isVisible(); },
                         testsupport::kWorkWaitMs))
        return 4;
    // The size label shows once the photo is read.
    if (!QTest::qWaitFor(
            [&shown] { return !testsupport::control<QLabel>(shown.editing(), "sizeLabel")->text().isEmpty(); },
            testsupport::kWorkWaitMs))
        return 5;
    look(QStringLiteral("editing page"), &shown.window);
    // The option panel scrolls: a picture of all of its sections as well.
    if (auto *options = shown.editing()->findChild<QScrollArea *>(QStringLiteral("scrollArea")))
        grab(QStringLiteral("option panel"), options->widget());

    lookAtDialogs(shown.editing());
    lookAtSaveAsProgress(shown.editing());
    lookAtPresetBoxes(shown.editing());
    lookAtNotConverted(shown.editing());
    lookAtRestartBox(&shown.window);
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
    files.setPath(files.filePath(kFilesFolder));
    // What the jobs write goes to a deep folder of this walk's own: the
    // walks of the other languages share the photos.
    QTemporaryDir outputs;
    const QString output = QDir(outputs.path()).filePath(kDeepFolder);
    if (!QDir().mkpath(output))
        return 6;
    IQSettings::instance()->setLastBatchDir(output);
    IQSettings::instance()->setLastBatchRenameDir(output);
    IQSettings::instance()->setLastSaveDir(output);
    return LanguageWalk(code, value, files, qEnvironmentVariable(kGrabVariable)).run();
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
    // The copies keep their settings (the output folders they show, the
    // language each chooses in the Language menu, which no other copy may
    // start with) in homes of their own, and fontconfig its cache where it
    // always has.
    if (!environment.contains(QStringLiteral("XDG_CACHE_HOME")))
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir::homePath() + QStringLiteral("/.cache"));
    const QString home = m_home.filePath(code);
    QDir().mkpath(home);
    environment.insert(QStringLiteral("HOME"), home);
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
