#pragma once

#include <QMainWindow>
#include <QStringList>

class IQEditingFrame;
class IQImageBrowserFrame;
class IQWizardFrame;
class QAction;
class QFrame;
class QActionGroup;
class QImage;
class QMenu;
class UpdateCenter;

namespace Ui {
class MainWindow;
}

// The program's one window: the start page, the browser and the editing page
// in one row, one of them shown at a time, under the File, View and Help
// menus. Takes dropped files and File > Open, forwards the View menu's zoom
// commands to the editing page and registers the program with the updater.
// GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the window, then checks for updates from the event loop.
    void showAndCheckForUpdates();
    // The editing page, made on first use: nobody sees it before the first
    // Convert, and it is the largest part of the window.
    IQEditingFrame *editingPage();

public slots:
    void open();
    // File > Open, and the start page's Import button.
    void openImageFile();
    void zoomFit();
    void zoomActual();
    void zoomIn();
    void zoomOut();
    void onlineHelp();
    void faq();
    void ccs();
    void about();
    void imageChanged(const QImage *image);
    void browserItems(QFrame *frame, QStringList files, int index);
    void editFinished();
    void updateChangelog(QString url);
    void runUpdateCheck();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum PageState { StartPage = 0, BrowserPage = 1, EditingPage = 2 };

    void createMenus();
    QMenu *createLanguageMenu();
    void updateActions();
    void disableViewActions();
    // Shows the browser in place of the start or editing page; state, title
    // and actions follow at once.
    void showBrowser();
    // Lets the page just shown paint before it is filled. Input waits: a drop
    // or a click handled in here would act on a half-switched window.
    static void paintNewPage();

    QActionGroup *languageGroup = nullptr;
    UpdateCenter *updater = nullptr;
    int pageState = StartPage;
    QAction *actualSizeAction = nullptr;
    QAction *fitInAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *openAction = nullptr;
    Ui::MainWindow *ui = nullptr;
    IQWizardFrame *wizardFrame = nullptr;
    IQEditingFrame *editingFrame = nullptr;
    IQImageBrowserFrame *browserFrame = nullptr;
    // The Language submenu has no parent, so it is deleted here.
    QMenu *languageMenu = nullptr;
};
