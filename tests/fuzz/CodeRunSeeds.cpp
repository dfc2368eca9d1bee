// Writes the seed lines of the code fuzz target into the folder given: the
// language's examples, every name of its tables assigned through each
// operator, groups, rand and the extremes of its integers.

#include <cstdio>
#include <string>
#include <vector>

#include "data/expression/ExprVocabulary.h"

namespace {

bool Write(const std::string& path, const std::string& text)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        return false;
    }
    const bool bOk = std::fwrite(text.data(), 1, text.size(), fp) == text.size();
    // The close comes first in the expression, so the file is closed even after a short write, and
    // a failure to flush at close also counts as a failed write.
    return std::fclose(fp) == 0 && bOk;
}

std::vector<std::string> Names(const cNameList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) {
        names.emplace_back(list.Name(i));
    }
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<std::string> objects = Names(ExprObjectNames);
    const std::vector<std::string> statuses = Names(ExprCharaVarNames);
    const std::vector<std::string> system = Names(ExprSystemValueNames);
    const std::vector<std::string> kinds = Names(ExprVarKindLetters);
    const std::string rand = ExprFunctionNames.Name(0);

    // Several lines sit at the edge of 32-bit integers: -2147483648 / -1 would be 2147483648, one
    // more than the largest value.
    std::vector<std::string> lines = {
        "hp = hp + 10",
        "sys.time = tg.v3",
        "C5 = " + rand + "(0,5)",
        "C1 = (1 + 2) * 3",
        "S255 = " + rand + "(-2147483648, 2147483647) % -1",
        "C1 = -2147483648 / -1",
        "mhp = 10",
        "life = 5",
        "C1 + 2 = 5",
        "pl.sight = 3",
        "C0 = S256",
    };
    // The remainders cycle operators, objects and kinds at different rates to vary the pairings.
    // For i = 7 the operator key is 1 + 7 % 5 = 3, the object is objects[1] and the operand is
    // kinds[1] followed by 8. This needs at least three object names, two kind letters and
    // operator keys 1 to 5 in the table.
    for (size_t i = 0; i < statuses.size(); ++i) {
        const ExprOperatorEntry& op = *ExprOperatorTable.Find(static_cast<int32_t>(1 + i % 5));
        lines.push_back(objects[i % 3] + "." + statuses[i] + " = " + statuses[i] + " " + op.szName + " " +
                        kinds[i % 2] + std::to_string(i + 1));
    }
    for (const std::string& name : system) {
        // 65536 * 65536 is 2^32, so any non-zero integer value leaves the 32-bit range here.
        lines.push_back(name + " = " + name + " * 65536 * 65536");
    }
    bool bOk = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Write stands left of &&, so one failed file does not stop the rest from being written.
        bOk = Write(folder + "/line" + std::to_string(i), lines[i]) && bOk;
    }

    return bOk ? 0 : 1;
}
