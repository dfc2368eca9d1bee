// Programs for the string-table reader, from the tests' program builder:
// 32- and 64-bit programs with string tables of one and of several blocks
// and languages, and one without a string table.

#include "seeds/SeedSink.h"
#include "support/PeImageBuilder.h"

void WriteProgramStringsSeeds(cSeedSink& sink)
{
    const std::vector<sPeString> several = {{1, u"GAME"}, {0, u"zero"}, {17, u"next"}, {1, u"ja", 0x411}};
    sink.Add("game32", BuildPeImage({{1, u"GAME"}}, false));
    sink.Add("game64", BuildPeImage({{1, u"GAME"}}, true));
    sink.Add("several", BuildPeImage(several, false));
    sink.Add("no-strings", BuildPeImage(std::vector<uint8_t>(16, 0), false));
}
