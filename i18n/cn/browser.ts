<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>文档类型</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>前缀：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>后缀：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>原文件名</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>起始编号：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>所选文件夹不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您没有所选文件夹的写入权限。</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>直接重命名文件。</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>重命名并复制到文件夹。</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>转换所选图像</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>转换所有图像</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>张照片</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>重命名失败。</translation>
    </message>
</context>
</TS>
