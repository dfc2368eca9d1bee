#pragma once
// The row numbers play looks up in the database whatever they are: a
// character's animation set, the set a command changes to, the animation a
// command runs and a sword's type. Every other number play looks up only
// when it is not 0, which stands for none. The records' check brings each
// number to a row of its table as the records are read, which it cannot
// where a table has no rows at all (a file written elsewhere): play would
// end the game at its first look with nothing but the index in the report
// log. A stage read for play is refused before that, naming the record and
// the file that holds it.

#include <optional>
#include <string>

#include "data/database/DbTable.h"
#include "data/records/ProjectContext.h"

class cStage;

// A number play would look up past its table's end.
struct sMissingRow {
    std::string File;    // the stage file, or the common palette's
    std::string Record;  // the record and which of its numbers
    eDbTable Table = eDbTable::AnimeSet;
    int32_t Row = 0;
};

// The first such number among the characters and items of the stage (its
// layers and its palette) and of the common palette, in that order; none
// when play finds every row it looks up.
std::optional<sMissingRow> FindMissingRow(const cStage& stage, const std::string& stagePath,
                                          const cProjectContext& context);

// Why the stage cannot be played, in the player's words.
std::string MissingRowReason(const sMissingRow& missing, const cProjectContext& context);
