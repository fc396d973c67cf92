<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Toplu dönüştürme</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Çıktı:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Sıkıştırma:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Var olan dosyaların üzerine yaz</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Görüntü türü</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü boyutu</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Seçilen klasör yok.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Seçtiğiniz klasöre yazma izniniz yok.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Çıktı:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Seçenek:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Geçerli kareyi dışa aktar</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Tüm kareleri dışa aktar</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Animasyonu dışa aktar</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Sıkıştırma:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Dönüştürme ayarlarını uygula</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Seçilen klasör yok.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Seçtiğiniz klasöre yazma izniniz yok.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>%1 değiştirilemiyor: kareler bu dosyadan okunuyor. Başka bir ad veya klasör seçin.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Simge oluşturucu</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Eklenecek boyutlar:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kalite düşük olabilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Simgeyi kaydet</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Ön ek:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Son ek:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Özgün ad</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Genişliğe göre</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Yüksekliğe göre</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Yüzde:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Çözünürlük:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>piksel/inç</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Küçük görüntüleri büyüt</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Döndür:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Çevir:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Sağa döndür</translation>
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
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opaklık:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Yazı tipi:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opaklık:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>genişliğe göre</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Açı:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Üst orta</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Alt orta</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Özel</translation>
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
        <translation>Filigran görüntüsü seç</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Filigran görüntüsünü kaldır</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opaklık:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Ölçek:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>genişlik</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>yükseklik</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>asıl boyut</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Açı:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Üst orta</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Alt orta</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Özel</translation>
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
        <translation>Dosya açılamadı.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Filigran seç</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ön ayar ekle</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Ön ayarı kaldır</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Ön ayarı kaydet</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Ön ayar adını girin:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Lütfen ön ayar adını girin.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Bu adda bir ön ayar zaten var.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Bu ön ayarı kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Ön ayar, ön ayar veritabanına kaydedilemedi:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Döndür ve çevir</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Yeniden adlandırma</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Yeniden boyutlandırma</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Metin filigranı</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Görüntü filigranı</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Kenarlık</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Simge oluşturucu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Özgün görüntüyü görmek için basılı tutun.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Toplu dönüştürme</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Dosya dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Görüntünün genişliği ile yüksekliği eşit değil. Lütfen yeniden boyutlandırıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Dönüştürülemeyen dosyalar:</translation>
    </message>
</context>
</TS>
