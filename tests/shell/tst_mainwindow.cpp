// The main window: its menus and their states on each page, drops, File >
// Open, the page switch, About and the help entries.
#include "shelltestmain.h"
#include "shownwindow.h"

#include "desktopbrowser.h"
#include "messageboxanswers.h"
#include "modalanswer.h"

#include "iqsettings.h"
#include "languages.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

const QString kDisplayName = QStringLiteral("Quillfern Vellumix");

enum class Page { Start, Browser, Editing };
enum class Dragged { Image, TextFile, PlainText, RemoteUrl, Mix, LinkToFirst, ImageAndLink };

// A photo far larger than the window, so that fitting it scales it down and
// every zoom step shows in the View menu.
bool writePhoto(const QString &path)
{
    QImage image(2400, 1600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 2400, 1600);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image.save(path, "JPG", 85);
}

bool writeText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a picture\n") > 0;
}

const QStringList kViewEntries = {QStringLiteral("Open"), QStringLiteral("Actual Size"), QStringLiteral("Fit In"),
                                  QStringLiteral("Zoom In"), QStringLiteral("Zoom Out")};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void construction();
    void menus_data();
    void menus();
    void enabledEntries_data();
    void enabledEntries();
    void zoomKeysRepeat();
    void drops_data();
    void drops();
    void openFiles_data();
    void openFiles();
    void dropDuringPageSwitch();
    void about();
    void helpPages_data();
    void helpPages();

private:
    // Brings the window to the page: the start page as it comes, the browser
    // by a drop of the first photo, the editing page by Convert from there.
    bool goTo(ShownWindow &shown, Page page) const;
    QStringList enabledViewEntries(const ShownWindow &shown) const;

    QTemporaryDir m_dir;
    QString m_photo;
    QString m_secondPhoto;
    QString m_text;
    // Symbolic links to the first and to the second photo.
    QString m_firstLink;
    QString m_secondLink;
};

void MainWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_photo = m_dir.filePath(QStringLiteral("first.jpg"));
    m_secondPhoto = m_dir.filePath(QStringLiteral("second.jpg"));
    m_text = m_dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writePhoto(m_photo));
    QVERIFY(writePhoto(m_secondPhoto));
    QVERIFY(writeText(m_text));
    m_firstLink = m_dir.filePath(QStringLiteral("first-link.jpg"));
    m_secondLink = m_dir.filePath(QStringLiteral("second-link.jpg"));
    QVERIFY(QFile::link(m_photo, m_firstLink));
    QVERIFY(QFile::link(m_secondPhoto, m_secondLink));
}

void MainWindowTest::init()
{
    IQSettings::instance()->setLastOpenDir(m_dir.path());
}

bool MainWindowTest::goTo(ShownWindow &shown, Page page) const
{
    if (!shown.active)
        return false;
    if (page == Page::Start)
        return shown.pages() == QLatin1String("start");
    if (!shown.dropFiles({m_photo}) || shown.pages() != QLatin1String("browser"))
        return false;
    if (page == Page::Browser)
        return true;
    shown.convert();
    // The window manager gives the focus back once the page's reading box
    // closes; here the test does.
    shown.window.activateWindow();
    return QTest::qWaitForWindowActive(&shown.window) && shown.pages() == QLatin1String("editing")
           && !shown.editing()->image().isNull();
}

QStringList MainWindowTest::enabledViewEntries(const ShownWindow &shown) const
{
    QStringList enabled;
    for (const QString &text : kViewEntries) {
        if (shown.action(text)->isEnabled())
            enabled << text;
    }
    return enabled;
}

// Every connection the window makes by signature is found; the pages' own
// forms report two slots of theirs that they connect by hand.
void MainWindowTest::construction()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!.*No matching signal for on_(convertMenu_Triggered|mode_toggled)).*connect")));
    ShownWindow shown;
    QVERIFY(shown.active);

    QCOMPARE(shown.window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(shown.window.windowTitle(), kDisplayName);
    QCOMPARE(shown.window.size(), QSize(1171, 644));
    QCOMPARE(shown.window.minimumSize(), QSize(800, 560));
    QVERIFY(shown.window.acceptDrops());
    QCOMPARE(shown.pages(), QStringLiteral("start"));
    // The editing page waits for the first Convert; made now, its
    // connections are checked too, and it stays hidden.
    QVERIFY(shown.window.editingPage());
    QCOMPARE(shown.pages(), QStringLiteral("start"));

    // The menu bar's form sets no font: the application's "Arial" at 13 pixels,
    // drawn here with Liberation Sans.
    const QFont barFont = shown.window.menuBar()->font();
    QCOMPARE(barFont.family(), QStringLiteral("Arial"));
    QCOMPARE(barFont.pixelSize(), 13);
    QCOMPARE(QFontInfo(barFont).family(), QStringLiteral("Liberation Sans"));
}

void MainWindowTest::menus_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries"); // "-" for a separator
    QTest::addColumn<QList<QKeySequence>>("shortcuts");

    // The platform's standard keys where there are such: this platform's
    // Quit is Ctrl+Q on a desktop and nothing headless.
    const QKeySequence none;
    QTest::newRow("File") << 0 << QStringLiteral("File") << QStringList{"Open", "-", "Quit"}
                          << QList<QKeySequence>{QKeySequence::Open, none, QKeySequence::Quit};
    QTest::newRow("View") << 1 << QStringLiteral("View")
                          << QStringList{"Actual Size", "Fit In", "Zoom In", "Zoom Out"}
                          << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+0")),
                                                 QKeySequence(QStringLiteral("Ctrl+9")),
                                                 QKeySequence(QStringLiteral("Ctrl++")),
                                                 QKeySequence(QStringLiteral("Ctrl+-"))};
    QTest::newRow("Help") << 2 << QStringLiteral("Help")
                          << QStringList{"Language", "-", "Online Help", "Product FAQ", "Contact Customer Service",
                                         "-", "About"}
                          << QList<QKeySequence>{none, none, QKeySequence::HelpContents, none, none, none, none};
}

void MainWindowTest::menus()
{
    QFETCH(int, position);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    QFETCH(QList<QKeySequence>, shortcuts);

    MainWindow window;
    const QList<QAction *> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QMenu *menu = bar.at(position)->menu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), title);

    QStringList texts;
    QList<QKeySequence> keys;
    for (const QAction *action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        keys << action->shortcut();
    }
    QCOMPARE(texts, entries);
    QCOMPARE(keys, shortcuts);

    if (title == QLatin1String("Help")) {
        // The Language submenu: one checkable entry per language, the
        // current one checked.
        QMenu *languages = menu->actions().first()->menu();
        QVERIFY(languages);
        QVERIFY(languages->parent() == nullptr);
        QCOMPARE(languages->actions().size(), languageWebCodes().size());
        int checked = 0;
        for (const QAction *entry : languages->actions())
            checked += entry->isChecked();
        QCOMPARE(checked, 1);
    }
}

void MainWindowTest::enabledEntries_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("keys"); // typed in turn, then Back for "Back"
    QTest::addColumn<QStringList>("enabled");

    const QStringList fitted = {"Actual Size", "Zoom In"};
    QTest::newRow("start page") << Page::Start << QStringList() << QStringList{"Open"};
    QTest::newRow("start page, zoom keys do nothing")
        << Page::Start << QStringList{"Ctrl+0", "Ctrl++"} << QStringList{"Open"};
    QTest::newRow("browser") << Page::Browser << QStringList() << QStringList{"Open"};
    QTest::newRow("editing page: the photo fitted") << Page::Editing << QStringList() << fitted;
    QTest::newRow("Actual Size") << Page::Editing << QStringList{"Ctrl+0"}
                                 << QStringList{"Fit In", "Zoom In", "Zoom Out"};
    QTest::newRow("Actual Size, then Fit In") << Page::Editing << QStringList{"Ctrl+0", "Ctrl+9"} << fitted;
    QTest::newRow("Zoom In") << Page::Editing << QStringList{"Ctrl++"}
                             << QStringList{"Actual Size", "Fit In", "Zoom In", "Zoom Out"};
    QTest::newRow("Actual Size, then Zoom Out") << Page::Editing << QStringList{"Ctrl+0", "Ctrl+-"}
                                                << QStringList{"Actual Size", "Fit In", "Zoom In", "Zoom Out"};
    QTest::newRow("Back to the browser") << Page::Editing << QStringList{"Ctrl+0", "Back"} << QStringList{"Open"};
}

// Keys go to the window as the desktop delivers them; each zoom command
// leaves the View menu as the editing page's zoom state says.
void MainWindowTest::enabledEntries()
{
    QFETCH(Page, page);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, enabled);

    ShownWindow shown;
    QVERIFY(goTo(shown, page));
    for (const QString &key : keys) {
        if (key == QLatin1String("Back"))
            shown.back();
        else
            QTest::keySequence(shown.handle(), QKeySequence(key));
    }
    QCOMPARE(enabledViewEntries(shown), enabled);
}

// Zoom In and Zoom Out go on while their keys are held: the repeated presses
// the desktop sends count too.
void MainWindowTest::zoomKeysRepeat()
{
    ShownWindow shown;
    QVERIFY(goTo(shown, Page::Editing));
    const auto press = [&shown](int key, bool repeat) {
        qt_handleKeyEvent(shown.handle(), QEvent::KeyPress, key, Qt::ControlModifier, QString(), repeat);
        QCoreApplication::processEvents();
    };

    double scale = shown.editing()->scale();
    for (const bool repeat : {false, true, true}) {
        press(Qt::Key_Plus, repeat);
        QVERIFY2(shown.editing()->scale() > scale, repeat ? "held" : "first press");
        scale = shown.editing()->scale();
    }
    for (const bool repeat : {false, true}) {
        press(Qt::Key_Minus, repeat);
        QVERIFY2(shown.editing()->scale() < scale, repeat ? "held" : "first press");
        scale = shown.editing()->scale();
    }
}

void MainWindowTest::drops_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<Dragged>("dragged");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("title");

    const QString start = QStringLiteral("start");
    const QString browser = QStringLiteral("browser");
    const QString editing = QStringLiteral("editing");
    const QString none;
    const QString one = QStringLiteral("1 Photo(s)");
    const QString two = QStringLiteral("2 Photo(s)");

    QTest::newRow("start page, image") << Page::Start << Dragged::Image << true << browser << one << kDisplayName;
    QTest::newRow("start page, text file") << Page::Start << Dragged::TextFile << true << start << none
                                           << kDisplayName;
    QTest::newRow("start page, plain text") << Page::Start << Dragged::PlainText << false << start << none
                                            << kDisplayName;
    QTest::newRow("start page, remote URL") << Page::Start << Dragged::RemoteUrl << true << start << none
                                            << kDisplayName;
    QTest::newRow("start page, mix") << Page::Start << Dragged::Mix << true << browser << one << kDisplayName;
    QTest::newRow("start page, an image and a link to it")
        << Page::Start << Dragged::ImageAndLink << true << browser << one << kDisplayName;

    QTest::newRow("browser, image") << Page::Browser << Dragged::Image << true << browser << two << kDisplayName;
    QTest::newRow("browser, text file") << Page::Browser << Dragged::TextFile << true << browser << one
                                        << kDisplayName;
    QTest::newRow("browser, plain text") << Page::Browser << Dragged::PlainText << false << browser << one
                                         << kDisplayName;
    QTest::newRow("browser, remote URL") << Page::Browser << Dragged::RemoteUrl << true << browser << one
                                         << kDisplayName;
    QTest::newRow("browser, mix") << Page::Browser << Dragged::Mix << true << browser << two << kDisplayName;
    QTest::newRow("browser, a link to the listed image")
        << Page::Browser << Dragged::LinkToFirst << true << browser << one << kDisplayName;

    for (const auto &[tag, dragged] : {std::pair{"image", Dragged::Image}, std::pair{"text file", Dragged::TextFile},
                                       std::pair{"plain text", Dragged::PlainText},
                                       std::pair{"remote URL", Dragged::RemoteUrl}, std::pair{"mix", Dragged::Mix}}) {
        QTest::addRow("editing page, %s", tag)
            << Page::Editing << dragged << false << editing << one << QStringLiteral("first.jpg");
    }
}

// Only local files that are pictures count; a drop of nothing usable changes
// nothing, and the editing page takes no drops at all.
void MainWindowTest::drops()
{
    QFETCH(Page, page);
    QFETCH(Dragged, dragged);
    QFETCH(bool, accepted);
    QFETCH(QString, pages);
    QFETCH(QString, count);
    QFETCH(QString, title);

    ShownWindow shown;
    QVERIFY(goTo(shown, page));
    std::unique_ptr<QMimeData> data;
    const QString remote = QStringLiteral("https://example.com/photo.jpg");
    switch (dragged) {
    case Dragged::Image:
        data = ShownWindow::urlData({m_secondPhoto});
        break;
    case Dragged::TextFile:
        data = ShownWindow::urlData({m_text});
        break;
    case Dragged::PlainText:
        data = std::make_unique<QMimeData>();
        data->setText(m_secondPhoto);
        break;
    case Dragged::RemoteUrl:
        data = ShownWindow::urlData({remote});
        break;
    case Dragged::Mix:
        data = ShownWindow::urlData({m_text, remote, m_secondPhoto});
        break;
    case Dragged::LinkToFirst:
        data = ShownWindow::urlData({m_firstLink});
        break;
    case Dragged::ImageAndLink:
        data = ShownWindow::urlData({m_secondPhoto, m_secondLink});
        break;
    }

    QCOMPARE(shown.dragEnter(data.get()), accepted);
    if (page == Page::Editing) {
        // Should a drop arrive anyway, the window lets it pass.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&shown.window, &drop);
        QVERIFY(!drop.isAccepted());
    } else if (accepted) {
        QVERIFY(shown.dragAndDrop(data.get()));
    }
    QCOMPARE(shown.pages(), pages);
    QCOMPARE(shown.count(), count);
    QCOMPARE(shown.window.windowTitle(), title);
}

void MainWindowTest::openFiles_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("importButton"); // else File > Open by its key
    QTest::addColumn<QStringList>("chosen"); // empty: the chooser is cancelled
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("storedFolder"); // "notes" or "photos", else the folder before

    const QStringList mix = {QStringLiteral("notes/notes.txt"), QStringLiteral("photos/a.jpg")};
    QTest::newRow("File > Open: a text file and an image")
        << Page::Start << false << mix << "browser" << "1 Photo(s)" << "notes";
    QTest::newRow("Import: a text file and an image")
        << Page::Start << true << mix << "browser" << "1 Photo(s)" << "notes";
    QTest::newRow("Import: only a text file")
        << Page::Start << true << QStringList{"notes/notes.txt"} << "start" << "" << "notes";
    QTest::newRow("Import: cancelled") << Page::Start << true << QStringList() << "start" << "" << "";
    QTest::newRow("browser: an image is added")
        << Page::Browser << false << QStringList{"photos/a.jpg"} << "browser" << "2 Photo(s)" << "photos";
}

// The chooser's answer is typed into its name field, as a user would; the
// folder stored is the first chosen file's, picture or not.
void MainWindowTest::openFiles()
{
    QFETCH(Page, page);
    QFETCH(bool, importButton);
    QFETCH(QStringList, chosen);
    QFETCH(QString, pages);
    QFETCH(QString, count);
    QFETCH(QString, storedFolder);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("notes")) && QDir(dir.path()).mkpath(QStringLiteral("photos")));
    QVERIFY(writeText(dir.filePath(QStringLiteral("notes/notes.txt"))));
    QVERIFY(QFile::copy(m_photo, dir.filePath(QStringLiteral("photos/a.jpg"))));
    QStringList names;
    for (const QString &name : chosen)
        names << dir.filePath(name);

    ShownWindow shown;
    QVERIFY(goTo(shown, page));
    const QString before = IQSettings::instance()->lastOpenDir();
    ModalAnswer<QFileDialog> answer([&names](QFileDialog *dialog) {
        if (names.isEmpty())
            dialog->reject();
        else
            typeAndAccept(names)(dialog);
    });
    if (importButton)
        QTest::mouseClick(control<QPushButton>(shown.startPage(), "importButn"), Qt::LeftButton);
    else
        QTest::keyClick(shown.handle(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen, testsupport::kWorkWaitMs);

    QTRY_COMPARE_WITH_TIMEOUT(shown.pages(), pages, testsupport::kWorkWaitMs);
    QCOMPARE(shown.count(), count);
    QCOMPARE(IQSettings::instance()->lastOpenDir(), storedFolder.isEmpty() ? before : dir.filePath(storedFolder));
}

// A drop that arrives while the window turns to the editing page (the page
// lets the first file's picture be read in a loop of its own) finds the
// editing page in charge: it is refused, the browser stays hidden and keeps
// its count, and Open stays off.
void MainWindowTest::dropDuringPageSwitch()
{
    ShownWindow shown;
    QVERIFY(goTo(shown, Page::Browser));
    const std::unique_ptr<QMimeData> data = ShownWindow::urlData({m_secondPhoto});
    QVERIFY(shown.dragEnter(data.get()));
    QCoreApplication::postEvent(&shown.window, new QDropEvent(QPointF(10, 10), Qt::CopyAction, data.get(),
                                                              Qt::LeftButton, Qt::NoModifier));

    emit shown.browser()->browserItems(shown.browser(), {m_photo}, 0);
    QCoreApplication::processEvents();

    QCOMPARE(shown.pages(), QStringLiteral("editing"));
    QCOMPARE(shown.count(), QStringLiteral("1 Photo(s)"));
    QCOMPARE(shown.stripRows(), 1);
    QVERIFY(!shown.action(QStringLiteral("Open"))->isEnabled());
    QCOMPARE(shown.window.windowTitle(), QStringLiteral("first.jpg"));
}

// The box names the program and the version it runs as.
void MainWindowTest::about()
{
    ShownWindow shown;
    QVERIFY(shown.active);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    shown.action(QStringLiteral("About"))->trigger();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().title, kDisplayName);
    QVERIFY2(boxes.seen.first().text.startsWith(kDisplayName + QStringLiteral("<p></p>1.0.0.0<p></p>")),
             qPrintable(boxes.seen.first().text));
}

void MainWindowTest::helpPages_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("address");

    QTest::newRow("Online Help") << QStringLiteral("Online Help") << guidePageUrl();
    QTest::newRow("Product FAQ") << QStringLiteral("Product FAQ") << faqPageUrl();
    QTest::newRow("Contact Customer Service") << QStringLiteral("Contact Customer Service")
                                              << customerServicePageUrl();
}

void MainWindowTest::helpPages()
{
    QFETCH(QString, entry);
    QFETCH(QString, address);

    DesktopBrowser desktop;
    MainWindow window;
    for (QAction *action : window.menuBar()->actions().at(2)->menu()->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
}

VELLUMIX_SHELL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
