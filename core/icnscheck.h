#pragma once

#include <QString>

// Qt's ICNS reader takes every length the file declares, those of the table of
// contents included, and asks for that much memory before reading (a 175-byte
// file made it allocate 4 GB). A file that starts as ICNS is damaged when an
// entry, or an entry its table of contents lists, runs past the file's end;
// such a file is not handed to that reader. Files of any other kind are not
// damaged ICNS.
bool isDamagedIcns(const QString &path);
