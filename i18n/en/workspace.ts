<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start with:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Original name</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>By Width</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>By Height</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentage:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>Pixels/Inch</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Enlarge Small Images</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Flip:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
</context>
</TS>
