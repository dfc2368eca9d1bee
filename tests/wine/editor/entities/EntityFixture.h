#pragma once
// The bundled project loaded into the test's own editor parts, with its
// first stage open as the stage document the data editors work on, and the
// data editors' memory and hooks of the test.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/entities/win32/EntityParts.h"
#include "editor/stage/StageDocument.h"
#include "framework/win32/App.h"
#include "support/TestFiles.h"
#include "wine/editor/EditorHere.h"

class cEntityWineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects a combo's position as the user would (the page hears it).
    static void ChooseCombo(HWND hPage, int id, int position);
    static void TypeText(HWND hPage, int id, const std::string& text);
    static void Click(HWND hPage, int id);
    // A check box ticked or cleared by a click.
    static void Tick(HWND hPage, int id, bool bTicked);
    // A command of a list's menu chosen, the list given the focus first as
    // a right click gives it (the page hears it).
    static void MenuCommand(HWND hPage, int listId, int id);
    // Selects one line of an extended-selection list as a click does.
    static void SelectLine(HWND hPage, int id, int line);
    // The lines of a list, its end line included.
    static int LineCount(HWND hPage, int id);
    static int ComboPosition(HWND hPage, int id);
    static bool IsEnabledItem(HWND hPage, int id);
    static bool IsVisibleItem(HWND hPage, int id);
    static std::string ItemText(HWND hPage, int id);
    void Loop(int rounds = 4);
    sEntityParts Parts() { return {m_Editor.Parts(), m_Memory, m_Hooks}; }

    cTempDir m_Dir;
    WCHAR m_OldFolder[MAX_PATH] = {};
    cEditorHere m_Editor;
    cApp& m_App = m_Editor.App();
    sStageDocument* m_pDoc = &m_Editor.Doc();
    sDataEditorMemory m_Memory;
    sEntityHooks m_Hooks;
};
