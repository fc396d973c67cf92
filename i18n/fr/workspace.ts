<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversion par lot</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Écraser les fichiers existants</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Type d’image</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille d’image</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n’existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier sélectionné.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Option :</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exporter l’image actuelle</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exporter toutes les images</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exporter l’animation</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Appliquer les réglages de conversion</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n’existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Impossible de remplacer %1 : les images sont lues depuis ce fichier. Choisissez un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Création d’icône</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Tailles incluses :</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La qualité risque d’être faible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Enregistrer l’icône</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nom d’origine</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Par largeur</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Par hauteur</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/pouce</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Agrandir les petites images</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Miroir :</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Pivoter à droite</translation>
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
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacité :</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>de la largeur</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y :</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Choisir l’image du filigrane</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Retirer l’image du filigrane</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>de la largeur</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>de la hauteur</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>du filigrane</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Choisir un filigrane</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Saisissez le nom du préréglage :</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Saisissez le nom du préréglage.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Un préréglage portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Voulez-vous supprimer ce préréglage ?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Le préréglage n’a pas pu être enregistré dans la base de données des préréglages :</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotation et miroir</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Filigrane texte</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Filigrane image</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Création d’icône</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Maintenez appuyé pour afficher l’image d’origine.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversion par lot</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Échec de l’exportation du fichier.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>La largeur et la hauteur de l’image ne sont pas égales. Redimensionnez-la et réessayez.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Fichiers non convertis :</translation>
    </message>
</context>
</TS>
