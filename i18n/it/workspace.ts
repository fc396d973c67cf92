<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversione in blocco</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo immagine</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Non hai i permessi di scrittura per la cartella selezionata.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opzione:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Esporta fotogramma corrente</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Esporta tutti i fotogrammi</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Esporta animazione</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Applica impostazioni di conversione</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Esporta</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Impossibile sostituire %1: i fotogrammi vengono letti da questo file. Scegli un altro nome o un’altra cartella.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Creazione icona</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Dimensioni incluse:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La qualità potrebbe essere bassa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Salva icona</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio non riuscito.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inizia da:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome originale</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Per larghezza</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Per altezza</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/pollice</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ingrandisci immagini piccole</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Ruota:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Rifletti:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Ruota a destra</translation>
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
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>della larghezza</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzata</translation>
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
        <translation>Seleziona immagine filigrana</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Rimuovi immagine filigrana</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>larghezza</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>altezza</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>originale</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzata</translation>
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
        <translation>Impossibile aprire il file.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleziona filigrana</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preimpostazione</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preimpostazione</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preimpostazione</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Inserisci il nome della preimpostazione:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Inserisci il nome della preimpostazione.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Esiste già una preimpostazione con questo nome.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vuoi rimuovere questa preimpostazione?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Impossibile salvare la preimpostazione nel database delle preimpostazioni:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Ruota e rifletti</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Filigrana di testo</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Filigrana immagine</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Creazione icona</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Tieni premuto per vedere l’immagine originale.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversione in blocco</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Esportazione del file non riuscita.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>La larghezza e l’altezza dell’immagine non sono uguali. Ridimensionala e riprova.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>File non convertiti:</translation>
    </message>
</context>
</TS>
