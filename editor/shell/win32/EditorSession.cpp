/*
 * Joins the session's members to their program.
 */
#include "editor/shell/win32/EditorSession.h"

#include "editor/shell/win32/EditorProgram.h"

// The program is still being constructed; its m_Config precedes m_Session.
cEditorSession::cEditorSession(cEditorProgram& program)
    : m_WorldMap(m_Project.m_WorldMap, program.Config()), m_Windows(program)
{
}
