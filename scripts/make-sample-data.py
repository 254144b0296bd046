#!/usr/bin/env python3
"""Writes the sample data of data/: the text database sample.db, the variant-character file
itaiji.txt and the profile zanod.ini, all CP932 with CR LF line ends.

Run from anywhere: python3 scripts/make-sample-data.py
"""

from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

# One record per line, each opening with its location mark. Volume one and three number their
# paragraphs with full-width digits, volume two with ASCII digits. Readings stand in 《》 after
# their kanji, and so does the editor's note of 巻一・０１３: all of it is excluded text.
RECORDS = [
    # 巻一: notes on the seasons
    "【巻一・００１】立春を過ぎても朝の空気はまだ冷たく、軒の氷柱《つらら》が日に光って細い音を立てている。",
    "【巻一・００２】梅の枝に小さな蕾《つぼみ》が並ぶ。庭の土がゆるみはじめると、この国の春はいつも足もとから来る。",
    "【巻一・００３】祖父の古い帳面には、同じことが「此の國《くに》の春は足もとより來る」と書いてあった。",
    "【巻一・００４】雛祭りの前の晩、母は箱から人形を出して一体ずつ薄紙をはがし、顔の埃《ほこり》を柔らかな筆で払った。",
    "【巻一・００５】桜が咲くと気が急いて落ち着かない。散るまでに一度は見ておかねばと、毎年同じことを思う。",
    "【巻一・００６】櫻《さくら》の下に筵《むしろ》を敷き、氣の合ふ友と酒を酌む。花の散るを惜しむ聲《こゑ》しきりなり。",
    "【巻一・００７】梅雨に入ると本の紙がしっとりとして、頁をめくる指に吸いつくようになる。",
    "【巻一・００８】夏の夕方、川べりの道を歩くと、水の匂いと草の匂いがかわるがわる来て、体の熱が少しずつ抜けていく。",
    "【巻一・００９】盆の夜、門口で焚く火は小さいが、帰って来る人には遠くからでもよく見えるのだという。",
    "【巻一・０１０】昔の人は秋を學問の季節と言った。灯火《ともしび》を引き寄せて古い本を読む夜が長くなる。",
    "【巻一・０１１】月を見るなら十三夜がよいと、近所の老人は言う。満月より少し欠けている方が気が休まるのだそうだ。",
    "【巻一・０１２】初雪の朝、子供たちは学校へ行く道で何度も立ち止まり、手袋に落ちる雪の形を確かめていた。",
    "【巻一・０１３】《この段は後の書き入れ。別の手で「國」を「国」に改めた跡がある。》年の暮れには家じゅうの障子を張り替え、新しい紙の白さで年を迎える。",
    # 巻二: a traveller's diary
    "【巻二・001】三月五日。朝早く宿を発ち、峠を越えて隣の国へ入る。道端の雪はまだ消え残っていた。",
    "【巻二・002】峠の茶屋の老婆は、この先の村に古い學校《がくかう》の建物が残っていると教えてくれた。",
    "【巻二・003】三月六日、雨。宿の二階で一日じゅう地図を広げ、明日の道を考える。雨音を聞くうちに、気がつくと眠っていた。",
    "【巻二・004】三月七日、晴れ。川沿いの道を下る。渡し舟の船頭は、昔はこの川が國境《くにざかひ》だったと話した。",
    "【巻二・005】舟を降りた町の駅前には小さな市が立ち、干した魚や山の菜を並べて売っていた。",
    "【巻二・006】宿の主人に古い旅日記を見せてもらう。表紙の裏に「萬里《ばんり》の道も一歩より始まる」と書いてあった。",
    "【巻二・007】三月九日。寺の境内で、遠足に来た子供たちが声をそろえて石段を数えながら上っていく。",
    "【巻二・008】寺の縁起には、開山の僧が遠い國《くに》より來て、この山に庵《いほり》を結んだとある。",
    "【巻二・009】三月十日。体の具合が少し悪く、昼まで宿で休む。窓の外を行く人の足音ばかり聞いていた。",
    "【巻二・010】午後、町の古本屋で明治の頃の地誌を一冊買った。體裁《ていさい》は粗末だが、地名の読み方が細かく添えてある。",
    "【巻二・011】三月十二日。帰りの汽車の窓から、来た時に越えた峠が小さく見えた。",
    "【巻二・012】家に帰って荷を解くと、鞄の底から峠の茶屋でもらった干し柿が一つ出てきた。",
    # 巻三: a small dictionary
    "【巻三・００１】あき〔秋〕　四季の一つ。夏と冬のあいだ。空気が澄み、月がよく見える。",
    "【巻三・００２】いたいじ〔異体字〕　音も意味も同じで、形の違う字。「国」と「國」、「学」と「學」のたぐい。",
    "【巻三・００３】がくもん〔学問〕　物事を学んで身につけた知識。古くは「學問」と書いた。",
    "【巻三・００４】き〔気〕　心の動き。また、天地の間に満ちるもの。旧字は「氣」。「気が長い」「氣を配る」。",
    "【巻三・００５】きゅうじ〔旧字〕　いまの字体が定められる前の形。舊字《きうじ》とも書く。",
    "【巻三・００６】くに〔国〕　一つの政府の治める土地。また、生まれた土地。「お国はどちらですか」。",
    "【巻三・００７】こえ〔声〕　人や動物が口から出す音。古い本では「聲」と書く。",
    "【巻三・００８】たい〔体〕　からだ。また、物の形やありさま。旧字は「體」。",
    "【巻三・００９】ふりがな〔振り仮名〕　漢字の読みを脇に小さく書き添えたもの。ルビとも言う。",
    "【巻三・０１０】らい〔来〕　くること。「来年」「来客」。古くは「來」と書いた。",
    "【巻三・０１１】るび　振り仮名のこと。この字引では、國《くに》のように二重山括弧に入れて字の後ろに置く。",
]

# New form and old form of each pair, in the order of the Jōyō table (by reading). The file
# holds every pair in both directions. Old forms that Unicode keeps as compatibility ideographs
# are written as escapes, so that no editor's normalisation can turn them into the new forms.
PAIRS = " ".join([
    "亜亞 悪惡 圧壓 囲圍 為爲 医醫 壱壹 逸\uFA25 隠隱 栄榮 営營 衛衞 駅驛 円圓 塩鹽 艶艷",
    "応應 欧歐 殴毆 桜櫻 奥奧 横橫 穏穩 仮假 価價 画畫 会會 絵繪 壊壞 懐懷 拡擴 殻殼",
    "覚覺 学學 岳嶽 楽樂 缶罐 巻卷 陥陷 勧勸 寛寬 関關 歓歡 観觀 気氣 帰歸 偽僞 戯戲",
    "犠犧 旧舊 拠據 挙擧 峡峽 挟挾 狭狹 郷鄕 暁曉 区區 駆驅 勲勳 薫薰 径徑 茎莖 恵惠",
    "渓溪 経經 蛍螢 軽輕 継繼 鶏鷄 芸藝 欠缺 県縣 倹儉 剣劍 険險 圏圈 検檢 献獻 権權",
    "顕顯 験驗 厳嚴 広廣 効效 恒恆 鉱鑛 号號 国國 黒黑 砕碎 済濟 斎齋 剤劑 雑雜 参參",
    "桟棧 蚕蠶 惨慘 賛贊 残殘 糸絲 歯齒 児兒 辞辭 湿濕 実實 写寫 釈釋 寿壽 収收 従從",
    "渋澁 獣獸 縦縱 粛肅 処處 緒緖 諸\uFA22 叙敍 奨獎 将將 祥\uFA1A 称稱 焼燒 証證 条條 乗乘",
    "浄淨 剰剩 畳疊 縄繩 壌壤 嬢孃 譲讓 醸釀 触觸 嘱囑 神\uFA19 真眞 寝寢 慎愼 尽盡 図圖",
    "粋粹 酔醉 穂穗 随隨 髄髓 枢樞 数數 瀬瀨 声聲 斉齊 静靜 窃竊 摂攝 専專 浅淺 戦戰",
    "践踐 銭錢 潜潛 繊纖 禅禪 双雙 壮壯 争爭 荘莊 捜搜 挿插 曽曾 装裝 総總 騒騷 増增",
    "蔵藏 臓臟 属屬 続續 堕墮 対對 体體 帯帶 滞滯 台臺 滝瀧 択擇 沢澤 担擔 単單 胆膽",
    "団團 断斷 弾彈 遅遲 痴癡 虫蟲 昼晝 鋳鑄 庁廳 聴聽 勅敕 鎮鎭 塚\uFA10 逓遞 鉄鐵 点點",
    "転轉 伝傳 都\uFA26 灯燈 当當 党黨 盗盜 稲稻 徳德 独獨 読讀 届屆 弐貳 悩惱 脳腦 覇霸",
    "拝拜 廃廢 売賣 麦麥 発發 髪髮 抜拔 蛮蠻 秘祕 浜濱 瓶甁 福\uFA1B 払拂 仏佛 並竝 餅餠",
    "辺邊 変變 弁辨 弁瓣 弁辯 宝寶 豊豐 褒襃 翻飜 万萬 満滿 黙默 弥彌 訳譯 薬藥 与與",
    "予豫 余餘 誉譽 揺搖 様樣 謡謠 来來 頼賴 乱亂 覧覽 竜龍 隆\uF9DC 両兩 猟獵 緑綠 塁壘",
    "礼禮 励勵 霊靈 齢齡 恋戀 炉爐 労勞 郎郞 朗\uF929 楼樓 湾灣 亀龜",
]).split()

PROFILE = [
    "[Zanod]",
    "SearchString=国",
    "Delimiter=【",
    "KwicPosStart=【",
    "KwicPosEnd=】",
    "ExceptStart=《",
    "ExceptEnd=》",
    "ItaijiPath=data/itaiji.txt",
]


def _ibm_codes():
    """The IBM extension codes (FA40-FC4B) of the characters that Python's cp932 codec writes
    as NEC-selected IBM extensions (ED40-EEFC). iconv's CP932 and Windows write the IBM codes,
    and so does this data."""
    codes = {}
    for first in range(0xFA, 0xFD):
        for second in range(0x40, 0xFD):
            raw = bytes([first, second])
            try:
                char = raw.decode("cp932")
            except UnicodeDecodeError:
                continue
            if 0xED <= char.encode("cp932")[0] <= 0xEE:
                codes[char] = raw
    return codes


IBM_CODES = _ibm_codes()


def encode(text):
    return b"".join(IBM_CODES.get(char) or char.encode("cp932") for char in text)


def two_byte_codes(data):
    at = 0
    while at < len(data):
        first = data[at]
        if 0x81 <= first <= 0x9F or 0xE0 <= first <= 0xFC:
            yield first << 8 | data[at + 1]
            at += 2
        else:
            at += 1


def check_sample(records):
    for record in records:
        assert record.startswith("【") and record.count("【") == 1 and record.count("】") == 1, record
        assert record.count("《") == record.count("》"), record
        # Only JIS X 0208 codes: no NEC row-13 characters, no extensions, no user-defined codes.
        for code in two_byte_codes(encode(record)):
            assert code < 0xED40 and not 0x8740 <= code <= 0x879C, (record, hex(code))


def write_lines(name, lines):
    path = DATA / name
    path.write_bytes(b"".join(encode(line) + b"\r\n" for line in lines))
    print(f"{path}: {len(lines)} lines")


def main():
    assert all(len(pair) == 2 for pair in PAIRS), "each pair is two characters"
    check_sample(RECORDS)
    DATA.mkdir(exist_ok=True)
    write_lines("sample.db", RECORDS)
    variant_lines = []
    for new, old in PAIRS:
        variant_lines += [f"{new}/{old}", f"{old}/{new}"]
    write_lines("itaiji.txt", variant_lines)
    write_lines("zanod.ini", PROFILE)


if __name__ == "__main__":
    main()
