// The settings windows on the bundled project, each looked through and
// closed with OK with no edit: the system settings and project options
// sheets on every page, the world map's event dialog on every event and
// template with each of its pages shown and its settings dialog, the map
// saved after. The project's files keep every byte.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/world/SystemRules.h"
#include "editor/world/WorldIds.h"
#include "editor/world/win32/PrjOptionSheet.h"
#include "editor/world/win32/SystemSheet.h"
#include "editor/world/win32/WorldMapEditor.h"
#include "editor/world/win32/WorldPalettes.h"
#include "data/files/ProjectPaths.h"
#include "wine/editor/database/BundledProject.h"

namespace {

struct sQuietNotices : iEditorNotices {};

class OkWithoutEditTest : public cBundledProject {
protected:
    void SetUp() override
    {
        cBundledProject::SetUp();
        m_Before = FolderFiles("data");
    }
    // Every page of a sheet shown, then its OK.
    void ShowPagesAndConfirm(HWND hSheet, int pages)
    {
        for (int page = 0; page < pages; ++page) {
            SendMessageW(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
            Loop();
        }
        SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        // The closed sheet goes with the next message the loop takes.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        Loop(10);
    }
    // The event dialog's OK, each of its pages shown first.
    static void ShowEventPagesAndConfirm(HWND hDlg)
    {
        for (int page = 0; page < LineCount(hDlg, kIdEventPages) - 1; ++page) {
            SelectLine(hDlg, kIdEventPages, page);
        }
        ClickButton(hDlg, kIdOkButton);
    }
    std::vector<std::string> Changed() const { return ChangedFiles(m_Before, FolderFiles("data")); }

    std::map<std::string, std::vector<uint8_t>> m_Before;
    sQuietNotices m_Notices;
    std::unique_ptr<cPropSheet> m_Holder;
};

TEST_F(OkWithoutEditTest, SystemSettingsSheet)
{
    sSystemSheetSetup setup;
    setup.pData = &m_Editor.Project().m_System;
    setup.pDb = &Db();
    setup.Path = ProjectPaths[kPathSystem];
    setup.pNotices = &m_Notices;
    cSystemSheet* pSheet = OpenSystemSheet(m_Holder, nullptr, &m_Editor.App(), setup);
    ASSERT_TRUE(pSheet && pSheet->m_hWnd);
    ShowPagesAndConfirm(pSheet->m_hWnd, kSystemPageCount);
    EXPECT_FALSE(m_Holder);
    EXPECT_EQ(std::vector<std::string>{}, Changed());
}

TEST_F(OkWithoutEditTest, ProjectOptionsSheet)
{
    cPrjOptionSheet* pSheet = OpenPrjOptionSheet(m_Holder, nullptr, &m_Editor.App(), &m_Notices,
                                                 m_Editor.Project().m_Option, ProjectPaths[kPathPrjOption]);
    ASSERT_TRUE(pSheet && pSheet->m_hWnd);
    ShowPagesAndConfirm(pSheet->m_hWnd, 2);
    EXPECT_FALSE(m_Holder);
    EXPECT_EQ(std::vector<std::string>{}, Changed());
}

TEST_F(OkWithoutEditTest, WorldMapEventsAndSettings)
{
    cWorldMapDoc doc{m_Editor.Project().m_WorldMap, m_Editor.Config()};
    std::unique_ptr<cWorldMapEditor> holder;
    cWorldMapEditor* pEditor = OpenWorldMapEditor(holder, nullptr, m_Editor.Parts(), doc, &m_Notices);
    ASSERT_TRUE(pEditor && pEditor->m_hWnd);
    Loop();
    cWorldMap& map = doc.m_Map;
    ASSERT_FALSE(map.m_cgEvents.empty());
    for (cWorldEvent& event : map.m_cgEvents) {
        cWindowWatcher dialog("イベント", &ShowEventPagesAndConfirm);
        EXPECT_TRUE(pEditor->EditEvent(event, false));
        ASSERT_TRUE(dialog.Join());
        Loop();
    }
    PostMessageW(pEditor->m_hWnd, WM_COMMAND, kWmBtnEventMode, 0);
    Loop();
    ASSERT_TRUE(pEditor->EventPalette());
    HWND hPalette = pEditor->EventPalette()->m_hWnd;
    for (int line = 0; line < LineCount(hPalette, kIdTemplateList) - 1; ++line) {
        SelectLine(hPalette, kIdTemplateList, line);
        Loop();
        cWindowWatcher dialog("イベント", &ShowEventPagesAndConfirm);
        Click(hPalette, kIdPaletteEdit);
        ASSERT_TRUE(dialog.Join()) << "template " << line;
        Loop();
    }
    cWindowWatcher settings("ワールドマップの設定", [](HWND hDlg) { ClickButton(hDlg, kIdOkButton); });
    PostMessageW(pEditor->m_hWnd, WM_COMMAND, kWmMenuSettings, 0);
    Loop();
    ASSERT_TRUE(settings.Join());
    Loop();
    PostMessageW(pEditor->m_hWnd, WM_COMMAND, kWmMenuSave, 0);
    Loop();
    EXPECT_FALSE(doc.m_bModified);
    EXPECT_EQ(std::vector<std::string>{}, Changed());
    holder.reset();
}

}  // namespace
