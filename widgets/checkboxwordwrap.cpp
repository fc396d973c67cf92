/*
 * Shows a check box whose text wraps. The box itself keeps only its indicator, and a
 * ClickableLabel fills it through a margin-free layout, with its text indented past the indicator.
 * A release on that label toggles the box. sizeHint() reports the height of the wrapped text at
 * the label's current width. Each resize calls updateGeometry(), so the layout asks for that
 * height again.
 */
#include "checkboxwordwrap.h"

#include "clickablelabel.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget *parent)
    : QCheckBox(parent)
    , layout(new QHBoxLayout(this))
    , label(new ClickableLabel(this))
{
    setUp();
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString &text, QWidget *parent)
    : QCheckBox(parent)
    , layout(new QHBoxLayout(this))
    , label(new ClickableLabel(text, this))
{
    setUp();
}

void CheckBoxWordWrap::setUp()
{
    // Without margins the label covers the whole box, indicator included; only its indent keeps
    // the text clear of the indicator.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);

    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator's width as the current style draws it, e.g. 13 pixels gives an indent of 13 +
    // 5 = 18.
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    label->setIndent(indicatorWidth + spacing);
    label->setWordWrap(true);

    // Minimum vertically lets the layout shrink or grow the height to what sizeHint() computes for
    // the current width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(label, SIGNAL(clicked()), this, SLOT(labelIsClicked()));
}

bool CheckBoxWordWrap::wordwrap() const
{
    return label->wordWrap();
}

void CheckBoxWordWrap::setWordwrap(bool wrap)
{
    label->setWordWrap(wrap);
}

QString CheckBoxWordWrap::text() const
{
    return label->text();
}

void CheckBoxWordWrap::setText(const QString &text)
{
    label->setText(text);
}

void CheckBoxWordWrap::labelIsClicked()
{
    // The label lies over the indicator too: a press there reaches the box
    // (the label ignores presses) but the release goes to the label, so the
    // box would stay drawn as pressed.
    setDown(false);
    // Toggles by hand because the click reached the label, not the box.
    setChecked(!isChecked());
}

QSize CheckBoxWordWrap::sizeHint() const
{
    // The area starts at the indent plus the spacing once more and ends at the label's right edge,
    // so the wrapped height fits the width the text really has.
    const QRect area(QPoint(label->indent() + spacing, 0), QPoint(label->width() - 1, label->height() - 1));
    const QRect text = label->fontMetrics().boundingRect(
        area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label->text());
    return QSize(QWidget::sizeHint().width(), text.height());
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    // A new width changes how many lines the text wraps into, so the layout must ask for
    // sizeHint() again.
    updateGeometry();
}
