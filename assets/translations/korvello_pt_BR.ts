<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Um jogo sobre valor esperado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>pela equipe do Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>Vez de %1.</translation>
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
        <translation>Parabéns! Você ganhou %1 pontos!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Não foi dessa vez.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Como jogar</translation>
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
        <translation>Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Confirmar saída</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Dado 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Fileira do dado 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Dado 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Fileira do dado 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Mostra o título e a versão do jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Encerra o jogo após confirmar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Dado 1, jogador 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Face 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Face 1 do dado 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Face 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Face 2 do dado 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Face 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Face 3 do dado 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Face 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Face 4 do dado 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Face 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Face 5 do dado 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Face 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Face 6 do dado 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Dado 1, jogador 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Dado 2, jogador 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Face 1 do dado 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Face 2 do dado 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Face 3 do dado 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Face 4 do dado 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Face 5 do dado 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Face 6 do dado 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Dado 2, jogador 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome do jogador 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Placar do jogador 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Acerto</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Bolada</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Lances do jogador 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Acertos do jogador 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Boladas do jogador 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome do jogador 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Placar do jogador 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Lances do jogador 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Acertos do jogador 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Boladas do jogador 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>Dois jogadores lançam os dados, um de cada vez, e disputam pontos.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>O jogador lança dois dados e ganha um prêmio se tirar duas faces iguais.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Um par de uns vale 5000 pontos.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Qualquer outro par vale 1000 pontos.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Mas cada rodada custa ao jogador uma aposta de 300 pontos.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Cada jogador começa com 10000 pontos.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Quando estiverem prontos, cliquem em OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Abre o tabuleiro</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Bem-vindos ao Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Digite os nomes dos jogadores.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nome do jogador 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nome do jogador 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Iniciar partida</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Inicia a partida com esses nomes</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: nenhuma rodada ainda</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2 rodada, placar %3, esperado %4, a %5 desvios-padrão do esperado</numerusform>
            <numerusform>%1: %2 rodadas, placar %3, esperado %4, a %5 desvios-padrão do esperado</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Número de rodadas</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Pontos apostados</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Prêmios de 5000 pontos</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Prêmios de 1000 pontos</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Pontos ganhos</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Placar esperado</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Prêmio por rodada</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Saldo por rodada</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Par de uns</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Outro par</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Distância do esperado (σ)</translation>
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
        <translation>Evolução do placar</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Faixa de 95 %</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Faixa: onde fica o placar após n rodadas em 95 % dos casos (aproximação normal)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Esperado 10000 − 22,22 × n, faixa ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Todas as partidas</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Deseja mesmo apagar todas as partidas e rodadas salvas neste computador?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>As rodadas são salvas em %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Todos: nenhuma rodada salva ainda</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Todos: %1 rodada, saldo médio por rodada %2, esperado %3, faixa de 95 % de %4 a %5</numerusform>
            <numerusform>Todos: %1 rodadas, saldo médio por rodada %2, esperado %3, faixa de 95 % de %4 a %5</numerusform>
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
        <translation>Saldo médio por rodada</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Evolução do saldo por rodada de todos</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Número de rodadas (escala log)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Média de todos</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Faixa: onde fica a média após n rodadas em 95 % dos casos (pela curva normal)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Esperado −22,22, faixa ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Apagar tudo...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>As rodadas não são salvas: não há pasta para guardá-las (nem HOME nem XDG_DATA_HOME podem ser usados).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>As rodadas não são salvas: não é possível gravar em %1.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>As rodadas não são salvas: o histórico em %1 é de uma versão mais nova do jogo e foi mantido como está.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>As rodadas deixaram de ser salvas: não é mais possível gravar em %1.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>O arquivo de histórico ilegível foi guardado à parte como %1; as rodadas são salvas em um novo.</translation>
    </message>
</context>
</TS>
