/*
 * Installs one application-wide event filter that adds Qt::AlignAbsolute to each QLabel's
 * alignment when the label is polished.
 */
#include "labelalignment.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

// Marks each label's alignment absolute as it is polished, before it is
// first shown.
class LabelAlignmentKeeper : public QObject
{
public:
    explicit LabelAlignmentKeeper(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("labelAlignmentKeeper"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish comes before the first show, so the label's first layout already uses the
        // absolute alignment.
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                label->setAlignment(label->alignment() | Qt::AlignAbsolute);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepLabelAlignment()
{
    // The keeper's object name shows that it is already installed, so a second call returns here.
    if (!qApp || qApp->findChild<QObject *>(QStringLiteral("labelAlignmentKeeper"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new LabelAlignmentKeeper(qApp));
}
