<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Bländartal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blixt</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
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
        <translation>Byt namn i batch</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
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
        <translation>Nytt namn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprungligt namn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Börja på:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nytt namn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har inte skrivbehörighet till den valda mappen.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Byt namn på filerna direkt.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Byt namn och kopiera till mapp.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Byt namn i batch</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertera markerade bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertera alla bilder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(n)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Namnbytet misslyckades.</translation>
    </message>
</context>
</TS>
