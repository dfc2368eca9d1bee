#pragma once
// The bundled project in a folder of the test's own, loaded into the test's
// own editor parts as the editor loads it at start-up (data files,
// palettes, images), with that folder as the current folder; and what the
// tests do to the windows they open there: type into items, click buttons,
// run the application's loop.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/database/Database.h"
#include "framework/win32/App.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/WideText.h"
#include "sample/SampleProject.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"
#include "support/win32/UiHelpers.h"
#include "wine/editor/EditorHere.h"

class cBundledProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryW(MAX_PATH, m_OldFolder);
        sSampleConfig config;
        config.Folder = m_Dir.Path();
        std::string failed;
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        ASSERT_TRUE(m_Editor.Load(m_Prompt));
        ASSERT_TRUE(m_Prompt.m_Errors.empty()) << m_Prompt.m_Errors[0];
    }
    void TearDown() override { SetCurrentDirectoryW(m_OldFolder); }

    // What a user does to an item of a window.
    static void Type(HWND hDlg, int id, const std::string& text) { SetDlgItemString(hDlg, id, text); }
    static void Click(HWND hDlg, int id) { SendMessageW(GetDlgItem(hDlg, id), BM_CLICK, 0, 0); }
    static std::string ItemText(HWND hDlg, int id) { return TextOf(GetDlgItem(hDlg, id)); }
    static bool IsItemEnabled(HWND hDlg, int id) { return IsWindowEnabled(GetDlgItem(hDlg, id)) != FALSE; }
    static void SelectCombo(HWND hDlg, int id, int position)
    {
        SendDlgItemMessageW(hDlg, id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
    }
    // Selects one line of an extended-selection list as a click does.
    static void SelectLine(HWND hDlg, int id, int line)
    {
        HWND hList = GetDlgItem(hDlg, id);
        SendMessageW(hList, LB_SETSEL, FALSE, -1);
        SendMessageW(hList, LB_SETSEL, TRUE, line);
        SendMessageW(hList, LB_SETCARETINDEX, static_cast<WPARAM>(line), FALSE);
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    }
    // The lines of a list, its end line included.
    static int LineCount(HWND hDlg, int id)
    {
        return static_cast<int>(SendDlgItemMessageW(hDlg, id, LB_GETCOUNT, 0, 0));
    }
    static std::string Line(HWND hDlg, int id, int line)
    {
        wchar_t text[512] = {};
        SendDlgItemMessageW(hDlg, id, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
        return WideToCp932(text);
    }
    void Loop(int rounds = 5) { RunAppLoop(&m_Editor.App(), rounds, 10); }
    cDatabase& Db() { return m_Editor.Project().m_Database; }

    cTempDir m_Dir;
    WCHAR m_OldFolder[MAX_PATH] = {};
    cFakePrompt m_Prompt;
    cEditorHere m_Editor;
};
