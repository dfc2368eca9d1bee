#pragma once
// The bitmap conversion tool "ビットマップ変換ツール": the
// list of input files, the transparent and line colour options and the
// output folder (kept in the editor configuration), and the conversion of
// the whole list.

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/win32/CtrlEntry.h"
#include "editor/stage/win32/EditorParts.h"
#include "editor/world/WorldIds.h"
#include "framework/win32/Dialog.h"

class cBitmapConvertDialog : public cDialog {
public:
    cBitmapConvertDialog(cWindow* pParent, const sEditorParts& parts);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // Adds a path unless the list holds it already (at most 1000).
    void AddFile(const std::string& path);
    const std::vector<std::string>& Files() const { return m_Files; }

private:
    void ShowFiles();
    void ShowOptions();
    void StoreOptions(bool bNumbers = false);
    void UpdateEnabled();
    void AddChosenFiles();
    void OnDropFiles(HDROP hDrop);
    void ChooseOutputFolder();
    void ConvertAll();

    const sEditorParts& m_Parts;
    std::vector<std::string> m_Files;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Numbers;  // bound to the editor configuration
    bool m_bBusy = false;
};

// Runs the tool modally from the stage editor.
void RunBitmapConvertTool(cWindow* pParent, const sEditorParts& parts);
