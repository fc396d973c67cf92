<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ή</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Σύρετε τις φωτογραφίες σας εδώ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Converts, resizes and watermarks your photos, one or hundreds at a time.</source>
        <translation>Μετατρέπει, αλλάζει το μέγεθος και προσθέτει υδατογράφημα στις φωτογραφίες σας, μία ή εκατοντάδες μαζί.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
</TS>
