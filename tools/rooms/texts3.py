"""Chapter three's lines: id -> (Chinese, English, Japanese, French, Spanish,
German, Korean). One sentence each."""

T = {
    # 27 the docks
    3000: ("这就是港口。喜鹊的踪迹到这儿为止。", "So this is the harbour. The Magpie's trail ends here.", "ここが港か。カササギの跡はここで終わってる。", "Voici le port. La piste de la Pie s'arrête ici.", "Así que este es el puerto. El rastro de la Urraca acaba aquí.", "Das ist also der Hafen. Die Spur der Elster endet hier.", "여기가 항구구나. 까치의 흔적은 여기서 끝나."),
    3001: ("嘘！走开！", "Shoo! Off you go!", "しっ！あっち行け！", "Ouste ! Envole-toi !", "¡Fuera! ¡A volar!", "Husch! Flieg weg!", "훠이! 저리 가!"),
    3002: ("船已经回灯塔去了。", "The boat has gone back to the lighthouse.", "船はもう灯台へ戻っちゃった。", "Le bateau est reparti vers le phare.", "El barco ya ha vuelto al faro.", "Das Boot ist zum Leuchtturm zurückgefahren.", "배는 벌써 등대로 돌아갔어."),
    3003: ("渔网。闻起来真香。", "Fishing nets. They smell wonderful.", "漁網だ。いいにおい。", "Des filets de pêche. Ils sentent si bon.", "Redes de pesca. Huelen de maravilla.", "Fischernetze. Die riechen herrlich.", "어망이다. 냄새 좋다."),
    # 28 the office
    3010: ("门闩太高了，我够不着。", "The bolt is too high for me.", "かんぬきが高すぎて届かない。", "Le verrou est trop haut pour moi.", "El cerrojo está demasiado alto para mí.", "Der Riegel ist zu hoch für mich.", "빗장이 너무 높아서 안 닿아."),
    3011: ("一张凳子，高度正好。", "A stool. Just the right height.", "踏み台だ。ちょうどいい高さ。", "Un tabouret. Juste la bonne hauteur.", "Un taburete. Justo a la altura.", "Ein Hocker. Genau die richtige Höhe.", "의자다. 높이가 딱 좋아."),
    3012: ("咔！门闩开了。", "Clack! The bolt is open.", "ガチャ！かんぬきが外れた。", "Clac ! Le verrou est ouvert.", "¡Clac! El cerrojo está abierto.", "Klack! Der Riegel ist offen.", "철컥! 빗장이 열렸어."),
    3013: ("“三号仓库：喜鹊的看守人。请勿打扰。”", "'Warehouse: the Magpie's keeper. Do not disturb.'", "「倉庫：カササギの番人。邪魔するな。」", "« Entrepôt : le gardien de la Pie. Ne pas déranger. »", "«Almacén: el guardián de la Urraca. No molestar.»", "„Lagerhaus: der Wärter der Elster. Bitte nicht stören.“", "'창고: 까치의 관리인. 방해 금지.'"),
    3014: ("整个港口，还有一艘大货船。", "The whole harbour, and a big cargo ship.", "港じゅうが見える。大きな貨物船も。", "Tout le port, et un grand cargo.", "Todo el puerto, y un gran carguero.", "Der ganze Hafen und ein großes Frachtschiff.", "항구 전체랑 커다란 화물선이 보여."),
    # 29 the warehouse
    3020: ("那个箱子顶上有把钥匙。", "A key, way up on that crate.", "あの箱のてっぺんに鍵がある。", "Une clé, tout en haut de cette caisse.", "Una llave, allá arriba en esa caja.", "Ein Schlüssel, ganz oben auf der Kiste.", "저 상자 꼭대기에 열쇠가 있어."),
    3021: ("砰！有东西掉下来了。", "Bump! Something fell down.", "ドン！何か落ちてきた。", "Boum ! Quelque chose est tombé.", "¡Pum! Algo se ha caído.", "Rums! Da ist etwas heruntergefallen.", "쿵! 뭔가 떨어졌어."),
    3022: ("实验室的钥匙！", "The laboratory key!", "実験室の鍵だ！", "La clé du laboratoire !", "¡La llave del laboratorio!", "Der Laborschlüssel!", "실험실 열쇠다!"),
    3023: ("“禁止入内！实验中！”门锁着。", "'Keep out! Experiments!' It is locked.", "「立入禁止！実験中！」鍵がかかってる。", "« Défense d'entrer ! Expériences ! » C'est fermé.", "«¡Prohibido el paso! ¡Experimentos!» Está cerrado.", "„Zutritt verboten! Experimente!“ Abgeschlossen.", "'출입 금지! 실험 중!' 잠겨 있어."),
    3024: ("咔嗒。实验室开了。", "Click. The laboratory is open.", "カチャ。実験室が開いた。", "Clic. Le laboratoire est ouvert.", "Clic. El laboratorio está abierto.", "Klick. Das Labor ist offen.", "딸깍. 실험실이 열렸어."),
    # 30 the laboratory
    3030: ("“每隔一瓶，就能配出补药。”", "'Every second bottle makes the tonic.'", "「一本おきの瓶で元気の薬ができる。」", "« Une bouteille sur deux fait le tonique. »", "«Una botella sí y otra no: así sale el tónico.»", "„Jede zweite Flasche ergibt das Stärkungsmittel.“", "'한 병 건너 하나씩 섞으면 보약이 된다.'"),
    3031: ("标签上写着：海盐。", "The label says: sea salt.", "ラベルには「海の塩」。", "L'étiquette dit : sel de mer.", "La etiqueta dice: sal marina.", "Auf dem Etikett steht: Meersalz.", "라벨에는 '바다 소금'."),
    3032: ("标签上写着：向日葵蜜。", "The label says: sunflower honey.", "ラベルには「ひまわりの蜜」。", "L'étiquette dit : miel de tournesol.", "La etiqueta dice: miel de girasol.", "Auf dem Etikett steht: Sonnenblumenhonig.", "라벨에는 '해바라기 꿀'."),
    3033: ("标签上写着：胡椒粉。", "The label says: pepper dust.", "ラベルには「こしょうの粉」。", "L'étiquette dit : poudre de poivre.", "La etiqueta dice: polvo de pimienta.", "Auf dem Etikett steht: Pfefferstaub.", "라벨에는 '후춧가루'."),
    3034: ("标签上写着：薄荷滴。", "The label says: mint drops.", "ラベルには「ミントのしずく」。", "L'étiquette dit : gouttes de menthe.", "La etiqueta dice: gotas de menta.", "Auf dem Etikett steht: Minztropfen.", "라벨에는 '박하 방울'."),
    3035: ("标签上写着：肥皂片。", "The label says: soap flakes.", "ラベルには「せっけんのかけら」。", "L'étiquette dit : flocons de savon.", "La etiqueta dice: copos de jabón.", "Auf dem Etikett steht: Seifenflocken.", "라벨에는 '비누 조각'."),
    3036: ("标签上写着：闪电汽水。", "The label says: lightning fizz.", "ラベルには「いなずまソーダ」。", "L'étiquette dit : pétillant éclair.", "La etiqueta dice: burbujas de rayo.", "Auf dem Etikett steht: Blitzbrause.", "라벨에는 '번개 탄산'."),
    3037: ("柠檬水！总会有人口渴的。", "Lemonade! Someone will be thirsty.", "レモネードだ！誰かがのどを渇かせてるはず。", "De la limonade ! Quelqu'un aura soif.", "¡Limonada! Alguien tendrá sed.", "Limonade! Irgendwer hat bestimmt Durst.", "레모네이드! 누군가 목마를 거야."),
    3038: ("一罐油。吱吱响的东西，小心了。", "An oil can. Squeaky things, beware.", "油さしだ。きしむものは覚悟しろ。", "Une burette d'huile. Gare à ce qui grince.", "Una aceitera. Cuidado, cosas que chirrían.", "Eine Ölkanne. Quietschende Dinge, nehmt euch in Acht.", "기름통이다. 삐걱대는 것들, 각오해."),
    3039: ("安眠药。要小心用。", "Sleeping pills. Handle with care.", "眠り薬だ。取り扱い注意。", "Des somnifères. À manier avec soin.", "Pastillas para dormir. Con cuidado.", "Schlaftabletten. Vorsichtig damit.", "수면제다. 조심해서 다뤄야 해."),
    3041: ("补药！那只老鼠活蹦乱跳！", "The tonic! That rat is bouncing off the walls!", "元気の薬だ！ネズミが跳ね回ってる！", "Le tonique ! Ce rat rebondit partout !", "¡El tónico! ¡La rata está dando botes!", "Das Stärkungsmittel! Die Ratte springt wie wild!", "보약이다! 쥐가 펄쩍펄쩍 뛰어!"),
    3042: ("四只困倦的老鼠。真可怜。", "Four sleepy rats. Poor things.", "眠そうなネズミが四匹。かわいそう。", "Quatre rats endormis. Les pauvres.", "Cuatro ratas dormilonas. Pobrecitas.", "Vier müde Ratten. Die Armen.", "졸린 쥐 네 마리. 불쌍해."),
    # 30_broken
    3050: ("一团糟！不过墙上多了个洞。", "What a mess! But the wall has a hole now.", "めちゃくちゃだ！でも壁に穴があいた。", "Quel désordre ! Mais le mur a un trou maintenant.", "¡Qué desastre! Pero ahora la pared tiene un agujero.", "Was für ein Durcheinander! Aber die Wand hat jetzt ein Loch.", "엉망이야! 그래도 벽에 구멍이 생겼어."),
    3051: ("走吧，小家伙！", "Off you go, little one!", "さあ、お行き！", "Va, petit !", "¡Vete, pequeña!", "Lauf, Kleine!", "가거라, 꼬마야!"),
    3052: ("从那个洞吹来新鲜的海风！", "Fresh sea air through that hole!", "あの穴から海の風が入ってくる！", "De l'air marin par ce trou !", "¡Aire de mar por ese agujero!", "Frische Seeluft durch das Loch!", "저 구멍으로 바닷바람이 들어와!"),
    # 31 the quay
    3060: ("呜呜……", "Grrr.", "ウゥゥ……", "Grrr.", "Grrr.", "Grrr.", "으르릉."),
    3061: ("往碗里撒点药片……", "A sprinkle of pills in the bowl...", "お皿に薬をぱらり……", "Quelques pilules dans la gamelle...", "Unas pastillas en el cuenco...", "Ein paar Pillen in den Napf ...", "밥그릇에 약을 솔솔……"),
    3062: ("呼……它睡熟了。", "Zzz... He is fast asleep.", "グーグー……ぐっすり寝てる。", "Zzz... Il dort à poings fermés.", "Zzz... Está profundamente dormido.", "Zzz ... Er schläft tief und fest.", "쿨쿨…… 깊이 잠들었어."),
    # 32 the deck
    3070: ("“坐在舱口上可真渴啊。”", "'Thirsty work, sitting on this hatch.'", "「このハッチに座ってると、のどが渇くなあ。」", "« Ça donne soif, d'être assis sur cette écoutille. »", "«Da sed estar sentado en esta escotilla.»", "„Durstige Arbeit, auf dieser Luke zu sitzen.“", "'이 해치에 앉아 있으니 목이 마르네.'"),
    3071: ("“柠檬水！谢谢你，小猫！”", "'Lemonade! Thank you, little cat!'", "「レモネード！ありがとう、子猫ちゃん！」", "« De la limonade ! Merci, petit chat ! »", "«¡Limonada! ¡Gracias, gatito!»", "„Limonade! Danke, kleine Katze!“", "'레모네이드! 고마워, 꼬마 고양이!'"),
    3072: ("舱口空出来了。", "The hatch is free.", "ハッチが空いた。", "L'écoutille est libre.", "La escotilla está libre.", "Die Luke ist frei.", "해치가 비었어."),
    # 33 the hold
    3080: ("这个轮子锈死了。", "This wheel is rusted solid.", "このハンドル、さびついて動かない。", "Cette roue est complètement rouillée.", "Esta rueda está oxidada del todo.", "Das Rad ist völlig festgerostet.", "이 바퀴는 녹슬어서 꼼짝 안 해."),
    3081: ("滴点油……转动了！", "A drop of oil... it turns!", "油をひとたらし……回った！", "Une goutte d'huile... elle tourne !", "Una gota de aceite... ¡gira!", "Ein Tropfen Öl ... es dreht sich!", "기름 한 방울…… 돌아간다!"),
    3082: ("从上面关死了。", "Shut from above.", "上から閉められてる。", "Fermé par-dessus.", "Cerrado desde arriba.", "Von oben verschlossen.", "위에서 닫혔어."),
    3083: ("一箱箱亮闪闪的东西。喜鹊的赃物！", "Crates of shiny things. The Magpie's loot!", "光るものがぎっしりの箱。カササギの盗品だ！", "Des caisses de choses brillantes. Le butin de la Pie !", "Cajas de cosas brillantes. ¡El botín de la Urraca!", "Kisten voller glänzender Dinge. Die Beute der Elster!", "반짝이는 것들이 가득한 상자. 까치의 장물이야!"),
    # 32_2 the deck at sea
    3090: ("油箱是空的。", "The tank is empty.", "タンクが空っぽだ。", "Le réservoir est vide.", "El depósito está vacío.", "Der Tank ist leer.", "연료 탱크가 비었어."),
    3091: ("补药加进油箱。起飞！", "Tonic in the tank. Let's fly!", "元気の薬をタンクへ。飛ぶぞ！", "Le tonique dans le réservoir. On décolle !", "Tónico en el depósito. ¡A volar!", "Stärkungsmittel in den Tank. Abflug!", "보약을 탱크에 넣고. 날아가자!"),
    3092: ("无人机！喜鹊的空中巡逻队。", "Drone planes! The Magpie's air patrol.", "ドローン機だ！カササギの空の見回り隊。", "Des avions drones ! La patrouille de la Pie.", "¡Aviones dron! La patrulla aérea de la Urraca.", "Drohnenflugzeuge! Die Luftpatrouille der Elster.", "드론 비행기다! 까치의 공중 순찰대."),
    # 35_2 the island
    3100: ("栈桥断了一截。", "The jetty has a gap.", "桟橋に切れ目がある。", "La jetée a un trou.", "El muelle tiene un hueco.", "Der Steg hat eine Lücke.", "잔교 중간이 끊겼어."),
    3101: ("残骸上的一块木板。下面还有把铲子！", "A plank from the wreck. And a shovel under it!", "残骸の板だ。下にシャベルもある！", "Une planche de l'épave. Et une pelle dessous !", "Un tablón del naufragio. ¡Y una pala debajo!", "Ein Brett vom Wrack. Und eine Schaufel darunter!", "잔해에서 나온 판자. 밑에 삽도 있어!"),
    3102: ("一把铲子！", "A shovel!", "シャベルだ！", "Une pelle !", "¡Una pala!", "Eine Schaufel!", "삽이다!"),
    3103: ("沙子上有个叉！", "A cross in the sand!", "砂にバツ印がある！", "Une croix dans le sable !", "¡Una cruz en la arena!", "Ein Kreuz im Sand!", "모래에 가위표가 있어!"),
    3104: ("挖呀挖……一个箱子！里面有饮料和钩子。", "Dig, dig... a chest! A drink and a hook inside.", "ほりほり……箱だ！中に飲み物とかぎ棒。", "Creuse, creuse... un coffre ! Une boisson et un crochet dedans.", "Cava, cava... ¡un cofre! Dentro, una bebida y un gancho.", "Grab, grab ... eine Truhe! Ein Getränk und ein Haken darin.", "파고 또 파고…… 상자다! 음료랑 갈고리가 들었어."),
    3105: ("木板搭过缺口。好了。", "Plank over the gap. Done.", "板を切れ目に渡した。よし。", "La planche sur le trou. Voilà.", "El tablón sobre el hueco. Listo.", "Brett über die Lücke. Fertig.", "판자를 틈에 걸쳤어. 됐다."),
    3106: ("渡船漂远了，够不着。", "The ferry is drifting out of reach.", "渡し船が流されて届かない。", "Le bac dérive hors d'atteinte.", "El transbordador se aleja a la deriva.", "Die Fähre treibt außer Reichweite.", "나룻배가 떠내려가서 안 닿아."),
    3107: ("钩住了！拉回来啦。", "Got it! Pulled in.", "引っかけた！たぐり寄せたぞ。", "Attrapé ! Ramené au bord.", "¡Enganchado! Ya está aquí.", "Erwischt! Herangezogen.", "걸렸다! 끌어왔어."),
    3109: ("“啊——好喝。去塔之城喽！”", "'Ahh. To the city of towers!'", "「ぷはー。塔の街へ出発！」", "« Ahh. Cap sur la cité des tours ! »", "«Ahh. ¡A la ciudad de las torres!»", "„Ahh. Auf zur Stadt der Türme!“", "'캬. 탑의 도시로 출발!'"),
    # 30_comic
    3200: ("猫拿起了注射器……", "The cat takes the syringe...", "猫が注射器を手に取ると……", "Le chat prend la seringue...", "El gato coge la jeringa...", "Die Katze nimmt die Spritze ...", "고양이가 주사기를 집자……"),
    3201: ("……烧瓶开始冒泡。", "...and the flask begins to bubble.", "……フラスコがぶくぶく泡立ちはじめた。", "... et le ballon se met à bouillonner.", "... y el matraz empieza a burbujear.", "... und der Kolben fängt an zu blubbern.", "……플라스크가 부글부글 끓기 시작했다."),
    3202: ("轰！", "BOOM!", "ドカーン！", "BOUM !", "¡BUM!", "BUMM!", "쾅!"),
    3203: ("墙原来的地方，现在是大海。", "Where the wall was, there is the sea.", "壁のあったところに、海が見える。", "Là où était le mur, il y a la mer.", "Donde estaba la pared, ahora está el mar.", "Wo die Wand war, ist jetzt das Meer.", "벽이 있던 자리에 바다가 보인다."),
    # 34 the air patrol
    3210: ("剩下的无人机", "Drones to come", "残りのドローン", "Drones à venir", "Drones por llegar", "Noch kommende Drohnen", "남은 드론"),
    3211: ("赢了！空中巡逻队被打散了。", "You won! The air patrol is scattered.", "勝った！見回り隊はちりぢりだ。", "Gagné ! La patrouille est dispersée.", "¡Ganaste! La patrulla se ha dispersado.", "Gewonnen! Die Patrouille ist zerstreut.", "이겼다! 순찰대가 흩어졌어."),
    3212: ("拖动来驾驶，按住开火", "Drag to steer, hold FIRE to shoot", "ドラッグで操縦、FIREを押し続けて撃つ", "Glisse pour piloter, garde FEU appuyé", "Arrastra para pilotar, mantén FUEGO", "Ziehen zum Steuern, FEUER gedrückt halten", "드래그로 조종, 발사 버튼을 누른 채로"),
    3213: ("方向键或WASD驾驶，空格开火；手柄：摇杆和A", "Arrows or WASD to steer, Space to fire; pad: stick and A", "矢印かWASDで操縦、スペースで発射。パッド：スティックとA", "Flèches ou WASD pour piloter, Espace pour tirer ; manette : stick et A", "Flechas o WASD para pilotar, Espacio para disparar; mando: stick y A", "Pfeile oder WASD steuern, Leertaste feuert; Pad: Stick und A", "방향키나 WASD로 조종, 스페이스로 발사; 패드: 스틱과 A"),
    3214: ("开火", "FIRE", "発射", "FEU", "FUEGO", "FEUER", "발사"),
}
