<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
</context>
</TS>
