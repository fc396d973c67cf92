// The long jobs' progress dialog: nothing but the finishing call ends it.
#include "testsupport.h"

#include "textfit.h"

#include "jobprogressdialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

// Where a user's key goes: the dialog's focus widget, else the dialog.
QWidget *keyTarget(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == dialog || dialog->isAncestorOf(focus)) ? focus : dialog;
}

// Runs the steps one by one from the event loop, each on a later turn of it,
// then calls `last`.
void runSteps(QObject *context, QList<std::function<void()>> steps, std::function<void()> last)
{
    if (steps.isEmpty()) {
        QTimer::singleShot(20, context, last);
        return;
    }
    const std::function<void()> step = steps.takeFirst();
    QTimer::singleShot(20, context, [context, step, steps, last] {
        step();
        runSteps(context, steps, last);
    });
}

} // namespace

class TestJobProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void onlyFinishEndsExec_data();
    void onlyFinishEndsExec();
    void finishBeforeExec();
    void longLabel_data();
    void longLabel();
};

void TestJobProgressDialog::onlyFinishEndsExec_data()
{
    QTest::addColumn<QString>("cancelText");

    QTest::newRow("with a Cancel button") << QStringLiteral("Cancel");
    QTest::newRow("without a Cancel button") << QString();
}

// Inside exec: a Cancel click, Escape, close() and reaching the maximum, in
// turn; after each the dialog must still be up and exec running.
void TestJobProgressDialog::onlyFinishEndsExec()
{
    QFETCH(QString, cancelText);
    const bool withButton = !cancelText.isEmpty();

    QWidget page;
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *dialog = new JobProgressDialog(QStringLiteral("Rename"), cancelText, 0, 10, &page);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QPushButton *button = dialog->findChild<QPushButton *>();
    QCOMPARE(button != nullptr, withButton);
    QSignalSpy canceled(dialog, &QProgressDialog::canceled);

    // What was wrong after each request, empty when all went well.
    QStringList log;
    const auto expectStillUp = [&](const QString &after) {
        if (!dialog->isVisible())
            log << QStringLiteral("hidden after ") + after;
        // With a button the first request cancels; nothing cancels twice.
        if (canceled.count() != (withButton ? 1 : 0) || dialog->wasCanceled() != withButton)
            log << QStringLiteral("%1 canceled signals after %2").arg(canceled.count()).arg(after);
    };
    QList<std::function<void()>> requests;
    if (withButton)
        requests << [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            expectStillUp(QStringLiteral("the Cancel click"));
            if (button->isEnabled())
                log << QStringLiteral("Cancel still enabled");
        };
    requests << [&] {
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
        expectStillUp(QStringLiteral("Escape twice"));
    };
    requests << [&] {
        dialog->close();
        expectStillUp(QStringLiteral("close()"));
    };
    requests << [&] {
        dialog->setValue(dialog->maximum());
        expectStillUp(QStringLiteral("the maximum"));
    };
    bool finishedFromTimer = false;
    runSteps(dialog, requests, [&] {
        finishedFromTimer = true;
        dialog->finish();
    });
    // A dialog that ignored finish() must not hang the test.
    const QPointer<JobProgressDialog> guard(dialog);
    QTimer::singleShot(20000, &page, [&] {
        if (guard && guard->isVisible())
            guard->QDialog::setVisible(false);
    });

    const int result = dialog->exec();

    QVERIFY2(log.isEmpty(), qPrintable(log.join(QStringLiteral("; "))));
    QVERIFY(finishedFromTimer);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(result, withButton ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(canceled.count(), withButton ? 1 : 0);
    delete dialog;
}

// A worker that is done before the job reaches exec() must not leave the
// user in front of a dialog nothing will close.
void TestJobProgressDialog::finishBeforeExec()
{
    QWidget page;
    JobProgressDialog dialog(QStringLiteral("Rename"), QStringLiteral("Cancel"), 0, 3, &page);
    dialog.finish();
    QTimer::singleShot(5000, &dialog, [&] {
        if (dialog.isVisible())
            dialog.QDialog::setVisible(false);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestJobProgressDialog::longLabel_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("beforeShown");

    const QString deep = QStringLiteral("/home/someone/Pictures/Holidays 2026/Family album for the website/"
                                        "Selected for printing/Converted copies in full size/IMG_0001.jpg");
    QTest::newRow("short path") << QStringLiteral("/tmp/IMG_0001.jpg") << true << false;
    QTest::newRow("path far wider than the dialog") << deep << false << false;
    QTest::newRow("path far wider, set before the dialog shows") << deep << false << true;
}

// The label shows the file at work: a path too long for the widest dialog
// keeps its start and its file name, loses its middle, and is whole in the
// tool tip; nothing of it is cut at the dialog's edges, also when the dialog
// gets narrower.
void TestJobProgressDialog::longLabel()
{
    QFETCH(QString, path);
    QFETCH(bool, whole);
    QFETCH(bool, beforeShown);

    QWidget page;
    page.resize(900, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    JobProgressDialog dialog(QStringLiteral("Convert"), QStringLiteral("Cancel"), 0, 3, &page);
    if (beforeShown)
        dialog.showProgress(1, path);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!beforeShown)
        dialog.showProgress(1, path);
    QCoreApplication::processEvents();

    const auto *label = dialog.findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY(dialog.width() <= 480);
    if (whole) {
        QCOMPARE(label->text(), path);
        QCOMPARE(label->toolTip(), QString());
    } else {
        QVERIFY2(label->text().startsWith(QStringLiteral("/home/someone/"))
                     && label->text().endsWith(QStringLiteral("/IMG_0001.jpg"))
                     && label->text().contains(QChar(0x2026)),
                 qPrintable(label->text()));
        QCOMPARE(label->toolTip(), path);
    }
    const auto overflows = [&dialog] {
        QStringList lines;
        for (const testsupport::TextOverflow &overflow : testsupport::textOverflows(&dialog))
            lines << testsupport::describeOverflow(overflow);
        return lines.join(QLatin1Char('\n'));
    };
    QCOMPARE(overflows(), QString());

    dialog.resize(320, dialog.height());
    QCoreApplication::processEvents();
    QCOMPARE(overflows(), QString());
    dialog.finish();
}

VELLUMIX_TEST_MAIN(TestJobProgressDialog)
#include "tst_jobprogressdialog.moc"
