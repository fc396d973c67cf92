<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Ziehen Sie Ihre Fotos hierher</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Die Sprache wurde umgestellt. Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Converts, resizes and watermarks your photos, one or hundreds at a time.</source>
        <translation>Konvertiert Ihre Fotos, ändert ihre Größe und versieht sie mit Wasserzeichen – einzeln oder Hunderte auf einmal.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
