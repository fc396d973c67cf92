<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Egenskaber</translation>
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
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blændetal</translation>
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
        <translation>Brændvidde</translation>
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
        <translation>Batchomdøbning</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Præfiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oprindeligt navn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start ved:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nyt navn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappe findes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skriveadgang til den valgte mappe.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Indstilling:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Omdøb filerne direkte.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Omdøb og kopiér til mappe.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batchomdøbning</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertér valgte billeder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertér alle billeder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(s)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Omdøbningen mislykkedes.</translation>
    </message>
</context>
</TS>
