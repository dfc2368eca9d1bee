// The block, character and item sheets as their opener meets them: they open with
// Apply off (showing the record on every page, and focus moving through the
// controls, are no edit; the first edit turns it on), and once closed the
// window that opened them is the active one again; opened by a window at the
// screen's edge, they are whole on the screen.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "EntityFixture.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/win32/BlockDataWnd.h"
#include "editor/entities/win32/CharaDataSheet.h"
#include "editor/entities/win32/ItemDataSheet.h"

namespace {

constexpr int kApplyButton = 0x3021;

struct sSheetCase {
    const char* Name;
    std::function<cPropSheet*(std::unique_ptr<cPropSheet>&, const sEntityParts&, cWindow*)> Open;
};

void PrintTo(const sSheetCase& sheet, std::ostream* pOut)
{
    *pOut << sheet.Name;
}

class EntitySheetsTest : public cEntityWineTest, public ::testing::WithParamInterface<sSheetCase> {
protected:
    std::unique_ptr<cPropSheet> m_Holder;
};

bool ApplyEnabled(HWND hSheet)
{
    return IsWindowEnabled(GetDlgItem(hSheet, kApplyButton)) != FALSE;
}

TEST_P(EntitySheetsTest, ApplyComesOnWithTheFirstEditOnly)
{
    cPropSheet* pSheet = GetParam().Open(m_Holder, Parts(), nullptr);
    ASSERT_NE(nullptr, pSheet);
    HWND hSheet = pSheet->m_hWnd;
    ASSERT_TRUE(GetDlgItem(hSheet, kApplyButton));
    Loop();
    // Every page shown, and the focus through each page's controls.
    for (int page = static_cast<int>(pSheet->m_Pages.size()) - 1; page >= 0; --page) {
        pSheet->SetCurPage(page);
        Loop();
        HWND hPage = pSheet->m_Pages[static_cast<size_t>(page)]->m_hWnd;
        for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            if (IsWindowEnabled(hChild) && IsWindowVisible(hChild)) {
                SetFocus(hChild);
            }
        }
        Loop();
    }
    EXPECT_FALSE(ApplyEnabled(hSheet));

    TypeText(pSheet->m_Pages[0]->m_hWnd, kIdEntryName, "別の名前");
    Loop();
    EXPECT_TRUE(ApplyEnabled(hSheet));
    SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    EXPECT_EQ(nullptr, m_Holder.get());
}

cPropSheet* OpenBlock(std::unique_ptr<cPropSheet>& holder, const sEntityParts& parts, cWindow* pOwner)
{
    return BeginPaletteEdit<cEdBlock>(parts.Editor.Doc(), false, 1) ? OpenBlockDataWnd(holder, pOwner, parts) : nullptr;
}

cPropSheet* OpenChara(std::unique_ptr<cPropSheet>& holder, const sEntityParts& parts, cWindow* pOwner)
{
    return BeginPaletteEdit<cEdChara>(parts.Editor.Doc(), false, 1) ? OpenCharaDataSheet(holder, pOwner, parts)
                                                                      : nullptr;
}

cPropSheet* OpenItem(std::unique_ptr<cPropSheet>& holder, const sEntityParts& parts, cWindow* pOwner)
{
    return BeginPaletteEdit<cEdItem>(parts.Editor.Doc(), true, 1) ? OpenItemDataSheet(holder, pOwner, parts) : nullptr;
}

// A top-level window of the application, disabled with the others while a
// sheet is open: the stage editor, and a palette window it owns.
class cListedWindow : public iModeless {
public:
    cListedWindow(cApp& app, HWND hOwner, int x) : m_App(app)
    {
        m_hWnd = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 40, 200, 150, hOwner,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        m_App.AddDialog(this);
    }
    ~cListedWindow()
    {
        m_App.RemoveDialog(this);
        DestroyWindow(m_hWnd);
    }
    HWND ModelessWindow() const override { return m_hWnd; }
    bool TranslateAccelerators(MSG*, HWND) override { return false; }
    bool TakeDialogMessage(MSG*) override { return false; }
    bool DestroyIfClosed() override { return false; }

    cApp& m_App;
    HWND m_hWnd = nullptr;
};

TEST_P(EntitySheetsTest, TheOpenerIsActiveAgainOnceTheSheetCloses)
{
    cListedWindow editor(m_App, nullptr, 20);
    cListedWindow palette(m_App, editor.m_hWnd, 300);
    cWindow owner;
    owner.m_hWnd = editor.m_hWnd;
    SetActiveWindow(editor.m_hWnd);
    cPropSheet* pSheet = GetParam().Open(m_Holder, Parts(), &owner);
    ASSERT_NE(nullptr, pSheet);
    Loop();
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    ASSERT_EQ(nullptr, m_Holder.get());
    EXPECT_EQ(editor.m_hWnd, GetActiveWindow());
    owner.m_hWnd = nullptr;
}

TEST_P(EntitySheetsTest, ASheetOpenedAtTheScreensEdgeIsWholeOnTheScreen)
{
    const sRect32 area = WorkArea();
    cListedWindow palette(m_App, nullptr, area.Right - 150);
    cWindow owner;
    owner.m_hWnd = palette.m_hWnd;
    cPropSheet* pSheet = GetParam().Open(m_Holder, Parts(), &owner);
    ASSERT_NE(nullptr, pSheet);
    Loop();
    RECT rc = {};
    GetWindowRect(pSheet->m_hWnd, &rc);
    EXPECT_GE(rc.left, area.Left);
    EXPECT_LE(rc.right, area.Right);
    EXPECT_LE(rc.bottom, area.Bottom);
    SendMessageW(pSheet->m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Loop();
    owner.m_hWnd = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Sheets, EntitySheetsTest,
                         ::testing::Values(sSheetCase{"Block", OpenBlock}, sSheetCase{"Chara", OpenChara}, sSheetCase{"Item", OpenItem}),
                         [](const ::testing::TestParamInfo<sSheetCase>& info) { return info.param.Name; });

}  // namespace
