#include "editor/stage/EditorSettings.h"

#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"

cEditConfig& EditorConfig()
{
    static cEditConfig s_Config;
    return s_Config;
}

bool LoadEditorConfig()
{
    return EditorConfig().Load(ProjectPaths[kPathEditConfig]) == eLoadResult::Loaded;
}

bool SaveEditorConfig()
{
    return SaveRecordFile(EditorConfig(), ProjectPaths[kPathEditConfig]).Ok();
}
