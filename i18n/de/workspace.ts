<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlt die Schreibberechtigung.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Aktuelles Einzelbild exportieren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Alle Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Konvertierungseinstellungen anwenden</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportieren</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>%1 kann nicht ersetzt werden, da die Einzelbilder daraus gelesen werden. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Icon erstellen</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Enthaltene Größen:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Die Qualität kann gering sein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Icon speichern</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginn bei:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Originalname</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Nach Breite</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Nach Höhe</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Prozent:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>Pixel/Zoll</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Kleine Bilder vergrößern</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegeln:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Wasserzeichenbild auswählen</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Wasserzeichenbild entfernen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>der Bildhöhe</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>vom Original</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Wasserzeichen auswählen</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Voreinstellung hinzufügen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Voreinstellung entfernen</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Geben Sie einen Namen für die Voreinstellung ein:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Geben Sie einen Namen für die Voreinstellung ein.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Möchten Sie diese Voreinstellung entfernen?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Die Voreinstellung konnte nicht in der Datenbank der Voreinstellungen gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Drehen &amp; Spiegeln</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Textwasserzeichen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bildwasserzeichen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Icon erstellen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Gedrückt halten, um das Originalbild zu zeigen.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Die Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Breite und Höhe des Bildes sind nicht gleich. Bitte ändern Sie die Größe und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Nicht konvertierte Dateien:</translation>
    </message>
</context>
</TS>
