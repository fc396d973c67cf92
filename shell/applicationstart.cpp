/*
 * Collects the start-up steps that main runs around the application object, so that they can also
 * be run on their own. setUpApplication applies the font, display name, style, translations and
 * reader meta types in a fixed order. The other helpers place a window and give an update centre
 * this product's details.
 */
#include "applicationstart.h"

#include "languages.h"
#include "qheicmovie.h"
#include "qicnsmovie.h"
#include "qicomovie.h"
#include "qstdmovie.h"
#include "updatecenter.h"
#include "updatesupport.h"

#include <QApplication>
#include <QMetaType>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

namespace {

// qRegisterNormalizedMetaType expects an already normalized name, so the given spelling is
// normalized first; lookups by that name string then find Reader.
template<typename Reader>
void registerByName(const char *name)
{
    qRegisterNormalizedMetaType<Reader>(QMetaObject::normalizedType(name));
}

} // namespace

QString productDisplayName()
{
    return QStringLiteral("Quillfern Vellumix");
}

QString programVersion()
{
    // Set by shell/CMakeLists.txt from the project's VERSION.
    return QStringLiteral(VELLUMIX_PROGRAM_VERSION);
}

QFont applicationFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

void registerReaderMetaTypes()
{
    registerByName<QHEICMovie>("QHEICMovie");
    registerByName<QStdMovie>("QStdMovie");
    registerByName<QIcnsMovie>("QIcnsMovie");
    registerByName<QIcoMovie>("QIcoMovie");
}

void setUpApplication()
{
    QApplication::setFont(applicationFont());
    QGuiApplication::setApplicationDisplayName(productDisplayName());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadTranslations();
    registerReaderMetaTypes();
}

// Example: a 1920x1080 screen and an 800x600 window give (560, 240).
QPoint centredWindowPosition(const QSize &screen, const QSize &window)
{
    // C++ integer division truncates toward zero: -147 / 2 is -73.
    return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

void centreOnPrimaryScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps its current position.
    if (!screen)
        return;
    window->move(centredWindowPosition(screen->size(), window->size()));
}

void registerForUpdates(UpdateCenter *updater, const QString &url)
{
    // All three settings are keyed by the same url, so they describe one module entry in the
    // updater.
    updater->setModuleName(url, productDisplayName());
    updater->setModuleChannel(url, updateChannel());
    updater->setDownloadDir(url, updateDownloadFolder());
}
