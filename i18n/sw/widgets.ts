<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå av</translation>
    </message>
</context>
</TS>
