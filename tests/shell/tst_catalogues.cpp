// The translation catalogues: the files the resources ship, the English texts
// against what the code translates, every language's texts, the catalogues a
// start installs (Qt's own included) and the fonts the languages need.
#include "shelltestmain.h"

#include "iqsettings.h"
#include "languages.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// (context, source)
using Message = QPair<QString, QString>;
using Messages = QSet<Message>;

// One row per shipped language. The code builds both catalogue paths, languageAtStart uses the
// value as the system locale, and qtCatalogue_data passes the value as an int for both the setting
// and the expected language.
struct Language {
    const char *code; // the catalogue suffix without its "_"
    QLocale::Language value;
    const char *qtCatalogue; // Qt's own file for it, null when Qt has none
};

// There are 16 rows. shippedFiles expects exactly two resource catalogues for each, so adding a
// row means shipping both files. Row order does not matter because the compared lists are sorted.
// The three rows with a null Qt catalogue expect Qt's texts to stay English ("Cancel") in
// qtCatalogue_data.
const Language kLanguages[] = {
    {"ae", QLocale::Arabic, "qtbase_ar.qm"},     {"cn", QLocale::Chinese, "qtbase_zh_CN.qm"},
    {"da", QLocale::Danish, "qtbase_da.qm"},     {"de", QLocale::German, "qtbase_de.qm"},
    {"du", QLocale::Dutch, "qtbase_nl.qm"},      {"en", QLocale::English, "qtbase_en.qm"},
    {"fr", QLocale::French, "qtbase_fr.qm"},     {"gr", QLocale::Greek, nullptr},
    {"it", QLocale::Italian, "qtbase_it.qm"},    {"jp", QLocale::Japanese, "qtbase_ja.qm"},
    {"no", QLocale::NorwegianBokmal, nullptr},   {"pr", QLocale::Portuguese, "qtbase_pt_BR.qm"},
    {"ru", QLocale::Russian, "qtbase_ru.qm"},    {"sp", QLocale::Spanish, "qtbase_es.qm"},
    {"sw", QLocale::Swedish, nullptr},           {"tk", QLocale::Turkish, "qtbase_tr.qm"},
};

// The update windows' contexts; they live in the update catalogue only.
const QStringList kUpdateContexts = {QStringLiteral("Updater"), QStringLiteral("Downloader")};

// In the English catalogue although no code translates them.
const Messages kUnusedMainWindowTexts = {
    {QStringLiteral("MainWindow"), QStringLiteral("Edit")},
    {QStringLiteral("MainWindow"), QStringLiteral("Copy")},
    {QStringLiteral("MainWindow"), QStringLiteral("Paste")},
    {QStringLiteral("MainWindow"), QStringLiteral("Select All")},
};

// Translations that rightly read as the English text does. Symbols, units and
// abbreviations stay as they are in every language:
const QSet<QString> kSameEverywhere = {
    QStringLiteral("%"),  QStringLiteral("LZW"),   QStringLiteral("ISO"),   QStringLiteral("X:"),
    QStringLiteral("Y:"), QStringLiteral("%1 KB"), QStringLiteral("%1 MB"),
};
// and these words are the language's own (German "Name", Italian "File" for
// the menu, Dutch "Help", Spanish "Color:" ...). French writes a no-break space
// before its colons, so its "Position :" never equals the English.
const QHash<QString, QStringList> kSameWords = {
    {QStringLiteral("da"), {"Animation", "Histogram", "Model", "Format:"}},
    {QStringLiteral("de"), {"Animation", "Format:", "Suffix:", "Name", "Option:", "Position:", "Horizontal"}},
    {QStringLiteral("du"), {"Histogram", "Model", "Prefix:", "Suffix:", "%1 bytes", "Help"}},
    {QStringLiteral("fr"), {"Animation", "Flash", "Horizontal", "Vertical", "Normal", "1 minute", "%1 minutes"}},
    {QStringLiteral("it"), {"Flash", "File"}},
    {QStringLiteral("no"), {"Histogram", "Format:"}},
    {QStringLiteral("pr"), {"Flash", "Horizontal", "Vertical", "Normal", "%1 bytes"}},
    {QStringLiteral("sp"), {"Flash", "Color:", "Horizontal", "Vertical", "Normal", "%1 bytes", "Error"}},
    {QStringLiteral("sw"), {"Animation", "Histogram", "Format:", "Prefix:", "Suffix:"}},
    {QStringLiteral("tk"), {"Histogram", "Model", "Normal"}},
};

// True when every language may keep the English text, or when this language's own list holds it.
// value() gives an empty list for a code missing from kSameWords. So rightlySame("de", "Name") is
// true, but rightlySame("ru", "Name") is false.
bool rightlySame(const QString &code, const QString &english)
{
    return kSameEverywhere.contains(english) || kSameWords.value(code).contains(english);
}

// Resource path of a language's interface catalogue, e.g. "de" gives ":/qm/language_de.qm".
// shippedFiles and languageAtStart compare against these strings exactly.
QString uiCatalogue(const QString &code)
{
    return QStringLiteral(":/qm/language_%1.qm").arg(code);
}

// Resource path of the update windows' catalogue, e.g. "de" gives ":/update/update_de.qm".
QString updateCatalogue(const QString &code)
{
    return QStringLiteral(":/update/update_%1.qm").arg(code);
}

// %1, %2 ... in order of their numbers.
QStringList placeholders(const QString &text)
{
    // Captures only the digits, so "%L1" and "%1" count as the same placeholder. The expression is
    // static so it is compiled once across all rows.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    // Sorting lets a translation reorder its placeholders: "%2 of %1" and "%1 of %2" both give
    // ["1", "2"]. Duplicates are kept, so "%1 %1" does not match "%1". The sort is textual ("10"
    // before "2"), which is harmless because both sides are sorted alike.
    std::sort(found.begin(), found.end());
    return found;
}

// Collects the (context, source) pairs of a .ts file. Each <name> start element sets the context
// for the <source> elements after it, up to the next <name>. An unreadable file gives an empty
// set, and repeated pairs collapse into one.
Messages readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Messages messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter. readElementText reads on through the matching end element.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert({context, xml.readElementText()});
    }
    return messages;
}

// Set order is unspecified, so the lines are sorted for a stable failure message. The join indents
// every line after the first to line up under the caller's leading "\n    ".
QString describe(const Messages &messages)
{
    QStringList lines;
    for (const Message &message : messages)
        lines << message.first + QStringLiteral(": ") + message.second;
    lines.sort();
    return lines.join(QStringLiteral("\n    "));
}

// Walks both resource folders recursively and lists folders as well as files, so a stray folder or
// an extra file makes shippedFiles fail.
QStringList shippedCatalogues()
{
    QStringList files;
    for (const QString &folder : {QStringLiteral(":/qm"), QStringLiteral(":/update")}) {
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

} // namespace

// The test functions share m_work, which holds the .qm copies and the .ts conversions, and
// m_compiled, which caches the pairs per resource so each catalogue is converted only once across
// data rows.
class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void shippedFiles();
    void englishMatchesTheCode();
    void translations_data();
    void translations();
    void englishTexts_data();
    void englishTexts();
    void languageAtStart_data();
    void languageAtStart();
    void qtCatalogue_data();
    void qtCatalogue();
    void fonts_data();
    void fonts();

private:
    // The (context, source) pairs a compiled catalogue holds, read back by lconvert.
    Messages compiledMessages(const QString &resource);

    QTemporaryDir m_work;
    QHash<QString, Messages> m_compiled;
};

// LUPDATE and LCONVERT are tool paths fixed at build time. Every check that reads a catalogue's
// contents depends on them.
void CataloguesTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY2(QFileInfo(QStringLiteral(LUPDATE)).isExecutable(), LUPDATE);
    QVERIFY2(QFileInfo(QStringLiteral(LCONVERT)).isExecutable(), LCONVERT);
}

void CataloguesTest::cleanup()
{
    // languageAtStart and qtCatalogue change the language setting, the default locale and the
    // installed translators. This puts the setting back to 0, restores the English default locale
    // and reloads, so the next test sees the English catalogues again.
    IQSettings::instance()->setLanguage(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    loadTranslations();
}

// lconvert cannot open Qt resource paths, so the resource is first copied to disk under its base
// name, e.g. ":/qm/language_de.qm" becomes "language_de.qm". The "language_" and "update_"
// prefixes keep the two halves' files apart. A failure returns an empty set without caching it.
Messages CataloguesTest::compiledMessages(const QString &resource)
{
    if (m_compiled.contains(resource))
        return m_compiled.value(resource);
    const QString name = QFileInfo(resource).completeBaseName();
    const QString qm = m_work.filePath(name + QStringLiteral(".qm"));
    const QString ts = m_work.filePath(name + QStringLiteral(".ts"));
    // An existing copy from an earlier call is reused. QFile::copy does not overwrite, so it would
    // fail on that file.
    if (!QFile::exists(qm) && !QFile::copy(resource, qm))
        return {};
    QProcess lconvert;
    lconvert.start(QStringLiteral(LCONVERT), {QStringLiteral("-i"), qm, QStringLiteral("-o"), ts});
    // A timeout or a nonzero exit gives an empty set. For an English catalogue, translations()
    // then fails on its isEmpty check.
    if (!lconvert.waitForFinished(testsupport::kBatchWaitMs) || lconvert.exitCode() != 0)
        return {};
    // Stores the result in the cache and returns it in one step.
    return m_compiled[resource] = readTs(ts);
}

// Two catalogues per language and nothing else: QTranslator::load would take
// a name without its suffix in place of a missing catalogue.
void CataloguesTest::shippedFiles()
{
    // 32 paths for the 16 languages, sorted like shippedCatalogues' list.
    QStringList expected;
    for (const Language &language : kLanguages)
        expected << uiCatalogue(QLatin1String(language.code)) << updateCatalogue(QLatin1String(language.code));
    expected.sort();
    QCOMPARE(shippedCatalogues(), expected);
}

// What lupdate finds in the sources and forms is exactly what the English
// catalogues hold, each context in its half.
void CataloguesTest::englishMatchesTheCode()
{
    const QString ts = m_work.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
    // Runs in the source tree over the listed folders. "-locations none" keeps the .ts output free
    // of file and line data.
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("core"), QStringLiteral("widgets"), QStringLiteral("browser"),
                   QStringLiteral("workspace"), QStringLiteral("shell"), QStringLiteral("-ts"), ts});
    QVERIFY(lupdate.waitForFinished(testsupport::kBatchWaitMs));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    Messages found = readTs(ts);
    // Guards against an empty or broken scan, which would make the "missing" check below pass
    // trivially.
    QVERIFY(found.size() > 100);
    // QColorWidget's texts are left out of what the code offers. Any such text in the English
    // catalogues would therefore show up as unused and fail.
    found.removeIf([](const Message &message) { return message.first == QLatin1String("QColorWidget"); });

    const Messages ui = compiledMessages(uiCatalogue(QStringLiteral("en")));
    const Messages update = compiledMessages(updateCatalogue(QStringLiteral("en")));
    // Checks that each context sits in its own half: update contexts only in the update catalogue,
    // all others only in the interface one.
    for (const Message &message : ui)
        QVERIFY2(!kUpdateContexts.contains(message.first), qPrintable(message.first));
    for (const Message &message : update)
        QVERIFY2(kUpdateContexts.contains(message.first), qPrintable(message.first));

    const Messages english = ui + update;
    const Messages missing = found - english;
    // Every text the code translates must have an English entry.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in English:\n    ") + describe(missing)));
    // The only English entries the code does not use may be the four listed in
    // kUnusedMainWindowTexts, no more and no fewer.
    const Messages unused = english - found;
    QVERIFY2(unused == kUnusedMainWindowTexts,
             qPrintable(QStringLiteral("English beyond the code:\n    ") + describe(unused)));
}

void CataloguesTest::translations_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("english");

    for (const Language &language : kLanguages) {
        const QString code = QLatin1String(language.code);
        // Two rows per language, 32 in all. The "en" rows compare the English catalogues with
        // themselves.
        QTest::addRow("%s pages", language.code) << code << uiCatalogue(code) << uiCatalogue(QStringLiteral("en"));
        QTest::addRow("%s update", language.code)
            << code << updateCatalogue(code) << updateCatalogue(QStringLiteral("en"));
    }
}

// Each pair read through the catalogue's own translator: QCoreApplication
// would hand back the source for a missing one and hide the gap.
void CataloguesTest::translations()
{
    QFETCH(QString, code);
    QFETCH(QString, catalogue);
    QFETCH(QString, english);

    // The English pairs are the reference. An empty set means the conversion failed.
    const Messages englishMessages = compiledMessages(english);
    QVERIFY(!englishMessages.isEmpty());
    const Messages messages = compiledMessages(catalogue);
    QStringList problems;
    // Pairs that this catalogue holds but English does not are reported as stale.
    for (const Message &message : messages - englishMessages)
        problems << QStringLiteral("stale    ") + message.first + QStringLiteral(": ") + message.second;

    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QTranslator englishTranslator;
    QVERIFY(englishTranslator.load(english));
    // Every English pair must be answered by this language's catalogue.
    for (const auto &[context, source] : englishMessages) {
        const QByteArray c = context.toUtf8();
        const QByteArray s = source.toUtf8();
        const QString text = translator.translate(c.constData(), s.constData());
        // English sources are mostly keys such as "IDS_FILE", so the reference text for other
        // languages is the English translation. For "en" the source itself is the reference, and
        // the English-text check below is skipped.
        const QString reference = code == QLatin1String("en") ? source
                                                              : englishTranslator.translate(c.constData(), s.constData());
        const QString where = context + QStringLiteral(": ") + source + QStringLiteral(" -> ") + text;
        // The checks run in order and only the first problem found is reported for each message.
        // QTranslator returns an empty string when it has no entry.
        if (text.isEmpty())
            problems << QStringLiteral("missing  ") + where;
        else if (text.startsWith(QLatin1String("IDS_")))
            problems << QStringLiteral("key      ") + where;
        else if (placeholders(text) != placeholders(reference))
            problems << QStringLiteral("%n       ") + where;
        else if (code != QLatin1String("en") && text == reference && !rightlySame(code, reference))
            problems << QStringLiteral("English  ") + where;
    }
    // Sorted so the failure output does not depend on set order.
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void CataloguesTest::englishTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");

    const QString ui = uiCatalogue(QStringLiteral("en"));
    const QString update = updateCatalogue(QStringLiteral("en"));
    // Typos of the shown texts are kept.
    QTest::newRow("text angle") << ui << "IQTextFrame" << "IDS_TEXT_ANGEL" << "Angel:";
    QTest::newRow("image angle") << ui << "IQImageStampFrame" << "IDS_IMAGE_ANGEL" << "Angel:";
    QTest::newRow("overwrite") << ui << "IQBatchDialog" << "IDS_OVERWRITE" << "Overwrites exist files";
    QTest::newRow("top middle, text") << ui << "IQTextFrame" << "IDS_TOP_MIDDLE" << "Top Center";
    QTest::newRow("top middle, image") << ui << "IQImageStampFrame" << "IDS_TOP_MIDDLE" << "Top Center";
    QTest::newRow("drag and drop") << ui << "IQWizardFrame" << "IDS_DARGDROP" << "Drag your photos here";
    // Plain sources that read otherwise.
    QTest::newRow("exit") << ui << "MainWindow" << "E&xit" << "Quit";
    QTest::newRow("document type") << ui << "FileInfoFrame" << "Document Type" << "Document type";
    QTest::newRow("pixels unit") << ui << "IQEditingFrame" << "IDS_PIX" << "Pix";
    QTest::newRow("percentage mode") << ui << "IQResizeFrame" << "IDS_BY_PERCENTAGE" << "Percentage";
    QTest::newRow("customer service") << ui << "MainWindow" << "IDS_MENU_CCS" << "Contact Customer Service";
    // The update windows' sentences, stops and all.
    QTest::newRow("released") << update << "Updater" << "Version %1 of %2 has been released!"
                              << "Version %1 of %2 has been released!";
    QTest::newRow("mandatory download")
        << update << "Updater"
        << "Would you like to download the update now? This is a mandatory update, exiting now will close the "
           "application."
        << "Would you like to download the update now? This is a mandatory update, exiting now will close the "
           "application.";
    QTest::newRow("latest") << update << "Updater" << "Congratulations! You are running the latest version of %1"
                            << "Congratulations! You are running the latest version of %1";
    QTest::newRow("mandatory install")
        << update << "Downloader"
        << "In order to install the update, you may need to quit the application. This is a mandatory update, "
           "exiting now will close the application"
        << "In order to install the update, you may need to quit the application. This is a mandatory update, "
           "exiting now will close the application";
    QTest::newRow("click OK") << update << "Downloader" << "Click \"OK\" to begin installing the update"
                              << "Click \"OK\" to begin installing the update";
    QTest::newRow("no time yet") << update << "Downloader" << "Time remaining: 0 minutes"
                                 << "Time remaining: 0 minutes";
}

// Reads through the English catalogue alone. A missing entry gives an empty string and fails the
// comparison, where QCoreApplication would have echoed the source.
void CataloguesTest::englishTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, text);

    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), text);
}

void CataloguesTest::languageAtStart_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("code");

    // QLocale(language) fills in that language's default territory, e.g. Portuguese gives Brazil.
    for (const Language &language : kLanguages)
        QTest::addRow("%s", language.code) << QLocale(language.value) << QString::fromLatin1(language.code);
}

// A start on a system of each language installs both of its catalogues, and
// the menus read that language; Arabic keeps the left-to-right layout.
void CataloguesTest::languageAtStart()
{
    QFETCH(QLocale, system);
    QFETCH(QString, code);
    // The start picks its language from the default locale, with the setting left as cleanup() set
    // it.
    QLocale::setDefault(system);

    loadTranslations();

    // Both of the language's catalogues, identified by their resource paths.
    QCOMPARE(userInterfaceTranslator()->filePath(), uiCatalogue(code));
    QCOMPARE(updateWindowTranslator()->filePath(), updateCatalogue(code));
    const QString file = QCoreApplication::translate("MainWindow", "IDS_FILE");
    QVERIFY2(file != QLatin1String("IDS_FILE"), qPrintable(file));
    // Only Italian lists "File" as its own word, so for every other non-English language the menu
    // must read something other than "File".
    if (code != QLatin1String("en") && !rightlySame(code, QStringLiteral("File")))
        QVERIFY2(file != QLatin1String("File"), qPrintable(file));
    // Qt reads the layout direction from the "QT_LAYOUT_DIRECTION" entry. The interface catalogue
    // has none, so even Arabic leaves the layout left-to-right.
    QCOMPARE(userInterfaceTranslator()->translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QString());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void CataloguesTest::qtCatalogue_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("language");   // the one the start picks for it
    QTest::addColumn<QString>("file");   // empty: Qt has none for the language
    QTest::addColumn<QString>("cancel"); // a message box's Cancel button; empty: not looked at

    for (const Language &language : kLanguages) {
        QString cancel;
        // German is checked for Qt's translated button. Languages without a Qt catalogue, and
        // English, must show "Cancel". The others get an empty string and are not looked at.
        if (qstrcmp(language.code, "de") == 0)
            cancel = QStringLiteral("Abbrechen");
        else if (!language.qtCatalogue || qstrcmp(language.code, "en") == 0)
            cancel = QStringLiteral("Cancel");
        QTest::addRow("%s", language.code) << int(language.value) << int(language.value)
                                           << QString::fromLatin1(language.qtCatalogue) << cancel;
    }
    // Qt has Korean, but the interface is English there.
    QTest::newRow("Korean") << int(QLocale::Korean) << int(QLocale::English) << QStringLiteral("qtbase_en.qm")
                            << QStringLiteral("Cancel");
}

// Qt's own catalogue of the chosen language, found through its locale, is
// installed exactly when that lookup finds a file; without one nothing is
// said and Qt's texts stay English.
void CataloguesTest::qtCatalogue()
{
    QFETCH(int, setting);
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, cancel);
    // Any warning during this row fails it, so a start without a Qt catalogue must stay silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    IQSettings::instance()->setLanguage(setting);

    loadTranslations();

    QTranslator lookup;
    // An independent lookup with the same locale-based search shows whether Qt ships a file for
    // the language, e.g. "qtbase_de.qm" in Qt's translations folder.
    const bool found = lookup.load(QLocale(QLocale::Language(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCOMPARE(found, !file.isEmpty());
    // An unloaded translator has an empty path, whose file name is empty too, matching the empty
    // file column.
    QCOMPARE(QFileInfo(toolkitTranslator()->filePath()).fileName(), file);
    if (!cancel.isEmpty()) {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QMessageBox box(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }
    // removeTranslator succeeds only for an installed translator, which proves it was installed
    // exactly when the lookup found a file.
    QCOMPARE(QCoreApplication::removeTranslator(toolkitTranslator()), found);
}

void CataloguesTest::fonts_data()
{
    // One writing system for each non-Latin script among the shipped languages.
    QTest::addColumn<QFontDatabase::WritingSystem>("system");

    QTest::newRow("Arabic") << QFontDatabase::Arabic;
    QTest::newRow("Simplified Chinese") << QFontDatabase::SimplifiedChinese;
    QTest::newRow("Japanese") << QFontDatabase::Japanese;
    QTest::newRow("Greek") << QFontDatabase::Greek;
    QTest::newRow("Cyrillic") << QFontDatabase::Cyrillic;
}

void CataloguesTest::fonts()
{
    QFETCH(QFontDatabase::WritingSystem, system);
    // At least one installed font family must cover the script, or that language's texts could not
    // be drawn.
    QVERIFY(!QFontDatabase::families(system).isEmpty());
}

// Runs the tests after the program's own start steps, with English as the default language.
VELLUMIX_SHELL_TEST_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
