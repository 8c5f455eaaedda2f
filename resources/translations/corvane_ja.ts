<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AddAreaDlg</name>
    <message>
        <source>Illegal net name.</source>
        <translation>不正なネット名です。</translation>
    </message>
    <message>
        <source>Please choose a layer.</source>
        <translation>レイヤーを選択してください。</translation>
    </message>
</context>
<context>
    <name>BoardCommands</name>
    <message>
        <source>Add Part</source>
        <translation>部品を追加</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add Copper Area</source>
        <translation>銅箔エリアを追加</translation>
    </message>
    <message>
        <source>Add Board Outline</source>
        <translation>基板外形を追加</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Footprint Editor</source>
        <translation>フットプリントエディター</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>位置を設定</translation>
    </message>
    <message>
        <source>Delete Corner</source>
        <translation>コーナーを削除</translation>
    </message>
    <message>
        <source>Delete Cutout</source>
        <translation>切り抜きを削除</translation>
    </message>
    <message>
        <source>Insert Corner</source>
        <translation>コーナーを挿入</translation>
    </message>
    <message>
        <source>Hatch style</source>
        <translation>ハッチスタイル</translation>
    </message>
    <message>
        <source>Delete Outline</source>
        <translation>外形を削除</translation>
    </message>
    <message>
        <source>Convert to Straight</source>
        <translation>直線に変換</translation>
    </message>
    <message>
        <source>Convert to Arc(cw)</source>
        <translation>円弧に変換(時計回り)</translation>
    </message>
    <message>
        <source>Convert to Arc(ccw)</source>
        <translation>円弧に変換(反時計回り)</translation>
    </message>
    <message>
        <source>Change Side</source>
        <translation>面を変更</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>反時計回りに回転</translation>
    </message>
    <message>
        <source>Glue</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Unglue</source>
        <translation>固定解除</translation>
    </message>
    <message>
        <source>Optimize Ratlines</source>
        <translation>ラッツネストを最適化</translation>
    </message>
    <message>
        <source>Edit Footprint</source>
        <translation>フットプリントを編集</translation>
    </message>
    <message>
        <source>Set Ref Size and Visiblity</source>
        <translation>リファレンスのサイズと表示を設定</translation>
    </message>
    <message>
        <source>Set Value Size and Visibility</source>
        <translation>定数のサイズと表示を設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>プロパティを編集</translation>
    </message>
    <message>
        <source>Show Part</source>
        <translation>部品を表示</translation>
    </message>
    <message>
        <source>Attach to Net</source>
        <translation>ネットに接続</translation>
    </message>
    <message>
        <source>Detach from Net</source>
        <translation>ネットから切り離す</translation>
    </message>
    <message>
        <source>Start Stub Trace</source>
        <translation>スタブ配線を開始</translation>
    </message>
    <message>
        <source>Connect to Pin</source>
        <translation>ピンに接続</translation>
    </message>
    <message>
        <source>Set Width</source>
        <translation>幅を設定</translation>
    </message>
    <message>
        <source>Change Layer</source>
        <translation>レイヤーを変更</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>頂点を追加</translation>
    </message>
    <message>
        <source>Unroute Segment</source>
        <translation>セグメントを未配線に戻す</translation>
    </message>
    <message>
        <source>Unroute Trace</source>
        <translation>配線を未配線に戻す</translation>
    </message>
    <message>
        <source>Delete Segment</source>
        <translation>セグメントを削除</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>接続を削除</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>配線</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Lock Connection</source>
        <translation>接続をロック</translation>
    </message>
    <message>
        <source>Unlock Connection</source>
        <translation>接続のロックを解除</translation>
    </message>
    <message>
        <source>Optimize Net</source>
        <translation>ネットを最適化</translation>
    </message>
    <message>
        <source>Change Pin</source>
        <translation>ピンを変更</translation>
    </message>
    <message>
        <source>Set Via Size</source>
        <translation>ビアのサイズを設定</translation>
    </message>
    <message>
        <source>Connect To Pin</source>
        <translation>ピンに接続</translation>
    </message>
    <message>
        <source>Delete Vertex</source>
        <translation>頂点を削除</translation>
    </message>
    <message>
        <source>Add Via</source>
        <translation>ビアを追加</translation>
    </message>
    <message>
        <source>Remove Via</source>
        <translation>ビアを取り除く</translation>
    </message>
    <message>
        <source>Add Segments</source>
        <translation>セグメントを追加</translation>
    </message>
    <message>
        <source>Change layer</source>
        <translation>レイヤーを変更</translation>
    </message>
    <message>
        <source>Unroute trace</source>
        <translation>配線を未配線に戻す</translation>
    </message>
    <message>
        <source>Delete trace</source>
        <translation>配線を削除</translation>
    </message>
    <message>
        <source>Edit Net</source>
        <translation>ネットを編集</translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation>プロパティを編集</translation>
    </message>
    <message>
        <source>Add Similar Area</source>
        <translation>同様のエリアを追加</translation>
    </message>
    <message>
        <source>Add Area Cutout</source>
        <translation>エリアの切り抜きを追加</translation>
    </message>
    <message>
        <source>Move Corner</source>
        <translation>コーナーを移動</translation>
    </message>
    <message>
        <source>Set Corner Position</source>
        <translation>コーナーの位置を設定</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>Edit Area Params</source>
        <translation>エリアのパラメーターを編集</translation>
    </message>
    <message>
        <source>Set Side Style</source>
        <translation>辺のスタイルを設定</translation>
    </message>
    <message>
        <source>Apply Clearances</source>
        <translation>クリアランスを適用</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>ファイルに保存...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>SM Corner</source>
        <translation>ソルダーマスクのコーナー</translation>
    </message>
    <message>
        <source>SM Side</source>
        <translation>ソルダーマスクの辺</translation>
    </message>
    <message>
        <source>Board Corner</source>
        <translation>基板のコーナー</translation>
    </message>
    <message>
        <source>Board Side</source>
        <translation>基板の辺</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>部品</translation>
    </message>
    <message>
        <source>Ref. Text</source>
        <translation>リファレンス文字</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>セグメント</translation>
    </message>
    <message>
        <source>Ratline</source>
        <translation>ラッツネスト</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>頂点</translation>
    </message>
    <message>
        <source>End Vertex</source>
        <translation>端点</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>ネット</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Area Corner</source>
        <translation>エリアのコーナー</translation>
    </message>
    <message>
        <source>Area Edge</source>
        <translation>エリアの辺</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Error: Unable to clip polygon due to intersecting arc</source>
        <translation>エラー: 円弧が交差しているため、ポリゴンをクリップできません</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Save group to file...</source>
        <translation>グループをファイルに保存...</translation>
    </message>
    <message>
        <source>Move origin</source>
        <translation>原点を移動</translation>
    </message>
    <message>
        <source>Corner Position</source>
        <translation>コーナーの位置</translation>
    </message>
    <message>
        <source>Board outline has too few corners</source>
        <translation>基板外形のコーナーが少なすぎます</translation>
    </message>
    <message>
        <source>Solder mask cutout has too few corners</source>
        <translation>ソルダーマスク切り抜きのコーナーが少なすぎます</translation>
    </message>
    <message>
        <source>Copper Area</source>
        <translation>銅箔エリア</translation>
    </message>
    <message>
        <source>Board Outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>Solder Mask Cutout</source>
        <translation>ソルダーマスク切り抜き</translation>
    </message>
    <message>
        <source>Show part...</source>
        <translation>部品を表示...</translation>
    </message>
</context>
<context>
    <name>BoardLayers</name>
    <message>
        <source>selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>visible grid</source>
        <translation>表示グリッド</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>DRC error</source>
        <translation>DRCエラー</translation>
    </message>
    <message>
        <source>board outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>rat line</source>
        <translation>ラッツネスト</translation>
    </message>
    <message>
        <source>top silk</source>
        <translation>表面シルク</translation>
    </message>
    <message>
        <source>bottom silk</source>
        <translation>裏面シルク</translation>
    </message>
    <message>
        <source>top sm cutout</source>
        <translation>表面SM切り抜き</translation>
    </message>
    <message>
        <source>bot sm cutout</source>
        <translation>裏面SM切り抜き</translation>
    </message>
    <message>
        <source>drilled hole</source>
        <translation>ドリル穴</translation>
    </message>
    <message>
        <source>top copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>裏面銅箔</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>部品</translation>
    </message>
    <message>
        <source>ref des</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>pins</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>traces/ratlines</source>
        <translation>配線/ラッツネスト</translation>
    </message>
    <message>
        <source>vertices/vias</source>
        <translation>頂点/ビア</translation>
    </message>
    <message>
        <source>copper areas</source>
        <translation>銅箔エリア</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>sm cutouts</source>
        <translation>SM切り抜き</translation>
    </message>
    <message>
        <source>DRC errors</source>
        <translation>DRCエラー</translation>
    </message>
    <message>
        <source>inner %1</source>
        <translation>内層%1</translation>
    </message>
    <message>
        <source>SELECTION MASK</source>
        <translation>選択マスク</translation>
    </message>
    <message>
        <source>* Use these</source>
        <translation>* これらのキーで</translation>
    </message>
    <message>
        <source>keys to change</source>
        <translation>配線レイヤーを</translation>
    </message>
    <message>
        <source>routing layer</source>
        <translation>切り替えます</translation>
    </message>
</context>
<context>
    <name>BoardSelection</name>
    <message>
        <source>No connections to swap</source>
        <translation>入れ替える接続がありません</translation>
    </message>
    <message>
        <source>unconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Swap %1.%2 (&quot;%3&quot;) and %4.%5 (&quot;%6&quot;) ?</source>
        <translation>%1.%2 (&quot;%3&quot;) と %4.%5 (&quot;%6&quot;) を入れ替えますか?</translation>
    </message>
</context>
<context>
    <name>BoardStatus</name>
    <message>
        <source> (L)</source>
        <translation> (L)</translation>
    </message>
    <message>
        <source>(F)</source>
        <translation>(F)</translation>
    </message>
    <message>
        <source> (T%1)</source>
        <translation> (T%1)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Solder mask cutout %1: %2, corner %3, x %4, y %5</source>
        <translation>ソルダーマスク切り抜き %1: %2、コーナー %3、x %4、y %5</translation>
    </message>
    <message>
        <source>Solder mask cutout %1: %2, side %3 of %4, %5</source>
        <translation>ソルダーマスク切り抜き %1: %2、辺 %3/%4、%5</translation>
    </message>
    <message>
        <source>board outline %1, corner %2, x %3, y %4</source>
        <translation>基板外形 %1、コーナー %2、x %3、y %4</translation>
    </message>
    <message>
        <source>board outline %1, side %2 of %3, %4</source>
        <translation>基板外形 %1、辺 %2/%3、%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; copper area %2 corner %3, x %4, y %5</source>
        <translation>&quot;%1&quot; 銅箔エリア %2 コーナー %3、x %4、y %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; copper area %2 cutout %3 edge %4</source>
        <translation>&quot;%1&quot; 銅箔エリア %2 切り抜き %3 辺 %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; copper area %2 edge %3</source>
        <translation>&quot;%1&quot; 銅箔エリア %2 辺 %3</translation>
    </message>
    <message>
        <source>pin %1.%2 on net &quot;%3&quot;, x %4, y %5</source>
        <translation>ピン %1.%2 ネット &quot;%3&quot;、x %4、y %5</translation>
    </message>
    <message>
        <source>pin %1.%2 unconnected, x %3, y %4</source>
        <translation>ピン %1.%2 未接続、x %3、y %4</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; stub(%2) from %3.%4, seg %5</source>
        <translation>ネット &quot;%1&quot; スタブ(%2) %3.%4 から、セグメント %5</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; branch(%2) to %3.%4, seg %5, width %6 (T%7)</source>
        <translation>ネット &quot;%1&quot; 分岐(%2) %3.%4 へ、セグメント %5、幅 %6 (T%7)</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; stub(%2) from %3.%4, seg %5, width %6</source>
        <translation>ネット &quot;%1&quot; スタブ(%2) %3.%4 から、セグメント %5、幅 %6</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; connection(%2) %3.%4-%5.%6%7, seg %8, width %9</source>
        <translation>ネット &quot;%1&quot; 接続(%2) %3.%4-%5.%6%7、セグメント %8、幅 %9</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; trace(%2) %3.%4-%5.%6%7, seg %8, width %9</source>
        <translation>ネット &quot;%1&quot; 配線(%2) %3.%4-%5.%6%7、セグメント %8、幅 %9</translation>
    </message>
    <message>
        <source>, via %1/%2</source>
        <translation>、ビア %1/%2</translation>
    </message>
    <message>
        <source>vertex %1, x %2, y %3%4 %5</source>
        <translation>頂点 %1、x %2、y %3%4 %5</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; branch(%2) to %3.%4, %5</source>
        <translation>ネット &quot;%1&quot; 分岐(%2) %3.%4 へ、%5</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; stub(%2) from %3.%4, %5</source>
        <translation>ネット &quot;%1&quot; スタブ(%2) %3.%4 から、%5</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; trace(%2) %3.%4-%5.%6%7, %8</source>
        <translation>ネット &quot;%1&quot; 配線(%2) %3.%4-%5.%6%7、%8</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; stub(%2) end, x %3, y %4, via %5/%6 %7</source>
        <translation>ネット &quot;%1&quot; スタブ(%2) 端点、x %3、y %4、ビア %5/%6 %7</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; stub(%2) from %3.%4%5 %6 len=%7</source>
        <translation>ネット &quot;%1&quot; スタブ(%2) %3.%4%5 から %6 長さ=%7</translation>
    </message>
    <message>
        <source>(T%1)</source>
        <translation>(T%1)</translation>
    </message>
    <message>
        <source>net &quot;%1&quot; trace(%2) %3.%4-%5.%6%7 len=%8</source>
        <translation>ネット &quot;%1&quot; 配線(%2) %3.%4-%5.%6%7 長さ=%8</translation>
    </message>
    <message>
        <source>Adding branch to trace &quot;%1.%2</source>
        <translation>配線 &quot;%1.%2 に分岐を追加中</translation>
    </message>
    <message>
        <source>Adding connection to pin &quot;%1.%2</source>
        <translation>ピン &quot;%1.%2 への接続を追加中</translation>
    </message>
    <message>
        <source>dx = %1, dy = %2, d = %3</source>
        <translation>dx = %1、dy = %2、d = %3</translation>
    </message>
    <message>
        <source>x = %1, y = %2, dx = %3, dy = %4, d = %5</source>
        <translation>x = %1、y = %2、dx = %3、dy = %4、d = %5</translation>
    </message>
    <message>
        <source>Inner %1</source>
        <translation>内層 %1</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>part %1 &quot;%2&quot;, x %3, y %4, angle %5, %6</source>
        <translation>部品 %1 &quot;%2&quot;、x %3、y %4、角度 %5、%6</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>top</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>ref text: %1</source>
        <translation>リファレンス文字: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>定数: %1</translation>
    </message>
    <message>
        <source>net &quot;%1&quot;</source>
        <translation>ネット &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text &quot;%1&quot; %2</source>
        <translation>テキスト &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>(NEG)</source>
        <translation>(ネガ)</translation>
    </message>
    <message>
        <source>DRE %1</source>
        <translation>DRCエラー %1</translation>
    </message>
    <message>
        <source>Group selected</source>
        <translation>グループを選択中</translation>
    </message>
    <message>
        <source>Placing first corner of board outline</source>
        <translation>基板外形の最初のコーナーを配置中</translation>
    </message>
    <message>
        <source>Placing second corner of board outline</source>
        <translation>基板外形の2番目のコーナーを配置中</translation>
    </message>
    <message>
        <source>Placing corner %1 of board outline</source>
        <translation>基板外形のコーナー %1 を配置中</translation>
    </message>
    <message>
        <source>Inserting corner %1 of board outline</source>
        <translation>基板外形のコーナー %1 を挿入中</translation>
    </message>
    <message>
        <source>Moving corner %1 of board outline</source>
        <translation>基板外形のコーナー %1 を移動中</translation>
    </message>
    <message>
        <source>Moving part %1</source>
        <translation>部品 %1 を移動中</translation>
    </message>
    <message>
        <source>Moving ref text for part %1</source>
        <translation>部品 %1 のリファレンス文字を移動中</translation>
    </message>
    <message>
        <source>Routing net &quot;%1&quot;</source>
        <translation>ネット &quot;%1&quot; を配線中</translation>
    </message>
    <message>
        <source>Moving text &quot;%1&quot;</source>
        <translation>テキスト &quot;%1&quot; を移動中</translation>
    </message>
    <message>
        <source>Placing first corner of copper area</source>
        <translation>銅箔エリアの最初のコーナーを配置中</translation>
    </message>
    <message>
        <source>Placing second corner of copper area</source>
        <translation>銅箔エリアの2番目のコーナーを配置中</translation>
    </message>
    <message>
        <source>Placing corner %1 of copper area</source>
        <translation>銅箔エリアのコーナー %1 を配置中</translation>
    </message>
    <message>
        <source>Inserting corner %1 of copper area</source>
        <translation>銅箔エリアのコーナー %1 を挿入中</translation>
    </message>
    <message>
        <source>Moving corner %1 of copper area</source>
        <translation>銅箔エリアのコーナー %1 を移動中</translation>
    </message>
    <message>
        <source>Measurement mode: left-click to start</source>
        <translation>測定モード: 左クリックで開始</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Ratlines turned back on, but may not be up to date.

Press F9 to recalculate.</source>
        <translation>ラッツネストの表示を戻しましたが、最新でない可能性があります。

F9 キーで再計算してください。</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Corvane Version %1</source>
        <translation>Corvane バージョン %1</translation>
    </message>
    <message>
        <source>%1 Release: (%2 - %3)</source>
        <translation>%1 リリース: (%2 - %3)</translation>
    </message>
    <message>
        <source>Compiled with %1</source>
        <translation>コンパイラ: %1</translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2</source>
        <translation>Qt %1 でビルド、Qt %2 で実行中</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Corvane について</translation>
    </message>
    <message>
        <source>Printed-circuit-board layout for Linux, made with Qt.</source>
        <translation>Qt で作られた Linux 用のプリント基板レイアウトエディターです。</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
</context>
<context>
    <name>CCorvaneApp</name>
    <message>
        <source>The autorouter&apos;s launch file was not found:
%1

Corvane does not come with an autorouter. To route the board with one, go through CvpROUTE:
1. File &gt; Export .dsn file... writes the board as a Specctra design file.
2. Open that file in an autorouter that reads Specctra design files, let it route the board and save its result as a session file (.ses) beside the project.
3. File &gt; Import .ses file... lays the session&apos;s wires and vias into a copy of the project, named like it with &quot;_routed&quot; added.

The CvpROUTE User Guide in the Help menu explains each step.</source>
        <translation>自動配線ツールの起動ファイルが見つかりません:
%1

Corvane には自動配線ツールが付属していません。自動配線ツールで配線するには CvpROUTE を使います:
1. ファイル &gt; .dsn ファイルの書き出し... で、基板を Specctra 設計ファイルとして書き出します。
2. そのファイルを Specctra 設計ファイルを読める自動配線ツールで開いて配線し、結果をセッションファイル (.ses) としてプロジェクトと同じフォルダーに保存します。
3. ファイル &gt; .ses ファイルの読み込み... で、セッションの配線とビアをプロジェクトのコピー (プロジェクト名に &quot;_routed&quot; を付けた名前) に取り込みます。

各手順はヘルプメニューの CvpROUTE ユーザーガイドで説明しています。</translation>
    </message>
</context>
<context>
    <name>CCorvaneView</name>
    <message>
        <source>This part is glued, do you want to unglue it ?  </source>
        <translation>この部品は固定されています。固定を解除しますか?  </translation>
    </message>
    <message>
        <source>Error: Unable to clip polygon due to intersecting arc</source>
        <translation>エラー: 円弧が交差しているため、ポリゴンをクリップできません</translation>
    </message>
    <message>
        <source>Can&apos;t route on invisible layer</source>
        <translation>非表示のレイヤーには配線できません</translation>
    </message>
    <message>
        <source>Board outline does not exist</source>
        <translation>基板外形がありません</translation>
    </message>
    <message>
        <source>tee-vertex reached</source>
        <translation>T字分岐の頂点に達しました</translation>
    </message>
</context>
<context>
    <name>CDlgAddArea</name>
    <message>
        <source>Add/Edit Copper Area</source>
        <translation>銅箔エリアの追加/編集</translation>
    </message>
    <message>
        <source>&amp;Net</source>
        <translation>ネット(&amp;N)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Hatch pattern</source>
        <translation>ハッチパターン</translation>
    </message>
</context>
<context>
    <name>CDlgAddMaskCutout</name>
    <message>
        <source>Add Cutout to Solder Mask</source>
        <translation>ソルダーマスクに切り抜きを追加</translation>
    </message>
    <message>
        <source>Hatch pattern</source>
        <translation>ハッチパターン</translation>
    </message>
</context>
<context>
    <name>CDlgAddPart</name>
    <message>
        <source>Add/Edit Part</source>
        <translation>部品の追加/編集</translation>
    </message>
    <message>
        <source>Value visible</source>
        <translation>定数を表示</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>フットプリント</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Footprint Library</source>
        <translation>フットプリントライブラリ</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Off-board</source>
        <translation>基板外</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>MIL</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>面</translation>
    </message>
    <message>
        <source>top</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Select footprint library folder</source>
        <translation>フットプリントライブラリのフォルダーを選択</translation>
    </message>
    <message>
        <source>Error: No footprint selected</source>
        <translation>エラー: フットプリントが選択されていません</translation>
    </message>
    <message>
        <source>multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>Illegal reference designator</source>
        <translation>不正なリファレンスです</translation>
    </message>
    <message>
        <source>Illegal reference designator &quot;%1&quot;</source>
        <translation>不正なリファレンス &quot;%1&quot; です</translation>
    </message>
    <message>
        <source>Duplicate reference: %1 already used</source>
        <translation>リファレンスの重複: %1 は既に使われています</translation>
    </message>
    <message>
        <source>Value cannot contain &quot;@&quot;</source>
        <translation>定数に &quot;@&quot; は使えません</translation>
    </message>
    <message>
        <source>Warning: %1 has fewer pins than %2
Do you really want to replace it ? </source>
        <translation>警告: %1 は %2 よりピン数が少ないです
本当に置き換えますか? </translation>
    </message>
    <message>
        <source>Do you want to assign footprint &quot;%1&quot;
to all instances of package &quot;%2&quot; ?</source>
        <translation>フットプリント &quot;%1&quot; を
パッケージ &quot;%2&quot; のすべての部品に割り当てますか?</translation>
    </message>
    <message>
        <source>Unable to read footprint &quot;%1&quot; from library &quot;%2&quot;</source>
        <translation>ライブラリ &quot;%2&quot; からフットプリント &quot;%1&quot; を読み込めません</translation>
    </message>
    <message>
        <source>Value is too long: a value may have at most %1 characters</source>
        <translation>値が長すぎます: 値は最大 %1 文字までです</translation>
    </message>
    <message>
        <source>At this position the part would reach beyond the range of coordinates.</source>
        <translation>この位置では部品が座標の範囲を超えてしまいます。</translation>
    </message>
    <message>
        <source>Reference designator &quot;%1&quot; too long</source>
        <translation>リファレンス &quot;%1&quot; が長すぎます</translation>
    </message>
</context>
<context>
    <name>CDlgAddPin</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>round</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>rect</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>rounded-rect</source>
        <translation>角丸長方形</translation>
    </message>
    <message>
        <source>oval</source>
        <translation>長円</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>八角形</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>no connect</source>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>thermal</source>
        <translation>サーマル</translation>
    </message>
    <message>
        <source>no thermal</source>
        <translation>サーマルなし</translation>
    </message>
    <message>
        <source>Add/Edit Pin</source>
        <translation>ピンの追加/編集</translation>
    </message>
    <message>
        <source>Add pin(s)</source>
        <translation>ピンを追加</translation>
    </message>
    <message>
        <source>Single pin</source>
        <translation>単一ピン</translation>
    </message>
    <message>
        <source>Row of pins</source>
        <translation>ピン列</translation>
    </message>
    <message>
        <source>horiz</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>vert</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Pin name/number</source>
        <translation>ピン名/番号</translation>
    </message>
    <message>
        <source># of pins</source>
        <translation>ピン数</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Same as pin name</source>
        <translation>ピン名と同じ</translation>
    </message>
    <message>
        <source>SMT (top)</source>
        <translation>SMT (表面)</translation>
    </message>
    <message>
        <source>SMT (bottom)</source>
        <translation>SMT (裏面)</translation>
    </message>
    <message>
        <source>Through-hole, diameter</source>
        <translation>スルーホール、穴径</translation>
    </message>
    <message>
        <source>Orientation of length axis (rectangular pads only)</source>
        <translation>長さ方向の向き (長方形パッドのみ)</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;既定&gt;</translation>
    </message>
    <message>
        <source>Top copper and mask pads</source>
        <translation>表面の銅箔パッドとマスク</translation>
    </message>
    <message>
        <source>Inner copper pad -- Shape  &quot;none&quot; is recommended -- see User Guide</source>
        <translation>内層の銅箔パッド -- 形状は &quot;なし&quot; を推奨 -- ユーザーガイドを参照</translation>
    </message>
    <message>
        <source>Bottom copper and mask pads</source>
        <translation>裏面の銅箔パッドとマスク</translation>
    </message>
    <message>
        <source>Same as top pad</source>
        <translation>表面パッドと同じ</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>角丸半径</translation>
    </message>
    <message>
        <source>Copper pad</source>
        <translation>銅箔パッド</translation>
    </message>
    <message>
        <source>Solder mask cutout</source>
        <translation>ソルダーマスク切り抜き</translation>
    </message>
    <message>
        <source>Paste mask cutout</source>
        <translation>ペーストマスク切り抜き</translation>
    </message>
    <message>
        <source>Copper area connection</source>
        <translation>銅箔エリアとの接続</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>指定:</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Also apply to pins</source>
        <translation>他のピンにも適用</translation>
    </message>
    <message>
        <source>Pin name must consist of zero or more letters
</source>
        <translation>ピン名は 0 文字以上の英字と、
</translation>
    </message>
    <message>
        <source>Followed by zero or more numbers
</source>
        <translation>それに続く 0 桁以上の数字でなければなりません
</translation>
    </message>
    <message>
        <source>The characters &quot; .,;:/!@#$%^&amp;*(){}[]|&lt;&gt;?\~&apos;&quot; are illegal
</source>
        <translation>文字 &quot; .,;:/!@#$%^&amp;*(){}[]|&lt;&gt;?\~&apos;&quot; は使えません
</translation>
    </message>
    <message>
        <source>For example: 1, 23, A12, SOURCE are legal
</source>
        <translation>例えば 1、23、A12、SOURCE は正しく、
</translation>
    </message>
    <message>
        <source>while 1A, A2B3, A:3 are not
</source>
        <translation>1A、A2B3、A:3 は正しくありません
</translation>
    </message>
    <message>
        <source>Radius of top rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>表面の角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of top mask rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>表面マスクの角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of top paste rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>表面ペーストの角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of inner rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>内層の角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of bottom rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>裏面の角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of bottom mask rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>裏面マスクの角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Radius of bottom paste rounded-rect pad &gt; length/2 or width/2.</source>
        <translation>裏面ペーストの角丸長方形パッドの半径が 長さ/2 または 幅/2 を超えています。</translation>
    </message>
    <message>
        <source>Illegal top pad width.</source>
        <translation>表面パッドの幅が不正です。</translation>
    </message>
    <message>
        <source>Illegal inner pad width.</source>
        <translation>内層パッドの幅が不正です。</translation>
    </message>
    <message>
        <source>Illegal bottom pad width.</source>
        <translation>裏面パッドの幅が不正です。</translation>
    </message>
    <message>
        <source>For through-hole pin, hole diameter must be &gt; 0.</source>
        <translation>スルーホールピンの穴径は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>SMT pad shape can&apos;t be &quot;none&quot;.</source>
        <translation>SMT パッドの形状を &quot;なし&quot; にはできません。</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>To create a row of pins, the pin name must end in a number.</source>
        <translation>ピン列を作成するには、ピン名の末尾を数字にしてください。</translation>
    </message>
    <message>
        <source>Pin name &quot;%1&quot; is already in use</source>
        <translation>ピン名 &quot;%1&quot; は既に使われています</translation>
    </message>
    <message>
        <source>Pin name &quot;%1&quot; conflicts with an existing pin
Shift the existing pin name up?</source>
        <translation>ピン名 &quot;%1&quot; が既存のピンと重なります
既存のピン名を繰り上げますか?</translation>
    </message>
    <message>
        <source>Pin names &quot;%1%2&quot; through &quot;%3%4&quot; conflict with existing pins
Shift existing pin names up?</source>
        <translation>ピン名 &quot;%1%2&quot; から &quot;%3%4&quot; が既存のピンと重なります
既存のピン名を繰り上げますか?</translation>
    </message>
    <message>
        <source>illegal row spacing</source>
        <translation>ピン列の間隔が不正です</translation>
    </message>
    <message>
        <source>Pin name for a row of pins must end in a number</source>
        <translation>ピン列のピン名は末尾を数字にしてください</translation>
    </message>
    <message>
        <source>The pin numbers of this row are too large.</source>
        <translation>このピン列のピン番号が大きすぎます。</translation>
    </message>
    <message>
        <source>You are applying new pad parameters to SMT pads
on both top and bottom layers.

Click YES to preserve the layers of these pads,
or NO to set them all to the layer of the new pad</source>
        <translation>新しいパッドのパラメーターを、表面と裏面の両方の
SMT パッドに適用しようとしています。

これらのパッドのレイヤーを保つには「はい」を、
すべて新しいパッドのレイヤーにするには「いいえ」をクリックしてください</translation>
    </message>
</context>
<context>
    <name>CDlgAddPoly</name>
    <message>
        <source>Open</source>
        <translation>開いた線</translation>
    </message>
    <message>
        <source>Closed (i.e. polygon)</source>
        <translation>閉じた線 (多角形)</translation>
    </message>
    <message>
        <source>Add Polyline</source>
        <translation>ポリラインを追加</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>線幅(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>Width out of range (1 to 999 mils)</source>
        <translation>線幅が範囲外です (1 から 999 mil)</translation>
    </message>
</context>
<context>
    <name>CDlgAddText</name>
    <message>
        <source>Text string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Mi&amp;rror image</source>
        <translation>鏡像(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Negative text (copper layers only)</source>
        <translation>ネガ文字(銅箔レイヤーのみ)(&amp;N)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Use default for height</source>
        <translation>高さに応じた既定値を使う</translation>
    </message>
    <message>
        <source>Set width</source>
        <translation>幅を設定</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Set position and angle</source>
        <translation>位置と角度を設定</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; is out of range.</source>
        <translation>値 &quot;%1&quot; は範囲外です。</translation>
    </message>
</context>
<context>
    <name>CDlgAddWidth</name>
    <message>
        <source>Add/Edit Trace Width Menu Item</source>
        <translation>配線幅メニュー項目の追加/編集</translation>
    </message>
    <message>
        <source>Trace width (mils)</source>
        <translation>配線幅 (mil)</translation>
    </message>
    <message>
        <source>Via pad width (mils)</source>
        <translation>ビアのパッド径 (mil)</translation>
    </message>
    <message>
        <source>Via hole diameter (mils)</source>
        <translation>ビアの穴径 (mil)</translation>
    </message>
</context>
<context>
    <name>CDlgCAD</name>
    <message>
        <source>Drill file</source>
        <translation>ドリルファイル</translation>
    </message>
    <message>
        <source>No confirm before over writing</source>
        <translation>上書きの前に確認しない</translation>
    </message>
    <message>
        <source>Generate Gerber and Drill Files</source>
        <translation>ガーバーとドリルファイルの作成</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Set CAM output folder</source>
        <translation>CAM 出力フォルダーを設定</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Boards in panel, x and y</source>
        <translation>面付けの基板数 (x と y)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Inner %1 copper</source>
        <translation>内層%1 銅箔</translation>
    </message>
    <message>
        <source>Create Files</source>
        <translation>ファイルを作成</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Lengths (MIL)</source>
        <translation>長さ (MIL)</translation>
    </message>
    <message>
        <source>Lengths (MM)</source>
        <translation>長さ (MM)</translation>
    </message>
    <message>
        <source>Some files could not be written: the log window says which and why.</source>
        <translation>書き込めなかったファイルがあります。どのファイルか、その理由はログウィンドウを見てください。</translation>
    </message>
    <message>
        <source>Copper to copper-fill clearance</source>
        <translation>銅箔と塗りつぶし銅箔のクリアランス</translation>
    </message>
    <message>
        <source>Hole to copper-fill clearance</source>
        <translation>穴と塗りつぶし銅箔のクリアランス</translation>
    </message>
    <message>
        <source>Solder mask swell</source>
        <translation>ソルダーマスクの広げ幅</translation>
    </message>
    <message>
        <source>Pilot hole diameter</source>
        <translation>パイロット穴の径</translation>
    </message>
    <message>
        <source>Minimum silkscreen line width</source>
        <translation>シルクの最小線幅</translation>
    </message>
    <message>
        <source>Thermal relief line width</source>
        <translation>サーマルリリーフの線幅</translation>
    </message>
    <message>
        <source>Board outline line width</source>
        <translation>基板外形の線幅</translation>
    </message>
    <message>
        <source>Minimum annular ring of pins (inner layers)</source>
        <translation>ピンの最小アニュラリング (内層)</translation>
    </message>
    <message>
        <source>Minimum annular ring of vias (inner layers)</source>
        <translation>ビアの最小アニュラリング (内層)</translation>
    </message>
    <message>
        <source>Shrink SMT pads in paste mask by</source>
        <translation>ペーストマスクの SMT パッドの縮小量</translation>
    </message>
    <message>
        <source>Space between boards in x</source>
        <translation>基板の間隔 (x)</translation>
    </message>
    <message>
        <source>Space between boards in y</source>
        <translation>基板の間隔 (y)</translation>
    </message>
    <message>
        <source>Add board outline</source>
        <translation>基板外形を追加</translation>
    </message>
    <message>
        <source>Add moires</source>
        <translation>モアレを追加</translation>
    </message>
    <message>
        <source>Add layer description text</source>
        <translation>レイヤー説明の文字を追加</translation>
    </message>
    <message>
        <source>Add pilot holes to pads and vias</source>
        <translation>パッドとビアにパイロット穴を追加</translation>
    </message>
    <message>
        <source>Use thermal reliefs for through-hole pins</source>
        <translation>スルーホールピンにサーマルリリーフを使う</translation>
    </message>
    <message>
        <source>Use thermal reliefs for vias</source>
        <translation>ビアにサーマルリリーフを使う</translation>
    </message>
    <message>
        <source>Make cutouts in solder mask for vias</source>
        <translation>ビアのソルダーマスクを開口する</translation>
    </message>
    <message>
        <source>90-degree thermals for round pads</source>
        <translation>丸パッドに90度のサーマルを使う</translation>
    </message>
    <message>
        <source>Render all Gerbers as PNG files</source>
        <translation>すべてのガーバーを PNG ファイルに描画</translation>
    </message>
    <message>
        <source>mirror bottom layers in PNG files</source>
        <translation>PNG ファイルの裏面レイヤーを反転</translation>
    </message>
    <message>
        <source>Use thermal reliefs for SMT pads</source>
        <translation>SMT パッドにサーマルリリーフを使う</translation>
    </message>
    <message>
        <source>Apply solder mask swell to solder mask
cutouts as well as copper pads</source>
        <translation>ソルダーマスクの広げ幅を銅箔パッドだけでなく
ソルダーマスク切り抜きにも適用</translation>
    </message>
    <message>
        <source>Plot inner cupper layers (L1-L14) as NEG.</source>
        <translation>内層銅箔 (L1-L14) をネガで出力</translation>
    </message>
    <message>
        <source>Top silkscreen</source>
        <translation>表面シルク</translation>
    </message>
    <message>
        <source>Bottom silkscreen</source>
        <translation>裏面シルク</translation>
    </message>
    <message>
        <source>Top solder mask</source>
        <translation>表面ソルダーマスク</translation>
    </message>
    <message>
        <source>Bottom solder mask</source>
        <translation>裏面ソルダーマスク</translation>
    </message>
    <message>
        <source>Top copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>Bottom copper</source>
        <translation>裏面銅箔</translation>
    </message>
    <message>
        <source>Board outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>Top solder paste</source>
        <translation>表面ソルダーペースト</translation>
    </message>
    <message>
        <source>Bottom solder paste </source>
        <translation>裏面ソルダーペースト </translation>
    </message>
</context>
<context>
    <name>CDlgCentroid</name>
    <message>
        <source>Default (center of pads)</source>
        <translation>既定 (パッドの中心)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Centroid</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>The centroid is a point that is used to define the</source>
        <translation>重心は部品の位置を決める点で、</translation>
    </message>
    <message>
        <source>position of a part, mainly for pick-and-place machines.</source>
        <translation>主に部品実装機で使われます。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>The axis of the footprint is used to</source>
        <translation>フットプリントの軸は、基板上の</translation>
    </message>
    <message>
        <source>define the angle of a part on the PCB</source>
        <translation>部品の角度を決めるのに使われます</translation>
    </message>
    <message>
        <source>Degrees (ccw)</source>
        <translation>度 (反時計回り)</translation>
    </message>
</context>
<context>
    <name>CDlgChangeLayer</name>
    <message>
        <source>Change layer</source>
        <translation>レイヤーを変更</translation>
    </message>
    <message>
        <source>New layer</source>
        <translation>新しいレイヤー</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>適用先</translation>
    </message>
    <message>
        <source>this segment</source>
        <translation>このセグメント</translation>
    </message>
    <message>
        <source>this trace</source>
        <translation>この配線</translation>
    </message>
    <message>
        <source>this net</source>
        <translation>このネット</translation>
    </message>
    <message>
        <source>The board has no such copper layer</source>
        <translation>基板にその銅箔レイヤーはありません</translation>
    </message>
</context>
<context>
    <name>CDlgChooseNetName</name>
    <message>
        <source>Choose net name</source>
        <translation>ネット名を選択</translation>
    </message>
    <message>
        <source>Select name for combined net</source>
        <translation>統合したネットの名前を選択してください</translation>
    </message>
</context>
<context>
    <name>CDlgDupFootprintName</name>
    <message>
        <source>Duplicate Footprint Name</source>
        <translation>フットプリント名の重複</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>処理を選択</translation>
    </message>
    <message>
        <source>replace footprint for all parts</source>
        <translation>すべての部品のフットプリントを置き換える</translation>
    </message>
    <message>
        <source>replace footprint for this part only, using new name</source>
        <translation>この部品のフットプリントだけを新しい名前で置き換える</translation>
    </message>
    <message>
        <source>Warning: A footprint named &quot;%1&quot;<byte value="xd"/>
is already in use by other parts.<byte value="xd"/>
</source>
        <translation>警告: &quot;%1&quot; という名前のフットプリントは<byte value="xd"/>
ほかの部品が既に使っています。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Loading this new footprint will overwrite the old one<byte value="xd"/>
unless you change its name<byte value="xd"/>
</source>
        <translation>名前を変えない限り、新しいフットプリントを<byte value="xd"/>
読み込むと古いものは上書きされます<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>You must enter a new footprint name</source>
        <translation>新しいフットプリント名を入力してください</translation>
    </message>
    <message>
        <source>New footprint name is already in use</source>
        <translation>新しいフットプリント名は既に使われています</translation>
    </message>
</context>
<context>
    <name>CDlgEditNet</name>
    <message>
        <source>Add/Edit Net</source>
        <translation>ネットの追加/編集</translation>
    </message>
    <message>
        <source>&amp;Net name</source>
        <translation>ネット名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Default trace and via widths</source>
        <translation>既定の配線幅とビア径</translation>
    </message>
    <message>
        <source>Use default via for this trace width</source>
        <translation>この配線幅の既定のビアを使う</translation>
    </message>
    <message>
        <source>Set via widths</source>
        <translation>ビア径を設定</translation>
    </message>
    <message>
        <source>Apply to already routed traces</source>
        <translation>配線済みの配線にも適用</translation>
    </message>
    <message>
        <source>Trace width</source>
        <translation>配線幅</translation>
    </message>
    <message>
        <source>(use &quot;0&quot; for project default)</source>
        <translation>(プロジェクトの既定値は &quot;0&quot;)</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Pin list</source>
        <translation>ピンの一覧</translation>
    </message>
    <message>
        <source>Delete Pin(s)</source>
        <translation>ピンを削除</translation>
    </message>
    <message>
        <source>Add Pin</source>
        <translation>ピンを追加</translation>
    </message>
    <message>
        <source>Illegal net name.</source>
        <translation>不正なネット名です。</translation>
    </message>
    <message>
        <source>Max length of net name is %1 characters</source>
        <translation>ネット名は最大 %1 文字です</translation>
    </message>
    <message>
        <source>Illegal pin</source>
        <translation>不正なピンです</translation>
    </message>
    <message>
        <source>Pin already in this net</source>
        <translation>ピンは既にこのネットにあります</translation>
    </message>
    <message>
        <source>Part &quot;%1&quot; does not exist</source>
        <translation>部品 &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>Part &quot;%1&quot; does not have a footprint</source>
        <translation>部品 &quot;%1&quot; にはフットプリントがありません</translation>
    </message>
    <message>
        <source>Pin name must consist of zero or more letters
Followed by zero or more numbers
For example: 1, 23, A12, SOURCE are legal
while 1A, A2B3 are not
</source>
        <translation>ピン名は 0 文字以上の英字と
それに続く 0 桁以上の数字でなければなりません
例: 1、23、A12、SOURCE は正しく
1A、A2B3 は正しくありません
</translation>
    </message>
    <message>
        <source>Pin &quot;%1&quot; not found in footprint &quot;%2&quot;</source>
        <translation>フットプリント &quot;%2&quot; にピン &quot;%1&quot; が見つかりません</translation>
    </message>
    <message>
        <source>Pin %1.%2 is assigned to net &quot;%3&quot;
Remove it from &quot;%4&quot;? </source>
        <translation>ピン %1.%2 はネット &quot;%3&quot; に割り当てられています
&quot;%4&quot; から外しますか? </translation>
    </message>
    <message>
        <source>duplicate net name</source>
        <translation>ネット名が重複しています</translation>
    </message>
    <message>
        <source>Pin &quot;%1&quot; is longer than %2 characters</source>
        <translation>ピン &quot;%1&quot; は %2 文字を超えています</translation>
    </message>
</context>
<context>
    <name>CDlgExportDsn</name>
    <message>
        <source>Generate From-To records from visible pin-pin ratlines</source>
        <translation>表示中のピン間ラッツネストから From-To レコードを作成</translation>
    </message>
    <message>
        <source>All ratlines</source>
        <translation>すべてのラッツネスト</translation>
    </message>
    <message>
        <source>Locked ratlines only</source>
        <translation>ロックしたラッツネストのみ</translation>
    </message>
    <message>
        <source>All ratlines on nets with at least one locked ratline</source>
        <translation>ロックしたラッツネストを含むネットのすべてのラッツネスト</translation>
    </message>
    <message>
        <source>Verbose mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Export .dsn file for autorouting</source>
        <translation>自動配線用の .dsn ファイルを書き出す</translation>
    </message>
    <message>
        <source>Export a file that can be read by autorouters such as FreeRoute or Specctra.
The router tool cvproute writes it from the saved project file.</source>
        <translation>FreeRoute や Specctra などの自動配線ツールが読めるファイルを書き出します。
ルーターツール cvproute が、保存済みのプロジェクトファイルから書き出します。</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>書き出すファイル</translation>
    </message>
    <message>
        <source>Board outline # for boundary</source>
        <translation>境界にする基板外形の番号</translation>
    </message>
    <message>
        <source>Board outline # for signals</source>
        <translation>信号用の基板外形の番号</translation>
    </message>
    <message>
        <source>Just display PCB info,don&apos;t create file</source>
        <translation>基板の情報を表示するだけで、ファイルは作成しない</translation>
    </message>
</context>
<context>
    <name>CDlgFindPart</name>
    <message>
        <source>Find Part</source>
        <translation>部品を検索</translation>
    </message>
    <message>
        <source>Reference designator</source>
        <translation>リファレンス</translation>
    </message>
</context>
<context>
    <name>CDlgFpRefText</name>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Use default for height = </source>
        <translation>高さに応じた既定値 = </translation>
    </message>
    <message>
        <source>Reference Text Properties</source>
        <translation>リファレンス文字のプロパティ</translation>
    </message>
    <message>
        <source>&amp;Character height</source>
        <translation>文字の高さ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>Stroke &amp;width</source>
        <translation>線幅(&amp;W)</translation>
    </message>
    <message>
        <source>Character height</source>
        <translation>文字の高さ</translation>
    </message>
    <message>
        <source>Stroke width</source>
        <translation>線幅</translation>
    </message>
</context>
<context>
    <name>CDlgFpText</name>
    <message>
        <source>Use default for height</source>
        <translation>高さに応じた既定値を使う</translation>
    </message>
    <message>
        <source>Set width</source>
        <translation>幅を設定</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Set position and angle</source>
        <translation>位置と角度を設定</translation>
    </message>
    <message>
        <source>Text string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Uppercase height</source>
        <translation>大文字の高さ</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>線幅</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Invalid text string.</source>
        <translation>不正な文字列です。</translation>
    </message>
    <message>
        <source>Text string can&apos;t contain double quotation mark (&quot;).</source>
        <translation>文字列に二重引用符 (&quot;) は使えません。</translation>
    </message>
</context>
<context>
    <name>CDlgGlue</name>
    <message>
        <source>Use project default</source>
        <translation>プロジェクトの既定値を使う</translation>
    </message>
    <message>
        <source>Set diameter</source>
        <translation>直径を設定</translation>
    </message>
    <message>
        <source>Centroid of footprint</source>
        <translation>フットプリントの重心</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Adhesive spot</source>
        <translation>接着剤スポット</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>X(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>Y(&amp;Y)</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>CDlgGroupPaste</name>
    <message>
        <source>Try to retain reference designators, notify and renumber if conflicts</source>
        <translation>リファレンスをなるべく保ち、重複したら知らせて番号を振り直す</translation>
    </message>
    <message>
        <source>Use next available number for each part</source>
        <translation>部品ごとに次の空き番号を使う</translation>
    </message>
    <message>
        <source>Add fixed offset of</source>
        <translation>固定のオフセットを加える</translation>
    </message>
    <message>
        <source>Retain all</source>
        <translation>すべて保持</translation>
    </message>
    <message>
        <source>Retain if pin connected to a trace in the group</source>
        <translation>グループ内の配線につながるピンなら保持</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Offset from original position:</source>
        <translation>元の位置からのオフセット:</translation>
    </message>
    <message>
        <source>Merge group nets with project nets of same name</source>
        <translation>グループのネットを同名のプロジェクトのネットに統合</translation>
    </message>
    <message>
        <source>Use checkboxes in list below to select nets to merge, rename the rest</source>
        <translation>下の一覧のチェックボックスで統合するネットを選び、残りは名前を変える</translation>
    </message>
    <message>
        <source>Add &quot;_$Gn&quot; suffix, where n is incremented for each group pasted</source>
        <translation>接尾辞 &quot;_$Gn&quot; を付ける (n は貼り付けごとに増える)</translation>
    </message>
    <message>
        <source>Generate new names with &quot;Nnnnnn&quot; format</source>
        <translation>&quot;Nnnnnn&quot; 形式の新しい名前を付ける</translation>
    </message>
    <message>
        <source>Paste Group</source>
        <translation>グループの貼り付け</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Via W</source>
        <translation>ビア径</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Group parts</source>
        <translation>グループの部品</translation>
    </message>
    <message>
        <source>Group positioning</source>
        <translation>グループの位置</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>単位(&amp;U):</translation>
    </message>
    <message>
        <source>Group nets (pin connections and traces)</source>
        <translation>グループのネット (ピンの接続と配線)</translation>
    </message>
    <message>
        <source>Nets assigned to pins:</source>
        <translation>ピンに割り当てたネット:</translation>
    </message>
    <message>
        <source>Rename unselected nets:</source>
        <translation>選択しなかったネットの名前の変更:</translation>
    </message>
    <message>
        <source>You are pasting a group of parts and trace segments into the project.
You must choose how to handle the parts and nets in the group.</source>
        <translation>部品と配線セグメントのグループをプロジェクトに貼り付けます。
グループ内の部品とネットの扱いを選んでください。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>CDlgHole</name>
    <message>
        <source>&amp;Plated hole</source>
        <translation>めっき穴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;No plated hole</source>
        <translation>めっきなしの穴(&amp;N)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Diameter</source>
        <translation>直径(&amp;D)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>X(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>Y(&amp;Y)</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>CDlgImportFootprint</name>
    <message>
        <source>Import Footprint from library file</source>
        <translation>ライブラリファイルからフットプリントを読み込む</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Unable to read footprint &quot;%1&quot; from library &quot;%2&quot;</source>
        <translation>ライブラリ &quot;%2&quot; からフットプリント &quot;%1&quot; を読み込めません</translation>
    </message>
</context>
<context>
    <name>CDlgImportOptions</name>
    <message>
        <source>Remove parts</source>
        <translation>部品を削除</translation>
    </message>
    <message>
        <source>Keep parts but remove connections to nets</source>
        <translation>部品は残し、ネットへの接続を削除</translation>
    </message>
    <message>
        <source>Keep parts and connections to nets</source>
        <translation>部品とネットへの接続を残す</translation>
    </message>
    <message>
        <source>Change footprints</source>
        <translation>フットプリントを変更</translation>
    </message>
    <message>
        <source>Keep footprints</source>
        <translation>フットプリントを残す</translation>
    </message>
    <message>
        <source>Remove nets</source>
        <translation>ネットを削除</translation>
    </message>
    <message>
        <source>Keep nets</source>
        <translation>ネットを残す</translation>
    </message>
    <message>
        <source>Retain traces</source>
        <translation>配線を保持</translation>
    </message>
    <message>
        <source>Retain stubs</source>
        <translation>スタブを保持</translation>
    </message>
    <message>
        <source>Retain areas if possible</source>
        <translation>できればエリアを保持</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>読み込みのオプション</translation>
    </message>
    <message>
        <source>For parts in project but not in netlist file</source>
        <translation>プロジェクトにあってネットリストにない部品</translation>
    </message>
    <message>
        <source>For parts in project whose package or footprint doesn&apos;t match netlist file</source>
        <translation>パッケージかフットプリントがネットリストと一致しない部品</translation>
    </message>
    <message>
        <source>For nets in project that are not in netlist file</source>
        <translation>プロジェクトにあってネットリストにないネット</translation>
    </message>
    <message>
        <source>For traces and copper areas connected to pins whose nets have changed</source>
        <translation>ネットが変わったピンにつながる配線と銅箔エリア</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save project with these settings,
 then import</source>
        <translation>この設定でプロジェクトを保存してから
 読み込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CDlgImportSes</name>
    <message>
        <source>Verbose mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Import .ses file</source>
        <translation>.ses ファイルの読み込み</translation>
    </message>
    <message>
        <source>Merge the project with a session file from an autorouter such as FreeRoute or Specctra.
The router tool cvproute merges it into a copy of the project.
If the import is successful, the project name will be extended to &quot;..._routed.cvp&quot;</source>
        <translation>FreeRoute や Specctra などの自動配線ツールのセッションファイルをプロジェクトに統合します。
ルーターツール cvproute がプロジェクトのコピーに統合します。
読み込みに成功すると、プロジェクト名は &quot;..._routed.cvp&quot; になります</translation>
    </message>
    <message>
        <source>Session file</source>
        <translation>セッションファイル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Session files (*.ses)</source>
        <translation>セッションファイル (*.ses)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>CDlgLayers</name>
    <message>
        <source>Layer Color</source>
        <translation>レイヤーの色</translation>
    </message>
    <message>
        <source>Inner %1</source>
        <translation>内層 %1</translation>
    </message>
    <message>
        <source>View/Edit Layers</source>
        <translation>レイヤーの表示/編集</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Layer Name</source>
        <translation>レイヤー名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Visible Grid</source>
        <translation>表示グリッド</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>DRC error</source>
        <translation>DRCエラー</translation>
    </message>
    <message>
        <source>Board Outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>Ratline</source>
        <translation>ラッツネスト</translation>
    </message>
    <message>
        <source>Top Silkscreen</source>
        <translation>表面シルク</translation>
    </message>
    <message>
        <source>Bottom Silkscreen</source>
        <translation>裏面シルク</translation>
    </message>
    <message>
        <source>Top solder mask opening</source>
        <translation>表面ソルダーマスク開口</translation>
    </message>
    <message>
        <source>Bottom solder mask opening</source>
        <translation>裏面ソルダーマスク開口</translation>
    </message>
    <message>
        <source>Drilled hole</source>
        <translation>ドリル穴</translation>
    </message>
    <message>
        <source>Top Copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>Bottom Copper</source>
        <translation>裏面銅箔</translation>
    </message>
</context>
<context>
    <name>CDlgLibraryManager</name>
    <message>
        <source>Make PDF from Library File</source>
        <translation>ライブラリファイルから PDF を作成</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>ライブラリフォルダー:</translation>
    </message>
    <message>
        <source>Library file:</source>
        <translation>ライブラリファイル:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Make PDF file</source>
        <translation>PDF ファイルを作成</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Select footprint library folder</source>
        <translation>フットプリントライブラリのフォルダーを選択</translation>
    </message>
    <message>
        <source>*** all library files ***</source>
        <translation>*** すべてのライブラリファイル ***</translation>
    </message>
    <message>
        <source>letter  (8.5 x 11.0 in)</source>
        <translation>レター  (8.5 x 11.0 in)</translation>
    </message>
    <message>
        <source>A4  (210 x 297 mm)</source>
        <translation>A4  (210 x 297 mm)</translation>
    </message>
    <message>
        <source>native for footprint</source>
        <translation>フットプリント本来の単位</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>mils</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mm and mils</source>
        <translation>mm と mil</translation>
    </message>
</context>
<context>
    <name>CDlgLog</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>CDlgMoveOrigin</name>
    <message>
        <source>&amp;Drag to new position</source>
        <translation>ドラッグして新しい位置へ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set position</source>
        <translation>位置を設定(&amp;S)</translation>
    </message>
    <message>
        <source>Set New Origin</source>
        <translation>新しい原点を設定</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>CDlgNetCombine</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Via W</source>
        <translation>ビア径</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Combine Nets</source>
        <translation>ネットの統合</translation>
    </message>
    <message>
        <source>Select nets to combine, then click &quot;OK&quot;</source>
        <translation>統合するネットを選んで「OK」をクリックしてください</translation>
    </message>
    <message>
        <source>No nets selected</source>
        <translation>ネットが選択されていません</translation>
    </message>
</context>
<context>
    <name>CDlgNetlist</name>
    <message>
        <source>Vis</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Via W</source>
        <translation>ビア径</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>View/Edit Netlist</source>
        <translation>ネットリストの表示/編集</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Make all visible/invisible</source>
        <translation>すべて表示/非表示</translation>
    </message>
    <message>
        <source>Add new net</source>
        <translation>新しいネットを追加</translation>
    </message>
    <message>
        <source>Delete nets with no pins</source>
        <translation>ピンのないネットを削除</translation>
    </message>
    <message>
        <source>Single net selected</source>
        <translation>1つのネットを選択時</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Multiple nets selected</source>
        <translation>複数のネットを選択時</translation>
    </message>
    <message>
        <source>Change widths</source>
        <translation>幅を変更</translation>
    </message>
    <message>
        <source>You have no net selected</source>
        <translation>ネットが選択されていません</translation>
    </message>
    <message>
        <source>You have more than one net selected</source>
        <translation>複数のネットが選択されています</translation>
    </message>
    <message>
        <source>You have no net(s) selected</source>
        <translation>ネットが選択されていません</translation>
    </message>
</context>
<context>
    <name>CDlgPartText</name>
    <message>
        <source>Reference Text Properties</source>
        <translation>リファレンス文字のプロパティ</translation>
    </message>
    <message>
        <source>Value Text Properties</source>
        <translation>定数文字のプロパティ</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>部品</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Character height</source>
        <translation>文字の高さ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Use default for height = </source>
        <translation>高さに応じた既定値を使う: 高さ = </translation>
    </message>
    <message>
        <source>Stroke width</source>
        <translation>線幅</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; is out of range.</source>
        <translation>値 &quot;%1&quot; は範囲外です。</translation>
    </message>
</context>
<context>
    <name>CDlgPartlist</name>
    <message>
        <source>Value Vis</source>
        <translation>定数表示</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>フットプリント</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>View/Edit Part List</source>
        <translation>部品リストの表示/編集</translation>
    </message>
    <message>
        <source>Add New Part</source>
        <translation>新しい部品を追加</translation>
    </message>
    <message>
        <source>For selected part(s)</source>
        <translation>選択した部品に対して</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Value visible</source>
        <translation>定数を表示</translation>
    </message>
    <message>
        <source>Value invisible</source>
        <translation>定数を非表示</translation>
    </message>
    <message>
        <source>You have no part selected</source>
        <translation>部品が選択されていません</translation>
    </message>
    <message>
        <source>To edit multiple parts, please select Footprint, Package or Value</source>
        <translation>複数の部品を編集するには、フットプリント、パッケージ、定数のいずれかを選んでください</translation>
    </message>
</context>
<context>
    <name>CDlgProjectOptions</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter name for project</source>
        <translation>プロジェクトの名前を入力してください</translation>
    </message>
    <message>
        <source>Please enter project folder</source>
        <translation>プロジェクトフォルダーを入力してください</translation>
    </message>
    <message>
        <source>Please enter library folder</source>
        <translation>ライブラリフォルダーを入力してください</translation>
    </message>
    <message>
        <source>Connect SMT pads to copper areas on same layer</source>
        <translation>SMT パッドを同じレイヤーの銅箔エリアに接続</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable for nets with more than </source>
        <translation>次の数より多いピンのネットでは無効: </translation>
    </message>
    <message>
        <source>Project Options</source>
        <translation>プロジェクトのオプション</translation>
    </message>
    <message>
        <source>Library Folder</source>
        <translation>ライブラリフォルダー</translation>
    </message>
    <message>
        <source>Select default library folder</source>
        <translation>既定のライブラリフォルダーを選択</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>プロジェクトフォルダー</translation>
    </message>
    <message>
        <source>Library folder</source>
        <translation>ライブラリフォルダー</translation>
    </message>
    <message>
        <source>Number of copper layers</source>
        <translation>銅箔レイヤー数</translation>
    </message>
    <message>
        <source>Default adhesive dot diameter for SMT parts (mils)</source>
        <translation>SMT 部品の既定の接着剤ドット径 (mil)</translation>
    </message>
    <message>
        <source>Default trace and via widths (mils)</source>
        <translation>既定の配線幅とビア径 (mil)</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>配線</translation>
    </message>
    <message>
        <source>via pad</source>
        <translation>ビアパッド</translation>
    </message>
    <message>
        <source>via hole</source>
        <translation>ビア穴</translation>
    </message>
    <message>
        <source>Menu of trace and via widths</source>
        <translation>配線幅とビア径のメニュー</translation>
    </message>
    <message>
        <source>Trace width</source>
        <translation>配線幅</translation>
    </message>
    <message>
        <source>Via pad width</source>
        <translation>ビアのパッド径</translation>
    </message>
    <message>
        <source>Via hole width</source>
        <translation>ビアの穴径</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Automatic recalculation of ratlines after edits</source>
        <translation>編集後にラッツネストを自動で再計算</translation>
    </message>
    <message>
        <source>pins</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>Interval (minutes)</source>
        <translation>間隔 (分)</translation>
    </message>
    <message>
        <source>no menu item selected</source>
        <translation>メニュー項目が選択されていません</translation>
    </message>
</context>
<context>
    <name>CDlgReassignLayers</name>
    <message>
        <source>Inner %1</source>
        <translation>内層 %1</translation>
    </message>
    <message>
        <source>Reassign Copper Layers</source>
        <translation>銅箔レイヤーの再割り当て</translation>
    </message>
    <message>
        <source>Old layers</source>
        <translation>旧レイヤー</translation>
    </message>
    <message>
        <source>New layers</source>
        <translation>新レイヤー</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Top copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>Bottom copper</source>
        <translation>裏面銅箔</translation>
    </message>
</context>
<context>
    <name>CDlgReport</name>
    <message>
        <source>Board statistics</source>
        <translation>基板の統計</translation>
    </message>
    <message>
        <source>Drill list</source>
        <translation>ドリルの一覧</translation>
    </message>
    <message>
        <source>Part list</source>
        <translation>部品リスト</translation>
    </message>
    <message>
        <source>CAM settings</source>
        <translation>CAM の設定</translation>
    </message>
    <message>
        <source>DRC settings</source>
        <translation>DRC の設定</translation>
    </message>
    <message>
        <source>DRC errors</source>
        <translation>DRCエラー</translation>
    </message>
    <message>
        <source>Connectivity errors</source>
        <translation>接続のエラー</translation>
    </message>
    <message>
        <source>inches/mils</source>
        <translation>インチ/mil</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>度 (反時計回り)</translation>
    </message>
    <message>
        <source>degrees clockwise</source>
        <translation>度 (時計回り)</translation>
    </message>
    <message>
        <source>As viewed from top</source>
        <translation>表面から見た向き</translation>
    </message>
    <message>
        <source>As viewed from bottom (flipped left-right)</source>
        <translation>裏面から見た向き (左右反転)</translation>
    </message>
    <message>
        <source>Create report file &quot;report.txt&quot;</source>
        <translation>レポートファイル &quot;report.txt&quot; の作成</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>含める項目</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Part angles</source>
        <translation>部品の角度</translation>
    </message>
    <message>
        <source>Parts on the bottom</source>
        <translation>裏面の部品</translation>
    </message>
</context>
<context>
    <name>CDlgSaveFootprint</name>
    <message>
        <source>Save Footprint to Library</source>
        <translation>フットプリントをライブラリに保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Library folder</source>
        <translation>ライブラリフォルダー</translation>
    </message>
    <message>
        <source>Library file</source>
        <translation>ライブラリファイル</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> mil</source>
        <translation> mil</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; doesn&apos;t exist
Create it ?</source>
        <translation>フォルダー &quot;%1&quot; がありません
作成しますか?</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;</source>
        <translation>フォルダー &quot;%1&quot; を作成できません</translation>
    </message>
    <message>
        <source>Footprint &quot;%1&quot; already exists in file &quot;%2&quot;
Overwrite ?</source>
        <translation>フットプリント &quot;%1&quot; はファイル &quot;%2&quot; に既にあります
上書きしますか?</translation>
    </message>
    <message>
        <source>Footprint &quot;%1&quot; already exists in another library file &quot;%2&quot;
Do you want to change the name?</source>
        <translation>フットプリント &quot;%1&quot; は別のライブラリファイル &quot;%2&quot; に既にあります
名前を変更しますか?</translation>
    </message>
    <message>
        <source>Unable to save footprint &quot;%1&quot;: a name or text of it cannot be stored in a library file</source>
        <translation>フットプリント &quot;%1&quot; を保存できません: その名前またはテキストはライブラリファイルに格納できません</translation>
    </message>
    <message>
        <source>Unable to open file %1
%2</source>
        <translation>ファイル %1 を開けません
%2</translation>
    </message>
    <message>
        <source>File system error: Unable to modify library file
File could be read-only or you don&apos;t have permission to modify it
%1
The library file &quot;%2&quot; has not been changed</source>
        <translation>ファイルシステムのエラー: ライブラリファイルを変更できません
ファイルが読み取り専用か、変更する権限がありません
%1
ライブラリファイル &quot;%2&quot; は変更されていません</translation>
    </message>
    <message>
        <source>Name too long, can&apos;t exceed %1 characters</source>
        <translation>名前が長すぎます。%1 文字以内にしてください</translation>
    </message>
</context>
<context>
    <name>CDlgSaveLib</name>
    <message>
        <source>Save footprints to library</source>
        <translation>フットプリントをライブラリに保存</translation>
    </message>
    <message>
        <source>Selected item(s)</source>
        <translation>選択した項目</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sort...</source>
        <translation>並べ替え...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Footprints will be saved in this order</source>
        <translation>フットプリントはこの順に保存されます</translation>
    </message>
    <message>
        <source>Library files (*.cvl);;All Files (*)</source>
        <translation>ライブラリファイル (*.cvl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Unable to save footprint &quot;%1&quot;: a name or text of it cannot be stored in a library file</source>
        <translation>フットプリント &quot;%1&quot; を保存できません: その名前またはテキストはライブラリファイルに格納できません</translation>
    </message>
    <message>
        <source>Unable to write library file %1
%2
Nothing has been changed</source>
        <translation>ライブラリファイル %1 を書き込めません
%2
何も変更されていません</translation>
    </message>
</context>
<context>
    <name>CDlgSetAreaHatch</name>
    <message>
        <source>Set Hatch Style</source>
        <translation>ハッチスタイルの設定</translation>
    </message>
    <message>
        <source>Hatch pattern</source>
        <translation>ハッチパターン</translation>
    </message>
</context>
<context>
    <name>CDlgSetTraceWidths</name>
    <message>
        <source>Set new trace/via widths for net(s)</source>
        <translation>ネットの新しい配線幅/ビア径の設定</translation>
    </message>
    <message>
        <source>Apply to already routed traces</source>
        <translation>配線済みの配線にも適用</translation>
    </message>
    <message>
        <source>Trace width</source>
        <translation>配線幅</translation>
    </message>
    <message>
        <source>Modify trace widths</source>
        <translation>配線幅を変更</translation>
    </message>
    <message>
        <source>Use project default</source>
        <translation>プロジェクトの既定値を使う</translation>
    </message>
    <message>
        <source>Set width (mils)</source>
        <translation>幅を設定 (mil)</translation>
    </message>
    <message>
        <source>Via width</source>
        <translation>ビア径</translation>
    </message>
    <message>
        <source>Modify via widths</source>
        <translation>ビア径を変更</translation>
    </message>
    <message>
        <source>Use default via for the trace width above</source>
        <translation>上の配線幅の既定のビアを使う</translation>
    </message>
    <message>
        <source>Set via widths (mils)</source>
        <translation>ビア径を設定 (mil)</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>穴</translation>
    </message>
</context>
<context>
    <name>CDlgShortcuts</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>- center on cursor</source>
        <translation>- カーソル位置を中心にする</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>- center on cursor and zoom in</source>
        <translation>- カーソル位置を中心にして拡大</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>- center on cursor and zoom out</source>
        <translation>- カーソル位置を中心にして縮小</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>- show all items in layout</source>
        <translation>- レイアウト全体を表示</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>- cancel selection or drawing operation</source>
        <translation>- 選択や描画の操作を取り消す</translation>
    </message>
    <message>
        <source>12345678QWERTYUI</source>
        <translation>12345678QWERTYUI</translation>
    </message>
    <message>
        <source>- set routing layer (1 to 16)</source>
        <translation>- 配線レイヤーを設定 (1 から 16)</translation>
    </message>
    <message>
        <source>SHIFT-12345678QWERTYUI</source>
        <translation>SHIFT-12345678QWERTYUI</translation>
    </message>
    <message>
        <source>- change layer of trace or copper area</source>
        <translation>- 配線や銅箔エリアのレイヤーを変更</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>- with segment or vertex selected, press to highlight entire trace</source>
        <translation>- セグメントか頂点を選択中に押すと、配線全体をハイライト</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>- with pin, segment or vertex selected, press to highlight entire net</source>
        <translation>- ピン、セグメント、頂点を選択中に押すと、ネット全体をハイライト</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>- with pin selected, hold down and select another pin to swap connections</source>
        <translation>- ピンを選択中に押したまま別のピンを選ぶと、接続を入れ替え</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>- hold down to magnify DRC erors</source>
        <translation>- 押している間 DRC エラーを拡大表示</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>- with vertex selected, force a via</source>
        <translation>- 頂点を選択中に押すと、ビアを強制</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>- with vertex selected, unforce a via</source>
        <translation>- 頂点を選択中に押すと、ビアの強制を解除</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>- press to enter &quot;measurement&quot; mode</source>
        <translation>- 押すと「測定」モードに入る</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>- move selected item(s) one grid step</source>
        <translation>- 選択した項目をグリッド1つ分移動</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>- when using arrows, hold down to move in steps of 1 mil or 0.01 mm</source>
        <translation>- 矢印キーと一緒に押すと、1 mil または 0.01 mm 刻みで移動</translation>
    </message>
    <message>
        <source>- when routing from off-grid point, hold down to reverse trace angles</source>
        <translation>- グリッド外の点から配線中に押すと、配線の角度を逆にする</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>- hold down when selecting items to add/remove from group</source>
        <translation>- 押しながら項目を選ぶと、グループに追加/グループから削除</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>- while routing, back up one segment</source>
        <translation>- 配線中に押すと、1セグメント戻る</translation>
    </message>
</context>
<context>
    <name>CDlgSideStyle</name>
    <message>
        <source>Set Polyline Side Style</source>
        <translation>ポリラインの辺のスタイル設定</translation>
    </message>
    <message>
        <source>Side style</source>
        <translation>辺のスタイル</translation>
    </message>
</context>
<context>
    <name>CDlgSlot</name>
    <message>
        <source>&amp;Plated</source>
        <translation>めっきあり(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;No plated</source>
        <translation>めっきなし(&amp;N)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Drag to position</source>
        <translation>ドラッグして配置</translation>
    </message>
    <message>
        <source>Routed Slot</source>
        <translation>ルーテッドスロット</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>Tool &amp;diameter</source>
        <translation>工具の直径(&amp;D)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>&amp;Travel</source>
        <translation>移動量(&amp;T)</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>X(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>Y(&amp;Y)</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>工具の直径</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>移動量</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>CDlgVia</name>
    <message>
        <source>Via Size</source>
        <translation>ビアのサイズ</translation>
    </message>
    <message>
        <source>Width (mils)</source>
        <translation>径 (mil)</translation>
    </message>
    <message>
        <source>Hole diameter (mils)</source>
        <translation>穴径 (mil)</translation>
    </message>
    <message>
        <source>Illegal via width</source>
        <translation>不正なビア径です</translation>
    </message>
    <message>
        <source>Illegal via hole width</source>
        <translation>不正なビアの穴径です</translation>
    </message>
    <message>
        <source>The via hole must be smaller than the via pad</source>
        <translation>ビアの穴はビアのパッドより小さくなければなりません</translation>
    </message>
</context>
<context>
    <name>CDlgWizQuad</name>
    <message>
        <source>Illegal name</source>
        <translation>不正な名前です</translation>
    </message>
    <message>
        <source>Illegal number of pins</source>
        <translation>ピン数が不正です</translation>
    </message>
    <message>
        <source>Too many pins</source>
        <translation>ピンが多すぎます</translation>
    </message>
    <message>
        <source>Illegal number of pins per horizontal row</source>
        <translation>水平列あたりのピン数が不正です</translation>
    </message>
    <message>
        <source>Illegal number of pins per vertical row</source>
        <translation>垂直列あたりのピン数が不正です</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>列が多すぎます</translation>
    </message>
    <message>
        <source>Illegal pad width (X)</source>
        <translation>パッドの幅 (X) が不正です</translation>
    </message>
    <message>
        <source>Illegal pad length (Y)</source>
        <translation>パッドの長さ (Y) が不正です</translation>
    </message>
    <message>
        <source>Illegal pad corner radius</source>
        <translation>パッドの角丸半径が不正です</translation>
    </message>
    <message>
        <source>Pad corner radius too large</source>
        <translation>パッドの角丸半径が大きすぎます</translation>
    </message>
    <message>
        <source>Illegal hole diameter</source>
        <translation>穴径が不正です</translation>
    </message>
    <message>
        <source>Pad shape &quot;None&quot; requires a non-zero hole width</source>
        <translation>パッド形状 &quot;なし&quot; には 0 より大きい穴径が必要です</translation>
    </message>
    <message>
        <source>Illegal pad spacing (E)</source>
        <translation>パッドの間隔 (E) が不正です</translation>
    </message>
    <message>
        <source>Illegal distance between top and bottom rows</source>
        <translation>上下の列の間隔が不正です</translation>
    </message>
    <message>
        <source>Illegal distance between left and right rows</source>
        <translation>左右の列の間隔が不正です</translation>
    </message>
    <message>
        <source>Illegal pad shape for edge connector
Use rectangle, rounded-rect or oval</source>
        <translation>エッジコネクターには使えないパッド形状です
長方形、角丸長方形または長円を使ってください</translation>
    </message>
    <message>
        <source>CShape::MakeFromString() failed to make footprint from:

</source>
        <translation>CShape::MakeFromString() は次の文字列からフットプリントを作れませんでした:

</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>DIP</source>
        <translation>DIP</translation>
    </message>
    <message>
        <source>QUAD</source>
        <translation>QUAD</translation>
    </message>
    <message>
        <source>HEADER</source>
        <translation>HEADER</translation>
    </message>
    <message>
        <source>HEADER2</source>
        <translation>HEADER2</translation>
    </message>
    <message>
        <source>PGA/BGA</source>
        <translation>PGA/BGA</translation>
    </message>
    <message>
        <source>EDGE</source>
        <translation>EDGE</translation>
    </message>
    <message>
        <source>EDGE2</source>
        <translation>EDGE2</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Pin 1 square, others round</source>
        <translation>1番ピンは正方形、他は円形</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八角形</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>角丸長方形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>長円</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>top row, center pin</source>
        <translation>上の列、中央のピン</translation>
    </message>
    <message>
        <source>bottom row, left-most pin</source>
        <translation>下の列、左端のピン</translation>
    </message>
    <message>
        <source>top row, left-most pin</source>
        <translation>上の列、左端のピン</translation>
    </message>
    <message>
        <source>Hole &amp;diameter (blank or 0 for SMT)</source>
        <translation>穴径(&amp;D) (SMT は空欄か 0)</translation>
    </message>
    <message>
        <source>Width (&amp;X)</source>
        <translation>幅 (&amp;X)</translation>
    </message>
    <message>
        <source>Length (&amp;Y)</source>
        <translation>長さ (&amp;Y)</translation>
    </message>
    <message>
        <source>Spacing (&amp;E)</source>
        <translation>間隔 (&amp;E)</translation>
    </message>
    <message>
        <source>Corner radius (Rounded Rect) </source>
        <translation>角丸半径 (角丸長方形) </translation>
    </message>
    <message>
        <source>Distance between top and bottom rows</source>
        <translation>上下の列の間隔</translation>
    </message>
    <message>
        <source>Inner-inner (G1)</source>
        <translation>内側-内側 (G1)</translation>
    </message>
    <message>
        <source>Center-center (C1)</source>
        <translation>中心-中心 (C1)</translation>
    </message>
    <message>
        <source>Outer-outer (Z1)</source>
        <translation>外側-外側 (Z1)</translation>
    </message>
    <message>
        <source>Distance between left and right rows</source>
        <translation>左右の列の間隔</translation>
    </message>
    <message>
        <source>Inner-inner (G2)</source>
        <translation>内側-内側 (G2)</translation>
    </message>
    <message>
        <source>Center-center (C2)</source>
        <translation>中心-中心 (C2)</translation>
    </message>
    <message>
        <source>Outer-outer (Z2)</source>
        <translation>外側-外側 (Z2)</translation>
    </message>
    <message>
        <source>Footprint Wizard</source>
        <translation>フットプリントウィザード</translation>
    </message>
    <message>
        <source>mils</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名前(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>種類(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Number of pins</source>
        <translation>ピン数</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Per horizontal row</source>
        <translation>水平列あたり</translation>
    </message>
    <message>
        <source>Per vertical row</source>
        <translation>垂直列あたり</translation>
    </message>
    <message>
        <source>Pin 1 position</source>
        <translation>1番ピンの位置</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>&amp;Shape</source>
        <translation>形状(&amp;S)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CFootprintView</name>
    <message>
        <source>Polyline %1, corner %2</source>
        <translation>ポリライン %1、コーナー %2</translation>
    </message>
    <message>
        <source>Polyline %1, side %2, style = %3</source>
        <translation>ポリライン %1、辺 %2、スタイル = %3</translation>
    </message>
    <message>
        <source>Moving corner %1 of polyline %2</source>
        <translation>ポリライン %2 のコーナー %1 を移動中</translation>
    </message>
    <message>
        <source>defined</source>
        <translation>指定位置</translation>
    </message>
    <message>
        <source>default position</source>
        <translation>既定の位置</translation>
    </message>
    <message>
        <source>Centroid (%1), x %2, y %3, angle %4</source>
        <translation>重心 (%1)、x %2、y %3、角度 %4</translation>
    </message>
    <message>
        <source>&lt;project default&gt;</source>
        <translation>&lt;プロジェクトの既定値&gt;</translation>
    </message>
    <message>
        <source>Adhesive spot %1: w %2, x %3, y %4</source>
        <translation>接着剤スポット %1: 幅 %2、x %3、y %4</translation>
    </message>
    <message>
        <source>Adhesive spot %1: w %2 at &lt;centroid&gt;</source>
        <translation>接着剤スポット %1: 幅 %2、位置 &lt;重心&gt;</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>内層</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Pin %1</source>
        <translation>ピン %1</translation>
    </message>
    <message>
        <source>Moving pin %1</source>
        <translation>ピン %1 を移動中</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Basic Toolbar</source>
        <translation>基本ツールバー</translation>
    </message>
</context>
<context>
    <name>CMyFileDialog</name>
    <message>
        <source>Import netlist file</source>
        <translation>ネットリストファイルの読み込み</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
</context>
<context>
    <name>CMyFileDialogExport</name>
    <message>
        <source>For parts, use &quot;value@footprint&quot; format</source>
        <translation>部品は &quot;定数@フットプリント&quot; 形式にする</translation>
    </message>
    <message>
        <source>Export netlist file</source>
        <translation>ネットリストファイルの書き出し</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
</context>
<context>
    <name>CMyToolBar</name>
    <message>
        <source>Grids</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Grids: Visible</source>
        <translation>グリッド: 表示</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>配線</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Keep Trace</source>
        <translation>配線を保持</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>CPathDialog</name>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>The folder:

%1

is invalid. Please reenter.</source>
        <translation>フォルダー:

%1

は不正です。入力し直してください。</translation>
    </message>
    <message>
        <source>The folder:

%1

does not exist. Do you want the folder to be created?</source>
        <translation>フォルダー:

%1

はありません。作成しますか?</translation>
    </message>
    <message>
        <source>The folder:

%1

can not be created. Please double check.</source>
        <translation>フォルダー:

%1

を作成できません。確認してください。</translation>
    </message>
</context>
<context>
    <name>CivexDlg</name>
    <message>
        <source>Ivex --&gt; Corvane Library Conversion Tool</source>
        <translation>Ivex --&gt; Corvane ライブラリ変換ツール</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>メッセージ:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進行状況:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Ivex library file:</source>
        <translation>Ivex ライブラリファイル:</translation>
    </message>
    <message>
        <source>Corvane library file:</source>
        <translation>Corvane ライブラリファイル:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Origin to package center</source>
        <translation>原点をパッケージの中心にする</translation>
    </message>
    <message>
        <source>Ignore internal layer pad</source>
        <translation>内層のパッドを無視</translation>
    </message>
    <message>
        <source>Override text height</source>
        <translation>文字の高さを上書き</translation>
    </message>
    <message>
        <source>Override stroke width</source>
        <translation>線幅を上書き</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>プロジェクト(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open Footprint Editor...</source>
        <translation>フットプリントエディターを開く...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Import netlist...</source>
        <translation>ネットリストの読み込み...</translation>
    </message>
    <message>
        <source>Export netlist...</source>
        <translation>ネットリストの書き出し...</translation>
    </message>
    <message>
        <source>Convert library...</source>
        <translation>ライブラリの変換...</translation>
    </message>
    <message>
        <source>Generate CAM files...</source>
        <translation>CAM ファイルの作成...</translation>
    </message>
    <message>
        <source>Generate report file...</source>
        <translation>レポートファイルの作成...</translation>
    </message>
    <message>
        <source>Export .dsn file...</source>
        <translation>.dsn ファイルの書き出し...</translation>
    </message>
    <message>
        <source>Import .ses file...</source>
        <translation>.ses ファイルの読み込み...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>プリンターの設定(&amp;R)...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Save group to file...</source>
        <translation>グループをファイルに保存...</translation>
    </message>
    <message>
        <source>Paste group from file...</source>
        <translation>ファイルからグループを貼り付け...</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Show board outline</source>
        <translation>基板外形を表示</translation>
    </message>
    <message>
        <source>Show part...</source>
        <translation>部品を表示...</translation>
    </message>
    <message>
        <source>Layers...</source>
        <translation>レイヤー...</translation>
    </message>
    <message>
        <source>Show Log...</source>
        <translation>ログを表示...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid Toolbar</source>
        <translation>グリッドツールバー(&amp;G)</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Parts...</source>
        <translation>部品...</translation>
    </message>
    <message>
        <source>Nets...</source>
        <translation>ネット...</translation>
    </message>
    <message>
        <source>Combine Nets...</source>
        <translation>ネットの統合...</translation>
    </message>
    <message>
        <source>Check parts and nets</source>
        <translation>部品とネットのチェック</translation>
    </message>
    <message>
        <source>Check traces</source>
        <translation>配線のチェック</translation>
    </message>
    <message>
        <source>Check Connectivity</source>
        <translation>接続のチェック</translation>
    </message>
    <message>
        <source>Check Copper Areas</source>
        <translation>銅箔エリアのチェック</translation>
    </message>
    <message>
        <source>Design Rule Check...</source>
        <translation>デザインルールチェック (DRC)...</translation>
    </message>
    <message>
        <source>Repeat DRC</source>
        <translation>DRC を再実行</translation>
    </message>
    <message>
        <source>Clear DRC Errors</source>
        <translation>DRC エラーを消去</translation>
    </message>
    <message>
        <source>FreeRoute autorouter...</source>
        <translation>FreeRoute 自動配線...</translation>
    </message>
    <message>
        <source>Footprint Editor</source>
        <translation>フットプリントエディター</translation>
    </message>
    <message>
        <source>Make PDF from Library File...</source>
        <translation>ライブラリファイルから PDF を作成...</translation>
    </message>
    <message>
        <source>Move origin</source>
        <translation>原点を移動</translation>
    </message>
    <message>
        <source>Part...</source>
        <translation>部品...</translation>
    </message>
    <message>
        <source>Board Outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>Copper Area</source>
        <translation>銅箔エリア</translation>
    </message>
    <message>
        <source>Solder Mask Cutout</source>
        <translation>ソルダーマスク切り抜き</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Corvane website</source>
        <translation>Corvane のウェブサイト</translation>
    </message>
    <message>
        <source>FreeRouting website</source>
        <translation>FreeRouting のウェブサイト</translation>
    </message>
    <message>
        <source>Corvane User Guide (PDF)</source>
        <translation>Corvane ユーザーガイド (PDF)</translation>
    </message>
    <message>
        <source>CvpROUTE User Guide (PDF)</source>
        <translation>CvpROUTE ユーザーガイド (PDF)</translation>
    </message>
    <message>
        <source>&amp;About Corvane...</source>
        <translation>Corvane について(&amp;A)...</translation>
    </message>
    <message>
        <source>Return to PCB layout</source>
        <translation>基板レイアウトに戻る</translation>
    </message>
    <message>
        <source>New Footprint</source>
        <translation>新規フットプリント</translation>
    </message>
    <message>
        <source>Import footprint...</source>
        <translation>フットプリントの読み込み...</translation>
    </message>
    <message>
        <source>Save Footprint As...</source>
        <translation>フットプリントに名前を付けて保存...</translation>
    </message>
    <message>
        <source>Entire Footprint</source>
        <translation>フットプリント全体</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>ポリライン</translation>
    </message>
    <message>
        <source>Adhesive spot</source>
        <translation>接着剤スポット</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Routed Slot</source>
        <translation>ルーテッドスロット</translation>
    </message>
    <message>
        <source>Footprint Wizard...</source>
        <translation>フットプリントウィザード...</translation>
    </message>
    <message>
        <source>Print &amp;Directly</source>
        <translation>直接印刷(&amp;D)</translation>
    </message>
    <message>
        <source>Save project as library...</source>
        <translation>プロジェクトをライブラリとして保存...</translation>
    </message>
</context>
<context>
    <name>DlgAssignNet</name>
    <message>
        <source>Assign pin to net</source>
        <translation>ピンをネットに割り当て</translation>
    </message>
    <message>
        <source>Net name</source>
        <translation>ネット名</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Create new net name with format &quot;Nxxxxx&quot;</source>
        <translation>&quot;Nxxxxx&quot; 形式の新しいネット名を作る</translation>
    </message>
    <message>
        <source>Illegal net name.</source>
        <translation>不正なネット名です。</translation>
    </message>
    <message>
        <source>A net name may have at most 39 characters</source>
        <translation>ネット名は最大 39 文字です</translation>
    </message>
    <message>
        <source>Net &quot;%1&quot; not found in netlist
Create it ?</source>
        <translation>ネット &quot;%1&quot; がネットリストにありません
作成しますか?</translation>
    </message>
</context>
<context>
    <name>DlgDRC</name>
    <message>
        <source>Show unrouted connections as errors</source>
        <translation>未配線の接続をエラーとして表示</translation>
    </message>
    <message>
        <source>Design Rule Check</source>
        <translation>デザインルールチェック (DRC)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>trace width</source>
        <translation>配線幅</translation>
    </message>
    <message>
        <source>pad to pad</source>
        <translation>パッド - パッド</translation>
    </message>
    <message>
        <source>pad to trace</source>
        <translation>パッド - 配線</translation>
    </message>
    <message>
        <source>trace to trace</source>
        <translation>配線 - 配線</translation>
    </message>
    <message>
        <source>hole to pad or trace</source>
        <translation>穴 - パッド/配線</translation>
    </message>
    <message>
        <source>hole to hole</source>
        <translation>穴 - 穴</translation>
    </message>
    <message>
        <source>annular ring (pins)</source>
        <translation>アニュラリング (ピン)</translation>
    </message>
    <message>
        <source>annular ring (vias)</source>
        <translation>アニュラリング (ビア)</translation>
    </message>
    <message>
        <source>board edge to any copper</source>
        <translation>基板端 - 銅箔</translation>
    </message>
    <message>
        <source>board edge to hole</source>
        <translation>基板端 - 穴</translation>
    </message>
    <message>
        <source>copper area to copper area</source>
        <translation>銅箔エリア - 銅箔エリア</translation>
    </message>
</context>
<context>
    <name>DlgEditBoardCorner</name>
    <message>
        <source>Edit Corner</source>
        <translation>コーナーの編集</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>MIL</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>単位(&amp;U):</translation>
    </message>
    <message>
        <source>Corner position</source>
        <translation>コーナーの位置</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
</context>
<context>
    <name>DlgSetSegmentWidth</name>
    <message>
        <source>illegal trace width</source>
        <translation>不正な配線幅です</translation>
    </message>
    <message>
        <source>illegal via width</source>
        <translation>不正なビア径です</translation>
    </message>
    <message>
        <source>illegal hole width</source>
        <translation>不正な穴径です</translation>
    </message>
    <message>
        <source>The via hole must be smaller than the via pad</source>
        <translation>ビアの穴はビアのパッドより小さくなければなりません</translation>
    </message>
    <message>
        <source>Set Trace and/or Via Widths</source>
        <translation>配線幅/ビア径の設定</translation>
    </message>
    <message>
        <source>Modify trace and via widths</source>
        <translation>配線幅とビア径を変更</translation>
    </message>
    <message>
        <source>Modify trace width only</source>
        <translation>配線幅のみ変更</translation>
    </message>
    <message>
        <source>Modify via widths only</source>
        <translation>ビア径のみ変更</translation>
    </message>
    <message>
        <source>Trace width (mils)</source>
        <translation>配線幅 (mil)</translation>
    </message>
    <message>
        <source>Use default via for this trace width</source>
        <translation>この配線幅の既定のビアを使う</translation>
    </message>
    <message>
        <source>Set via widths (mils)</source>
        <translation>ビア径を設定 (mil)</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>既定値にする</translation>
    </message>
    <message>
        <source>for this net</source>
        <translation>このネット</translation>
    </message>
    <message>
        <source>Apply to already routed traces</source>
        <translation>配線済みの配線にも適用</translation>
    </message>
    <message>
        <source>for this segment</source>
        <translation>このセグメント</translation>
    </message>
    <message>
        <source>for this trace</source>
        <translation>この配線</translation>
    </message>
</context>
<context>
    <name>EditCornerDlg</name>
    <message>
        <source>Please enter a value from %1 to %2 %3.</source>
        <translation>%1 から %2 %3 までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>FootprintCommands</name>
    <message>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Add Pin</source>
        <translation>ピンを追加</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>ポリライン</translation>
    </message>
    <message>
        <source>Add Polyline</source>
        <translation>ポリラインを追加</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Adhesive spot</source>
        <translation>接着剤スポット</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Routed Slot</source>
        <translation>ルーテッドスロット</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>プロパティを編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Insert Corner</source>
        <translation>コーナーを挿入</translation>
    </message>
    <message>
        <source>Convert to Straight</source>
        <translation>直線に変換</translation>
    </message>
    <message>
        <source>Convert to Arc(cw)</source>
        <translation>円弧に変換(時計回り)</translation>
    </message>
    <message>
        <source>Convert to Arc(ccw)</source>
        <translation>円弧に変換(反時計回り)</translation>
    </message>
    <message>
        <source>Delete Polyline</source>
        <translation>ポリラインを削除</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>位置を設定</translation>
    </message>
    <message>
        <source>Delete Corner</source>
        <translation>コーナーを削除</translation>
    </message>
    <message>
        <source>Edit centroid</source>
        <translation>重心を編集</translation>
    </message>
    <message>
        <source>Rotate axis (ccw)</source>
        <translation>軸を回転 (反時計回り)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Move origin</source>
        <translation>原点を移動</translation>
    </message>
    <message>
        <source>Move Origin</source>
        <translation>原点を移動</translation>
    </message>
    <message>
        <source>Footprint Wizard...</source>
        <translation>フットプリントウィザード...</translation>
    </message>
    <message>
        <source>Make PDF from Library File...</source>
        <translation>ライブラリファイルから PDF を作成...</translation>
    </message>
    <message>
        <source>Entire Footprint</source>
        <translation>フットプリント全体</translation>
    </message>
    <message>
        <source>Import footprint...</source>
        <translation>フットプリントの読み込み...</translation>
    </message>
    <message>
        <source>Save Footprint As...</source>
        <translation>フットプリントに名前を付けて保存...</translation>
    </message>
    <message>
        <source>New Footprint</source>
        <translation>新規フットプリント</translation>
    </message>
    <message>
        <source>Return to PCB layout</source>
        <translation>基板レイアウトに戻る</translation>
    </message>
    <message>
        <source>Return to PCB</source>
        <translation>基板に戻る</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>FP_pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>FP_ref</source>
        <translation>リファレンス文字</translation>
    </message>
    <message>
        <source>FP_value</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>FP_corner</source>
        <translation>コーナー</translation>
    </message>
    <message>
        <source>FP_side</source>
        <translation>辺</translation>
    </message>
    <message>
        <source>FP_text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Centroid</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>Adhesive</source>
        <translation>接着剤</translation>
    </message>
    <message>
        <source>Save footprint ?</source>
        <translation>フットプリントを保存しますか?</translation>
    </message>
    <message>
        <source>Unable to save: empty footprint</source>
        <translation>保存できません: フットプリントが空です</translation>
    </message>
    <message>
        <source>Save footprint before exiting ?</source>
        <translation>終了する前にフットプリントを保存しますか?</translation>
    </message>
    <message>
        <source>Save footprint before launching Wizard ?</source>
        <translation>ウィザードを起動する前にフットプリントを保存しますか?</translation>
    </message>
    <message>
        <source>Corner Position</source>
        <translation>コーナーの位置</translation>
    </message>
    <message>
        <source>Polyline has too few corners</source>
        <translation>ポリラインのコーナーが少なすぎます</translation>
    </message>
    <message>
        <source>The origin cannot be moved there: parts of the footprint would lie farther than 2147 mm from it. The footprint is unchanged.</source>
        <translation>原点をそこに移動できません。フットプリントの一部が原点から 2147 mm より遠くなってしまいます。フットプリントは変更されていません。</translation>
    </message>
</context>
<context>
    <name>FootprintKeys</name>
    <message>
        <source> Move</source>
        <translation> 移動</translation>
    </message>
    <message>
        <source> Pad</source>
        <translation> パッド</translation>
    </message>
    <message>
        <source> Ref Text</source>
        <translation> 部品番号</translation>
    </message>
    <message>
        <source> Rotate</source>
        <translation> 回転</translation>
    </message>
    <message>
        <source> Change</source>
        <translation> 変更</translation>
    </message>
    <message>
        <source> Side</source>
        <translation> 面</translation>
    </message>
    <message>
        <source> Route</source>
        <translation> 配線</translation>
    </message>
    <message>
        <source> Segment</source>
        <translation> 線分</translation>
    </message>
    <message>
        <source> Unroute</source>
        <translation> 未配線</translation>
    </message>
    <message>
        <source> Reroute</source>
        <translation> 再配線</translation>
    </message>
    <message>
        <source> Complete</source>
        <translation> 完了</translation>
    </message>
    <message>
        <source> Add</source>
        <translation> 追加</translation>
    </message>
    <message>
        <source> Pin</source>
        <translation> ピン</translation>
    </message>
    <message>
        <source> Net</source>
        <translation> ネット</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> テキスト</translation>
    </message>
    <message>
        <source> Polyline</source>
        <translation> ポリライン</translation>
    </message>
    <message>
        <source> Recalc.</source>
        <translation> 再計算</translation>
    </message>
    <message>
        <source> Ratlines</source>
        <translation> ラッツ</translation>
    </message>
    <message>
        <source> Area</source>
        <translation> エリア</translation>
    </message>
    <message>
        <source> Delete</source>
        <translation> 削除</translation>
    </message>
    <message>
        <source> Vertex</source>
        <translation> 頂点</translation>
    </message>
    <message>
        <source> Corner</source>
        <translation> コーナー</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> 接続</translation>
    </message>
    <message>
        <source> Detach</source>
        <translation> 切離し</translation>
    </message>
    <message>
        <source> Set</source>
        <translation> 設定</translation>
    </message>
    <message>
        <source> Force</source>
        <translation> 強制</translation>
    </message>
    <message>
        <source> Via</source>
        <translation> ビア</translation>
    </message>
    <message>
        <source> Width</source>
        <translation> 幅</translation>
    </message>
    <message>
        <source> Lock</source>
        <translation> ロック</translation>
    </message>
    <message>
        <source> Unlock</source>
        <translation> ロック解除</translation>
    </message>
    <message>
        <source> Straight</source>
        <translation> 直線</translation>
    </message>
    <message>
        <source> Line</source>
        <translation> ライン</translation>
    </message>
    <message>
        <source> Arc</source>
        <translation> 円弧</translation>
    </message>
    <message>
        <source> (CW)</source>
        <translation> (右)</translation>
    </message>
    <message>
        <source> (CCW)</source>
        <translation> (左)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 編集</translation>
    </message>
    <message>
        <source> Glue</source>
        <translation> 固定</translation>
    </message>
    <message>
        <source> Part</source>
        <translation> 部品</translation>
    </message>
    <message>
        <source> Unglue</source>
        <translation> 固定解除</translation>
    </message>
    <message>
        <source> Undo</source>
        <translation> 元に戻す</translation>
    </message>
    <message>
        <source> Params</source>
        <translation> 設定値</translation>
    </message>
    <message>
        <source> Start</source>
        <translation> 開始</translation>
    </message>
    <message>
        <source> Stub</source>
        <translation> スタブ</translation>
    </message>
    <message>
        <source> Position</source>
        <translation> 位置</translation>
    </message>
    <message>
        <source> Centroid</source>
        <translation> 重心</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> 定数</translation>
    </message>
    <message>
        <source> Return</source>
        <translation> 戻る</translation>
    </message>
    <message>
        <source> to PCB</source>
        <translation> 基板へ</translation>
    </message>
    <message>
        <source> Axis</source>
        <translation> 軸</translation>
    </message>
    <message>
        <source> Adhesive</source>
        <translation> 接着剤</translation>
    </message>
    <message>
        <source> ****</source>
        <translation> ****</translation>
    </message>
</context>
<context>
    <name>FootprintLayers</name>
    <message>
        <source>selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>visible grid</source>
        <translation>表示グリッド</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>top silk</source>
        <translation>表面シルク</translation>
    </message>
    <message>
        <source>centroid</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>adhesive</source>
        <translation>接着剤</translation>
    </message>
    <message>
        <source>drilled hole</source>
        <translation>ドリル穴</translation>
    </message>
    <message>
        <source>top mask</source>
        <translation>表面マスク</translation>
    </message>
    <message>
        <source>top paste</source>
        <translation>表面ペースト</translation>
    </message>
    <message>
        <source>bottom mask</source>
        <translation>裏面マスク</translation>
    </message>
    <message>
        <source>bottom paste</source>
        <translation>裏面ペースト</translation>
    </message>
    <message>
        <source>top copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>inner</source>
        <translation>内層銅箔</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>裏面銅箔</translation>
    </message>
    <message>
        <source>* Use numeric</source>
        <translation>* 数字キーで</translation>
    </message>
    <message>
        <source>keys to display</source>
        <translation>レイヤーを</translation>
    </message>
    <message>
        <source>layer on top</source>
        <translation>前面に表示</translation>
    </message>
</context>
<context>
    <name>FootprintTree</name>
    <message>
        <source>local cache</source>
        <translation>ローカルキャッシュ</translation>
    </message>
</context>
<context>
    <name>FunctionKeys</name>
    <message>
        <source> Move</source>
        <translation> 移動</translation>
    </message>
    <message>
        <source> Part</source>
        <translation> 部品</translation>
    </message>
    <message>
        <source> Ref Text</source>
        <translation> 部品番号</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> 定数</translation>
    </message>
    <message>
        <source> Rotate</source>
        <translation> 回転</translation>
    </message>
    <message>
        <source> Part CW</source>
        <translation> 部品右</translation>
    </message>
    <message>
        <source> Part CCW</source>
        <translation> 部品左</translation>
    </message>
    <message>
        <source> CW</source>
        <translation> 右回り</translation>
    </message>
    <message>
        <source> CCW</source>
        <translation> 左回り</translation>
    </message>
    <message>
        <source> Change</source>
        <translation> 変更</translation>
    </message>
    <message>
        <source> Side</source>
        <translation> 面</translation>
    </message>
    <message>
        <source> Route</source>
        <translation> 配線</translation>
    </message>
    <message>
        <source> Segment</source>
        <translation> 線分</translation>
    </message>
    <message>
        <source> Unroute</source>
        <translation> 未配線</translation>
    </message>
    <message>
        <source> Reroute</source>
        <translation> 再配線</translation>
    </message>
    <message>
        <source> Complete</source>
        <translation> 完了</translation>
    </message>
    <message>
        <source> Add</source>
        <translation> 追加</translation>
    </message>
    <message>
        <source> Net</source>
        <translation> ネット</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> テキスト</translation>
    </message>
    <message>
        <source> Graphics</source>
        <translation> 図形</translation>
    </message>
    <message>
        <source> Recalc.</source>
        <translation> 再計算</translation>
    </message>
    <message>
        <source> Ratlines</source>
        <translation> ラッツ</translation>
    </message>
    <message>
        <source> Area</source>
        <translation> エリア</translation>
    </message>
    <message>
        <source> Delete</source>
        <translation> 削除</translation>
    </message>
    <message>
        <source> Vertex</source>
        <translation> 頂点</translation>
    </message>
    <message>
        <source> Corner</source>
        <translation> コーナー</translation>
    </message>
    <message>
        <source> Connect</source>
        <translation> 接続</translation>
    </message>
    <message>
        <source> Pin</source>
        <translation> ピン</translation>
    </message>
    <message>
        <source> Detach</source>
        <translation> 切離し</translation>
    </message>
    <message>
        <source> Set</source>
        <translation> 設定</translation>
    </message>
    <message>
        <source> Force</source>
        <translation> 強制</translation>
    </message>
    <message>
        <source> Via</source>
        <translation> ビア</translation>
    </message>
    <message>
        <source> Width</source>
        <translation> 幅</translation>
    </message>
    <message>
        <source> Lock</source>
        <translation> ロック</translation>
    </message>
    <message>
        <source> Unlock</source>
        <translation> ロック解除</translation>
    </message>
    <message>
        <source> Straight</source>
        <translation> 直線</translation>
    </message>
    <message>
        <source> Line</source>
        <translation> ライン</translation>
    </message>
    <message>
        <source> Arc</source>
        <translation> 円弧</translation>
    </message>
    <message>
        <source> (CW)</source>
        <translation> (右)</translation>
    </message>
    <message>
        <source> (CCW)</source>
        <translation> (左)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 編集</translation>
    </message>
    <message>
        <source> Footprint</source>
        <translation> 部品形状</translation>
    </message>
    <message>
        <source> Glue</source>
        <translation> 固定</translation>
    </message>
    <message>
        <source> Unglue</source>
        <translation> 固定解除</translation>
    </message>
    <message>
        <source> Undo</source>
        <translation> 元に戻す</translation>
    </message>
    <message>
        <source> Size</source>
        <translation> サイズ</translation>
    </message>
    <message>
        <source> Params</source>
        <translation> 設定値</translation>
    </message>
    <message>
        <source> Start</source>
        <translation> 開始</translation>
    </message>
    <message>
        <source> Stub</source>
        <translation> スタブ</translation>
    </message>
    <message>
        <source> Position</source>
        <translation> 位置</translation>
    </message>
    <message>
        <source> Outline</source>
        <translation> 外形</translation>
    </message>
    <message>
        <source> Cutout</source>
        <translation> 切抜き</translation>
    </message>
    <message>
        <source> Trace</source>
        <translation> 配線</translation>
    </message>
    <message>
        <source> Layer</source>
        <translation> レイヤー</translation>
    </message>
    <message>
        <source> Group</source>
        <translation> グループ</translation>
    </message>
    <message>
        <source> Via Size</source>
        <translation> ビア径</translation>
    </message>
    <message>
        <source> Set Side</source>
        <translation> 辺設定</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> スタイル</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>This group contains glued parts, unglue and move them ?</source>
        <translation>このグループには固定された部品があります。固定を解除して移動しますか?</translation>
    </message>
    <message>
        <source>This group contains glued parts, unglue and rotate them ?  </source>
        <translation>このグループには固定された部品があります。固定を解除して回転しますか?  </translation>
    </message>
    <message>
        <source>This group contains glued parts, do you want to unglue them ?</source>
        <translation>このグループには固定された部品があります。固定を解除しますか?</translation>
    </message>
    <message>
        <source>Nothing copied !
Remember that traces must be connected
to a part in the group to be copied</source>
        <translation>何もコピーされませんでした!
配線をコピーするには、グループ内の部品に
つながっている必要があります</translation>
    </message>
    <message>
        <source>No items to drag</source>
        <translation>ドラッグする項目がありません</translation>
    </message>
    <message>
        <source>The group cannot be turned: part of it would leave the range of coordinates.</source>
        <translation>グループを回転できません。グループの一部が座標の範囲を超えてしまいます。</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>The group cannot be pasted there: part of it would leave the range of coordinates.</source>
        <translation>グループをそこに貼り付けられません。グループの一部が座標の範囲を超えてしまいます。</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>ItemDialogs</name>
    <message>
        <source>MIL</source>
        <translation>MIL</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
</context>
<context>
    <name>ItemLengthRules</name>
    <message>
        <source>%1 is out of range: please enter a length between %2 and %3 %4.</source>
        <translation>%1が範囲外です。%2 から %3 %4 の長さを入力してください。</translation>
    </message>
</context>
<context>
    <name>LayerNames</name>
    <message>
        <source>selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>visible grid</source>
        <translation>表示グリッド</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>DRC error</source>
        <translation>DRCエラー</translation>
    </message>
    <message>
        <source>board outline</source>
        <translation>基板外形</translation>
    </message>
    <message>
        <source>rat line</source>
        <translation>ラッツネスト</translation>
    </message>
    <message>
        <source>top silk</source>
        <translation>表面シルク</translation>
    </message>
    <message>
        <source>bottom silk</source>
        <translation>裏面シルク</translation>
    </message>
    <message>
        <source>top sm cutout</source>
        <translation>表面SM切り抜き</translation>
    </message>
    <message>
        <source>bot sm cutout</source>
        <translation>裏面SM切り抜き</translation>
    </message>
    <message>
        <source>thru pad</source>
        <translation>スルーホールパッド</translation>
    </message>
    <message>
        <source>top copper</source>
        <translation>表面銅箔</translation>
    </message>
    <message>
        <source>bottom copper</source>
        <translation>裏面銅箔</translation>
    </message>
    <message>
        <source>inner 1</source>
        <translation>内層1</translation>
    </message>
    <message>
        <source>inner 2</source>
        <translation>内層2</translation>
    </message>
    <message>
        <source>inner 3</source>
        <translation>内層3</translation>
    </message>
    <message>
        <source>inner 4</source>
        <translation>内層4</translation>
    </message>
    <message>
        <source>inner 5</source>
        <translation>内層5</translation>
    </message>
    <message>
        <source>inner 6</source>
        <translation>内層6</translation>
    </message>
    <message>
        <source>inner 7</source>
        <translation>内層7</translation>
    </message>
    <message>
        <source>inner 8</source>
        <translation>内層8</translation>
    </message>
    <message>
        <source>inner 9</source>
        <translation>内層9</translation>
    </message>
    <message>
        <source>inner 10</source>
        <translation>内層10</translation>
    </message>
    <message>
        <source>inner 11</source>
        <translation>内層11</translation>
    </message>
    <message>
        <source>inner 12</source>
        <translation>内層12</translation>
    </message>
    <message>
        <source>inner 13</source>
        <translation>内層13</translation>
    </message>
    <message>
        <source>inner 14</source>
        <translation>内層14</translation>
    </message>
    <message>
        <source>inner 15</source>
        <translation>内層15</translation>
    </message>
    <message>
        <source>inner 16</source>
        <translation>内層16</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>LengthField</name>
    <message>
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a length between %1 and %2 %3.</source>
        <translation>%1 から %2 %3 までの長さを入力してください。</translation>
    </message>
</context>
<context>
    <name>LibraryFolderRow</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Select footprint library folder</source>
        <translation>フットプリントライブラリのフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>MilsField</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>0 から %1 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>NetPinCheck</name>
    <message>
        <source>Pin &quot;%1.%2&quot; is longer than %3 characters</source>
        <translation>ピン &quot;%1.%2&quot; は %3 文字を超えています</translation>
    </message>
</context>
<context>
    <name>NetWidths</name>
    <message>
        <source>illegal trace width</source>
        <translation>不正な配線幅です</translation>
    </message>
    <message>
        <source>illegal via width</source>
        <translation>不正なビア径です</translation>
    </message>
    <message>
        <source>illegal via hole width</source>
        <translation>不正なビアの穴径です</translation>
    </message>
</context>
<context>
    <name>OriginCommands</name>
    <message>
        <source>The board cannot be moved that far: part of it would leave the range of coordinates.</source>
        <translation>基板をそこまで移動できません。基板の一部が座標の範囲を超えてしまいます。</translation>
    </message>
</context>
<context>
    <name>OutlineDialogs</name>
    <message>
        <source>N&amp;one</source>
        <translation>なし(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edge</source>
        <translation>縁のみ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Full </source>
        <translation>全面(&amp;F) </translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arc CW</source>
        <translation>円弧 (時計回り)</translation>
    </message>
    <message>
        <source>Arc CCW</source>
        <translation>円弧 (反時計回り)</translation>
    </message>
    <message>
        <source>TOP SOLDER MASK</source>
        <translation>表面ソルダーマスク</translation>
    </message>
    <message>
        <source>BOTTOM SOLDER MASK</source>
        <translation>裏面ソルダーマスク</translation>
    </message>
</context>
<context>
    <name>PartCommands</name>
    <message>
        <source>Illegal net name.</source>
        <translation>不正なネット名です。</translation>
    </message>
    <message>
        <source>This part is glued, do you want to unglue it ?</source>
        <translation>この部品は固定されています。固定を解除しますか?</translation>
    </message>
    <message>
        <source>Deleting part %1
Do you wish to remove all references
to this part from netlist ?</source>
        <translation>部品 %1 を削除します
ネットリストからこの部品への参照を
すべて取り除きますか?</translation>
    </message>
    <message>
        <source>Sorry, this part doesn&apos;t exist</source>
        <translation>この部品はありません</translation>
    </message>
    <message>
        <source>Sorry, this part doesn&apos;t have a footprint</source>
        <translation>この部品にはフットプリントがありません</translation>
    </message>
    <message>
        <source>Do you wish to replace the footprint of part &quot;%1&quot;
with the new footprint &quot;%2&quot; ?</source>
        <translation>部品 &quot;%1&quot; のフットプリントを
新しいフットプリント &quot;%2&quot; に置き換えますか?</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>OutputFolderPath is not specified!</source>
        <translation>出力フォルダーが指定されていません!</translation>
    </message>
    <message>
        <source>Warning: Your design rule for minimum annular ring width for vias
exceeds the default annular ring width in the CAM dialog.
This will probably create DRC errors.

Do you want to set the CAM parameter to match the design rule?</source>
        <translation>警告: ビアの最小アニュラリング幅のデザインルールが
CAM ダイアログの既定のアニュラリング幅を超えています。
このままでは DRC エラーになるでしょう。

CAM のパラメーターをデザインルールに合わせますか?</translation>
    </message>
    <message>
        <source>Warning: Your design rule for minimum annular ring width for pins
exceeds the default annular ring width in the CAM dialog.
This will probably create DRC errors.

Do you want to set the CAM parameter to match the design rule?</source>
        <translation>警告: ピンの最小アニュラリング幅のデザインルールが
CAM ダイアログの既定のアニュラリング幅を超えています。
このままでは DRC エラーになるでしょう。

CAM のパラメーターをデザインルールに合わせますか?</translation>
    </message>
    <message>
        <source>Font stroke file was not found</source>
        <translation>フォントのストロークファイルが見つかりません</translation>
    </message>
    <message>
        <source>Font translation file was not found</source>
        <translation>フォントの変換表ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Error: Trying to write bad pad shape in footprint</source>
        <translation>エラー: フットプリントに不正なパッド形状を書き込もうとしました</translation>
    </message>
    <message>
        <source>Unable to find [nets] section in file</source>
        <translation>ファイルに [nets] セクションが見つかりません</translation>
    </message>
    <message>
        <source>WARNING: You are loading footprint(s) for through-hole headers with 100 mil pin spacing and 28 mil holes.

These may be from an obsolete version of the library &quot;th_header.cvl&quot; with holes that are too small for standard parts. Please check your design.</source>
        <translation>警告: ピン間隔 100 mil、穴径 28 mil のスルーホールヘッダーのフットプリントを読み込んでいます。

これは古い版のライブラリ &quot;th_header.cvl&quot; のもので、標準的な部品には穴が小さすぎるかもしれません。設計を確認してください。</translation>
    </message>
    <message>
        <source>Maximum number of parts exceeded</source>
        <translation>部品数の上限を超えました</translation>
    </message>
    <message>
        <source>Unable to find [parts] section in file</source>
        <translation>ファイルに [parts] セクションが見つかりません</translation>
    </message>
    <message>
        <source>Unable to find [texts] section in file</source>
        <translation>ファイルに [texts] セクションが見つかりません</translation>
    </message>
    <message>
        <source>WARNING: You have set the copper to copper-fill clearance to 0.
This will disable automatic generation of clearances for pads and vias in copper areas.
Are you SURE that you don&apos;t need these clearances ?</source>
        <translation>警告: 銅箔と塗りつぶし銅箔のクリアランスを 0 にしています。
これでは銅箔エリア内のパッドとビアのクリアランスが自動で作られません。
本当にこのクリアランスは不要ですか?</translation>
    </message>
    <message>
        <source>A board outline must be present for CAM file generation</source>
        <translation>CAM ファイルを作成するには基板外形が必要です</translation>
    </message>
    <message>
        <source>File save failed</source>
        <translation>ファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>Unable to open global configuration file &quot;default.cfg&quot;
Using application defaults</source>
        <translation>全体の設定ファイル &quot;default.cfg&quot; を開けません
プログラムの既定値を使います</translation>
    </message>
    <message>
        <source>Unable to find [options] section in file</source>
        <translation>ファイルに [options] セクションが見つかりません</translation>
    </message>
    <message>
        <source>WARNING: This does not appear to be a legal PADS-PCB netlist file
It does not contain the string &quot;*PADS-PCB*&quot; in the first few lines
</source>
        <translation>警告: 正しい PADS-PCB ネットリストファイルではないようです
最初の数行に文字列 &quot;*PADS-PCB*&quot; がありません
</translation>
    </message>
    <message>
        <source>Unable to find [footprints] section in file</source>
        <translation>ファイルに [footprints] セクションが見つかりません</translation>
    </message>
    <message>
        <source>This function creates a .dsn file from the last saved project file.
However, your project has changed since it was last saved.

Do you want to save the project now ?</source>
        <translation>この機能は最後に保存したプロジェクトファイルから .dsn ファイルを作成します。
しかし、プロジェクトは最後に保存してから変更されています。

今プロジェクトを保存しますか?</translation>
    </message>
    <message>
        <source>Project modified, save before import (recommended) ?</source>
        <translation>プロジェクトが変更されています。読み込む前に保存しますか (推奨)?</translation>
    </message>
    <message>
        <source>Ivex library files (*.mod);;All Files (*)</source>
        <translation>Ivex ライブラリファイル (*.mod);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Corvane library files (*.cvl);;All Files (*)</source>
        <translation>Corvane ライブラリファイル (*.cvl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>PCB files (*.cvp);;All Files (*)</source>
        <translation>基板ファイル (*.cvp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Paste group from file</source>
        <translation>ファイルからグループを貼り付け</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are importing a netlist file into a project, 
that already contains part(s) and/or net(s).</source>
        <translation>部品やネットが既にあるプロジェクトに、
ネットリストファイルを読み込もうとしています。</translation>
    </message>
    <message>
        <source>Parts only</source>
        <translation>部品のみ</translation>
    </message>
    <message>
        <source>Nets only</source>
        <translation>ネットのみ</translation>
    </message>
    <message>
        <source>Parts and Nets</source>
        <translation>部品とネット</translation>
    </message>
    <message>
        <source>PADS-PCB</source>
        <translation>PADS-PCB</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既にあります。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>RouteClicks</name>
    <message>
        <source>You are trying to connect a trace to a pin on a different net
You must detach the pin from the net first</source>
        <translation>別のネットのピンに配線を接続しようとしています
先にピンをネットから切り離してください</translation>
    </message>
    <message>
        <source>You are trying to connect pins on different nets
You must detach one of them first</source>
        <translation>別々のネットのピン同士を接続しようとしています
先にどちらかを切り離してください</translation>
    </message>
    <message>
        <source>You are trying to connect to a pin on a different net</source>
        <translation>別のネットのピンに接続しようとしています</translation>
    </message>
    <message>
        <source>Branch created</source>
        <translation>分岐を作成しました</translation>
    </message>
</context>
<context>
    <name>ShellErrors</name>
    <message>
        <source>Free memory space and/or system resource are not enough.</source>
        <translation>空きメモリかシステムリソースが足りません。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.
</source>
        <translation>指定されたパスが見つかりません。
</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>オペレーティングシステムが指定されたファイルへのアクセスを拒否しました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Win32 .exe or error in .exe image).</source>
        <translation>.exe ファイルが不正です (Win32 の .exe でないか、.exe イメージにエラーがあります)。</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>共有違反が発生しました。</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>ファイル名の関連付けが不完全か不正です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションに失敗しました。</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>ほかの DDE トランザクションを処理中のため、DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.
This error will also be returned if you attempt to print a file that is not printable.</source>
        <translation>このファイル拡張子に関連付けられたアプリケーションがありません。
印刷できないファイルを印刷しようとした場合にも、このエラーになります。</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>指定された DLL が見つかりません。</translation>
    </message>
    <message>
        <source>Undefined Shell Error - 0x%1</source>
        <translation>未定義のシェルエラー - 0x%1</translation>
    </message>
</context>
<context>
    <name>SideStyleText</name>
    <message>
        <source>arc(cw)</source>
        <translation>円弧(時計回り)</translation>
    </message>
    <message>
        <source>arc(ccw)</source>
        <translation>円弧(反時計回り)</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>直線</translation>
    </message>
</context>
<context>
    <name>TextDialogs</name>
    <message>
        <source>Invalid text string.</source>
        <translation>不正な文字列です。</translation>
    </message>
    <message>
        <source>Text string can&apos;t contain double quotation mark (&quot;).</source>
        <translation>文字列に二重引用符 (&quot;) は使えません。</translation>
    </message>
    <message>
        <source>The text would reach beyond the range of coordinates: please enter a smaller height or width, or another position.</source>
        <translation>テキストが座標の範囲を超えてしまいます: 高さまたは線幅を小さくするか、別の位置を入力してください。</translation>
    </message>
</context>
<context>
    <name>TraceCommands</name>
    <message>
        <source>You are trying to delete a locked connection.
Are you sure ? </source>
        <translation>ロックされた接続を削除しようとしています。
よろしいですか? </translation>
    </message>
    <message>
        <source>Pad must be assigned to a net before adding trace</source>
        <translation>配線を追加する前に、パッドをネットに割り当ててください</translation>
    </message>
    <message>
        <source>You are deleting a tee-vertex
Continue ?</source>
        <translation>T字分岐の頂点を削除しようとしています
続けますか?</translation>
    </message>
    <message>
        <source>Edit End Vertex Position</source>
        <translation>端点の位置の編集</translation>
    </message>
    <message>
        <source>Vertex Position</source>
        <translation>頂点の位置</translation>
    </message>
    <message>
        <source>Unable to change layer for this segment</source>
        <translation>このセグメントのレイヤーを変更できません</translation>
    </message>
    <message>
        <source>Unable to change layer for all segments</source>
        <translation>すべてのセグメントのレイヤーを変更できません</translation>
    </message>
</context>
</TS>
