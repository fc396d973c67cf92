#pragma once

#include <QLabel>

// A label that reports a mouse release, of any button, as clicked().
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
