#include "jobprogressdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int showAfterMs = 5;
constexpr int narrowest = 320;
constexpr int widest = 480;

} // namespace

JobProgressDialog::JobProgressDialog(const QString &labelText, const QString &cancelButtonText, int minimum,
                                     int maximum, QWidget *parent)
    : QProgressDialog(labelText, QString(), minimum, maximum, parent)
    , label(findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
{
    // Reaching the maximum would reset the bar and hide the dialog while the
    // worker may still be delivering its results.
    setAutoReset(false);
    setAutoClose(false);
    // The base starts its show timer at construction; the job shows the
    // dialog itself.
    reset();
    // The base connects canceled() to its cancel(), which hides the dialog.
    disconnect(this, &QProgressDialog::canceled, this, nullptr);
    if (!cancelButtonText.isEmpty()) {
        cancelButton = new QPushButton(cancelButtonText, this);
        setCancelButton(cancelButton);
        // The base wires the button straight to canceled(), once per click.
        disconnect(cancelButton, &QAbstractButton::clicked, this, nullptr);
        connect(cancelButton, &QAbstractButton::clicked, this, &JobProgressDialog::requestCancel);
    }
    // Flags first: changing them re-creates the window, modality after.
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(showAfterMs);
    setMinimumWidth(narrowest);
    setMaximumWidth(widest);
    // The label is shortened again whenever the dialog's layout gives it
    // another width or the style sheet another font.
    label->installEventFilter(this);
    showLabel(labelText);
}

bool JobProgressDialog::wasCanceled() const
{
    return canceledOnce;
}

void JobProgressDialog::showProgress(int value, const QString &labelText)
{
    pendingLabel = labelText;
    labelPending = true;
    showProgress(value);
}

// setValue() of a window-modal progress dialog runs the event loop. In there
// come the next reports, the worker's results with whatever boxes they open,
// and the worker's end, which finishes the dialog. So the label is set before
// the value, a report that arrives meanwhile only leaves its value for the
// call further down the stack (rather than nesting one more event loop per
// queued report), and after each setValue() the dialog is checked again
// before anything touches it.
void JobProgressDialog::showProgress(int value)
{
    if (canceledOnce || finished)
        return;
    pendingValue = value;
    valuePending = true;
    if (showingProgress)
        return;
    const QPointer<JobProgressDialog> self(this);
    showingProgress = true;
    while (valuePending && !canceledOnce && !finished) {
        valuePending = false;
        if (labelPending) {
            labelPending = false;
            showLabel(pendingLabel);
        }
        setValue(pendingValue);
        if (!self)
            return;
    }
    showingProgress = false;
}

int JobProgressDialog::exec()
{
    if (finished)
        return result();
    return QProgressDialog::exec();
}

void JobProgressDialog::finish()
{
    if (finished)
        return;
    finished = true;
    done(canceledOnce ? QDialog::Rejected : QDialog::Accepted);
}

void JobProgressDialog::reject()
{
    requestCancel();
}

void JobProgressDialog::done(int result)
{
    if (finished)
        QProgressDialog::done(result);
}

void JobProgressDialog::setVisible(bool visible)
{
    // Shown until finish(), never again after it.
    if (visible != finished)
        QProgressDialog::setVisible(visible);
}

bool JobProgressDialog::event(QEvent *event)
{
    // The base gives its Cancel button an Escape shortcut that emits
    // canceled() at every press. Claimed here, Escape arrives as a key press
    // instead, which the dialog turns into reject().
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    return QProgressDialog::event(event);
}

void JobProgressDialog::closeEvent(QCloseEvent *event)
{
    // Past the base class, whose handler emits canceled().
    if (finished) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    requestCancel();
}

bool JobProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == label && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitLabel(label->contentsRect().width() - 2 * label->margin());
    return QProgressDialog::eventFilter(watched, event);
}

// Shortened to the widest label first: the dialog then grows to fit it, up
// to its maximum width, and the label's resize fits it to what it got.
void JobProgressDialog::showLabel(const QString &text)
{
    wholeLabel = text;
    setLabelText(shortenedLabel(widestLabel()));
}

void JobProgressDialog::fitLabel(int width)
{
    // Straight into the label: the dialog keeps the size it has.
    const QString shown = shortenedLabel(std::min(width, widestLabel()));
    if (shown != label->text())
        label->setText(shown);
}

QString JobProgressDialog::shortenedLabel(int width)
{
    const QString shown = label->fontMetrics().elidedText(wholeLabel, Qt::ElideMiddle, width);
    label->setToolTip(shown == wholeLabel ? QString() : wholeLabel);
    return shown;
}

// The dialog lays its label out across its width less the side margins.
int JobProgressDialog::widestLabel() const
{
    const int sides = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this)
                      + style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    const QMargins inside = label->contentsMargins();
    return maximumWidth() - sides - inside.left() - inside.right() - 2 * label->margin();
}

void JobProgressDialog::requestCancel()
{
    if (!cancelButton || canceledOnce)
        return;
    canceledOnce = true;
    cancelButton->setEnabled(false);
    emit canceled();
}
