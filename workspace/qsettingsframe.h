#pragma once

#include "iqconvertsettings.h"

#include <QFrame>

namespace Ui {
class QSettingsFrame;
}

// The Presets section of the option panel: a list of "Custom", "Default" and
// the stored presets, with buttons to store the current options under a new
// name and to remove the chosen preset. It never writes the page's record:
// a choice leaves as a copy in settingSelected.
class QSettingsFrame : public QFrame
{
    Q_OBJECT

public:
    explicit QSettingsFrame(QWidget *parent = nullptr);
    ~QSettingsFrame() override;

    // The record that Add stores; not owned.
    void setSettings(IQConvertSettings *settings);

signals:
    // Spelled out in full: the panel relays it by signature.
    void settingSelected(IQConvertSettings settings);

public slots:
    // The options were edited: show "Custom", silently.
    void onCurrentSettingsChanged();
    void on_addPresetButn_clicked();
    void on_removePresetButn_clicked();
    void on_presetComboBox_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillPresets();
    void addPreset(const QString &name);
    // The whole name of a stored preset's entry; empty for the built-in ones.
    QString presetName(int index) const;
    QString elidedName(const QString &name) const;
    void elideNames();
    // Makes the entry current without a choice being made.
    void showSilently(int index);
    void showWholeName();
    // The warning for a name that cannot be added, or an empty text.
    QString refusal(const QString &name) const;
    void warn(const QString &text);

    Ui::QSettingsFrame *ui;
    IQConvertSettings *settings = nullptr;
};
