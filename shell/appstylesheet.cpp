#include "appstylesheet.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QPalette>

namespace {

// The sheet starts with "QPalette{background:#222222;}": the palette colour
// is the seven characters from offset 20.
constexpr int kPaletteColourOffset = 20;
constexpr int kPaletteColourLength = 7;

} // namespace

void applyAppStyleSheet()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = QString::fromLatin1(bytes);

    QColor colour;
    colour.setNamedColor(text.mid(kPaletteColourOffset, kPaletteColourLength));
    QApplication::setPalette(QPalette(colour));
    qApp->setStyleSheet(text);
}
