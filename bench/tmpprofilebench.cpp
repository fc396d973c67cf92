/*
 * Times reading, resizing and saving every file in the directory args[0]. Each photo goes through
 * the conversion engine and its saving helper. The same photo also goes through a plain smooth
 * scale and a QImageWriter, with every step's time summed apart and printed per step at the end.
 */
#include "benchmodes.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqimagesavinghelper.h"
#include "reducedreadsize.h"
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>
namespace {
int prof(const QStringList &args) {
  // Only regular files are taken, sorted by name; an empty directory prints nothing per file.
  QDir d(args[0]); QStringList files; for (auto &n : d.entryList(QDir::Files, QDir::Name)) files << d.absoluteFilePath(n);
  // 1920 matches the width of the plain scaledToWidth path, so both paths produce pictures of the
  // same width.
  IQConvertSettings s; s.resizeWidth = 1920; IQConvertEngine e(&s);
  qint64 t[8] = {0}; QElapsedTimer tm;
  // Two passes over the same files; every timing adds up across both.
  for (int rep = 0; rep < 2; ++rep)
  for (const QString &f : files) {
    tm.start();
    QImageReader r(f); r.setAutoTransform(true); int c = r.imageCount(); (void)c;
    // The reader then decodes straight to the size reducedReadSize picks from the stored size,
    // orientation and settings.
    QSize st = r.size(); auto o = r.transformation(); QSize red = reducedReadSize(st, o, s); r.setScaledSize(red);
    QImage img = r.read(); t[0] += tm.nsecsElapsed(); tm.start();
    QImage out = e.process(img, QSize(4000,3000)); t[1] += tm.nsecsElapsed(); tm.start();
    // The output files in args[1] are overwritten for each photo.
    IQImageSavingHelper h; h.quality = 90; h.save(out, args[1] + "/a.jpg"); t[2] += tm.nsecsElapsed(); tm.start();
    QImage sc = img.scaledToWidth(1920, Qt::SmoothTransformation); t[3] += tm.nsecsElapsed(); tm.start();
    QImageWriter w(args[1] + "/b.jpg"); w.setQuality(90); w.write(sc); t[4] += tm.nsecsElapsed(); tm.start();
    // Writing the engine's output with a bare QImageWriter separates the helper's own cost from
    // the encoding cost.
    QImageWriter w2(args[1] + "/c.jpg"); w2.setQuality(90); w2.write(out); t[5] += tm.nsecsElapsed();
    printf("%s fmt img %d out %d sc %d\n", qPrintable(QFileInfo(f).fileName()), img.format(), out.format(), sc.format());
  }
  printf("read %.1f process %.1f save %.1f | scaled %.1f write %.1f | write(out) %.1f ms/photo\n", t[0]/48e6, t[1]/48e6, t[2]/48e6, t[3]/48e6, t[4]/48e6, t[5]/48e6);
  return 0;
}
const bench::Registration r("tmpprof", prof);
}
