#include "qsettingsframe.h"
#include "ui_qsettingsframe.h"

#include "iqpresetmgr.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The two built-in entries before the stored presets.
constexpr int kCustomIndex = 0;
constexpr int kDefaultIndex = 1;
constexpr int kFirstPresetIndex = 2;
// A stored preset's entry keeps its whole name here: the entry's text is
// elided to the box.
constexpr int kNameRole = Qt::UserRole;

} // namespace

QSettingsFrame::QSettingsFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::QSettingsFrame)
{
    ui->setupUi(this);
    ui->addPresetButn->setToolTip(tr("Add Preset"));
    ui->removePresetButn->setToolTip(tr("Remove Preset"));
    // Names of any length, stored or typed, must not widen the option panel:
    // the box takes its width from the panel, and the names are elided to it.
    ui->presetComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->presetComboBox->installEventFilter(this);
    fillPresets();
}

QSettingsFrame::~QSettingsFrame()
{
    delete ui;
}

void QSettingsFrame::setSettings(IQConvertSettings *settings)
{
    this->settings = settings;
}

// The room for a name depends on the box's width, font and style.
bool QSettingsFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->presetComboBox
        && (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange))
        elideNames();
    return QFrame::eventFilter(watched, event);
}

// The page's record already holds the defaults: nothing is emitted.
void QSettingsFrame::fillPresets()
{
    QComboBox *combo = ui->presetComboBox;
    const QSignalBlocker quiet(combo);
    combo->addItem(QIcon(), tr("Custom"));
    combo->addItem(QIcon(), tr("Default"));
    const QStringList names = IQPresetMgr::instance()->names();
    for (const QString &name : names)
        addPreset(name);
    showSilently(kDefaultIndex);
    ui->removePresetButn->setEnabled(false);
}

void QSettingsFrame::addPreset(const QString &name)
{
    QComboBox *combo = ui->presetComboBox;
    const QSignalBlocker quiet(combo);
    combo->addItem(elidedName(name));
    const int index = combo->count() - 1;
    combo->setItemData(index, name, kNameRole);
    combo->setItemData(index, name, Qt::ToolTipRole);
}

QString QSettingsFrame::presetName(int index) const
{
    return ui->presetComboBox->itemData(index, kNameRole).toString();
}

// Elided to the box's text field, so that the entry fits the box and its
// list alike.
QString QSettingsFrame::elidedName(const QString &name) const
{
    const QComboBox *combo = ui->presetComboBox;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The style draws the text a pixel in from either side of the field.
    return combo->fontMetrics().elidedText(name, Qt::ElideRight, field.width() - 2);
}

void QSettingsFrame::elideNames()
{
    QComboBox *combo = ui->presetComboBox;
    for (int index = kFirstPresetIndex; index < combo->count(); ++index) {
        const QString shown = elidedName(presetName(index));
        if (combo->itemText(index) != shown)
            combo->setItemText(index, shown);
    }
}

void QSettingsFrame::showSilently(int index)
{
    const QSignalBlocker quiet(ui->presetComboBox);
    ui->presetComboBox->setCurrentIndex(index);
    showWholeName();
}

void QSettingsFrame::showWholeName()
{
    ui->presetComboBox->setToolTip(presetName(ui->presetComboBox->currentIndex()));
}

void QSettingsFrame::onCurrentSettingsChanged()
{
    showSilently(kCustomIndex);
    ui->removePresetButn->setEnabled(false);
}

void QSettingsFrame::on_presetComboBox_currentIndexChanged(int index)
{
    showWholeName();
    if (index < kFirstPresetIndex) {
        ui->removePresetButn->setEnabled(false);
        if (index == kDefaultIndex)
            emit settingSelected(IQConvertSettings());
        return;
    }
    ui->removePresetButn->setEnabled(true);
    // A preset that is gone or unreadable comes back without a name: keep the
    // page's options rather than hand out defaults in its place. Remove stays
    // available to clear it away.
    const PresetRecord record = IQPresetMgr::instance()->load(presetName(index), true);
    if (record.name.isEmpty())
        return;
    emit settingSelected(record.settings);
}

QString QSettingsFrame::refusal(const QString &name) const
{
    if (name.isEmpty())
        return tr("Please input preset name.");
    // The built-in entries count as taken too: an entry of the same text
    // would be mistaken for them.
    const QComboBox *combo = ui->presetComboBox;
    if (name == combo->itemText(kCustomIndex) || name == combo->itemText(kDefaultIndex)
        || IQPresetMgr::instance()->names().contains(name)) {
        return tr("A preset with this name already exists.");
    }
    return QString();
}

void QSettingsFrame::warn(const QString &text)
{
    QMessageBox::warning(this, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QSettingsFrame::on_addPresetButn_clicked()
{
    if (!settings)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(nullptr, tr("Save Preset"), tr("Please input preset name:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok)
        return;
    const QString problem = refusal(name);
    if (!problem.isEmpty()) {
        warn(problem);
        return;
    }
    IQPresetMgr *store = IQPresetMgr::instance();
    if (!store->insert(name, *settings)) {
        // A database that cannot be opened or written is left as it is: the
        // user is told which file it is and may move it away.
        warn(tr("IDS_PRESET_NOT_SAVED") + QLatin1Char('\n') + QDir::toNativeSeparators(store->databaseFile()));
        return;
    }

    // Chosen by position: a lookup by text could find another entry.
    addPreset(name);
    showSilently(ui->presetComboBox->count() - 1);
    ui->removePresetButn->setEnabled(true);
}

void QSettingsFrame::on_removePresetButn_clicked()
{
    QComboBox *combo = ui->presetComboBox;
    const int index = combo->currentIndex();
    if (index < kFirstPresetIndex)
        return;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QApplication::applicationDisplayName(),
                              tr("Do you want to remove this preset?"),
                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    const QString name = presetName(index);
    IQPresetMgr::instance()->remove(name);
    // The entry goes only once the store no longer has the preset; otherwise
    // it would come back at the next start.
    if (IQPresetMgr::instance()->names().contains(name))
        return;
    // Not blocked: the choice handler disables Remove and emits nothing.
    combo->setCurrentIndex(kCustomIndex);
    combo->removeItem(index);
    ui->removePresetButn->setEnabled(false);
}
