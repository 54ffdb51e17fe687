<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Gra o wartości oczekiwanej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>od twórców Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Kolej gracza %1.</translation>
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
        <translation>Gratulacje! Zdobywasz %1 punktów!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Niestety, tym razem nic.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Zasady gry</translation>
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
        <translation>Czy na pewno chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Potwierdzenie zakończenia</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Kostka 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Rząd kostki 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Kostka 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Rząd kostki 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Pokazuje tytuł i wersję gry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Kończy grę po potwierdzeniu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Kostka 1, gracz 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Ścianka 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Ścianka 1 kostki 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Ścianka 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Ścianka 2 kostki 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Ścianka 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Ścianka 3 kostki 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Ścianka 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Ścianka 4 kostki 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Ścianka 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Ścianka 5 kostki 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Ścianka 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Ścianka 6 kostki 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Kostka 1, gracz 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Kostka 2, gracz 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Ścianka 1 kostki 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Ścianka 2 kostki 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Ścianka 3 kostki 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Ścianka 4 kostki 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Ścianka 5 kostki 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Ścianka 6 kostki 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Kostka 2, gracz 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Imię gracza 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Dublet</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Próby gracza 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Dublety gracza 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Jackpoty gracza 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Imię gracza 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Próby gracza 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Dublety gracza 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Jackpoty gracza 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Dwóch graczy na przemian rzuca kostkami i walczy o punkty.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Gracz rzuca dwiema kostkami i za dublet otrzymuje nagrodę.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Dwie jedynki dają 5000 punktów.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Każdy inny dublet daje 1000 punktów.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Ale za każdą turę gracz płaci stawkę 300 punktów.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Każdy gracz zaczyna z 10 000 punktów.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Gdy wszystko gotowe, kliknij przycisk OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Otwiera planszę</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Witamy w grze Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Wpisz imiona graczy.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Imię gracza 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Imię gracza 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Rozpoczyna grę z tymi imionami</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: jeszcze bez tur</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 tura, wynik %3, oczekiwany %4, różnica %5 odchylenia standardowego</numerusform>
            <numerusform>%1: %2 tury, wynik %3, oczekiwany %4, różnica %5 odchylenia standardowego</numerusform>
            <numerusform>%1: %2 tur, wynik %3, oczekiwany %4, różnica %5 odchylenia standardowego</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Liczba tur</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Postawione punkty</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Nagrody po 5000 punktów</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Nagrody po 1000 punktów</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Zdobyte punkty</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Bilans</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Oczekiwany wynik</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Nagroda na turę</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Bilans na turę</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Dwie jedynki</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Inny dublet</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Odchylenie od oczekiwanego wyniku (SD)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Oczekiwany</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Przebieg wyników</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Zakres 95%</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Zakres: obszar, w którym wynik po n turach znajduje się w 95% przypadków (przybliżenie normalne)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Oczekiwany wynik 10 000 − 22,22 × n, zakres ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie gry i tury zapisane na tym komputerze?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Tury są zapisywane w %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Wszyscy: brak zapisanych tur</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Wszyscy: %1 tura, średni bilans na turę %2, oczekiwany %3, zakres 95% od %4 do %5</numerusform>
            <numerusform>Wszyscy: %1 tury, średni bilans na turę %2, oczekiwany %3, zakres 95% od %4 do %5</numerusform>
            <numerusform>Wszyscy: %1 tur, średni bilans na turę %2, oczekiwany %3, zakres 95% od %4 do %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Liczba gier</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Średni bilans / tura</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Przebieg średniego bilansu na turę wszystkich graczy</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Liczba tur (skala log.)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Średnia wszystkich</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Zakres: obszar, w którym średnia po n turach leży w 95% przypadków (przybliżenie normalne)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Oczekiwany bilans −22,22, zakres ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Usuń wszystko...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Tury nie są zapisywane: nie ma folderu, w którym można je przechowywać (nie da się użyć ani HOME, ani XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Tury nie są zapisywane: nie można zapisywać w %1.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Tury nie są zapisywane: historia w %1 pochodzi z nowszej wersji gry i pozostaje nietknięta.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Tury nie są już zapisywane: nie można już zapisywać w %1.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Nie udało się odczytać pliku historii; odłożono go jako %1, a tury są zapisywane w nowym pliku.</translation>
    </message>
</context>
</TS>
