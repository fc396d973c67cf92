<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Αντικατάσταση υπαρχόντων αρχείων</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Τύπος εικόνας</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής στον επιλεγμένο φάκελο.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Εξαγωγή τρέχοντος καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Εξαγωγή όλων των καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Εξαγωγή κινούμενης εικόνας</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Εφαρμογή ρυθμίσεων μετατροπής</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής στον επιλεγμένο φάκελο.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του %1: τα καρέ διαβάζονται από αυτό. Επιλέξτε άλλο όνομα ή φάκελο.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργία εικονιδίου</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Μεγέθη εικονιδίου:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Η ποιότητα ίσως είναι χαμηλή.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Αποθήκευση εικονιδίου</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Η αποθήκευση απέτυχε.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Πρόθεμα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Επίθεμα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Νέο όνομα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Τρόπος:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Κατά πλάτος</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Κατά ύψος</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερα</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Ποσοστό:</translation>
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
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/ίντσα</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Μεγέθυνση μικρών εικόνων</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Περιστροφή:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Αναστροφή:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κάθετα</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Περιστροφή αριστερά</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Περιστροφή δεξιά</translation>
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
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Γραμματ.:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Στυλ:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Κανονικά</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερα</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>του πλάτους</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμογή</translation>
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
        <translation>Επιλογή εικόνας υδατογραφήματος</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Αφαίρεση εικόνας υδατογραφήματος</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Κλίμακα:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>του πλάτους</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>του ύψους</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>του αρχικού</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμογή</translation>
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
        <translation>Το αρχείο δεν άνοιξε.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Επιλογή υδατογραφήματος</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη προρρύθμισης</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση προρρύθμισης</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Αποθήκευση προρρύθμισης</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Εισαγάγετε όνομα προρρύθμισης:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Εισαγάγετε όνομα προρρύθμισης.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προρρύθμιση με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Θέλετε να αφαιρέσετε αυτή την προρρύθμιση;</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της προρρύθμισης στη βάση δεδομένων προρρυθμίσεων:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Προρρυθμίσεις</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Περιστροφή &amp; αναστροφή</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Υδατογράφημα κειμένου</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Υδατογράφημα εικόνας</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Περίγραμμα</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργία εικονιδίου</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Κρατήστε πατημένο για να δείτε την αρχική εικόνα.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Η εξαγωγή του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Το πλάτος και το ύψος της εικόνας δεν είναι ίσα. Αλλάξτε το μέγεθός της και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Αρχεία που δεν μετατράπηκαν:</translation>
    </message>
</context>
</TS>
