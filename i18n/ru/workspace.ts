<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Пакетное преобразование</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Перезаписывать существующие файлы</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Тип изображения</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Вариант:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Экспорт текущего кадра</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Экспорт всех кадров</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Экспорт анимации</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Применить настройки преобразования</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Экспорт</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Невозможно заменить %1: из этого файла читаются кадры. Выберите другое имя или папку.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Создание значка</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Размеры значка:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Качество может быть низким.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Сохранить значок</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Исходное имя</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>В процентах</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Процент:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Разреш.:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>пикс./дюйм</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Увеличивать мелкие изображения</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Отразить:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Повернуть вправо</translation>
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
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозр.:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозр.:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>от ширины</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Вручную</translation>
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
        <translation>Выбрать изображение водяного знака</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Удалить изображение водяного знака</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Непрозр.:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>от ширины</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>от высоты</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>от знака</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Вручную</translation>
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
        <translation>Не удалось открыть файл.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Выбор водяного знака</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Добавить шаблон</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Введите имя шаблона:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Введите имя шаблона.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Шаблон с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Удалить этот шаблон?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Не удалось сохранить шаблон в базе данных шаблонов:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Изменение размера</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Текстовый водяной знак</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Графический водяной знак</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пкс</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Создание значка</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Удерживайте, чтобы увидеть исходное изображение.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Пакетное преобразование</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Не удалось экспортировать файл.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Ширина и высота изображения не равны. Измените размер и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Файлы, которые не удалось преобразовать:</translation>
    </message>
</context>
</TS>
