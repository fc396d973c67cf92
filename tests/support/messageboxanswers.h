#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace testsupport {

// Answers every message box that comes up, in turn, with the next button of a
// list, and keeps what each box said. A box beyond the list is closed through
// its escape button (or No, Cancel, Close), so a test that expects no box
// fails on what it saw instead of hanging. Polls from a timer because each box
// only appears inside the exec() of whatever opened it.
class MessageBoxAnswers : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit MessageBoxAnswers(QList<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswers::poll);
        m_timer.start(20);
    }

    QList<Seen> seen;

    QStringList texts() const
    {
        QStringList list;
        for (const Seen &box : seen)
            list << box.text;
        return list;
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        seen.append({box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->standardButtons(),
                     box->standardButton(box->defaultButton())});
        QAbstractButton *button = nullptr;
        if (seen.size() <= m_answers.size())
            button = box->button(m_answers.at(seen.size() - 1));
        for (auto fallback : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Close}) {
            if (!button)
                button = box->button(fallback);
        }
        if (!button)
            button = box->escapeButton();
        if (button)
            button->click();
        else
            box->close();
    }

    QList<QMessageBox::StandardButton> m_answers;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

} // namespace testsupport
