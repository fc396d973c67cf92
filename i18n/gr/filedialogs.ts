<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
</context>
</TS>
