<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Или</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Перетащите фотографии сюда</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Язык изменён. Перезапустите приложение.</translation>
    </message>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Converts, resizes and watermarks your photos, one or hundreds at a time.</source>
        <translation>Преобразует ваши фотографии, изменяет их размер и добавляет водяные знаки — по одной или сотнями сразу.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
</context>
</TS>
