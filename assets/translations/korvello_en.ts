<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>A game of expected value</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Closes this box</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>by the Korvello developers</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>%1&apos;s turn.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>Congratulations! %1 points won!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>No luck this time.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>How to Play</translation>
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
        <translation>Do you really want to quit?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Confirm Exit</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Dice-1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Row of die 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Dice-2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Row of die 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Shows the title and version of the game</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Ends the game, after asking</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Die 1, player 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Face 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Face 1 of die 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Face 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Face 2 of die 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Face 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Face 3 of die 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Face 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Face 4 of die 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Face 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Face 5 of die 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Face 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Face 6 of die 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Die 1, player 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Die 2, player 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Face 1 of die 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Face 2 of die 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Face 3 of die 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Face 4 of die 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Face 5 of die 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Face 6 of die 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Die 2, player 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Name of player 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Score of player 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Hit</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Big Hit</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Trials of player 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Hits of player 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Big hits of player 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Name of player 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Score of player 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Trials of player 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Hits of player 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Big hits of player 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>In turn, two players throw dice and compete for points.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>A player throws two dice and wins a prize when both show the same face.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>A pair of ones wins 5000 points.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>A pair of equal faces other than ones wins 1000 points.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>But every turn costs the player 300 points.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Each player starts with 10000 points.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>When you are ready, click the OK button.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Opens the board</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Welcome To Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Enter the names of the players.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Name of player 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Name of player 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Starts the game with these names</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: no turns yet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 turn, score %3, expected %4, %5 standard deviations from it</numerusform>
            <numerusform>%1: %2 turns, score %3, expected %4, %5 standard deviations from it</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Turns played</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Points staked</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>5000-point prizes</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>1000-point prizes</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Points won</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Expected score</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Prize per turn</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Net per turn</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Two ones</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Another double</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Distance from expected (SD)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Scores over turns</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>95 % band</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Band: where a score lies after n turns 95 % of the time (normal approximation)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Expected 10000 − 22.22 × n, band ± 1.96 × 869.6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>This game</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>All games</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Forget every game and turn kept on this computer?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Forget All</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Everyone: no turns kept yet</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Everyone: %1 turn, mean net per turn %2, expected %3, 95 % band %4 to %5</numerusform>
            <numerusform>Everyone: %1 turns, mean net per turn %2, expected %3, 95 % band %4 to %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Everyone</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Mean net per turn</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Everyone&apos;s net per turn over turns</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Turns played (log scale)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Everyone&apos;s mean</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Band: where the mean lies after n turns 95 % of the time (normal approximation)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Expected −22.22, band ± 1.96 × 869.6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Forget All...</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Turns are kept in %1.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Turns are not being kept: there is no folder to keep them in (neither HOME nor XDG_DATA_HOME can be used).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Turns are not being kept: %1 cannot be written.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Turns are not being kept: the history in %1 was made by a newer version of the game and is left as it is.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Turns are no longer being kept: %1 can no longer be written.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>The history file could not be read; it was set aside as %1, and the turns are kept in a new one.</translation>
    </message>
</context>
</TS>
