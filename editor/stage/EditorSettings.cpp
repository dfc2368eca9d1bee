#include "editor/stage/EditorSettings.h"

#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"

bool LoadEditorConfig(cEditConfig& config)
{
    return config.Load(ProjectPaths[kPathEditConfig]) == eLoadResult::Loaded;
}

bool SaveEditorConfig(cEditConfig& config)
{
    return SaveRecordFile(config, ProjectPaths[kPathEditConfig]).Ok();
}
