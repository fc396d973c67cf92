<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>المدرج التكراري</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>نوع المستند</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>الرقم البؤري</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>الفلاش</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>البعد البؤري</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>رسوم متحركة</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>إعادة تسمية مجمّعة</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>اختيار</translation>
    </message>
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
        <source>Original name</source>
        <translation>الاسم الأصلي</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>الاسم الجديد</translation>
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
        <source>Option:</source>
        <translation>الخيار:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>إعادة تسمية الملفات مباشرةً.&#x200f;</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>إعادة التسمية والنسخ إلى مجلد.&#x200f;</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>إعادة تسمية مجمّعة</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>تحويل الصور المحددة</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>تحويل كل الصور</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>فشلت إعادة التسمية.</translation>
    </message>
</context>
</TS>
