<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Un gioco sul valore atteso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>dagli sviluppatori di Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>Complimenti! Hai vinto %1 punti!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Peccato, stavolta è andata male.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Come si gioca</translation>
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
        <translation>Volete davvero uscire?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Dado 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Fila del dado 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Dado 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Fila del dado 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Mostra il titolo e la versione del gioco</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Chiude il gioco dopo una conferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Dado 1, giocatore 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Faccia 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Faccia 1 del dado 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Faccia 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Faccia 2 del dado 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Faccia 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Faccia 3 del dado 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Faccia 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Faccia 4 del dado 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Faccia 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Faccia 5 del dado 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Faccia 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Faccia 6 del dado 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Dado 1, giocatore 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Dado 2, giocatore 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Faccia 1 del dado 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Faccia 2 del dado 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Faccia 3 del dado 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Faccia 4 del dado 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Faccia 5 del dado 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Faccia 6 del dado 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Dado 2, giocatore 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome del giocatore 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Punti del giocatore 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Vincita</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Prove del giocatore 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Vincite del giocatore 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Jackpot del giocatore 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome del giocatore 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Punti del giocatore 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Prove del giocatore 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Vincite del giocatore 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Jackpot del giocatore 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>A turno, due giocatori lanciano i dadi e si contendono i punti.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Un giocatore lancia due dadi e vince un premio se le due facce sono uguali.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Una coppia di uno vince 5000 punti.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Qualsiasi altra coppia vince 1000 punti.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Però ogni turno costa al giocatore una puntata di 300 punti.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Ogni giocatore parte con 10000 punti.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Quando siete pronti, cliccate su OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Apre il tabellone</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Benvenuti in Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Inserite i nomi dei giocatori.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome del giocatore 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome del giocatore 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Inizia la partita</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Inizia la partita con questi nomi</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: ancora nessun turno</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 turno, punti %3, attesi %4, a %5 deviazioni standard dall’atteso</numerusform>
            <numerusform>%1: %2 turni, punti %3, attesi %4, a %5 deviazioni standard dall’atteso</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Numero di turni</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Totale puntate</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Premi da 5000 punti</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Premi da 1000 punti</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Punti vinti</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Punti attesi</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Premio per turno</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Saldo per turno</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Coppia di uno</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Altra coppia</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Scarto dall’atteso (σ)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Andamento dei punti</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Fascia al 95 %</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Fascia: dove cadono i punti dopo n turni nel 95 % dei casi (approssimazione normale)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Atteso 10000 − 22,22 × n, fascia ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Tutte le partite</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Volete davvero cancellare tutte le partite e tutti i turni salvati su questo computer?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>I turni vengono salvati in %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Tutti: ancora nessun turno salvato</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Tutti: %1 turno, saldo medio per turno %2, atteso %3, fascia al 95 % da %4 a %5</numerusform>
            <numerusform>Tutti: %1 turni, saldo medio per turno %2, atteso %3, fascia al 95 % da %4 a %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Numero di partite</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Saldo medio per turno</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Andamento del saldo per turno di tutti</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Numero di turni (scala log.)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Media di tutti</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Fascia: dove cade la media dopo n turni nel 95 % dei casi (approssimazione normale)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Atteso −22,22, fascia ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Cancella tutto...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>I turni non vengono salvati: non c’è una cartella in cui salvarli (né HOME né XDG_DATA_HOME sono utilizzabili).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>I turni non vengono salvati: impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>I turni non vengono salvati: lo storico in %1 viene da una versione più recente del gioco e resta com’è.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>I turni non vengono più salvati: non è più possibile scrivere in %1.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Il file dello storico, illeggibile, è stato messo da parte come %1; i turni vengono salvati in uno nuovo.</translation>
    </message>
</context>
</TS>
