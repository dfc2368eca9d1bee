// Lines of the expression language built from its vocabulary, and that
// vocabulary (names, operators, punctuation) as the dictionary.

#include "data/expression/ExprVocabulary.h"
#include "seeds/SeedSink.h"

namespace {

std::vector<std::string> Names(const cNameList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) {
        names.emplace_back(list.Name(i));
    }
    return names;
}

void AddLine(cSeedSink& sink, const std::string& name, const std::string& line)
{
    sink.Add(name, std::vector<uint8_t>(line.begin(), line.end()));
}

}  // namespace

void WriteExpressionSeeds(cSeedSink& sink)
{
    const std::vector<std::string> objects = Names(ExprObjectNames);
    const std::vector<std::string> charaVars = Names(ExprCharaVarNames);
    const std::vector<std::string> systemValues = Names(ExprSystemValueNames);
    const std::vector<std::string> kinds = Names(ExprVarKindLetters);
    const std::string function = Names(ExprFunctionNames).front();

    for (const std::vector<std::string>* list : {&objects, &charaVars, &systemValues, &kinds}) {
        for (const std::string& word : *list) {
            sink.Keyword(word);
        }
    }
    sink.Keyword(function);
    for (const ExprOperatorEntry& op : ExprOperatorTable) {
        sink.Keyword(op.szName);
        sink.Keyword(std::string(" ") + op.szName + " ");
    }
    for (const char* szWord : {"(", ")", ",", ".", " ", "0", "-1", "2147483647", "-2147483648"}) {
        sink.Keyword(szWord);
    }

    // Every character status of every object, assigned from a system value
    // through each operator in turn.
    for (size_t i = 0; i < charaVars.size(); ++i) {
        const ExprOperatorEntry& op = *ExprOperatorTable.Find(static_cast<int32_t>(1 + i % 5));
        const std::string line = objects[i % objects.size()] + "." + charaVars[i] + " = " +
                                 objects[(i + 1) % objects.size()] + "." +
                                 systemValues[i % systemValues.size()] + " " + op.szName + " " +
                                 std::to_string(i + 1);
        AddLine(sink, "status-" + charaVars[i], line);
    }
    AddLine(sink, "variables", kinds[0] + "5 = " + kinds[1] + "12 * (" + kinds[0] + "1 - 3) % 7");
    AddLine(sink, "rand", "my.v1 = " + function + "(1, " + function + "(2, 6)) + (4 / 2)");
    AddLine(sink, "nested", "((((1 + 2) * 3) - 4) / 5)");
    AddLine(sink, "negative", "-2147483648 / -1 + -5 - -3");
    AddLine(sink, "divide-by-zero", "10 / (2 - 2)");
    AddLine(sink, "unknown", "foo.bar = x(1");
    AddLine(sink, "double-byte", "C\x95\x5C = (1)");
}
