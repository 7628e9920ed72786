"""Chapter five's words in the seven languages (Chinese, English, Japanese,
French, Spanish, German, Korean): the cat's bubbles for assets/Language.txt
(ids 5001..5999) and the labels of the fight, the ending and the credits
for assets/Property.txt."""

# id -> sentences, each (zh, en, ja, fr, es, de, ko)
DIALOGUE = {
    5001: [("呜——喜鹊的塔。连地窖里都是海水。", "Brr! The Magpie's tower. Even the cellar is full of sea water.", "ぶるる、カササギの塔だ。地下室まで海水でいっぱい。", "Brr ! La tour de la Pie. Même la cave est pleine d'eau de mer.", "¡Brr! La torre de la Urraca. Hasta el sótano está lleno de agua de mar.", "Brr! Der Turm der Elster. Sogar der Keller ist voller Meerwasser.", "부르르! 까치의 탑이야. 지하실까지 바닷물이 가득해."),
           ("地上不停地冒出泡泡。", "Bubbles keep rising from the floor.", "床から泡がどんどん上がってくる。", "Des bulles montent sans cesse du sol.", "No paran de subir burbujas del suelo.", "Vom Boden steigen immerzu Blasen auf.", "바닥에서 거품이 계속 올라와.")],
    5002: [("啵！", "Pop!", "ぱちん！", "Pop !", "¡Plop!", "Plopp!", "퐁!")],
    5003: [("回去的路已经被水淹了。只能往上走。", "The way back is under water now. Only up, then.", "帰り道は水の中。上に行くしかない。", "Le chemin du retour est sous l'eau. Il ne reste qu'à monter.", "El camino de vuelta está bajo el agua. Solo queda subir.", "Der Rückweg steht unter Wasser. Also nur nach oben.", "돌아가는 길은 물에 잠겼어. 위로 갈 수밖에.")],
    5004: [("一桶桶机油。喜鹊喝得可真多。", "Barrels of machine oil. The Magpie drinks a lot.", "機械油のたる。カササギはよく飲むんだな。", "Des barils d'huile. La Pie en boit beaucoup.", "Barriles de aceite. La Urraca bebe mucho.", "Fässer voller Maschinenöl. Die Elster trinkt viel.", "기계 기름통이야. 까치가 많이도 마시네.")],
    5005: [("半张旧照片……是发明家，边上还有一只爪子！", "Half of an old photograph... the inventor, and a paw at the edge!", "古い写真の半分……発明家と、はしっこに肉球！", "La moitié d'une vieille photo... l'inventrice, et une patte au bord !", "La mitad de una foto vieja... ¡la inventora, y una pata en el borde!", "Ein halbes altes Foto ... die Erfinderin, und am Rand eine Pfote!", "오래된 사진 반쪽…… 발명가랑, 가장자리에 발자국!")],
    5006: [("楼梯通到塔顶，可每层都锁着。得绕路走。", "The stairs climb the whole tower, but every floor is locked. I'll go round.", "階段は塔のてっぺんまで。でもどの階も鍵がかかってる。回り道しよう。", "L'escalier monte jusqu'en haut, mais chaque étage est fermé. Je ferai le tour.", "La escalera sube toda la torre, pero cada piso está cerrado. Daré un rodeo.", "Die Treppe führt ganz hinauf, aber jedes Stockwerk ist verschlossen. Ich gehe außen herum.", "계단은 탑 꼭대기까지 가지만 층마다 잠겨 있어. 돌아가야지.")],
    5007: [("水漫过了门。闸门应该在一号泵房。", "The water is over the door. The sluice must be in the first pump room.", "ドアの上まで水。水門は一号ポンプ室にあるはず。", "L'eau recouvre la porte. La vanne doit être dans la première salle des pompes.", "El agua cubre la puerta. La compuerta estará en la primera sala de bombas.", "Das Wasser steht über der Tür. Die Schleuse muss im ersten Pumpenraum sein.", "물이 문 위까지 찼어. 수문은 1번 펌프실에 있을 거야.")],
    5008: [("水位表：下面的泵房全淹了。", "A water gauge: the lower pump room is flooded to the top.", "水位計。下のポンプ室は天井まで水。", "Une jauge : la salle des pompes du bas est inondée jusqu'au plafond.", "Un indicador: la sala de bombas de abajo está inundada hasta arriba.", "Ein Pegel: Der untere Pumpenraum ist bis oben geflutet.", "수위계야. 아래 펌프실은 꼭대기까지 잠겼어.")],
    5009: [("嘎吱……转轮转动了。", "Creak... the wheel turns.", "ギギ……ハンドルが回った。", "Crrr... la roue tourne.", "Crac... la rueda gira.", "Knarz ... das Rad dreht sich.", "끼익…… 바퀴가 돌아가.")],
    5010: [("轰隆！闸门开了，水都流走了。", "Clunk! The sluice is open and the water rushes away.", "ゴトン！水門が開いて、水が流れていく。", "Clonk ! La vanne s'ouvre et l'eau s'en va.", "¡Clonc! La compuerta se abre y el agua se va.", "Klonk! Die Schleuse ist offen, das Wasser rauscht ab.", "쿵! 수문이 열리고 물이 빠져나가.")],
    5011: [("栅栏里卡着一根杠杆。水压着它。", "A lever is stuck in the grate. The water presses on it.", "格子にレバーがはさまってる。水が押さえつけてる。", "Un levier est coincé dans la grille. L'eau appuie dessus.", "Hay una palanca atascada en la rejilla. El agua la aprieta.", "Im Gitter steckt ein Hebel fest. Das Wasser drückt darauf.", "격자에 레버가 끼어 있어. 물이 누르고 있어.")],
    5012: [("栅栏里的水没了，杠杆松开了！", "The water is gone from the grate. The lever comes free!", "格子の水が引いた。レバーが抜けた！", "L'eau a quitté la grille. Le levier se libère !", "El agua dejó la rejilla. ¡La palanca se suelta!", "Das Wasser ist weg. Der Hebel kommt frei!", "격자의 물이 빠졌어. 레버가 빠졌다!")],
    5013: [("这台泵没有杠杆。", "This pump has no lever.", "このポンプにはレバーがない。", "Cette pompe n'a pas de levier.", "Esta bomba no tiene palanca.", "Diese Pumpe hat keinen Hebel.", "이 펌프엔 레버가 없어.")],
    5014: [("正合适！泵把屋里的水抽干了。", "The lever fits! The pump sucks the room dry.", "ぴったり！ポンプが部屋の水を吸い上げた。", "Le levier va ! La pompe assèche la salle.", "¡La palanca encaja! La bomba seca la sala.", "Der Hebel passt! Die Pumpe saugt den Raum leer.", "딱 맞아! 펌프가 방의 물을 빨아들였어.")],
    5015: [("水底下躺着一根红色的杠杆。", "A red lever was lying under the water.", "水の下に赤いレバーが落ちてた。", "Un levier rouge était sous l'eau.", "Había una palanca roja bajo el agua.", "Unter dem Wasser lag ein roter Hebel.", "물 밑에 빨간 레버가 있었어.")],
    5016: [("舱口在水下。", "The hatch is under water.", "ハッチは水の中。", "La trappe est sous l'eau.", "La escotilla está bajo el agua.", "Die Luke ist unter Wasser.", "해치가 물속에 있어.")],
    5017: [("一个控制器，侧面写着“货梯”。", "A control unit. It says 'goods lift' on the side.", "制御ユニット。横に「貨物リフト」と書いてある。", "Un boîtier de commande. « Monte-charge », dit le côté.", "Una unidad de control. Pone «montacargas» en un lado.", "Ein Steuergerät. Seitlich steht »Lastenaufzug«.", "제어 장치야. 옆에 '화물 승강기'라고 쓰여 있어.")],
    5018: [("用铁皮剪的喜鹊羽毛，有好几百片。", "Magpie feathers, cut from tin. Hundreds of them.", "ブリキで切ったカササギの羽。何百枚も。", "Des plumes de pie en fer-blanc. Des centaines.", "Plumas de urraca de hojalata. Cientos.", "Elsternfedern aus Blech. Hunderte.", "양철로 자른 까치 깃털. 수백 장이야.")],
    5019: [("流水线停了。开关盒上没有杠杆。", "The line is stopped. The switch box has no lever.", "ラインが止まってる。スイッチ箱にレバーがない。", "La chaîne est arrêtée. Le boîtier n'a pas de levier.", "La cadena está parada. La caja no tiene palanca.", "Das Band steht. Der Schaltkasten hat keinen Hebel.", "라인이 멈췄어. 스위치 상자에 레버가 없어.")],
    5020: [("咔哒！流水线开始转动了。", "Click! The assembly line starts to roll.", "カチッ！ラインが動き出した。", "Clic ! La chaîne se met à rouler.", "¡Clic! La cadena empieza a moverse.", "Klick! Das Fließband läuft an.", "딸깍! 조립 라인이 움직이기 시작했어.")],
    5021: [("流水线转起来，这扇门才会开。", "This door only opens while the line runs.", "ラインが動いているときだけ開くドアだ。", "Cette porte ne s'ouvre que si la chaîne tourne.", "Esta puerta solo se abre si la cadena funciona.", "Die Tür geht nur auf, wenn das Band läuft.", "라인이 돌아갈 때만 열리는 문이야.")],
    5022: [("这个小箱子很轻，搬得动。", "This little crate is light enough to carry.", "この小さな箱なら運べる。", "Cette petite caisse est assez légère.", "Esta caja pequeña es ligera.", "Diese kleine Kiste kann ich tragen.", "이 작은 상자는 들 수 있겠어.")],
    5023: [("太重了，里面全是螺栓。", "Too heavy. These are full of bolts.", "重すぎる。ボルトがぎっしりだ。", "Trop lourd. Elles sont pleines de boulons.", "Demasiado pesadas. Llenas de tornillos.", "Zu schwer. Die sind voller Bolzen.", "너무 무거워. 볼트가 가득해.")],
    5024: [("电梯面板是空的，正好能装一个控制器。", "The lift panel is empty. A control unit would fit.", "リフトのパネルが空っぽ。制御ユニットが入りそう。", "Le panneau est vide. Un boîtier de commande irait.", "El panel está vacío. Cabría una unidad de control.", "Das Aufzugsfeld ist leer. Ein Steuergerät würde passen.", "승강기 패널이 비었어. 제어 장치가 맞겠어.")],
    5025: [("面板亮了，货梯醒了！", "The panel lights up. The goods lift is awake!", "パネルが光った。貨物リフトが動く！", "Le panneau s'allume. Le monte-charge se réveille !", "¡El panel se enciende! El montacargas despierta.", "Das Feld leuchtet. Der Aufzug ist wach!", "패널에 불이 들어왔어. 승강기가 깨어났어!")],
    5026: [("电梯一动不动。", "The lift does not move.", "リフトはびくともしない。", "Le monte-charge ne bouge pas.", "El montacargas no se mueve.", "Der Aufzug rührt sich nicht.", "승강기가 꿈쩍도 안 해.")],
    5027: [("小车的钥匙挂得太高了。", "The cart's key hangs too high.", "カートの鍵は高すぎて届かない。", "La clé du chariot est trop haut.", "La llave del carro cuelga muy alto.", "Der Schlüssel des Wagens hängt zu hoch.", "카트 열쇠가 너무 높이 걸려 있어.")],
    5028: [("我站到箱子上去。", "I'll stand on the crate.", "箱に乗ろう。", "Je monte sur la caisse.", "Me subo a la caja.", "Ich stelle mich auf die Kiste.", "상자 위에 올라서야지.")],
    5029: [("拿到钥匙了！", "Got the key!", "鍵をゲット！", "J'ai la clé !", "¡Tengo la llave!", "Den Schlüssel hab ich!", "열쇠를 얻었어!")],
    5030: [("维修小车需要它的钥匙。", "The service cart needs its key.", "作業カートには鍵がいる。", "Le chariot a besoin de sa clé.", "El carro necesita su llave.", "Der Wagen braucht seinen Schlüssel.", "작업 카트엔 열쇠가 필요해.")],
    5031: [("照片的另一半！是发明家和我的家人。", "The other half of the photograph! The inventor with my own people.", "写真のもう半分！発明家と、ぼくの家族だ。", "L'autre moitié de la photo ! L'inventrice avec ma famille.", "¡La otra mitad de la foto! La inventora con mi familia.", "Die andere Hälfte des Fotos! Die Erfinderin mit meiner Familie.", "사진의 나머지 반쪽! 발명가와 우리 가족이야.")],
    5032: [("空笼子。关在这里的人被带到巢里去了。", "Empty cages. Whoever was here was taken up to the roost.", "空っぽのおり。ここにいた人は巣へ連れていかれた。", "Des cages vides. Ceux d'ici ont été emmenés au nid.", "Jaulas vacías. Se los llevaron arriba, al nido.", "Leere Käfige. Wer hier war, ist oben im Nest.", "빈 우리. 여기 있던 이들은 둥지로 끌려갔어.")],
    5033: [("小车沿着塔里往上爬。去喜鹊的巢！", "The cart climbs the inside of the tower. Up to the Magpie's roost!", "カートが塔の中をのぼっていく。カササギの巣へ！", "Le chariot grimpe dans la tour. Vers le nid de la Pie !", "El carro sube por dentro de la torre. ¡Al nido de la Urraca!", "Der Wagen klettert im Turm hinauf. Zum Nest der Elster!", "카트가 탑 안을 올라가. 까치 둥지로!")],
    5034: [("这层在下面。小车会把我送回车库。", "Back down, the cart takes me to the garage.", "下に戻れば、カートでガレージへ。", "En redescendant, le chariot me ramène au garage.", "Bajando, el carro me lleva al garaje.", "Nach unten bringt mich der Wagen zur Garage.", "내려가면 카트가 차고로 데려다줘.")],
    5036: [("咔哒！锁开了，大家自由了！", "Click! The locks are open. Everyone is free!", "カチッ！鍵が開いた。みんな自由だ！", "Clic ! Les cadenas s'ouvrent. Tout le monde est libre !", "¡Clic! Los candados se abren. ¡Todos libres!", "Klick! Die Schlösser sind offen. Alle sind frei!", "딸깍! 자물쇠가 열렸어. 모두 자유야!")],
    5037: [("不带上他们我可不走！", "Not without them!", "みんなを置いては行けない！", "Pas sans eux !", "¡No sin ellos!", "Nicht ohne sie!", "다들 두고는 못 가!")],
    5038: [("谢谢你，小家伙。我们一起飞回家吧。", "Thank you, little one. Let's all fly home.", "ありがとう、小さな勇者さん。みんなで飛んで帰ろう。", "Merci, petit. Rentrons tous ensemble.", "Gracias, pequeño. Volvamos todos a casa.", "Danke, Kleiner. Lass uns alle heimfliegen.", "고마워, 꼬마야. 다 같이 날아서 집에 가자.")],
    5039: [("飞机修好了，就等大家上来。", "The plane is ready. It only waits for all of us.", "飛行機は準備万端。みんなを待ってる。", "L'avion est prêt. Il n'attend que nous.", "El avión está listo. Solo nos espera.", "Das Flugzeug ist bereit. Es wartet nur auf uns.", "비행기는 준비됐어. 우리만 기다려.")],
}

# id -> (note, zh, en, ja, fr, es, de, ko)
LABELS = {
    5028: ("fight", "捡起油罐，扔向喜鹊！", "Pick up oil cans and throw them at the Magpie!", "オイル缶を拾って、カササギに投げろ！", "Ramasse des bidons d'huile et lance-les sur la Pie !", "¡Recoge latas de aceite y lánzalas a la Urraca!", "Heb Ölkannen auf und wirf sie auf die Elster!", "기름통을 주워 까치에게 던져!"),
    5029: ("fight keys", "A / D：走   空格：跳   F：扔", "A / D: walk   Space: jump   F: throw", "A / D：歩く   スペース：ジャンプ   F：投げる", "A / D : marcher   Espace : sauter   F : lancer", "A / D: andar   Espacio: saltar   F: lanzar", "A / D: gehen   Leertaste: springen   F: werfen", "A / D: 걷기   스페이스: 점프   F: 던지기"),
    5030: ("fight pad", "摇杆：走   A / ✕：跳   B / ○：扔", "Stick: walk   A / ✕: jump   B / ○: throw", "スティック：歩く   A / ✕：ジャンプ   B / ○：投げる", "Stick : marcher   A / ✕ : sauter   B / ○ : lancer", "Stick: andar   A / ✕: saltar   B / ○: lanzar", "Stick: gehen   A / ✕: springen   B / ○: werfen", "스틱: 걷기   A / ✕: 점프   B / ○: 던지기"),
    5031: ("fight", "机器坏了！三秒后重新组装……", "Broken! The machine puts itself together in three seconds...", "こわれた！3秒で組み直す……", "Cassée ! La machine se remonte en trois secondes...", "¡Rota! La máquina se rearma en tres segundos...", "Kaputt! Die Maschine baut sich in drei Sekunden neu zusammen ...", "고장! 3초 뒤에 다시 조립돼……"),
    5032: ("fight", "喜鹊冒着烟，逃向大海！", "The Magpie flees over the sea in a cloud of smoke!", "カササギは煙をあげて海へ逃げていく！", "La Pie s'enfuit au-dessus de la mer dans un nuage de fumée !", "¡La Urraca huye sobre el mar entre humo!", "Die Elster flieht in einer Rauchwolke übers Meer!", "까치가 연기를 뿜으며 바다로 달아나!"),
    5033: ("fight", "喜鹊飞走了……它马上会回来！", "The Magpie flew off... it is coming back for another round!", "カササギが飛んでいった……また戻ってくる！", "La Pie s'est envolée... elle revient pour une autre manche !", "La Urraca se fue volando... ¡vuelve para otra ronda!", "Die Elster ist weg ... sie kommt zur nächsten Runde zurück!", "까치가 날아갔어…… 다시 돌아온다!"),
    5040: ("ending", "玩具飞机载着大家飞过大海，\\n飞过城市的高塔，飞过山丘上的花园。", "The toy plane carries everyone over the sea,\\nover the city of towers and the garden on the hill.", "おもちゃの飛行機はみんなを乗せて、\\n海をこえ、塔の街と丘の庭をこえていく。", "L'avion-jouet emporte tout le monde au-dessus de la mer,\\nde la ville des tours et du jardin sur la colline.", "El avión de juguete lleva a todos sobre el mar,\\nla ciudad de las torres y el jardín de la colina.", "Das Spielzeugflugzeug trägt alle über das Meer,\\ndie Stadt der Türme und den Garten auf dem Hügel.", "장난감 비행기는 모두를 태우고 바다와 탑의 도시,\\n언덕 위 정원을 넘어 날아가."),
    5041: ("ending", "厨房里又热闹起来了。红色的纸飞机挂在窗边，\\n小猫在阳光下睡着了。", "The kitchen is full again. The red paper plane hangs by the window,\\nand the cat sleeps in the sun.", "台所はまたにぎやかに。赤い紙飛行機は窓辺にかざられ、\\nねこはひなたで眠った。", "La cuisine est de nouveau pleine. L'avion de papier rouge pend à la fenêtre,\\net le chat dort au soleil.", "La cocina vuelve a estar llena. El avión de papel rojo cuelga junto a la ventana y el gato duerme al sol.", "Die Küche ist wieder voll. Der rote Papierflieger hängt am Fenster,\\nund die Katze schläft in der Sonne.", "부엌은 다시 북적여. 빨간 종이비행기는 창가에 걸리고,\\n고양이는 햇볕 아래 잠들었어."),
    5042: ("credits", "制作人员", "Credits", "スタッフ", "Générique", "Créditos", "Mitwirkende", "제작진"),
    5043: ("credits", "《Pawprints》由小灯笼游戏制作", "Pawprints was made by Little Lantern Games", "『Pawprints』制作：リトル・ランタン・ゲームズ", "Pawprints a été créé par Little Lantern Games", "Pawprints fue creado por Little Lantern Games", "Pawprints wurde von Little Lantern Games gemacht", "Pawprints 제작: 리틀 랜턴 게임즈"),
    5044: ("credits", "故事与谜题：工作室全体成员", "Story and puzzles: everyone at the studio", "ストーリーとパズル：スタジオのみんな", "Histoire et énigmes : toute l'équipe du studio", "Historia y puzles: todo el estudio", "Geschichte und Rätsel: das ganze Studio", "이야기와 퍼즐: 스튜디오 모두"),
    5045: ("credits", "程序：我们自己的小引擎", "Programming: our own little engine", "プログラム：自分たちの小さなエンジン", "Programmation : notre propre petit moteur", "Programación: nuestro propio motor", "Programmierung: unsere eigene kleine Engine", "프로그래밍: 우리만의 작은 엔진"),
    5046: ("credits", "美术：一笔一笔画出来的图", "Art: every picture drawn line by line", "アート：一本一本の線でえがいた絵", "Graphismes : chaque image tracée trait par trait", "Arte: cada dibujo trazado línea a línea", "Grafik: jedes Bild Strich für Strich gezeichnet", "그림: 선 하나하나 그린 그림"),
    5047: ("credits", "音乐与音效：用我们自己的乐谱合成", "Music and sounds: synthesised from our own scores", "音楽と効果音：自分たちの楽譜から合成", "Musique et sons : synthétisés à partir de nos partitions", "Música y sonidos: sintetizados de nuestras partituras", "Musik und Klänge: aus unseren eigenen Noten erzeugt", "음악과 효과음: 우리 악보로 합성"),
    5048: ("credits", "出版：Quince Press", "Published by Quince Press", "発売：クインス・プレス", "Édité par Quince Press", "Publicado por Quince Press", "Herausgegeben von Quince Press", "배급: 퀸스 프레스"),
    5049: ("credits", "感谢你陪小猫走完这段旅程！", "Thank you for travelling with the cat!", "ねこと一緒に旅をしてくれてありがとう！", "Merci d'avoir voyagé avec le chat !", "¡Gracias por viajar con el gato!", "Danke, dass du mit der Katze gereist bist!", "고양이와 함께 여행해 줘서 고마워요!"),
    5050: ("ending", "完", "The End", "おわり", "Fin", "Fin", "Ende", "끝"),
}


def language_lines():
    out = []
    for tid in sorted(DIALOGUE):
        for n, s in enumerate(DIALOGUE[tid], 1):
            out.append("*".join([str(tid), str(n), *s]))
    return out


def property_lines():
    return ["*".join([str(k), v[0], *v[1:]]) for k, v in sorted(LABELS.items())]
