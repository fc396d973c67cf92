// The start page under the program's style sheet: its texts, fonts, the
// Import signal and that it leaves drops to the main window.
#include "shelltestmain.h"

#include "appstylesheet.h"
#include "iqwizardframe.h"
#include "languages.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

class StartPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void texts_data();
    void texts();
    void fonts_data();
    void fonts();
    void import();
    void dropsGoToTheWindow();
};

void StartPageTest::initTestCase()
{
    // As the main window does before it builds its pages.
    applyAppStyleSheet();
}

void StartPageTest::cleanup()
{
    QCoreApplication::installTranslator(userInterfaceTranslator());
}

void StartPageTest::texts_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QStringList>("texts"); // button, first label, second label

    QTest::newRow("English catalogue")
        << true << QStringList{QStringLiteral("Import"), QStringLiteral("Or"), QStringLiteral("Drag your photos here")};
    QTest::newRow("no catalogue: the keys")
        << false << QStringList{QStringLiteral("IDS_IMPORT"), QStringLiteral("IDS_OR"), QStringLiteral("IDS_DARGDROP")};
}

void StartPageTest::texts()
{
    QFETCH(bool, catalogue);
    QFETCH(QStringList, texts);
    if (!catalogue)
        QCoreApplication::removeTranslator(userInterfaceTranslator());

    IQWizardFrame page;
    const QStringList shown = {page.findChild<QPushButton *>(QStringLiteral("importButn"))->text(),
                               page.findChild<QLabel *>(QStringLiteral("orLabel"))->text(),
                               page.findChild<QLabel *>(QStringLiteral("dragLabel"))->text()};
    QCOMPARE(shown, texts);
}

// The page's own fonts beat the sheet's 13-pixel buttons; a control whose form
// sets no font keeps the application's "Arial" at 13 pixels.
void StartPageTest::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("Import button") << QStringLiteral("importButn") << 14 << -1;
    QTest::newRow("Or") << QStringLiteral("orLabel") << 18 << -1;
    QTest::newRow("drop invitation") << QStringLiteral("dragLabel") << 18 << -1;
    QTest::newRow("a plain button") << QStringLiteral("plainButton") << -1 << 13;
    QTest::newRow("a plain label") << QStringLiteral("plainLabel") << -1 << 13;
}

void StartPageTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(int, pixelSize);

    QWidget window;
    auto *page = new IQWizardFrame(&window);
    (new QPushButton(QStringLiteral("Convert"), &window))->setObjectName(QStringLiteral("plainButton"));
    (new QLabel(QStringLiteral("Photo"), &window))->setObjectName(QStringLiteral("plainLabel"));
    page->resize(530, 331);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

// Import asks for the Open command once per click; the form binds the slot by
// name without a warning ("connectSlotsByName: No matching signal ...").
void StartPageTest::import()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connect")));
    IQWizardFrame page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy spy(&page, &IQWizardFrame::select_file);

    auto *button = page.findChild<QPushButton *>(QStringLiteral("importButn"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(spy.count(), 2);
}

// A widget that accepts drops would swallow those meant for the main window.
void StartPageTest::dropsGoToTheWindow()
{
    IQWizardFrame page;
    QVERIFY(!page.acceptDrops());
    const QList<QWidget *> children = page.findChildren<QWidget *>();
    QVERIFY(!children.isEmpty());
    for (const QWidget *child : children)
        QVERIFY2(!child->acceptDrops(), qPrintable(child->objectName()));
}

VELLUMIX_SHELL_TEST_MAIN(StartPageTest)
#include "tst_startpage.moc"
