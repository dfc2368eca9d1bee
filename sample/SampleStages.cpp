#include "sample/SampleStages.h"

#include <cstring>

#include "data/records/PaletteInheritance.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"

namespace {

constexpr int32_t kStageHeight = 15;

// Symbols of the maps. Blocks: G grass, D dirt, B brick, W plank, ^ spikes,
// S spring, M mud, < > belts, ? question block, c cloud, b bush, T sign,
// N sticky, # gate. Characters: P hero, e acorn, f frog. Items: h heart,
// o coin, * star, F goal.
struct sSymbol {
    char Symbol;
    ePaletteList List;
    int16_t Entry;
};

const sSymbol kSymbols[] = {
    {'G', ePaletteList::Block, kBlockGrass},      {'D', ePaletteList::Block, kBlockDirt},
    {'B', ePaletteList::Block, kBlockBrick},      {'W', ePaletteList::Block, kBlockPlank},
    {'^', ePaletteList::Block, kBlockSpikes},     {'S', ePaletteList::Block, kBlockSpring},
    {'M', ePaletteList::Block, kBlockMud},        {'<', ePaletteList::Block, kBlockBeltLeft},
    {'>', ePaletteList::Block, kBlockBeltRight},  {'?', ePaletteList::Block, kBlockQuestion},
    {'c', ePaletteList::Block, kBlockCloud},      {'b', ePaletteList::Block, kBlockBush},
    {'T', ePaletteList::Block, kBlockSign},       {'N', ePaletteList::Block, kBlockSticky},
    {'#', ePaletteList::Block, kBlockGate},       {'P', ePaletteList::Chara, kEntryHero},
    {'e', ePaletteList::Chara, kEntryWalker},     {'f', ePaletteList::Chara, kEntryFrog},
    {'h', ePaletteList::Item, kItemHeart},        {'o', ePaletteList::Item, kItemCoin},
    {'*', ePaletteList::Item, kItemStar},         {'F', ePaletteList::Item, kItemGoal},
};

struct sStageMap {
    const char* Name;
    int32_t TimeLimit;  // seconds; 0 none
    const char* Rows[kStageHeight];
};

// The first stage a player meets: one of each hazard, each met on its own
// on flat ground (a pit two cells wide, an acorn, a single spike, a frog),
// coins and a heart along the way. Everything to collect lies within a jump
// of where the hero stands: the coins over the ground, the plank (a jump
// high, ending well before the spike) and its coins, the star.
const sStageMap kMeadow = {
    "はじまりの草原",
    0,
    {
        "............................................................",
        "............................................................",
        "....c..............c..................c..............c......",
        "............................................................",
        "............................................................",
        "............................................................",
        "............................................................",
        "............................................................",
        "......................o.o.o................*................",
        "..............o.o.o..WWWWWWW................................",
        "............................................................",
        "..P...T.............e..........h........f.............b..F..",
        "GGGGGGGGGG..GGGGGGGGGGGGGGGGGGGGG^GGGGGGGGGGGGGGGGGGGGGGGGGG",
        "DDDDDDDDDD..DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
        "DDDDDDDDDD..DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    },
};

// The second asks more, one thing at a time: belts, a pit three cells
// wide, a spring, mud, the magic fence, a pillar, two spikes and sticky
// ground, acorns and two frogs. Nothing overhangs the ground before the pit
// or the spikes, so each has room for a run-up; the spikes are a cell
// narrower than the pit, since the hero may stand partly over a pit's
// edges but not over a spike, so a full jump clears either from a span of
// take-off places nearly as wide. The 「?」 blocks give their coin to the
// hero standing on them, and stand on his way along the plank; the spring
// lifts him to the ledge with the star, and walking off the ledge lands
// him on the fence, level with the frog on the pillar.
const sStageMap kHill = {
    "ほしくずの丘",
    300,
    {
        "................................................................................",
        "..........c.....................c.......................c.......................",
        "................................................................................",
        "................................................................................",
        "................................................................................",
        "................................................................................",
        "................................................................................",
        "..........................................*.....................................",
        "...........o.o...........................BBB....................................",
        "..........WWWWW?.?.................................f.....o.o.o..................",
        ".............................................#....BBB...........................",
        "..P......b............e.....................e#..h.BBB.....e.....h.......f.....F.",
        "GGGGGGGGGGGGGGGGGGG<<<<<<GGGGGGGG...GGGSMMMMMGGGGGGGGGGG>>>>>>GGGG^^GGGGGGGNNNGG",
        "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD...DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
        "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD...DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    },
};

const sSymbol* FindSymbol(char symbol)
{
    for (const sSymbol& entry : kSymbols) {
        if (entry.Symbol == symbol) {
            return &entry;
        }
    }
    return nullptr;
}

// A cell placed from a common palette entry: a copy of the entry that
// inherits from it with the project's defaults for such cells.
void Place(cStage& stage, int32_t x, int32_t y, const sSymbol& symbol, const cPalette& common,
           const cPrjOption& option, const cProjectContext& context)
{
    const int32_t index = stage.CellIndex(x, y);
    const int32_t kind = option.ParentKind(kInheritUsePlacedCommon, symbol.List);
    const cInheritFlags& flags = option.InheritFlags(kInheritUsePlacedCommon, symbol.List);
    const size_t entry = static_cast<size_t>(symbol.Entry);
    switch (symbol.List) {
    case ePaletteList::Block:
        stage.m_BlockLayer[index] = common.m_BlockList[entry];
        SetBlockInherit(stage.m_BlockLayer[index], symbol.List, kind, symbol.Entry, flags, context);
        break;
    case ePaletteList::Chara: {
        cEdChara chara = common.m_CharaList[entry];
        SetCharaInherit(chara, symbol.List, kind, symbol.Entry, flags, context);
        stage.PutChara(index, chara);
        break;
    }
    case ePaletteList::Item:
        stage.m_ItemLayer[index] = common.m_ItemList[entry];
        SetItemInherit(stage.m_ItemLayer[index], symbol.List, kind, symbol.Entry, flags, context);
        break;
    }
}

// The scroll limits a stage does not use lie at its own edges, values the
// editor's fields for them take (a new stage's 0 lies below the ranges of
// the right and bottom ones).
void LimitsAtTheEdges(cStage& stage)
{
    stage.m_LimitLeft = 0;
    stage.m_LimitRight = stage.m_Width - 1;
    stage.m_LimitTop = 0;
    stage.m_LimitBottom = stage.m_Height - 1;
}

cStage BuildStage(const sStageMap& map, const cPalette& common, const cPrjOption& option,
                  const cProjectContext& context)
{
    cStage stage;
    stage.m_Name = map.Name;
    stage.SetSize(static_cast<int32_t>(std::strlen(map.Rows[0])), kStageHeight, 0, 0);
    LimitsAtTheEdges(stage);
    for (int32_t y = 0; y < kStageHeight; ++y) {
        for (int32_t x = 0; map.Rows[y][x] != '\0' && x < stage.m_Width; ++x) {
            if (const sSymbol* pSymbol = FindSymbol(map.Rows[y][x])) {
                Place(stage, x, y, *pSymbol, common, option, context);
            }
        }
    }
    cStageBack& back = stage.m_BackList[0];
    back.m_bUseColor = 0;
    back.m_Picture = kStageBackPicture;
    back.m_SpeedX = 0.5;
    back.m_SpeedY = 0.0;
    stage.m_BgmNo = kBgmStage;
    stage.m_bBgmLoop = 1;
    stage.m_bKeepSameBgm = 1;
    stage.m_bShowStage = 1;
    stage.m_bTimeLimit = map.TimeLimit > 0 ? 1 : 0;
    stage.m_TimeLimit = map.TimeLimit > 0 ? map.TimeLimit : stage.m_TimeLimit;
    stage.m_PlayerDamageGuard = 60;  // a second without damage after a hit
    return stage;
}

}  // namespace

cStage SampleTemplateStage()
{
    cStage stage;
    LimitsAtTheEdges(stage);
    return stage;
}

std::vector<sSampleStage> SampleStages(const cPalette& common, const cPrjOption& option,
                                       const cProjectContext& context)
{
    cStage meadow = BuildStage(kMeadow, common, option, context);
    cStage hill = BuildStage(kHill, common, option, context);
    return {
        {kWorldStage1, meadow},
        {kWorldStage2, hill},
        {kChallengeStage1, meadow},
        {kChallengeStage2, hill},
    };
}

const char* const kWorldStage1 = "data\\stg4\\World1-1.stg4_533";
const char* const kWorldStage2 = "data\\stg4\\World1-2.stg4_533";
const char* const kChallengeStage1 = "data\\stg4\\c01-1.stg4_533";
const char* const kChallengeStage2 = "data\\stg4\\c01-2.stg4_533";
const char* const kTemplateStage = "Default.stg4_533";
