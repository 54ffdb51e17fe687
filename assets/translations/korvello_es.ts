<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Un juego sobre el valor esperado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>por el equipo de Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>¡Enhorabuena! ¡%1 puntos ganados!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Esta vez no hubo suerte.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Cómo se juega</translation>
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
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Confirmar salida</translation>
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
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Muestra el título y la versión del juego</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Termina el juego tras preguntar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Dado 1, jugador 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Cara 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Cara 1 del dado 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Cara 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Cara 2 del dado 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Cara 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Cara 3 del dado 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Cara 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Cara 4 del dado 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Cara 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Cara 5 del dado 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Cara 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Cara 6 del dado 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Dado 1, jugador 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Dado 2, jugador 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Cara 1 del dado 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Cara 2 del dado 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Cara 3 del dado 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Cara 4 del dado 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Cara 5 del dado 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Cara 6 del dado 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Dado 2, jugador 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nombre del jugador 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Total del jugador 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Pleno</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Intentos del jugador 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Aciertos del jugador 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Plenos del jugador 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nombre del jugador 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Total del jugador 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Intentos del jugador 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Aciertos del jugador 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Plenos del jugador 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Por turnos, dos jugadores tiran los dados y compiten por puntos.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Un jugador tira dos dados y gana un premio si ambos muestran la misma cara.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Un par de unos vale 5000 puntos.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Cualquier otro par vale 1000 puntos.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Pero cada turno le cuesta al jugador una apuesta de 300 puntos.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Cada jugador empieza con 10000 puntos.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Cuando estén listos, pulsen el botón OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Abre el tablero</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Bienvenidos a Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Escriban sus nombres.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nombre del jugador 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nombre del jugador 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Empieza la partida con estos nombres</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: aún sin turnos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 turno, total %3, esperado %4, a %5 desviaciones típicas de lo esperado</numerusform>
            <numerusform>%1: %2 turnos, total %3, esperado %4, a %5 desviaciones típicas de lo esperado</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Número de turnos</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Puntos apostados</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Premios de 5000 puntos</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Premios de 1000 puntos</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Puntos ganados</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Total esperado</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Premio por turno</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Saldo por turno</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Par de unos</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Otro par</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Distancia a lo esperado (σ)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Evolución del total</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Banda del 95 %</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Banda: donde queda el total tras n turnos el 95 % de las veces (aproximación normal)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Esperado 10000 − 22,22 × n, banda ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>¿Seguro que quiere borrar todas las partidas y turnos guardados en este ordenador?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Los turnos se guardan en %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Todos: aún no hay turnos guardados</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Todos: %1 turno, saldo medio por turno %2, esperado %3, banda del 95 % de %4 a %5</numerusform>
            <numerusform>Todos: %1 turnos, saldo medio por turno %2, esperado %3, banda del 95 % de %4 a %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Número de partidas</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Saldo medio por turno</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Evolución del saldo por turno de todos</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Número de turnos (escala log.)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Media de todos</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Banda: donde queda la media tras n turnos el 95 % de las veces (aproximación normal)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Esperado −22,22, banda ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Borrar todo...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Los turnos no se guardan: no hay carpeta donde guardarlos (no se puede usar ni HOME ni XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Los turnos no se guardan: no se puede escribir en %1.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Los turnos no se guardan: el historial de %1 es de una versión más reciente del juego y se deja tal cual.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Los turnos ya no se guardan: ya no se puede escribir en %1.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>El archivo de historial ilegible se ha apartado como %1 y los turnos se guardan en uno nuevo.</translation>
    </message>
</context>
</TS>
