<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Originalname</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginn bei:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlt die Schreibberechtigung.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Dateien direkt umbenennen.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Umbenennen und in Ordner kopieren.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Ausgewählte Bilder konvertieren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle Bilder konvertieren</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>Foto(s)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Umbenennen fehlgeschlagen.</translation>
    </message>
</context>
</TS>
