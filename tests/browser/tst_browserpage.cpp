// The browser page in a plain window, driven through its buttons, its list
// and the dialogs it opens, over real files.
#include "dialogtest.h"
#include "fifowatchdog.h"
#include "messageboxanswers.h"
#include "modalanswer.h"
#include "propertyrows.h"
#include "testfiles.h"
#include "testsupport.h"

#include "fixturebytes.h"
#include "picturefiles.h"

#include "fileinfoframe.h"
#include "iqbatchrenamedialog.h"
#include "iqimagebrowserframe.h"
#include "iqsettings.h"
#include "iqthumbsviewer.h"
#include "jobprogressdialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace testsupport;
using fixtures::numberedPictureNames;
using fixtures::writePictures;

namespace {

const QString kDisplayName = QStringLiteral("Quillfern Vellumix");
const QString kNone = QStringLiteral("---");

// The window the page sits in. Like the main window it takes URL drops.
class DropHost : public QWidget
{
public:
    int enters = 0;
    QList<QUrl> dropped;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++enters;
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        dropped = event->mimeData()->urls();
        event->acceptProposedAction();
    }
};

// The page shown in a plain top-level window, as the user sees it.
struct ShownPage {
    DropHost host;
    IQImageBrowserFrame *page = nullptr;
    bool exposed = false;

    ShownPage()
    {
        host.setAcceptDrops(true);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new IQImageBrowserFrame(&host);
        layout->addWidget(page);
        host.resize(960, 640);
        host.show();
        exposed = QTest::qWaitForWindowExposed(&host);
    }

    IQThumbsViewer *list() const { return page->findChild<IQThumbsViewer *>(QStringLiteral("listView")); }
    QPushButton *button(const char *name) const { return control<QPushButton>(page, name); }
    QWidget *panel() const { return page->findChild<FileInfoFrame *>(); }
    QString countText() const { return control<QLabel>(page, "numberLabel")->text(); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Add, Remove, Batch Rename and Convert, in that order.
    QList<bool> buttonsEnabled() const
    {
        return {button("selectTileButn")->isEnabled(), button("removeTileButn")->isEnabled(),
                button("batchButn")->isEnabled(), button("convertButton")->isEnabled()};
    }

    // The names under the tiles, in list order.
    QStringList tileNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->sourceRowCount(); ++row)
            names << list()->standardItem(row)->text();
        return names;
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : list()->selectedSourceIndexes())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    QPoint tileCentre(int row) const { return list()->visualRect(list()->model()->index(row, 0)).center(); }

    void selectAll() const { QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier); }

    // Selects the rows as a user would: a click, then Ctrl+clicks; none
    // by a click on empty space, every row by Ctrl+A.
    void select(const QList<int> &rows) const
    {
        QWidget *viewport = list()->viewport();
        if (rows.isEmpty()) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 4, viewport->height() - 4));
        } else if (rows.size() == list()->sourceRowCount()) {
            selectAll();
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, tileCentre(rows.first()));
            for (int i = 1; i < rows.size(); ++i)
                QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, tileCentre(rows.at(i)));
        }
    }

    QString panelFileName() const
    {
        const auto rows = propertyRows(panel());
        return rows.isEmpty() ? QString() : rows.first().second;
    }

    bool panelEmpty() const
    {
        const QStringList values = propertyValues(panel());
        return !values.isEmpty() && values.count(kNone) == values.size();
    }
};

QAction *menuAction(QPushButton *button, const QString &text)
{
    if (!button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A page that is busy for a while when a run's first queued call reaches it
// (a worker's signal), so that the worker runs ahead and its reports, its
// results and its end are all queued by the time the page gets to them.
class BusyOnFirstCall : public QObject
{
public:
    bool armed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (armed && event->type() == QEvent::MetaCall) {
            armed = false;
            QThread::msleep(300);
        }
        return false;
    }
};

// The arguments of the one browserItems() a spy caught.
struct Handed {
    QStringList list;
    int index = -1;
};

Handed onlyHanded(const QSignalSpy &spy)
{
    if (spy.count() != 1)
        return {{QStringLiteral("%1 signals").arg(spy.count())}, -1};
    return {spy.first().at(1).toStringList(), spy.first().at(2).toInt()};
}

} // namespace

class TestBrowserPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startAddAndRemoveAll();
    void duplicates_data();
    void duplicates();
    void convert_data();
    void convert();

    void batchRename();
    void cancelWhileRenaming();
    void renameFailuresOnASlowPage();

    void queuedDuringRemoval_data();
    void queuedDuringRemoval();
    void addQueuedDuringAdding();
    void fifoAmongTheFiles_data();
    void fifoAmongTheFiles();

    void dropsReachTheWindow();

private:
    QTemporaryDir m_dir;
};

void TestBrowserPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(wipeAppDataFolder() || !QFileInfo::exists(IQSettings::defaultFileName()));
    QGuiApplication::setApplicationDisplayName(kDisplayName);
}

void TestBrowserPage::startAddAndRemoveAll()
{
    const QString start = m_dir.filePath(QStringLiteral("start"));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(start) && QDir().mkpath(chosen));
    QVERIFY(!writePictures(chosen, {"a.png", "b.png"}).isEmpty());
    QVERIFY(fixtures::bytes::writeFile(QDir(chosen).filePath(QStringLiteral("notes.txt")), "not a picture"));
    IQSettings::instance()->setLastOpenDir(start);

    ShownPage shown;
    QVERIFY(shown.exposed);
    GrabOnFailure grab(&shown.host);
    QPushButton *convert = shown.button("convertButton");

    QCOMPARE(shown.button("selectTileButn")->text(), QStringLiteral("Add"));
    QCOMPARE(shown.button("removeTileButn")->text(), QStringLiteral("Remove"));
    QCOMPARE(shown.button("batchButn")->text(), QStringLiteral("Batch Rename"));
    QCOMPARE(convert->text(), QStringLiteral("Convert"));
    QCOMPARE(shown.buttonsEnabled(), (QList<bool>{true, false, false, false}));
    QCOMPARE(convert->styleSheet(), QStringLiteral("font-weight:normal"));
    QVERIFY(!convert->menu());
    QCOMPARE(shown.countText(), QString());
    QVERIFY(shown.panelEmpty());

    // The text file comes first: its folder is the one remembered.
    QString shownFolder;
    ModalAnswer<QFileDialog> chooser([&](QFileDialog *dialog) {
        shownFolder = dialog->directory().absolutePath();
        dialog->setDirectory(chosen);
        typeAndAccept({"notes.txt", "a.png", "b.png"})(dialog);
    });
    shown.click("selectTileButn");
    QVERIFY(chooser.seen);
    QCOMPARE(shownFolder, QDir(start).absolutePath());
    QCOMPARE(QDir(IQSettings::instance()->lastOpenDir()).absolutePath(), QDir(chosen).absolutePath());

    QCOMPARE(shown.tileNames(), (QStringList{"a.png", "b.png"}));
    QCOMPARE(shown.selectedRows(), QList<int>{0});
    QCOMPARE(shown.panelFileName(), QStringLiteral("a.png"));
    QCOMPARE(shown.countText(), QStringLiteral("2 Photo(s)"));
    QCOMPARE(shown.buttonsEnabled(), (QList<bool>{true, true, true, true}));
    QCOMPARE(convert->styleSheet(), QStringLiteral("font-size:13px;font-weight:bold;color:rgba(67, 156, 243,255)"));
    QVERIFY(convert->menu());

    shown.select({0, 1});
    QVERIFY(!convert->menu());
    shown.click("removeTileButn");
    QCOMPARE(shown.tileNames(), QStringList());
    QCOMPARE(shown.countText(), QString());
    QCOMPARE(shown.buttonsEnabled(), (QList<bool>{true, false, false, false}));
    QCOMPARE(convert->styleSheet(), QStringLiteral("font-weight:normal"));
    QVERIFY(!convert->menu());
    QVERIFY(shown.panelEmpty());
}

void TestBrowserPage::duplicates_data()
{
    QTest::addColumn<QStringList>("listed");
    // then, when given: renamed from the first name to the second, over a
    // file there as an editor's save replaces it
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("the same path again")
        << QStringList{"IMG_1.JPG", "b.png"} << none << QStringList{"b.png"} << QStringList{"IMG_1.JPG", "b.png"};
    QTest::newRow("the same path, spelt with ./")
        << QStringList{"b.png"} << none << QStringList{"./b.png"} << QStringList{"b.png"};
    QTest::newRow("another file that differs only in case")
        << QStringList{"IMG_1.JPG"} << none << QStringList{"img_1.jpg"} << QStringList{"IMG_1.JPG", "img_1.jpg"};
    QTest::newRow("a new path twice in one call")
        << QStringList{"b.png"} << none << QStringList{"c.png", "c.png", "b.png"} << QStringList{"b.png", "c.png"};
    QTest::newRow("a link to a listed file")
        << QStringList{"b.png"} << none << QStringList{"link.png"} << QStringList{"b.png"};
    QTest::newRow("the target of a listed link")
        << QStringList{"link.png"} << none << QStringList{"b.png", "c.png"} << QStringList{"link.png", "c.png"};
    QTest::newRow("a hard link to a listed file")
        << QStringList{"b.png"} << none << QStringList{"hard.png"} << QStringList{"b.png"};
    QTest::newRow("a path through a linked folder")
        << QStringList{"b.png"} << none << QStringList{"linked/b.png"} << QStringList{"b.png"};
    QTest::newRow("a file and a link to it in one call")
        << QStringList{"c.png"} << none << QStringList{"link.png", "b.png", "hard.png"}
        << QStringList{"c.png", "link.png"};
    // The listed path no longer leads to the file: its new name is a photo
    // the list does not show.
    QTest::newRow("a listed file under the name it was moved to")
        << QStringList{"b.png"} << QStringList{"b.png", "moved.png"} << QStringList{"moved.png"}
        << QStringList{"b.png", "moved.png"};
    // The listed path names a new file (another inode) that the link leads to.
    QTest::newRow("a link to a listed file replaced since")
        << QStringList{"b.png"} << QStringList{"c.png", "b.png"} << QStringList{"link.png"} << QStringList{"b.png"};
    QTest::newRow("the replaced target of a listed link")
        << QStringList{"link.png"} << QStringList{"c.png", "b.png"} << QStringList{"b.png"} << QStringList{"link.png"};
    QTest::newRow("a missing file, compared by its path")
        << QStringList{"gone.png"} << none << QStringList{"./gone.png", "gone2.png"}
        << QStringList{"gone.png", "gone2.png"};
}

void TestBrowserPage::duplicates()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QDir folder(dir.path());
    QCOMPARE(writePictures(folder.path(), {"IMG_1.JPG", "img_1.jpg", "b.png", "c.png"}).size(), 4);
    QVERIFY(QFile::link(folder.filePath("b.png"), folder.filePath("link.png")));
    QVERIFY(QFile::link(folder.path(), folder.filePath("linked")));
    QVERIFY(::link(QFile::encodeName(folder.filePath("b.png")).constData(),
                   QFile::encodeName(folder.filePath("hard.png")).constData())
            == 0);
    const auto paths = [&folder](const QStringList &names) {
        QStringList list;
        for (const QString &name : names)
            list << folder.path() + QLatin1Char('/') + name;
        return list;
    };

    ShownPage shown;
    QVERIFY(shown.exposed);
    shown.page->addFiles(paths(listed));
    if (!moved.isEmpty())
        QCOMPARE(std::rename(QFile::encodeName(folder.filePath(moved.at(0))).constData(),
                             QFile::encodeName(folder.filePath(moved.at(1))).constData()),
                 0);
    shown.page->addFiles(paths(added));
    QCOMPARE(shown.tileNames(), expected);
    QCOMPARE(shown.countText(), QStringLiteral("%1 Photo(s)").arg(expected.size()));
}

enum class ConvertWay { Button, MenuSelected, MenuAll, DoubleClickThird };

void TestBrowserPage::convert_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("way");
    QTest::addColumn<QList<int>>("handed"); // rows of the files handed on
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("selectionAfter");

    const QList<int> all{0, 1, 2};
    QTest::newRow("button, nothing selected") << QList<int>{} << int(ConvertWay::Button) << all << 0 << QList<int>{};
    QTest::newRow("button, everything selected") << all << int(ConvertWay::Button) << all << 0 << QList<int>{};
    QTest::newRow("menu: selected, one") << QList<int>{1} << int(ConvertWay::MenuSelected) << QList<int>{1} << 0
                                          << QList<int>{1};
    QTest::newRow("menu: selected, two") << QList<int>{0, 2} << int(ConvertWay::MenuSelected) << QList<int>{0, 2}
                                          << 0 << QList<int>{0, 2};
    QTest::newRow("menu: all") << QList<int>{1} << int(ConvertWay::MenuAll) << all << 0 << QList<int>{1};
    QTest::newRow("double click on the third tile")
        << QList<int>{0} << int(ConvertWay::DoubleClickThird) << all << 2 << QList<int>{2};
}

void TestBrowserPage::convert()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, way);
    QFETCH(QList<int>, handed);
    QFETCH(int, index);
    QFETCH(QList<int>, selectionAfter);

    const QString folder = m_dir.filePath(QStringLiteral("convert"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList files = writePictures(folder, {"one.png", "two.png", "three.png"});
    QCOMPARE(files.size(), 3);

    ShownPage shown;
    QVERIFY(shown.exposed);
    GrabOnFailure grab(&shown.host);
    shown.page->addFiles(files);
    shown.select(selection);
    QCOMPARE(shown.selectedRows(), selection);
    QPushButton *convert = shown.button("convertButton");
    // A menu exactly while part of the list is selected.
    QCOMPARE(convert->menu() != nullptr, !selection.isEmpty() && selection.size() < files.size());

    QSignalSpy spy(shown.page, &IQImageBrowserFrame::browserItems);
    switch (ConvertWay(way)) {
    case ConvertWay::Button:
        QTest::mouseClick(convert, Qt::LeftButton);
        break;
    case ConvertWay::MenuSelected:
    case ConvertWay::MenuAll: {
        QAction *action = menuAction(convert, way == int(ConvertWay::MenuAll) ? QStringLiteral("Convert All Images")
                                                                              : QStringLiteral("Convert Selected Images"));
        QVERIFY(action);
        action->trigger();
        break;
    }
    case ConvertWay::DoubleClickThird:
        QTest::mouseDClick(shown.list()->viewport(), Qt::LeftButton, {}, shown.tileCentre(2));
        break;
    }

    QStringList expected;
    for (int row : handed)
        expected << files.at(row);
    const Handed got = onlyHanded(spy);
    QCOMPARE(got.list, expected);
    QCOMPARE(got.index, index);
    QCOMPARE(spy.first().at(0).value<QFrame *>(), static_cast<QFrame *>(shown.page));
    QCOMPARE(shown.selectedRows(), selectionAfter);
}

// Mode 0 over three files, one of them gone from the disk, then mode 1 over
// the same three: the in-place run renames two tiles and reports the third,
// the copy run leaves the list alone.
void TestBrowserPage::batchRename()
{
    const QString folder = m_dir.filePath(QStringLiteral("rename"));
    const QString copies = m_dir.filePath(QStringLiteral("copies"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(copies));
    const QStringList files = writePictures(folder, {"a.png", "b.png", "c.png"});
    QCOMPARE(files.size(), 3);
    IQSettings::instance()->setLastBatchRenameDir(copies);

    ShownPage shown;
    QVERIFY(shown.exposed);
    GrabOnFailure grab(&shown.host);
    shown.page->addFiles(files);
    shown.select({0, 1, 2});
    QVERIFY(QFile::remove(files.at(1)));

    QString firstName;
    ModalAnswer<IQBatchRenameDialog> inPlace([&](IQBatchRenameDialog *dialog) {
        auto *newName = control<QLineEdit>(dialog, "newNameEdit");
        firstName = newName->text();
        newName->selectAll();
        QTest::keyClicks(newName, QStringLiteral("Trip"));
        QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    shown.click("batchButn");
    QVERIFY(inPlace.seen);
    QCOMPARE(firstName, QStringLiteral("Photo"));
    QCOMPARE(shown.tileNames(), (QStringList{"Trip_1.png", "b.png", "Trip_3.png"}));
    const QStringList renamed{folder + QStringLiteral("/Trip_1.png"), files.at(1), folder + QStringLiteral("/Trip_3.png")};
    QCOMPARE(shown.page->allFilePaths(), renamed);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().title, kDisplayName);
    QCOMPARE(boxes.seen.first().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen.first().text, files.at(1) + QStringLiteral("\r\nRename failed."));

    QString secondName;
    ModalAnswer<IQBatchRenameDialog> copy([&](IQBatchRenameDialog *dialog) {
        secondName = control<QLineEdit>(dialog, "newNameEdit")->text();
        QTest::mouseClick(control<QRadioButton>(dialog, "radioButton_2"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
    });
    shown.click("batchButn");
    QVERIFY(copy.seen);
    QCOMPARE(secondName, QStringLiteral("Trip"));
    QCOMPARE(folderEntries(copies), (QStringList{"Trip_1.png", "Trip_3.png"}));
    QCOMPARE(shown.page->allFilePaths(), renamed);
    QCOMPARE(shown.tileNames(), (QStringList{"Trip_1.png", "b.png", "Trip_3.png"}));
    QCOMPARE(boxes.seen.size(), 2); // b.png is still missing
}

// Cancel stops the worker, but the click only returns once its results are
// in: the list never names a file that has been renamed since.
void TestBrowserPage::cancelWhileRenaming()
{
    const QString folder = m_dir.filePath(QStringLiteral("many"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList files = writePictures(folder, numberedPictureNames(2000));
    QCOMPARE(files.size(), 2000);

    ShownPage shown;
    QVERIFY(shown.exposed);
    shown.page->addFiles(files);
    shown.selectAll();
    QCOMPARE(shown.selectedRows().size(), files.size());

    ModalAnswer<IQBatchRenameDialog> rename([](IQBatchRenameDialog *dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
    });
    bool upAfterCancel = false;
    ModalAnswer<JobProgressDialog> cancel([&](JobProgressDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        upAfterCancel = dialog->isVisible();
    });
    MessageBoxAnswers boxes; // none expected
    shown.click("batchButn");
    QVERIFY(rename.seen);
    if (!cancel.seen)
        QSKIP("the rename ended before Cancel could be clicked");
    QVERIFY(upAfterCancel);
    QCOMPARE(boxes.seen.size(), 0);

    const QStringList listed = shown.page->allFilePaths();
    QCOMPARE(listed.size(), files.size());
    for (const QString &path : listed)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    const QStringList entries = folderEntries(folder);
    QTest::qWait(300);
    QCOMPARE(folderEntries(folder), entries);
}

// Many files renamed in place, a few of them gone, on a page too slow to keep
// up with the worker: its progress reports queue up, and the progress update
// of one of them runs the event loop, where the "Rename failed." box opens and
// the worker's end arrives while other work on the page waits on the loop.
// Run after run the box is answered, the page stays whole and every tile that
// could be renamed shows its new name.
void TestBrowserPage::renameFailuresOnASlowPage()
{
    const QString folder = m_dir.filePath(QStringLiteral("slow"));
    QVERIFY(QDir().mkpath(folder));
    const int count = 100;
    QStringList files = writePictures(folder, numberedPictureNames(count));
    QCOMPARE(files.size(), count);

    ShownPage shown;
    QVERIFY(shown.exposed);
    GrabOnFailure grab(&shown.host);
    shown.page->addFiles(files);
    shown.selectAll();
    QStringList missing;
    for (const int row : {3, 40, 50, 80, 98}) {
        QVERIFY(QFile::remove(files.at(row)));
        missing << files.at(row);
    }
    const QString failureText = missing.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nRename failed.");

    BusyOnFirstCall busy;
    shown.page->installEventFilter(&busy);
    // Work on the page that takes a while and waits on the event loop,
    // deleting what is due (as QTest::qWait does): it runs inside the box too.
    QTimer waiting;
    connect(&waiting, &QTimer::timeout, shown.page, [] {
        QThread::usleep(200);
        QTest::qWait(0);
    });
    waiting.start(1);
    MessageBoxAnswers boxes;
    for (int run = 1; run <= 20; ++run) {
        const QString newName = QStringLiteral("Run%1").arg(run);
        ModalAnswer<IQBatchRenameDialog> rename([&newName](IQBatchRenameDialog *dialog) {
            auto *edit = control<QLineEdit>(dialog, "newNameEdit");
            edit->selectAll();
            QTest::keyClicks(edit, newName);
            QTest::mouseClick(control<QPushButton>(dialog, "convertButton"), Qt::LeftButton);
        });
        busy.armed = true;
        shown.click("batchButn");
        QVERIFY2(rename.seen, qPrintable(newName));
        QCOMPARE(boxes.seen.size(), run);
        QCOMPARE(boxes.seen.last().text, failureText);
        QTRY_VERIFY_WITH_TIMEOUT(shown.page->findChildren<JobProgressDialog *>().isEmpty(), testsupport::kWorkWaitMs);

        const QStringList listed = shown.page->allFilePaths();
        const QStringList names = shown.tileNames();
        QCOMPARE(listed.size(), files.size());
        QCOMPARE(names.size(), files.size());
        for (int row = 0; row < listed.size(); ++row) {
            const QString &name = names.at(row);
            if (missing.contains(files.at(row))) {
                QCOMPARE(listed.at(row), files.at(row));
            } else {
                QVERIFY2(QFileInfo::exists(listed.at(row)), qPrintable(listed.at(row)));
                QVERIFY2(name.startsWith(newName + QLatin1Char('_')), qPrintable(name));
            }
            QCOMPARE(name, QFileInfo(listed.at(row)).fileName());
        }
        files = listed;
        QCOMPARE(shown.countText(), QString::number(count) + QStringLiteral(" Photo(s)"));
        QCOMPARE(shown.selectedRows().size(), files.size());
        QCOMPARE(shown.buttonsEnabled(), (QList<bool>{true, true, true, true}));
    }
}

enum class Queued { RemoveClick, ConvertSelected };

void TestBrowserPage::queuedDuringRemoval_data()
{
    QTest::addColumn<int>("queued");
    QTest::newRow("a second Remove click") << int(Queued::RemoveClick);
    QTest::newRow("Convert Selected Images") << int(Queued::ConvertSelected);
}

// Each removed row lets events through: what was queued before the removal
// runs in its middle, and must not take apart what it is removing.
void TestBrowserPage::queuedDuringRemoval()
{
    QFETCH(int, queued);

    const QString folder = m_dir.filePath(QStringLiteral("removal"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList files = writePictures(folder, numberedPictureNames(250));
    QCOMPARE(files.size(), 250);

    ShownPage shown;
    QVERIFY(shown.exposed);
    GrabOnFailure grab(&shown.host);
    shown.page->addFiles(files);
    // Rows 5 to 24: a click, then Shift+Right nineteen times.
    QTest::mouseClick(shown.list()->viewport(), Qt::LeftButton, {}, shown.tileCentre(5));
    for (int i = 0; i < 19; ++i)
        QTest::keyClick(shown.list(), Qt::Key_Right, Qt::ShiftModifier);
    QList<int> twenty;
    for (int row = 5; row < 25; ++row)
        twenty << row;
    QCOMPARE(shown.selectedRows(), twenty);
    QStringList remaining = files;
    remaining.erase(remaining.begin() + 5, remaining.begin() + 25);

    QSignalSpy handed(shown.page, &IQImageBrowserFrame::browserItems);
    bool ran = false;
    QTimer::singleShot(0, shown.page, [&] {
        ran = true;
        if (Queued(queued) == Queued::RemoveClick) {
            shown.click("removeTileButn");
        } else if (QAction *action = menuAction(shown.button("convertButton"), QStringLiteral("Convert Selected Images"))) {
            action->trigger();
        }
    });
    shown.click("removeTileButn");
    QVERIFY(ran);
    QCOMPARE(shown.page->allFilePaths(), remaining);
    QCOMPARE(handed.count(), 0);
    QCOMPARE(shown.countText(), QStringLiteral("230 Photo(s)"));
}

// Adding lets events through every hundred rows; an addition that arrives
// then waits, and sees the whole first one.
void TestBrowserPage::addQueuedDuringAdding()
{
    const QString folder = m_dir.filePath(QStringLiteral("adding"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList files = writePictures(folder, numberedPictureNames(250));
    QCOMPARE(files.size(), 250);

    ShownPage shown;
    QVERIFY(shown.exposed);
    bool ran = false;
    QTimer::singleShot(0, shown.page, [&] {
        ran = true;
        shown.page->addFiles(files);
    });
    shown.page->addFiles(files);
    QTRY_VERIFY_WITH_TIMEOUT(ran, testsupport::kWorkWaitMs);
    QCOMPARE(shown.page->allFilePaths(), files);
    QCOMPARE(shown.countText(), QStringLiteral("250 Photo(s)"));
}

void TestBrowserPage::fifoAmongTheFiles_data()
{
    QTest::addColumn<bool>("swappedOnceListed");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("shown"); // in the properties panel

    QTest::newRow("a FIFO named like a photo") << false << QStringList{"b.png"} << "b.png";
    QTest::newRow("a listed photo swapped for a FIFO")
        << true << QStringList{"photo.jpg", "b.png"} << "photo.jpg";
}

// Opening a FIFO for reading waits for a writer, for good. One given to the
// page is left out of the list at once; one that takes a listed photo's place
// reads as an unreadable file. Nothing ever waits at it.
void TestBrowserPage::fifoAmongTheFiles()
{
    QFETCH(bool, swappedOnceListed);
    QFETCH(QStringList, tiles);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList files = writePictures(folder.path(), {"photo.jpg", "b.png"});
    QCOMPARE(files.size(), 2);
    std::unique_ptr<FifoWatchdog> fifo;
    const auto makeFifo = [&] {
        fifo = QFile::remove(files.first()) ? std::make_unique<FifoWatchdog>(files.first()) : nullptr;
        return fifo && fifo->made();
    };

    ShownPage page;
    QVERIFY(page.exposed);
    GrabOnFailure grab(&page.host);
    if (!swappedOnceListed)
        QVERIFY(makeFifo());
    page.page->addFiles(files);
    if (swappedOnceListed) {
        page.select({1});
        QVERIFY(makeFifo());
        page.select({0});
    }

    QVERIFY2(!fifo->released(), "the FIFO was opened for reading");
    QCOMPARE(page.tileNames(), tiles);
    QCOMPARE(page.panelFileName(), shown);
}

// The page takes no drops itself: a URL dragged over the list goes on to
// the window, which keeps the supported files and adds them.
void TestBrowserPage::dropsReachTheWindow()
{
    ShownPage shown;
    QVERIFY(shown.exposed);
    QWindow *window = shown.host.windowHandle();
    QVERIFY(window);
    QWidget *viewport = shown.list()->viewport();
    const QPoint overList = viewport->mapTo(&shown.host, viewport->rect().center());
    QVERIFY(shown.host.childAt(overList) == viewport);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("dropped.png")))});
    QDragEnterEvent enter(overList, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QCOMPARE(shown.host.enters, 1);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(overList, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QCOMPARE(shown.host.dropped, mime.urls());
}

VELLUMIX_TEST_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
