#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class UpdateCenter;

// What main sets up around the application object, step by step, so that the
// tests can run the same steps on their own application object. GUI thread.
//
// The HEIF and camera-raw image plug-ins are static plug-ins that the build
// links into the imaging core; their import initializers register them before
// main runs, so nothing here registers them again. WebP comes from the
// system's shared image plug-in, which the toolkit loads from its plug-in
// folder on demand.

// "Quillfern Vellumix": the program's name in the title bar, the About box and
// the update windows.
QString productDisplayName();

// The program's four-part version, the build's project version. This platform
// has no version resource for the toolkit to read, so main hands it to
// QCoreApplication::setApplicationVersion before the application object
// exists; the single-instance key, the update check's User-Agent and its
// version comparison all depend on it.
QString programVersion();

// "Arial" at 13 pixels (a pixel size: the same height on every screen).
QFont applicationFont();

// Registers the four multi-frame readers as value meta types under their own
// names: "QHEICMovie", "QStdMovie", "QIcnsMovie", "QIcoMovie".
void registerReaderMetaTypes();

// The steps between the application object and the main window, in order:
// the application font, the display name, the fusion style, the catalogues of
// the chosen language and the readers' meta types.
void setUpApplication();

// Where a window of the given size stands centred on a screen of the given
// size. Integer halves, truncated toward zero; a window larger than the
// screen gets negative offsets and keeps them.
QPoint centredWindowPosition(const QSize &screen, const QSize &window);

// Moves a shown window to the centre of the primary screen's whole area (not
// its available area), measured by the window's client size.
void centreOnPrimaryScreen(QWidget *window);

// Tells the updater who asks at the manifest url: the product's name, its
// update channel and the folder that downloads go to.
void registerForUpdates(UpdateCenter *updater, const QString &url);
