#pragma once

#include <QString>
#include <QTest>

namespace testsupport {

// Sets up the process the way every test expects: offscreen platform, test-mode
// standard paths (never the user's folders), the fusion style and the English
// catalogues. Call before constructing the application object.
void prepareEnvironment();
// After the application object exists: style and catalogues.
void prepareApplication();

// True when running as root, where permission-based failures do not happen.
bool runningAsRoot();

} // namespace testsupport

// Shared main: the application object the widgets need, set up as above.
#define VELLUMIX_TEST_MAIN(TestObject)                  \
    int main(int argc, char **argv)                      \
    {                                                    \
        testsupport::prepareEnvironment();               \
        QApplication app(argc, argv);                    \
        testsupport::prepareApplication();               \
        TestObject tc;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&tc, argc, argv);            \
    }

#include <QApplication>
