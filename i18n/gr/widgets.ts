<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
</TS>
