#pragma once
// The world-map editor "ワールドマップ" (dialog 152): the map's chips and
// events in a scrolling view with a toolbar, menu and status bar, the
// map-chip palette in chip mode and the event palette in event mode.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "editor/database/win32/EditorNotices.h"
#include "editor/stage/win32/EditorParts.h"
#include "editor/world/WorldIds.h"
#include "editor/world/WorldMapDoc.h"
#include "framework/win32/Dialog.h"

class cMapChipPalette;
class cEventPalette;

class cWorldMapEditor : public cDialog {
public:
    // Edits the map through doc, the editing state of the world map that
    // the editor's session keeps for its whole run.
    cWorldMapEditor(cWindow* pParent, const sEditorParts& parts, cWorldMapDoc& doc, iEditorNotices* pNotices);
    ~cWorldMapEditor() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnFrame() override;
    void Draw() override;

    // The window with whichever palette is open.
    void ShowAll(bool bShow);
    void EnableAll(bool bEnable);
    void PushUndo();
    void SetMode(int32_t mode);
    void UpdateUndoState();
    // The event dialog on an event (the pen, the pop-up menu).
    bool EditEvent(cWorldEvent& event, bool bNew);
    bool IsMinimised() const { return m_bMinimised; }
    void SetMinimised(bool bMinimised) { m_bMinimised = bMinimised; }

    const sEditorParts& Parts() const { return m_Parts; }
    cWorldMapDoc& Doc() const { return m_Doc; }
    cMapChipPalette* ChipPalette() const { return m_pChipPalette.get(); }
    cEventPalette* EventPalette() const { return m_pEventPalette.get(); }

private:
    void CreateToolbar();
    void UpdateModeState();
    void OpenPalette();
    void OnSize();
    void OnScroll();
    void OnMouse(UINT msg, WPARAM wParam);
    void UpdateCursor();
    void OpenPopup();
    void OnPopupCommand(uint16_t id);
    void RunSettings();
    void Close();
    void OnDestroy();
    void DrawChips();
    void DrawEvents();
    void DrawSelection();

    const sEditorParts& m_Parts;
    cWorldMapDoc& m_Doc;
    iEditorNotices* m_pNotices;
    std::unique_ptr<cMapChipPalette> m_pChipPalette;
    std::unique_ptr<cEventPalette> m_pEventPalette;
    HWND m_hView = nullptr;
    HMENU m_hPopupMenu = nullptr;
    int32_t m_ScrollX = 0;
    int32_t m_ScrollY = 0;
    bool m_bMinimised = false;
    std::string m_Path;
};

// Opens the world-map editor from the stage editor: the editing state is
// reset, an old editor in the holder goes, and the new one is made
// modeless with every other window hidden and disabled.
cWorldMapEditor* OpenWorldMapEditor(std::unique_ptr<cWorldMapEditor>& holder, cWindow* pParent,
                                    const sEditorParts& parts, cWorldMapDoc& doc, iEditorNotices* pNotices);
