<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
</TS>
