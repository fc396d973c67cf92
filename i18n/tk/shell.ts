<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>IDS_IMPORT</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Veya</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Fotoğraflarınızı buraya sürükleyin</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Dil değiştirildi. Lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Sık sorulan sorular</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri hizmetlerine başvurun</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Converts, resizes and watermarks your photos, one or hundreds at a time.</source>
        <translation>Fotoğraflarınızı tek tek ya da yüzlercesini birden dönüştürür, yeniden boyutlandırır ve filigran ekler.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
</TS>
