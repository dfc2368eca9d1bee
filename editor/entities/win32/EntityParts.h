#pragma once
// What the block, character and item data editors work with: the editor's
// parts (the project with the stage document, the images, the
// application), what the data editors keep between them for the editor's
// run, and the dialogs of the flow editors. The program hands them to every
// data editor it opens; a sheet hands them to its pages.

#include "editor/entities/CondText.h"
#include "editor/entities/DataEdit.h"
#include "editor/entities/win32/EntityHooks.h"
#include "editor/stage/win32/EditorParts.h"

struct sEntityParts {
    const sEditorParts& Editor;
    sDataEditorMemory& Memory;
    const sEntityHooks& Hooks;

    // The names a page's condition lines show: the project's variables and
    // the subjects of the editor (HeroSubjectSystemNames for blocks and
    // items, SubjectSystemNames for characters).
    sCondTextNames CondNames(const cNameList& subjects) const
    {
        return {&Editor.Project.m_VarNames, &Editor.Project.m_Stage.m_VarNames, &subjects};
    }
};
