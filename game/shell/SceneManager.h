#pragma once
// The scene manager: owns the scene objects (one slot per scene type),
// creates the current one and destroys the others, and runs one frame of
// the game per Tick on the game-loop thread: pacing, lost-surface recovery,
// input, scene switch, the scene's frame, the frame counter and
// presentation. The display and input steps around a frame are reached
// through iFrameDevice, the clock through cFrameTiming, so that both can be
// replaced in tests.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/FrameTiming.h"
#include "game/shell/GameSession.h"
#include "game/shell/SceneServices.h"
#include "game/shell/ShellState.h"
#include "game/scene/Scene.h"

class Font;
class cSceneManager;

// Makes the scene of one type; the manager owns it.
using SceneFactory = std::function<std::unique_ptr<cScene>(cSceneManager& manager)>;

// The constructors of the six scenes in type order; a type without one has
// no scene yet (the manager then runs none for it).
struct sSceneTable {
    std::array<SceneFactory, kSceneTypeCount> Create = {};
};

// What a frame needs around the scene.
class iFrameDevice {
public:
    virtual ~iFrameDevice() = default;
    // DirectDraw: restores lost surfaces; false when they can't be.
    virtual bool RestoreSurfaces() = 0;
    // Reads player 1's devices into the first input record.
    virtual void PollInput() = 0;
    // Shows the finished back buffer.
    virtual void PresentFrame() = 0;
};

constexpr int32_t kDefaultFrameRate = 60;
constexpr int32_t kDefaultFadeSpeed = 10;
constexpr int32_t kFpsRingSize = 16;
// Where the frame counter's box sits on the back buffer.
constexpr int32_t kFpsBoxX = 495;
constexpr int32_t kFpsBoxY = 463;

// The 16-frame average of the milliseconds a frame's work took.
class cFrameTimeRing {
public:
    // Adds one frame time; every 16th frame the average is taken anew.
    void Add(uint32_t ms);
    int32_t Average() const { return m_Average; }

private:
    std::array<uint32_t, kFpsRingSize> m_Times = {};
    int32_t m_Index = 0;
    int32_t m_Average = 0;
};

class cSceneManager {
public:
    explicit cSceneManager(const sSceneTable& table = {}, cFrameTiming* pTiming = nullptr);
    ~cSceneManager();
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;

    void SetSceneTable(const sSceneTable& table) { m_Table = table; }
    // Draws the frame counter with this font (System.ini's ShowFps); null:
    // no counter.
    void SetFpsFont(Font* pFont) { m_pFpsFont = pFont; }

    // One frame: 1, or 0 when lost surfaces can't be restored (the caller
    // then closes the game).
    int Tick(iFrameDevice& device);
    // Destroys every scene but the one of the given type, then creates that
    // one when its slot is empty. A type outside 0-5 destroys every scene.
    void Switch(int32_t type);
    // Deletes the six scenes in slot order.
    void DestroyAll();
    // Returns when the next frame is due (busy-waiting on the clock). Also
    // with Direct3D and vertical sync: a display that does not wait for the
    // vertical blank, or one faster than the frame rate, would otherwise run
    // the game too fast; a synced 60 Hz display (16.7 ms a frame) never waits
    // here for the 16 ms pace.
    void WaitFrameTime();

    // The scene of a slot, or null.
    cScene* Scene(int32_t type) const;
    // The scene that Tick runs, or null.
    cScene* Current() const { return Scene(m_Current); }

    // The fades of the scenes' first and last states, one step per call at
    // the fade speed; true on the call that completes the fade.
    bool FadeInStep();
    bool FadeOutStep();
    // The end of a scene's Leave: the leaving scene becomes the previous
    // one, the requested next scene the current one.
    void FinishLeave(int32_t ownType);

    // The run of the game the scenes share.
    cGameSession& Session() { return m_Session; }
    // The shell's state, shared by the window thread and the game threads.
    sShellState& Shell() { return m_Shell; }
    // What the scenes ask of the program around them: the installed
    // services, or the defaults. Installing returns the previous ones (null
    // for the defaults).
    cSceneServices& Services() const { return m_pServices ? *m_pServices : m_DefaultServices; }
    cSceneServices* SetServices(cSceneServices* pServices);

    int32_t LastFps() const { return m_LastFps; }

    int32_t m_Current = 0;     // the scene Tick runs
    int32_t m_Next = 0;        // set by a scene before it leaves
    int32_t m_Previous = 0;    // the scene that left last
    int32_t m_TitleItem = 0;   // the title item decided last (0-6)
    int32_t m_GameMode = 0;    // 0 story, 1 challenge, 2 free, 3 replay
    int32_t m_SelectRow = 0;   // the stage select's cursor row and list top
    int32_t m_SelectTop = 0;
    int32_t m_RankingOn = 0;   // the ranking switch of the running mode
    int32_t m_FrameRate = kDefaultFrameRate;
    int32_t m_FadeSpeed = kDefaultFadeSpeed;

private:
    void DestroySlot(int32_t type);
    void CountFrame();

    cGameSession m_Session;
    sShellState m_Shell;
    cSceneServices* m_pServices = nullptr;
    mutable cSceneServices m_DefaultServices;
    sSceneTable m_Table;
    std::array<std::unique_ptr<cScene>, kSceneTypeCount> m_Slots;
    cFrameTiming* m_pTiming;
    Font* m_pFpsFont = nullptr;
    cFrameTimeRing m_FrameTimes;
    int32_t m_LastFps = 0;
};
