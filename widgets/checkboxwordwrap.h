#pragma once

#include <QCheckBox>

class ClickableLabel;
class QHBoxLayout;

// A check box whose text wraps: the box draws only its indicator, and a label
// laid over it, indented past the indicator, shows the text.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordwrap WRITE setWordwrap)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CheckBoxWordWrap(QWidget *parent = nullptr);
    explicit CheckBoxWordWrap(const QString &text, QWidget *parent = nullptr);

    bool wordwrap() const;
    void setWordwrap(bool wrap);
    QString text() const;
    void setText(const QString &text);

    QSize sizeHint() const override;

public slots:
    void labelIsClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();

    int spacing = 5;
    QHBoxLayout *layout;
    ClickableLabel *label;
};
