// The vellumix program: the application object, the start steps, the one
// window and the event loop.
#include "applicationstart.h"
#include "imageallocationlimit.h"
#include "mainwindow.h"
#include "singleinstanceapplication.h"
#include "smokescreenshot.h"

int main(int argc, char **argv)
{
    // This platform has no version resource for the toolkit to read; the
    // single-instance key, the update check's User-Agent and its comparison
    // need the version as soon as the application object exists.
    QCoreApplication::setApplicationVersion(programVersion());
    // A second copy for the same user announces itself to the first and
    // ends here with status 0.
    SingleInstanceApplication app(argc, argv, false, SingleInstanceApplication::PerUser, 1000);
    applyImageAllocationLimit();
    setUpApplication();

    MainWindow window;
    SmokeScreenshot::armFromEnvironment(&window);
    window.showAndCheckForUpdates();
    centreOnPrimaryScreen(&window);
    return app.exec();
}
