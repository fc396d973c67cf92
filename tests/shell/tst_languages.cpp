// Languages: which catalogues a start installs, the Language menu, the switch
// with its restart, and the addresses of the help pages.
#include "desktopbrowser.h"
#include "modalanswer.h"
#include "testsupport.h"

#include "iqsettings.h"
#include "languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

// The Language menu as the user sees it: value and text, in menu order.
const QList<QPair<int, QString>> kMenuEntries = {
    {14, QString::fromUtf8("العربية")}, {58, QString::fromUtf8("中文")},
    {68, QStringLiteral("Dansk")},      {72, QStringLiteral("Nederlands")},
    {75, QStringLiteral("English")},    {85, QString::fromUtf8("Français")},
    {94, QStringLiteral("Deutsch")},    {96, QString::fromUtf8("Ελληνικά")},
    {119, QStringLiteral("Italiano")},  {120, QString::fromUtf8("日本語")},
    {209, QStringLiteral("Norsk")},     {231, QString::fromUtf8("Português")},
    {270, QString::fromUtf8("Español")}, {275, QStringLiteral("Svenska")},
    {298, QString::fromUtf8("Türkçe")},
};

// Every expected help address is built as this prefix, then a language segment that may be empty
// (such as "de/"), then the page path. The trailing slash is what joins the prefix to either the
// segment or the path.
const QString kHelpSite = QStringLiteral("https://www.quillfern.invalid/");

} // namespace

// The tests change process-wide state: the stored language setting, the default QLocale and the
// installed translators. Each row has to leave that state as it found it.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void loadTranslations_data();
    void loadTranslations();
    void catalogueNames();
    void menu_data();
    void menu();
    void switchLanguage_data();
    void switchLanguage();
    void helpLinks_data();
    void helpLinks();

private:
    void addLanguageRows();

    // Counts calls of the restart function installed in initTestCase. switchLanguage compares it
    // with the row's expected restarts, and cleanup sets it back to zero.
    int m_restarts = 0;
};

void LanguagesTest::initTestCase()
{
    // switchLanguage expects the message box title to equal this display name, so it is set once
    // before any test runs.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillfern Vellumix"));
    // Never start a second copy of the test.
    setRestartFunction([this] { ++m_restarts; });
}

void LanguagesTest::cleanup()
{
    // The rows treat setting 0 as "follow the system", so every test starts from it with an
    // English (United States) default locale.
    IQSettings::instance()->setLanguage(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_restarts = 0;
}

// (setting, system locale) -> the language a start picks, by catalogue suffix.
void LanguagesTest::addLanguageRows()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("suffix");

    // The suffix picks the catalogue pair that loadTranslations must install: "_de" means
    // ":/qm/language_de.qm" and ":/update/update_de.qm". A Korean system and the C locale both end
    // up at "_en", while a Russian system gets "_ru".
    QTest::newRow("German chosen") << 94 << QLocale(QLocale::English) << QStringLiteral("_de");
    QTest::newRow("German system") << 0 << QLocale(QLocale::German) << QStringLiteral("_de");
    QTest::newRow("Russian system") << 0 << QLocale(QLocale::Russian) << QStringLiteral("_ru");
    QTest::newRow("Korean system") << 0 << QLocale(QLocale::Korean) << QStringLiteral("_en");
    QTest::newRow("C locale") << 0 << QLocale::c() << QStringLiteral("_en");
    QTest::newRow("English system") << 0 << QLocale(QLocale::English) << QStringLiteral("_en");
    QTest::newRow("65536 follows the system") << 65536 << QLocale(QLocale::German) << QStringLiteral("_de");
    QTest::newRow("65630 is German") << 65630 << QLocale(QLocale::Russian) << QStringLiteral("_de");
}

void LanguagesTest::loadTranslations_data()
{
    // loadTranslations takes its rows from addLanguageRows, so the setting/locale combinations are
    // kept in one place.
    addLanguageRows();
}

void LanguagesTest::loadTranslations()
{
    QFETCH(int, setting);
    QFETCH(QLocale, system);
    QFETCH(QString, suffix);
    // The chosen catalogue depends on both the setting and the default locale, so both must be set
    // before the load.
    IQSettings::instance()->setLanguage(setting);
    QLocale::setDefault(system);

    ::loadTranslations();

    const QList<QPair<QTranslator *, QString>> catalogues = {
        {userInterfaceTranslator(), QStringLiteral(":/qm/language") + suffix + QStringLiteral(".qm")},
        {updateWindowTranslator(), QStringLiteral(":/update/update") + suffix + QStringLiteral(".qm")},
    };
    for (const auto &[translator, file] : catalogues) {
        // Installed exactly when that language's catalogue exists, and never
        // another one in its place.
        const bool exists = QFile::exists(file);
        // If the file is absent, the translator's filePath must be empty, which shows that no
        // other catalogue was loaded in its place. removeTranslator returning true shows the
        // translator was installed. Removing it also keeps it from leaking into the next row.
        QCOMPARE(translator->filePath(), exists ? file : QString());
        QCOMPARE(QCoreApplication::removeTranslator(translator), exists);
    }
}

// A catalogue whose name no language leads to would never load, and a name
// without a suffix would load in place of every missing one.
void LanguagesTest::catalogueNames()
{
    QSet<QString> reachable;
    // Tries every language value from 0 to QLocale::LastLanguage. reachable then holds every file
    // name some value can produce, for both the interface and the update catalogues.
    for (int value = 0; value <= QLocale::LastLanguage; ++value) {
        reachable << QStringLiteral("language") + catalogueSuffix(value) + QStringLiteral(".qm");
        reachable << QStringLiteral("update") + catalogueSuffix(value) + QStringLiteral(".qm");
    }
    const QStringList present = QDir(QStringLiteral(":/qm")).entryList(QDir::Files)
                                + QDir(QStringLiteral(":/update")).entryList(QDir::Files);
    // Without this check, an empty resource listing would let the loop below pass while checking
    // nothing.
    QVERIFY(present.contains(QStringLiteral("language_en.qm")));
    for (const QString &name : present)
        QVERIFY2(reachable.contains(name), qPrintable(name));
}

void LanguagesTest::menu_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("checked");

    // checked is the text of the one ticked entry, or empty when none is ticked. A Russian or
    // Korean system has no entry in the menu, so nothing is ticked. Setting 65630 ticks Deutsch
    // just as 94 does.
    QTest::newRow("German system") << 0 << QLocale(QLocale::German) << QStringLiteral("Deutsch");
    QTest::newRow("Russian system") << 0 << QLocale(QLocale::Russian) << QString();
    QTest::newRow("Korean system") << 0 << QLocale(QLocale::Korean) << QString();
    QTest::newRow("65630 is German") << 65630 << QLocale(QLocale::English) << QStringLiteral("Deutsch");
    QTest::newRow("Japanese chosen on a German system")
        << 120 << QLocale(QLocale::German) << QString::fromUtf8("日本語");
}

void LanguagesTest::menu()
{
    QFETCH(int, setting);
    QFETCH(QLocale, system);
    QFETCH(QString, checked);
    IQSettings::instance()->setLanguage(setting);
    QLocale::setDefault(system);

    QMainWindow window;
    QActionGroup *group = nullptr;
    // The menu comes back without a parent, as checked below, so the unique_ptr owns it. The
    // action group is parented to the window and handed back through the out pointer.
    const std::unique_ptr<QMenu> menu(createLanguageMenu(&window, &group));
    QCOMPARE(menu->title(), QStringLiteral("Language"));
    QCOMPARE(menu->parent(), nullptr);
    QVERIFY(group);
    QCOMPARE(group->parent(), &window);
    QVERIFY(group->isExclusive());

    const QList<QAction *> actions = menu->actions();
    // Entries are matched by position against kMenuEntries, so the order, the texts and the data
    // values must all agree with the table.
    QCOMPARE(actions.size(), kMenuEntries.size());
    QStringList checkedTexts;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        QCOMPARE(action->text(), kMenuEntries.at(i).second);
        QCOMPARE(action->data().toInt(), kMenuEntries.at(i).first);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->actionGroup(), group);
        if (action->isChecked())
            checkedTexts << action->text();
    }
    // Comparing the whole list also fails if more than one action is checked, not only if the
    // wrong one is.
    QCOMPARE(checkedTexts, checked.isEmpty() ? QStringList() : QStringList{checked});
}

void LanguagesTest::switchLanguage_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("restarts");

    // Ok must cause exactly one call of the restart function; Cancel must cause none.
    QTest::newRow("Ok") << QMessageBox::Ok << 1;
    QTest::newRow("Cancel") << QMessageBox::Cancel << 0;
}

void LanguagesTest::switchLanguage()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, restarts);

    QMainWindow window;
    window.show();
    // Unlike menu(), this call passes no out pointer for the group.
    const std::unique_ptr<QMenu> menu(createLanguageMenu(&window));
    QAction *german = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Deutsch"))
            german = action;
    }
    QVERIFY(german);

    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    bool okIsDefault = false;
    // The callback copies the title, text, buttons and default before clicking, because the box is
    // gone once the answer is given.
    testsupport::ModalAnswer<QMessageBox> box([&](QMessageBox *shown) {
        title = shown->windowTitle();
        text = shown->text();
        buttons = shown->standardButtons();
        okIsDefault = shown->defaultButton() == shown->button(QMessageBox::Ok);
        QTest::mouseClick(shown->button(answer), Qt::LeftButton);
    });
    // trigger() does not return until the callback has answered the modal box.
    german->trigger();

    QVERIFY(box.seen);
    QCOMPARE(title, QStringLiteral("Quillfern Vellumix"));
    QCOMPARE(text, QStringLiteral("The language is switched successfully, please restart your application."));
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(okIsDefault);
    // Stored at once, whatever the answer; the running interface stays as it is.
    QCOMPARE(IQSettings::instance()->language(), 94);
    QCOMPARE(m_restarts, restarts);
    // After Ok the window is expected to be hidden; after Cancel it stays shown.
    QCOMPARE(window.isVisible(), restarts == 0);
}

void LanguagesTest::helpLinks_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("segment");

    // The segment follows the system locale, not the interface setting. An English system with a
    // German interface gets no segment; a German system with an English interface gets "de/".
    QTest::newRow("English system, German interface") << QLocale(QLocale::English) << 94 << QString();
    QTest::newRow("German system, English interface")
        << QLocale(QLocale::German) << 75 << QStringLiteral("de/");
    QTest::newRow("Japanese system") << QLocale(QLocale::Japanese) << 0 << QStringLiteral("jp/");
    QTest::newRow("Chinese system") << QLocale(QLocale::Chinese) << 0 << QStringLiteral("tw/");
    // No pages of their own: those of the top of the site.
    QTest::newRow("Russian system") << QLocale(QLocale::Russian) << 0 << QString();
    QTest::newRow("Korean system") << QLocale(QLocale::Korean) << 0 << QString();
    QTest::newRow("C locale") << QLocale::c() << 0 << QString();
}

void LanguagesTest::helpLinks()
{
    QFETCH(QLocale, system);
    QFETCH(int, setting);
    QFETCH(QString, segment);
    QLocale::setDefault(system);
    IQSettings::instance()->setLanguage(setting);

    // The comparison below expects desktop.opened to hold the three https URLs handed over by the
    // calls that follow, in call order.
    testsupport::DesktopBrowser desktop({QStringLiteral("https")});
    // The three pages differ only in their paths; all of them share the prefix and segment.
    openHelpPage(guidePageUrl());
    openHelpPage(faqPageUrl());
    openHelpPage(customerServicePageUrl());

    const QList<QUrl> expected = {
        QUrl(kHelpSite + segment + QStringLiteral("vellumix/guide")),
        QUrl(kHelpSite + segment + QStringLiteral("faq/vellumix")),
        QUrl(kHelpSite + segment + QStringLiteral("support")),
    };
    QCOMPARE(desktop.opened, expected);
}

VELLUMIX_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
