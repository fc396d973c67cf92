<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Devre dışı bırak</translation>
    </message>
</context>
</TS>
