// Writes the seed files of the program-string fuzz target into the folder
// given: 32- and 64-bit programs with string tables of one and of several
// blocks and languages, and one without a string table.

#include <cstdio>
#include <string>
#include <vector>

#include "SeedWrite.h"
#include "tests/support/PeImageBuilder.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<sPeString> several = {{1, u"GAME"}, {0, u"zero"}, {17, u"next"}, {1, u"ja", 0x411}};
    bool bOk = WriteSeedFile(folder + "/game32", BuildPeImage({{1, u"GAME"}}, false));
    bOk = WriteSeedFile(folder + "/game64", BuildPeImage({{1, u"GAME"}}, true)) && bOk;
    bOk = WriteSeedFile(folder + "/several", BuildPeImage(several, false)) && bOk;
    bOk = WriteSeedFile(folder + "/no_strings", BuildPeImage(std::vector<uint8_t>(16, 0), false)) && bOk;
    return bOk ? 0 : 1;
}
