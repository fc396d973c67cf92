#include "qsettingsframe.h"
#include "ui_qsettingsframe.h"

#include "iqpresetmgr.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The two built-in entries before the stored presets.
constexpr int kCustomIndex = 0;
constexpr int kDefaultIndex = 1;
constexpr int kFirstPresetIndex = 2;

} // namespace

QSettingsFrame::QSettingsFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::QSettingsFrame)
{
    ui->setupUi(this);
    ui->addPresetButn->setToolTip(tr("Add Preset"));
    ui->removePresetButn->setToolTip(tr("Remove Preset"));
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

// The page's record already holds the defaults: nothing is emitted.
void QSettingsFrame::fillPresets()
{
    QComboBox *combo = ui->presetComboBox;
    combo->blockSignals(true);
    combo->addItem(QIcon(), tr("Custom"));
    combo->addItem(QIcon(), tr("Default"));
    combo->addItems(IQPresetMgr::instance()->names());
    combo->setCurrentIndex(kDefaultIndex);
    combo->blockSignals(false);
    ui->removePresetButn->setEnabled(false);
}

void QSettingsFrame::onCurrentSettingsChanged()
{
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->setCurrentIndex(kCustomIndex);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(false);
}

void QSettingsFrame::on_presetComboBox_currentIndexChanged(int index)
{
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
    const PresetRecord record = IQPresetMgr::instance()->load(ui->presetComboBox->itemText(index), true);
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
    QComboBox *combo = ui->presetComboBox;
    combo->blockSignals(true);
    combo->addItem(name);
    combo->setCurrentIndex(combo->count() - 1);
    combo->blockSignals(false);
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

    const QString name = combo->itemText(index);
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
