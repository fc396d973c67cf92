// The long jobs' progress dialog: nothing but the finishing call ends it.
#include "testsupport.h"

#include "jobprogressdialog.h"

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

VELLUMIX_TEST_MAIN(TestJobProgressDialog)
#include "tst_jobprogressdialog.moc"
