<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Sleep uw foto’s hierheen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start het programma opnieuw.</translation>
    </message>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Converts, resizes and watermarks your photos, one or hundreds at a time.</source>
        <translation>Converteert uw foto’s, wijzigt hun formaat en voorziet ze van een watermerk, één of honderden tegelijk.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
</TS>
