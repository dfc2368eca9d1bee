#pragma once
// What one run of the editor keeps of its project: the project's data with
// the stage in edit and its undo history (its context installed on the
// user-interface thread for the session's life), the map cursor, the
// test-play state, what the data editors keep between them, the world
// map's editing state, and the settings windows and data editors open
// beside the stage editor. The editor program owns the one session.

#include "data/records/ProjectContext.h"
#include "editor/entities/DataEdit.h"
#include "editor/shell/win32/SettingsWindows.h"
#include "editor/stage/CurrentStage.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/TestPlay.h"
#include "editor/world/WorldMapDoc.h"

class cEditorProgram;

class cEditorSession {
public:
    explicit cEditorSession(cEditorProgram& program);
    cEditorSession(const cEditorSession&) = delete;
    cEditorSession& operator=(const cEditorSession&) = delete;

    cProjectData& Project() { return m_Project; }
    sMapCursor& Cursor() { return m_Cursor; }
    cTestPlayState& TestPlay() { return m_TestPlay; }
    sDataEditorMemory& DataEditors() { return m_DataEditors; }
    cWorldMapDoc& WorldMap() { return m_WorldMap; }
    cSettingsWindows& Windows() { return m_Windows; }

private:
    cProjectData m_Project;
    cProjectContextScope m_ContextScope{m_Project.m_Context};
    sMapCursor m_Cursor;
    cTestPlayState m_TestPlay;
    sDataEditorMemory m_DataEditors;
    cWorldMapDoc m_WorldMap;
    // Last: the windows go before what they edit.
    cSettingsWindows m_Windows;
};
