/*
 * Builds a small fixed world for the dialog tests and opens forms on it. The constructor fills the
 * database, palettes and variable names, and Env() lends them to the forms by pointer, so what a
 * form changes can be read back from the fixture. The Open methods put one form and one host at a
 * time over the shared m_Cmd; opening again replaces both, so a host reference from an earlier
 * call must not be used afterwards.
 */
#include "FlowFixture.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"

namespace {

template <class V>
void Named(V& rows, std::initializer_list<const char*> names)
{
    rows.clear();
    for (const char* name : names) {
        rows.emplace_back();
        rows.back().m_strName = name;
    }
}

// An unnamed entry goes in first, so the given names start at entry 1.
template <class V>
void Entries(V& list, std::initializer_list<const char*> names)
{
    list.clear();
    list.emplace_back();
    for (const char* name : names) {
        list.emplace_back();
        list.back().m_Name = name;
        list.back().m_GraphicNo = 1;
    }
}

template <class R>
void Frames(R& row, std::initializer_list<int32_t> times)
{
    row.m_cgFrame.clear();
    for (int32_t time : times) {
        row.m_cgFrame.emplace_back();
        row.m_cgFrame.back().m_nTime = time;
    }
}

}  // namespace

// Named() comes before Frames() because it clears the rows that Frames() fills. Common names have
// 256 entries so that a variable's number is its index; stage names have 255 and use the number
// minus one.
cFlowFixture::cFlowFixture() : m_CommonNames(256), m_StageNames(255)
{
    Named(m_Db.m_cgAnimeSet, {"基本", "飛ぶ"});
    Named(m_Db.m_cgAnime, {"止まる", "歩く", "長い"});
    Frames(m_Db.m_cgAnime[1], {3, 4});
    Frames(m_Db.m_cgAnime[2], {5000, 6000});
    Named(m_Db.m_cgBmpCharaExc, {"", "大きい", "小さい", "丸い"});
    Named(m_Db.m_cgSwordType, {"剣"});
    Named(m_Db.m_cgEffect, {"", "火花"});
    Frames(m_Db.m_cgEffect[1], {2, 3});
    Named(m_Db.m_cgCharaEffect, {"", "点滅"});
    m_Db.m_cgCharaEffect[1].m_nnParam[0] = 12;
    Named(m_Db.m_cgScrEffect, {"", "揺れ"});
    m_Db.m_cgScrEffect[1].m_nnParam[0] = 7;
    Named(m_Db.m_cgPicture, {"", "看板"});
    Named(m_Db.m_cgSound, {"", "ジャンプ音"});
    Named(m_Db.m_cgBgm, {"", "森"});
    Entries(m_Palette.m_BlockList, {"土", "草"});
    Entries(m_Palette.m_CharaList, {"どんぐりん"});
    Entries(m_Palette.m_ItemList, {"コイン"});
    Entries(m_Stage.m_PaletteBlocks, {"石"});
    Entries(m_Stage.m_PaletteCharas, {"ぴょんがえる"});
    Entries(m_Stage.m_PaletteItems, {"鍵"});
    m_CommonNames[5].m_Name = "スコア";
    m_StageNames[0].m_Name = "ステージ1番";
}

sFlowEnv cFlowFixture::Env(eFlowOwner owner)
{
    sFlowEnv env;
    env.pDatabase = &m_Db;
    env.pCommonNames = &m_CommonNames;
    env.pStageNames = &m_StageNames;
    env.pCommon = &m_Palette;
    env.pStage = &m_Stage;
    // The path lies in the test's own directory, which keeps renames away from real files.
    env.CommonNamesPath = m_Dir.File("GValInfo.dat");
    env.Owner = owner;
    env.EditContext = 1;
    env.ActiveLayer = 1;
    env.pLastStatus = &m_LastStatus;
    env.pServices = &m_Services;
    return env;
}

cEdCommand cFlowFixture::Command(int32_t kind, int32_t table)
{
    cEdCommand cmd;
    cmd.m_Table = static_cast<uint8_t>(table);
    cmd.m_Kind = static_cast<uint8_t>(kind);
    const int32_t count = CommandParamCount(table, kind);
    // A count below zero becomes an empty list; cast to size_t it would turn into a huge size.
    cmd.m_Params.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    return cmd;
}

// The command is rebuilt with zeroed parameters first, then the form is made on it as new.
cFormHost& cFlowFixture::Open(int32_t kind, uint16_t code, int32_t table)
{
    m_Cmd = Command(kind, table);
    m_pForm = MakeCommandForm(code, m_Cmd, true, Env());
    m_pHost = std::make_unique<cFormHost>(*m_pForm);
    return *m_pHost;
}

cFormHost& cFlowFixture::OpenWith(const sFlowEnv& env, int32_t kind, uint16_t code)
{
    m_Cmd = Command(kind);
    m_pForm = MakeCommandForm(code, m_Cmd, true, env);
    m_pHost = std::make_unique<cFormHost>(*m_pForm);
    return *m_pHost;
}

// m_Cmd is left as the test prepared it, and the form treats it as an existing command.
cFormHost& cFlowFixture::OpenExisting(uint16_t code)
{
    m_pForm = MakeCommandForm(code, m_Cmd, false, Env());
    m_pHost = std::make_unique<cFormHost>(*m_pForm);
    return *m_pHost;
}
