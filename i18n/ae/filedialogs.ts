<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>حفظ الملف</translation>
    </message>
</context>
</TS>
