<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Belge türü</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Görüntü boyutu</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flaş</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Odak uzaklığı</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Toplu yeniden adlandırma</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seç</translation>
    </message>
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
        <source>Original name</source>
        <translation>Özgün ad</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Yeni ad</translation>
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
        <source>Option:</source>
        <translation>Seçenek:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Dosyaları doğrudan yeniden adlandır.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Yeniden adlandır ve klasöre kopyala.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Toplu yeniden adlandırma</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Seçili görüntüleri dönüştür</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Tüm görüntüleri dönüştür</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>fotoğraf</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Yeniden adlandırma başarısız oldu.</translation>
    </message>
</context>
</TS>
