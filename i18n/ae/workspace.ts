<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>تحويل مجمّع</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>الكتابة فوق الملفات الموجودة</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>نوع الصورة</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>المجلد المحدد غير موجود.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>ليس لديك إذن بالكتابة في المجلد المحدد.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>الخيار:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>تصدير الإطار الحالي</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>تصدير كل الإطارات</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>تصدير كرسوم متحركة</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>تطبيق إعدادات التحويل</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>المجلد المحدد غير موجود.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>ليس لديك إذن بالكتابة في المجلد المحدد.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>يتعذر استبدال %1: تُقرأ الإطارات منه. اختر اسمًا آخر أو مجلدًا آخر.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>منشئ الأيقونات</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>الأحجام المضمّنة:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>قد تكون الجودة منخفضة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>حفظ الأيقونة</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>فشل الحفظ.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>البادئة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>اللاحقة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>الاسم الأصلي</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>حسب العرض</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>حسب الارتفاع</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>النسبة:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>بكسل/بوصة</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>تكبير الصور الصغيرة</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>التدوير:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>القلب:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>تدوير لليمين</translation>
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
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>من عرض الصورة</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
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
        <translation>اختيار صورة العلامة المائية</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>إزالة صورة العلامة المائية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>المقياس:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>من العرض</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>من الارتفاع</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>من العلامة</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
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
        <translation>تعذر فتح الملف.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>اختيار علامة مائية</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>إضافة إعداد مسبق</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>إزالة الإعداد المسبق</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>أدخل اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>يرجى إدخال اسم الإعداد المسبق.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>هل تريد إزالة هذا الإعداد المسبق؟</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>تعذّر حفظ الإعداد المسبق في قاعدة بيانات الإعدادات المسبقة:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>التدوير والقلب</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>علامة مائية نصية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>علامة مائية بصورة</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>الحدود</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>منشئ الأيقونات</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>اضغط مطولًا لعرض الصورة الأصلية.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>تحويل مجمّع</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>فشل تصدير الملف.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>عرض الصورة وارتفاعها غير متساويين، يرجى تغيير حجمها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>ملفات لم يتم تحويلها:</translation>
    </message>
</context>
</TS>
