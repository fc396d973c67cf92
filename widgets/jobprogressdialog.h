#pragma once

#include <QProgressDialog>

class QLabel;
class QPushButton;

// The window-modal progress dialog of a long job run by a worker thread
// (batch rename, batch conversion, Save As). It stays up for as long as the
// worker runs: Cancel, Escape and close requests never hide it, so its exec()
// only returns once the worker's results have been handled.
//
// With a Cancel button, the first request to cancel (the button, Escape or a
// close request) emits canceled() once and disables the button; the worker is
// expected to stop and then finish. Without one, such requests do nothing.
// Reaching the maximum neither resets nor closes the dialog. Only finish(),
// connected to the worker's finished signal, closes it and ends exec().
//
// Built the way every long job's dialog is: reset after construction,
// window-modal, shown after 5 ms, 320 to 480 pixels wide, no close button.
// A label too long for the dialog (the path of the file at work) loses its
// middle instead of being cut at the dialog's edges, and the whole text is
// then the label's tool tip.
class JobProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    // An empty cancelButtonText gives a dialog without a Cancel button.
    JobProgressDialog(const QString &labelText, const QString &cancelButtonText, int minimum, int maximum,
                      QWidget *parent);

    // Whether canceled() was emitted. Hides the base class's flag, which only
    // its own cancel() sets, and that would hide the dialog.
    bool wasCanceled() const;

    // A worker's progress, delivered queued: the bar's value, and the label's
    // text when given. Ignored once cancelled or finished. Safe to call from
    // inside the event loop that an earlier call runs (see the .cpp).
    void showProgress(int value);
    void showProgress(int value, const QString &labelText);

    // An exec() after finish() returns at once.
    int exec() override;
    // Close requests and Escape end up here: they ask to cancel.
    void reject() override;
    // Both refused until finish(): hiding would end exec().
    void done(int result) override;
    void setVisible(bool visible) override;

public slots:
    // Closes the dialog for good and ends its exec(); Rejected when it was
    // cancelled, else Accepted.
    void finish();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestCancel();
    void showLabel(const QString &text);
    void fitLabel(int width);
    QString shortenedLabel(int width);
    int widestLabel() const;

    QLabel *label = nullptr;
    // The label's text before shortening.
    QString wholeLabel;
    QPushButton *cancelButton = nullptr;
    bool canceledOnce = false;
    bool finished = false;
    // The latest report not shown yet, and whether a showProgress() further
    // down the stack is showing reports.
    int pendingValue = 0;
    QString pendingLabel;
    bool valuePending = false;
    bool labelPending = false;
    bool showingProgress = false;
};
