// OGG Vorbis files: the tone files oggenc made at build time (mono and
// stereo), each with the comment header replaced by one with comments, the
// files that once broke the decoder, and the magic strings of Ogg pages and
// Vorbis headers.

#include <string>

#include "seeds/SeedSink.h"
#include "support/OggBuilder.h"
#include "support/TestFiles.h"

void WriteOggSeeds(cSeedSink& sink)
{
    for (const char* name : {kToneMonoOgg, kToneStereoOgg}) {
        const std::vector<uint8_t> tone = ReadFileBytes(std::string(MQ_OGG_TONES) + "/" + name);
        sOggParts parts;
        if (!SplitOgg(tone, parts)) {
            SeedFailure(sink.Target(), std::string("cannot read ") + name);
        }
        sink.Add(name, tone);
        parts.Comment = CommentPacket("Marrowquill", {"TITLE=tone", "ARTIST=tests", "LOOPSTART=0"});
        sink.Add(std::string("comments-") + name, JoinOgg(parts));
        for (const sHostileOggCase& hostile : kHostileOggs) {
            const std::vector<uint8_t> file = MakeHostileOgg(hostile.Kind, tone);
            if (!file.empty()) {  // not every case can be made from every file
                sink.Add(std::string(hostile.szName) + "-" + name, file);
            }
        }
    }
    for (const char* word : {"OggS", "\x01vorbis", "\x03vorbis", "\x05vorbis", "BCV"}) {
        sink.Keyword(word);
    }
}
