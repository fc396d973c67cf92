<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Batch Convert</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Overwrites exist files</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Image Type</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>The selected folder does not exist.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>The folder you selected does not have write permissions.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Export Current Frame</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Export All Frames</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Apply Convert Settings</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>The selected folder does not exist.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>The folder you selected does not have write permissions.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Cannot replace %1: the frames are read from it. Choose another name or folder.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Icon Composer</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Include icon size:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Quality might be low.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Save Icon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Save failed.</translation>
    </message>
</context>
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
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacity:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>of image width</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Top Left</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Top Right</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Bottom Right</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Top Center</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Bottom Center</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Custom</translation>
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
        <translation>Select Stamp</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Remove Stamp</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>of image width</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>of image height</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>of stamp</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Top Left</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Top Right</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Bottom Right</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Top Center</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Bottom Center</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Custom</translation>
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
        <translation>Open Failed.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Select watermark</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Add Preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remove Preset</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Please input preset name:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Please input preset name.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>A preset with this name already exists.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Do you want to remove this preset?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>The preset could not be saved in the preset database:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotate &amp; Flip</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Text Watermark</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Image Watermark</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Icon Composer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Press to show original image.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batch Convert</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Failed to export file.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>The width and height of the image are not equal, please resize it and try again.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Files not converted:</translation>
    </message>
</context>
</TS>
