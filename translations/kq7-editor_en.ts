<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>DecodedView</name>
    <message>
        <source>(only the first %1 messages are shown; the text goes on)</source>
        <translation>(only the first %1 messages are shown; the text goes on)</translation>
    </message>
    <message>
        <source>(only the first %1 characters are read; the text goes on)</source>
        <translation>(only the first %1 characters are read; the text goes on)</translation>
    </message>
    <message>
        <source>(no message)</source>
        <translation>(no message)</translation>
    </message>
</context>
<context>
    <name>EditComfort</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The text holds no line of the form TAB | CAPTION | Name | value.</source>
        <translation>The text holds no line of the form TAB | CAPTION | Name | value.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form TAB | CAPTION | Name | value: %2</source>
        <translation>Line %1 is not of the form TAB | CAPTION | Name | value: %2</translation>
    </message>
    <message>
        <source>Line %1: %2 is not a control of %3.</source>
        <translation>Line %1: %2 is not a control of %3.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no value &apos;%3&apos;.</source>
        <translation>Line %1: %2 has no value &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Line %1: %2 is named a second time.</source>
        <translation>Line %1: %2 is named a second time.</translation>
    </message>
    <message>
        <source>Nothing was pasted into %1.</source>
        <translation>Nothing was pasted into %1.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>Undo the last change (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>A/B</source>
        <translation>A/B</translation>
    </message>
    <message>
        <source>Compare the values the window opened with (A) and the edited values (B) (Ctrl+B)</source>
        <translation>Compare the values the window opened with (A) and the edited values (B) (Ctrl+B)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Every control of the window to its default (a block: right-click its frame or its tab)</source>
        <translation>Every control of the window to its default (a block: right-click its frame or its tab)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Move every control a random distance from where it is (a block: right-click its frame or its tab)</source>
        <translation>Move every control a random distance from where it is (a block: right-click its frame or its tab)</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Paste into %1</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Reset %1</translation>
    </message>
    <message>
        <source>Randomize %1</source>
        <translation>Randomize %1</translation>
    </message>
    <message>
        <source>A is shown. Make A with this change the new edit?
The edited values (B) stay in the undo history.</source>
        <translation>A is shown. Make A with this change the new edit?
The edited values (B) stay in the undo history.</translation>
    </message>
    <message>
        <source>A/B: A</source>
        <translation>A/B: A</translation>
    </message>
    <message>
        <source>A/B: B</source>
        <translation>A/B: B</translation>
    </message>
    <message>
        <source>Last: seed %1, %2 %</source>
        <translation>Last: seed %1, %2 %</translation>
    </message>
</context>
<context>
    <name>HandoverServer</name>
    <message>
        <source>the socket path %1 is %2 bytes long; a socket path may have at most %3</source>
        <translation>the socket path %1 is %2 bytes long; a socket path may have at most %3</translation>
    </message>
    <message>
        <source>a folder is at the socket path %1</source>
        <translation>a folder is at the socket path %1</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Favourite (Ctrl+B)</source>
        <translation>Favourite (Ctrl+B)</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <translation>Not a favourite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>The star or tags could not be kept: %1</source>
        <translation>The star or tags could not be kept: %1</translation>
    </message>
    <message>
        <source>Patch library</source>
        <translation>Patch library</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>C&amp;hange…</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Name, algorithm or tag — words in any order</source>
        <translation>Name, algorithm or tag — words in any order</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>All algorithms</source>
        <translation>All algorithms</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Patches</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Patch</source>
        <translation>&amp;Patch</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Audition</translation>
    </message>
    <message>
        <source>Make it the current patch and send it to the unit (Enter, double-click)</source>
        <translation>Make it the current patch and send it to the unit (Enter, double-click)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Open it in its editor window</source>
        <translation>Open it in its editor window</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Move to trash</translation>
    </message>
    <message>
        <source>★ Favourite</source>
        <translation>★ Favourite</translation>
    </message>
    <message>
        <source>Star or unstar the selected patches</source>
        <translation>Star or unstar the selected patches</translation>
    </message>
    <message>
        <source>Tags…</source>
        <translation>Tags…</translation>
    </message>
    <message>
        <source>Edit the tags, separated by commas</source>
        <translation>Edit the tags, separated by commas</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Show how two selected patches differ</source>
        <translation>Show how two selected patches differ</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Change library folder…</source>
        <translation>Change library folder…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>reading the folder…</source>
        <translation>reading the folder…</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 cannot be used: %2</translation>
    </message>
    <message>
        <source>A patch named &quot;%1&quot; already exists in this bank.</source>
        <translation>A patch named &quot;%1&quot; already exists in this bank.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to &quot;%2&quot;: %3</source>
        <translation>%1 cannot be renamed to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1 cannot be duplicated: %2</source>
        <translation>%1 cannot be duplicated: %2</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash (%2). Delete it for good?</source>
        <translation>%1 cannot be moved to the trash (%2). Delete it for good?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not deleted:</source>
        <translation>Not deleted:</translation>
    </message>
    <message>
        <source>Comparing patches is not available in this build.</source>
        <translation>Comparing patches is not available in this build.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The two patches are the same.</source>
        <translation>The two patches are the same.</translation>
    </message>
    <message>
        <source>Patches and message files (*.KQ7 *.syx)</source>
        <translation>Patches and message files (*.KQ7 *.syx)</translation>
    </message>
    <message>
        <source>Library folder</source>
        <translation>Library folder</translation>
    </message>
    <message>
        <source>%1: importing message files is not available in this build.</source>
        <translation>%1: importing message files is not available in this build.</translation>
    </message>
    <message>
        <source>%1 was not imported:</source>
        <translation>%1 was not imported:</translation>
    </message>
    <message>
        <source>%1 holds no patch.</source>
        <translation>%1 holds no patch.</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Not added:</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Save to library</translation>
    </message>
    <message>
        <source>A subfolder of the library; empty for its top, a new name makes a new bank</source>
        <translation>A subfolder of the library; empty for its top, a new name makes a new bank</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Bank:</source>
        <translation>&amp;Bank:</translation>
    </message>
    <message>
        <source>Patches: %1</source>
        <translation>Patches: %1</translation>
    </message>
    <message>
        <source>Patches: %1 of %2 shown</source>
        <translation>Patches: %1 of %2 shown</translation>
    </message>
    <message>
        <source>cannot be used (greyed): %1</source>
        <translation>cannot be used (greyed): %1</translation>
    </message>
    <message>
        <source>Export bank as .syx…</source>
        <translation>Export bank as .syx…</translation>
    </message>
    <message>
        <source>Write the selected patches into one .syx file, one after the other</source>
        <translation>Write the selected patches into one .syx file, one after the other</translation>
    </message>
    <message>
        <source>No bank was written.</source>
        <translation>No bank was written.</translation>
    </message>
    <message>
        <source>These patches cannot be used:</source>
        <translation>These patches cannot be used:</translation>
    </message>
    <message>
        <source>MIDI system exclusive (*.syx)</source>
        <translation>MIDI system exclusive (*.syx)</translation>
    </message>
    <message>
        <source>Bank exported: %1 (patches: %2)</source>
        <translation>Bank exported: %1 (patches: %2)</translation>
    </message>
    <message>
        <source>Controls that took their window&apos;s default: %1</source>
        <translation>Controls that took their window&apos;s default: %1</translation>
    </message>
    <message>
        <source>(%1 more patches)</source>
        <translation>(%1 more patches)</translation>
    </message>
</context>
<context>
    <name>OutputProgress</name>
    <message>
        <source>%1の送信は途中で止まりました（%2 / %3 メッセージ）。</source>
        <translation>The sending of %1 stopped partway (%2 / %3 messages).</translation>
    </message>
</context>
<context>
    <name>PatchLibrary</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>The folder of %1 cannot be made.</translation>
    </message>
    <message>
        <source>The library database %1 is damaged (%2) and cannot be moved aside.</source>
        <translation>The library database %1 is damaged (%2) and cannot be moved aside.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is missing.</source>
        <translation>The SQLite driver of Qt is missing.</translation>
    </message>
    <message>
        <source>The library database was damaged and has been moved to %1; stars and tags start anew.</source>
        <translation>The library database was damaged and has been moved to %1; stars and tags start anew.</translation>
    </message>
    <message>
        <source>Stars and tags cannot be kept: %1</source>
        <translation>Stars and tags cannot be kept: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Cannot be read: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>The file %1</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot;.</source>
        <translation>A name cannot contain &quot;/&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name.</source>
        <translation>&quot;%1&quot; cannot be a file name.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <translation>The name is too long for a file name.</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be made.</source>
        <translation>The library folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be read.</source>
        <translation>The library folder %1 cannot be read.</translation>
    </message>
    <message>
        <source>The library folder %1 is gone.</source>
        <translation>The library folder %1 is gone.</translation>
    </message>
</context>
<context>
    <name>PatchNameCheck</name>
    <message>
        <source>文字目OK!</source>
        <translation>: OK!</translation>
    </message>
    <message>
        <source>文字目の文字が不正です．</source>
        <translation>: this character cannot be used.</translation>
    </message>
    <message>
        <source>文字目から後は入力できません．１３文字までです．</source>
        <translation> and after cannot be entered. 13 characters at most.</translation>
    </message>
</context>
<context>
    <name>PatchSession</name>
    <message>
        <source>エフェクトの設定はキャンセルされました。</source>
        <translation>The effect setting was cancelled.</translation>
    </message>
    <message>
        <source>エフェクトの設定を行うには右クリックして下さい。</source>
        <translation>Right-click here to set the effect.</translation>
    </message>
    <message>
        <source>エフェクトの設定を送信しました（%1 メッセージ）。</source>
        <translation>The effect setting was sent (%1 messages).</translation>
    </message>
    <message>
        <source>設定が変更されています保存しますか？</source>
        <translation>The setting has been changed. Save it?</translation>
    </message>
    <message>
        <source>エフェクトの設定</source>
        <translation>the effect settings</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>はすでに存在します.上書きしますか？</source>
        <translation> already exists. Replace it?</translation>
    </message>
    <message>
        <source>指定のファイルは存在しません．ファイル名を確認下さい．</source>
        <translation>The file does not exist. Check the file name.</translation>
    </message>
</context>
<context>
    <name>Reception</name>
    <message>
        <source>MIDI入力を開きました．受信開始ボタンで受信を始めます．</source>
        <translation>MIDI input opened. Start receiving with the Start receiving button.</translation>
    </message>
    <message>
        <source>%1バイト受信しました．</source>
        <translation>%1 bytes received.</translation>
    </message>
    <message>
        <source>受信はキャンセルされました．</source>
        <translation>Receiving was cancelled.</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>エラーが発生しました．ファイル操作を行えません．
</source>
        <translation>An error occurred. The file operation cannot be done.
</translation>
    </message>
    <message>
        <source>を保存しました．</source>
        <translation> saved.</translation>
    </message>
    <message>
        <source>を開きました．</source>
        <translation> opened.</translation>
    </message>
    <message>
        <source>KQ-7 Editorﾌｧｲﾙ(*.KQ7)</source>
        <translation>KQ-7 Editor patch (*.KQ7)</translation>
    </message>
    <message>
        <source>KQ-7 Editorﾌｧｲﾙ(*.KQU)</source>
        <translation>KQ-7 Editor user scale (*.KQU)</translation>
    </message>
    <message>
        <source>KQ-7 Editorﾌｧｲﾙ(*.KQM)</source>
        <translation>KQ-7 Editor MIDI map (*.KQM)</translation>
    </message>
</context>
<context>
    <name>RememberedSettings</name>
    <message>
        <source>%1 はファイルではありません．</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>%1 の形式が正しくありません．</source>
        <translation>%1 is not in the right format.</translation>
    </message>
    <message>
        <source>%1 を読めません．</source>
        <translation>%1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>入力値が不正です。</source>
        <translation>The value entered is not valid.</translation>
    </message>
    <message>
        <source>エラー！</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>すでに起動しています...</source>
        <translation>KQ-7 Editor is already running...</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2)</source>
        <translation>The folder %1 cannot be made (%2)</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2)</source>
        <translation>The folder %1 cannot be used (%2)</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of this user</source>
        <translation>%1 is a symbolic link, not a folder of this user</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; the lock cannot be made there</source>
        <translation>%1 is a file, not a folder; the lock cannot be made there</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user (user id %2)</source>
        <translation>The folder %1 belongs to another user (user id %2)</translation>
    </message>
    <message>
        <source>The folder %1 can be used by other users (mode %2, not 0700)</source>
        <translation>The folder %1 can be used by other users (mode %2, not 0700)</translation>
    </message>
    <message>
        <source>No folder of this user&apos;s own is known for the lock</source>
        <translation>No folder of this user&apos;s own is known for the lock</translation>
    </message>
    <message>
        <source>A folder is at the lock&apos;s place %1</source>
        <translation>A folder is at the lock&apos;s place %1</translation>
    </message>
    <message>
        <source>Something other than a file is at the lock&apos;s place %1</source>
        <translation>Something other than a file is at the lock&apos;s place %1</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made (%2)</source>
        <translation>The lock file %1 cannot be made (%2)</translation>
    </message>
    <message>
        <source>the folder is read-only or full</source>
        <translation>the folder is read-only or full</translation>
    </message>
    <message>
        <source>二重起動の確認とファイルの受け渡しを行わずに起動しました：%1</source>
        <translation>Started without checking for another running copy and without receiving files from one: %1</translation>
    </message>
    <message>
        <source>2 つ目の起動からファイルを受け取れません：%1</source>
        <translation>Files from a second start cannot be received: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>Linux情報</source>
        <translation>Linux information</translation>
    </message>
</context>
<context>
    <name>TExEditForm</name>
    <message>
        <source>KQ-7Editrﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)</source>
        <translation>KQ-7 Editor message text (*.KQS) (*.KQS *.kqs);;Text file (*.TXT) (*.TXT *.txt);;All files (*.*) (*)</translation>
    </message>
    <message>
        <source>KQ-7Editorﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)</source>
        <translation>KQ-7 Editor message text (*.KQS) (*.KQS *.kqs);;Text file (*.TXT) (*.TXT *.txt);;All files (*.*) (*)</translation>
    </message>
    <message>
        <source>を保存しました．</source>
        <translation> saved.</translation>
    </message>
    <message>
        <source>をオープンしました．</source>
        <translation> opened.</translation>
    </message>
    <message>
        <source>テキストが保存されていません．
保存しますか？</source>
        <translation>The text has not been saved.
Save it?</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞの送信</source>
        <translation>Send the system-exclusive message</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)</source>
        <translation>Undo(&amp;Z)</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cut(&amp;T)</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>MIDI system exclusive (*.syx) (*.syx *.SYX)</source>
        <translation>MIDI system exclusive (*.syx) (*.syx *.SYX)</translation>
    </message>
    <message>
        <source>%1文字を超える行があったので，ﾒｯｾｰｼﾞごとに16ﾊﾞｲﾄずつの行に並べ直しました．</source>
        <translation>A line was longer than %1 characters, so the text was laid out as messages, 16 bytes a line.</translation>
    </message>
    <message>
        <source>%1: a .syx file larger than %2 bytes is not opened</source>
        <translation>%1: a .syx file larger than %2 bytes is not opened</translation>
    </message>
    <message>
        <source>the text is not hexadecimal bytes: %1</source>
        <translation>the text is not hexadecimal bytes: %1</translation>
    </message>
</context>
<context>
    <name>TMIDI_DeviceForm</name>
    <message>
        <source>MIDI&#x3000;デバイスの選択</source>
        <translation>MIDI device selection</translation>
    </message>
    <message>
        <source>MIDI&#x3000;入力デバイス選択</source>
        <translation>MIDI input device</translation>
    </message>
    <message>
        <source>MIDI&#x3000;入力デバイスの選択</source>
        <translation>Choose the MIDI input device</translation>
    </message>
    <message>
        <source>MIDI&#x3000;出力デバイス選択</source>
        <translation>MIDI output device</translation>
    </message>
    <message>
        <source>MIDI&#x3000;出力デバイスの選択</source>
        <translation>Choose the MIDI output device</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>アルゴリズムタイプの選択はキャンセルされました。</source>
        <translation>Choosing the algorithm type was cancelled.</translation>
    </message>
    <message>
        <source> はこのバージョンではまだ使用できません。</source>
        <translation> cannot be used in this version yet.</translation>
    </message>
    <message>
        <source>System Exclusive Message DATA 送信中．．．</source>
        <translation>Sending System Exclusive Message DATA...</translation>
    </message>
    <message>
        <source>完了！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>記憶している設定（MIDIデバイス，フォルダ，言語，ウィンドウの位置）をすべて消去しますか？</source>
        <translation>Forget every remembered setting (MIDI devices, folders, language, window places)?</translation>
    </message>
    <message>
        <source>記憶している設定を消去しました．</source>
        <translation>The remembered settings are forgotten.</translation>
    </message>
    <message>
        <source>%1 既定の設定で起動します．</source>
        <translation>%1 The editor starts with the default settings.</translation>
    </message>
    <message>
        <source>前回のMIDI入力デバイス %1 を選択しました．</source>
        <translation>The MIDI input device of the last run, %1, is chosen.</translation>
    </message>
    <message>
        <source>前回のMIDI入力デバイス %1 が見つかりません．MIDI DEVICE ボタンで選択して下さい．</source>
        <translation>The MIDI input device of the last run, %1, is not present: choose one with MIDI DEVICE.</translation>
    </message>
    <message>
        <source>前回のMIDI出力デバイス %1 を選択しました．</source>
        <translation>The MIDI output device of the last run, %1, is chosen.</translation>
    </message>
    <message>
        <source>前回のMIDI出力デバイス %1 が見つかりません．MIDI DEVICE ボタンで選択して下さい．</source>
        <translation>The MIDI output device of the last run, %1, is not present: choose one with MIDI DEVICE.</translation>
    </message>
    <message>
        <source>・はじめに</source>
        <translation>- Getting started</translation>
    </message>
    <message>
        <source>  KQ-7を次のように設定してください．</source>
        <translation>  Set the KQ-7 as follows:</translation>
    </message>
    <message>
        <source>&#x3000;[UTILITY]&#x3000;-&gt;&#x3000;[MIDI]&#x3000;で</source>
        <translation>  in [UTILITY] -&gt; [MIDI]</translation>
    </message>
    <message>
        <source>&#x3000;MIDI CH = 1&#x3000;,&#x3000;DEVICE ID = 1</source>
        <translation>  MIDI CH = 1 , DEVICE ID = 1</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>That is all.</translation>
    </message>
    <message>
        <source>それでは、MIDI DEVICE ボタンをおして MIDI入出力デバイスを選択して下さい．</source>
        <translation>Now press the MIDI DEVICE button and choose the MIDI input and output devices.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開く</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>受信</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>受信開始</source>
        <translation>Start receiving</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be made.</source>
        <translation>The library folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The bank must be a folder inside the library.</source>
        <translation>The bank must be a folder inside the library.</translation>
    </message>
    <message>
        <source>The bank %1 cannot be made.</source>
        <translation>The bank %1 cannot be made.</translation>
    </message>
    <message>
        <source>A patch named &quot;%1&quot; is already in the library. Replace it?</source>
        <translation>A patch named &quot;%1&quot; is already in the library. Replace it?</translation>
    </message>
    <message>
        <source>Saved to the library: %1</source>
        <translation>Saved to the library: %1</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>Save to library…</translation>
    </message>
    <message>
        <source>Send while editing</source>
        <translation>Send while editing</translation>
    </message>
    <message>
        <source>Send while editing(&amp;E)</source>
        <translation>Send while editing(&amp;E)</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Library…</translation>
    </message>
</context>
<context>
    <name>TPatchNameForm</name>
    <message>
        <source>・</source>
        <translation>·</translation>
    </message>
    <message>
        <source>図．使用できる文字一覧
		(原則 １バイト文字入力!)</source>
        <translation>Characters that can be used
		(single-byte characters only!)</translation>
    </message>
    <message>
        <source>PATCH NAME を入力して下さい．１３文字まで入力できます．</source>
        <translation>Enter the PATCH NAME: up to 13 characters.</translation>
    </message>
    <message>
        <source>現在のPATCHのNAMEを変更します．</source>
        <translation>Changes the NAME of the current PATCH.</translation>
    </message>
</context>
<context>
    <name>TPatchSelectForm</name>
    <message>
        <source>入力値が不正です。</source>
        <translation>The value entered is not valid.</translation>
    </message>
    <message>
        <source>エラー！</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>TSoundCreateForm</name>
    <message>
        <source>パッチの選択</source>
        <translation>Patch selection</translation>
    </message>
    <message>
        <source>アルゴリズムタイプの選択</source>
        <translation>Algorithm type selection</translation>
    </message>
    <message>
        <source>使用できるエフェクト: </source>
        <translation>Effects: </translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TSysExReceiveForm</name>
    <message>
        <source>System Exclusive Message 受信...</source>
        <translation>System Exclusive Message reception...</translation>
    </message>
    <message>
        <source>バイト受信</source>
        <translation>bytes received</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>messages</translation>
    </message>
</context>
<context>
    <name>TypedMessage</name>
    <message>
        <source>入力例．F0 7E 7F 09 01 F7</source>
        <translation>Example: F0 7E 7F 09 01 F7</translation>
    </message>
    <message>
        <source>最大512ﾊﾞｲﾄのデータを入力できます．</source>
        <translation>Up to 512 bytes of data can be entered.</translation>
    </message>
    <message>
        <source>入力データ解析中．．．</source>
        <translation>Checking the input...</translation>
    </message>
    <message>
        <source>入力に誤りがあります．２文字でＤＡＴＡ一つ分です．</source>
        <translation>The input is wrong: two characters make one DATA byte.</translation>
    </message>
    <message>
        <source>送信サイズ</source>
        <translation>Size to send: </translation>
    </message>
    <message>
        <source>バイト</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞはF0 ではじまり F7で終わります．</source>
        <translation>A system-exclusive message starts with F0 and ends with F7.</translation>
    </message>
    <message>
        <source>ﾊﾞｲﾄ目の文字NG</source>
        <translation>: a character of this byte is wrong</translation>
    </message>
    <message>
        <source>ほか</source>
        <translation>and </translation>
    </message>
    <message>
        <source>文字NG</source>
        <translation> more wrong characters</translation>
    </message>
    <message>
        <source>512ﾊﾞｲﾄを超えるﾒｯｾｰｼﾞは送信できません．</source>
        <translation>A message over 512 bytes cannot be sent.</translation>
    </message>
    <message>
        <source>完了！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>入力に誤りがあります．送信できません．</source>
        <translation>The input is wrong: it cannot be sent.</translation>
    </message>
</context>
</TS>
