/*
 * Runs the main window through three pages in one layout row: the start page until files first
 * arrive, then the browser, and the editing page once the browser hands over its items. pageState
 * records which page is up, and updateActions reads it to enable Open and the View zoom entries;
 * page switches and zoom commands call it. Files come from the Open dialog, the start page's
 * Import signal or a drop; they are filtered to supported images and go to the browser, never
 * while editing.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "applicationstart.h"
#include "appstylesheet.h"
#include "filedialogs.h"
#include "imagefiles.h"
#include "iqeditingframe.h"
#include "iqimagebrowserframe.h"
#include "iqsettings.h"
#include "iqwizardframe.h"
#include "languages.h"
#include "updatecenter.h"
#include "updatesupport.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// The update check waits for the event loop, so it never starts before the
// window is on screen.
constexpr int updateCheckDelayMs = 10;

// Every entry starts without a shortcut and then gets the one it should have.
QAction *addMenuAction(QMenu *menu, const QString &text, const QKeySequence &shortcut = QKeySequence())
{
    QAction *action = menu->addAction(text);
    action->setShortcut(QKeySequence());
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    applyAppStyleSheet();
    // setupUi ends with connectSlotsByName.
    ui->setupUi(this);
    // Must run before disableViewActions below, which dereferences the actions made here.
    createMenus();
    setAcceptDrops(true);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    // The pages go straight into the central widget that their layout
    // belongs to: moved there later, each would have its whole tree styled
    // a second time.
    wizardFrame = new IQWizardFrame(ui->centralWidget);
    ui->horizontalLayout->addWidget(wizardFrame);
    connect(wizardFrame, SIGNAL(select_file()), this, SLOT(openImageFile()));

    browserFrame = new IQImageBrowserFrame(ui->centralWidget);
    ui->horizontalLayout->addWidget(browserFrame);
    // Hidden until the first supported files arrive, so the start page is the one shown.
    browserFrame->hide();
    connect(browserFrame, &IQImageBrowserFrame::browserItems, this, &MainWindow::browserItems);

    // The editing page follows the browser in the row once it is made.

    pageState = StartPage;
    // On the start page only Open is enabled.
    disableViewActions();

    updater = UpdateCenter::instance();
    registerForUpdates(updater, updateManifestUrl());
    // checkingFinished goes to updateChangelog, which does nothing with it.
    connect(updater, SIGNAL(checkingFinished (QString)), this, SLOT(updateChangelog (QString)));
}

MainWindow::~MainWindow()
{
    delete ui;
    delete editingFrame;
    delete browserFrame;
    delete wizardFrame;
    delete languageMenu;
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("IDS_FILE"));
    openAction = addMenuAction(fileMenu, tr("IDS_OPEN"), QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &MainWindow::open);
    fileMenu->addSeparator();
    QAction *exitAction = addMenuAction(fileMenu, tr("E&xit"), QKeySequence::Quit);
    // Exit goes through close(), so closeEvent runs just as it does for the title-bar button.
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu *viewMenu = menuBar()->addMenu(tr("IDS_VIEW"));
    actualSizeAction = addMenuAction(viewMenu, tr("IDS_MENU_ACTUALSIZE"), QKeySequence(QStringLiteral("Ctrl+0")));
    connect(actualSizeAction, &QAction::triggered, this, &MainWindow::zoomActual);
    fitInAction = addMenuAction(viewMenu, tr("IDS_MENU_FITIN"), QKeySequence(QStringLiteral("Ctrl+9")));
    connect(fitInAction, &QAction::triggered, this, &MainWindow::zoomFit);
    zoomInAction = addMenuAction(viewMenu, tr("IDS_MENU_ZOOMIN"), QKeySequence::ZoomIn);
    zoomInAction->setAutoRepeat(true);
    connect(zoomInAction, &QAction::triggered, this, &MainWindow::zoomIn);
    zoomOutAction = addMenuAction(viewMenu, tr("IDS_MENU_ZOOMOUT"), QKeySequence::ZoomOut);
    zoomOutAction->setAutoRepeat(true);
    connect(zoomOutAction, &QAction::triggered, this, &MainWindow::zoomOut);

    QMenu *helpMenu = menuBar()->addMenu(tr("IDS_HELP"));
    // addMenu does not take ownership of the parentless language menu; the destructor deletes it.
    helpMenu->addMenu(createLanguageMenu());
    helpMenu->addSeparator();
    QAction *helpAction = addMenuAction(helpMenu, tr("IDS_MENU_ONLINE_HELP"), QKeySequence::HelpContents);
    connect(helpAction, &QAction::triggered, this, &MainWindow::onlineHelp);
    QAction *faqAction = addMenuAction(helpMenu, tr("IDS_MENU_FAQ"));
    connect(faqAction, &QAction::triggered, this, &MainWindow::faq);
    QAction *ccsAction = addMenuAction(helpMenu, tr("IDS_MENU_CCS"));
    connect(ccsAction, &QAction::triggered, this, &MainWindow::ccs);
    helpMenu->addSeparator();
    QAction *aboutAction = addMenuAction(helpMenu, tr("IDS_ABOUT"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
}

QMenu *MainWindow::createLanguageMenu()
{
    // The :: prefix reaches the free function in languages.h rather than this member; it also
    // hands back the language action group.
    languageMenu = ::createLanguageMenu(this, &languageGroup);
    return languageMenu;
}

IQEditingFrame *MainWindow::editingPage()
{
    if (editingFrame)
        return editingFrame;
    editingFrame = new IQEditingFrame(ui->centralWidget);
    ui->horizontalLayout->addWidget(editingFrame);
    editingFrame->hide();
    connect(editingFrame, &IQEditingFrame::imageChanged, this, &MainWindow::imageChanged);
    connect(editingFrame, &IQEditingFrame::editFinished, this, &MainWindow::editFinished);
    // Hands the page the four View actions; while editing, updateActions leaves their state to the
    // page.
    editingFrame->setZoomActions(actualSizeAction, fitInAction, zoomInAction, zoomOutAction);
    return editingFrame;
}

void MainWindow::showAndCheckForUpdates()
{
    show();
    // The check runs from the event loop after show() returns, at least updateCheckDelayMs later.
    QTimer::singleShot(updateCheckDelayMs, this, &MainWindow::runUpdateCheck);
}

void MainWindow::runUpdateCheck()
{
    updater->checkForUpdates(updateManifestUrl());
}

// ------------------------------------------------------------------ actions

void MainWindow::disableViewActions()
{
    // Outside the editing page Open is always available and no zoom command applies.
    openAction->setEnabled(true);
    for (QAction *action : {actualSizeAction, fitInAction, zoomInAction, zoomOutAction})
        action->setEnabled(false);
}

void MainWindow::updateActions()
{
    // Example: after a zoom on the editing page, Open stays off and the page refreshes the zoom
    // entries; on the browser page, Open is on and all four zoom entries are off.
    if (pageState == EditingPage) {
        openAction->setEnabled(false);
        editingPage()->updateZoomActions();
    } else {
        disableViewActions();
    }
}

void MainWindow::imageChanged(const QImage *)
{
    updateActions();
}

void MainWindow::zoomIn()
{
    // The zoom actions are enabled only on the editing page, so the page normally exists already
    // when this runs.
    editingPage()->zoomIn();
    updateActions();
}

void MainWindow::zoomOut()
{
    editingPage()->zoomOut();
    updateActions();
}

void MainWindow::zoomFit()
{
    editingPage()->fitToWindow();
    updateActions();
}

void MainWindow::zoomActual()
{
    editingPage()->showActualSize();
    updateActions();
}

// ------------------------------------------------------------------ pages

void MainWindow::paintNewPage()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::showBrowser()
{
    // Read before pageState changes: the start page is closed only when leaving it, and nothing
    // sets StartPage again, so it never comes back.
    const bool fromStart = pageState == StartPage;
    pageState = BrowserPage;
    setWindowTitle(QGuiApplication::applicationDisplayName());
    updateActions();
    if (fromStart)
        wizardFrame->close();
    browserFrame->show();
    if (editingFrame)
        editingFrame->hide();
}

void MainWindow::open()
{
    openImageFile();
}

void MainWindow::openImageFile()
{
    QStringList files;
    const int result =
        openImageFilesDialog(this, files, IQSettings::instance()->lastOpenDir(), QFileDialog::ExistingFiles);
    // A cancelled dialog or an empty selection changes nothing, not even the remembered folder.
    if (result != QDialog::Accepted || files.isEmpty())
        return;
    // The folder the user went to counts even when nothing there is an image.
    IQSettings::instance()->setLastOpenDir(QFileInfo(files.first()).path());

    // Example: picking three files of which two are supported images sends those two to the
    // browser; picking only unsupported ones leaves the page as it is.
    QStringList supported;
    for (const QString &file : std::as_const(files)) {
        if (isSupportedImageFile(file))
            supported << file;
    }
    // Files opened while editing are dropped; from the start page the browser is shown and painted
    // first, and from the browser page they are simply added.
    if (!supported.isEmpty() && pageState != EditingPage) {
        if (pageState == StartPage) {
            showBrowser();
            paintNewPage();
        }
        browserFrame->addFiles(supported);
    }
    updateActions();
}

void MainWindow::browserItems(QFrame *, QStringList files, int index)
{
    // Made before the switch begins; making it runs no events.
    IQEditingFrame *page = editingPage();
    // The editing page is in charge before anything else runs: showing it
    // lets its viewer settle in an event loop, and setItems reads the first
    // file inside a modal loop of its own.
    pageState = EditingPage;
    // With pageState already EditingPage, drops and Open are refused while the loops below run.
    updateActions();
    browserFrame->hide();
    page->show();
    paintNewPage();
    page->setItems(files, index);
    // Refreshed again once setItems has read the first file, so the page can set the zoom entries
    // for the file it now shows.
    updateActions();
}

void MainWindow::editFinished()
{
    showBrowser();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags are accepted only off the editing page and only when they carry URLs; the drop itself
    // filters them.
    if (pageState != EditingPage && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (pageState == EditingPage) {
        event->ignore();
        return;
    }
    const QMimeData *data = event->mimeData();
    if (!data->hasUrls())
        return;
    QStringList files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // A link that is not a local file gives an empty string and is skipped, as are unsupported
        // files.
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && isSupportedImageFile(file))
            files << file;
    }
    if (files.isEmpty())
        return;
    // Unlike File > Open, a drop does not remember its folder and shows the browser without
    // waiting for it to paint.
    showBrowser();
    browserFrame->addFiles(files);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every setting was written when it changed: nothing to save.
    QMainWindow::closeEvent(event);
}

// ------------------------------------------------------------------ help

void MainWindow::onlineHelp()
{
    openHelpPage(guidePageUrl());
}

void MainWindow::faq()
{
    openHelpPage(faqPageUrl());
}

void MainWindow::ccs()
{
    openHelpPage(customerServicePageUrl());
}

void MainWindow::about()
{
    const QString name = QGuiApplication::applicationDisplayName();
    // The empty paragraphs put the name, the version and the description on lines of their own.
    const QString text = name + QStringLiteral("<p></p>") + QCoreApplication::applicationVersion()
                         + QStringLiteral("<p></p>")
                         + tr("Converts, resizes and watermarks your photos, one or hundreds at a time.");
    QMessageBox::about(this, name, text);
}

void MainWindow::updateChangelog(QString url)
{
    // Nothing to show: the update windows speak for themselves.
    Q_UNUSED(url);
}
