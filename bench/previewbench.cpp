// The editing page's live preview on a 24-megapixel photo: the photo shown
// on a real page, then four option edits 350 ms apart (resize to 50 %,
// rotate right, border width, text), each timed from the change report to
// the repainted viewer. The reference is one conversion of the same image
// with the same options by the batch engine, in the same run.
#include "benchmodes.h"

#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqeditingframe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

using bench::secondsOf;

const QSize photoSize(6000, 4000);
const QSize windowSize(1400, 900);
// Edits this far apart all render: the page drops rotate and border edits
// that follow the previous rendering within 300 ms.
constexpr int editGapMs = 350;

void idle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

template<typename T>
T *control(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// One edit on the page's controls, and the same change to a record of our
// own for the batch engine.
struct Edit
{
    const char *name;
    std::function<void()> apply;
    std::function<void()> mirror;
};

// preview PHOTO
int previewMode(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: vellumix-bench preview PHOTO\n";
        return 2;
    }
    const QImage original = QImageReader(args[0]).read();
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    if (original.isNull() || !dir.isValid()
        || !original.scaled(photoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(photo, "JPEG", 92)) {
        err << "cannot make the photo from " << args[0] << "\n";
        return 1;
    }

    IQEditingFrame page;
    page.resize(windowSize);
    page.show();
    QElapsedTimer waited;
    waited.start();
    while (!page.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!page.windowHandle()->isExposed()) {
        err << "the page did not show\n";
        return 1;
    }
    page.setItems({photo}, 0);
    if (page.image().isNull()) {
        err << "the page shows nothing\n";
        return 1;
    }
    QWidget *viewport = page.findChild<QGraphicsView *>()->viewport();

    // The page's image as the read worker made it, for the batch engine.
    QImageReader reader(photo);
    reader.setAutoTransform(true);
    const QImage display = reader.read().convertToFormat(QImage::Format_ARGB32);
    // The options as the page holds them after each edit.
    IQConvertSettings settings;
    settings.resizeMode = ResizeByPercent;
    const auto processSeconds = [&] {
        IQConvertEngine engine(&settings);
        QImage converted;
        const double seconds = secondsOf([&] { converted = engine.process(display); });
        return converted.size() == page.image().size() ? seconds : -1.0;
    };

    // Percent mode first, untimed: the edit below is the one that resizes.
    control<QComboBox>(&page, "modeComboBox")->setCurrentIndex(ResizeByPercent);
    const Edit edits[] = {
        {"resize",
         [&] { control<QLineEdit>(&page, "widthEdit")->setText(QStringLiteral("50")); },
         [&] { settings.resizePercent = 50; }},
        {"rotate",
         [&] { control<QAbstractButton>(&page, "radioButton_3")->click(); },
         [&] { settings.rotateMode = RotateRight; }},
        {"border",
         [&] { control<QSpinBox>(&page, "widthSpinBox")->setValue(24); },
         [&] { settings.borderWidth = 24; }},
        {"text",
         [&] { control<QPlainTextEdit>(&page, "plainTextEdit")->setPlainText(QStringLiteral("Vellumix")); },
         [&] { settings.watermarkText = QStringLiteral("Vellumix"); }},
    };
    double seconds[4] = {};
    for (int i = 0; i < 4; ++i) {
        idle(editGapMs);
        const qint64 before = page.image().cacheKey();
        seconds[i] = secondsOf([&] {
            edits[i].apply();
            viewport->repaint();
        });
        if (page.image().cacheKey() == before) {
            err << "the " << edits[i].name << " edit was not previewed\n";
            return 1;
        }
        edits[i].mirror();
        const double process = processSeconds();
        if (process < 0) {
            err << "the batch engine's result differs in size from the preview\n";
            return 1;
        }
        out << "preview-" << edits[i].name << " seconds=" << QString::number(seconds[i], 'f', 3)
            << " process=" << QString::number(process, 'f', 3) << "\n";
    }
    const double reference = processSeconds();

    const double geometry = std::max(seconds[0], seconds[1]);
    const double overlay = std::max(seconds[2], seconds[3]);
    out << "preview mp=" << QString::number(photoSize.width() * double(photoSize.height()) / 1e6, 'f', 0)
        << " reference=" << QString::number(reference, 'f', 3) << " geometry=" << QString::number(geometry, 'f', 3)
        << " overlay=" << QString::number(overlay, 'f', 3) << "\n";
    return 0;
}

const bench::Registration preview("preview", previewMode);

} // namespace
