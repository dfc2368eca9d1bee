#include "editor/stage/EditorSettings.h"

#include "data/files/ProjectPaths.h"

bool LoadEditorConfig(cEditConfig& config)
{
    return config.Load(ProjectPaths[kPathEditConfig]) == eLoadResult::Loaded;
}

bool SaveEditorConfig(cEditConfig& config)
{
    return config.Save(ProjectPaths[kPathEditConfig]);
}
