// Draws the pictures of the reusable widgets into resources/images. Run
// scripts/draw-widget-pictures.sh after changing a drawing; the PNGs are
// committed, the build never regenerates them.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// Every picture but the checkerboard starts here: premultiplied ARGB lets antialiased edges fade
// into transparency, and the fill is needed because a new QImage's pixels are uninitialised.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The icon composer's low-quality mark, 20 x 20: an amber warning triangle
// with a dark exclamation mark.
QImage drawWarning()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The apex sits at x 10, the middle of the 20 pixels; the 1.2 pen reaches 0.6 past the path,
    // so sides ending at x 1 and 19 keep the stroke within 0.4 to 19.6.
    triangle.moveTo(10, 1.5);
    triangle.lineTo(19, 18);
    triangle.lineTo(1, 18);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0xc8, 0x82, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf5, 0xb3, 0x1b));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    // Bar and dot share the apex's centre line: the bar spans y 6.5 to 13, the dot y 14.2 to 16.4,
    // a 1.2 pixel gap between them.
    p.drawRoundedRect(QRectF(9, 6.5, 2, 6.5), 1, 1);
    p.drawEllipse(QRectF(8.9, 14.2, 2.2, 2.2));
    return image;
}

// A pill-shaped on/off switch of 32 x 18: the knob sits right and the track is
// lit when on, left on a dull track when off.
QImage drawSwitch(bool on)
{
    QImage image = canvas(32, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Radii of 7, half the track's height of 14, round its ends into full semicircles.
    const QRectF track(1, 2, 30, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(0x2f, 0x8f, 0xe8) : QColor(0x5a, 0x5a, 0x5a));
    p.drawRoundedRect(track, 7, 7);
    const qreal knob = 12;
    // QRectF::right() is left plus width, 31 here: on, the knob starts at 31 - 12 - 1 = 18 and
    // ends at 30; off, it starts at 2. Either way it keeps 1 pixel from the track's end, as y 3 to
    // 15 does from its top and bottom.
    const qreal x = on ? track.right() - knob - 1 : track.left() + 1;
    p.setBrush(on ? QColor(Qt::white) : QColor(0xc8, 0xc8, 0xc8));
    p.drawEllipse(QRectF(x, track.top() + 1, knob, knob));
    return image;
}

// A light filled triangle: pointing down (expanded, 18 x 14) or right
// (collapsed, 14 x 18).
QImage drawArrow(bool expanded)
{
    QImage image = expanded ? canvas(18, 14) : canvas(14, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Both are one triangle turned a quarter: a base 14 long with the tip 9 from it, centred at 9
    // along the image's 18 pixel side.
    if (expanded) {
        path.moveTo(2, 3);
        path.lineTo(16, 3);
        path.lineTo(9, 12);
    } else {
        path.moveTo(3, 2);
        path.lineTo(12, 9);
        path.lineTo(3, 16);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawPath(path);
    return image;
}

// The checkerboard that stands behind translucent colour swatches.
QImage drawAlphaBack()
{
    // Format_RGB32 has no alpha, so this picture alone is opaque; grey squares top left and bottom
    // right on white make a two by two pattern of 8 pixel cells that repeats when tiled.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0xff, 0xff));
    QPainter p(&image);
    p.fillRect(0, 0, 8, 8, QColor(0xcc, 0xcc, 0xcc));
    p.fillRect(8, 8, 8, 8, QColor(0xcc, 0xcc, 0xcc));
    return image;
}

// The download window's picture, 96 x 96: a blue disc with a white arrow
// pointing down into a tray.
QImage drawUpdate()
{
    QImage image = canvas(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre (40, 34) lies up and left of the disc's centre (48, 48), so the light
    // blue sits toward the top left and the dark toward the bottom right.
    QRadialGradient disc(QPointF(40, 34), 56);
    disc.setColorAt(0, QColor(0x5a, 0xb4, 0xff));
    disc.setColorAt(1, QColor(0x1c, 0x6c, 0xc8));
    p.setPen(QPen(QColor(0x15, 0x52, 0x9c), 2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(5, 5, 86, 86));

    QPainterPath arrow;
    // The shaft is 14 wide (x 41 to 55) down to y 46, where the head widens to x 30 to 66 and
    // meets at (48, 64), on the disc's vertical centre line.
    arrow.moveTo(41, 20);
    arrow.lineTo(55, 20);
    arrow.lineTo(55, 46);
    arrow.lineTo(66, 46);
    arrow.lineTo(48, 64);
    arrow.lineTo(30, 46);
    arrow.lineTo(41, 46);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);

    QPen tray(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tray);
    p.setBrush(Qt::NoBrush);
    // An open U from y 62 down to 72 and across x 26 to 70, so the arrow's tip at y 64 reaches
    // into it.
    const QPointF trayLine[] = {{26, 62}, {26, 72}, {70, 72}, {70, 62}};
    p.drawPolyline(trayLine, 4);
    return image;
}

// The add and remove buttons of 16 x 16: a plus or a minus in a round badge,
// light on blue; the disabled remove button is grey.
enum class Badge { Add, Remove, RemoveDisabled };

QImage drawBadge(Badge badge)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Only the disabled remove badge changes colour: both disc and mark turn grey.
    p.setBrush(badge == Badge::RemoveDisabled ? QColor(0x6e, 0x6e, 0x6e) : QColor(0x2f, 0x8f, 0xe8));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setBrush(badge == Badge::RemoveDisabled ? QColor(0xa8, 0xa8, 0xa8) : QColor(Qt::white));
    // An 8 by 2 bar centred on (8, 8) is the minus; Add crosses it with the same bar upright to
    // make the plus.
    p.drawRect(QRectF(4, 7, 8, 2));
    if (badge == Badge::Add)
        p.drawRect(QRectF(7, 4, 2, 8));
    return image;
}

// ---------------------------------------------------------------- browser page

const QColor browserInk(0xdc, 0xdc, 0xdc);
const QColor browserAccent(0x43, 0x9c, 0xf3);

// A small photo, the base of the page's Add and Remove pictures: a light
// frame with a hill and a sun, leaving the lower right corner for a badge.
void drawPhoto(QPainter &p)
{
    // Draws into the caller's painter and leaves it with no pen and a browserInk brush, so callers
    // set their own before drawing on. The frame spans x 1.5 to 15.5 and y 3.5 to 14.5.
    p.setPen(QPen(browserInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 3.5, 14, 11), 1.5, 1.5);
    QPainterPath hill;
    hill.moveTo(2.5, 13.5);
    hill.lineTo(7, 8.5);
    hill.lineTo(10, 11.5);
    hill.lineTo(11.5, 10);
    hill.lineTo(14.5, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(browserInk);
    p.drawPath(hill);
    p.drawEllipse(QRectF(10.5, 5.5, 2.6, 2.6));
}

// Add and Remove, 20 x 20: the photo with a blue plus or minus badge.
QImage drawPhotoBadge(bool add)
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPhoto(p);
    // The badge circle spans 10.5 to 19.5 on both axes, centred on (15, 15), over the photo's
    // lower right; the dark pen keeps it apart from the light frame beneath. Its bars are centred
    // there too: 12.5 + 2.5 and 14.25 + 0.75.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.2));
    p.setBrush(browserAccent);
    p.drawEllipse(QRectF(10.5, 10.5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12.5, 14.25, 5, 1.5));
    if (add)
        p.drawRect(QRectF(14.25, 12.5, 1.5, 5));
    return image;
}

// Batch Rename, 20 x 20: two stacked cards with a text cursor on the front
// one, drawn in blue.
QImage drawBatchRename()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(browserInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 1.5, 14, 9), 1.5, 1.5);
    // The front card is filled, so it hides the back card's outline where they overlap, x 4.5 to
    // 15.5 and y 6.5 to 10.5.
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(1.5, 6.5, 14, 10), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(browserInk);
    p.drawRoundedRect(QRectF(4, 10.8, 5.5, 1.6), 0.8, 0.8);
    p.setPen(QPen(browserAccent, 1.4, Qt::SolidLine, Qt::RoundCap));
    // An I-beam cursor at x 11.5 from y 8.8 to 14.4 with serifs 2.6 wide, just right of the text
    // bar that ends at x 9.5.
    p.drawLine(QPointF(11.5, 8.8), QPointF(11.5, 14.4));
    p.drawLine(QPointF(10.2, 8.8), QPointF(12.8, 8.8));
    p.drawLine(QPointF(10.2, 14.4), QPointF(12.8, 14.4));
    return image;
}

// The list's tile while a thumbnail waits to be read, 64 x 64: a ring of
// eight dots fading round, grey on the dark list.
QImage drawLoading()
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(32, 32);
    for (int i = 0; i < 8; ++i) {
        QColor dot(0x9a, 0x9a, 0x9a);
        // Opacity rises evenly from 0.25 at i = 0 to 1 at i = 7, about 0.107 per dot.
        dot.setAlphaF(0.25 + 0.75 * i / 7.0);
        p.setBrush(dot);
        // Eight steps of π/4 make a full turn; with y growing downwards, rising angles go
        // clockwise on screen, so the faintest dot is at the right and each next one clockwise is
        // stronger. Centres lie 18 from (32, 32) and a radius of 4.5 reaches 22.5 at most, inside
        // the 64 pixels.
        const qreal angle = i * M_PI / 4;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * 18;
        p.drawEllipse(at, 4.5, 4.5);
    }
    return image;
}

// The list's tile for a file that cannot be read, 64 x 64: a grey photo
// frame torn down the middle, with a red cross.
QImage drawLoadingError()
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor frame(0x8a, 0x8a, 0x8a);
    // The right half's torn edge is the left half's moved 5 pixels right (27 to 32, 31 to 36, 26
    // to 31, 32 to 37, 30 to 35), so a jagged gap of even width runs between them.
    QPainterPath left;
    left.moveTo(30, 12);
    left.lineTo(8, 12);
    left.lineTo(8, 50);
    left.lineTo(27, 50);
    left.lineTo(31, 40);
    left.lineTo(26, 30);
    left.lineTo(32, 20);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(35, 12);
    right.lineTo(56, 12);
    right.lineTo(56, 50);
    right.lineTo(32, 50);
    right.lineTo(36, 40);
    right.lineTo(31, 30);
    right.lineTo(37, 20);
    right.closeSubpath();
    p.setPen(QPen(frame, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x3a, 0x3a, 0x3a));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawEllipse(QRectF(15, 18, 7, 7));
    p.setPen(QPen(QColor(0xe0, 0x4b, 0x4b), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 38), QPointF(54, 50));
    p.drawLine(QPointF(54, 38), QPointF(42, 50));
    return image;
}

// The dark style sheet's indicators, 13 x 13: a rounded box (check box) or a
// circle (radio button), blue when set, grey and dim when disabled.
enum class Mark { Unchecked, Checked, Partial };

struct IndicatorColours {
    QColor border, fill, mark;
};

IndicatorColours indicatorColours(Mark mark, bool enabled)
{
    // Disabled wins over the mark: every state shares one grey set. Unchecked gets an invalid
    // QColor as its mark, which nothing draws; Checked and Partial share the blue set.
    if (!enabled)
        return {QColor(0x48, 0x48, 0x48), QColor(0x2a, 0x2a, 0x2a), QColor(0x66, 0x66, 0x66)};
    if (mark == Mark::Unchecked)
        return {QColor(0x8a, 0x8a, 0x8a), QColor(0x2b, 0x2b, 0x2b), QColor()};
    return {QColor(0x2f, 0x7f, 0xd0), QColor(0x43, 0x9c, 0xf3), QColor(Qt::white)};
}

QImage drawCheckBox(Mark mark, bool enabled)
{
    const IndicatorColours colours = indicatorColours(mark, enabled);
    QImage image = canvas(13, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.border, 1));
    p.setBrush(colours.fill);
    // A 1 pixel pen on a rectangle at half-pixel coordinates fills whole pixels, 0 to 13, so the
    // border stays sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    // The tick bends at (5.6, 9.0) and rises to (9.8, 3.8); the partial mark is a 7 by 2 bar
    // centred on (6.5, 6.5), the middle of the box.
    if (mark == Mark::Checked) {
        p.setPen(QPen(colours.mark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{3.2, 6.6}, {5.6, 9.0}, {9.8, 3.8}};
        p.drawPolyline(tick, 3);
    } else if (mark == Mark::Partial) {
        p.setPen(Qt::NoPen);
        p.setBrush(colours.mark);
        p.drawRoundedRect(QRectF(3, 5.5, 7, 2), 1, 1);
    }
    return image;
}

QImage drawRadioButton(bool checked, bool enabled)
{
    IndicatorColours colours = indicatorColours(checked ? Mark::Checked : Mark::Unchecked, enabled);
    QImage image = canvas(13, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.border, 1));
    // Enabled, the ring's inside stays dark either way and the checked dot takes the blue fill;
    // disabled, the dot takes the grey mark colour. The 6 wide dot from 3.5 is centred on (6.5,
    // 6.5).
    p.setBrush(enabled ? QColor(0x2b, 0x2b, 0x2b) : colours.fill);
    p.drawEllipse(QRectF(0.5, 0.5, 12, 12));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? colours.fill : colours.mark);
        p.drawEllipse(QRectF(3.5, 3.5, 6, 6));
    }
    return image;
}

// A small solid triangle pointing one way, 10 x 10: the spin box, combo box
// and tab scroller arrows ("add_*") and the tree's branch marks.
enum class Direction { Up, Down, Left, Right };

QImage drawTriangle(Direction direction, const QColor &colour)
{
    QImage image = canvas(10, 10);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Every triangle spans 1.5 to 8.5 on one axis and 2.5 to 7.5 on the other, so each is centred
    // on (5, 5) whichever way it points.
    switch (direction) {
    case Direction::Up:
        path.moveTo(1.5, 7.5);
        path.lineTo(8.5, 7.5);
        path.lineTo(5, 2.5);
        break;
    case Direction::Down:
        path.moveTo(1.5, 2.5);
        path.lineTo(8.5, 2.5);
        path.lineTo(5, 7.5);
        break;
    case Direction::Left:
        path.moveTo(7.5, 1.5);
        path.lineTo(7.5, 8.5);
        path.lineTo(2.5, 5);
        break;
    case Direction::Right:
        path.moveTo(2.5, 1.5);
        path.lineTo(2.5, 8.5);
        path.lineTo(7.5, 5);
        break;
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    return image;
}

// The calendar's month buttons, 16 x 16: a light chevron.
QImage drawChevron(bool next)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xdc, 0xdc, 0xdc), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // For next the tip (x 11) lies right of the arms' ends (x 6), so the chevron points right; for
    // previous the two swap.
    const qreal tip = next ? 11 : 5;
    const qreal back = next ? 6 : 10;
    const QPointF chevron[] = {{back, 3}, {tip, 8}, {back, 13}};
    p.drawPolyline(chevron, 3);
    return image;
}

// ---------------------------------------------------------------- editing page

const QColor pageInk(0xdc, 0xdc, 0xdc);
// The same blue as the switch's lit track and the add and remove badges.
const QColor pageAccent(0x2f, 0x8f, 0xe8);
const QColor pageDisabled(0x6e, 0x6e, 0x6e);

// Back, 12 x 12: a light arrow pointing left.
QImage drawBack()
{
    QImage image = canvas(12, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pageInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF head[] = {{6, 2}, {2, 6}, {6, 10}};
    p.drawPolyline(head, 3);
    p.drawLine(QPointF(2.5, 6), QPointF(10.5, 6));
    return image;
}

// Icon Composer, 20 x 20: three nested squares, the sizes of an icon file;
// grey when disabled.
QImage drawIconMaker(bool enabled)
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = enabled ? pageInk : pageDisabled;
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    // The outer square (17) and the middle one (11) share their bottom and left edges; the filled
    // 5 pixel square sits 1 inside that same corner.
    p.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 2.5, 2.5);
    p.drawRoundedRect(QRectF(1.5, 7.5, 11, 11), 2, 2);
    p.setPen(Qt::NoPen);
    // darker(130) divides the grey's value by 1.3, keeping the disabled inner square apart from
    // the grey outlines.
    p.setBrush(enabled ? pageAccent : pageDisabled.darker(130));
    p.drawRoundedRect(QRectF(2.5, 12.5, 5, 5), 1, 1);
    return image;
}

// Save As, 20 x 20: a floppy disk.
QImage drawSaveAs()
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disk;
    // The outline cuts the top right corner from (14.5, 2.5) to (17.5, 5.5); the rectangle at the
    // top is the shutter, the blue one below the label.
    disk.moveTo(2.5, 2.5);
    disk.lineTo(14.5, 2.5);
    disk.lineTo(17.5, 5.5);
    disk.lineTo(17.5, 17.5);
    disk.lineTo(2.5, 17.5);
    disk.closeSubpath();
    p.setPen(QPen(pageInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disk);
    p.drawRect(QRectF(6, 2.5, 7, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pageAccent);
    p.drawRoundedRect(QRectF(5, 10.5, 10, 5.5), 1, 1);
    return image;
}

// The animation controls, 24 x 24 each: play, pause, step back, step forward.
enum class Playback { Play, Pause, StepBack, StepForward };

QImage drawPlayback(Playback kind)
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pageInk);
    QPainterPath path;
    // The step kinds pair a 3 wide bar with a triangle pointing at it: back has the bar at x 5 to
    // 8 and the tip at 9, forward the tip at 15 and the bar at 16 to 19.
    switch (kind) {
    case Playback::Play:
        path.moveTo(7, 4);
        path.lineTo(20, 12);
        path.lineTo(7, 20);
        break;
    case Playback::Pause:
        path.addRoundedRect(QRectF(6, 4.5, 4, 15), 1, 1);
        path.addRoundedRect(QRectF(14, 4.5, 4, 15), 1, 1);
        break;
    case Playback::StepBack:
        path.addRoundedRect(QRectF(5, 5, 3, 14), 1, 1);
        path.moveTo(19, 5);
        path.lineTo(9, 12);
        path.lineTo(19, 19);
        break;
    case Playback::StepForward:
        path.addRoundedRect(QRectF(16, 5, 3, 14), 1, 1);
        path.moveTo(5, 5);
        path.lineTo(15, 12);
        path.lineTo(5, 19);
        break;
    }
    // Closes the triangle begun by the last moveTo; the pause bars come from addRoundedRect,
    // already closed.
    path.closeSubpath();
    p.drawPath(path);
    return image;
}

// The before/after button, 16 x 16: an eye, light at rest and blue while
// held (the original shows).
QImage drawView(bool held)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = held ? pageAccent : pageInk;
    QPainterPath eye;
    // A quadratic's middle lies halfway between its ends' line and its control point, so controls
    // at y 0.5 and 15.5 put the lids at y 4.25 and 11.75.
    eye.moveTo(1, 8);
    eye.quadTo(8, 0.5, 15, 8);
    eye.quadTo(8, 15.5, 1, 8);
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 8), 2.6, 2.6);
    return image;
}

// Batch Convert, 32 x 32: two stacked pictures and an arrow leaving them.
QImage drawBatchExport()
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pageInk, 1.5));
    p.setBrush(QColor(0x3a, 0x3a, 0x3a));
    // The front card, drawn second and filled, covers the back card from x 7.5 to 21.5 and y 8.5
    // to 17.5.
    p.drawRoundedRect(QRectF(7.5, 3.5, 18, 14), 2, 2);
    p.drawRoundedRect(QRectF(3.5, 8.5, 18, 14), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(pageAccent);
    QPainterPath hill;
    hill.moveTo(5.5, 20.5);
    hill.lineTo(11, 14);
    hill.lineTo(15, 18);
    hill.lineTo(17, 16);
    hill.lineTo(19.5, 20.5);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setPen(QPen(pageAccent, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(17, 27), QPointF(28, 27));
    const QPointF head[] = {{24, 23}, {28, 27}, {24, 31}};
    p.drawPolyline(head, 3);
    return image;
}

bool save(const QImage &image, const QString &root, const QString &path)
{
    // mkpath first makes any missing folders, so a fresh root works. A failed write is reported on
    // standard error and gives false; a success prints the relative path and size.
    const QString file = root + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the images folder; otherwise the exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/images folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Each save runs even after a failure, since &= evaluates its right side every time; ok turns
    // false once any write fails.
    bool ok = true;
    ok &= save(drawWarning(), root, QStringLiteral("kv/icon/icon_warning.png"));
    ok &= save(drawSwitch(true), root, QStringLiteral("kv/icon/check_on.png"));
    ok &= save(drawSwitch(false), root, QStringLiteral("kv/icon/check_off.png"));
    ok &= save(drawArrow(true), root, QStringLiteral("kv/icon/Icon_ex.png"));
    ok &= save(drawArrow(false), root, QStringLiteral("kv/icon/Icon_ret.png"));
    ok &= save(drawBadge(Badge::Add), root, QStringLiteral("kv/icon/add-new.png"));
    ok &= save(drawBadge(Badge::Remove), root, QStringLiteral("kv/icon/remove-new.png"));
    ok &= save(drawBadge(Badge::RemoveDisabled), root, QStringLiteral("kv/icon/remove-new-disable.png"));
    ok &= save(drawAlphaBack(), root, QStringLiteral("images/alphaback.png"));
    ok &= save(drawUpdate(), root, QStringLiteral("icons/update.png"));
    ok &= save(drawBack(), root, QStringLiteral("kv/icon/back.png"));
    ok &= save(drawIconMaker(true), root, QStringLiteral("kv/icon/icon_iconmaker.png"));
    // The disabled picture's name is spelt so in the form.
    ok &= save(drawIconMaker(false), root, QStringLiteral("kv/icon/icon_iconmaker_disbale.png"));
    ok &= save(drawSaveAs(), root, QStringLiteral("kv/icon/icon_saveas.png"));
    ok &= save(drawPlayback(Playback::Play), root, QStringLiteral("kv/icon/play24.png"));
    ok &= save(drawPlayback(Playback::Pause), root, QStringLiteral("kv/icon/pause24.png"));
    ok &= save(drawPlayback(Playback::StepBack), root, QStringLiteral("kv/icon/skip-backwards24.png"));
    ok &= save(drawPlayback(Playback::StepForward), root, QStringLiteral("kv/icon/skip-forward24.png"));
    ok &= save(drawView(false), root, QStringLiteral("kv/icon/icon_view.png"));
    ok &= save(drawView(true), root, QStringLiteral("kv/icon/icon_viewN.png"));
    ok &= save(drawBatchExport(), root, QStringLiteral("kv/icon/icon_export.png"));

    // Saved under qss/psblack as name plus .png; the control arrows are light grey, the tree's
    // branch marks dimmer.
    const struct {
        const char *name;
        QImage image;
    } sheetPictures[] = {
        {"checkbox_unchecked", drawCheckBox(Mark::Unchecked, true)},
        {"checkbox_checked", drawCheckBox(Mark::Checked, true)},
        {"checkbox_partial", drawCheckBox(Mark::Partial, true)},
        {"checkbox_unchecked_disabled", drawCheckBox(Mark::Unchecked, false)},
        {"checkbox_checked_disabled", drawCheckBox(Mark::Checked, false)},
        {"checkbox_partial_disabled", drawCheckBox(Mark::Partial, false)},
        {"radio_unchecked", drawRadioButton(false, true)},
        {"radio_checked", drawRadioButton(true, true)},
        {"radio_unchecked_disabled", drawRadioButton(false, false)},
        {"radio_checked_disabled", drawRadioButton(true, false)},
        {"add_top", drawTriangle(Direction::Up, QColor(0xdc, 0xdc, 0xdc))},
        {"add_bottom", drawTriangle(Direction::Down, QColor(0xdc, 0xdc, 0xdc))},
        {"add_left", drawTriangle(Direction::Left, QColor(0xdc, 0xdc, 0xdc))},
        {"add_right", drawTriangle(Direction::Right, QColor(0xdc, 0xdc, 0xdc))},
        {"branch_open", drawTriangle(Direction::Down, QColor(0xa0, 0xa0, 0xa0))},
        {"branch_closed", drawTriangle(Direction::Right, QColor(0xa0, 0xa0, 0xa0))},
        {"calendar_prev", drawChevron(false)},
        {"calendar_next", drawChevron(true)},
    };
    for (const auto &picture : sheetPictures)
        ok &= save(picture.image, root, QStringLiteral("qss/psblack/%1.png").arg(QLatin1String(picture.name)));
    ok &= save(drawPhotoBadge(true), root, QStringLiteral("kv/icon/icon_add.png"));
    ok &= save(drawPhotoBadge(false), root, QStringLiteral("kv/icon/icon_remove.png"));
    ok &= save(drawBatchRename(), root, QStringLiteral("kv/icon/icon_batch.png"));
    ok &= save(drawLoading(), root, QStringLiteral("kv/icon/icon_loading.png"));
    ok &= save(drawLoadingError(), root, QStringLiteral("kv/icon/icon_loading_error.png"));
    // 0 when every picture was written, 1 when any write failed.
    return ok ? 0 : 1;
}
