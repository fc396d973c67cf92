<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>ドキュメントの種類</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO感度</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>接頭辞：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>接尾辞：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>開始番号：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーへの書き込み権限がありません。</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>ファイル名を直接変更する。</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>名前を変更してフォルダーにコピーする。</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>選択した画像を変換</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>すべての画像を変換</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>枚の写真</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
</context>
</TS>
