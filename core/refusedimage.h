#pragma once

#include <QString>

// Files whose headers would make the toolkit's readers allocate far more than
// the file could ever fill, or work on for minutes: a damaged ICNS file (see
// isDamagedIcns) and an animation whose canvas or loops are out of bounds
// (see isRefusedAnimation). Every path that reads a user's file asks here
// before its reader decodes anything, and treats a refused file as one that
// cannot be decoded. Headers only: cheap enough for every thumbnail.
bool isRefusedImage(const QString &path);
