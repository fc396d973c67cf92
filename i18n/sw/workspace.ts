<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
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
        <translation>Varaktighet:</translation>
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
        <translation>Skriv över befintliga filer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har inte skrivbehörighet till den valda mappen.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportera aktuell bildruta</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportera alla bildrutor</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportera animering</translation>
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
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Använd konverteringsinställningarna</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportera</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Det går inte att ersätta %1: bildrutorna läses från den. Välj ett annat namn eller en annan mapp.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Skapa ikon</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Ta med storlekar:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan bli låg.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Spara ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Det gick inte att spara.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Börja på:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprungligt namn</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Efter bredd</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Efter höjd</translation>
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
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixlar/tum</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Förstora små bilder</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Rotera:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spegelvänd:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrätt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrätt</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rotera åt höger</translation>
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
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Färg:</translation>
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
        <translation>Typsnitt:</translation>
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
        <translation>Färg:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Storlek:</translation>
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
        <translation>av bildbredden</translation>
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
        <translation>Överst till vänster</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst till vänster</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centrerat</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Överst till höger</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst till höger</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Överst i mitten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i mitten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Anpassad</translation>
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
        <translation>Välj vattenstämpelbild</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Ta bort vattenstämpelbild</translation>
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
        <translation>av bredden</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>av höjden</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>av originalet</translation>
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
        <translation>Överst till vänster</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst till vänster</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centrerat</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Överst till höger</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst till höger</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Överst i mitten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i mitten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Anpassad</translation>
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
        <translation>Det gick inte att öppna filen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Välj vattenstämpel</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Lägg till förinställning</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Ta bort förinställning</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Ange ett namn på förinställningen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Ange ett namn på förinställningen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Det finns redan en förinställning med det här namnet.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vill du ta bort den här förinställningen?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Förinställningen kunde inte sparas i databasen med förinställningar:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotera och spegelvänd</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Textvattenstämpel</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bildvattenstämpel</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Ram</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Skapa ikon</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Håll ned för att visa originalbilden.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Det gick inte att exportera filen.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Bildens bredd och höjd är inte lika. Ändra storleken och försök igen.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Filer som inte konverterades:</translation>
    </message>
</context>
</TS>
