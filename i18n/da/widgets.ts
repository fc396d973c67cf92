<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå fra</translation>
    </message>
</context>
</TS>
