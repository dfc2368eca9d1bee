// Lines of the expression language built from its vocabulary, and that
// vocabulary (names, operators, punctuation) as the dictionary: for the
// editor's checker and for the game's code run alike.

#include "data/expression/ExprVocabulary.h"
#include "seeds/SeedSink.h"

namespace {

// Copies the list into strings, so that callers can index the words, wrap on their count and join
// them with +.
std::vector<std::string> Names(const cNameList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) {
        names.emplace_back(list.Name(i));
    }
    return names;
}

// The seed is the text's bytes alone, with no line end or terminating zero added.
void AddLine(cSeedSink& sink, const std::string& name, const std::string& line)
{
    sink.Add(name, std::vector<uint8_t>(line.begin(), line.end()));
}

void AddExpressionSeeds(cSeedSink& sink)
{
    const std::vector<std::string> objects = Names(ExprObjectNames);
    const std::vector<std::string> statuses = Names(ExprCharaVarNames);
    const std::vector<std::string> systemValues = Names(ExprSystemValueNames);
    const std::vector<std::string> kinds = Names(ExprVarKindLetters);
    const std::string rand = ExprFunctionNames.Name(0);

    for (const std::vector<std::string>* list : {&objects, &statuses, &systemValues, &kinds}) {
        for (const std::string& word : *list) {
            sink.Keyword(word);
        }
    }
    sink.Keyword(rand);
    for (const ExprOperatorEntry& op : ExprOperatorTable) {
        sink.Keyword(op.szName);
        // Once more with a space on each side, as the seed lines write an operator.
        sink.Keyword(std::string(" ") + op.szName + " ");
    }
    for (const char* szWord : {"(", ")", ",", ".", " ", "0", "-1", "255", "256", "2147483647", "-2147483648"}) {
        sink.Keyword(szWord);
    }

    // Every character status, of an object and of the subject itself,
    // assigned through each operator in turn from a system value or a
    // variable.
    for (size_t i = 0; i < statuses.size(); ++i) {
        // Find gets 1 to 5 in turn (i = 4 gives 5, i = 5 gives 1 again) and its result is
        // dereferenced unchecked, so the table must have an entry for each.
        const ExprOperatorEntry& op = *ExprOperatorTable.Find(static_cast<int32_t>(1 + i % 5));
        // The remainders wrap the shorter lists, which must not be empty. With i = 0 this is
        // object 0's status 0, assigned from object 1's system value 0, operator 1 and the number
        // 1.
        AddLine(sink, "status-" + statuses[i],
                objects[i % objects.size()] + "." + statuses[i] + " = " + objects[(i + 1) % objects.size()] +
                    "." + systemValues[i % systemValues.size()] + " " + op.szName + " " + std::to_string(i + 1));
        AddLine(sink, "own-" + statuses[i],
                statuses[i] + " = " + statuses[i] + " " + op.szName + " " + kinds[i % kinds.size()] +
                    std::to_string(i + 1));
    }
    for (const std::string& name : systemValues) {
        // The two factors multiply to 4294967296, one more than 32 bits can hold.
        AddLine(sink, "system-" + name, name + " = " + name + " * 65536 * 65536");
    }
    AddLine(sink, "variables", kinds[0] + "5 = " + kinds[1] + "12 * (" + kinds[0] + "1 - 3) % 7");
    AddLine(sink, "variable-range", kinds[0] + "0 = " + kinds[1] + "256 + " + kinds[1] + "255");
    AddLine(sink, "rand", "my.v1 = " + rand + "(1, " + rand + "(2, 6)) + (4 / 2)");
    // The bounds lie 4294967295 apart, which a signed 32-bit difference cannot hold.
    AddLine(sink, "rand-extremes", kinds[1] + "255 = " + rand + "(-2147483648, 2147483647) % -1");
    AddLine(sink, "nested", "((((1 + 2) * 3) - 4) / 5)");
    // The quotient would be 2147483648, one above the largest signed 32-bit value.
    AddLine(sink, "negative", "-2147483648 / -1 + -5 - -3");
    AddLine(sink, "divide-by-zero", "10 / (2 - 2)");
    AddLine(sink, "assign-to-sum", kinds[0] + "1 + 2 = 5");
    AddLine(sink, "unknown", "foo.bar = x(1");
    // The two bytes are one Shift-JIS character whose second byte is a backslash.
    AddLine(sink, "double-byte", kinds[0] + "\x95\x5C = (1)");
}

}  // namespace

void WriteExpressionSeeds(cSeedSink& sink)
{
    AddExpressionSeeds(sink);
}

// Shares its lines and keywords with the other writer, so a change to AddExpressionSeeds alters
// both sets.
void WriteCodeRunSeeds(cSeedSink& sink)
{
    AddExpressionSeeds(sink);
}
