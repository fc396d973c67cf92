<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Documenttype</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diafragmagetal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flitser</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animatie</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Batch hernoemen</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start bij:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>De geselecteerde map bestaat niet.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>U hebt geen schrijfrechten voor de geselecteerde map.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Optie:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Bestanden direct hernoemen.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Hernoemen en naar map kopiëren.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batch hernoemen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Geselecteerde afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(’s)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Hernoemen mislukt.</translation>
    </message>
</context>
</TS>
