<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>Un jeu sur l’espérance de gain</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>par l’équipe de Korvello</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>Bravo&#xa0;! %1 points gagnés&#xa0;!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>Pas de chance cette fois.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>Règles du jeu</translation>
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
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>Dé 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>Rangée du dé 1</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>Dé 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>Rangée du dé 2</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>Affiche le titre et la version du jeu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>Termine la partie après confirmation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>Dé 1, joueur 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>Face 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>Face 1 du dé 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>Face 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>Face 2 du dé 1</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>Face 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>Face 3 du dé 1</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>Face 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>Face 4 du dé 1</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>Face 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>Face 5 du dé 1</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>Face 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>Face 6 du dé 1</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>Dé 1, joueur 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>Dé 2, joueur 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>Face 1 du dé 2</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>Face 2 du dé 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>Face 3 du dé 2</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>Face 4 du dé 2</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>Face 5 du dé 2</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>Face 6 du dé 2</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>Dé 2, joueur 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nom du joueur 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Score du joueur 1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>Gros lot</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>Essais du joueur 1</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>Gains du joueur 1</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>Gros lots du joueur 1</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nom du joueur 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Score du joueur 2</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>Essais du joueur 2</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>Gains du joueur 2</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>Gros lots du joueur 2</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>À tour de rôle, deux joueurs lancent les dés et se disputent des points.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>Un joueur lance deux dés et gagne un lot si les deux montrent la même face.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>Une paire de 1 rapporte 5000 points.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>Toute autre paire rapporte 1000 points.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>Mais chaque tour coûte au joueur une mise de 300 points.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>Chaque joueur commence avec 10000 points.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>Quand vous êtes prêts, cliquez sur OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>Ouvre le plateau</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Bienvenue dans Korvello</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>Saisissez le nom des joueurs.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>Nom du joueur 1</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>Nom du joueur 2</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>Commence la partie avec ces noms</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1&#xa0;: aucun tour pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1&#xa0;: %2 tour, score %3, attendu %4, à %5 écarts types de celui-ci</numerusform>
            <numerusform>%1&#xa0;: %2 tours, score %3, attendu %4, à %5 écarts types de celui-ci</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>Nombre de tours</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>Points misés</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>Lots de 5000 points</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>Lots de 1000 points</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>Points gagnés</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>Score attendu</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>Lot par tour</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>Solde par tour</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>Paire de 1</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>Autre paire</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>Écart à l’attendu (σ)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>Scores au fil des tours</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>Zone à 95&#xa0;%</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>Zone&#xa0;: où se trouve un score après n tours dans 95&#xa0;% des cas (approximation normale)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>Attendu 10000 − 22,22 × n, zone ± 1,96 × 869,6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>Voulez-vous vraiment effacer toutes les parties et tous les tours conservés sur cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>Les tours sont conservés dans %1.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>Tous&#xa0;: aucun tour conservé pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>Tous&#xa0;: %1 tour, solde moyen par tour %2, attendu %3, zone à 95&#xa0;% de %4 à %5</numerusform>
            <numerusform>Tous&#xa0;: %1 tours, solde moyen par tour %2, attendu %3, zone à 95&#xa0;% de %4 à %5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>Solde moyen par tour</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>Solde par tour de tous les joueurs au fil des tours</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>Nombre de tours (échelle log)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>Moyenne de tous</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>Zone&#xa0;: où se trouve la moyenne après n tours dans 95&#xa0;% des cas (approximation normale)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>Attendu −22,22, zone ± 1,96 × 869,6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Tout effacer...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>Les tours ne sont pas conservés&#xa0;: aucun dossier où les ranger (ni HOME ni XDG_DATA_HOME n’est utilisable).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>Les tours ne sont pas conservés&#xa0;: impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>Les tours ne sont pas conservés&#xa0;: l’historique de %1 vient d’une version plus récente du jeu et reste tel quel.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>Les tours ne sont plus conservés&#xa0;: il n’est plus possible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>Le fichier d’historique illisible a été mis de côté sous le nom %1&#xa0;; les tours sont conservés dans un nouveau.</translation>
    </message>
</context>
</TS>
