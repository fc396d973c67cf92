<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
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
        <translation>Varighed:</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Billedtype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappe findes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skriveadgang til den valgte mappe.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Indstilling:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Eksportér aktuelt enkeltbillede</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Eksportér alle enkeltbilleder</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Eksportér animation</translation>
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
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Anvend konverteringsindstillinger</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksportér</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>%1 kan ikke erstattes: enkeltbillederne læses fra den. Vælg et andet navn eller en anden mappe.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Opret ikon</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Medtag størrelser:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan blive lav.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Gem ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Kunne ikke gemme.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start ved:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oprindeligt navn</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Efter bredde</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Efter højde</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Procent</translation>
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
        <translation>Højde:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Procent:</translation>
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
        <translation>Opløsning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/tomme</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Forstør små billeder</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Rotér:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spejlvend:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rotér mod venstre</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rotér mod højre</translation>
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
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Skrifttype:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Almindelig</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacitet:</translation>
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
        <translation>af billedbredden</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Placering:</translation>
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
        <translation>Centreret</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til højre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til højre</translation>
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
        <translation>Brugerdefineret</translation>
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
        <translation>Vælg vandmærkebillede</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Fjern vandmærkebillede</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>af bredden</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>af højden</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>af originalen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Placering:</translation>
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
        <translation>Centreret</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til højre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til højre</translation>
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
        <translation>Brugerdefineret</translation>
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
        <translation>Filen kunne ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Vælg vandmærke</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Tilføj forudindstilling</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Fjern forudindstilling</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Gem forudindstilling</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Angiv et navn til forudindstillingen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Angiv et navn til forudindstillingen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Der findes allerede en forudindstilling med dette navn.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vil du fjerne denne forudindstilling?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Forudindstillingen kunne ikke gemmes i databasen med forudindstillinger:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotér og spejlvend</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Omdøbning</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ændr størrelse</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstvandmærke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Billedvandmærke</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Kant</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Opret ikon</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Hold nede for at vise det oprindelige billede.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Filen kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Billedets bredde og højde er ikke ens. Ændr størrelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Filer, der ikke blev konverteret:</translation>
    </message>
</context>
</TS>
