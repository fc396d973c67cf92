#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QImageWriter;

// The image writer's format key for a path: its suffix in lower case, the way
// the writer itself picks a format from a file name.
QByteArray suffixFormat(const QString &path);

// Writes the image through a temporary file beside the target, so a failed
// write leaves no file and an existing one whole. configure sets the writer's
// options before writing.
bool writeImageAtomically(const QString &path, const QByteArray &format,
                          const std::function<void(QImageWriter &)> &configure, const QImage &image);
