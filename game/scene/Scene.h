#pragma once
// The base of the game's six scenes. A scene is a small state machine: its
// table of state functions starts with StartFadeIn and ends with
// StartLeave, the scene's own states between them; the state index says
// which one runs this frame (-1 until the first frame has entered).
//
// The frame protocol of a scene (RunSceneStates): on the first frame Enter
// runs, guarded so that a thrown message text closes the game instead of
// ending it, and the scene starts in state 0 unless Enter moved it on
// itself (a play scene whose stage was refused leaves at once); then the
// state function at the state index runs. A state moves
// on by changing m_State; a scene asks for another scene by setting the
// manager's next scene type and then m_State to its StartLeave entry, whose
// Leave fades out and, once the fade is complete, hands over
// (cSceneManager::FinishLeave).

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/IndexError.h"
#include "game/scene/Guarded.h"

// Scene types, the slots of the scene manager.
enum : int32_t {
    kSceneTitle = 0,
    kSceneWorldMap = 1,
    kSceneMapMenu = 2,
    kSceneStageSelect = 3,
    kScenePlay = 4,
    kSceneOptions = 5,
    kSceneTypeCount = 6,
};

class cScene {
public:
    virtual ~cScene() = default;
    // One frame of the scene.
    virtual int Frame() { return 0; }
    virtual void Enter() {}
    virtual int FadeIn() { return 0; }
    virtual int Leave() { return 0; }

    // The first and the last entry of every state table.
    int StartFadeIn() { return FadeIn(); }
    int StartLeave() { return Leave(); }

    int32_t m_State = -1;    // -1 until entered
    int32_t m_SubState = 0;  // free for the scene's own use
};

template <class T, size_t N>
using SceneStates = std::array<int (T::*)(), N>;

// A state table: StartFadeIn, the scene's own states in order, StartLeave.
template <class T, class... Own>
constexpr SceneStates<T, sizeof...(Own) + 2> MakeSceneStates(Own... own)
{
    return {&T::StartFadeIn, own..., &T::StartLeave};
}

// The frame protocol over a scene's table; the state function's result, or
// 0 when the state index is outside the table (reported as a bad index).
template <class T, size_t N>
int RunSceneStates(T& scene, const SceneStates<T, N>& states)
{
    if (scene.m_State == -1) {
        RunGuarded([&] { scene.Enter(); });
        if (scene.m_State == -1) {
            scene.m_State = 0;
        }
    }
    if (scene.m_State < 0 || static_cast<size_t>(scene.m_State) >= N) {
        ReportIndexError('V', scene.m_State, N, sizeof(int (T::*)()), eIndexClose::PostClose);
        return 0;
    }
    return (scene.*states[static_cast<size_t>(scene.m_State)])();
}
