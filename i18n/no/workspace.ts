<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Satsvis konvertering</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Overskriv eksisterende filer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildetype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappen finnes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilgang til den valgte mappen.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Eksporter gjeldende enkeltbilde</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Eksporter alle enkeltbilder</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Eksporter animasjon</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Bruk konverteringsinnstillingene</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksporter</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Kan ikke erstatte %1: enkeltbildene leses fra den. Velg et annet navn eller en annen mappe.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finnes allerede.
Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Lag ikon</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Ta med størrelser:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan bli lav.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Lagre ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Kunne ikke lagre.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start på:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Opprinnelig navn</translation>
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
        <translation>Etter bredde</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Etter høyde</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Høyde:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Prosent:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>px</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Oppløsning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>piksler/tomme</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Forstørr små bilder</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Roter:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Speilvend:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Roter mot venstre</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Roter mot høyre</translation>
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
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>piksler</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opasitet:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Skrift:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Vanlig</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opasitet:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>av bildebredden</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midtstilt</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til høyre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til høyre</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Øverst i midten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i midten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Egendefinert</translation>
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
        <translation>Velg vannmerkebilde</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Fjern vannmerkebilde</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opasitet:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>av bredden</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>av høyden</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>av originalen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midtstilt</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til høyre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til høyre</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Øverst i midten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i midten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Egendefinert</translation>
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
        <translation>Kunne ikke åpne filen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Velg vannmerke</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Legg til forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Fjern forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Lagre forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Skriv inn et navn på forhåndsinnstillingen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Skriv inn et navn på forhåndsinnstillingen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Det finnes allerede en forhåndsinnstilling med dette navnet.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vil du fjerne denne forhåndsinnstillingen?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Forhåndsinnstillingen kunne ikke lagres i databasen for forhåndsinnstillinger:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Roter og speilvend</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Nytt navn</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Endre størrelse</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstvannmerke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bildevannmerke</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Ramme</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Lag ikon</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Hold inne for å vise originalbildet.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Satsvis konvertering</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Kunne ikke eksportere filen.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Bildets bredde og høyde er ikke like. Endre størrelsen og prøv igjen.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Filer som ikke ble konvertert:</translation>
    </message>
</context>
</TS>
