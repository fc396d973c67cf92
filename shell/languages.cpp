#include "languages.h"

#include "iqsettings.h"
#include "labelalignment.h"
#include "singleinstanceapplication.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTranslator>
#include <QUrl>

#include <utility>

namespace {

// The numbers are what "/app/language" holds; they must not move.
static_assert(QLocale::Arabic == 14 && QLocale::Chinese == 58 && QLocale::Danish == 68 && QLocale::Dutch == 72
                  && QLocale::English == 75 && QLocale::French == 85 && QLocale::German == 94
                  && QLocale::Greek == 96 && QLocale::Italian == 119 && QLocale::Japanese == 120
                  && QLocale::NorwegianBokmal == 209 && QLocale::Portuguese == 231 && QLocale::Russian == 239
                  && QLocale::Spanish == 270 && QLocale::Swedish == 275 && QLocale::Turkish == 298,
              "language values are stored in the settings");

struct LanguageRow {
    QLocale::Language value;
    const char *nativeName; // UTF-8
    const char *webCode;    // null: the help site has no pages of its own for it
    const char *suffix;
};

// The catalogue suffixes are the names of the catalogue files, not language codes.
const LanguageRow kLanguages[] = {
    {QLocale::Arabic, "العربية", "ar", "_ae"},
    {QLocale::Chinese, "中文", "tw", "_cn"},
    {QLocale::Danish, "Dansk", "dk", "_da"},
    {QLocale::Dutch, "Nederlands", "nl", "_du"},
    {QLocale::English, "English", "en", "_en"},
    {QLocale::French, "Français", "fr", "_fr"},
    {QLocale::German, "Deutsch", "de", "_de"},
    {QLocale::Greek, "Ελληνικά", "gr", "_gr"},
    {QLocale::Italian, "Italiano", "it", "_it"},
    {QLocale::Japanese, "日本語", "jp", "_jp"},
    {QLocale::NorwegianBokmal, "Norsk", "no", "_no"},
    {QLocale::Portuguese, "Português", "pt", "_pr"},
    {QLocale::Russian, "Русский", nullptr, "_ru"},
    {QLocale::Spanish, "Español", "es", "_sp"},
    {QLocale::Swedish, "Svenska", "se", "_sw"},
    {QLocale::Turkish, "Türkçe", "tr", "_tk"},
};

const LanguageRow *findLanguage(int value)
{
    for (const LanguageRow &row : kLanguages) {
        if (row.value == value)
            return &row;
    }
    return nullptr;
}

// Values outside the table are English.
const LanguageRow &languageRow(int value)
{
    const LanguageRow *row = findLanguage(value);
    return row ? *row : *findLanguage(QLocale::English);
}

// The setting holds a language value, or 0 to follow the system; only its low
// 16 bits count (65536 follows the system, 65630 is German).
int chosenLanguage()
{
    const int stored = IQSettings::instance()->language();
    if ((stored & 0xffff) == 0)
        return systemLanguage();
    return quint16(stored);
}

// QTranslator::load drops the suffix after a failure and would take a plain
// ":/qm/language.qm"; the resources therefore hold none without a suffix.
void installIfLoads(QTranslator *translator, const QString &fileName)
{
    QCoreApplication::removeTranslator(translator);
    if (translator->load(fileName))
        QCoreApplication::installTranslator(translator);
}

QString helpPageUrl(const QString &page)
{
    const QLocale::Language language = systemLanguage();
    const QString code = languageWebCodes().value(language);
    // English pages, and the pages for languages the site has no section for,
    // sit at the top of the site.
    if (language == QLocale::English || code.isEmpty())
        return QStringLiteral("%1%2").arg(helpSiteBase(), page);
    return QStringLiteral("%1%2/%3").arg(helpSiteBase(), code, page);
}

RestartFunction &restartFunction()
{
    static RestartFunction restart = restartApplication;
    return restart;
}

QTranslator *const g_userInterfaceTranslator = new QTranslator;
QTranslator *const g_updateWindowTranslator = new QTranslator;
QTranslator *const g_toolkitTranslator = new QTranslator;

} // namespace

QTranslator *userInterfaceTranslator()
{
    return g_userInterfaceTranslator;
}

QTranslator *updateWindowTranslator()
{
    return g_updateWindowTranslator;
}

QTranslator *toolkitTranslator()
{
    return g_toolkitTranslator;
}

void loadTranslations()
{
    const LanguageRow &language = languageRow(chosenLanguage());
    const QString suffix = QString::fromLatin1(language.suffix);
    installIfLoads(userInterfaceTranslator(), QStringLiteral(":/qm/language") + suffix);
    installIfLoads(updateWindowTranslator(), QStringLiteral(":/update/update") + suffix);

    // Qt's own texts (standard buttons, file dialogs). The locale finds the
    // file the two-letter code would miss: Chinese is zh_CN, Portuguese only
    // exists as pt_BR. Greek, Norwegian Bokmål and Swedish have none.
    QTranslator *toolkit = toolkitTranslator();
    QCoreApplication::removeTranslator(toolkit);
    if (toolkit->load(QLocale(language.value), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);

    // Every window is laid out left to right, Arabic included; Qt's Arabic
    // catalogue would otherwise turn the whole application around. Labels
    // keep their sides as well (labelalignment.h).
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    keepLabelAlignment();
}

QLocale::Language systemLanguage()
{
    return QLocale().language();
}

QMap<int, QString> languageWebCodes()
{
    QMap<int, QString> codes;
    for (const LanguageRow &row : kLanguages) {
        if (row.webCode)
            codes.insert(row.value, QString::fromLatin1(row.webCode));
    }
    return codes;
}

QString languageNativeName(int value)
{
    return QString::fromUtf8(languageRow(value).nativeName);
}

QString catalogueSuffix(int value)
{
    return QString::fromLatin1(languageRow(value).suffix);
}

QString helpSiteBase()
{
    return QStringLiteral("https://www.quillfern.invalid/");
}

QString guidePageUrl()
{
    return helpPageUrl(QStringLiteral("vellumix/guide"));
}

QString faqPageUrl()
{
    return helpPageUrl(QStringLiteral("faq/vellumix"));
}

QString customerServicePageUrl()
{
    return helpPageUrl(QStringLiteral("support"));
}

void openHelpPage(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

QMenu *createLanguageMenu(QWidget *window, QActionGroup **languageGroup)
{
    const int current = chosenLanguage();
    auto *menu = new QMenu(QCoreApplication::translate("MainWindow", "Language"));
    auto *group = new QActionGroup(window);
    group->setExclusive(true);
    const QMap<int, QString> codes = languageWebCodes();
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        QAction *action = menu->addAction(languageNativeName(it.key()));
        action->setData(it.key());
        action->setCheckable(true);
        action->setChecked(it.key() == current);
        group->addAction(action);
    }
    QObject::connect(group, &QActionGroup::triggered, window,
                     [window](QAction *action) { switchLanguage(window, action); });
    if (languageGroup)
        *languageGroup = group;
    return menu;
}

void switchLanguage(QWidget *window, QAction *action)
{
    IQSettings::instance()->setLanguage(action->data().toInt());
    const auto answer = QMessageBox::information(
        window, QGuiApplication::applicationDisplayName(),
        QCoreApplication::translate("MainWindow",
                                    "The language is switched successfully, please restart your application."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    QApplication::closeAllWindows();
    restartFunction()();
}

RestartFunction setRestartFunction(RestartFunction restart)
{
    return std::exchange(restartFunction(), std::move(restart));
}

void restartApplication()
{
    // This process keeps running until its closed windows let the event loop
    // end; the new one must find the single-instance record free already.
    if (auto *app = qobject_cast<SingleInstanceApplication *>(QCoreApplication::instance()))
        app->releasePrimary();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
}
