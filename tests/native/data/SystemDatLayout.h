/*
 * Turns a plain sSysDat value into the bytes of a System.dat, so that a test can compare a saved
 * file with it or hand a load a file of any version. SysDatBytes emits the version, then the
 * record through PutRecord, then the lists, and the version alone decides which parts are stored.
 * The Put helpers append to the builder they are given, so the order of the calls is the file
 * layout. DefaultSysDat supplies starting values that a caller may edit before the conversion.
 */
#pragma once
// A System.dat as the file layout describes it, built byte by byte for any
// data version, and the factory defaults in that form.

#include <cstdint>
#include <string>
#include <vector>

#include "support/ByteBuilder.h"

// Tables of this length are indexed from 0, so field 26 in a count from 1 is index 25.
constexpr int kSysFieldCount = 35;

// First data version that stores each numeric field (0: every version).
constexpr int32_t kSysFieldSince[kSysFieldCount] = {
    185, 0, 0, 0, 205, 170, 113, 184, 157, 0, 191, 191, 0, 0, 167, 167, 188, 224,
    167, 167, 188, 224, 188, 192, 187, 187, 187, 187, 214, 261, 272, 287, 515, 289, 525,
};

// Fields 26 to 28 (the transparent colour) are single bytes.
inline bool IsByteField(int index) { return index >= 25 && index <= 27; }

// The member order serves the brace initialisers; in the file nDigits comes before the text.
struct sSysStatus {
    int32_t nShow, nSymbol;
    std::string strText;
    int32_t nDigits, nShowValue;
};
struct sSysMode {
    int32_t nRanking;
    std::vector<uint8_t> genres;
};
struct sSysMenu {
    int32_t nEnabled;
    std::string strText;
};
// In the file both integers come before both strings, unlike the member order.
struct sSysKey {
    int32_t nKind;
    std::string strKey;
    int32_t nDefault;
    std::string strDefault;
};

struct sSysDat {
    int32_t version = 533;
    int32_t fields[kSysFieldCount] = {};
    int32_t obsolete = 0;  // the integer of versions 221 to 259
    std::string title;
    std::vector<uint8_t> stock, stockReset;
    std::vector<sSysStatus> status;
    std::vector<int32_t> lives, infinite;
    std::vector<sSysMode> modes;
    std::vector<std::string> terms, sounds;
    std::vector<int32_t> bgm;
    std::vector<uint8_t> bgmLoop;
    std::vector<sSysMenu> titleMenu, mapMenu, optionMenu;
    std::vector<sSysKey> keys;
};

inline void PutBytes(cByteBuilder& b, const std::vector<uint8_t>& list)
{
    b.U32(static_cast<uint32_t>(list.size()));
    for (uint8_t v : list) b.U8(v);
}

inline void PutInts(cByteBuilder& b, const std::vector<int32_t>& list)
{
    b.U32(static_cast<uint32_t>(list.size()));
    for (int32_t v : list) b.I32(v);
}

inline void PutStrings(cByteBuilder& b, const std::vector<std::string>& list)
{
    b.U32(static_cast<uint32_t>(list.size()));
    for (const std::string& s : list) b.Str(s);
}

inline void PutMenu(cByteBuilder& b, const std::vector<sSysMenu>& menu)
{
    b.U32(static_cast<uint32_t>(menu.size()));
    // An entry is one integer and one string, each led by its own count of 1.
    for (const sSysMenu& m : menu) b.U32(1).I32(m.nEnabled).U32(1).Str(m.strText);
}

inline void PutRecord(cByteBuilder& b, const sSysDat& f)
{
    const int32_t v = f.version;
    // The count goes out before the fields, so the stored indexes are collected first. Version 0
    // stores only indexes 1, 2, 3, 9, 12 and 13 and writes a count of 6.
    std::vector<int> stored;
    for (int i = 0; i < kSysFieldCount; ++i) {
        if (v >= kSysFieldSince[i]) stored.push_back(i);
    }
    const bool bObsolete = v >= 221 && v <= 259;
    // The obsolete integer is part of the numeric count: version 250 stores indexes 0 to 28, which
    // is 29 fields, and writes 30.
    b.U32(static_cast<uint32_t>(stored.size() + (bObsolete ? 1 : 0)));
    for (int i : stored) {
        if (IsByteField(i)) {
            b.U8(static_cast<uint8_t>(f.fields[i]));
        } else {
            b.I32(f.fields[i]);
        }
        // Index 28 is the last one stored in versions 221 to 259, since index 29 starts at 261, so
        // the extra integer closes the numeric part.
        if (i == 28 && bObsolete) b.I32(f.obsolete);
    }
    b.U32(1).Str(f.title);
}

// The file's bytes for its version: header, record, then the lists.
inline std::vector<uint8_t> SysDatBytes(const sSysDat& f)
{
    const int32_t v = f.version;
    cByteBuilder b;
    b.I32(v);
    PutRecord(b, f);
    PutBytes(b, f.stock);
    // A list that the version lacks is left out whole, without a zero count, which would be read
    // as the start of the next list.
    if (v >= 501) PutBytes(b, f.stockReset);
    b.U32(static_cast<uint32_t>(f.status.size()));
    for (const sSysStatus& s : f.status) {
        // The count has to agree with the integers that follow: 4 when nShowValue is appended,
        // otherwise 3.
        b.U32(v >= 204 ? 4 : 3).I32(s.nShow).I32(s.nSymbol).I32(s.nDigits);
        if (v >= 204) b.I32(s.nShowValue);
        b.U32(1).Str(s.strText);
    }
    PutInts(b, f.lives);
    if (v >= 191) PutInts(b, f.infinite);
    if (v >= 186) {
        b.U32(static_cast<uint32_t>(f.modes.size()));
        for (const sSysMode& m : f.modes) {
            // One integer and no strings; the genres follow as a byte list with its own count.
            b.U32(1).I32(m.nRanking).U32(0);
            PutBytes(b, m.genres);
        }
    }
    PutStrings(b, f.terms);
    PutStrings(b, f.sounds);
    PutInts(b, f.bgm);
    if (v >= 202) PutBytes(b, f.bgmLoop);
    PutMenu(b, f.titleMenu);
    PutMenu(b, f.mapMenu);
    PutMenu(b, f.optionMenu);
    b.U32(static_cast<uint32_t>(f.keys.size()));
    for (const sSysKey& k : f.keys) b.U32(2).I32(k.nKind).I32(k.nDefault).U32(2).Str(k.strKey).Str(k.strDefault);
    return b.Bytes();
}

// The factory defaults as a version-533 file.
inline sSysDat DefaultSysDat()
{
    sSysDat f;
    // Positions are those of kSysFieldSince: 60 is index 4 and 16 is index 32.
    const int32_t fields[kSysFieldCount] = {0, 100, 1, 0, 60, 0, 0, 1, 1, 1, 1, 1, 40, 1, 1, 1, 1, 1,
                                            1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0};
    std::copy(std::begin(fields), std::end(fields), f.fields);
    f.stock.assign(25, 0);
    for (int i : {0, 1, 13, 14, 16, 17, 19, 20, 21}) f.stock[i] = 1;
    f.stockReset.assign(25, 0);
    f.stockReset[11] = f.stockReset[12] = 1;
    f.status = {{1, 1, "スコア", 4, 0}, {1, 1, "スコア", 3, 0}, {1, 1, "HP", 0, 0},
                {1, 1, "SP", 0, 0}, {1, 1, "人", 2, 0}};
    f.lives = {5, 5, 5, 99};
    f.infinite = {1, 1, 1, 1};
    f.modes = {{1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}};
    f.terms = {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間",
               "クリア時間", "残りHP", "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする",
               "やっぱりやめる", "オートセーブＯＮ", "オートセーブＯＦＦ",
               "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる",
               "しゅうりょう", "つづける", "リトライ", "リトライ", "マップへ戻る",
               "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
               "F3キーでランキングへ登録"};
    f.sounds.assign(17, "");
    f.bgm = {0, 0, 0, 0};
    f.bgmLoop = {1, 1, 1, 1};
    f.titleMenu = {{1, "はじめから"}, {1, "つづきから"}, {1, "チャレンジ"}, {1, "フリー"},
                   {1, "リプレイ"}, {1, "オプション"}, {1, "しゅうりょう"}};
    f.mapMenu = {{1, "セーブ"}, {1, "オートセーブ"}, {1, "もどる"}, {1, "タイトルへ"}};
    f.optionMenu = {{1, "カラー"}, {1, "BGM"}, {1, "SE"}, {1, "ランキング登録"}, {1, "ランキング登録名"},
                    {1, "もどる"}};
    f.keys = {{0, "Direct3D", 2, ""}, {0, "WindowMode", 0, ""}, {0, "Bpp", 0, ""},
              {0, "VSync", 2, ""},    {0, "ShowFps", 1, ""},    {1, "FreeStage", 0, ""}};
    return f;
}
