/*
 * Prepares test processes before and after the application object exists, and reports whether the
 * process runs as root.
 */
#include "testsupport.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

#include <unistd.h>

namespace testsupport {

void prepareEnvironment()
{
    // A platform already set in the environment is kept; only an unset or empty one becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // Owned by the application for the whole run: the pages' catalogue and the
    // update windows' one.
    const QString catalogues[] = {QStringLiteral(":/qm/language_en.qm"), QStringLiteral(":/update/update_en.qm")};
    for (const QString &catalogue : catalogues) {
        // A catalogue that fails to load only draws a warning, so the run goes on.
        auto *translator = new QTranslator(qApp);
        if (translator->load(catalogue))
            QCoreApplication::installTranslator(translator);
        else
            qWarning("test support: the English catalogue %s is missing", qPrintable(catalogue));
    }
}

bool runningAsRoot()
{
    // Checks the effective user id, so a set-user-id run counts as root.
    return ::geteuid() == 0;
}

} // namespace testsupport
