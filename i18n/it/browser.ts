<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni in pixel</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo esposizione</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inizia da:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Non hai i permessi di scrittura per la cartella selezionata.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Opzione:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Rinomina direttamente i file.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Rinomina e copia in una cartella.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Converti le immagini selezionate</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Converti tutte le immagini</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Rinomina non riuscita.</translation>
    </message>
</context>
</TS>
