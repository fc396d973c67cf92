#pragma once

#include <QApplication>
#include <QObject>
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

} // namespace testsupport
