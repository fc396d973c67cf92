#include "textfit.h"

#include "pathfield.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

// A horizontal stretch of the window, in window coordinates, ends included.
struct Span {
    int left;
    int right;
    int width() const { return right - left + 1; }
};

// Where a text line of the widget can be seen: the stretches of its band
// (window rows top to bottom) that its ancestors do not clip and that no
// widget stacked above it (a later sibling of it or of an ancestor) covers.
// A scroll area clips only sideways here: the test looks at all of a page,
// also what the user scrolls to.
QList<Span> visibleSpans(const QWidget *widget, const QWidget *window, int left, int right, int top, int bottom)
{
    QList<Span> spans = {{left, right}};
    const auto clip = [&spans](int from, int to) {
        QList<Span> kept;
        for (Span span : std::as_const(spans)) {
            span.left = std::max(span.left, from);
            span.right = std::min(span.right, to);
            if (span.left <= span.right)
                kept << span;
        }
        spans = kept;
    };
    const auto cover = [&spans](int from, int to) {
        QList<Span> kept;
        for (const Span &span : std::as_const(spans)) {
            if (to < span.left || from > span.right) {
                kept << span;
                continue;
            }
            if (span.left < from)
                kept << Span{span.left, from - 1};
            if (span.right > to)
                kept << Span{to + 1, span.right};
        }
        spans = kept;
    };

    for (const QWidget *level = widget; level; level = level->parentWidget()) {
        const QRect area(level->mapTo(window, QPoint(0, 0)), level->size());
        clip(area.left(), area.right());
        if (level == window)
            break;
        const QObjectList siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (!above || above->isWindow() || !above->isVisible())
                continue;
            const QRect covered(above->mapTo(window, QPoint(0, 0)), above->size());
            if (covered.bottom() >= top && covered.top() <= bottom)
                cover(covered.left(), covered.right());
        }
    }
    return spans;
}

// A text drawn in rect (widget coordinates) fits when one visible stretch
// holds it whole; the width it got is that of the stretch at its start, or
// what is left of the widget's own rectangle when nothing of it shows.
struct Placement {
    bool fits;
    int available;
};

Placement place(const QWidget *widget, const QWidget *window, const QRect &area, const QRect &text)
{
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    const QRect band = text.translated(origin);
    const QRect room = area.translated(origin);
    const QList<Span> spans = visibleSpans(widget, window, room.left(), room.right(), band.top(), band.bottom());
    int available = 0;
    for (const Span &span : spans) {
        if (span.left <= band.left() && band.right() <= span.right)
            return {true, span.width()};
        available = std::max(available, span.width());
    }
    return {false, available};
}

QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const QWidget *parent = widget->parentWidget();
    QString name = QLatin1String(widget->metaObject()->className());
    if (parent && !parent->objectName().isEmpty())
        name = parent->objectName() + QLatin1Char('/') + name;
    return name;
}

// The text as a button shows it: "&&" is an ampersand, a single "&" marks
// the accelerator and is not drawn.
QString shownButtonText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

class Checker
{
public:
    explicit Checker(QWidget *window)
        : window(window)
    {
    }

    QList<TextOverflow> run()
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : std::as_const(widgets)) {
            if (!widget->isVisible() || (widget->isWindow() && widget != window))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                checkButton(button);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                checkCombo(combo);
            else if (auto *spin = qobject_cast<QSpinBox *>(widget))
                checkSpinBox(spin);
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                checkLineEdit(edit);
            else if (auto *table = qobject_cast<QTableView *>(widget))
                checkTable(table);
        }
        return found;
    }

private:
    void report(const QString &object, const QString &text, int needed, int available,
                const QString &problem = QString())
    {
        found.append({object, text, needed, available, problem});
    }

    // One line of text of this width, placed in area by the alignment.
    void checkLine(const QWidget *widget, const QString &object, const QString &text, int needed, const QRect &area,
                   Qt::Alignment alignment, int lineHeight)
    {
        const QRect line = QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(needed, lineHeight), area);
        const Placement placement = place(widget, window, area, line);
        if (!placement.fits || needed > area.width())
            report(object, text, needed, std::min(placement.available, area.width()));
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                            -label->margin());
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich || label->wordWrap()) {
            checkBlock(label, text, rich, area);
            return;
        }
        const QFontMetrics metrics = label->fontMetrics();
        const int needed = widestLine(metrics, text);
        // As the label itself decides: an alignment to the left or right is
        // mirrored for a text that runs right to left.
        const Qt::LayoutDirection textDirection = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment drawn = QStyle::visualAlignment(textDirection, label->alignment());
        const Qt::Alignment meant = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        checkLine(label, nameOf(label), text, needed, area, drawn, metrics.height() * lines);
        if ((drawn & Qt::AlignHorizontal_Mask) != (meant & Qt::AlignHorizontal_Mask) && needed < area.width())
            report(nameOf(label), text, needed, area.width(),
                   QStringLiteral("drawn at the other side of its label"));
    }

    // A text that wraps fits when every word does and the lines fit the height.
    void checkBlock(QLabel *label, const QString &text, bool rich, const QRect &area)
    {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        const int longest = int(std::ceil(document.idealWidth()));
        if (label->wordWrap())
            document.setTextWidth(area.width());
        const int needed = int(std::ceil(label->wordWrap() ? document.idealWidth() : longest));
        const int height = int(std::ceil(document.size().height()));
        const Placement placement = place(label, window, area, QRect(area.topLeft(), QSize(std::min(needed, area.width()), 1)));
        if (needed > area.width() || !placement.fits)
            report(nameOf(label), document.toPlainText(), needed, std::min(area.width(), placement.available));
        else if (height > area.height() + 1)
            report(nameOf(label), document.toPlainText(), height, area.height(),
                   QStringLiteral("its lines are taller than the label"));
    }

    void checkButton(QAbstractButton *button)
    {
        const QString text = shownButtonText(button->text());
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(button))
            return;
        QRect area = button->style()->subElementRect(contents, &option, button);
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        auto *push = qobject_cast<QPushButton *>(button);
        if (push && push->menu())
            area.setRight(area.right() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
        const Qt::Alignment alignment = push ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        checkLine(button, nameOf(button), text, needed, area, alignment, button->fontMetrics().height());
        // A button draws its text in its own direction, not in the text's: a
        // sentence that runs right to left and ends in a neutral sign (a full
        // stop) gets that sign at its right end, where it begins.
        const QChar::Direction last = text.back().direction();
        if (text.isRightToLeft() && button->layoutDirection() == Qt::LeftToRight
            && (last == QChar::DirON || last == QChar::DirCS || last == QChar::DirES || last == QChar::DirET))
            report(nameOf(button), text, needed, area.width(),
                   QStringLiteral("its closing sign is drawn where the sentence begins"));
    }

    void checkCombo(QComboBox *combo)
    {
        if (qobject_cast<QFontComboBox *>(combo))
            return; // the system's font names, not the program's texts
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The label is drawn a pixel in from each side of the field.
        const QRect area = combo->style()
                               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                               .adjusted(1, 0, -1, 0);
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            int needed = combo->fontMetrics().horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                needed += combo->iconSize().width() + 4;
            checkLine(combo, QStringLiteral("%1[%2]").arg(nameOf(combo)).arg(i), text, needed, area,
                      Qt::AlignLeft | Qt::AlignVCenter, combo->fontMetrics().height());
        }
    }

    // The widest value it takes, and arrows that have a place of their own.
    void checkSpinBox(QSpinBox *spin)
    {
        QLineEdit *edit = spin->findChild<QLineEdit *>();
        if (!edit)
            return;
        const QString text = spin->prefix() + QString::number(spin->maximum()) + spin->suffix();
        checkEditText(edit, nameOf(spin), text, spin->alignment());
        if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons)
            return;
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                             | QStyle::SC_SpinBoxDown;
        option.frame = spin->hasFrame();
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        // Arrows narrower than a digit are still drawn, over the digits.
        const int digit = spin->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        if (up.width() < digit)
            report(nameOf(spin), text, digit, up.width(), QStringLiteral("its arrows lie over its text"));
    }

    void checkLineEdit(QLineEdit *edit)
    {
        if (!edit->isReadOnly() || edit->text().isEmpty() || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
            || qobject_cast<QComboBox *>(edit->parentWidget()))
            return;
        checkEditText(edit, nameOf(edit), edit->text(), edit->alignment());
    }

    void checkEditText(QLineEdit *edit, const QString &object, const QString &text, Qt::Alignment alignment)
    {
        // One pixel more for the end of the text, where the cursor stands.
        const int needed = edit->fontMetrics().horizontalAdvance(text) + 1;
        checkLine(edit, object, text, needed, lineEditTextArea(edit),
                  QStyle::visualAlignment(edit->layoutDirection(), alignment), edit->fontMetrics().height());
    }

    // Headers and cells of every column, which all must show within the
    // table's viewport: a column behind a scroll bar is not read.
    void checkTable(QTableView *table)
    {
        const QAbstractItemModel *model = table->model();
        const QHeaderView *header = table->horizontalHeader();
        if (!model)
            return;
        const QWidget *viewport = table->viewport();
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const int rows = std::min(model->rowCount(), 50);
        if (header->length() > viewport->width()) {
            QStringList titles;
            for (int column = 0; column < model->columnCount(); ++column)
                titles << model->headerData(column, Qt::Horizontal).toString();
            report(nameOf(table), titles.join(QLatin1String(" | ")), header->length(), viewport->width(),
                   QStringLiteral("its columns are wider than the table"));
        }
        for (int column = 0; column < model->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const int start = header->sectionViewportPosition(column);
            const int shownRight = std::min(start + header->sectionSize(column), viewport->width());
            const int shown = std::max(0, shownRight - std::max(start, 0));
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            const int titleNeeded = header->fontMetrics().horizontalAdvance(title) + 2 * headerMargin;
            if (header->isVisible() && titleNeeded > shown)
                report(QStringLiteral("%1 header %2").arg(nameOf(table)).arg(column), title, titleNeeded, shown);
            for (int row = 0; row < rows; ++row) {
                const QString text = model->index(row, column).data().toString();
                const int needed = table->fontMetrics().horizontalAdvance(text) + 2 * cellMargin;
                if (!text.isEmpty() && needed > shown)
                    report(QStringLiteral("%1[%2,%3]").arg(nameOf(table)).arg(row).arg(column), text, needed,
                           shown);
            }
        }
    }

    QWidget *window;
    QList<TextOverflow> found;
};

} // namespace

QList<TextOverflow> textOverflows(QWidget *window)
{
    return Checker(window).run();
}

QString describeOverflow(const TextOverflow &overflow)
{
    QStringList fields = {overflow.object, overflow.text, QString::number(overflow.needed),
                          QString::number(overflow.available)};
    if (!overflow.problem.isEmpty())
        fields << overflow.problem;
    QString line = fields.join(QLatin1Char('\t'));
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return line;
}

} // namespace testsupport
