// Arbitrary bytes as a line of code checked by the editor: the check ends,
// shows no message when it accepts and exactly one when it rejects, and gives
// the same answer twice.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/files/DataPrompt.h"
#include "data/expression/ExprChecker.h"

namespace {

class cCountingPrompt : public cDataPrompt {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowError(const std::string&) override { ++m_Errors; }

    int m_Errors = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    cCountingPrompt prompt;
    const int result = CheckExpression(text, 0, &prompt);
    if (prompt.m_Errors != (result == 1 ? 0 : 1)) {
        std::abort();
    }
    cExprChecker checker;
    if (checker.CheckExpression(text, 0) != result) {
        std::abort();
    }
    return 0;
}
