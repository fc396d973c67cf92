<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
</TS>
