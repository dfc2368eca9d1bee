/*
 * Checks flow and command records: their bytes, the conversion of old versions, range repairs,
 * refusal of damaged data, deep copies, comparison and the checks against a project's tables. The
 * byte builders nest as the records do, since a flow holds commands and a command can carry
 * movement and shot records and further flows. Conversion tests run through tables of stored and
 * expected values, loading one record for each row. The later tests set up records directly and
 * give them a project context, either through a scope or as an argument.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/records/ProjectContext.h"
#include "data/records/EdFlow.h"
#include "RecordFixture.h"

namespace {

using Params = std::vector<int32_t>;

// Shot record of the current layout (58 members, 91 bytes): zeros but for
// its picture number (member 18, byte 29) and giant size (member 24, 1).
cByteBuilder ShotBytes(int16_t graphicNo)
{
    cByteBuilder b;
    // The picture number takes bytes 29 and 30, five zeros reach to byte 35, the giant size is
    // byte 36, and 54 zeros complete the 91. A change to one gap has to be balanced by another.
    return b.U32(58).Zeros(29).I16(graphicNo).Zeros(5).U8(1).Zeros(54).U32(0);
}

// Movement record of the current layout (32 members, 52 bytes) with its
// angle, angle per clone and mirror flag (members 3 to 5) set.
cByteBuilder MoveBytes(int16_t angle, int16_t anglePerClone, uint8_t mirror)
{
    cByteBuilder b;
    // The members up to the mirror flag take 1 + 1 + 2 + 2 + 1 = 7 bytes, and 45 zeros complete
    // the 52.
    return b.U32(32).U8(0).U8(0).I16(angle).I16(anglePerClone).U8(mirror).Zeros(45).U32(0);
}

// The defaults describe a new command, so a test sets just what it is about, and CommandBytes({})
// is what a fresh cEdCommand must save.
struct CommandSpec {
    uint8_t Table = 0;
    uint8_t Kind = 0;
    Params Values;
    int16_t Time = 0;
    int16_t SoundNo = 0;
    int16_t AnimeNo = 0;
    std::vector<uint8_t> Move;   // record bytes, empty when none
    std::vector<uint8_t> Shot;
    // Brings its own count in front, unlike Move and Shot, for which CommandBytes writes the
    // number.
    std::vector<uint8_t> Flows;  // the flow list bytes; empty means none
    const char* szText = "";
};

// A command as its layout gives it.
cByteBuilder CommandBytes(const CommandSpec& c)
{
    cByteBuilder b;
    // Eight members in 12 bytes. The seventh is 1, as a new command saves it.
    b.U32(8).U8(c.Table).U8(c.Kind).I16(c.Time).I16(0).U8(0).I16(c.SoundNo).U8(1).I16(c.AnimeNo);
    b.U32(1).Str(c.szText);
    // Each optional record has a 0 or 1 in front of it; after a 0 the empty vector adds no bytes.
    b.U32(c.Move.empty() ? 0 : 1).Raw(c.Move);
    b.U32(c.Shot.empty() ? 0 : 1).Raw(c.Shot);
    if (c.Flows.empty()) {
        b.U32(0);
    } else {
        b.Raw(c.Flows);
    }
    // The values are written as given, neither cut nor filled up to what the kind takes, so a test
    // can store a list of an old or unexpected length.
    b.U32(static_cast<uint32_t>(c.Values.size()));
    for (int32_t v : c.Values) {
        b.I32(v);
    }
    return b;
}

// A flow as its layout gives it, with the given commands (record bytes).
cByteBuilder FlowBytes(uint8_t id, uint8_t group, uint8_t trigger, const std::vector<cByteBuilder>& commands = {})
{
    cByteBuilder b;
    // Id, group and trigger are the first, second and sixth member; the 3 in the seventh is what a
    // new flow saves.
    b.U32(8).U8(id).U8(group).U8(0).U8(0).U8(0).U8(trigger).U8(3).U8(0).U32(0);
    b.U32(0).U32(0).U32(static_cast<uint32_t>(commands.size()));
    for (const cByteBuilder& c : commands) {
        b.Raw(c.Bytes());
    }
    return b;
}

class EdFlowTest : public cRecordFixture {};

TEST_F(EdFlowTest, NewFlowAndCommandSaveTheirLayout)
{
    cEdCommand command;
    EXPECT_EQ(CommandBytes({}).Bytes(), SavedBody(command));

    cEdFlow flow;
    EXPECT_EQ(FlowBytes(0, 0, 0).Bytes(), SavedBody(flow));

    // A flow holding a command with both parameter records and a carried flow.
    CommandSpec spec;
    spec.Table = 1;
    spec.Kind = 1;  // "フローの変更", two parameters
    // Kind 1 of table 1 keeps both parameters. Kind 1 of table 0 takes none, and the last
    // conversion row expects its list to be emptied.
    spec.Values = {2, 5};
    spec.Move = MoveBytes(30, -4, 1).Bytes();
    spec.Shot = ShotBytes(7).Bytes();
    cByteBuilder carried;
    // The count 1 has to be written here, because CommandBytes copies Flows as it stands.
    carried.U32(1).Raw(FlowBytes(2, 3, 4).Bytes());
    spec.Flows = carried.Bytes();
    spec.szText = "テキスト";
    const cByteBuilder file = FlowBytes(1, 2, 3, {CommandBytes(spec)});
    cEdFlow loaded;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(loaded, 533, file));
    ASSERT_EQ(1u, loaded.m_CmdList.size());
    const cEdCommand& c = loaded.m_CmdList[0];
    ASSERT_NE(nullptr, c.GetMove());
    ASSERT_NE(nullptr, c.GetShot());
    EXPECT_EQ(30, c.GetMove()->m_Angle);
    EXPECT_EQ(7, c.GetShot()->m_GraphicNo);
    ASSERT_EQ(1u, c.m_FlowList.size());
    EXPECT_EQ(4, c.m_FlowList[0].m_Trigger);
    // Saving the whole tree again also covers what the checks above skip, such as the text and the
    // parameters.
    EXPECT_EQ(file.Bytes(), SavedBody(loaded)) << DescribeDifference(file.Bytes(), SavedBody(loaded));
}

// A kind number has a meaning only together with its table: stage clear is kind 17 in table 0 and
// kind 2 in table 1.
struct ParamConversion {
    const char* szCase;
    uint8_t Table;
    uint8_t Kind;
    int32_t Version;
    Params Stored;
    Params Loaded;
};

// Lists are filled up (three stage clear values get two zeros), given an inserted value (0 at
// index 2 for targets, 1 at index 6 for pictures), cut or emptied, or a value is renumbered in
// place. For status, index 3 decides about index 4 and index 12 about index 13: a 2 there keeps
// the number. In a 167 file 10 passes two inserts and becomes 12; in a 202 file 5 becomes 6 and 4
// stays.
const ParamConversion kParamConversions[] = {
    {"stage clear 144 grows to 5", 0, 17, 144, {1, 2, 3}, {1, 2, 3, 0, 0}},
    {"stage clear 145 kept", 0, 17, 145, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    {"item stage clear 144", 1, 2, 144, {1, 2, 3}, {1, 2, 3, 0, 0}},
    {"BGM 165 loops", 0, 35, 165, {4}, {4, 1}},
    {"item BGM 165 loops", 1, 20, 165, {4}, {4, 1}},
    {"BGM 166 kept", 0, 35, 166, {4, 0}, {4, 0}},
    {"status 167 shift at 10 and 5", 0, 22, 167,
     {0, 0, 0, 0, 10, 0, 2, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0},
     {0, 0, 0, 0, 12, 0, 2, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0}},
    {"status 167 system values kept", 0, 22, 167,
     {0, 0, 0, 2, 10, 0, 2, 0, 0, 0, 0, 0, 2, 12, 0, 0, 0, 0},
     {0, 0, 0, 2, 10, 0, 2, 0, 0, 0, 0, 0, 2, 12, 0, 0, 0, 0}},
    {"status 202 shift at 5", 0, 22, 202,
     {0, 0, 0, 0, 5, 0, 2, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0},
     {0, 0, 0, 0, 6, 0, 2, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0}},
    {"item status 202", 1, 7, 202,
     {0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0},
     {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0}},
    {"target 188 insert at 2", 0, 21, 188, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
    {"item target 188", 1, 6, 188, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
    {"picture 193 insert 1 at 6", 0, 31, 193, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10}},
    {"item picture 193", 1, 16, 193, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10}},
    {"chara effect 194 insert at 1", 0, 29, 194, {5, 6}, {5, 0, 6}},
    {"screen effect 194", 0, 30, 194, {5, 6}, {5, 0, 6}},
    {"item screen effect 194", 1, 15, 194, {5, 6}, {5, 0, 6}},
    {"chara summon 202 emptied", 0, 14, 202, {1, 2}, {}},
    {"item summon 202 emptied", 0, 15, 202, {1, 2}, {}},
    {"flow op 202 to 3", 0, 16, 202, {1, 2, 3, 4}, {1, 2, 3}},
    {"status2 209 above 5", 0, 23, 209, {0, 6, 9}, {0, 7, 9}},
    {"status2 209 system kept", 0, 23, 209, {2, 6, 9}, {2, 6, 9}},
    {"item status2 209", 1, 8, 209, {1, 7, 9}, {1, 8, 9}},
    {"graphic 218 shot sheet", 0, 25, 218, {3, 50, 0}, {3, 51, 0}},
    {"graphic 218 capped", 0, 25, 218, {3, 119, 0}, {3, 119, 0}},
    {"graphic 218 other sheet", 0, 25, 218, {2, 50, 0}, {2, 50, 0}},
    {"item graphic 218", 1, 10, 218, {3, 50, 0}, {3, 51, 0}},
    {"graphic 219 kept", 0, 25, 219, {3, 50, 0}, {3, 50, 0}},
    {"kind without parameters saved empty", 0, 1, 533, {7, 8}, {}},
};

TEST_F(EdFlowTest, OldCommandParametersAreConverted)
{
    for (const ParamConversion& c : kParamConversions) {
        SCOPED_TRACE(c.szCase);
        CommandSpec spec;
        spec.Table = c.Table;
        spec.Kind = c.Kind;
        spec.Values = c.Stored;
        cEdCommand command;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, c.Version, CommandBytes(spec)));
        // Compares the whole list, so a missing or surplus value fails as well as a changed one.
        EXPECT_EQ(c.Loaded, command.m_Params);
    }
}

TEST_F(EdFlowTest, OldParameterRecordsAreConverted)
{
    struct Case {
        int32_t Version;
        uint8_t Kind;
        int16_t Stored;
        int16_t Loaded;
    };
    // Shot pictures gained a first picture in version 220.
    for (const Case& c : {Case{219, 11, 50, 51}, Case{219, 11, 119, 119}, Case{220, 11, 50, 50},
                          Case{219, 12, 50, 50}}) {
        // In a 219 file kind 11 moves picture 50 to 51 and stops at 119, while kind 12 keeps its
        // 50. The change in the shot record ends one version later than that of the graphic
        // parameters, which 219 files already keep.
        CommandSpec spec;
        spec.Kind = c.Kind;
        spec.Shot = ShotBytes(c.Stored).Bytes();
        cEdCommand command;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, c.Version, CommandBytes(spec)));
        EXPECT_EQ(c.Loaded, command.GetShot()->m_GraphicNo) << c.Version << " kind " << int(c.Kind);
    }
    // Charge moves before 514 start straight, turning when placed facing right.
    for (int32_t version : {513, 514}) {
        // The stored 45 and 3 are dropped for version 513 and the mirror flag is set; version 514
        // gives back what was stored, so the change ends between these two.
        CommandSpec spec;
        spec.Kind = 5;
        spec.Move = MoveBytes(45, 3, 0).Bytes();
        cEdCommand command;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, version, CommandBytes(spec)));
        const cEdMove& move = *command.GetMove();
        EXPECT_EQ(version < 514 ? 0 : 45, move.m_Angle);
        EXPECT_EQ(version < 514 ? 0 : 3, move.m_AnglePerClone);
        EXPECT_EQ(version < 514 ? 1 : 0, move.m_MirrorTurn);
    }
}

TEST_F(EdFlowTest, OldFlowTriggersAreRenumbered)
{
    struct Case {
        int32_t Version;
        uint8_t Trigger;
        uint8_t Group;
        uint8_t LoadedTrigger;
        uint8_t LoadedGroup;
    };
    // In a 163 file trigger 5 moves up by 2 to 7 and 4 stays. In 131 and older files trigger 11
    // moves up by 3 to 14, against 13 in a 132 file. In a 162 file trigger 4 loses its group,
    // while trigger 0 keeps it.
    const Case cases[] = {
        {163, 5, 0, 7, 0},   {130, 11, 0, 14, 0}, {131, 11, 0, 14, 0}, {132, 11, 0, 13, 0},
        {162, 4, 3, 4, 0},   {162, 0, 3, 0, 3},   {163, 4, 3, 4, 3},   {164, 5, 0, 5, 0},
    };
    for (const Case& c : cases) {
        cEdFlow flow;
        ASSERT_EQ(eLoadResult::Loaded, LoadBody(flow, c.Version, FlowBytes(1, c.Group, c.Trigger)));
        EXPECT_EQ(c.LoadedTrigger, flow.m_Trigger) << c.Version << " trigger " << int(c.Trigger);
        EXPECT_EQ(c.LoadedGroup, flow.m_Group) << c.Version << " trigger " << int(c.Trigger);
    }
}

TEST_F(EdFlowTest, OutOfRangeNumbersAreReplacedAndReported)
{
    cEdFlow flow;
    // Three numbers past their limits in one flow, each replaced by 0 with a report of its own.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(flow, 533, FlowBytes(27, 40, 20)));
    EXPECT_EQ(0, flow.m_Id);
    EXPECT_EQ(0, flow.m_Group);
    EXPECT_EQ(0, flow.m_Trigger);
    // An old trigger that the renumbering pushes past the list.
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(flow, 163, FlowBytes(0, 0, 254)));
    // 254 + 2 is 256, which a byte would turn into 0, a valid trigger. The expected 0 cannot tell
    // that from a repair; the number of reports at the end does.
    EXPECT_EQ(0, flow.m_Trigger);

    CommandSpec spec;
    spec.Kind = 37;
    spec.Values = {1, 2};
    cEdCommand command;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, 533, CommandBytes(spec)));
    EXPECT_EQ(0, command.m_Kind);
    // The kind falls back to 0, which takes no parameters, so the two stored ones go as well.
    EXPECT_TRUE(command.m_Params.empty());
    spec.Table = 1;
    // Table 0 has a kind 22, the status command of the conversions above, but table 1 does not;
    // the limit depends on the table.
    spec.Kind = 22;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, 533, CommandBytes(spec)));
    EXPECT_EQ(0, command.m_Kind);
    spec.Table = 9;
    spec.Kind = 1;
    ASSERT_EQ(eLoadResult::Loaded, LoadBody(command, 533, CommandBytes(spec)));
    // An unknown table becomes 1, and the kind is then accepted within that table.
    EXPECT_EQ(1, command.m_Table);
    EXPECT_EQ(1, command.m_Kind);

    const std::vector<std::string> lines = ReportLines();
    int replaced = 0;
    for (const std::string& line : lines) {
        replaced += line.find("out of range") != std::string::npos ? 1 : 0;
    }
    // Four come from the flows (id, group and two triggers) and three from the commands (two kinds
    // and a table).
    EXPECT_EQ(7, replaced);
}

TEST_F(EdFlowTest, DamagedCommandsFailTheLoad)
{
    CommandSpec spec;
    cByteBuilder badFlag;
    // Ends with a 2 where the number of movement records stands, which is 0 or 1 in a command's
    // layout.
    badFlag.U32(8).U8(0).U8(0).I16(0).I16(0).U8(0).I16(0).U8(1).I16(0).U32(1).Str("").U32(2);
    cByteBuilder hugeCount;
    hugeCount.U32(8).U8(0).U8(0).I16(0).I16(0).U8(0).I16(0).U8(1).I16(0).U32(1).Str("");
    // This many values of 4 bytes make 2^32 bytes, which is 0 in 32-bit arithmetic, so a size
    // check based on such a product would let the count pass.
    hugeCount.U32(0).U32(0).U32(0).U32(0x40000000);
    // Item commands carrying flows whose commands carry flows, far deeper
    // than any editor can build.
    cByteBuilder nested = CommandBytes(spec);
    // Each round puts the command into a flow and that flow into a new command, eight levels in
    // the end. The bytes are well formed, so it is the depth that must stop the load.
    for (int i = 0; i < 8; ++i) {
        CommandSpec outer;
        outer.Table = 1;
        outer.Kind = 1;
        cByteBuilder list;
        list.U32(1).Raw(FlowBytes(0, 0, 0, {nested}).Bytes());
        outer.Flows = list.Bytes();
        nested = CommandBytes(outer);
    }
    for (const cByteBuilder* bytes : {&badFlag, &hugeCount, &nested}) {
        cEdCommand command;
        EXPECT_EQ(eLoadResult::Damaged, LoadBody(command, 533, *bytes));
    }
}

TEST_F(EdFlowTest, ACopiedCommandOwnsItsParameterRecords)
{
    cEdCommand original;
    original.m_Kind = 11;
    original.CreateMove()->m_Speed = 5;
    original.CreateShot()->m_Power = 100;
    original.m_FlowList.resize(1);
    original.m_FlowList[0].m_CmdList.resize(1);
    original.m_FlowList[0].m_CmdList[0].CreateShot()->m_Power = 7;

    cEdCommand copy(original);
    cEdCommand assigned;
    // The target owns a movement record before the assignment, so its speed of 9 has to give way
    // to the original's 5.
    assigned.CreateMove()->m_Speed = 9;
    assigned = original;
    for (cEdCommand* c : {&copy, &assigned}) {
        EXPECT_FALSE(*c != original);
        // Equal content at different addresses: the records are copied, not shared.
        EXPECT_NE(original.GetMove(), c->GetMove());
        EXPECT_NE(original.GetShot(), c->GetShot());
        c->GetMove()->m_Speed = 50;
        c->GetShot()->m_Power = 1;
        // The shot inside the carried flow's command is changed too, so a copy that stopped at the
        // first level would alter the original's 7.
        c->m_FlowList[0].m_CmdList[0].GetShot()->m_Power = 8;
        EXPECT_TRUE(*c != original);
    }
    EXPECT_EQ(5, original.GetMove()->m_Speed);
    EXPECT_EQ(100, original.GetShot()->m_Power);
    EXPECT_EQ(7, original.m_FlowList[0].m_CmdList[0].GetShot()->m_Power);

    // Assigning a command without records drops the target's own.
    cEdCommand empty;
    assigned = empty;
    EXPECT_EQ(nullptr, assigned.GetMove());
    EXPECT_EQ(nullptr, assigned.GetShot());
}

TEST_F(EdFlowTest, ComparisonsLookAtEveryChild)
{
    cEdCommand base;
    base.m_Kind = 10;
    base.m_Params = {1, 2, 3, 4, 5};
    // Each variant differs from base in one thing: a parameter, an added record, a carried flow,
    // the text or the time. A member left out of the comparison fails by itself.
    std::vector<cEdCommand> variants(6, base);
    variants[0].m_Params[4] = 9;
    variants[1].CreateMove();
    variants[2].CreateShot();
    variants[3].m_FlowList.resize(1);
    variants[4].m_Text = "x";
    variants[5].m_Time = 2;
    for (const cEdCommand& v : variants) {
        EXPECT_TRUE(v != base);
    }
    cEdCommand withShot = base;
    withShot.CreateShot();
    cEdCommand otherShot = withShot;
    // Both commands have a shot record, so the comparison has to look into it and not stop at
    // whether there is one.
    otherShot.GetShot()->m_Count = 4;
    EXPECT_TRUE(withShot != otherShot);

    cEdFlow flow;
    flow.m_CmdList.push_back(base);
    std::vector<cEdFlow> flows(4, flow);
    flows[0].m_CmdList[0] = variants[0];
    flows[1].m_CondList.resize(1);
    flows[2].m_KeyCondList.resize(1);
    // This counts as a difference because a new flow starts with a value other than 0.
    flows[3].m_KeyEase = 0;
    for (const cEdFlow& f : flows) {
        EXPECT_TRUE(f != flow);
    }
    cEdFlow condFlow = flows[1];
    // Both flows hold one condition, so the list lengths agree and the content has to decide; the
    // key condition below works the same way.
    condFlow.m_CondList[0].m_Value = 3;
    EXPECT_TRUE(condFlow != flows[1]);
    cEdFlow keyFlow = flows[2];
    keyFlow.m_KeyCondList[0].m_Keys[0] = 1;
    EXPECT_TRUE(keyFlow != flows[2]);
    EXPECT_FALSE(cEdFlow(flow) != flow);
}

TEST_F(EdFlowTest, ValidateChecksDatabaseReferences)
{
    cProjectContext context;
    context.SetRowCount(eDbTable::Anime, 5);
    context.SetRowCount(eDbTable::Sound, 5);
    context.SetRowCount(eDbTable::Picture, 5);
    context.SetRowCount(eDbTable::CharaEffect, 5);
    context.SetRowCount(eDbTable::SwordType, 3);
    // Type 0 takes 10, type 1 takes 20, and type 2 takes 12000 to go past the cap. Type 3 would
    // give 40, but the table has three rows.
    context.SetSwordTime([](int32_t type) { return type == 2 ? 12000 : 10 * (type + 1); });
    // Validate takes no argument here, so the commands reach the tables through this scope, which
    // has to stay alive for the calls below. The context is declared first and so is destroyed
    // after the scope.
    cProjectContextScope scope(context);

    cEdCommand command;
    command.m_AnimeNo = 5;
    command.m_SoundNo = -1;
    command.m_Kind = 31;  // picture
    // Each parameter is 5, one past the last of 5 rows. The first is the picture reference and
    // goes to 0; the second is not one and keeps its 5.
    command.m_Params.assign(11, 5);
    command.Validate();
    EXPECT_EQ(0, command.m_AnimeNo);
    EXPECT_EQ(0, command.m_SoundNo);
    EXPECT_EQ(0, command.m_Params[0]);
    EXPECT_EQ(5, command.m_Params[1]);
    command.m_Table = 1;
    command.m_Kind = 14;  // item character effect
    // Here the first parameter is the reference as well: -1 becomes 0, and 4, the last row, is
    // kept further down.
    command.m_Params = {-1, 4, 4};
    command.Validate();
    EXPECT_EQ((Params{0, 4, 4}), command.m_Params);
    command.m_Params = {4, 4, 4};
    command.Validate();
    EXPECT_EQ(4, command.m_Params[0]);

    // A sword is saved with its type's total time, capped, not the edited one.
    cEdCommand sword;
    sword.m_Kind = 12;
    sword.m_Time = 77;
    sword.CreateShot()->m_MoveType = 1;
    sword.Validate();
    // 10 * (1 + 1) = 20 replaces the edited 77.
    EXPECT_EQ(20, sword.m_Time);
    sword.GetShot()->m_MoveType = 3;
    sword.Validate();
    EXPECT_EQ(0, sword.GetShot()->m_MoveType);
    // The type is corrected before its time is looked up: 3 becomes 0, which gives 10 and not the
    // 40 of type 3.
    EXPECT_EQ(10, sword.m_Time);
    sword.GetShot()->m_MoveType = 2;
    sword.Validate();
    EXPECT_EQ(9999, sword.m_Time);
}

TEST_F(EdFlowTest, FixReferencesResetsLostPaletteEntries)
{
    cProjectContext context;
    // The counts differ so that a lookup in another palette shows: item 2 exists among the 4
    // common ones but not among the 2 of the stage.
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, 4);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, 2);
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, 3);
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Block, 6);

    struct Case {
        const char* szCase;
        uint8_t Table, Kind;
        uint8_t Palette;
        int16_t No;
        int16_t FixedNo;
    };
    // Shots and swords name an item (palette 1 common, 2 stage), summons an
    // entry of their own list (palette 0 common, 1 stage).
    const Case shotCases[] = {
        {"shot item kept", 0, 11, 1, 3, 3},       {"shot item lost", 0, 11, 2, 2, 0},
        {"sword item lost", 0, 12, 1, -1, 0},     {"summon chara kept", 0, 14, 0, 2, 2},
        {"summon chara lost", 0, 14, 0, 3, 1},    {"summon block kept", 0, 13, 1, 5, 5},
        {"summon item lost", 0, 15, 1, 2, 1},     {"other kind untouched", 0, 10, 2, 9, 9},
    };
    for (const Case& c : shotCases) {
        cEdCommand command;
        command.m_Kind = c.Kind;
        // The reference points into the command, so FixReferences changes what the check below
        // reads. Kinds up to 12 use the item pair, the others the summon pair. A lost item becomes
        // 0 and a lost summon 1, and kind 10, which is neither shot nor sword, keeps its 9.
        cEdShot& shot = *command.CreateShot();
        (c.Kind <= 12 ? shot.m_ItemPalette : shot.m_SummonPalette) = c.Palette;
        (c.Kind <= 12 ? shot.m_ItemNo : shot.m_SummonNo) = c.No;
        command.FixReferences(context);
        EXPECT_EQ(c.FixedNo, c.Kind <= 12 ? shot.m_ItemNo : shot.m_SummonNo) << c.szCase;
    }
    const Case itemCases[] = {
        {"get item common kept", 0, 24, 0, 3, 3}, {"get item stage lost", 0, 24, 1, 2, 1},
        {"item get item lost", 1, 9, 0, 4, 1},
    };
    cEdFlow flow;
    for (const Case& c : itemCases) {
        cEdCommand command;
        command.m_Table = c.Table;
        command.m_Kind = c.Kind;
        // The palette comes first and the number second, which is why the final check reads index
        // 1. A lost number becomes 1 here, not 0 as for a shot.
        command.m_Params = {c.Palette, c.No};
        flow.m_CmdList.push_back(command);
    }
    // Reached through a command's carried flows.
    cEdCommand carrier;
    carrier.m_Table = 1;
    carrier.m_Kind = 1;
    // The list takes a copy of the flow, so the repaired commands are found in carrier and not in
    // flow.
    carrier.m_FlowList.push_back(flow);
    carrier.FixReferences(context);
    for (size_t i = 0; i < std::size(itemCases); ++i) {
        EXPECT_EQ(itemCases[i].FixedNo, carrier.m_FlowList[0].m_CmdList[i].m_Params[1]) << itemCases[i].szCase;
    }
}

TEST_F(EdFlowTest, TestOnlyFlowsAreErasedInOrder)
{
    cEdFlowVector flows(5);
    for (uint8_t i = 0; i < 5; ++i) {
        flows[i].m_Id = i + 1;
        // Marks indexes 0, 2 and 4, which have the ids 1, 3 and 5, so both ends of the list are
        // erased as well as the middle.
        flows[i].m_TestOnly = i % 2 == 0 ? 1 : 0;
    }
    EraseTestOnlyFlows(flows);
    ASSERT_EQ(2u, flows.size());
    // The ids show that the flows left over are the unmarked ones, still in their old order.
    EXPECT_EQ(2, flows[0].m_Id);
    EXPECT_EQ(4, flows[1].m_Id);
}

}  // namespace
