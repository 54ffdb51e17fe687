<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Een spel over verwachtingswaarde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Sluit dit venster</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>door de makers van Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>%1 is aan de beurt.</translation>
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
        <translation>Gefeliciteerd! %1 punten gewonnen!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Helaas, deze keer geen prijs.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Spelregels</translation>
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
        <translation>Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Afsluiten bevestigen</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Dobbelsteen 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Rij van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Dobbelsteen 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Rij van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Toont de titel en de versie van het spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Beëindigt het spel na bevestiging</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Dobbelsteen 1, speler 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Zijde 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Zijde 1 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Zijde 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Zijde 2 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Zijde 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Zijde 3 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Zijde 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Zijde 4 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Zijde 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Zijde 5 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Zijde 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Zijde 6 van dobbelsteen 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Dobbelsteen 1, speler 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Dobbelsteen 2, speler 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Zijde 1 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Zijde 2 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Zijde 3 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Zijde 4 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Zijde 5 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Zijde 6 van dobbelsteen 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Dobbelsteen 2, speler 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Naam van speler 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Score van speler 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Poging</translation>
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
        <translation>Pogingen van speler 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Treffers van speler 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Jackpots van speler 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Naam van speler 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Score van speler 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Pogingen van speler 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Treffers van speler 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Jackpots van speler 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Twee spelers gooien om de beurt met dobbelstenen en spelen om punten.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Een speler gooit twee dobbelstenen en wint een prijs bij een dubbele worp.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Twee enen leveren 5000 punten op.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Elk ander dubbel levert 1000 punten op.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Maar elke beurt kost de speler 300 punten inzet.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Iedere speler begint met 10.000 punten.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Klik op de knop OK als je klaar bent.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Opent het speelbord</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Welkom bij Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Vul de namen van de spelers in.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Naam van speler 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Naam van speler 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Start het spel met deze namen</translation>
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
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: nog geen beurten</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 beurt, score %3, verwacht %4, afwijking %5 keer de standaardafwijking</numerusform>
            <numerusform>%1: %2 beurten, score %3, verwacht %4, afwijking %5 keer de standaardafwijking</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Gespeelde beurten</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Ingezette punten</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Prijzen van 5000 punten</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Prijzen van 1000 punten</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Gewonnen punten</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Verwachte score</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Prijzengeld per beurt</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Saldo per beurt</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Twee enen</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Ander dubbel</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Afwijking van de verwachte score (SD)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Samen</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Verwacht</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Verloop van de scores</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>95%-bereik</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Bereik: waar een score na n beurten in 95% van de gevallen ligt (normale benadering)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Verwacht 10.000 − 22,22 × n, bereik ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Dit spel</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Alle spellen</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Weet je zeker dat je alle spellen en beurten wilt wissen die op deze computer zijn bewaard?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Beurten worden bewaard in %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Iedereen: nog geen beurten bewaard</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Iedereen: %1 beurt, gemiddeld saldo per beurt %2, verwacht %3, 95%-bereik %4 tot %5</numerusform>
            <numerusform>Iedereen: %1 beurten, gemiddeld saldo per beurt %2, verwacht %3, 95%-bereik %4 tot %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Gemiddeld saldo per beurt</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Verloop van het saldo per beurt van iedereen</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Gespeelde beurten (logschaal)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Ieders gemiddelde</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Bereik: waar het gemiddelde na n beurten in 95% van de keren valt (normaal benaderd)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Verwacht −22,22, bereik ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Alles wissen...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Beurten worden niet bewaard: er is geen map voor (HOME en XDG_DATA_HOME zijn allebei onbruikbaar).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Beurten worden niet bewaard: %1 is niet beschrijfbaar.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Beurten worden niet bewaard: de geschiedenis in %1 is van een nieuwere versie van het spel en blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Beurten worden niet meer bewaard: %1 is niet langer beschrijfbaar.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Het onleesbare geschiedenisbestand is opzijgezet als %1; de beurten worden in een nieuw bestand bewaard.</translation>
    </message>
</context>
</TS>
