/*
 * Builds a section whose header is a flat, see-through push button holding an indent spacer, the
 * arrow label and the title, laid out above a content area that a header click shows or hides.
 * setContent fills in the title and the content and sets the starting state, and expand and
 * collapse keep the expanded flag and the arrow picture in step. The switch check box reports its
 * changes through statusChanged with the section's name unless setStatus silences it. Every path
 * that changes the switch refreshes its tool tip.
 */
#include "qtoolboxwidget.h"
#include "ui_qtoolboxwidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString expandedArrowPath = QStringLiteral(":/kv/icon/Icon_ex.png");
const QString collapsedArrowPath = QStringLiteral(":/kv/icon/Icon_ret.png");
const QString switchStyleSheet = QStringLiteral(
    "QCheckBox::indicator {width:24px;height:12px;border-radius:0px}"
    "QCheckBox::indicator:checked {image: url(:/kv/icon/check_on.png);}"
    "QCheckBox::indicator:unchecked {image: url(:/kv/icon/check_off.png);}");
constexpr int arrowSide = 9;

} // namespace

QToolBoxWidget::QToolBoxWidget(QWidget *parent, int indent)
    : QWidget(parent)
    , ui(new Ui::QToolBoxWidget)
    , indent(indent)
{
    ui->setupUi(this);

    // The arrow stays blank until the first expand or collapse.
    arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setFixedSize(arrowSide, arrowSide);
    arrow->setAlignment(Qt::AlignCenter);

    title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->setStyleSheet(QStringLiteral("font-weight:bold"));

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    // An indented section puts 10 px before the arrow, and an unindented one 2 px.
    headerLayout->addSpacing(indent != 0 ? 10 : 2);
    headerLayout->addWidget(arrow);
    headerLayout->addSpacing(2);
    headerLayout->addWidget(title);
    ui->closureButn->setLayout(headerLayout);
    ui->closureButn->setFlat(true);
    ui->closureButn->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);border:none"));

    ui->onoffChckButn->setStyleSheet(switchStyleSheet);
    ui->onoffChckButn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An unindented section starts without a switch, and setSwitchVisible can show it again.
    if (indent == 0)
        ui->onoffChckButn->hide();

    ui->horizontalWidget->setStyleSheet(QStringLiteral("background-color:#303030"));
}

QToolBoxWidget::~QToolBoxWidget()
{
    delete ui;
}

void QToolBoxWidget::setContent(const QString &titleText, QWidget *content, bool expanded)
{
    title->setText(titleText);
    // Indented content gets a 6 px left margin.
    ui->verticalLayoutContent->setContentsMargins(indent != 0 ? 6 : 0, 0, 0, 0);
    // Null content adds nothing, but the title and the expanded state are still set.
    if (content)
        ui->verticalLayoutContent->addWidget(content);
    if (expanded)
        expand();
    else
        collapse();
}

void QToolBoxWidget::setStatus(Qt::CheckState state, bool silent)
{
    // While signals are blocked the stateChanged handler does not run, so the tool tip is updated
    // here by hand.
    if (silent) {
        ui->onoffChckButn->blockSignals(true);
        ui->onoffChckButn->setCheckState(state);
        updateSwitchToolTip();
        ui->onoffChckButn->blockSignals(false);
    } else {
        ui->onoffChckButn->setCheckState(state);
        // setCheckState with an unchanged state emits nothing, so this call keeps the tool tip
        // right in that case too.
        updateSwitchToolTip();
    }
}

void QToolBoxWidget::setSwitchVisible(bool visible)
{
    ui->onoffChckButn->setVisible(visible);
}

void QToolBoxWidget::expand()
{
    ui->widgetContent->show();
    expanded = true;
    arrow->setPixmap(arrowPixmap(expandedArrowPath));
}

void QToolBoxWidget::collapse()
{
    ui->widgetContent->hide();
    expanded = false;
    arrow->setPixmap(arrowPixmap(collapsedArrowPath));
}

void QToolBoxWidget::setCollapsible(bool collapsible)
{
    this->collapsible = collapsible;
    // Hiding the arrow leaves the content in its current state, and header clicks are then
    // ignored.
    arrow->setVisible(collapsible);
}

void QToolBoxWidget::setSectionEnabled(bool enabled)
{
    ui->onoffChckButn->setEnabled(enabled);
    ui->widgetContent->setEnabled(enabled);
}

void QToolBoxWidget::addContentWidget(QWidget *widget)
{
    ui->verticalLayoutContent->addWidget(widget);
}

QWidget *QToolBoxWidget::contentArea() const
{
    return ui->widgetContent;
}

void QToolBoxWidget::on_closureButn_clicked()
{
    if (!collapsible)
        return;
    if (expanded)
        collapse();
    else
        expand();
}

void QToolBoxWidget::on_onoffChckButn_stateChanged(int state)
{
    updateSwitchToolTip();
    emit statusChanged(name, state);
}

void QToolBoxWidget::property_value_changed()
{
    // This is not silenced, so a switch that was off emits statusChanged.
    ui->onoffChckButn->setCheckState(Qt::Checked);
    updateSwitchToolTip();
}

QPixmap QToolBoxWidget::arrowPixmap(const QString &path) const
{
    QPixmap pixmap(path);
    // On a high-density display the picture's own pixels are sharp enough;
    // at ratio 1 it is shrunk to the label's width.
    const qreal ratio = devicePixelRatioF();
    // The 1.001 threshold treats a ratio of 1 with floating-point noise as plain 1. At ratio 2 the
    // pixmap keeps its own pixels and is drawn at half their count.
    if (ratio >= 1.001) {
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
    // The picture is scaled to 9 px wide, with its height following the aspect ratio.
    return pixmap.scaledToWidth(arrowSide, Qt::FastTransformation);
}

void QToolBoxWidget::updateSwitchToolTip()
{
    ui->onoffChckButn->setToolTip(ui->onoffChckButn->isChecked() ? tr("Turn Off") : tr("Turn On"));
}
