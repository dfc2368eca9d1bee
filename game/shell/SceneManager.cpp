#include "game/shell/SceneManager.h"

#include <algorithm>
#include <string>

#include "framework/FormatString.h"

#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/GameHelpers.h"
#include "game/engine/Primitives.h"

namespace {

// The order in which a switch deletes the scenes it no longer needs, and
// the order of the deletion at shut-down.
constexpr std::array<int32_t, kSceneTypeCount> kSwitchDeleteOrder = {
    kSceneTitle, kSceneMapMenu, kSceneWorldMap, kSceneStageSelect, kScenePlay, kSceneOptions};
constexpr std::array<int32_t, kSceneTypeCount> kDestroyOrder = {
    kSceneTitle, kSceneWorldMap, kSceneMapMenu, kSceneStageSelect, kSceneOptions, kScenePlay};

bool IsSceneType(int32_t type)
{
    return type >= 0 && type < kSceneTypeCount;
}

// Where the inside of a box size long, with a frame that thick drawn
// outside it, begins: at want, or moved in so that the box and its frame
// lie on a screen that long.
int32_t PlaceFramedBox(int32_t want, int32_t size, int32_t frame, int32_t screen)
{
    return std::max(frame, std::min(want, screen - size - frame));
}

}  // namespace

void cFrameTimeRing::Add(uint32_t ms)
{
    m_Times[static_cast<size_t>(m_Index)] = ms;
    if (++m_Index < kFpsRingSize) {
        return;
    }
    m_Index = 0;
    uint32_t sum = 0;
    for (uint32_t t : m_Times) {
        sum += t;
    }
    m_Average = static_cast<int32_t>(sum >> 4);
}

cSceneManager::cSceneManager(const sSceneTable& table, cFrameTiming* pTiming)
    : m_Table(table), m_pTiming(pTiming ? pTiming : &FrameTiming())
{
}

cSceneManager::~cSceneManager()
{
    DestroyAll();
}

cSceneServices* cSceneManager::SetServices(cSceneServices* pServices)
{
    cSceneServices* previous = m_pServices;
    m_pServices = pServices;
    return previous;
}

cScene* cSceneManager::Scene(int32_t type) const
{
    return IsSceneType(type) ? m_Slots[static_cast<size_t>(type)].get() : nullptr;
}

void cSceneManager::DestroySlot(int32_t type)
{
    m_Slots[static_cast<size_t>(type)].reset();
}

void cSceneManager::Switch(int32_t type)
{
    for (int32_t t : kSwitchDeleteOrder) {
        if (t != type) {
            DestroySlot(t);
        }
    }
    if (!IsSceneType(type)) {
        return;
    }
    std::unique_ptr<cScene>& slot = m_Slots[static_cast<size_t>(type)];
    const SceneFactory& create = m_Table.Create[static_cast<size_t>(type)];
    if (!slot && create) {
        slot = create(*this);
    }
}

void cSceneManager::DestroyAll()
{
    for (int32_t t : kDestroyOrder) {
        DestroySlot(t);
    }
}

void cSceneManager::WaitFrameTime()
{
    m_pTiming->PaceFrame(m_FrameRate);
}

int cSceneManager::Tick(iFrameDevice& device)
{
    WaitFrameTime();
    m_pTiming->MarkTime();
    if (!device.RestoreSurfaces()) {
        return 0;
    }
    device.PollInput();
    RunGuarded([&] { Switch(m_Current); });
    if (cScene* scene = Current()) {
        RunGuarded([&] { scene->Frame(); });
    }
    CountFrame();
    device.PresentFrame();
    return 1;
}

void cSceneManager::CountFrame()
{
    cDisplay& display = m_Session.m_Display;
    m_LastFps = m_pTiming->CountFps();
    const uint32_t frameMs = GetElapsedMs(*m_pTiming);
    if (!m_pFpsFont) {
        return;
    }
    m_FrameTimes.Add(frameMs);
    std::string text;
    FormatString(text, "FPS%2d(%2d)", m_LastFps, m_FrameTimes.Average());
    // Its place, moved in as far as wider numbers need for the whole box,
    // the frame drawn around it included, to stay on the screen the
    // counter's font draws on.
    const sDisplayInfo& screen = DDDisplay(m_pFpsFont->m_pDisplay ? *m_pFpsFont->m_pDisplay : display);
    const sTextSize size = m_pFpsFont->Measure(text.c_str());
    const int32_t frame = m_pFpsFont->m_nFrameThickness;
    const int32_t x = PlaceFramedBox(kFpsBoxX, size.Width, frame, screen.nWidth);
    const int32_t y = PlaceFramedBox(kFpsBoxY, size.Height, frame, screen.nHeight);
    m_pFpsFont->DrawTextInBox(DDBackBuffer(display), x, y, 0, 0, text.c_str(), 0);
}

bool cSceneManager::FadeInStep()
{
    cDisplay& display = m_Session.m_Display;
    return DDFadeIn(display, m_Session.m_Fades, SceneFade(display, m_FadeSpeed));
}

bool cSceneManager::FadeOutStep()
{
    cDisplay& display = m_Session.m_Display;
    return DDFadeOut(display, m_Session.m_Fades, SceneFade(display, m_FadeSpeed));
}

void cSceneManager::FinishLeave(int32_t ownType)
{
    m_Previous = ownType;
    m_Current = m_Next;
}
