#pragma once
// The two palettes beside the world-map editor: the map-chip palette
// in chip mode, the event palette with the
// template events and the placement options in event mode. Neither closes
// by its close box; both keep their placement in the editor configuration.

#include <windows.h>

#include <cstdint>

#include "controls/win32/CtrlEntry.h"
#include "editor/database/win32/PanelDialog.h"
#include "editor/stage/WindowPlace.h"
#include "editor/stage/win32/GraphicDraw.h"
#include "editor/world/WorldIds.h"
#include "editor/world/WorldMapDoc.h"

class cWorldMapEditor;

class cMapChipPalette : public cDialog {
public:
    explicit cMapChipPalette(cWorldMapEditor* pEditor);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    void OnSize();

    cWorldMapEditor* m_pEditor;
    cWorldMapDoc& m_Doc;
    HWND m_hView = nullptr;
    int32_t m_TopRow = 0;
};

class cEventPalette : public cPanelDialog {
public:
    explicit cEventPalette(cWorldMapEditor* pEditor);
    ~cEventPalette() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // An event cut or copied on the map becomes what the list pastes.
    void TakeMapClipboard();
    cCtrlList<cWorldEvent>& List() { return m_List.Ctrl; }
    cWorldMapEditor* Editor() const { return m_pEditor; }
    const cCtrlEntry<cCtrlList<cWorldEvent>>& ListEntry() const { return m_List; }

private:
    void ChooseTemplate();
    bool PromptCount();

    cWorldMapEditor* m_pEditor;
    cWorldMapDoc& m_Doc;
    cCtrlEntry<cCtrlList<cWorldEvent>> m_List;
    cDialog* m_pEventDialog = nullptr;
};
