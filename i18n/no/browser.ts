<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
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
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttype</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendertall</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blits</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasjon</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Satsvis nytt navn</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nytt navn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Opprinnelig navn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start på:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nytt navn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappen finnes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilgang til den valgte mappen.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Gi filene nytt navn direkte.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Gi nytt navn og kopier til mappe.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Satsvis nytt navn</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konverter valgte bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konverter alle bilder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>bilde(r)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Kunne ikke gi nytt navn.</translation>
    </message>
</context>
</TS>
