#pragma once

#include <QString>

// Files whose headers would make the toolkit's readers allocate far more than
// the file could ever fill, or work on for minutes: a damaged ICNS file (see
// isDamagedIcns), an animation whose canvas is out of bounds (see
// isRefusedAnimation), and every MNG or JNG file, whatever its name: an MNG
// stream repeats loops and magnifies pictures, so what reading one costs
// cannot be told from its headers, and nobody keeps photographs in it. Every
// path that reads a user's file asks here before its reader decodes
// anything, and treats a refused file as one that cannot be decoded. Headers
// only: cheap enough for every thumbnail.
bool isRefusedImage(const QString &path);

class QFile;

// The file, for a reader to be given; none when the file is refused. Whatever
// is asked of a reader first (its size, whether it can read) may have the
// handler decode up to the first frame: Qt's GIF reader does so for a file
// it is handed by its .gif name.
QFile *unlessRefused(QFile &file);
