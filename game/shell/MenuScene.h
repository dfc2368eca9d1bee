#pragma once
// What the menu scenes (title, world map, its menu, stage select, options)
// share: player 1's menu input read at the top of every frame (key repeat
// on the directions, one-shot buttons), the sounds, the fades, their
// surface sets and the cursor pictures.
//
// The menu scenes draw their whole picture onto the back buffer every
// frame, so that nothing they show is lost when the display loses its
// surfaces.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "data/project/SystemDataItems.h"
#include "framework/CheckedVector.h"

#include "game/shell/MenuCursor.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneServices.h"

class cInput;
class Font;
struct DDSURFACEDATA;

// Rows of the surface table the menu scenes draw from.
enum : int32_t {
    kRowWindow = 45,
    kRowTitle = 47,
    kRowGameMode = 48,
    kRowAccessory = 49,
    kRowSymbol = 50,
    kRowWorldChips = 52,
    kRowWorldEvents = 53,
    kRowWorldBack = 54,
};

constexpr uint32_t kScreenColour = 16;  // the dark colour screens are cleared with
constexpr uint32_t kMenuFrameColour = 240;

class cMenuScene : public cScene {
public:
    // The system sounds of the menus.
    enum : int32_t { kSeCursor = 0, kSeDecide = 1, kSeCancel = 2, kSeError = 3, kSeMenu = 4, kSeSave = 5, kSePage = 6 };
    // Buttons of the menus: decide, cancel, the ranking shown or not, the
    // next ranking genre.
    enum : uint16_t { kDecide = 1, kCancel = 2, kRankingKey = 4, kGenreKey = 8 };

    ~cMenuScene() override;

protected:
    // buttons: the one-shot mask of the scene's buttons.
    cMenuScene(cSceneManager& manager, int32_t type, uint16_t buttons);

    // The frame protocol with the menu input first.
    template <class T, size_t N>
    int RunMenuFrame(T& scene, const SceneStates<T, N>& states)
    {
        ReadMenuInput();
        return RunSceneStates(scene, states);
    }
    void ReadMenuInput();
    uint16_t Dir() const { return m_Dir; }
    bool Pressed(uint16_t button) const { return (m_Buttons & button) != 0; }

    cSceneServices& Services() const { return m_Manager.Services(); }
    cMenuCursor& Cursor() const { return m_Manager.Session().m_MenuCursor; }
    cSaveData& SaveData() const { return m_Manager.Session().m_SaveData; }
    cStorySlots& StorySlots() const { return m_Manager.Session().m_StorySlots; }
    const cGameProject& Project() const { return m_Manager.Session().m_Project; }
    // The fonts of the menus: 16 and 32 dots high.
    cDisplay& Display() const { return m_Manager.Session().m_Display; }
    Font& MenuFont() const { return m_Manager.Session().m_Fonts.Slots[1]; }
    Font& LargeFont() const { return m_Manager.Session().m_Fonts.Slots[2]; }
    // A surface of the session's table; null outside it.
    DDSURFACEDATA* SurfaceRow(int32_t row) const { return m_Manager.Session().m_Surfaces.Row(row); }
    void PlaySe(int32_t n) { Services().PlaySe(n); }
    // The cursor's sound for the directions of the axes (1 left and right,
    // 2 up and down), at once.
    void PlayCursorSe(int32_t axes, int32_t n);

    // The scene's surface set: loaded (the game closes when that fails) and
    // released with the scene.
    void LoadSurfaces(std::initializer_list<int32_t> rows);
    // Asks for the next scene and leaves through the last state.
    void LeaveTo(int32_t next, int32_t leaveState);
    // One step of the fades; Leave's end hands over to the next scene.
    bool FadeInStep() { return m_Manager.FadeInStep(); }
    bool FinishFadeOut();

    // Pictures of Accessory.bmp: the 16 x 16 and 32 x 32 cursors.
    void DrawCursor16(int32_t sx, int32_t x, int32_t y);
    void DrawCursor32(int32_t x, int32_t y);
    void DrawCursor16At(const sMenuLevel& level) { DrawCursor16(64, level.X, level.Y); }
    void ClearScreen();
    void AnimateColours();

    cSceneManager& m_Manager;
    int32_t m_Type;

private:
    uint16_t m_ButtonMask;
    uint16_t m_Dir = 0;
    uint16_t m_Buttons = 0;
    std::vector<int32_t> m_Rows;
};

// Digits of a number's magnitude (1 for 0).
int32_t DecimalDigits(int32_t value);
// The types (indexes into the menu) of the enabled items of a menu set up
// in the system settings, at most types.size() of them; the fallback
// alone when none is enabled. The number of items listed.
int32_t ListEnabledItems(const cCheckedVector<cSysMenuItem>& menu, std::span<int32_t> types, int32_t fallback);
