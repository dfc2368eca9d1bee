#include "data/files/ProjectFileLoad.h"

#include "data/files/DataPrompt.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

eLoadResult LoadReported(const sFileActions& actions, const std::string& path, const sFallbackPolicy& policy,
                         cDataPrompt* pPrompt)
{
    const eLoadResult result = actions.Load(path, policy.Read);
    if (result == eLoadResult::Damaged) {
        ReportDamagedFile(path, pPrompt);
    }
    return result;
}

}  // namespace

sFallbackResult LoadWithFallback(const std::string& dataPath, const std::string& defaultPath,
                                 const sFileActions& actions, const sFallbackPolicy& policy, cDataPrompt* pPrompt)
{
    sFallbackResult result;
    result.Data = LoadReported(actions, dataPath, policy, pPrompt);
    if (result.Data == eLoadResult::Loaded) {
        result.Source = eFileSource::Data;
        return result;
    }
    if (policy.bUseDefault && LoadReported(actions, defaultPath, policy, pPrompt) == eLoadResult::Loaded) {
        result.Source = eFileSource::Default;
    } else if (policy.bUseBuiltIn) {
        // Without a BuiltIn action the source is still set to BuiltIn, so the contents held now
        // can be written back.
        if (actions.BuiltIn) {
            actions.BuiltIn();
        }
        result.Source = eFileSource::BuiltIn;
    }
    if (policy.bWriteBack && result.Source != eFileSource::None && result.Data != eLoadResult::Damaged) {
        result.bWritten = actions.Save(dataPath).Ok();
    }
    return result;
}

void ReportDamagedFile(const std::string& path, cDataPrompt* pPrompt)
{
    std::string text;
    FormatString(text, "%s のロードに失敗！", path.c_str());
    const sFileResult why = WhyNotLoaded(eLoadResult::Damaged, path);
    ReportLogText(FailureLine(text, why));
    if (pPrompt) {
        pPrompt->ShowError(FailureText(text, why));
    }
}
