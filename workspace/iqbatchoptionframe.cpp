#include "iqbatchoptionframe.h"
#include "ui_iqbatchoptionframe.h"

#include "iqborderframe.h"
#include "iqimagestampframe.h"
#include "iqrenameframe.h"
#include "iqresizeframe.h"
#include "iqrotateframe.h"
#include "iqtextframe.h"
#include "qsettingsframe.h"
#include "qtoolboxwidget.h"

#include <QScrollBar>

namespace {

// Every section is indented under its header.
constexpr int kIndent = 1;

} // namespace

IQBatchOptionFrame::IQBatchOptionFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQBatchOptionFrame)
{
    ui->setupUi(this);
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    addPresetSection();
    renameFrame = addOptionSection<IQRenameFrame>(renameSection, tr("IDS_BASIC_RENAME"),
                                                  QStringLiteral("rename"));
    resizeFrame = addOptionSection<IQResizeFrame>(resizeSection, tr("IDS_RESIZE_UPPER"),
                                                  QStringLiteral("resize"));
    rotateFrame = addOptionSection<IQRotateFrame>(rotateSection, tr("Rotate & Flip"),
                                                  QStringLiteral("rotate"));
    textFrame = addOptionSection<IQTextFrame>(textSection, tr("IDS_TEXT_STAMP"), QStringLiteral("text"));
    imageFrame = addOptionSection<IQImageStampFrame>(imageSection, tr("IDS_IMAGE_STAMP"),
                                                     QStringLiteral("image"));
    borderFrame = addOptionSection<IQBorderFrame>(borderSection, tr("IDS_BASIC_BORDER"),
                                                  QStringLiteral("border"));
    fitWidthToSections();
}

// The column is drawn 300 wide with a 290 scroll area, but the widest frames
// (the border frame with its colour chooser) need more than that once the
// vertical scroll bar takes its share, and the scroll area never scrolls
// sideways. So the column grows by what the sections lack, with room for
// the scroll bar, and the frames show whole.
void IQBatchOptionFrame::fitWidthToSections()
{
    ensurePolished();
    const int sections = ui->scrollLayout->minimumSize().width();
    const int bar = ui->scrollArea->verticalScrollBar()->sizeHint().width();
    const int extra = qMax(0, sections + bar - ui->scrollArea->maximumWidth());
    if (extra == 0)
        return;
    ui->scrollArea->setFixedWidth(ui->scrollArea->maximumWidth() + extra);
    setFixedWidth(maximumWidth() + extra);
}

IQBatchOptionFrame::~IQBatchOptionFrame()
{
    delete ui;
}

// Sections and frames are made in the places they stay: a tree moved into a
// styled parent is styled all over again, and the panel is large.
void IQBatchOptionFrame::addPresetSection()
{
    presetSection = new QToolBoxWidget(ui->scrollLayout->parentWidget(), kIndent);
    presetFrame = new QSettingsFrame(presetSection->contentArea());
    connect(presetFrame, SIGNAL(settingSelected(IQConvertSettings)), this,
            SIGNAL(settingSelected(IQConvertSettings)));
    presetSection->setContent(tr("Presets"), presetFrame, true);
    presetSection->name = QStringLiteral("preset");
    presetSection->setSwitchVisible(false);
    ui->scrollLayout->addWidget(presetSection);
}

template<typename Frame>
Frame *IQBatchOptionFrame::addOptionSection(QToolBoxWidget *&section, const QString &title,
                                            const QString &name)
{
    section = new QToolBoxWidget(ui->scrollLayout->parentWidget(), kIndent);
    auto *frame = new Frame(section->contentArea());
    section->setContent(title, frame, true);
    section->name = name;
    connect(section, SIGNAL(statusChanged(QString,int)), this, SLOT(onStatusChanged(QString,int)));
    ui->scrollLayout->addWidget(section);
    // The page hears of a change first; the selector shows "Custom" after.
    connect(frame, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SIGNAL(settingsChanged(ConvertModule::ModuleType)));
    connect(frame, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SLOT(onSettingChanged(ConvertModule::ModuleType)));
    return frame;
}

void IQBatchOptionFrame::setSettings(IQConvertSettings *settings)
{
    this->settings = settings;
    presetFrame->setSettings(settings);
    loadModule(renameSection, renameFrame, settings->renameEnabled);
    loadModule(resizeSection, resizeFrame, settings->resizeEnabled);
    loadModule(rotateSection, rotateFrame, settings->rotateEnabled);
    loadModule(textSection, textFrame, settings->textEnabled);
    loadModule(imageSection, imageFrame, settings->stampEnabled);
    loadModule(borderSection, borderFrame, settings->borderEnabled);
}

template<typename Frame>
void IQBatchOptionFrame::loadModule(QToolBoxWidget *section, Frame *frame, bool on)
{
    section->setStatus(on ? Qt::Checked : Qt::Unchecked, true);
    frame->loadSettings(settings);
}

void IQBatchOptionFrame::onSettingChanged(ConvertModule::ModuleType)
{
    presetFrame->onCurrentSettingsChanged();
}

void IQBatchOptionFrame::onStatusChanged(QString name, int status)
{
    const bool on = status == Qt::Checked;
    // Without a record there is nothing to switch.
    if (settings) {
        if (name == QLatin1String("resize"))
            switchModule(settings->resizeEnabled, resizeFrame, on, ConvertModule::Resize);
        else if (name == QLatin1String("rename"))
            switchModule(settings->renameEnabled, renameFrame, on, ConvertModule::Rename);
        else if (name == QLatin1String("rotate"))
            switchModule(settings->rotateEnabled, rotateFrame, on,
                         ConvertModule::ModuleType(ConvertModule::Rotate | ConvertModule::Flip));
        else if (name == QLatin1String("border"))
            switchModule(settings->borderEnabled, borderFrame, on, ConvertModule::Border);
        else if (name == QLatin1String("text"))
            switchModule(settings->textEnabled, textFrame, on, ConvertModule::Text);
        else if (name == QLatin1String("image"))
            switchModule(settings->stampEnabled, imageFrame, on, ConvertModule::ImageStamp);
    }
    presetFrame->onCurrentSettingsChanged();
}

// Only the flag and the inputs' enabled state change: the other fields and
// the controls keep their values for when the module is switched on again.
template<typename Frame>
void IQBatchOptionFrame::switchModule(bool &flag, Frame *frame, bool on, ConvertModule::ModuleType module)
{
    flag = on;
    frame->setModuleEnabled(on);
    emit settingsChanged(module);
}
