#!/usr/bin/env python3
"""Writes the game's 24 configuration tables to assets/Resources/ExcelConfig/<Name>.json and checks them.

Usage: tools/gen_config.py [--out DIR] [--check-only]

Every table is a JSON array of row objects; every row carries every column, in column order. The output is
deterministic (fixed seed, sorted nothing: rows are written in the order built here). Standard library only.

The numbers follow a few simple curves so that costs grow gently and rewards keep pace:
  - restaurant maps: hospital (index 0), hamburger (1), factory (2); their materials are goods 40003, 40004, 40005;
  - battle levels: 30001-30020 hospital, 30021-30070 hamburger, 30071-30570 factory;
  - guns: 7 kinds (2201-2207) x 6 qualities (2101-2106), ids 20000 + 1000 x kind index + 100 x quality index,
    blueprints 41000 + 10 x kind index + quality index, fragments blueprint + 1000.
"""

import argparse
import json
import os
import random
import sys

SEED = 20240611
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "ExcelConfig")

MONEY, DIAMOND = 40001, 40002
MATERIALS = [40003, 40004, 40005]  # by map index
BATTLE_EXP, TECH_POINTS, TREASURE_TICKET, TREASURE_COIN = 40006, 40007, 40008, 40009

QUALITIES = [2101, 2102, 2103, 2104, 2105, 2106]
GRADE_LETTERS = ["C", "B", "A", "S", "SS", "SSS"]
KINDS = [2201, 2202, 2203, 2204, 2205, 2206, 2207]
KIND_NAMES = ["手枪", "步枪", "霰弹枪", "火箭筒", "狙击枪", "冲锋枪", "机枪"]

ORDINARY_MONSTERS = [110001, 110002, 110003]
BOSSES = [111001, 111002]

MAPS = [  # name, first level id, level count, material
    ("医院", 30001, 20, 40003),
    ("汉堡店", 30021, 50, 40004),
    ("工厂", 30071, 500, 40005),
]


def kind_index(kind):
    return kind - 2200  # 1..7


def quality_index(quality):
    return quality - 2100  # 1..6


def equipment_id(kind, quality):
    return 20000 + 1000 * kind_index(kind) + 100 * quality_index(quality)


def blueprint_id(kind, quality):
    return 41000 + 10 * kind_index(kind) + quality_index(quality)


def fragment_id(kind, quality):
    return blueprint_id(kind, quality) + 1000


def reward(goods, count):
    return f"{goods}|{count}"


def rounded(value, step):
    return int(max(step, round(value / step) * step))


def f(value, digits=4):
    """A float column value, rounded so the file stays readable."""
    return round(float(value), digits)


# ---------------------------------------------------------------------------------------------------------------
# Equipment tables


def equipment_tables():
    equipment, blueprints = [], []
    for kind in KINDS:
        for quality in QUALITIES:
            q = quality_index(quality)
            bp = blueprint_id(kind, quality)
            grade = GRADE_LETTERS[q - 1]
            equipment.append({
                "ID": equipment_id(kind, quality),
                "Describe": f"{grade}级{KIND_NAMES[kind_index(kind) - 1]}",
                "Quality": quality,
                "Type": kind,
                "Blueprint": bp,
                "IconID": kind_index(kind) - 1,
            })
            money = rounded(1500 * 2.2 ** (q - 1) * (1 + 0.08 * (kind_index(kind) - 1)), 100)
            material_map = min(2, (q - 1) // 2)
            blueprints.append({
                "ID": bp,
                "Equipment": equipment_id(kind, quality),
                "Prize": f"{MONEY}|{MATERIALS[material_map]}",
                "Amount": f"{money}|{5 * q}",
                "Fragment": bp + 1000,
            })

    quality_rows = []
    fragments = [5, 10, 15, 20, 30, 50]
    attribute_coefficient = [1.0, 1.08, 1.16, 1.25, 1.36, 1.5]  # speeds use 2 minus it: keep it below 2
    cost_coefficient = [1.0, 1.2, 1.5, 2.0, 2.6, 3.5]
    for i, quality in enumerate(QUALITIES):
        quality_rows.append({
            "ID": quality,
            "BlueprintFragment": fragments[i],
            "EquipmentQualityCoefficient": attribute_coefficient[i],
            "EnhancementCoefficient": cost_coefficient[i],
        })

    # Per kind: attack, crit, crit damage, magazine, reload s, shot interval s, range (hundredths),
    # penetration, knockback, explosion range.
    base = {
        2201: (30, 0.05, 1.5, 12, 1.2, 0.45, 420, 1, 1, 0),
        2202: (42, 0.06, 1.6, 30, 1.8, 0.20, 520, 1, 1, 0),
        2203: (26, 0.04, 1.5, 6, 2.0, 0.80, 320, 2, 3, 0),
        2204: (120, 0.03, 1.8, 2, 3.0, 1.60, 560, 1, 4, 150),
        2205: (150, 0.15, 2.0, 5, 2.4, 1.30, 700, 3, 2, 0),
        2206: (18, 0.05, 1.4, 40, 1.6, 0.10, 380, 1, 0, 0),
        2207: (24, 0.05, 1.5, 80, 3.2, 0.12, 480, 2, 1, 0),
    }
    attributes, growth = [], []
    for n, kind in enumerate(KINDS):
        atk, crit, critdmg, mag, reload, speed, dist, pen, knock, area = base[kind]
        attributes.append({
            "ID": kind,
            "AttackValue": atk,
            "CritPercentage": crit,
            "CritDamagePercentage": critdmg,
            "MagazineCapacity": mag,
            "SpeedReload": reload,
            "AttackSpeed": speed,
            "AttackDistance": dist,
            "PenetrationPercentage": pen,
            "Knockback": knock,
            "AreaEffect": area,
        })
        growth.append({
            "ID": 24001 + n,  # row ids of their own: lookups key on the gun type
            "EquipmentTypeID": kind,
            "AttackGrowth": f(atk * 0.18, 2),
            "CritGrowth": 0.002,
            "CritDamageGrowth": 0.01,
            "MagazineCapacityGrowth": f(max(0.1, mag * 0.05), 2),
            "SpeedReloadGrowth": 0.0,
            "AttackSpeedGrowth": 0.0,
            "AttackDistanceGrowth": 2.0,
        })

    strengthen = []
    for level in range(0, 11):  # 2300..2310
        strengthen.append({
            "ID": 2300 + level,
            "CoinConsumption": 0 if level < 2 else rounded(400 * 1.6 ** (level - 2), 50),
            "MaterialConsumption": reward(MATERIALS[0 if level <= 5 else (1 if level <= 8 else 2)],
                                          0 if level < 2 else 5 * (level - 1)),
            "FragmentConsumption": 0 if level < 2 else [5, 8, 12, 16, 20, 26, 32, 40, 50][level - 2],
            "EnhancementCoefficient": f(1.0 + 0.12 * level, 2),
        })

    # Institute attributes. An Attribute containing "Percentage" is counted in percent by the institute.
    attribute_names = [
        (1001, "AttackPercentage", "攻击力加成", 0),
        (1002, "AttackValue", "攻击力", 4),
        (1003, "MagazineCapacity", "弹夹容量", 6),
        (1004, "AttackSpeed", "射击间隔", -60),
        (1005, "PenetrationPercentage", "穿透", 0),
        (1006, "Knockback", "击退", 0),
        (1007, "CritPercentage", "暴击率", 200),
        (1008, "CritDamagePercentage", "暴击伤害", 50),
        (1009, "AreaEffect", "爆炸范围", 0),
        (1010, "AttackDistance", "射程", 1),
        (1011, "AreaEffectPercentage", "爆炸范围加成", 0),
        (1012, "MagazineCapacityPercentage", "弹夹容量加成", 0),
        (1013, "SpeedReload", "换弹时间", -20),
        (1014, "AttackSpeedPercentage", "射速加成", 0),
        (1015, "KnockbackPercentage", "击退加成", 0),
        (1016, "PenetrationValue", "穿透值", 0),
        (1017, "ExperiencePercentage", "经验加成", 0),
        (1018, "RefugeHp", "避难所生命", 0),
        (1019, "DefenseIgnorePercentage", "无视防御", 0),
    ]
    attribute_rows = [{
        "ID": i, "Attribute": a, "Name": name, "IconID": str(i - 1001), "Addition": 0.0, "FightingPower": power,
    } for i, a, name, power in attribute_names]

    # Institute nodes: normal ones for technology points, special ones for diamonds, one grade apart.
    normal_cycle = [(1001, 5.0), (1007, 2.0), (1010, 20.0), (1013, -0.1), (1018, 300.0), (1008, 10.0),
                    (1012, 10.0), (1019, 5.0)]
    tree = []
    for n in range(20):
        attribute, count = normal_cycle[n % len(normal_cycle)]
        tree.append({
            "ID": 51001 + n, "Attribute": attribute, "Count": count, "Type": 0, "NeedGrade": 3201 + n,
            "Price": reward(TECH_POINTS, rounded(20 * 1.22 ** n, 5)), "IsActivated": "0",
        })
    special_cycle = [(1001, 10.0), (1008, 20.0), (1018, 800.0), (1012, 20.0), (1019, 10.0)]
    for n in range(10):
        attribute, count = special_cycle[n % len(special_cycle)]
        tree.append({
            "ID": 52001 + n, "Attribute": attribute, "Count": count, "Type": 1, "NeedGrade": 3202 + 2 * n,
            "Price": reward(DIAMOND, 100 + 50 * n), "IsActivated": "0",
        })

    synthesis = [
        (49002, "普通补给保底次数", "NormalGuarantee", 10),
        (49003, "高级补给顶级保底次数", "SeniorTopGuarantee", 50),
        (49004, "高级补给保底次数", "SeniorGuarantee", 10),
        (49005, "高级补给单抽价格", "SeniorOnePrice", 100),
        (49006, "高级补给十连价格", "SeniorTenPrice", 900),
        (49007, "医院普通补给单抽价格", "NormalOnePrice1", 2000),
        (49008, "汉堡店普通补给单抽价格", "NormalOnePrice2", 8000),
        (49009, "工厂普通补给单抽价格", "NormalOnePrice3", 30000),
        (49010, "医院普通补给十连价格", "NormalTenPrice1", 18000),
        (49011, "汉堡店普通补给十连价格", "NormalTenPrice2", 72000),
        (49012, "工厂普通补给十连价格", "NormalTenPrice3", 270000),
        (49013, "医院战斗道具价格", "BattleItemPrice1", 100),
        (49014, "汉堡店战斗道具价格", "BattleItemPrice2", 400),
        (49015, "工厂战斗道具价格", "BattleItemPrice3", 1500),
        (49016, "空投暴击率加成", "AirDropCritical", 0.2),
        (49017, "空投暴击伤害加成", "AirDropCriticalDamage", 0.5),
        (49018, "空投降低防御", "AirDropArmor", 0.3),
        (49019, "空投钻石价格", "AirDropPrice", 20),
    ]
    synthesis_rows = [{"ID": i, "Desc": d, "Name": n, "Value": float(v)} for i, d, n, v in synthesis]

    return {
        "EquipmentConfig": equipment,
        "EquipmentBlueprintConfig": blueprints,
        "EquipmentQualityConfig": quality_rows,
        "EquipmentAttributeConfig": attributes,
        "EquipmentGrowthConfig": growth,
        "EquipmentStrengthenConfig": strengthen,
        "AttributeNameConfig": attribute_rows,
        "TechnologyTreeConfig": tree,
        "SynthesisConfig": synthesis_rows,
    }


# ---------------------------------------------------------------------------------------------------------------
# Monster and level tables


def monster_tables(rng):
    # Speed is a time scale, not a speed: a zombie crosses the field in Speed / 0.3 seconds, whatever its length.
    monsters = [
        (110001, "普通僵尸", "行动迟缓的感染者", 10, 100, 5, 0.05, 1.5, 0.0, 6.0),
        (110002, "疾行僵尸", "跑得很快但很脆弱", 8, 70, 2, 0.05, 1.5, 0.0, 4.5),
        (110003, "重甲僵尸", "穿着防爆服的僵尸", 18, 220, 20, 0.05, 1.5, 0.1, 8.0),
        (111001, "屠夫", "挥舞着砍刀的首领", 40, 1500, 30, 0.1, 1.8, 0.15, 9.0),
        (111002, "巨人", "体型巨大的首领", 60, 3000, 45, 0.1, 2.0, 0.2, 10.5),
    ]
    monster_rows, growth_rows = [], []
    for n, (mid, name, desc, atk, hp, dfn, crit, critdmg, immune, speed) in enumerate(monsters):
        monster_rows.append({
            "ID": mid, "Name": name, "Describe": desc, "Icon": f"zombie_{mid}", "Model": f"Zombie_{mid}",
            "Attack": atk, "Health": hp, "Defense": dfn, "Crit": crit, "CritDamage": critdmg, "Immune": immune,
            "Speed": speed,
        })
        boss = mid in BOSSES
        growth_rows.append({
            "ID": 120001 + n, "MonsterID": mid,
            "AttackGrowth": 3.0 if boss else 1.0,
            "HealthGrowth": float(hp) * 0.12,
            "DefenseGrowth": 1.0 if boss else 0.5,
            "CritGrowth": 0.001,
            "CritDamageGrowth": 0.005,
            "ImmuneGrowth": 0.0005,
        })

    degrees = []
    for i in range(1, 31):
        degrees.append({
            "ID": i,
            "AttackDifficulty": f(1 + 0.05 * (i - 1), 2),
            "HealthDifficulty": f(1 + 0.08 * (i - 1), 2),
            "DefenseDifficulty": f(1 + 0.04 * (i - 1), 2),
            "CritDifficulty": 1.0,
            "CritDamageDifficulty": 1.0,
            "ImmuneDifficulty": f(1 + 0.01 * (i - 1), 2),
        })

    levels = []
    for map_index, (map_name, first, count, material) in enumerate(MAPS):
        for n in range(1, count + 1):
            level_id = first + n - 1
            last = n == count
            if map_index == 0:
                zombie_level, degree = n, 1 + (n - 1) // 10
                kinds = ORDINARY_MONSTERS[:1] if n <= 5 else ORDINARY_MONSTERS[:2]
            elif map_index == 1:
                zombie_level, degree = 20 + n, 3 + (n - 1) // 10
                kinds = ORDINARY_MONSTERS
            else:
                zombie_level, degree = 70 + n // 2, min(30, 8 + (n - 1) // 23)
                kinds = ORDINARY_MONSTERS
            spawn = [rng.choice(kinds) for _ in range(3 + (n % 3))]
            monster_num = [8 + n // 2, 10 + n // 2, min(60, 35 + n // 20)][map_index]
            has_boss = last or n % 5 == 0
            boss = "null"
            if has_boss:
                boss = str(BOSSES[0] if (map_index == 0 or (n // 5) % 2 == 1) and not last else BOSSES[1])
            money = rounded(20 * (1 + map_index * 2) * (1 + 0.02 * n), 5)
            drops = [f"{MONEY}|{money}|0.6", f"{BATTLE_EXP}|{5 + n // 5 + 5 * map_index}|0.8",
                     f"{material}|{1 + n // 25}|0.3"]
            if n % 4 == 0:
                drops.append(f"{TECH_POINTS}|{1 + map_index}|0.2")
            if has_boss:
                drops.append(f"{DIAMOND}|{2 + map_index}|0.5")
            levels.append({
                "Id": level_id,
                "Name": f"关卡{map_index + 1}-{n}",
                "Map": map_index + 1,
                "MonsterType": "|".join(str(m) for m in spawn),
                "MonsterNum": monster_num,
                "Boss": boss,
                "Level": zombie_level,
                "MonsterDegree": degree,
                "BossDegree": min(30, degree + 2),
                "KillDrops": ",".join(drops),
                "RewardType": "",
                "RewardNum": 0,
            })

    grades = []
    for g in range(1, 21):
        grades.append({
            "ID": 3200 + g,
            "NeedExp": rounded(100 * 1.25 ** (g - 1), 10),
            "RefugeHp": 1000 + 250 * (g - 1),
        })

    return {
        "MonsterConfig": monster_rows,
        "MonsterGrowthConfig": growth_rows,
        "MonsterDifficultyCoefficientConfig": degrees,
        "LevelConfig": levels,
        "RefugeGradeConfig": grades,
    }


# ---------------------------------------------------------------------------------------------------------------
# Reward and shop tables


def reward_tables():
    offline = []
    for map_index, base in enumerate([200, 600, 1500]):
        for level in range(1, 11):
            coin = rounded(base * 1.35 ** (level - 1), 10)
            offline.append({
                "ID": 33000 + 100 * map_index + level,
                "CoinProduce": reward(MONEY, coin),
                "MaterialProduce": reward(MATERIALS[map_index], 2 + level),
                "StorageDuration": min(6, 2 + (level - 1) // 2),
                "UpgradeConsumption": reward(MONEY, rounded(coin * 25, 100)),
            })

    # 35 star levels: entries 11 and 23 separate the three maps' sections.
    star_pass = []
    for i in range(35):
        if i in (11, 23):
            star_pass.append({"ID": 35001 + i, "FreeReward": reward(MONEY, 0), "PayReward": reward(MONEY, 0),
                              "SuperReward": reward(MONEY, 0)})
            continue
        section = 0 if i < 11 else (1 if i < 23 else 2)
        step = i - (0, 12, 24)[section]
        scale = (1, 3, 8)[section]
        free = reward(DIAMOND, 10 + 5 * section) if step % 5 == 4 else reward(MONEY, rounded(
            500 * scale * (1 + 0.3 * step), 50))
        pay = reward(DIAMOND, 15 + 3 * step + 10 * section) if step % 2 == 0 else reward(
            MONEY, rounded(1500 * scale * (1 + 0.3 * step), 50))
        sup = reward(DIAMOND, 30 + 5 * step + 20 * section)
        star_pass.append({"ID": 35001 + i, "FreeReward": free, "PayReward": pay, "SuperReward": sup})

    seven_day = [
        {"ID": 36001, "Condition": 1, "Reward": reward(MONEY, 2000)},
        {"ID": 36002, "Condition": 2, "Reward": reward(DIAMOND, 20)},
        {"ID": 36003, "Condition": 3, "Reward": reward(TREASURE_TICKET, 3)},
        {"ID": 36004, "Condition": 4, "Reward": f"{MONEY}|5000,{DIAMOND}|30"},
        {"ID": 36005, "Condition": 5, "Reward": f"{MATERIALS[0]}|20,{MATERIALS[1]}|10"},
        {"ID": 36006, "Condition": 6, "Reward": f"{DIAMOND}|50,{TREASURE_TICKET}|5,{fragment_id(2201, 2103)}|10"},
        {"ID": 36007, "Condition": 7, "Reward": f"{DIAMOND}|100,{TREASURE_TICKET}|10,{fragment_id(2205, 2104)}|10"},
    ]

    # The wheel draws a number below 1000 and walks the weights: they must reach 1000. The last slot is the top prize.
    wheel = [(MONEY, 5000, 200), (MATERIALS[0], 10, 150), (TREASURE_COIN, 20, 150), (MONEY, 10000, 120),
             (MATERIALS[1], 10, 100), (TREASURE_TICKET, 1, 90), (TREASURE_COIN, 50, 80), (MATERIALS[2], 10, 60),
             (DIAMOND, 20, 40), (DIAMOND, 200, 10)]
    treasure = [{"ID": 37001 + n, "Pool": g, "InitialWeight": w, "Amount": a} for n, (g, a, w) in enumerate(wheel)]

    gifts = [
        (10, f"{MONEY}|5000,{TREASURE_COIN}|20"),
        (30, f"{DIAMOND}|30,{TREASURE_COIN}|40"),
        (60, f"{DIAMOND}|60,{MATERIALS[0]}|30,{TREASURE_COIN}|60"),
        (100, f"{DIAMOND}|100,{TREASURE_TICKET}|5,{TREASURE_COIN}|100"),
        (150, f"{DIAMOND}|200,{TREASURE_TICKET}|10,{TREASURE_COIN}|150"),
    ]
    treasure_gift = [{"ID": 37101 + n, "Condition": c, "Reward": r} for n, (c, r) in enumerate(gifts)]

    offers = [(2201, 2103, 100), (2202, 2103, 120), (2203, 2104, 200), (2205, 2104, 240), (2204, 2105, 400),
              (2207, 2105, 450)]
    treasure_shop = [{"ID": 37201 + n, "Price": reward(TREASURE_COIN, price),
                      "Goods": reward(blueprint_id(kind, quality), 1)}
                     for n, (kind, quality, price) in enumerate(offers)]

    kill_streak = [{"ID": 38001 + n, "KillCondition": k, "Reward": r, "IsGet": 0} for n, (k, r) in enumerate([
        (20, reward(MONEY, 500)), (50, reward(TECH_POINTS, 5)), (100, reward(DIAMOND, 10)),
        (200, reward(TREASURE_TICKET, 1)), (400, reward(DIAMOND, 30))])]

    def blueprints(quality, kinds=KINDS):
        return "|".join(str(blueprint_id(k, quality)) for k in kinds)

    def fragments(quality, kinds=KINDS):
        return "|".join(str(fragment_id(k, quality)) for k in kinds)

    first4, last3 = KINDS[:4], KINDS[4:]
    free_draw = [
        (61001, blueprints(2103, first4), 20, 0, "1|1"),  # the normal draw's guarantee pair: grade A
        (61002, blueprints(2103, last3), 20, 0, "1|1"),
        (61003, blueprints(2101), 250, 0, "1|1"),
        (61004, blueprints(2102), 150, 0, "1|1"),
        (61005, fragments(2101), 200, 0, "2|5"),
        (61006, fragments(2102), 150, 0, "2|4"),
        (61007, fragments(2103), 80, 0, "1|3"),
        (61008, fragments(2104), 20, 0, "1|2"),
        (61009, fragments(2101), 60, 0, "5|10"),
        (61010, blueprints(2102, KINDS[:3]), 50, 0, "1|1"),
    ]
    pay_draw = [
        (60001, blueprints(2106, first4), 5, 2, "1|1"),  # the top guarantee pair: grade SSS
        (60002, blueprints(2106, last3), 5, 2, "1|1"),
        (60003, fragments(2105), 40, 0, "1|3"),
        (60004, blueprints(2105, first4), 15, 3, "1|1"),  # the minimum guarantee pair: grade SS
        (60005, blueprints(2105, last3), 15, 3, "1|1"),
        (60006, blueprints(2104), 100, 0, "1|1"),
        (60007, fragments(2104), 150, 0, "2|4"),
        (60008, blueprints(2103), 200, 0, "1|1"),
        (60009, fragments(2103), 200, 0, "3|6"),
        (60010, blueprints(2102), 120, 0, "1|1"),
        (60011, fragments(2106), 50, 0, "1|2"),
        (60012, fragments(2102), 100, 0, "5|10"),
    ]

    def gashapon(rows):
        return [{"ID": i, "Pool": p, "InitialWeight": w, "IncrementalWeight": inc, "Amount": a}
                for i, p, w, inc, a in rows]

    return {
        "OffLineProduceConfig": offline,
        "StarPassConfig": star_pass,
        "SevenDayRewardConfig": seven_day,
        "TreasureHuntConfig": treasure,
        "TreasureHuntGiftConfig": treasure_gift,
        "TreasureHuntShopConfig": treasure_shop,
        "KillStreakRewardsConfig": kill_streak,
        "GashaponFreeConfig": gashapon(free_draw),
        "GashaponPayConfig": gashapon(pay_draw),
    }


def goods_table():
    basic = [
        (MONEY, "金币", "经营餐厅赚到的钱"),
        (DIAMOND, "钻石", "珍贵的货币"),
        (40003, "医疗物资", "医院生产的材料"),
        (40004, "食材", "汉堡店生产的材料"),
        (40005, "零件", "工厂生产的材料"),
        (BATTLE_EXP, "战斗经验", "提升避难所等级"),
        (TECH_POINTS, "科技点", "研究所研究普通科技"),
        (TREASURE_TICKET, "寻宝券", "转动寻宝转盘"),
        (TREASURE_COIN, "寻宝币", "在寻宝商店兑换图纸"),
    ]
    rows = [{"ID": i, "Name": n, "Quality": 2101, "Icon": f"goods_{i}", "Describe": d} for i, n, d in basic]
    for kind in KINDS:
        for quality in QUALITIES:
            name = f"{GRADE_LETTERS[quality_index(quality) - 1]}级{KIND_NAMES[kind_index(kind) - 1]}"
            rows.append({"ID": blueprint_id(kind, quality), "Name": f"{name}图纸", "Quality": quality,
                         "Icon": f"blueprint_{blueprint_id(kind, quality)}", "Describe": f"制造{name}"})
    for kind in KINDS:
        for quality in QUALITIES:
            name = f"{GRADE_LETTERS[quality_index(quality) - 1]}级{KIND_NAMES[kind_index(kind) - 1]}"
            rows.append({"ID": fragment_id(kind, quality), "Name": f"{name}碎片", "Quality": quality,
                         "Icon": f"fragment_{fragment_id(kind, quality)}", "Describe": f"强化{name}"})
    return {"GoodsConfig": rows}


def build():
    rng = random.Random(SEED)
    tables = {}
    tables.update(equipment_tables())
    tables.update(monster_tables(rng))
    tables.update(reward_tables())
    tables.update(goods_table())
    return tables


# ---------------------------------------------------------------------------------------------------------------
# Validation: what the game's code relies on.

COLUMNS = {
    "AttributeNameConfig": "ID Attribute Name IconID Addition FightingPower",
    "EquipmentAttributeConfig": "ID AttackValue CritPercentage CritDamagePercentage MagazineCapacity SpeedReload "
                                "AttackSpeed AttackDistance PenetrationPercentage Knockback AreaEffect",
    "EquipmentBlueprintConfig": "ID Equipment Prize Amount Fragment",
    "EquipmentQualityConfig": "ID BlueprintFragment EquipmentQualityCoefficient EnhancementCoefficient",
    "EquipmentConfig": "ID Describe Quality Type Blueprint IconID",
    "EquipmentGrowthConfig": "ID EquipmentTypeID AttackGrowth CritGrowth CritDamageGrowth MagazineCapacityGrowth "
                             "SpeedReloadGrowth AttackSpeedGrowth AttackDistanceGrowth",
    "EquipmentStrengthenConfig": "ID CoinConsumption MaterialConsumption FragmentConsumption EnhancementCoefficient",
    "TechnologyTreeConfig": "ID Attribute Count Type NeedGrade Price IsActivated",
    "SynthesisConfig": "ID Desc Name Value",
    "GoodsConfig": "ID Name Quality Icon Describe",
    "MonsterConfig": "ID Name Describe Icon Model Attack Health Defense Crit CritDamage Immune Speed",
    "MonsterGrowthConfig": "ID MonsterID AttackGrowth HealthGrowth DefenseGrowth CritGrowth CritDamageGrowth "
                           "ImmuneGrowth",
    "MonsterDifficultyCoefficientConfig": "ID AttackDifficulty HealthDifficulty DefenseDifficulty CritDifficulty "
                                          "CritDamageDifficulty ImmuneDifficulty",
    "LevelConfig": "Id Name Map MonsterType MonsterNum Boss Level MonsterDegree BossDegree KillDrops RewardType "
                   "RewardNum",
    "RefugeGradeConfig": "ID NeedExp RefugeHp",
    "KillStreakRewardsConfig": "ID KillCondition Reward IsGet",
    "OffLineProduceConfig": "ID CoinProduce MaterialProduce StorageDuration UpgradeConsumption",
    "StarPassConfig": "ID FreeReward PayReward SuperReward",
    "SevenDayRewardConfig": "ID Condition Reward",
    "TreasureHuntConfig": "ID Pool InitialWeight Amount",
    "TreasureHuntGiftConfig": "ID Condition Reward",
    "TreasureHuntShopConfig": "ID Price Goods",
    "GashaponFreeConfig": "ID Pool InitialWeight IncrementalWeight Amount",
    "GashaponPayConfig": "ID Pool InitialWeight IncrementalWeight Amount",
}

STRING_COLUMNS = {"Describe", "Prize", "Amount", "MaterialConsumption", "Attribute", "Name", "IconID", "Price",
                  "IsActivated", "Desc", "Icon", "Model", "MonsterType", "Boss", "KillDrops", "RewardType",
                  "Reward", "CoinProduce", "MaterialProduce", "UpgradeConsumption", "FreeReward", "PayReward",
                  "SuperReward", "Goods", "Pool"}
# Columns whose type differs between tables.
INT_IN = {("TreasureHuntConfig", "Pool"), ("TreasureHuntConfig", "Amount"), ("TechnologyTreeConfig", "Attribute"),
          ("EquipmentConfig", "IconID")}


class Problems:
    def __init__(self):
        self.items = []

    def check(self, ok, message):
        if not ok:
            self.items.append(message)


def pairs(text):
    """"id|n,id|n" as (id, n) integer pairs; raises ValueError when malformed."""
    out = []
    for entry in text.split(","):
        parts = entry.split("|")
        if len(parts) != 2:
            raise ValueError(entry)
        out.append((int(parts[0]), int(parts[1])))
    return out


def validate(tables):
    p = Problems()
    check = p.check

    # Shape: every table, every column in order, the right JSON types, unique keys.
    check(len(tables) == 24, f"{len(tables)} tables, expected 24")
    for name, columns in COLUMNS.items():
        rows = tables.get(name)
        check(rows is not None, f"{name}: missing")
        if rows is None:
            continue
        wanted = columns.split()
        key = "Id" if name == "LevelConfig" else "ID"
        ids = [r.get(key) for r in rows]
        check(len(ids) == len(set(ids)), f"{name}: duplicate {key}")
        for r in rows:
            check(list(r.keys()) == wanted, f"{name} row {r.get(key)}: columns {list(r.keys())}")
            for c, v in r.items():
                is_string = c in STRING_COLUMNS and (name, c) not in INT_IN
                if is_string:
                    check(isinstance(v, str), f"{name} row {r.get(key)}: {c} must be a string")
                else:
                    check(isinstance(v, (int, float)) and not isinstance(v, bool),
                          f"{name} row {r.get(key)}: {c} must be a number")

    if p.items:  # the checks below read the columns by their types
        return p.items

    by = {name: {r["Id" if name == "LevelConfig" else "ID"]: r for r in rows} for name, rows in tables.items()}
    goods = by["GoodsConfig"]

    def goods_exist(where, ids):
        for g in ids:
            check(g in goods, f"{where}: goods {g} is not in GoodsConfig")

    def reward_list(where, text):
        try:
            entries = pairs(text)
        except ValueError:
            check(False, f"{where}: malformed reward {text!r}")
            return []
        goods_exist(where, [g for g, _ in entries])
        for _, n in entries:
            check(n >= 0, f"{where}: negative amount in {text!r}")
        return entries

    for g in (40001, 40002, 40003, 40004, 40005, 40006, 40007, 40008, 40009):
        check(g in goods, f"GoodsConfig: {g} missing")

    # Equipment.
    qualities, attributes = by["EquipmentQualityConfig"], by["EquipmentAttributeConfig"]
    check(sorted(qualities) == QUALITIES, "EquipmentQualityConfig: qualities must be 2101-2106")
    for q in qualities.values():
        check(0 < q["EquipmentQualityCoefficient"] < 2, f"quality {q['ID']}: coefficient must stay below 2")
    growth_types = [g["EquipmentTypeID"] for g in tables["EquipmentGrowthConfig"]]
    check(sorted(growth_types) == KINDS, "EquipmentGrowthConfig: one row per gun kind")
    check(sorted(attributes) == KINDS, "EquipmentAttributeConfig: one row per gun kind")
    equipment, blueprints = by["EquipmentConfig"], by["EquipmentBlueprintConfig"]
    check(len(equipment) == 42, "EquipmentConfig: 42 pieces")
    for e in equipment.values():
        check(e["Quality"] in qualities, f"equipment {e['ID']}: quality")
        check(e["Type"] in attributes, f"equipment {e['ID']}: type")
        check(0 <= e["IconID"] <= 6, f"equipment {e['ID']}: IconID")
        bp = blueprints.get(e["Blueprint"])
        check(bp is not None and bp["Equipment"] == e["ID"], f"equipment {e['ID']}: blueprint")
        check(e["Blueprint"] in goods, f"equipment {e['ID']}: blueprint goods")
        top = equipment_id(e["Type"], 2106)
        check((top - e["ID"]) % 100 == 0 and 0 <= (top - e["ID"]) // 100 <= 5,
              f"equipment {e['ID']}: ids of a kind step by 100 per quality")
    for b in blueprints.values():
        check(41001 <= b["ID"] <= 41999, f"blueprint {b['ID']}: id range")
        check(b["Fragment"] == b["ID"] + 1000 and b["Fragment"] != 42000, f"blueprint {b['ID']}: fragment id")
        check(b["Fragment"] in goods, f"blueprint {b['ID']}: fragment goods")
        check(b["Equipment"] in equipment, f"blueprint {b['ID']}: equipment")
        prize, amount = b["Prize"].split("|"), b["Amount"].split("|")
        check(len(prize) == len(amount), f"blueprint {b['ID']}: Prize and Amount lengths")
        check(str(MONEY) in prize, f"blueprint {b['ID']}: the recipe must cost money")
        goods_exist(f"blueprint {b['ID']}", [int(x) for x in prize])
        check(all(x.isdigit() for x in amount), f"blueprint {b['ID']}: amounts")
    strengthen = by["EquipmentStrengthenConfig"]
    check(sorted(strengthen) == list(range(2300, 2311)), "EquipmentStrengthenConfig: rows 2300-2310")
    for s in strengthen.values():
        reward_list(f"strengthen {s['ID']}", s["MaterialConsumption"])
    names = by["AttributeNameConfig"]
    for i in (1001, 1007, 1008, 1010, 1012, 1013, 1018, 1019):
        check(i in names, f"AttributeNameConfig: {i} missing")
    texts = [r["Attribute"] for r in tables["AttributeNameConfig"]]
    for t in ("AttackValue", "CritPercentage", "CritDamagePercentage", "AttackDistance", "MagazineCapacity",
              "SpeedReload", "AttackSpeed"):
        check(t in texts, f"AttributeNameConfig: no row for {t}")
    for i in (1001, 1007, 1008, 1012, 1019):  # fractions: the institute divides their counts by 100
        check("Percentage" in names.get(i, {}).get("Attribute", "Percentage"), f"attribute {i}: must be a percentage")
    for r in names.values():
        check(r["IconID"].isdigit() and int(r["IconID"]) <= 18, f"attribute {r['ID']}: IconID")
        check(r["Addition"] == 0, f"attribute {r['ID']}: Addition must start at 0")
    grades = by["RefugeGradeConfig"]
    check(sorted(grades) == list(range(3201, 3221)), "RefugeGradeConfig: grades 3201-3220")
    tree = tables["TechnologyTreeConfig"]
    check(any(t["Type"] == 0 for t in tree), "TechnologyTreeConfig: no normal node")
    for t in tree:
        check(t["Attribute"] in names, f"node {t['ID']}: attribute")
        check(t["NeedGrade"] in grades, f"node {t['ID']}: grade")
        check(t["IsActivated"] == "0", f"node {t['ID']}: IsActivated")
        price = t["Price"].split("|")
        check(len(price) == 2 and price[1].isdigit(), f"node {t['ID']}: price")
        check(int(price[0]) == (TECH_POINTS if t["Type"] == 0 else DIAMOND), f"node {t['ID']}: price currency")
    for i in range(49002, 49020):
        check(i in by["SynthesisConfig"], f"SynthesisConfig: {i} missing")

    # Monsters and levels.
    monsters = by["MonsterConfig"]
    check(sorted(monsters) == sorted(ORDINARY_MONSTERS + BOSSES), "MonsterConfig: monster ids")
    for m in monsters.values():
        check(0 <= m["Immune"] < 1, f"monster {m['ID']}: Immune")
    growth_by_monster = [g["MonsterID"] for g in tables["MonsterGrowthConfig"]]
    check(sorted(growth_by_monster) == sorted(monsters), "MonsterGrowthConfig: one row per monster")
    degrees = by["MonsterDifficultyCoefficientConfig"]
    levels = tables["LevelConfig"]
    check([l["Id"] for l in levels] == list(range(30001, 30571)), "LevelConfig: ids 30001-30570 in order")
    for l in levels:
        where = f"level {l['Id']}"
        check("关卡" in l["Name"] and l["Name"].split("关卡")[1] != "", f"{where}: name must show text after 关卡")
        for m in l["MonsterType"].split("|"):
            check(m.isdigit() and int(m) in ORDINARY_MONSTERS, f"{where}: monster {m}")
        check(l["Boss"] == "null" or (l["Boss"].isdigit() and int(l["Boss"]) in BOSSES), f"{where}: boss")
        check(l["MonsterDegree"] in degrees and l["BossDegree"] in degrees, f"{where}: degree")
        check(l["MonsterNum"] > 0, f"{where}: MonsterNum")
        entries = l["KillDrops"].split(",")
        check(len(entries) >= 1, f"{where}: drops")
        for e in entries:
            parts = e.split("|")
            check(len(parts) == 3, f"{where}: drop {e!r}")
            if len(parts) == 3:
                check(40001 <= int(parts[0]) <= 40007 and int(parts[0]) in goods, f"{where}: drop goods {e!r}")
                check(0 < float(parts[2]) <= 1, f"{where}: drop chance {e!r}")
    for final in (30020, 30070, 30570):
        check(by["LevelConfig"][final]["Boss"] != "null", f"level {final}: a map's last level has a boss")

    # Rewards.
    offline = by["OffLineProduceConfig"]
    wanted = [33000 + 100 * m + lv for m in range(3) for lv in range(1, 11)]
    check(sorted(offline) == wanted, "OffLineProduceConfig: 33001-33010, 33101-33110, 33201-33210")
    for o in offline.values():
        m = (o["ID"] - 33000) // 100
        (cg, cn), = reward_list(f"offline {o['ID']}", o["CoinProduce"])
        (mg, mn), = reward_list(f"offline {o['ID']}", o["MaterialProduce"])
        (ug, un), = reward_list(f"offline {o['ID']}", o["UpgradeConsumption"])
        check(cg == MONEY and ug == MONEY and mg == MATERIALS[m], f"offline {o['ID']}: goods")
        check(o["StorageDuration"] >= 2, f"offline {o['ID']}: storage")
    for m in range(3):
        coins = [int(offline[33000 + 100 * m + lv]["CoinProduce"].split("|")[1]) for lv in range(1, 11)]
        check(coins == sorted(coins), f"offline map {m}: production must grow with the level")
    star = tables["StarPassConfig"]
    check(len(star) == 35, "StarPassConfig: 35 rows")
    for s in star:
        for c in ("FreeReward", "PayReward", "SuperReward"):
            (g, _), = reward_list(f"star pass {s['ID']}", s[c])
            check(g in (MONEY, DIAMOND), f"star pass {s['ID']}: {c} must pay money or diamonds")
    seven = tables["SevenDayRewardConfig"]
    check(len(seven) == 7, "SevenDayRewardConfig: 7 rows")
    check([s["Condition"] for s in seven] == sorted(s["Condition"] for s in seven), "sign-in: ascending days")
    for s in seven:
        entries = reward_list(f"sign-in {s['ID']}", s["Reward"])
        if len(entries) >= 3:
            check(entries[2][0] >= 42001, f"sign-in {s['ID']}: a third entry must be a fragment")
    wheel = tables["TreasureHuntConfig"]
    check(sum(w["InitialWeight"] for w in wheel) >= 1000, "TreasureHuntConfig: weights must reach 1000")
    for w in wheel:
        check(w["Pool"] in (40001, 40002, 40003, 40004, 40005, 40008, 40009), f"wheel {w['ID']}: prize goods")
        check(w["Amount"] > 0, f"wheel {w['ID']}: amount")
    gifts = tables["TreasureHuntGiftConfig"]
    check([g["Condition"] for g in gifts] == sorted(g["Condition"] for g in gifts), "chests: ascending")
    for g in gifts:
        reward_list(f"chest {g['ID']}", g["Reward"])
    for s in tables["TreasureHuntShopConfig"]:
        (pg, _), = reward_list(f"shop {s['ID']}", s["Price"])
        (bg, _), = reward_list(f"shop {s['ID']}", s["Goods"])
        check(pg == TREASURE_COIN, f"shop {s['ID']}: price currency")
        check(bg in blueprints, f"shop {s['ID']}: goods must be a blueprint")
    streak = tables["KillStreakRewardsConfig"]
    check([k["KillCondition"] for k in streak] == sorted(k["KillCondition"] for k in streak), "kill streak order")
    for k in streak:
        check(len(reward_list(f"kill streak {k['ID']}", k["Reward"])) == 1, f"kill streak {k['ID']}: one reward")
        check(k["IsGet"] == 0, f"kill streak {k['ID']}: IsGet")
    for name, needed in (("GashaponFreeConfig", (61001, 61002)), ("GashaponPayConfig", (60001, 60002, 60004, 60005))):
        rows = tables[name]
        for i in needed:
            check(i in by[name], f"{name}: entry {i} missing")
        check(sum(r["InitialWeight"] for r in rows) > 0, f"{name}: weights")
        for r in rows:
            for g in r["Pool"].split("|"):
                gid = int(g)
                check(gid in goods, f"{name} {r['ID']}: goods {gid}")
                bp = gid if gid < 42000 else gid - 1000
                check(bp in blueprints, f"{name} {r['ID']}: {gid} has no blueprint")
            lo, hi = (int(x) for x in r["Amount"].split("|"))
            check(1 <= lo <= hi, f"{name} {r['ID']}: amount range")
    return p.items


def write(tables, out):
    os.makedirs(out, exist_ok=True)
    for name in sorted(tables):
        text = json.dumps(tables[name], ensure_ascii=False, indent=1) + "\n"
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the table files")
    parser.add_argument("--check-only", action="store_true", help="validate the tables without writing them")
    args = parser.parse_args()
    tables = build()
    problems = validate(tables)
    for problem in problems:
        print("invalid:", problem, file=sys.stderr)
    if problems:
        return 1
    if not args.check_only:
        write(tables, args.out)
    rows = sum(len(r) for r in tables.values())
    print(f"{len(tables)} tables, {rows} rows: valid" + ("" if args.check_only else f", written to {args.out}"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
