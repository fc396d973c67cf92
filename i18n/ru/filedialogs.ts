<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
</TS>
