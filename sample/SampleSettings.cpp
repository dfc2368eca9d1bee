#include "sample/SampleSettings.h"

#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"
#include "sample/SampleSounds.h"

namespace {

constexpr int32_t kStatusSp = 3;  // the status window's SP item; the hero has none

// The map: ~ sea, T tree, A mountain, : sand, , grass, = road, * flowers.
const char* const kIsland[] = {
    "~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~",
    "~~~~::::::::::::~~~~",
    "~~~::,,,,TTTA,,::~~~",
    "~~::,,,,,TTAA,,,:~~~",
    "~~:,,AA,,,,,,,,,,:~~",
    "~~:,AAA,,,,**,,,,:~~",
    "~~:,,=========,,,:~~",
    "~~:,,,,,,,,,,,,,,:~~",
    "~~::,**,,,,,,,,,::~~",
    "~~~::,,,,,,,,,::~~~~",
    "~~~~::::::::::~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~",
    "~~~~~~~~~~~~~~~~~~~~",
};
constexpr int32_t kMapWidth = 20;
constexpr int32_t kMapHeight = 15;

// Chips, as the pictures of WorldMapChip.bmp: the first five stop the hero.
struct sChip {
    char Symbol;
    const char* Name;
};
const sChip kChips[10] = {
    {'~', "海"}, {'T', "木"},   {'A', "山"}, {'R', "岩"},   {'F', "深い森"},
    {',', "草原"}, {'=', "道"}, {':', "砂浜"}, {'H', "橋"}, {'*', "花畑"},
};

int32_t ChipOf(char symbol)
{
    for (int32_t i = 0; i < 10; ++i) {
        if (kChips[i].Symbol == symbol) {
            return i;
        }
    }
    return 0;
}

cWorldEvent Event(const char* name, int32_t type, int32_t graphic, int32_t x, int32_t y)
{
    cWorldEvent event;
    event.m_strName = name;
    event.m_nX = x;
    event.m_nY = y;
    cWorldEventEntry& page = event.m_cgPages[0];
    page.m_nType = type;
    page.m_nGraphic = graphic;
    return event;
}

// The world: two areas; clearing it leads back to the map, where its gate
// shows it cleared and the map's menu offers to save the game, and where a
// world made to appear after it is reached.
cWorldEvent WorldGate()
{
    cWorldEvent gate = Event(kSampleTitle, kEventWorld, 0, 14, 7);
    cWorldEventEntry& page = gate.m_cgPages[0];
    page.m_nWorldNo = 1;
    page.m_bPlayAfterClear = 1;
    page.m_nGameClear = kClearNone;
    page.m_strWorldName = kSampleTitle;
    page.m_strStartStage = kWorldStage1;
    return gate;
}

}  // namespace

const char* const kSampleTitle = "ほしくずの森";
const char* const kSampleTitleLatin = "STARDUST FOREST";

cSystemData SampleSystemData()
{
    cSystemData system;
    system.m_strTitle = kSampleTitle;
    system.m_bClearOneUp = 1;
    system.m_nOneUpScore = 5000;
    system.m_nChallengeWorlds = 1;
    system.m_cgStatus[kStatusSp].m_bShow = 0;
    for (int32_t i = 0; i < kSystemSoundCount; ++i) {
        system.m_strlSound[static_cast<size_t>(i)] = kSystemSoundFiles[i];
    }
    for (int32_t i = 0; i < kSystemMusicCount; ++i) {
        system.m_nnBgm[static_cast<size_t>(i)] = kBgmTitle;
        system.m_bbBgmLoop[static_cast<size_t>(i)] = 1;
    }
    return system;
}

cWorldMap SampleWorldMap()
{
    cWorldMap map;
    map.SetSize(kMapWidth, kMapHeight);
    for (int32_t i = 0; i < 10; ++i) {
        map.m_cgChips[static_cast<size_t>(i)].m_strDescription = kChips[i].Name;
    }
    for (int32_t y = 0; y < kMapHeight; ++y) {
        for (int32_t x = 0; x < kMapWidth; ++x) {
            map.SetChipAt(x, y, ChipOf(kIsland[y][x]));
        }
    }
    map.m_nStartX = 5;
    map.m_nStartY = 7;
    map.m_nBackColor = Shade(kBlue, 6);
    map.m_bUseBackPicture = 1;
    map.m_strBackPicture = kWorldBackPicture;
    map.m_cgEvents.push_back(Event("ピップの家", kEventRoad, 1, 4, 7));
    map.m_cgEvents.push_back(WorldGate());
    map.m_cgEvents.push_back(Event("立て札", kEventWall, 2, 9, 8));
    return map;
}

cEditConfig SampleEditConfig()
{
    cEditConfig config;
    config.m_strLastStage = kWorldStage1;
    return config;
}

// Direct3D in a window; the keys are those of the system settings' defaults.
std::string SampleSystemIni()
{
    return "Direct3D=1\r\n"
           "WindowMode=1\r\n"
           "Bpp=0\r\n"
           "VSync=2\r\n"
           "ShowFps=0\r\n"
           "Exit\r\n";
}
