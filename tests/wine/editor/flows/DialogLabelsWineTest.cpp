// Every label of the programs' dialogs reads whole: each dialog template and
// property page of Editor.exe and Game.exe is created from the program file
// itself (a page on a property sheet, which gives it the room of its own
// font's measure), and each static, button, check box, radio button and
// group box text is measured with the font the control was given and laid
// out as the control lays it out, against the room the control has; no
// control reaches past its dialog or page. The choosers, whose buttons are
// captioned at run time, are opened for real. A small template with one
// clipped check box shows the measure sees a clipped label.

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "controls/EditContext.h"
#include "data/records/EdCommand.h"
#include "data/records/EdCond.h"
#include "editor/flows/win32/FlowDialogs.h"
#include "framework/win32/App.h"
#include "framework/win32/SheetFit.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ChildProcess.h"
#include "FlowsTestIds.h"

namespace {

std::wstring WindowTextOf(HWND hWnd)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// How a control lays out its text: the DrawText flags, and the room its
// decoration takes from the client rectangle on the left and the right.
struct sTextLayout {
    bool bText = false;
    UINT Format = 0;
    int Left = 0;
    int Right = 0;
};

sTextLayout StaticLayout(LONG style)
{
    sTextLayout layout;
    layout.bText = true;
    switch (style & SS_TYPEMASK) {
    case SS_LEFT: layout.Format = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK; break;
    case SS_CENTER: layout.Format = DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK; break;
    case SS_RIGHT: layout.Format = DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK; break;
    case SS_SIMPLE: layout.Format = DT_LEFT | DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: layout.Format = DT_LEFT | DT_EXPANDTABS; break;
    default: layout.bText = false; break;  // pictures, frames, owner drawn
    }
    if (style & SS_CENTERIMAGE) {
        layout.Format = (layout.Format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    }
    if (style & SS_NOPREFIX) {
        layout.Format |= DT_NOPREFIX;
    }
    return layout;
}

// The box of a check box or radio button and the gap after it (half a
// digit), the edge and focus frame of a push button, the frame of a group
// box.
sTextLayout ButtonLayout(LONG style, HDC hdc)
{
    sTextLayout layout;
    if (style & (BS_BITMAP | BS_ICON)) {
        return layout;
    }
    layout.bText = true;
    layout.Format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        layout.Left = layout.Right = GetSystemMetrics(SM_CXEDGE) + 1;
        break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        INT digit = 0;
        GetCharWidthW(hdc, L'0', L'0', &digit);
        layout.Left = GetSystemMetrics(SM_CXMENUCHECK) + digit / 2;
        break;
    }
    case BS_GROUPBOX:
        layout.Left = layout.Right = 7;
        layout.Format = DT_SINGLELINE;
        break;
    default: layout.bText = false; break;  // owner drawn and the like
    }
    return layout;
}

// "id 1024 "継承→": needs 36 x 12, has 29 x 15" for a text that does not
// fit its control; empty when it fits or the control shows no text.
std::string ClippedText(HWND hCtrl)
{
    const std::wstring text = WindowTextOf(hCtrl);
    wchar_t className[32] = {};
    GetClassNameW(hCtrl, className, 32);
    const bool bStatic = lstrcmpiW(className, L"Static") == 0;
    if (text.empty() || (!bStatic && lstrcmpiW(className, L"Button") != 0)) {
        return {};
    }
    HDC hdc = GetDC(hCtrl);
    HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
    const LONG style = GetWindowLongW(hCtrl, GWL_STYLE);
    const sTextLayout layout = bStatic ? StaticLayout(style) : ButtonLayout(style, hdc);
    RECT client = {};
    GetClientRect(hCtrl, &client);
    const int width = client.right - layout.Left - layout.Right;
    RECT needed = {0, 0, width, 0};
    if (layout.bText) {
        DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &needed, layout.Format | DT_CALCRECT);
    }
    SelectObject(hdc, hOld);
    ReleaseDC(hCtrl, hdc);
    if (!layout.bText || (needed.right <= width && needed.bottom <= client.bottom)) {
        return {};
    }
    return "id " + std::to_string(GetDlgCtrlID(hCtrl)) + " \"" + WideToUtf8(text) + "\": needs " +
           std::to_string(needed.right) + " x " + std::to_string(needed.bottom) + ", has " + std::to_string(width) +
           " x " + std::to_string(client.bottom);
}

// A control that its dialog (a page: the room its sheet gives it) cuts
// off; empty when the control lies inside.
std::string CutOff(HWND hCtrl)
{
    HWND hParent = GetParent(hCtrl);
    RECT room = {};
    RECT place = {};
    GetClientRect(hParent, &room);
    GetWindowRect(hCtrl, &place);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&place), 2);
    if (place.left >= 0 && place.top >= 0 && place.right <= room.right && place.bottom <= room.bottom) {
        return {};
    }
    return "id " + std::to_string(GetDlgCtrlID(hCtrl)) + " \"" + WideToUtf8(WindowTextOf(hCtrl)) + "\": reaches " +
           std::to_string(place.right) + ", " + std::to_string(place.bottom) + " of " + std::to_string(room.right) +
           " x " + std::to_string(room.bottom);
}

// What a walk over dialogs found: texts their controls clip, and controls
// their dialog (or page) cuts off, each line naming the dialog.
struct sFaults {
    std::vector<std::string> Clipped;
    std::vector<std::string> CutOff;
};

void CollectFaults(HWND hDlg, const std::string& prefix, sFaults& found)
{
    for (HWND hCtrl = GetWindow(hDlg, GW_CHILD); hCtrl; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT)) {
        if ((GetWindowLongW(hCtrl, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;  // hidden by its dialog
        }
        if (std::string fault = ClippedText(hCtrl); !fault.empty()) {
            found.Clipped.push_back(prefix + fault);
        }
        if (std::string fault = CutOff(hCtrl); !fault.empty()) {
            found.CutOff.push_back(prefix + fault);
        }
    }
}

INT_PTR CALLBACK BareDialogProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}

// A template's style (the extended layout starts with version 1 and 0xFFFF).
DWORD* StyleOf(DLGTEMPLATE* pTemplate)
{
    auto* pWords = reinterpret_cast<WORD*>(pTemplate);
    return reinterpret_cast<DWORD*>(pWords[0] == 1 && pWords[1] == 0xFFFF ? pWords + 6 : pWords);
}

bool IsPage(const DLGTEMPLATE* pTemplate)
{
    DWORD style = 0;
    memcpy(&style, StyleOf(const_cast<DLGTEMPLATE*>(pTemplate)), sizeof style);
    return (style & WS_CHILD) != 0;
}

// The sheets of the walk stay hidden.
int CALLBACK HiddenSheet(HWND, UINT msg, LPARAM lParam)
{
    if (msg == PSCB_PRECREATE) {
        *StyleOf(reinterpret_cast<DLGTEMPLATE*>(lParam)) &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    return 0;
}

// Creates every dialog template of a module with no code behind it (a page
// on a sheet of its own, fitted to it as the programs' sheets are) and
// collects its faults; the count of templates goes to *pTemplates.
class cTemplateWalk {
public:
    explicit cTemplateWalk(HMODULE hModule) : m_hModule(hModule)
    {
        m_hHost = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    }
    ~cTemplateWalk() { DestroyWindow(m_hHost); }

    sFaults Run(int* pTemplates)
    {
        m_Templates = 0;
        m_Found = {};
        EnumResourceNamesW(m_hModule, MAKEINTRESOURCEW(5) /* RT_DIALOG */, &cTemplateWalk::OnTemplate,
                           reinterpret_cast<LONG_PTR>(this));
        *pTemplates = m_Templates;
        return m_Found;
    }

    // One template, by its number.
    sFaults RunOne(int id)
    {
        m_Found = {};
        OnTemplate(m_hModule, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id), reinterpret_cast<LONG_PTR>(this));
        return m_Found;
    }

private:
    // The dialog, or the page and its sheet (to be destroyed in its place).
    struct sShown {
        HWND hDialog = nullptr;
        HWND hOwner = nullptr;
    };

    sShown Show(HMODULE hModule, const DLGTEMPLATE* pTemplate) const
    {
        sShown shown;
        if (!IsPage(pTemplate)) {
            shown.hDialog = CreateDialogIndirectParamW(hModule, pTemplate, m_hHost, &BareDialogProc, 0);
            shown.hOwner = shown.hDialog;
            return shown;
        }
        PROPSHEETPAGEW page = {};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DLGINDIRECT;
        page.hInstance = hModule;
        page.pResource = pTemplate;
        page.pfnDlgProc = &BareDialogProc;
        PROPSHEETHEADERW header = {};
        header.dwSize = sizeof header;
        header.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_USECALLBACK;
        header.pfnCallback = &HiddenSheet;
        header.hwndParent = m_hHost;
        header.nPages = 1;
        header.ppsp = &page;
        shown.hOwner = reinterpret_cast<HWND>(PropertySheetW(&header));
        shown.hDialog = shown.hOwner ? PropSheet_GetCurrentPageHwnd(shown.hOwner) : nullptr;
        if (shown.hDialog) {
            FitSheetToPages(shown.hOwner, {pTemplate});
        }
        return shown;
    }

    static BOOL CALLBACK OnTemplate(HMODULE hModule, LPCWSTR, LPWSTR name, LONG_PTR param)
    {
        auto* pWalk = reinterpret_cast<cTemplateWalk*>(param);
        const std::string label =
            IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name)) : WideToUtf8(name);
        HRSRC hInfo = FindResourceW(hModule, name, MAKEINTRESOURCEW(5));
        const auto* pTemplate =
            hInfo ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(hModule, hInfo))) : nullptr;
        const sShown shown = pTemplate ? pWalk->Show(hModule, pTemplate) : sShown{};
        if (!shown.hDialog) {
            pWalk->m_Found.CutOff.push_back("template " + label + ": not created");
            return TRUE;
        }
        ++pWalk->m_Templates;
        CollectFaults(shown.hDialog, "template " + label + ", ", pWalk->m_Found);
        DestroyWindow(shown.hOwner);
        return TRUE;
    }

    HMODULE m_hModule;
    HWND m_hHost = nullptr;
    int m_Templates = 0;
    sFaults m_Found;
};

class cProgramResources {
public:
    explicit cProgramResources(const char* path)
        : m_hModule(LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
    }
    ~cProgramResources()
    {
        if (m_hModule) {
            FreeLibrary(m_hModule);
        }
    }
    HMODULE Module() const { return m_hModule; }

private:
    HMODULE m_hModule;
};

struct sProgramCase {
    const char* Name;
    const char* Path;
    int MinTemplates;  // the program's dialogs, so that a walk that reads none fails
};

// One walk per program, shared by its tests.
const sFaults& ProgramFaults(const sProgramCase& program, int* pTemplates)
{
    static std::map<std::string, std::pair<sFaults, int>> s_Walks;
    auto found = s_Walks.find(program.Name);
    if (found == s_Walks.end()) {
        cProgramResources resources(program.Path);
        std::pair<sFaults, int> walk;
        if (resources.Module()) {
            walk.first = cTemplateWalk(resources.Module()).Run(&walk.second);
        }
        found = s_Walks.emplace(program.Name, walk).first;
    }
    *pTemplates = found->second.second;
    return found->second.first;
}

class DialogLabelsWineTest : public testing::TestWithParam<sProgramCase> {};

TEST_P(DialogLabelsWineTest, EveryTextFitsItsControl)
{
    int templates = 0;
    const sFaults& faults = ProgramFaults(GetParam(), &templates);
    ASSERT_GE(templates, GetParam().MinTemplates) << GetParam().Path;
    EXPECT_TRUE(faults.Clipped.empty()) << JoinLines(faults.Clipped);
}

TEST_P(DialogLabelsWineTest, EveryControlLiesInsideItsDialogOrPage)
{
    int templates = 0;
    const sFaults& faults = ProgramFaults(GetParam(), &templates);
    ASSERT_GE(templates, GetParam().MinTemplates) << GetParam().Path;
    EXPECT_TRUE(faults.CutOff.empty()) << JoinLines(faults.CutOff);
}

INSTANTIATE_TEST_SUITE_P(Programs, DialogLabelsWineTest,
                         testing::Values(sProgramCase{"Editor", MQ_EDITOR_EXE, 90},
                                         sProgramCase{"Game", MQ_GAME_EXE, 2}),
                         [](const testing::TestParamInfo<sProgramCase>& info) { return info.param.Name; });

// The measure itself: "継承→" in a check box 30 units wide loses its arrow,
// in one 40 units wide it fits.
TEST(DialogLabelsMeasureWineTest, AClippedCheckBoxIsSeen)
{
    const std::vector<std::string> clipped =
        cTemplateWalk(GetModuleHandleW(nullptr)).RunOne(kClippedFixtureTemplate).Clipped;
    ASSERT_EQ(1u, clipped.size()) << JoinLines(clipped);
    EXPECT_NE(std::string::npos, clipped[0].find("id " + std::to_string(kClippedCheckId) + " ")) << clipped[0];
}

// The choosers' buttons, captioned by the choosers with the names of the
// kinds, read whole; each chooser is closed once measured.
struct sChooserCase {
    const char* Name;
    const char* Caption;
    INT_PTR (*Run)(cApp&, sEditContext&);
};

class ChooserLabelsWineTest : public testing::TestWithParam<sChooserCase> {};

TEST_P(ChooserLabelsWineTest, EveryButtonShowsItsKindWhole)
{
    cApp app;
    sEditContext request;
    request.bNew = true;
    sFaults found;
    bool bSeen = false;
    std::thread watcher([&] {
        HWND hChooser = WaitForWindow(GetParam().Caption);
        bSeen = hChooser != nullptr;
        if (hChooser) {
            CollectFaults(hChooser, "", found);
            PostMessageW(hChooser, WM_CLOSE, 0, 0);
        }
    });
    GetParam().Run(app, request);
    watcher.join();
    ASSERT_TRUE(bSeen);
    EXPECT_TRUE(found.Clipped.empty()) << JoinLines(found.Clipped);
}

INT_PTR RunCommands(cApp& app, sEditContext& request)
{
    cEdCommand cmd;
    request.pRecord = &cmd;
    cProjectData project;  // a new one
    int32_t lastStatus = -1;
    const sFlowEditing editing = EditorFlowEditing(project, lastStatus, eFlowOwner::Chara);
    return RunCommandChooser(nullptr, &app, request, editing, nullptr);
}

INT_PTR RunItemCommands(cApp& app, sEditContext& request)
{
    cEdCommand cmd;
    request.pRecord = &cmd;
    cProjectData project;  // a new one
    int32_t lastStatus = -1;
    const sFlowEditing editing = EditorFlowEditing(project, lastStatus, eFlowOwner::Item);
    return RunItemCommandChooser(nullptr, &app, request, editing, nullptr);
}

INT_PTR RunConds(cApp& app, sEditContext& request)
{
    cEdCond cond;
    request.pRecord = &cond;
    cProjectData project;  // a new one
    int32_t lastStatus = -1;
    const sFlowEditing editing = EditorFlowEditing(project, lastStatus, eFlowOwner::Chara);
    return RunCondChooser(nullptr, &app, request, editing, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Choosers, ChooserLabelsWineTest,
                         testing::Values(sChooserCase{"Commands", "コマンド", &RunCommands},
                                         sChooserCase{"ItemCommands", "コマンド", &RunItemCommands},
                                         sChooserCase{"Conditions", "条件", &RunConds}),
                         [](const testing::TestParamInfo<sChooserCase>& info) { return info.param.Name; });

}  // namespace
