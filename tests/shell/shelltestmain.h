#pragma once

#include "applicationstart.h"
#include "imageallocationlimit.h"
#include "testsupport.h"

#include <QApplication>
#include <QLocale>

// Shared main of the tests that need the program's own start: the version set
// before the application object, then, as main does, the readers' allocation
// limit and the start steps on it (font, display name, style, catalogues,
// meta types). The language is English whatever the
// machine's, so that the catalogue the steps install is the English one.
#define VELLUMIX_SHELL_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                             \
    {                                                                           \
        testsupport::prepareEnvironment();                                      \
        QCoreApplication::setApplicationVersion(programVersion());              \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  \
        QApplication app(argc, argv);                                           \
        applyImageAllocationLimit();                                            \
        setUpApplication();                                                     \
        TestObject tc;                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                              \
        return QTest::qExec(&tc, argc, argv);                                   \
    }
