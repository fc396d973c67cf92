<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>语言已切换，请重新启动应用程序。</translation>
    </message>
</context>
</TS>
