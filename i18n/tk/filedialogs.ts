<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Dosyayı kaydet</translation>
    </message>
</context>
</TS>
