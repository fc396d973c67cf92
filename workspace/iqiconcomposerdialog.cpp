#include "iqiconcomposerdialog.h"
#include "ui_iqiconcomposerdialog.h"

#include "atomicimagewrite.h"
#include "iconwriters.h"
#include "imageviewerwidget.h"
#include "outputnaming.h"
#include "staletemporaries.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>

namespace {

constexpr quint32 osType(const char (&name)[5])
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 | quint32(quint8(name[2])) << 8
        | quint32(quint8(name[3]));
}

IconSizeEntry icoSize(int side, bool checked)
{
    return {QSize(side, side), QStringLiteral("%1 x %1").arg(side), 0, 0, checked};
}

IconSizeEntry icnsSize(int side, const char *label, quint32 type, int dpi)
{
    return {QSize(side, side), QString::fromLatin1(label), type, dpi, true};
}

// The chooser of the icon's file. The file dialog asks about a name only when
// it leads to a file (not about a link that points nowhere) and opens a
// folder it leads to (a link to one included); this one asks about any entry
// that holds the name and takes a name with the icon's suffix as the target
// whatever holds it. The icon then takes a link's place, never writing where
// it points, and a folder there fails the save. Other folders open as in any
// chooser. Qt's own dialog, since only its accept can be told so.
class IconTargetChooser : public QFileDialog
{
public:
    IconTargetChooser(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix,
                      QString question)
        : QFileDialog(parent, caption, QString(), filter)
        , question(std::move(question))
    {
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        // Before it runs, so that the replace question already asks about the
        // name that is written: "app.ico", not "app".
        setDefaultSuffix(suffix);
    }

    void accept() override
    {
        const QString target = selectedFiles().value(0);
        const bool iconName = target.endsWith(QLatin1Char('.') + defaultSuffix(), Qt::CaseInsensitive);
        if (target.isEmpty() || (QFileInfo(target).isDir() && !iconName)) {
            QFileDialog::accept();
            return;
        }
        if (nameTaken(target) && !replaceConfirmed(target))
            return;
        QDialog::accept();
    }

private:
    bool replaceConfirmed(const QString &target)
    {
        return QMessageBox::warning(this, windowTitle(), question.arg(QFileInfo(target).fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    QString question;
};

} // namespace

const QList<IconSizeEntry> icoIconSizes = {
    icoSize(16, true),  icoSize(32, true),   icoSize(48, false),
    icoSize(64, false), icoSize(128, false), icoSize(256, false),
};

// The PNG-coded element types of the ICNS format; an "@2x" image has twice
// the pixels of its size at twice the resolution.
const QList<IconSizeEntry> icnsIconSizes = {
    icnsSize(16, "16 x 16", osType("ic04"), 72),
    icnsSize(32, "16 x 16 @2x", osType("ic11"), 144),
    icnsSize(32, "32 x 32", osType("ic05"), 72),
    icnsSize(64, "32 x 32 @2x", osType("ic12"), 144),
    icnsSize(128, "128 x 128", osType("ic07"), 72),
    icnsSize(256, "128 x 128 @2x", osType("ic13"), 144),
    icnsSize(256, "256 x 256", osType("ic08"), 72),
    icnsSize(512, "256 x 256 @2x", osType("ic14"), 144),
    icnsSize(512, "512 x 512", osType("ic09"), 72),
    icnsSize(1024, "1024 x 1024", osType("ic10"), 144),
};

IQIconComposerDialog::IQIconComposerDialog(const QImage &image, int kind, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQIconComposerDialog)
    , image(image)
    , kind(kind)
{
    ui->setupUi(this);
    setWindowTitle(tr("Icon Composer"));

    sizes = kind != 0 ? icnsIconSizes : icoIconSizes;
    for (const IconSizeEntry &entry : std::as_const(sizes)) {
        auto *box = new QCheckBox(entry.label, this);
        box->setChecked(entry.checked);
        ui->sizeLayout->addWidget(box);
        checkBoxes.append(box);
        connect(box, &QCheckBox::stateChanged, this, [this, box](int state) { onCheckChanged(box, state); });
    }

    preview = new ImageViewerWidget(ui->iconWidget);
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(256, 256);
    preview->disableInteraction();
    // A small source stays at its size rather than being blown up.
    preview->setExpandImage(false);
    ui->iconWidget->layout()->addWidget(preview);
    preview->showImage(new QPixmap(QPixmap::fromImage(image)));

    ui->sizeLabel->setText(QStringLiteral("%1 x %2 Pix").arg(image.width()).arg(image.height()));
    updateWarning();
    updateSaveButton();
}

IQIconComposerDialog::~IQIconComposerDialog()
{
    delete ui;
}

void IQIconComposerDialog::onCheckChanged(QCheckBox *box, int state)
{
    const qsizetype row = checkBoxes.indexOf(box);
    if (row < 0)
        return;
    sizes[row].checked = state == Qt::Checked;
    updateWarning();
    updateSaveButton();
}

void IQIconComposerDialog::updateWarning()
{
    // The source is square: the width says it all.
    const bool due = std::any_of(sizes.cbegin(), sizes.cend(), [this](const IconSizeEntry &entry) {
        return entry.checked && entry.size.width() > image.width();
    });
    ui->iconLabel->setVisible(due);
    ui->warningLabel->setVisible(due);
}

void IQIconComposerDialog::updateSaveButton()
{
    // An icon file without images is no icon: nothing to save.
    ui->convertButton->setEnabled(
        std::any_of(sizes.cbegin(), sizes.cend(), [](const IconSizeEntry &entry) { return entry.checked; }));
}

void IQIconComposerDialog::on_cancelButton_clicked()
{
    reject();
}

void IQIconComposerDialog::on_convertButton_clicked()
{
    accept();
    const QString path = chooseTarget();
    if (path.isEmpty())
        return;
    if (!writeIcon(path))
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("Save failed."), QMessageBox::Ok);
}

QString IQIconComposerDialog::chooseTarget()
{
    const bool icns = kind == 1;
    IconTargetChooser dialog(this, tr("Save Icon"),
                             icns ? QStringLiteral("macOS Icon (*.icns)") : QStringLiteral("Windows Icon (*.ico)"),
                             icns ? QStringLiteral("icns") : QStringLiteral("ico"),
                             tr("%1 already exists.\nDo you want to replace it?"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool IQIconComposerDialog::writeIcon(const QString &path) const
{
    QList<QImage> images;
    QList<quint32> types;
    for (const IconSizeEntry &entry : sizes) {
        if (!entry.checked)
            continue;
        QImage scaled = image.scaled(entry.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setColorSpace(QColorSpace::SRgb);
        if (entry.dpi > 0) {
            const int dotsPerMetre = int(entry.dpi * 39.37);
            scaled.setDotsPerMeterX(dotsPerMetre);
            scaled.setDotsPerMeterY(dotsPerMetre);
        }
        images.append(scaled);
        types.append(entry.osType);
    }
    if (images.isEmpty())
        return false;

    // What a killed run left in the folder goes before this one writes there.
    removeStaleTemporaries(QFileInfo(path).absolutePath());
    // The old file stays whole until the new one is complete, and takes the
    // place of a link at the name rather than writing where it points.
    return writeFileAtomically(path, [&](QIODevice &file) {
        if (kind == 0)
            return writeIcoFile(&file, images);
        if (kind == 1)
            return writeIcnsFile(&file, images, types);
        return false;
    });
}
