<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>一款关于期望值的游戏</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>Korvello 开发者出品</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>轮到 %1 了。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>恭喜！获得 %1 分！</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>很遗憾。</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>游戏说明</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Korvello</source>
        <translation>Korvello</translation>
    </message>
    <message>
        <source>終了してもよろしいですか ?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>确认退出</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>骰子 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>骰子 1 所在行</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>骰子 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>骰子 2 所在行</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>显示游戏的名称和版本</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>询问后结束游戏</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>骰子 1，玩家 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>1 点</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>骰子 1 的 1 点</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>2 点</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>骰子 1 的 2 点</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>3 点</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>骰子 1 的 3 点</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>4 点</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>骰子 1 的 4 点</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>5 点</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>骰子 1 的 5 点</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>6 点</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>骰子 1 的 6 点</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>骰子 1，玩家 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>骰子 2，玩家 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>骰子 2 的 1 点</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>骰子 2 的 2 点</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>骰子 2 的 3 点</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>骰子 2 的 4 点</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>骰子 2 的 5 点</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>骰子 2 的 6 点</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>骰子 2，玩家 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>玩家 1 的名字</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>玩家 1 的得分</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>中奖</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>大奖</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>玩家 1 的尝试次数</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>玩家 1 的中奖次数</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>玩家 1 的大奖次数</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>玩家 2 的名字</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>玩家 2 的得分</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>玩家 2 的尝试次数</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>玩家 2 的中奖次数</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>玩家 2 的大奖次数</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>这是两名玩家轮流掷骰子、争夺分数的游戏。</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>玩家掷两颗骰子，两颗点数相同即可获得奖金。</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>两颗都是 1 点时，获得 5000 分。</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>两颗点数相同但不是 1 点时，获得 1000 分。</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>但是，玩家每回合必须支付 300 分。</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>玩家的初始分数为 10000 分。</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>准备好后，请点击“确定”按钮。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>打开游戏界面</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>欢迎来到 Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>请输入玩家的名字。</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>玩家 1 的名字</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>玩家 2 的名字</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>用这些名字开始游戏</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1：还没有回合</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1：%2 回合，得分 %3，期望值 %4，与期望值的偏差为标准差的 %5 倍</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>回合数</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>支付的分数</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>中奖 5000 分</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>中奖 1000 分</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>获得的分数</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>盈亏</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>期望得分</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>每回合奖金</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>每回合盈亏</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>两个 1 点的比例</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>其他对子的比例</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>与期望值的偏差（标准差）</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>两人合计</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>期望值</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>得分走势</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>95% 范围</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>范围：n 回合后的得分有 95% 的概率落在此范围内（正态近似）</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>期望值 10000 − 22.22 × n，范围 ± 1.96 × 869.6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>本局游戏</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>所有对局</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>确定要删除本机上记录的所有对局和回合吗？</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>回合记录保存在 %1。</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>所有玩家：还没有记录</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>所有玩家：%1 回合，每回合平均盈亏 %2，期望值 %3，95% 范围 %4 至 %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>对局数</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>所有玩家</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>每回合平均盈亏</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>所有玩家每回合盈亏走势</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>回合数（对数刻度）</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>所有玩家平均</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>范围：n 回合后的平均值有 95% 的概率落在此范围内（正态近似）</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>期望值 −22.22，范围 ± 1.96 × 869.6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>清除记录...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>未记录回合：没有可存放记录的文件夹（HOME 和 XDG_DATA_HOME 都无法使用）。</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>未记录回合：无法写入 %1。</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>未记录回合：%1 中的记录由更新版本的游戏创建，已保持原样。</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>此后的回合将不再记录：已无法写入 %1。</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>记录文件无法读取，已另存为 %1，回合将记录在新文件中。</translation>
    </message>
</context>
</TS>
