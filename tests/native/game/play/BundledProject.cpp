// Kept apart from the play tests: the sample's headers name command kinds
// of their own.

#include "BundledProject.h"

#include <algorithm>
#include <filesystem>

#include "data/project/ProjectContextSetup.h"
#include "data/records/ProjectContext.h"
#include "sample/SampleProject.h"

namespace fs = std::filesystem;

namespace {

// The tables name their files from the project's folder.
bool LoadTables(cDatabase& database, const std::string& folder)
{
    // The working directory belongs to the whole process, so it is put back right after the load
    // and before the result is looked at; a failed load then restores it too.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const eLoadResult result = database.LoadForPlay();
    fs::current_path(before);
    return result == eLoadResult::Loaded;
}

}  // namespace

sBundledProject LoadBundledProject()
{
    sBundledProject project;
    project.Folder = std::make_unique<cTempDir>();
    sSampleConfig config;
    config.Folder = project.Folder->Path();
    if (WriteSampleProject(config) != eSampleResult::Ok || !LoadTables(project.Database, project.Folder->Path())) {
        return project;
    }
    cProjectContext context;
    // The row counts come from the loaded tables, so this must follow LoadTables; the scope then
    // has to stay alive while the stages are read.
    SetContextRowCounts(context, project.Database);
    cProjectContextScope scope(context);
    const fs::path data = fs::path(project.Folder->Path()) / "data";
    if (project.CommonPalette.Load((data / "CommonPalette.cplt4").string()) != eLoadResult::Loaded) {
        return project;
    }
    for (const auto& entry : fs::directory_iterator(data / "stg4")) {
        const std::string name = entry.path().filename().string();
        // The suffix may stand anywhere in the name, while rfind from position 0 drops only names
        // that begin with "Default".
        if (entry.is_regular_file() && name.find(".stg4_533") != std::string::npos && name.rfind("Default", 0) != 0) {
            project.StagePaths.push_back(entry.path().string());
        }
    }
    // A directory is listed in no set order. Sorting gives each stage a fixed index, which the
    // tests use to pair stages with their key runs.
    std::sort(project.StagePaths.begin(), project.StagePaths.end());
    for (const std::string& path : project.StagePaths) {
        project.Stages.emplace_back();
        if (project.Stages.back().Load(path) != eLoadResult::Loaded) {
            // One failed stage empties the list, so callers get either all stages or none;
            // StagePaths stays filled.
            project.Stages.clear();
            return project;
        }
    }
    return project;
}
