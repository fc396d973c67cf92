<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Тип документа</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер в пикселях</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокус. расстояние</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Пакетное переименование</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Вариант:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Переименовать файлы на месте.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Переименовать и скопировать в папку.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Пакетное переименование</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Преобразовать выбранные изображения</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Преобразовать все изображения</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Не удалось переименовать.</translation>
    </message>
</context>
</TS>
