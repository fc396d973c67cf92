/*
 * Shows a path in a line edit, shortened in its middle to the width of the edit's text area. A
 * PathElider child of the edit, found again by its object name, keeps the whole path and puts it
 * in the tool tip. It shortens the text again each time the edit is resized, polished or given
 * another font or style. lineEditTextArea() rebuilds the frame option the line edit style uses,
 * which gives the width available for the text.
 */
#include "pathfield.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Keeps the whole path and shortens the edit's text to the edit's width.
class PathElider : public QObject
{
public:
    explicit PathElider(QLineEdit *edit)
        : QObject(edit)
        , edit(edit)
    {
        setObjectName(QStringLiteral("pathElider"));
        // The elider watches its own edit, so size and font changes reach update() without the
        // caller doing anything.
        edit->installEventFilter(this);
    }

    void setPath(const QString &path)
    {
        this->path = path;
        edit->setToolTip(path);
        update();
    }

    QString path;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each of these events can change the text area's width or the font metrics the elision
        // depends on.
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        // One pixel more for the end of the text, where the cursor would stand.
        const int width = lineEditTextArea(edit).width() - 1;
        const QString text = edit->fontMetrics().elidedText(path, Qt::ElideMiddle, width);
        // Left alone when the shortened text is unchanged, so an event that moves nothing does not
        // reset the edit's text and cursor.
        if (text != edit->text())
            edit->setText(text);
    }

    QLineEdit *edit;
};

PathElider *elider(const QLineEdit *edit)
{
    // Looks among direct children only and by name, so each edit has one elider at most.
    return edit->findChild<PathElider *>(QStringLiteral("pathElider"), Qt::FindDirectChildrenOnly);
}

} // namespace

void showPath(QLineEdit *edit, const QString &path)
{
    PathElider *shortener = elider(edit);
    // Made on the first call and owned by the edit; later calls reuse it.
    if (!shortener)
        shortener = new PathElider(edit);
    shortener->setPath(path);
}

QString shownPath(const QLineEdit *edit)
{
    const PathElider *shortener = elider(edit);
    return shortener ? shortener->path : QString();
}

QRect lineEditTextArea(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // A frameless edit has no frame width, so the contents area is not shrunk for one.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Two pixels come off each end, the space a line edit keeps free beside its text.
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}
