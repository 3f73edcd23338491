#!/usr/bin/env python3
"""Writes the game's string tables: assets/Localization/locales.json and <code>/<Table>.json for the eight locales.

Usage: tools/gen_strings.py [--out DIR]

English and Simplified Chinese carry every entry; the other six carry the menus, the HUD and its tips, and the
upgrade labels, and read the rest from English (the default locale). The goods names are built from the goods table
(assets/Resources/ExcelConfig/GoodsConfig.json): one entry per goods id, blueprint and fragment. The engine's own
sample table (Engine.json) is left as it is. Standard library only; the output is deterministic.
"""

import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Localization")

# In the order of the language manager's indices; the name is what the game matches a locale by.
LOCALES = [
    ("zh-Hans", "Chinese (Simplified) (zh)"),
    ("zh-HK", "Chinese (Traditional, Hong Kong SAR China) (zh-HK)"),
    ("en", "English (en)"),
    ("fr", "French (fr)"),
    ("de", "German (de)"),
    ("ja", "Japanese (ja)"),
    ("ko-KR", "Korean (South Korea) (ko-KR)"),
    ("pt", "Portuguese (pt)"),
]
CODES = [c for c, _ in LOCALES]

# Each language names itself in every locale.
LANGUAGE_NAMES = {
    "1008": "简体中文", "1009": "繁體中文", "1010": "English", "1011": "日本語",
    "1012": "한국어", "1013": "Français", "1014": "Deutsch", "1015": "Português",
}


def row(*texts):
    """One entry's texts in locale order (zh-Hans, zh-HK, en, fr, de, ja, ko-KR, pt); None: not translated."""
    assert len(texts) in (3, 8), texts
    return dict(zip(CODES, texts))


MAIN_MENU = {
    "1001": row("开始游戏", "開始遊戲", "Start", "Jouer", "Start", "スタート", "시작", "Jogar"),
    "1002": row("设置", "設定", "Settings", "Paramètres", "Einstellungen", "設定", "설정", "Configurações"),
    "1003": row("战斗", "戰鬥", "Battle", "Combat", "Kampf", "バトル", "전투", "Batalha"),
    "1004": row("返回", "返回", "Back", "Retour", "Zurück", "戻る", "뒤로", "Voltar"),
    "1016": row("音乐", "音樂", "Music", "Musique", "Musik", "音楽", "음악", "Música"),
    "1017": row("音效", "音效", "Sound", "Sons", "Soundeffekte", "効果音", "효과음", "Sons"),
    "1018": row("隐私政策", "私隱政策", "Privacy policy", "Confidentialité", "Datenschutz", "プライバシーポリシー",
                "개인정보 처리방침", "Privacidade"),
    "1019": row("语言", "語言", "Language", "Langue", "Sprache", "言語", "언어", "Idioma"),
    "1020": row("切换", "切換", "Change", "Changer", "Ändern", "変更", "변경", "Trocar"),
}

LANGUAGE = {
    "1002": row("速度", "速度", "Speed", "Vitesse", "Tempo", "速度", "속도", "Velocidade"),
    "1003": row("容量", "容量", "Capacity", "Capacité", "Kapazität", "容量", "용량", "Capacidade"),
    "1005": row("已满级", "已滿級", "Max", "Max", "Max", "最大", "최대", "Máx"),
    "1007": row("收益", "收益", "Income", "Revenu", "Einnahmen", "収益", "수익", "Receita"),
    "1008": row("免费", "免費", "Free", "Gratuit", "Gratis", "無料", "무료", "Grátis"),
    "1011": row("未解锁", "未解鎖", "Locked", "Verrouillé", "Gesperrt", "未解放", "잠김", "Bloqueado"),
    "1012": row("当前餐厅", "當前餐廳", "You are here", "Vous êtes ici", "Du bist hier", "現在地", "현재 위치", "Você está aqui"),
    # The map's restaurants: their names and what the announcement of an opened one says.
    "1013": row("医院餐厅", "醫院餐廳", "Hospital", "Hôpital", "Krankenhaus", "病院", "병원", "Hospital"),
    "1014": row("汉堡店", "漢堡店", "Burger bar", "Burger bar", "Burgerladen", "バーガーショップ", "버거 가게",
                "Hamburgueria"),
    "1015": row("工厂餐厅", "工廠餐廳", "Factory", "Usine", "Fabrik", "工場", "공장", "Fábrica"),
    "1016": row("在医院里开一家餐厅", "在醫院裡開一家餐廳", "A restaurant inside the hospital",
                "Un restaurant dans l'hôpital", "Ein Restaurant im Krankenhaus", "病院の中のレストラン",
                "병원 안의 식당", "Um restaurante no hospital"),
    "1017": row("汉堡和冰淇淋的小店", "漢堡和冰淇淋的小店", "Burgers and ice cream in town",
                "Burgers et glaces en ville", "Burger und Eis in der Stadt", "街のバーガーとアイス",
                "시내의 버거와 아이스크림", "Hambúrgueres e sorvetes na cidade"),
    "1018": row("为工厂的工人供餐", "為工廠的工人供餐", "Lunch for the factory's workers",
                "Le déjeuner des ouvriers de l'usine", "Mittagessen für die Fabrikarbeiter", "工場の人たちのランチ",
                "공장 노동자들의 점심", "Almoço para os operários da fábrica"),
    "1025": row("离线时间", "離線時間", "Time away", "Temps d'absence", "Abwesenheit", "離れていた時間", "접속하지 않은 시간",
                "Tempo ausente"),
    "1033": row("再转这么多次可开宝箱：", "再轉這麼多次可開寶箱：", "Spins until this chest: ", "Tours avant ce coffre : ",
                "Drehungen bis zu dieser Truhe: ", "この宝箱まであと：", "이 상자까지 남은 횟수: ", "Giros até este baú: "),
    "1034": row("重置倒计时", "重置倒計時", "Resets in", "Réinitialisation dans", "Zurückgesetzt in", "リセットまで",
                "초기화까지", "Reinicia em"),
    # The reward features' own labels.
    "StarPass_Title": row("星级通行证", None, "Star pass"),
    "StarPass_Get": row("领取", None, "Claim"),
    "StarPass_OpenMiddle": row("开启通行证", None, "Open pass"),
    "StarPass_OpenRight": row("开启豪华通行证", None, "Open deluxe pass"),
    "Treasure_Title": row("寻宝", None, "Treasure hunt"),
    "Treasure_Shop": row("商店", None, "Shop"),
    "Treasure_Probability": row("概率", None, "Odds"),
    "Rest_Title1": row("休息一下吧！", None, "Take a break!"),
    "Rest_Title2": row("顾客还在等你哦", None, "Your guests are waiting"),
    "Rest_Title3": row("厨房想你了", None, "The kitchen misses you"),
    "Comic_Continue": row("继续", None, "Continue"),
    # The phone-order panels' titles.
    "Phone_DaWeiWang": row("大胃王订单", None, "Big eater's order"),
    "Phone_TakeAway": row("外卖订单", None, "Take-away order"),
    # The reward panels' buttons: take the reward, or watch an advert for twice as much.
    "1038": row("领取", None, "Claim"),
    "1039": row("双倍领取", None, "Claim x2"),
    "9999": row("招待顾客，收好钱，把餐厅做大！", "招待顧客，收好錢，把餐廳做大！",
                "Serve guests, collect money, grow your restaurant!",
                "Servez les clients, encaissez, agrandissez votre restaurant !",
                "Gäste bedienen, Geld kassieren, Restaurant ausbauen!",
                "お客さんをもてなし、お金を集めて、お店を大きくしよう！",
                "손님을 대접하고 돈을 모아 식당을 키우세요!",
                "Atenda os clientes, recolha o dinheiro, faça crescer o restaurante!"),
}

# The tip line of the HUD; each restaurant's guided start repeats the same seven steps (1xxx, 2xxx, 3xxx).
TIPS = {
    "0002": row("走到发光的面板上建造大门！", "走到發光的面板上建造大門！", "Walk onto the glowing panel to build the door!",
                "Marchez sur le panneau lumineux pour construire la porte !",
                "Geh auf das leuchtende Feld, um die Tür zu bauen!", "光るパネルに乗ってドアを建てよう！",
                "빛나는 패널 위로 가서 문을 지으세요!", "Pise no painel brilhante para construir a porta!"),
    "0003": row("建造收银台，让客人来付款吧！", "建造收銀台，讓客人來付款吧！", "Build the cash desk so guests can pay!",
                "Construisez la caisse pour que les clients paient !", "Bau die Kasse, damit Gäste zahlen können!",
                "レジを建ててお客さんに払ってもらおう！", "손님이 계산할 수 있게 계산대를 지으세요!",
                "Construa o caixa para os clientes pagarem!"),
    "0004": row("升级了！领取你的奖励。", "升級了！領取你的獎勵。", "Level up! Collect your reward.",
                "Niveau supérieur ! Récupérez votre récompense.", "Stufe aufgestiegen! Hol dir deine Belohnung.",
                "レベルアップ！報酬を受け取ろう。", "레벨 업! 보상을 받으세요.", "Subiu de nível! Receba sua recompensa."),
    "0005": row("新区域已开放，继续建造吧！", "新區域已開放，繼續建造吧！", "A new district is open: keep building!",
                "Un nouveau quartier est ouvert : continuez à construire !",
                "Ein neuer Bereich ist offen: weiterbauen!", "新しいエリアが開いた。どんどん建てよう！",
                "새 구역이 열렸어요. 계속 지으세요!", "Uma nova área foi aberta: continue construindo!"),
    "0006": row("在办公室雇佣员工来帮你服务！", "在辦公室僱用員工來幫你服務！", "Hire staff in the office to help you serve!",
                "Embauchez du personnel au bureau pour vous aider !",
                "Stell im Büro Personal ein, das dir beim Bedienen hilft!", "オフィスでスタッフを雇って手伝ってもらおう！",
                "사무실에서 직원을 고용해 도움을 받으세요!", "Contrate funcionários no escritório para ajudar!"),
    "0007": row("桌子越多，客人越多！", "桌子越多，客人越多！", "More tables bring more guests!",
                "Plus de tables, plus de clients !", "Mehr Tische bringen mehr Gäste!", "テーブルが多いほどお客さんも増える！",
                "테이블이 많을수록 손님도 많아져요!", "Mais mesas trazem mais clientes!"),
    "0008": row("建造打包台，接待外卖订单吧！", "建造打包台，接待外賣訂單吧！", "Build the pack table for take-away orders!",
                "Construisez la table d'emballage pour les commandes à emporter !",
                "Bau den Packtisch für Bestellungen zum Mitnehmen!", "持ち帰り注文のために梱包台を建てよう！",
                "포장 주문을 위해 포장대를 지으세요!", "Construa a mesa de embalagem para pedidos para viagem!"),
    "0009": row("把汉堡送到打包台做外卖盒！", "把漢堡送到打包台做外賣盒！", "Take burgers to the pack table for take-away boxes!",
                "Apportez les burgers à la table d'emballage pour les boîtes !",
                "Bring Burger zum Packtisch für Mitnahmeboxen!", "ハンバーガーを梱包台に運んで箱にしよう！",
                "햄버거를 포장대로 가져가 포장 상자를 만드세요!", "Leve hambúrgueres à mesa de embalagem para fazer caixas!"),
    "0010": row("把打包盒交给打包台旁的汽车！", "把打包盒交給打包台旁的汽車！", "Hand the boxes to the cars at the pack desk!",
                "Remettez les boîtes aux voitures au comptoir d'emballage !",
                "Gib die Boxen den Autos am Packschalter!", "箱を梱包カウンターの車に渡そう！",
                "포장 카운터의 차에 상자를 건네주세요!", "Entregue as caixas aos carros no balcão de embalagem!"),
    "0011": row("有客人在等：快去服务！", "有客人在等：快去服務！", "A guest is waiting: serve them quickly!",
                "Un client attend : servez-le vite !", "Ein Gast wartet: schnell bedienen!", "お客さんが待っている。すぐに対応しよう！",
                "손님이 기다려요. 빨리 서빙하세요!", "Um cliente está esperando: atenda rápido!"),
    "0012": row("客人需要空座位：建更多的桌子！", "客人需要空座位：建更多的桌子！", "Guests need a free seat: build more tables!",
                "Les clients veulent une place : construisez plus de tables !",
                "Gäste brauchen einen freien Platz: bau mehr Tische!", "お客さんの席が足りない。テーブルを増やそう！",
                "손님이 앉을 자리가 필요해요. 테이블을 더 지으세요!", "Os clientes precisam de lugar: construa mais mesas!"),
    "0013": row("清理桌子，把垃圾扔进垃圾桶！", "清理桌子，把垃圾扔進垃圾桶！", "Clear the table and throw the garbage in the bin!",
                "Débarrassez la table et jetez les déchets à la poubelle !",
                "Räum den Tisch ab und wirf den Müll in die Tonne!", "テーブルを片付けてゴミをゴミ箱に捨てよう！",
                "테이블을 치우고 쓰레기를 쓰레기통에 버리세요!", "Limpe a mesa e jogue o lixo na lixeira!"),
    "0014": row("新功能开放了：去看看吧！", "新功能開放了：去看看吧！", "A new feature is open: have a look!",
                "Une nouvelle fonction est ouverte : allez voir !", "Eine neue Funktion ist offen: schau sie dir an!",
                "新しい機能が開いた。見てみよう！", "새 기능이 열렸어요. 확인해 보세요!", "Um novo recurso foi aberto: dê uma olhada!"),
}
GUIDED_STEPS = [
    row("站在面板上，建造你的第一张桌子！", "站在面板上，建造你的第一張桌子！", "Stand on the panel to build your first table!",
        "Tenez-vous sur le panneau pour construire votre première table !",
        "Stell dich auf das Feld, um deinen ersten Tisch zu bauen!", "パネルに乗って最初のテーブルを建てよう！",
        "패널 위에 서서 첫 테이블을 지으세요!", "Fique no painel para construir sua primeira mesa!"),
    row("建造汉堡机，为客人做汉堡吧！", "建造漢堡機，為客人做漢堡吧！", "Build a burger machine to cook for your guests!",
        "Construisez une machine à burgers pour vos clients !", "Bau eine Burgermaschine, um für deine Gäste zu kochen!",
        "ハンバーガーマシンを建ててお客さんに作ろう！", "햄버거 기계를 지어 손님을 위해 요리하세요!",
        "Construa uma máquina de hambúrguer para seus clientes!"),
    row("把汉堡从汉堡机送到收银台！", "把漢堡從漢堡機送到收銀台！", "Carry burgers from the machine to the cash desk!",
        "Portez les burgers de la machine à la caisse !", "Trag Burger von der Maschine zur Kasse!",
        "マシンからレジへハンバーガーを運ぼう！", "기계에서 계산대로 햄버거를 옮기세요!",
        "Leve os hambúrgueres da máquina ao caixa!"),
    row("把汉堡送到收银台！", "把漢堡送到收銀台！", "Take the burgers to the cash desk!", "Apportez les burgers à la caisse !",
        "Bring die Burger zur Kasse!", "ハンバーガーをレジに届けよう！", "햄버거를 계산대로 가져가세요!",
        "Leve os hambúrgueres ao caixa!"),
    row("站到收银台后面为客人服务！", "站到收銀台後面為客人服務！", "Stand behind the desk to serve the guest!",
        "Placez-vous derrière la caisse pour servir le client !", "Stell dich hinter die Kasse, um den Gast zu bedienen!",
        "レジの後ろに立ってお客さんに対応しよう！", "계산대 뒤에 서서 손님을 맞이하세요!",
        "Fique atrás do caixa para atender o cliente!"),
    row("客人吃完了：清理他们的桌子！", "客人吃完了：清理他們的桌子！", "The guests have eaten: clear their table!",
        "Les clients ont mangé : débarrassez leur table !", "Die Gäste haben gegessen: räum ihren Tisch ab!",
        "お客さんが食べ終わった。テーブルを片付けよう！", "손님이 식사를 마쳤어요. 테이블을 치우세요!",
        "Os clientes comeram: limpe a mesa!"),
    row("收起客人留下的钱！", "收起客人留下的錢！", "Collect the money the guests left!",
        "Ramassez l'argent laissé par les clients !", "Sammle das Geld ein, das die Gäste dagelassen haben!",
        "お客さんが置いたお金を集めよう！", "손님이 남긴 돈을 모으세요!", "Recolha o dinheiro deixado pelos clientes!"),
]
# The burger bar and the factory greet the player with their own first step.
MAP_FIRST_STEPS = {
    2: row("欢迎来到汉堡店！站在面板上，建造第一张桌子！", "歡迎來到漢堡店！站在面板上，建造第一張桌子！",
           "Welcome to the burger bar! Stand on the panel to build its first table!",
           "Bienvenue au burger bar ! Tenez-vous sur le panneau pour construire sa première table !",
           "Willkommen im Burgerladen! Stell dich auf das Feld, um den ersten Tisch zu bauen!",
           "バーガーショップへようこそ！パネルに乗って最初のテーブルを建てよう！",
           "버거 가게에 오신 걸 환영해요! 패널 위에 서서 첫 테이블을 지으세요!",
           "Bem-vindo à hamburgueria! Fique no painel para construir a primeira mesa!"),
    3: row("欢迎来到工厂食堂！站在面板上，建造第一张桌子！", "歡迎來到工廠食堂！站在面板上，建造第一張桌子！",
           "Welcome to the factory canteen! Stand on the panel to build its first table!",
           "Bienvenue à la cantine de l'usine ! Tenez-vous sur le panneau pour construire sa première table !",
           "Willkommen in der Fabrikkantine! Stell dich auf das Feld, um den ersten Tisch zu bauen!",
           "工場の食堂へようこそ！パネルに乗って最初のテーブルを建てよう！",
           "공장 식당에 오신 걸 환영해요! 패널 위에 서서 첫 테이블을 지으세요!",
           "Bem-vindo à cantina da fábrica! Fique no painel para construir a primeira mesa!"),
}
for scene in (1, 2, 3):
    for step, texts in enumerate(GUIDED_STEPS, start=1):
        TIPS["%d%03d" % (scene, step)] = MAP_FIRST_STEPS.get(scene, texts) if step == 1 else texts
TIPS["9999"] = LANGUAGE["9999"]

MAP = {
    "1004": row("医院", "醫院", "Hospital", "Hôpital", "Krankenhaus", "病院", "병원", "Hospital"),
    "1005": row("汉堡店", "漢堡店", "Burger Bar", "Burger Bar", "Burgerladen", "バーガーショップ", "버거 가게", "Hamburgueria"),
    "1006": row("工厂", "工廠", "Factory", "Usine", "Fabrik", "工場", "공장", "Fábrica"),
    "1010": row("提升离线产量", "提升離線產量", "Raise the offline production", "Augmenter la production hors ligne",
                "Offline-Produktion steigern", "オフライン生産を上げる", "오프라인 생산량 올리기", "Aumentar a produção offline"),
    "1011": row("已满级", "已滿級", "Max level", "Niveau max", "Höchststufe", "最大レベル", "최대 레벨", "Nível máximo"),
}

SHOP = {
    "1020": row("已拥有", "已擁有", "Owned", "Possédé", "Im Besitz", "購入済み", "보유 중", "Adquirido"),
    # The four packages and the first-package window.
    "1021": row("终极组合礼包", None, "Ultimate combo pack"),
    "1022": row("平衡车豪华礼包", None, "Balance scooter deluxe pack"),
    "1023": row("钻石免广告组合", None, "Diamonds and no adverts"),
    "1024": row("员工钞票免广告组合", None, "Staff and cash pack"),
    "1025": row("新手礼包：限领一次！", None, "Starter pack: once only!"),
}

# The skin window: the fourteen skins' names (1001 to 1014), how the skins sold elsewhere are had, and the bonus lines.
SKIN = {
    "1001": row("豪华主厨", None, "Grand chef"),
    "1002": row("通行证骑士", None, "Pass knight"),
    "1003": row("汉堡骑士", None, "Burger knight"),
    "1004": row("街头厨师", None, "Street cook"),
    "1005": row("汉堡达人", None, "Burger fan"),
    "1006": row("工厂领班", None, "Factory foreman"),
    "1007": row("夏日冲浪", None, "Summer surfer"),
    "1008": row("夜班护士", None, "Night nurse"),
    "1009": row("牛仔", None, "Cowboy"),
    "1010": row("宇航员", None, "Astronaut"),
    "1011": row("忍者", None, "Ninja"),
    "1012": row("海盗船长", None, "Pirate captain"),
    "1013": row("魔术师", None, "Magician"),
    "1014": row("国王", None, "King"),
    "Skin_Unlock0": row("购买终极组合礼包获得", None, "With the ultimate pack"),
    "Skin_Unlock1": row("开启豪华通行证获得", None, "With the deluxe pass"),
    "Skin_Unlock2": row("开启豪华通行证并解锁汉堡店获得", None, "Deluxe pass + Burger Bar"),
    "Skin_Unlock4": row("首次进入汉堡店获得", None, "First Burger Bar visit"),
    "Skin_Unlock5": row("首次进入工厂获得", None, "First Factory visit"),
    "Skin_PlayerSpeed": row("移动速度", None, "Your speed"),
    "Skin_StaffSpeed": row("员工速度", None, "Staff speed"),
    "Skin_PlayerCapacity": row("携带数量", None, "You carry"),
    "Skin_StaffCapacity": row("员工携带", None, "Staff carry"),
    "Skin_BurgerPrice": row("汉堡价格", None, "Burger price"),
    "Skin_PackagePrice": row("打包价格", None, "Box price"),
    "Skin_StaffCount": row("员工数量", None, "Staff"),
}

COMIC = {
    "1001": row("一个普通的早晨，城里传来了奇怪的声音……", None, "An ordinary morning, and strange sounds come from the city..."),
    "1002": row("僵尸来了！大家都躲进了餐厅。", None, "Zombies! Everyone hides in the restaurant."),
    "1003": row("饿着肚子可打不了仗，先把餐厅开起来！", None, "Nobody fights on an empty stomach: open the restaurant first!"),
    "1004": row("赚到的钱能造出武器，守住我们的家园！", None, "The money buys weapons to hold our home!"),
    "1005": row("炉火不熄，大门不倒。", None, "Keep the grill hot and the door shut."),
    "1006": row("开门营业吧！", None, "Time to open up!"),
}

# Attribute names, by attribute id 1001-1019 (entries 1031-1049).
ATTRIBUTES = [
    ("攻击力加成", "Attack bonus"), ("攻击力", "Attack"), ("弹夹容量", "Magazine size"), ("射击间隔", "Fire interval"),
    ("穿透", "Pierce"), ("击退", "Knockback"), ("暴击率", "Critical chance"), ("暴击伤害", "Critical damage"),
    ("爆炸范围", "Blast radius"), ("射程", "Range"), ("爆炸范围加成", "Blast radius bonus"),
    ("弹夹容量加成", "Magazine bonus"), ("换弹时间", "Reload time"), ("射速加成", "Fire rate bonus"),
    ("击退加成", "Knockback bonus"), ("穿透值", "Pierce value"), ("经验加成", "Experience bonus"),
    ("避难所生命", "Shelter health"), ("无视防御", "Armour piercing"),
]
BATTLE = {
    "1012": row("强化成功！", None, "Enhanced!"),
    "1013": row("制造成功！", None, "Made!"),
    "1050": row("医院", None, "Hospital"),
    "1051": row("汉堡店", None, "Burger Bar"),
    "1052": row("工厂", None, "Factory"),
    # The guarantee sentences each hold their split mark ("A1", "SSS") once: the mark is replaced by a coloured grade.
    "1085": row("再抽几次必出A1及以上品质", None, "A1 quality or better is guaranteed within the next draws"),
    "1057": row("再抽几次必出SSS装备", None, "An SSS piece is guaranteed within the next draws"),
    "1063": row("还可携带：", None, "Slots left: "),
    "1066": row("携带", None, "Carry"),
    "1067": row("已携带", None, "Carried"),
    "1079": row("关卡 ", None, "Level "),
    "1086": row("钻石不足！", None, "Not enough diamonds!"),
    "1087": row("金币不足！", None, "Not enough money!"),
    "1088": row("格子已满！", None, "The grid is full!"),
    "1092": row("自动合成已开启", None, "Automatic merge started"),
    "1093": row("自动合成已结束", None, "Automatic merge ended"),
    "1101": row("分钟", None, " min"),
    # The battle screen's buttons and banners.
    "1110": row("出售", None, "Sell"),
    "1111": row("免费", None, "Free"),
    "1112": row("自动", None, "Auto"),
    "1113": row("守卫避难所！", None, "Defend the refuge!"),
    "1114": row("胜利", None, "Victory"),
    "1115": row("失败", None, "Defeat"),
    "1118": row("继续", None, "Continue"),
    "1119": row("离开", None, "Leave"),
    # The pause, game-over and clearance panel: titles, buttons and captions.
    "1140": row("暂停", None, "Paused"),
    "1141": row("战斗结束", None, "Battle over"),
    "1142": row("放弃", None, "Give up"),
    "1143": row("领取", None, "Collect"),
    "1144": row("本场收获", None, "Collected in this battle"),
    "1145": row("总伤害", None, "Damage"),
    "1146": row("每秒伤害", None, "Per second"),
    # The deployment panel's tab and start button, and the kill counter's caption.
    "1116": row("部署", None, "Deployment"),
    "1117": row("开始战斗", None, "Start"),
    "1130": row("击杀", None, "Kills"),
    # The airdrop panel: its title and button, the buy-all caption, the advert button of an effect.
    "1147": row("空投", None, "Airdrop"),
    "1148": row("全部获取", None, "Get all"),
    "1149": row("观看", None, "Watch"),
    # The neutral entry of labels whose entry code sets later: blank until then.
    "9999": row("", None, ""),
}
for i, (zh, en) in enumerate(ATTRIBUTES):
    BATTLE[str(1031 + i)] = row(zh, None, en)

KIND_NAMES = {  # by the goods id's kind digit
    1: ("手枪", "Pistol"), 2: ("步枪", "Rifle"), 3: ("霰弹枪", "Shotgun"), 4: ("火箭筒", "Rocket launcher"),
    5: ("狙击枪", "Sniper rifle"), 6: ("冲锋枪", "SMG"), 7: ("机枪", "Machine gun"),
}
GRADES = ["C", "B", "A", "S", "SS", "SSS"]
PLAIN_GOODS = {
    40001: ("金币", "Money"), 40002: ("钻石", "Diamonds"), 40003: ("医疗物资", "Medical supplies"),
    40004: ("食材", "Ingredients"), 40005: ("零件", "Parts"), 40006: ("战斗经验", "Battle experience"),
    40007: ("科技点", "Tech points"), 40008: ("寻宝券", "Treasure ticket"), 40009: ("寻宝币", "Treasure coin"),
}


def goods_table():
    with open(os.path.join(ROOT, "assets", "Resources", "ExcelConfig", "GoodsConfig.json"), encoding="utf-8") as f:
        ids = [r["ID"] for r in json.load(f)]
    table = {}
    for gid in ids:
        if gid in PLAIN_GOODS:
            zh, en = PLAIN_GOODS[gid]
        elif 41000 < gid < 43000:
            kind, grade = (gid % 1000) // 10, GRADES[gid % 10 - 1]
            zh_kind, en_kind = KIND_NAMES[kind]
            blueprint = gid < 42000
            zh = "%s级%s%s" % (grade, zh_kind, "图纸" if blueprint else "碎片")
            en = "%s %s %s" % (grade, en_kind, "blueprint" if blueprint else "fragment")
        else:
            raise SystemExit("gen_strings: no name for goods %d" % gid)
        table[str(gid)] = row(zh, None, en)
    table["9999"] = BATTLE["9999"]
    return table


# The battle's guide tips, by step.
BATTLE_TIPS = {
    "0": row("携带三件装备出战", None, "Carry three pieces of equipment into battle"),
    "1": row("携带这件装备", None, "Carry this piece"),
    "2": row("再携带一件装备", None, "Carry another piece"),
    "3": row("再携带最后一件装备", None, "Carry one more piece"),
    "4": row("点击 + 在格子里添加武器", None, "Tap + to add a weapon to the grid"),
    "5": row("再添加一件武器", None, "Add another weapon"),
    "6": row("把武器拖到相同的武器上进行合成", None, "Drag a weapon onto an equal one to merge them"),
}


def tables():
    return {
        "MainMenuTable": {**MAIN_MENU, **{k: row(*([v] * 8)) for k, v in LANGUAGE_NAMES.items()}},
        "LanguageTable": LANGUAGE,
        "TipTable": TIPS,
        "MapTable": MAP,
        "ShopTable": SHOP,
        "ComicTable": COMIC,
        "SkinTable": SKIN,
        "BattleNormalTable": BATTLE,
        "BattleTipTable": BATTLE_TIPS,
        "GoodsTable": goods_table(),
    }


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    out = parser.parse_args().out
    write_json(os.path.join(out, "locales.json"),
               {"default": "en", "locales": [{"code": c, "name": n} for c, n in LOCALES]})
    for name, entries in tables().items():
        for code in CODES:
            per_locale = {k: texts[code] for k, texts in sorted(entries.items()) if texts.get(code) is not None}
            if per_locale:
                write_json(os.path.join(out, code, name + ".json"), per_locale)


if __name__ == "__main__":
    main()
