// System.dat as written now (one of them with music numbers beyond a small
// music table), and built by hand in every older layout down to version 0.

#include "data/project/SystemData.h"
#include "native/data/SystemDatLayout.h"
#include "seeds/SeedFiles.h"

void WriteSystemDataSeeds(cSeedSink& sink)
{
    cSystemData settings;
    settings.m_strTitle = "タイトル";
    AddWrittenFile(sink, RecordFileKind("written", settings));
    settings.m_nnBgm = {2, 5, 0, -1};
    AddWrittenFile(sink, RecordFileKind("music", settings));
    const sSeedFileKind kind = RecordFileKind("layout", cSystemData());
    AddEveryBuiltLayout(sink, kind, [](int32_t version) {
        sSysDat file = DefaultSysDat();
        file.version = version;
        return SysDatBytes(file);
    });
}
