#include "testsupport.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

#include <unistd.h>

namespace testsupport {

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // Owned by the application for the whole run.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral(":/qm/language_en.qm")))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("test support: the English catalogue is missing");
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace testsupport
