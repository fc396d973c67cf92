#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

// Languages of the user interface, the Language menu and the help pages.
// Language values are the toolkit's QLocale::Language numbers, as stored in
// the "/app/language" setting (0: follow the system). GUI thread only.

// The two process-wide catalogues: every window, page and dialog, and the
// update windows. Created before main and never deleted.
QTranslator *userInterfaceTranslator();
QTranslator *updateWindowTranslator();
// Qt's own catalogue (standard buttons, file dialogs) of the same language,
// from the system's Qt translations; installed only when there is one.
QTranslator *toolkitTranslator();

// Picks the language (the setting, else the system's) and installs the two
// catalogues of it that load, and Qt's own; one that does not load stays out.
void loadTranslations();

QLocale::Language systemLanguage();
// Language value -> code of the help site, in ascending value order; its keys
// are the entries of the Language menu.
QMap<int, QString> languageWebCodes();
QString languageNativeName(int value);
// "_de" and so on: the end of the catalogue names; "_en" for unknown values.
QString catalogueSuffix(int value);

QString helpSiteBase();
QString guidePageUrl();
QString faqPageUrl();
QString customerServicePageUrl();
// Opens one of the help addresses in the desktop's browser.
void openHelpPage(const QString &address);

// The Language submenu of the Help menu: one checkable entry per language of
// languageWebCodes, the current one checked. The menu has no parent (it lives
// to the end of the process); the exclusive group is a child of window and is
// handed back in languageGroup when that is given. Choosing an entry runs
// switchLanguage with window.
QMenu *createLanguageMenu(QWidget *window, QActionGroup **languageGroup = nullptr);

// Stores the chosen language and, when the user agrees, closes the windows and
// starts the program again.
void switchLanguage(QWidget *window, QAction *action);

// The restart that switchLanguage runs; replaceable so that a test never starts
// a second copy of itself. Returns the one it replaces.
using RestartFunction = std::function<void()>;
RestartFunction setRestartFunction(RestartFunction restart);
// The real restart: takes this process out of the single-instance record, then
// starts the executable again, detached.
void restartApplication();
