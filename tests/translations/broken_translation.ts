<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="ja">
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Next turn.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Exit</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
