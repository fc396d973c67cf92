// The start-up benchmark's reference: an empty main window of the program's
// size, driven by the same smoke hook. What any Qt window program pays to
// start on this machine.
#include "smokescreenshot.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1171, 644);
    SmokeScreenshot::armFromEnvironment(&window);
    window.show();
    return app.exec();
}
