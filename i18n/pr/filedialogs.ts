<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
</TS>
