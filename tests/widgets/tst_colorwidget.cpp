/*
 * Tests QColorWidget through its child controls, found by object name. setColor must move the spin
 * boxes, hue slider, square and swatch without emitting colorChanged. Typing in a spin box and
 * clicking on the square must emit it, once per edit or click. The hue bar is checked from a grab,
 * so that the colour painted beside its handle matches the chosen hue. The description label
 * follows setDescription and is hidden when the description is empty.
 */
#include "testsupport.h"

#include "qcolorpreview.h"
#include "qcolorsquare.h"
#include "qcolorwidget.h"
#include "qgradientslider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

#include <cmath>

namespace {

// Each pointer comes from findChild in controls() and is null if no child has that name; the tests
// use them without checking.
struct Chooser
{
    QSpinBox *r;
    QSpinBox *g;
    QSpinBox *b;
    QGradientSlider *hue;
    QColorSquare *square;
    QColorPreview *swatch;
};

Chooser controls(QColorWidget &w)
{
    return {w.findChild<QSpinBox *>(QStringLiteral("rSpinBox")),
            w.findChild<QSpinBox *>(QStringLiteral("gSpinBox")),
            w.findChild<QSpinBox *>(QStringLiteral("bSpinBox")),
            w.findChild<QGradientSlider *>(QStringLiteral("hueSlider")),
            w.findChild<QColorSquare *>(QStringLiteral("colorSquareWidget")),
            w.findChild<QColorPreview *>(QStringLiteral("colorPreviewWidget"))};
}

// Degrees between two hues the short way round.
double hueDistance(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    // For 10 and 350 the difference is 340, which is over 180, so the distance is 20.
    return d > 180 ? 360 - d : d;
}

// Hue halfway between two hues, the short way round.
double meanHue(double a, double b)
{
    const double ra = qDegreesToRadians(a);
    const double rb = qDegreesToRadians(b);
    // The two hues are added as unit vectors, so 350 and 10 give 0 rather than 180. A negative
    // angle is turned into the 0 to 360 range, so 340 and 0 give -10, which becomes 350.
    const double mean = qRadiansToDegrees(std::atan2(std::sin(ra) + std::sin(rb), std::cos(ra) + std::cos(rb)));
    return mean < 0 ? mean + 360 : mean;
}

} // namespace

class TestColorWidget : public QObject
{
    Q_OBJECT

private slots:
    void setColorIsSilent_data();
    void setColorIsSilent();
    void typingInSpinBox();
    void clickOnSquare_data();
    void clickOnSquare();
    void hueBesideHandle_data();
    void hueBesideHandle();
    void description();
};

void TestColorWidget::setColorIsSilent_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("hue");
    QTest::newRow("red") << QColor(255, 0, 0) << 0;
    QTest::newRow("azure") << QColor(30, 144, 255) << QColor(30, 144, 255).hue();
    // QColor reports hue -1 for a grey, but the slider is expected to show 0.
    QTest::newRow("grey has hue 0") << QColor(128, 128, 128) << 0;
}

void TestColorWidget::setColorIsSilent()
{
    QFETCH(QColor, color);
    QFETCH(int, hue);

    QColorWidget widget;
    // The starting colour differs from every row, so each control must actually change.
    widget.setColor(QColor(10, 200, 30));
    const Chooser c = controls(widget);
    QSignalSpy changed(&widget, &QColorWidget::colorChanged);

    widget.setColor(color);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(c.r->value(), color.red());
    QCOMPARE(c.g->value(), color.green());
    QCOMPARE(c.b->value(), color.blue());
    QCOMPARE(c.hue->value(), hue);
    QCOMPARE(c.swatch->color(), color);
    QCOMPARE(widget.color().rgb(), color.rgb());
    // This clamp maps the -1 hue of a grey to 0 before comparing degrees.
    QCOMPARE(c.square->hue() * 360, qMax(0.0, double(color.hueF())) * 360);
}

void TestColorWidget::typingInSpinBox()
{
    QColorWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setColor(QColor(255, 0, 0));
    const Chooser c = controls(widget);
    QSignalSpy changed(&widget, &QColorWidget::colorChanged);

    c.g->setFocus();
    // Selecting all first makes the typed digits replace the current value of 0 instead of adding
    // to it.
    QTest::keyClick(c.g, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.g, QStringLiteral("128"));

    // One report per edit: "1", "12", "128".
    QCOMPARE(changed.count(), 3);
    const QColor last = changed.last().at(0).value<QColor>();
    QCOMPARE(last.rgb(), qRgb(255, 128, 0));
    QCOMPARE(widget.color().rgb(), qRgb(255, 128, 0));
    QCOMPARE(c.swatch->color().rgb(), qRgb(255, 128, 0));
    QCOMPARE(c.r->value(), 255);
    QCOMPARE(c.b->value(), 0);
}

void TestColorWidget::clickOnSquare_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("centre") << 0.5 << 0.5;
    QTest::newRow("bottom right") << 1.0 << 1.0;
    QTest::newRow("left, low") << 0.25 << 0.75;
}

void TestColorWidget::clickOnSquare()
{
    QFETCH(double, fx);
    QFETCH(double, fy);

    QColorWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setColor(QColor::fromHsv(120, 200, 200));
    const Chooser c = controls(widget);
    const int w = c.square->width();
    const int h = c.square->height();
    QVERIFY(w > 20 && h > 20);
    QSignalSpy changed(&widget, &QColorWidget::colorChanged);

    // The position is clamped to the last pixel, so the 1.0 row stays inside the square, for
    // example 199 when the width is 200.
    const QPoint at(qMin(int(fx * w), w - 1), qMin(int(fy * h), h - 1));
    QTest::mouseClick(c.square, Qt::LeftButton, {}, at);

    // For a width of 200 and x of 50: (50 - 100) / 200 + 0.5 gives a saturation of 0.25. The value
    // is taken from y in the same way, so a lower point gives a higher value.
    const double saturation = qBound(0.0, double(at.x() - w / 2) / w + 0.5, 1.0);
    const double value = qBound(0.0, double(at.y() - h / 2) / h + 0.5, 1.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c.square->saturation(), saturation);
    QCOMPARE(c.square->value(), value);
    const QColor expected = QColor::fromHsvF(120 / 360.0, saturation, value);
    QCOMPARE(changed.at(0).at(0).value<QColor>().rgb(), expected.rgb());
    QCOMPARE(c.g->value(), expected.green());
    // The hue bar stays where it was.
    QCOMPARE(c.hue->value(), 120);
}

void TestColorWidget::hueBesideHandle_data()
{
    QTest::addColumn<int>("hue");
    for (int hue : {20, 60, 120, 240, 300, 340})
        QTest::addRow("%d degrees", hue) << hue;
}

void TestColorWidget::hueBesideHandle()
{
    QFETCH(int, hue);

    QColorWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setColor(QColor(255, 0, 0));
    const Chooser c = controls(widget);
    c.hue->setValue(hue);
    QCOMPARE(widget.color().hue(), hue);

    const QImage grab = c.hue->grab().toImage();
    // Only the middle column is scanned, and the first and last pure white rows in it bound the
    // handle.
    const int x = grab.width() / 2;
    // The handle is the white band across the bar.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < grab.height(); ++y) {
        if (grab.pixel(x, y) == qRgb(255, 255, 255)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    QVERIFY2(top > 0, "handle not found");
    // Colours are sampled 3 pixels outside each edge of the handle. Their mean hue, taken the
    // short way round, must lie within 12 degrees of the set hue.
    const QColor above = grab.pixelColor(x, top - 3);
    const QColor below = grab.pixelColor(x, bottom + 3);
    const double seen = meanHue(above.hue(), below.hue());
    QVERIFY2(hueDistance(seen, hue) <= 12,
             qPrintable(QStringLiteral("hue %1 beside a handle at %2").arg(seen).arg(hue)));
}

void TestColorWidget::description()
{
    QColorWidget widget;
    widget.show();
    auto *label = widget.findChild<QLabel *>(QStringLiteral("colorDescLabel"));
    QCOMPARE(label->text(), QStringLiteral("Color:"));
    // An empty description hides the label, which by default reads "Color:"; a new text shows it
    // again.
    widget.setDescription(QString());
    QVERIFY(!label->isVisible());
    widget.setDescription(QStringLiteral("Border color:"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Border color:"));
}

VELLUMIX_TEST_MAIN(TestColorWidget)
#include "tst_colorwidget.moc"
