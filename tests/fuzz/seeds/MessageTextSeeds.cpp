// Message texts with references of every kind and option, in plain and
// double-byte text, over several lines.

#include <string>
#include <vector>

#include "seeds/SeedSink.h"

void WriteMessageTextSeeds(cSeedSink& sink)
{
    const std::vector<std::string> seeds = {
        "#C1_3z.",
        "#C1_3.",
        "#S2_2zp.",
        "#s7_9zp",
        "\x82\xa0#C255.\n\x82\xa2#S7_5z.\n",
        "#C0.#C256.#X1.#.",
        "HP #C1 / #C255_9.",
        "\x81\x94" "C1.#c1_1p.",
        "\n\n\nline\n\n",
    };
    int n = 0;
    for (const std::string& seed : seeds) {
        sink.Add("text" + std::to_string(n++), std::vector<uint8_t>(seed.begin(), seed.end()));
    }
}
