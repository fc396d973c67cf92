/*
 * Builds the shared open, folder and save choosers on QFileDialog, each run modally through exec.
 * The open choosers take their filter either from the image reader's formats or from a fixed list
 * of patterns. The save choosers keep the default suffix in step with the chosen filter before and
 * while the dialog runs, so a name typed without an extension is checked for overwriting, and
 * returned, with its final suffix. Output arguments are written only when the dialog is accepted.
 */
#include "filedialogs.h"

#include "imagefiles.h"

#include <QObject>

namespace {

// Used both in the save list and as its fallback selection, so the two texts are identical and
// followFilter matches them.
const char kJpegFilter[] = "JPEG Image (*.jpeg *.jpg)";

// Nobody picks these when converting photos, and they clutter the list.
bool leftOutOfFilter(const QString &format)
{
    // Compared with an already lowercased format name, so these entries must stay lowercase.
    static const char *const kLeftOut[] = {"xpm", "xbm", "ppm", "pgm", "pbm"};
    for (const char *name : kLeftOut) {
        if (format == QLatin1String(name))
            return true;
    }
    return false;
}

void startIn(QFileDialog &dialog, const QString &startDir)
{
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
}

// The first chosen path of an accepted dialog; leaves `out` alone otherwise.
int runForOnePath(QFileDialog &dialog, QString &out)
{
    // An accepted dialog with no selected file still returns Accepted and leaves out unchanged.
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            out = chosen.first();
    }
    return result;
}

int runFolderDialog(QWidget *parent, QString &folder, const QString &startDir, const QString &title)
{
    QFileDialog dialog(parent, title, QString(), QString());
    startIn(dialog, startDir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runForOnePath(dialog, folder);
}

int runOpenDialog(QWidget *parent, QStringList &files, const QString &startDir,
                  QFileDialog::FileMode mode, const QString &filter)
{
    // The one filter is also the selected one.
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    startIn(dialog, startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(filter);
    const int result = dialog.exec();
    // Replaces the caller's whole list with every selected path.
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

} // namespace

QString imageFilesFilter(const QList<QByteArray> &formats)
{
    // For example, the formats "BMP", "JPEG" and "xpm" give "All Images (*.bmp *.jpeg *.jpg )":
    // xpm is dropped and each pattern keeps its trailing space.
    QString filter = QStringLiteral("All Images (");
    for (const QByteArray &format : formats) {
        // Lowercased first, so the left-out check and the tiff and jpeg comparisons match names
        // reported in any case.
        const QString s = QString::fromLatin1(format).toLower();
        if (leftOutOfFilter(s))
            continue;
        filter += QStringLiteral("*.%1 ").arg(s);
        // The short spellings are the ones most files carry.
        if (s == QLatin1String("tiff"))
            filter += QStringLiteral("*.tif ");
        else if (s == QLatin1String("jpeg"))
            filter += QStringLiteral("*.jpg ");
    }
    filter += QLatin1Char(')');
    return filter;
}

int openImageFilesDialog(QWidget *parent, QStringList &files, const QString &startDir,
                         QFileDialog::FileMode mode)
{
    return runOpenDialog(parent, files, startDir, mode, imageFilesFilter(supportedImageFormats()));
}

int selectFolderDialog(QWidget *parent, QString &folder, const QString &startDir)
{
    // The title is a translation key passed through tr, so the shown text comes from the loaded
    // translation.
    return runFolderDialog(parent, folder, startDir, QObject::tr("IDS_SELECT_FOLDER"));
}

int chooseFolderDialog(QWidget *parent, QString &folder, const QString &startDir)
{
    return runFolderDialog(parent, folder, startDir, QString());
}

int openImageFileDialog(QWidget *parent, QStringList &files, const QString &startDir,
                        QFileDialog::FileMode mode)
{
    // Fixed patterns, not drawn from the reader's formats as openImageFilesDialog's are.
    static const char kFixedFilter[] =
        "(*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf *.arw "
        "*.srf *.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.heic)";
    return runOpenDialog(parent, files, startDir, mode, QString::fromLatin1(kFixedFilter));
}

int saveGifFileDialog(QWidget *parent, QString &file, const QString &startDir)
{
    QFileDialog dialog(parent, QObject::tr("IDS_SAVE_FILE"), QString(),
                       QStringLiteral("GIF image (*.gif)"));
    startIn(dialog, startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Set before the dialog runs, so the overwrite question is asked about the
    // name that will really be written, "anim.gif" rather than "anim".
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    return runForOnePath(dialog, file);
}

int saveImageFileDialog(QWidget *parent, QString &file, const QString &startDir,
                        const QString &filter)
{
    struct SaveFilter {
        const char *filter;
        const char *suffix;
    };
    // Each filter text is paired with the suffix added to a name typed without one; followFilter
    // matches the whole text.
    static const SaveFilter kFilters[] = {
        {kJpegFilter, "jpg"},
        {"PNG image (*.png)", "png"},
        {"Windows BMP image (*.bmp)", "bmp"},
        {"GIF image (*.gif)", "gif"},
        {"Webp image (*.webp)", "webp"},
    };
    QStringList filters;
    for (const SaveFilter &entry : kFilters)
        filters << QString::fromLatin1(entry.filter);

    QFileDialog dialog(parent, QObject::tr("IDS_SAVE_FILE"), QString(),
                       filters.join(QStringLiteral(";;")));
    startIn(dialog, startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix follows the filter while the dialog runs, so the overwrite
    // question already sees the final name.
    const auto followFilter = [&dialog](const QString &chosen) {
        for (const SaveFilter &entry : kFilters) {
            if (chosen == QLatin1String(entry.filter))
                dialog.setDefaultSuffix(QString::fromLatin1(entry.suffix));
        }
    };
    // Covers the user's later choices only; the direct call below sets the suffix for the filter
    // the dialog starts on.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    dialog.selectNameFilter(filter.isEmpty() ? QString::fromLatin1(kJpegFilter) : filter);
    // For example, "PNG image (*.png)" gives the suffix "png", so a typed "photo" is checked and
    // returned as photo.png.
    followFilter(dialog.selectedNameFilter());
    return runForOnePath(dialog, file);
}
