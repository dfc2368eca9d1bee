/*
 * Drives a scene one frame at a time, calling its Frame directly instead of going through the
 * manager's Tick. The held keys are written into the fake services' input, and what the scene asks
 * of the services is logged there and answered with values the test chose beforehand. Drawing goes
 * to a software display under a recorder, from which the texts are read back. Scene, display,
 * fonts, save and options meet in the manager's session, so SetUp fills that session before a
 * scene is made and TearDown empties it again.
 */
#pragma once
// The menu scenes on a fake engine: a software display (recorded) with the
// game's surface table, small pictures for the scenes' surface sets in a
// scratch project folder, the two menu fonts, the game's settings reset,
// services that write down what the scenes ask for, and keys pressed for
// one frame at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/RecordingBackend.h"
#include "game/engine/SoftwareBackend.h"
#include "game/engine/Input.h"
#include "game/shell/GameFonts.h"
#include "game/shell/MenuCursor.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneServices.h"
#include "support/BmpBuilder.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

// Stands in for sound, dialogs, stage loading and rankings: a call is logged or counted, and the
// answer comes from a public member the test may set first.
class cFakeServices : public cSceneServices {
public:
    cInput& MenuInput(cGameSession&) override { return m_Input; }
    void PlaySe(int32_t n) override { m_Sounds.push_back(n); }
    // Kept in a list of its own, so a test can tell these sounds from the ones asked for through
    // PlaySe.
    void PlaySeNow(int32_t n) override { m_CursorSounds.push_back(n); }
    void RequestMusic(int32_t command) override { m_Music.push_back(command); }
    // The stage file and replay requests share m_FileResult, which is Cancelled until a test
    // changes it; only their counters differ.
    eRequestResult RequestStageFile() override
    {
        ++m_FileRequests;
        return m_FileResult;
    }
    eRequestResult RequestOpenReplay() override
    {
        ++m_ReplayRequests;
        return m_FileResult;
    }
    void RequestNameEntry(std::string& name) override
    {
        ++m_NameEntries;
        name = m_EnteredName;
    }
    // The path is remembered even when the load is made to fail, so LoadedStagePath gives the last
    // path asked for, not the last one that loaded.
    ePlayStageLoad LoadStageForPlay(const std::string& path, eStageVersion version) override
    {
        m_Loads.push_back(path);
        m_LastVersion = version;
        m_LoadedPath = path;
        return m_bLoadOk ? ePlayStageLoad::Loaded : m_LoadFailure;
    }
    std::string LoadedStagePath() override { return m_LoadedPath; }
    sSaveTime LocalTime() override { return m_Time; }
    // Mode and stem are joined into one string: mode 0 with the stem "s1." is logged as "0s1.".
    void LoadRanking(int32_t mode, const std::string& stem) override { m_Rankings.push_back(std::to_string(mode) + stem); }
    void DrawRanking(DDSURFACEDATA*, int32_t x, int32_t y, int32_t genre) override
    {
        m_RankingDraws.push_back({x, y, genre});
    }
    bool LoadStagePalette(int32_t colour) override
    {
        m_Palettes.push_back(colour);
        return true;
    }
    void SetSoundVolume(int32_t volume) override { m_Volumes.push_back(volume); }
    void RestartMusic(bool bOn) override { m_MusicRestarts.push_back(bOn); }
    void CloseMainWindow() override { ++m_Closes; }

    cInput m_Input;
    std::vector<int32_t> m_Sounds;
    std::vector<int32_t> m_CursorSounds;
    std::vector<int32_t> m_Music;
    eRequestResult m_FileResult = eRequestResult::Cancelled;
    int32_t m_FileRequests = 0;
    int32_t m_ReplayRequests = 0;
    int32_t m_NameEntries = 0;
    std::string m_EnteredName = "xyz";
    std::vector<std::string> m_Loads;
    eStageVersion m_LastVersion = eStageVersion::Named;
    bool m_bLoadOk = true;
    ePlayStageLoad m_LoadFailure = ePlayStageLoad::Unreadable;
    std::string m_LoadedPath;
    sSaveTime m_Time;
    std::vector<std::string> m_Rankings;
    struct sRankingDraw {
        int32_t X, Y, Genre;
    };
    std::vector<sRankingDraw> m_RankingDraws;
    std::vector<int32_t> m_Palettes;
    std::vector<int32_t> m_Volumes;
    std::vector<bool> m_MusicRestarts;
    int32_t m_Closes = 0;
};

// Directions and buttons are separate bit sets whose values overlap: kKeyLeft and kKeyDecide are
// both 1. What counts is the argument they are passed in, and keys of one set can be combined with
// |.
enum : uint16_t { kKeyLeft = 1, kKeyRight = 2, kKeyUp = 4, kKeyDown = 8 };
enum : uint16_t { kKeyDecide = 1, kKeyCancel = 2, kKeyRanking = 4, kKeyGenre = 8 };

class cSceneTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is noted before the change, and the change comes before the relative
        // paths below, which would otherwise be created in the folder the tests were started from.
        m_OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_Dir.Path());
        std::filesystem::create_directories("bmp");
        std::filesystem::create_directories("user_data/story");
        std::filesystem::create_directories("user_data/challenge");
        for (const char* name : {"Window", "Title", "GameMode", "Accessory", "Symbol", "WorldMapChip", "WorldEvent"}) {
            WriteFileBytes(std::string("bmp/") + name + ".bmp", cBmpBuilder(160, 224, 8).Fill(1).Bytes());
        }
        sDisplayConfig config;
        config.bDirect3D = 1;
        // The display works on the session's own surface table, so the surfaces the scenes use and
        // the ones released in TearDown are the same.
        config.lpSurfaces = m_Manager.Session().m_Surfaces.m_Surfaces;
        config.lpDefs = m_Manager.Session().m_Surfaces.m_SurfaceDefs;
        config.nSurfaceCount = kSurfaceCount;
        // A failed assertion here ends SetUp; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(m_Display.Open(m_Manager.Session().m_Display, config));
        m_pRec = std::make_unique<cRecordingBackend>(m_Manager.Session().m_Display, m_Display);
        m_pRec->SetDeviceSurfaces(true);
        // Slot 1 gets characters of 8 x 16 dots and slot 2 of 16 x 32.
        for (int32_t i : {1, 2}) {
            sFontConfig font;
            font.Face = "MS Gothic";
            font.CharWidth = 8 * i;
            font.CharHeight = 16 * i;
            font.LineHeight = 16 * i;
            ASSERT_TRUE(m_Manager.Session().m_Fonts.Slots[i].Create(m_Manager.Session().m_Display, font));
        }
        // SystemData is a global that outlives the test, so it is reset both here and in TearDown
        // to keep one test's settings out of the next.
        SystemData.Reset();
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_Options.Reset();
        m_Manager.Session().m_MenuCursor.Reset();
        m_Manager.SetServices(&m_Services);
    }
    void TearDown() override
    {
        // Fonts and surfaces are released while the display is still open, and the recorder goes
        // before the backend it was built on is closed.
        for (int32_t i : {1, 2}) {
            m_Manager.Session().m_Fonts.Slots[i].Release();
        }
        for (DDSURFACEDATA& sd : m_Manager.Session().m_Surfaces.m_Surfaces) {
            DDReleaseSurface(&sd);
        }
        m_pRec.reset();
        m_Display.Close();
        SystemData.Reset();
        m_Manager.Session().m_SaveData.Reset();
        m_Manager.Session().m_Options.Reset();
        // Done before m_Dir is destroyed, since Windows does not remove a folder that is still the
        // current one.
        std::filesystem::current_path(m_OldFolder);
    }

    // The session's world map, and a fresh save read against its project.
    cWorldMap& Map() { return m_Manager.Session().m_Project.m_WorldMap; }
    cSaveData NewSave() { return cSaveData(m_Manager.Session().m_SaveData.Project()); }

    // One frame with these keys held (directions, buttons).
    void Frame(cScene& scene, uint16_t dir = 0, uint16_t buttons = 0)
    {
        // Both key sets are overwritten on each frame, so a call without keys lets go of
        // everything held before.
        m_Services.m_Input.m_Dir = dir;
        m_Services.m_Input.m_Buttons = buttons;
        scene.Frame();
    }
    // Keys pressed for one frame, then let go for one.
    void Press(cScene& scene, uint16_t dir, uint16_t buttons = 0)
    {
        Frame(scene, dir, buttons);
        // The empty frame makes the next Press of the same key a new press rather than a held one.
        // One Press therefore moves the scene on by two frames.
        Frame(scene);
    }
    // Frames until the scene reaches the state (at most limit frames).
    bool RunUntilState(cScene& scene, int32_t state, int limit = 200)
    {
        // The state is checked before each frame, so a scene already there runs none. A state
        // entered and left within a single frame is not noticed.
        for (int i = 0; i < limit && scene.m_State != state; ++i) {
            Frame(scene);
        }
        return scene.m_State == state;
    }
    // Frames until the scene has handed over to the next one.
    bool RunUntilLeft(cScene& scene, int32_t ownType, int limit = 200)
    {
        // Runs at least one frame, and expects m_Current to be ownType beforehand; otherwise it
        // reports success after the first frame. The scene object stays alive, because no Tick
        // runs to switch it.
        for (int i = 0; i < limit; ++i) {
            Frame(scene);
            if (m_Manager.m_Current != ownType) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const sDrawCall& c : m_pRec->Calls(eDrawOp::Text)) {
            texts.push_back(c.Text);
        }
        return texts;
    }
    // Whether the text was drawn (the font may draw it a character at a
    // time).
    bool Drawn(const std::string& text) const
    {
        // Joins the recorded texts in drawing order, so "O" and "K" drawn apart are found as "OK".
        // Earlier frames still in the recording count too.
        std::string all;
        for (const std::string& t : Texts()) {
            all += t;
        }
        return all.find(text) != std::string::npos;
    }

    // Declared first and so destroyed last, after the members that may use its files.
    cTempDir m_Dir;
    std::filesystem::path m_OldFolder;
    cFakePlatform m_Platform;
    cSoftwareBackend m_Display;
    // Held by pointer because it can only be made once the display is open and must be gone before
    // it closes.
    std::unique_ptr<cRecordingBackend> m_pRec;
    cFakeServices m_Services;
    // Declared last so that it is destroyed first, while the services it points to still exist.
    cSceneManager m_Manager;
};
