#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Answers the next modal window of type Modal (a file dialog, a question box,
// a progress dialog) once it shows. Polls from a timer because such a window
// only appears inside the exec() of whatever opened it.
template<typename Modal>
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(Modal *)> answer)
        : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
        m_timer.start(20);
    }

    bool seen = false;

private:
    void poll()
    {
        auto *modal = qobject_cast<Modal *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        m_timer.stop();
        seen = true;
        m_answer(modal);
    }

    std::function<void(Modal *)> m_answer;
    QTimer m_timer;
};

// What a file dialog showed, kept for checking after it closed.
struct DialogLook {
    QString title;
    QStringList nameFilters;
    QString directory;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

inline DialogLook lookAt(const QFileDialog *dialog)
{
    return {dialog->windowTitle(), dialog->nameFilters(), dialog->directory().absolutePath(),
            dialog->fileMode(), dialog->acceptMode()};
}

// Types names into the dialog's own name field, as a user would, and accepts.
inline std::function<void(QFileDialog *)> typeAndAccept(const QStringList &names)
{
    return [names](QFileDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit) {
            if (names.size() == 1)
                edit->setText(names.first());
            else if (names.size() > 1)
                edit->setText(QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
        }
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
        // Still open when a question was answered "No": give up cleanly.
        if (dialog->isVisible())
            dialog->reject();
    };
}

} // namespace testsupport
