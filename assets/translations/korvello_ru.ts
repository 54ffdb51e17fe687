<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Игра о математическом ожидании</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Закрывает это окно</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>от разработчиков Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Ход игрока %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>Поздравляем! Выигрыш — %1 очков!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Увы, на этот раз не повезло.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Правила игры</translation>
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
        <translation>Вы действительно хотите выйти из игры?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Кубик 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Ряд кубика 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Кубик 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Ряд кубика 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Показывает название и версию игры</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Завершает игру после подтверждения</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Кубик 1, игрок 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Грань 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Грань 1 кубика 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Грань 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Грань 2 кубика 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Грань 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Грань 3 кубика 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Грань 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Грань 4 кубика 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Грань 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Грань 5 кубика 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Грань 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Грань 6 кубика 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Кубик 1, игрок 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Кубик 2, игрок 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Грань 1 кубика 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Грань 2 кубика 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Грань 3 кубика 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Грань 4 кубика 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Грань 5 кубика 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Грань 6 кубика 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Кубик 2, игрок 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Имя игрока 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Счёт игрока 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Дубль</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Куш</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Ходы игрока 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Дубли игрока 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Куши игрока 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Имя игрока 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Счёт игрока 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Ходы игрока 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Дубли игрока 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Куши игрока 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Двое игроков по очереди бросают кубики и соревнуются за очки.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Игрок бросает два кубика и получает приз, если выпал дубль.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Две единицы приносят 5000 очков.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Любой другой дубль приносит 1000 очков.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Но за каждый ход игрок делает ставку в 300 очков.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>В начале у каждого игрока 10 000 очков.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Когда будете готовы, нажмите кнопку ОК.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Открывает игровое поле</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Добро пожаловать в Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Введите имена игроков.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Имя игрока 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Имя игрока 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Начинает игру с этими именами</translation>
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
        <translation>Статистика</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: ходов пока нет</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 ход, счёт %3, ожидание %4, расхождение — %5 стандартного отклонения</numerusform>
            <numerusform>%1: %2 хода, счёт %3, ожидание %4, расхождение — %5 стандартного отклонения</numerusform>
            <numerusform>%1: %2 ходов, счёт %3, ожидание %4, расхождение — %5 стандартного отклонения</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Сыграно ходов</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Поставлено очков</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Призы по 5000 очков</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Призы по 1000 очков</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Выиграно очков</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Ожидаемый счёт</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Приз за ход</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Баланс за ход</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Две единицы</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Другой дубль</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Отклонение от ожидания (в σ)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Динамика счёта</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Диапазон 95 %</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Диапазон: где с вероятностью 95 % окажется счёт после n ходов (нормальное приближение)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Ожидание 10 000 − 22,22 × n, диапазон ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Эта игра</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Вы действительно хотите удалить все игры и ходы, сохранённые на этом компьютере?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Ходы сохраняются в %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Все: сохранённых ходов пока нет</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Все: %1 ход, средний баланс за ход %2, ожидание %3, диапазон 95 % от %4 до %5</numerusform>
            <numerusform>Все: %1 хода, средний баланс за ход %2, ожидание %3, диапазон 95 % от %4 до %5</numerusform>
            <numerusform>Все: %1 ходов, средний баланс за ход %2, ожидание %3, диапазон 95 % от %4 до %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Сыграно игр</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Средний баланс за ход</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Динамика баланса за ход у всех игроков</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Сыграно ходов (лог. шкала)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Среднее по всем</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Диапазон: где с вероятностью 95 % окажется среднее после n ходов (нормальное приближение)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Ожидание −22,22, диапазон ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Удалить всё...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Ходы не сохраняются: нет папки для их хранения (ни HOME, ни XDG_DATA_HOME использовать нельзя).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Ходы не сохраняются: запись в %1 невозможна.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Ходы не сохраняются: история в %1 создана более новой версией игры и оставлена как есть.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Ходы больше не сохраняются: запись в %1 стала невозможна.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Нечитаемый файл истории отложен под именем %1, ходы сохраняются в новый файл.</translation>
    </message>
</context>
</TS>
