<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Ein Spiel um den Erwartungswert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>von den Korvello-Entwicklern</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>%1 ist an der Reihe.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>Glückwunsch! %1 Punkte gewonnen!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Diesmal kein Glück.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Spielregeln</translation>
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
        <translation>Wollen Sie das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Würfel 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Reihe von Würfel 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Würfel 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Reihe von Würfel 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Zeigt Titel und Version des Spiels</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Beendet das Spiel nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Würfel 1, Spieler 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Seite 1 von Würfel 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Seite 2 von Würfel 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Seite 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Seite 3 von Würfel 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Seite 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Seite 4 von Würfel 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Seite 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Seite 5 von Würfel 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Seite 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Seite 6 von Würfel 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Würfel 1, Spieler 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Würfel 2, Spieler 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Seite 1 von Würfel 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Seite 2 von Würfel 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Seite 3 von Würfel 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Seite 4 von Würfel 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Seite 5 von Würfel 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Seite 6 von Würfel 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Würfel 2, Spieler 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Name von Spieler 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Stand von Spieler 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Versuche von Spieler 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Treffer von Spieler 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Jackpots von Spieler 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Name von Spieler 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Stand von Spieler 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Versuche von Spieler 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Treffer von Spieler 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Jackpots von Spieler 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Zwei Spieler würfeln abwechselnd und spielen um Punkte.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Ein Spieler wirft zwei Würfel und gewinnt bei gleicher Augenzahl einen Preis.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Ein Einserpasch zählt 5000 Punkte.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Jeder andere Pasch zählt 1000 Punkte.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Dafür kostet jeder Zug den Spieler 300 Punkte Einsatz.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Jeder Spieler beginnt mit 10000 Punkten.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Wenn Sie bereit sind, klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Öffnet das Spielbrett</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Willkommen bei Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Namen der Spieler eingeben.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Name von Spieler 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Name von Spieler 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Startet das Spiel mit diesen Namen</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: noch keine Züge</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 Zug, Stand %3, erwartet %4, %5 Standardabweichungen davon entfernt</numerusform>
            <numerusform>%1: %2 Züge, Stand %3, erwartet %4, %5 Standardabweichungen davon entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Gespielte Züge</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Eingesetzte Punkte</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Preise zu 5000 Punkten</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Preise zu 1000 Punkten</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Gewonnene Punkte</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Erwarteter Stand</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Preisgeld pro Zug</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Saldo pro Zug</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Einserpasch</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Anderer Pasch</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Abweichung vom Erwartungswert (σ)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Stand im Spielverlauf</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>95-%-Bereich</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Bereich: wo der Stand nach n Zügen in 95 % der Fälle liegt (Normalapproximation)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Erwartet 10000 − 22,22 × n, Bereich ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Wollen Sie wirklich alle auf diesem Computer gespeicherten Spiele und Runden löschen?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Die Runden werden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Alle: noch keine Runden gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Alle: %1 Runde, mittlerer Saldo pro Runde %2, erwartet %3, 95-%-Bereich %4 bis %5</numerusform>
            <numerusform>Alle: %1 Runden, mittlerer Saldo pro Runde %2, erwartet %3, 95-%-Bereich %4 bis %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Mittlerer Saldo pro Runde</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Saldo pro Runde aller Spieler im Verlauf</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Runden (logarithmisch)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Mittel aller</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Bereich: wo das Mittel nach n Runden in 95 % der Fälle liegt (Normalapproximation)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Erwartet −22,22, Bereich ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Alles löschen...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Runden werden nicht gespeichert: Es gibt keinen Ordner dafür (weder HOME noch XDG_DATA_HOME ist nutzbar).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Runden werden nicht gespeichert: %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Runden werden nicht gespeichert: Der Verlauf in %1 stammt von einer neueren Spielversion und bleibt unverändert.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Runden werden nicht mehr gespeichert: %1 ist nicht mehr beschreibbar.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Die unlesbare Verlaufsdatei wurde als %1 beiseitegelegt; die Runden werden in einer neuen gespeichert.</translation>
    </message>
</context>
</TS>
