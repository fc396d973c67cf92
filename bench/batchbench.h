#pragma once

#include <QStringList>

// batch SRC_DIR OUT_DIR [--width W] [--format jpg|png|webp|gif|tif|bmp]
//       [--quality Q] [--threads N] [--baseline]
int batchMode(const QStringList &args);
