#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class QToolBoxWidget;
}

// One section of a vertical stack: a dark header with an arrow, a bold title
// and an optional on/off switch, a thin line, and the content the header
// collapses and expands. What the switch means is left to the owner, which
// hears about it through statusChanged() with the section's name.
class QToolBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QToolBoxWidget(QWidget *parent = nullptr, int indent = 1);
    ~QToolBoxWidget() override;

    void setContent(const QString &titleText, QWidget *content, bool expanded);
    // With silent set, loading a record does not look like a user edit.
    void setStatus(Qt::CheckState state, bool silent);
    void setSwitchVisible(bool visible);
    void expand();
    void collapse();
    void setCollapsible(bool collapsible);
    void setSectionEnabled(bool enabled);
    void addContentWidget(QWidget *widget);
    // Content made with this as its parent is styled once, where it will
    // stay; made elsewhere and moved in, its whole tree is styled again.
    QWidget *contentArea() const;

    QString name;

signals:
    void statusChanged(QString name, int status);

public slots:
    void on_closureButn_clicked();
    void on_onoffChckButn_stateChanged(int state);
    void property_value_changed();

private:
    QPixmap arrowPixmap(const QString &path) const;
    void updateSwitchToolTip();

    Ui::QToolBoxWidget *ui;
    QLabel *arrow;
    QLabel *title;
    bool expanded = false;
    bool collapsible = true;
    int indent;
};
