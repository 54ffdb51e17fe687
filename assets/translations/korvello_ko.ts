<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Korvello 1.1</source>
        <translation>Korvello 1.1</translation>
    </message>
    <message>
        <source>A game of expected value</source>
        <translation>기댓값에 관한 게임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>이 창을 닫습니다</translation>
    </message>
    <message>
        <source>by the Korvello developers</source>
        <translation>제작: Korvello 개발자들</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 さんの番です.</source>
        <translation>%1 님의 차례입니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>おめでとうございます！ %1 ポイント獲得です！</source>
        <translation>축하합니다! %1포인트를 얻었습니다!</translation>
    </message>
    <message>
        <source>残念でした。</source>
        <translation>아쉽습니다.</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>統計</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>게임 설명</translation>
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
        <translation>정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>종료 확인</translation>
    </message>
    <message>
        <source>Dice-1</source>
        <translation>주사위 1</translation>
    </message>
    <message>
        <source>Row of die 1</source>
        <translation>주사위 1의 줄</translation>
    </message>
    <message>
        <source>Dice-2</source>
        <translation>주사위 2</translation>
    </message>
    <message>
        <source>Row of die 2</source>
        <translation>주사위 2의 줄</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Shows the title and version of the game</source>
        <translation>게임의 제목과 버전을 보여 줍니다</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ends the game, after asking</source>
        <translation>확인을 받은 뒤 게임을 끝냅니다</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Die 1, player 1</source>
        <translation>주사위 1, 플레이어 1</translation>
    </message>
    <message>
        <source>Face 1</source>
        <translation>눈 1</translation>
    </message>
    <message>
        <source>Face 1 of die 1</source>
        <translation>주사위 1의 눈 1</translation>
    </message>
    <message>
        <source>Face 2</source>
        <translation>눈 2</translation>
    </message>
    <message>
        <source>Face 2 of die 1</source>
        <translation>주사위 1의 눈 2</translation>
    </message>
    <message>
        <source>Face 3</source>
        <translation>눈 3</translation>
    </message>
    <message>
        <source>Face 3 of die 1</source>
        <translation>주사위 1의 눈 3</translation>
    </message>
    <message>
        <source>Face 4</source>
        <translation>눈 4</translation>
    </message>
    <message>
        <source>Face 4 of die 1</source>
        <translation>주사위 1의 눈 4</translation>
    </message>
    <message>
        <source>Face 5</source>
        <translation>눈 5</translation>
    </message>
    <message>
        <source>Face 5 of die 1</source>
        <translation>주사위 1의 눈 5</translation>
    </message>
    <message>
        <source>Face 6</source>
        <translation>눈 6</translation>
    </message>
    <message>
        <source>Face 6 of die 1</source>
        <translation>주사위 1의 눈 6</translation>
    </message>
    <message>
        <source>Die 1, player 2</source>
        <translation>주사위 1, 플레이어 2</translation>
    </message>
    <message>
        <source>Die 2, player 1</source>
        <translation>주사위 2, 플레이어 1</translation>
    </message>
    <message>
        <source>Face 1 of die 2</source>
        <translation>주사위 2의 눈 1</translation>
    </message>
    <message>
        <source>Face 2 of die 2</source>
        <translation>주사위 2의 눈 2</translation>
    </message>
    <message>
        <source>Face 3 of die 2</source>
        <translation>주사위 2의 눈 3</translation>
    </message>
    <message>
        <source>Face 4 of die 2</source>
        <translation>주사위 2의 눈 4</translation>
    </message>
    <message>
        <source>Face 5 of die 2</source>
        <translation>주사위 2의 눈 5</translation>
    </message>
    <message>
        <source>Face 6 of die 2</source>
        <translation>주사위 2의 눈 6</translation>
    </message>
    <message>
        <source>Die 2, player 2</source>
        <translation>주사위 2, 플레이어 2</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>플레이어 1의 이름</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>플레이어 1의 점수</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>시도</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>당첨</translation>
    </message>
    <message>
        <source>Big Hit</source>
        <translation>잭팟</translation>
    </message>
    <message>
        <source>Trials of player 1</source>
        <translation>플레이어 1의 시도 횟수</translation>
    </message>
    <message>
        <source>Hits of player 1</source>
        <translation>플레이어 1의 당첨 횟수</translation>
    </message>
    <message>
        <source>Big hits of player 1</source>
        <translation>플레이어 1의 잭팟 횟수</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>플레이어 2의 이름</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>플레이어 2의 점수</translation>
    </message>
    <message>
        <source>Trials of player 2</source>
        <translation>플레이어 2의 시도 횟수</translation>
    </message>
    <message>
        <source>Hits of player 2</source>
        <translation>플레이어 2의 당첨 횟수</translation>
    </message>
    <message>
        <source>Big hits of player 2</source>
        <translation>플레이어 2의 잭팟 횟수</translation>
    </message>
</context>
<context>
    <name>Orientation</name>
    <message>
        <source>ゲームの説明</source>
        <translation>게임 설명</translation>
    </message>
    <message>
        <source>２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。</source>
        <translation>두 플레이어가 번갈아 주사위를 던져 포인트를 겨루는 게임입니다.</translation>
    </message>
    <message>
        <source>プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。</source>
        <translation>플레이어는 주사위 두 개를 던져 같은 눈이 나오면 상금을 받습니다.</translation>
    </message>
    <message>
        <source>１の目が２つ同時に出た場合には５０００ポイントを獲得します。</source>
        <translation>1의 눈이 두 개 동시에 나오면 5000포인트를 얻습니다.</translation>
    </message>
    <message>
        <source>１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。</source>
        <translation>1 이외의 같은 눈이 두 개 나오면 1000포인트를 얻습니다.</translation>
    </message>
    <message>
        <source>ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。</source>
        <translation>단, 플레이어는 턴마다 300포인트를 내야 합니다.</translation>
    </message>
    <message>
        <source>プレーヤーの最初の持ち金は１００００ポイントです。</source>
        <translation>플레이어는 10000포인트를 가지고 시작합니다.</translation>
    </message>
    <message>
        <source>用意ができたら、ＯＫボタンをクリックして下さい。</source>
        <translation>준비가 되면 [확인] 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Opens the board</source>
        <translation>게임판을 엽니다</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Welcome To Korvello</source>
        <translation>Korvello에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>プレーヤーの名前を入力して下さい。</source>
        <translation>플레이어의 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>プレーヤー １</source>
        <translation>플레이어 1</translation>
    </message>
    <message>
        <source>Name of player 1</source>
        <translation>플레이어 1의 이름</translation>
    </message>
    <message>
        <source>プレーヤー ２</source>
        <translation>플레이어 2</translation>
    </message>
    <message>
        <source>Name of player 2</source>
        <translation>플레이어 2의 이름</translation>
    </message>
    <message>
        <source>ゲーム開始</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Starts the game with these names</source>
        <translation>이 이름으로 게임을 시작합니다</translation>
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
        <translation>통계</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: まだターンがありません</source>
        <translation>%1: 아직 턴이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍</source>
        <translation>
            <numerusform>%1: %2턴, 점수 %3, 기댓값 %4, 기댓값과의 차이는 표준편차의 %5배</numerusform>
        </translation>
    </message>
    <message>
        <source>ターン数</source>
        <translation>턴 수</translation>
    </message>
    <message>
        <source>支払ったポイント</source>
        <translation>낸 포인트</translation>
    </message>
    <message>
        <source>５０００ポイントの当たり</source>
        <translation>5000포인트 당첨</translation>
    </message>
    <message>
        <source>１０００ポイントの当たり</source>
        <translation>1000포인트 당첨</translation>
    </message>
    <message>
        <source>獲得ポイント</source>
        <translation>얻은 포인트</translation>
    </message>
    <message>
        <source>差し引き</source>
        <translation>손익</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>得点の期待値</source>
        <translation>점수 기댓값</translation>
    </message>
    <message>
        <source>１ターンあたりの賞金</source>
        <translation>턴당 상금</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引き</source>
        <translation>턴당 손익</translation>
    </message>
    <message>
        <source>１のぞろ目が出た割合</source>
        <translation>1이 두 개 나온 비율</translation>
    </message>
    <message>
        <source>ほかのぞろ目が出た割合</source>
        <translation>다른 같은 눈이 나온 비율</translation>
    </message>
    <message>
        <source>期待値からのずれ (標準偏差)</source>
        <translation>기댓값과의 차이 (표준편차)</translation>
    </message>
    <message>
        <source>２人の合計</source>
        <translation>두 사람 합계</translation>
    </message>
    <message>
        <source>期待値</source>
        <translation>기댓값</translation>
    </message>
    <message>
        <source>得点の推移</source>
        <translation>점수 추이</translation>
    </message>
    <message>
        <source>95 % の範囲</source>
        <translation>95% 범위</translation>
    </message>
    <message>
        <source>範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)</source>
        <translation>범위: n턴 후의 점수가 95% 확률로 들어가는 구간 (정규 근사)</translation>
    </message>
    <message>
        <source>期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n</source>
        <translation>기댓값 10000 − 22.22 × n, 범위 ± 1.96 × 869.6 × √n</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>이번 게임</translation>
    </message>
    <message>
        <source>これまでの記録</source>
        <translation>전체 기록</translation>
    </message>
    <message>
        <source>これまでに記録したすべてのゲームとターンを消します。よろしいですか ?</source>
        <translation>이 컴퓨터에 기록된 모든 게임과 턴을 정말 지우시겠습니까?</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>ターンを %1 に記録しています。</source>
        <translation>턴을 %1에 기록하고 있습니다.</translation>
    </message>
    <message>
        <source>全員: まだ記録がありません</source>
        <translation>전체: 아직 기록이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から %5</source>
        <translation>
            <numerusform>전체: %1턴, 턴당 평균 손익 %2, 기댓값 %3, 95% 범위 %4~%5</numerusform>
        </translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>게임 수</translation>
    </message>
    <message>
        <source>全員</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>１ターンあたりの差し引きの平均</source>
        <translation>턴당 평균 손익</translation>
    </message>
    <message>
        <source>全員の１ターンあたりの差し引きの推移</source>
        <translation>전체 턴당 손익 추이</translation>
    </message>
    <message>
        <source>ターン数 (対数目盛)</source>
        <translation>턴 수 (로그 눈금)</translation>
    </message>
    <message>
        <source>全員の平均</source>
        <translation>전체 평균</translation>
    </message>
    <message>
        <source>範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)</source>
        <translation>범위: n턴 후의 평균이 95% 확률로 들어가는 구간 (정규 근사)</translation>
    </message>
    <message>
        <source>期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n</source>
        <translation>기댓값 −22.22, 범위 ± 1.96 × 869.6 ÷ √n</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>기록 지우기...</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>ターンは記録されていません。記録を置くフォルダーがありません（HOME も XDG_DATA_HOME も使えません）。</source>
        <translation>턴을 기록하지 않습니다. 기록을 둘 폴더가 없습니다(HOME과 XDG_DATA_HOME 모두 사용할 수 없습니다).</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 に書き込めません。</source>
        <translation>턴을 기록하지 않습니다. %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、そのままにしてあります。</source>
        <translation>턴을 기록하지 않습니다. %1의 기록은 새 버전의 게임이 만든 것이므로 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>これからのターンは記録されません。%1 に書き込めなくなりました。</source>
        <translation>앞으로의 턴은 기록하지 않습니다. %1에 더 이상 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>読めない記録ファイルを %1 として残し、新しいファイルに記録しています。</source>
        <translation>읽을 수 없는 기록 파일을 %1(으)로 남겨 두고 새 파일에 기록하고 있습니다.</translation>
    </message>
</context>
</TS>
