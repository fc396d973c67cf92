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

// How long a test waits for work: a decode, a worker's answer, a page built
// or switched, an animation reaching a frame, a timer of a second or so. A
// wait ends as soon as its condition holds, so a long one costs a passing
// test nothing, while it must hold on a machine ten times slower than a
// developer's, in the sanitizer build, busy with other tests. Qt's own 5 s
// holds for what takes milliseconds; a failed QTRY waits twice as long again
// to say what would have passed, which keeps this below CTest's time-out.
inline constexpr int kWorkWaitMs = 120000;
// How long a test waits for a whole batch, a run of decodes on a pool or
// another program to finish: minutes in the sanitizer build of a slow machine.
inline constexpr int kBatchWaitMs = 600000;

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
