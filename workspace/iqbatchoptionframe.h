#pragma once

#include "iqconvertsettings.h"

#include <QFrame>
#include <QString>

class IQBorderFrame;
class IQImageStampFrame;
class IQRenameFrame;
class IQResizeFrame;
class IQRotateFrame;
class IQTextFrame;
class QSettingsFrame;
class QToolBoxWidget;

namespace Ui {
class IQBatchOptionFrame;
}

// The editing page's option column: the preset selector and the six option
// frames, each in a collapsible section whose switch turns its module on or
// off. The frames write into the page's record themselves; the panel passes
// their change reports on as settingsChanged and sets the selector back to
// "Custom" after every change. Its signals and slots are connected by
// signature, so their parameter types are spelled out in full.
class IQBatchOptionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQBatchOptionFrame(QWidget *parent = nullptr);
    ~IQBatchOptionFrame() override;

    // Points the selector and every frame at the record (not owned; it must
    // outlive the panel) and fills switches and controls from it. Emits
    // nothing and leaves the selector's entry alone.
    void setSettings(IQConvertSettings *settings);

signals:
    void settingsChanged(ConvertModule::ModuleType module);
    void settingSelected(IQConvertSettings settings);

public slots:
    void onSettingChanged(ConvertModule::ModuleType module);
    void onStatusChanged(QString name, int status);

private:
    void addPresetSection();
    void fitWidthToSections();
    template<typename Frame>
    Frame *addOptionSection(QToolBoxWidget *&section, const QString &title, const QString &name);
    template<typename Frame>
    void loadModule(QToolBoxWidget *section, Frame *frame, bool on);
    template<typename Frame>
    void switchModule(bool &flag, Frame *frame, bool on, ConvertModule::ModuleType module);

    Ui::IQBatchOptionFrame *ui = nullptr;
    QSettingsFrame *presetFrame = nullptr;
    IQResizeFrame *resizeFrame = nullptr;
    IQRenameFrame *renameFrame = nullptr;
    IQRotateFrame *rotateFrame = nullptr;
    IQBorderFrame *borderFrame = nullptr;
    IQTextFrame *textFrame = nullptr;
    IQImageStampFrame *imageFrame = nullptr;
    QToolBoxWidget *presetSection = nullptr;
    QToolBoxWidget *renameSection = nullptr;
    QToolBoxWidget *resizeSection = nullptr;
    QToolBoxWidget *rotateSection = nullptr;
    QToolBoxWidget *textSection = nullptr;
    QToolBoxWidget *imageSection = nullptr;
    QToolBoxWidget *borderSection = nullptr;
    IQConvertSettings *settings = nullptr;
};
