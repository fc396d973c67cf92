<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>تعطيل</translation>
    </message>
</context>
</TS>
