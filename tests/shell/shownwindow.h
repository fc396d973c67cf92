#pragma once

#include "dialogtest.h"

#include "iqeditingframe.h"
#include "iqimagebrowserframe.h"
#include "iqwizardframe.h"
#include "mainwindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>

// The program's window, shown and active, with what the tests look at: which
// pages show, the browser's count, the menu entries, and drops as the desktop
// delivers them (to the widget under the pointer, from where the toolkit hands
// them up to the first one that takes drops).
struct ShownWindow {
    MainWindow window;
    bool active = false;

    ShownWindow()
    {
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }

    IQWizardFrame *startPage() const { return window.findChild<IQWizardFrame *>(); }
    IQImageBrowserFrame *browser() const { return window.findChild<IQImageBrowserFrame *>(); }
    // Null until the first Convert makes the page.
    IQEditingFrame *editing() const { return window.findChild<IQEditingFrame *>(); }
    QWindow *handle() const { return window.windowHandle(); }

    // The pages on screen, in layout order: "start", "browser", "editing",
    // or more than one joined by "+" when the window got mixed up.
    QString pages() const
    {
        QStringList shown;
        if (startPage()->isVisible())
            shown << QStringLiteral("start");
        if (browser()->isVisible())
            shown << QStringLiteral("browser");
        if (editing() && editing()->isVisible())
            shown << QStringLiteral("editing");
        return shown.join(QLatin1Char('+'));
    }

    // "3 Photo(s)", or empty while the browser lists nothing.
    QString count() const { return testsupport::control<QLabel>(browser(), "numberLabel")->text(); }
    int stripRows() const { return testsupport::control<QListWidget>(editing(), "fileListWidget")->count(); }

    // The menu entry with this text, in any menu of the bar.
    QAction *action(const QString &text) const
    {
        const QList<QMenu *> menus = window.menuBar()->findChildren<QMenu *>();
        for (const QMenu *menu : menus) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *entry : actions) {
                if (entry->text() == text)
                    return entry;
            }
        }
        qWarning("no menu entry %s", qPrintable(text));
        return nullptr;
    }

    // Drags data over the middle of the window; true when it was taken.
    bool dragEnter(const QMimeData *data) const
    {
        QWidget *target = underPointer();
        QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        return enter.isAccepted();
    }

    // Drags data in and drops it where it was taken; false when nothing took it.
    bool dragAndDrop(const QMimeData *data) const
    {
        if (!dragEnter(data))
            return false;
        QWidget *target = underPointer();
        QDropEvent drop(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return true;
    }

    bool dropFiles(const QStringList &paths) const { return dragAndDrop(urlData(paths).get()); }

    // The browser's Convert with the whole list selected (with part of it
    // selected the button offers a menu): every listed file goes to the
    // editing page, which reads the first one before the click returns.
    void convert() const
    {
        auto *button = testsupport::control<QPushButton>(browser(), "convertButton");
        if (button->menu())
            QTest::keyClick(testsupport::control(browser(), "listView"), Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void back() const
    {
        QTest::mouseClick(testsupport::control<QPushButton>(editing(), "backButton"), Qt::LeftButton);
    }

    static std::unique_ptr<QMimeData> urlData(const QStringList &paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << (path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

private:
    QWidget *underPointer() const
    {
        QWidget *child = window.childAt(window.rect().center());
        return child ? child : const_cast<MainWindow *>(&window);
    }
};
