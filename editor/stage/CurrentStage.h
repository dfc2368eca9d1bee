#pragma once
// The editor's state around the current stage document: the file it is kept
// in, whether it has unsaved changes, the records being placed and the
// cursor. The stage editor builds the rest of its editing state on this.

#include <cstdint>
#include <string>

#include "data/stage/Stage.h"

class cCurrentStage {
public:
    cCurrentStage() { ResetEditState(); }

    void ResetEditState();
    // Saves the document to the open stage's file. Only a file written whole
    // counts as saved; after a failure the document stays modified.
    bool SaveStage(cStage& stage);
    // Opens a stage file; once loaded it becomes the open stage, unmodified.
    eLoadResult LoadStage(cStage& stage, const std::string& path);

    std::string m_FilePath;
    bool m_bModified = false;
    cEdBlock m_Block;   // the records being placed
    cEdChara m_Chara;
    cEdItem m_Item;
    int32_t m_CursorX = 0;
    int32_t m_CursorY = 0;
};
