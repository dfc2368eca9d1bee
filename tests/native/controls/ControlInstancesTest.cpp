// The control-instance table of the editor's dialogs: its rows are
// consistent with each other and with the command sets, each list's record
// class works as a list record and is the element type of what it edits,
// fresh records meet their lists' count limits, and a dialog's list is
// compared with its row column by column. Also the pages' change handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "FakeListBox.h"
#include "controls/ChangeHandler.h"
#include "controls/CmdButton.h"
#include "controls/ListCommandsIds.h"
#include "controls/ListRecordTypes.h"
#include "controls/PromptsIds.h"
#include "data/project/WorldMap.h"
#include "data/records/EdChara.h"
#include "data/stage/Stage.h"
#include "editor/database/DatabaseIds.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/flows/FlowsIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/world/WorldIds.h"
#include "framework/DialogRules.h"
#include "support/ControlInstanceTables.h"
#include "support/ReportLogFixture.h"

namespace {

// Recognises a database page by its command set alone, so a new row with the Standard set in clear
// mode is treated as a page and has to be listed among the expected offsets below.
bool IsTablePage(const sListInstance& row)
{
    return row.Commands.Kind == eListCommands::Standard && row.Commands.Mode == kCmdModeClear;
}

TEST(ControlInstancesTest, EachListHasOneRowAndEveryRecordClassIsUsed)
{
    // The key is the pair of dialog and list id: one list id may stand in two dialogs, but not
    // twice in the same one.
    std::set<std::pair<uint16_t, uint16_t>> seen;
    std::set<eListRecord> records;
    for (const sListInstance& row : ListInstances()) {
        SCOPED_TRACE(testing::Message() << row.Owner << " " << row.ListId);
        EXPECT_TRUE(seen.insert({row.TemplateId, row.ListId}).second);
        records.insert(row.Records);
        EXPECT_LE(0, row.MinCount);
        EXPECT_LE(row.MinCount, row.MaxCount);
        EXPECT_LE(0, row.Offset);
        // Addresses are compared, so the lookup has to return the table's own row and not an equal
        // copy.
        EXPECT_EQ(&row, FindListInstance(row.TemplateId, row.ListId));
    }
    // Count stands for the number of record classes here. The set drops repeats, so a class that
    // no row uses leaves it one short.
    EXPECT_EQ(static_cast<size_t>(eListRecord::Count), records.size());
    EXPECT_EQ(26u, ListInstances().size());
    // The list id is a real one, but it belongs to the pattern dialog; paired with the animation
    // page's template it must find nothing.
    EXPECT_EQ(nullptr, FindListInstance(kAnimePageTemplate, kIdPatternFrames));
}

TEST(ControlInstancesTest, DatabaseTablesAreNumberedClearingListsOfTheirWholeTable)
{
    std::map<uint16_t, int32_t> offsets;
    for (const sListInstance& row : ListInstances()) {
        if (!IsTablePage(row)) {
            continue;
        }
        SCOPED_TRACE(row.Owner);
        EXPECT_EQ(kListAccelClear1, row.Commands.AccelTable);
        EXPECT_EQ(kListPopupClear1, row.Commands.PopupMenu);
        EXPECT_EQ(1, row.Commands.Type);
        EXPECT_TRUE(row.bCopy && row.EditTarget && row.bExtended && row.bNumbered && row.bEndLine);
        EXPECT_EQ(1, row.MinCount);
        // Keyed by dialog only: a second table list in the same dialog would overwrite the first
        // one's offset.
        offsets[row.TemplateId] = row.Offset;
    }
    // Record 0 hidden everywhere but in the animation sets and sword types.
    const std::map<uint16_t, int32_t> expected = {
        {kAnimePageTemplate, 1},       {kAnimeSetPageTemplate, 0}, {kBgmPageTemplate, 1},
        {kCharaBmpPageTemplate, 1},    {kEffectPageTemplate, 1},   {kCharaEffectPageTemplate, 1},
        {kPicturePageTemplate, 1},     {kScrEffectPageTemplate, 1}, {kSoundPageTemplate, 1},
        {kSwordTypePageTemplate, 0}};
    // Comparing whole maps catches a page that is missing, a page too many and a wrong offset at
    // once.
    EXPECT_EQ(expected, offsets);
}

TEST(ControlInstancesTest, CommandSetsMatchTheirResourcesAndChildDialogsTheirInsertion)
{
    for (const sListInstance& row : ListInstances()) {
        SCOPED_TRACE(testing::Message() << row.Owner << " " << row.ListId);
        const sListCommandSetup& c = row.Commands;
        // Extended selection always comes with an end line; the one list
        // without is the single-selection list of exactly four.
        EXPECT_TRUE(!row.bExtended || row.bEndLine);
        // With minimum and maximum both at four, records can be neither added nor removed, so such
        // a list has no command set either.
        if (!row.bEndLine) {
            EXPECT_EQ(4, row.MinCount);
            EXPECT_EQ(4, row.MaxCount);
            EXPECT_EQ(eListCommands::None, c.Kind);
        }
        if (c.Kind == eListCommands::Standard) {
            EXPECT_EQ(AccelTableOf(c.Mode, c.Type), c.AccelTable);
            EXPECT_EQ(PopupMenuOf(c.Mode, c.Type), c.PopupMenu);
            EXPECT_TRUE(IsTablePage(row) || c.Mode == kCmdModeDelete);
        }
        if (c.Kind == eListCommands::Explicit) {
            // The delete set of the table's type, with the list's own insert off.
            int32_t type = 1;
            // Finds the type by its accelerator table rather than trusting the row. If none of the
            // four types matches, the loop ends with type at 5 and the assertion below stops the
            // test before the id sets are asked for it.
            while (type <= 4 && AccelTableOf(kCmdModeDelete, type) != c.AccelTable) {
                ++type;
            }
            ASSERT_LE(type, 4);
            EXPECT_EQ(PopupMenuOf(kCmdModeDelete, type), c.PopupMenu);
            sListCmdIds accel{};
            sListCmdIds menu{};
            AccelIdsOf(kCmdModeDelete, type, accel);
            MenuIdsOf(kCmdModeDelete, type, menu);
            // The owner's insert id is the one the menu set would have used. It has to be compared
            // before the slot is zeroed two lines further down.
            EXPECT_EQ(menu[kSlotInsert], c.OwnerInsertId);
            accel[kSlotInsert] = 0;
            menu[kSlotInsert] = 0;
            EXPECT_EQ(accel, c.AccelIds);
            EXPECT_EQ(menu, c.MenuIds);
        }
        // Owners that insert through an edit context have the explicit set;
        // a plain child dialog's list keeps its own insert.
        EXPECT_EQ(row.ChildForm == eChildForm::Context, c.Kind == eListCommands::Explicit);
        // The child form, the dialog's name and its template must agree: either all three are set
        // or none is. Both checks compare two truth values, so they fail in either direction.
        EXPECT_EQ(row.ChildForm != eChildForm::None, row.ChildDialog != nullptr);
        EXPECT_EQ(row.ChildDialog != nullptr, row.ChildTemplate != 0);
    }
}

// Every operation of a list on a record class: default records, copies,
// resets.
template <class T>
void ExerciseAsListRecord()
{
    // A class that lacks something the list model needs already fails to compile here, because the
    // whole model is instantiated on it. The box is made extended to agree with the settings
    // passed to Set.
    cCheckedVector<T> records(3);
    cFakeListBox box(true);
    cCtrlListInit<T> init;
    init.Set(1, nullptr, &records, nullptr, nullptr,
             {.bExtended = true, .bNumbered = true, .MaxCount = 99, .bEndLine = true});
    cRecordListModel<T> list;
    list.Attach(&box, init);
    EXPECT_EQ(1, list.Insert());
    EXPECT_EQ(1, list.Copy());
    EXPECT_EQ(1, list.Paste());
    EXPECT_EQ(1, list.ClearData());
    EXPECT_EQ(1, list.Append());
    EXPECT_EQ(1, list.Delete(-1, false));
    // Starting from 3 records, Insert, Paste and Append add one each and Delete takes one away: 3
    // + 3 - 1 = 5. Copy and ClearData leave the count alone.
    EXPECT_EQ(5u, records.size());
}

// The fold over the comma operator runs the exercise once for each class of the tuple, in the
// tuple's order, so a class added to ListRecordTypes is covered without a change here.
template <size_t... I>
void ExerciseEveryRecordClass(std::index_sequence<I...>)
{
    (ExerciseAsListRecord<std::tuple_element_t<I, ListRecordTypes>>(), ...);
}

using ControlInstanceRecordsTest = cReportLogTest;

TEST_F(ControlInstanceRecordsTest, EveryRecordClassOfTheTableWorksAsAListRecord)
{
    ExerciseEveryRecordClass(std::make_index_sequence<std::tuple_size_v<ListRecordTypes>>());
    // An index past the end of a checked vector would ask for the main window to be closed; an
    // empty list of closes shows that no record class caused one.
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

template <class V, eListRecord R>
constexpr bool kHolds = kVectorHolds<V, R>;

// The vectors the table's rows bind hold the row's record class (the
// database's tables: ControlInstanceTablesTest.cpp).
static_assert(kHolds<decltype(cDbAnimeSet::m_cgPattern), eListRecord::DbAnime>);
static_assert(kHolds<decltype(cDbAnime::m_cgFrame), eListRecord::DbAnimeFrame>);
static_assert(kHolds<decltype(cDbEffect::m_cgFrame), eListRecord::DbEffectFrame>);
static_assert(kHolds<decltype(cDbSwordType::m_cgPos), eListRecord::DbSwordPos>);
static_assert(kHolds<decltype(cEdBlock::m_CondList), eListRecord::EdCond>);
static_assert(kHolds<decltype(cEdChara::m_CondList), eListRecord::EdCond>);
static_assert(kHolds<decltype(cEdItem::m_CondList), eListRecord::EdCond>);
static_assert(kHolds<decltype(cEdChara::m_FlowList), eListRecord::EdFlow>);
static_assert(kHolds<decltype(cEdFlow::m_CondList), eListRecord::EdCond>);
static_assert(kHolds<decltype(cEdFlow::m_KeyCondList), eListRecord::EdKeyCond>);
static_assert(kHolds<decltype(cEdFlow::m_CmdList), eListRecord::EdCommand>);
static_assert(kHolds<decltype(cEdItem::m_CmdList), eListRecord::EdCommand>);
static_assert(kHolds<decltype(cWorldMap::m_cgTemplates), eListRecord::WorldEvent>);
static_assert(kHolds<decltype(cWorldEvent::m_cgPages), eListRecord::WorldEventEntry>);
static_assert(kHolds<decltype(cStage::m_BackList), eListRecord::StageBack>);
static_assert(ListRecordOf<cDbSwordPos>() == eListRecord::DbSwordPos);
// Count doubles as the answer for a type that is not a record class, so it must not be taken for a
// class of its own.
static_assert(ListRecordOf<int>() == eListRecord::Count);

// A record made fresh holds as many child records as its list allows (a
// fresh effect has no frames yet: its frame list only refuses to shrink).
TEST(ControlInstancesTest, FreshRecordsMeetTheirChildListsCountLimits)
{
    // The assertion inside the lambda leaves only the lambda, so a missing row fails its own call
    // and the remaining lists are still checked.
    auto expectWithin = [](uint16_t templateId, uint16_t listId, size_t count) {
        const sListInstance* pRow = FindListInstance(templateId, listId);
        ASSERT_NE(nullptr, pRow);
        SCOPED_TRACE(pRow->Binding);
        // The limits count visible records only, while the vector also holds the hidden ones. With
        // a minimum of 1 and an offset of 1, the vector would need at least 2 records.
        EXPECT_GE(static_cast<int32_t>(count), pRow->MinCount + pRow->Offset);
        EXPECT_LE(static_cast<int32_t>(count), pRow->MaxCount + pRow->Offset);
    };
    expectWithin(kAnimeSetPageTemplate, kIdSetPatterns, cDbAnimeSet().m_cgPattern.size());
    expectWithin(kPatternTemplate, kIdPatternFrames, cDbAnime().m_cgFrame.size());
    expectWithin(kSwordTypePageTemplate, kIdSwordPositions, cDbSwordType().m_cgPos.size());
    expectWithin(kWorldEventTemplate, kIdEventPages, cWorldEvent().m_cgPages.size());
    expectWithin(kCharaFlowTemplate, kIdFlowList, cEdChara().m_FlowList.size() + 1);  // a character given its first flow
    expectWithin(kStageBasicPageTemplate, kIdStageBackList, cStage().m_BackList.size());
}

TEST(ControlInstancesTest, ADialogsListIsComparedWithItsRowColumnByColumn)
{
    cCheckedVector<cStageBack> layers;
    cCheckedVector<cStageBack> working;
    cCtrlListInit<cStageBack> init;
    init.Set(kIdStageBackList, &layers, &working, nullptr, nullptr,
             {.bExtended = true, .bNumbered = true, .MaxCount = 8, .bEndLine = true});
    // The setup is derived from the template and the list's init, which carry no command set here;
    // the tables and ids are therefore filled in by hand before the first comparison.
    sListSetup setup = ListSetupOf(kStageBasicPageTemplate, init);
    setup.AccelTable = kListAccelDelete1;
    setup.PopupMenu = kListPopupDelete1;
    AccelIdsOf(kCmdModeDelete, 1, setup.AccelIds);
    MenuIdsOf(kCmdModeDelete, 1, setup.MenuIds);
    EXPECT_TRUE(CompareWithListInstance(setup).empty());

    setup.MaxCount = 9;
    setup.AccelIds = kDefaultAccelIds;  // never set up
    // Differences come back in the order of the columns, not in the order in which the fields were
    // changed, so this expectation also fixes that order.
    EXPECT_EQ((std::vector<std::string>{"maximum count", "accelerator ids"}), CompareWithListInstance(setup));
    setup.Records = eListRecord::DbAnime;
    setup.bCopy = false;
    // The two earlier differences are still in the setup and the copy flag adds another, so only
    // the first entry is checked: the record class is compared before the rest.
    EXPECT_EQ("records", CompareWithListInstance(setup).front());
    setup.ListId = kIdStageBackList + 1;
    // Without a row there is nothing to compare, so the single message replaces all the column
    // differences still present. The 1223 in it is kIdStageBackList + 1.
    EXPECT_EQ((std::vector<std::string>{"no row for list 1223 of dialog 144"}), CompareWithListInstance(setup));
}

TEST(ControlInstancesTest, ControlClassesAreInstantiatedOnTheEditorsValueTypesOnly)
{
    const std::map<eCtrlClass, std::set<eValueType>> allowed = {
        {eCtrlClass::EditVal, {eValueType::Char, eValueType::UChar, eValueType::Short, eValueType::Int, eValueType::Double}},
        {eCtrlClass::Combo, {eValueType::Char, eValueType::Short, eValueType::Int}},
        {eCtrlClass::Check, {eValueType::Int, eValueType::Char, eValueType::UChar}},
        {eCtrlClass::Slider, {eValueType::Int}},
        {eCtrlClass::Text, {eValueType::None}},
        {eCtrlClass::Button, {eValueType::None}},
        {eCtrlClass::Bitmap, {eValueType::None}},
    };
    std::set<std::pair<eCtrlClass, eValueType>> rows;
    for (const sCtrlClassUse& use : CtrlClassUses()) {
        // A control class absent from the map makes at() throw, which fails the test just as a
        // value type outside its set does.
        EXPECT_EQ(1u, allowed.at(use.Class).count(use.Type));
        EXPECT_TRUE(rows.insert({use.Class, use.Type}).second);
        // The set drops repeats: a dialog named twice makes it smaller than the list it was built
        // from.
        std::set<uint16_t> dialogs(use.Dialogs.begin(), use.Dialogs.end());
        EXPECT_EQ(dialogs.size(), use.Dialogs.size()) << "a dialog listed twice";
    }
    EXPECT_TRUE(DialogUsesClass(kScreenColorTemplate, eCtrlClass::Slider, eValueType::Int));
    EXPECT_TRUE(DialogUsesClass(kValuePromptTemplate, eCtrlClass::EditVal, eValueType::Int));  // the value prompt
    // Same dialog and same control class as the line above, so only the value type can make the
    // answer false.
    EXPECT_FALSE(DialogUsesClass(kValuePromptTemplate, eCtrlClass::EditVal, eValueType::Short));
    // Every owner of a list with a child dialog of the table is a dialog of
    // the second table too.
    for (const sListInstance& row : ListInstances()) {
        // Each list row is looked at, whether it has a child dialog or not. One use of any class
        // and type is enough; the event palette is the one dialog allowed to have none.
        bool bUsed = false;
        for (const sCtrlClassUse& use : CtrlClassUses()) {
            bUsed = bUsed || DialogUsesClass(row.TemplateId, use.Class, use.Type);
        }
        EXPECT_TRUE(bUsed || row.TemplateId == kEventPaletteTemplate) << row.Owner;
    }
}

// A page's controls.
constexpr uint16_t kIdPrevious = 1021;
constexpr uint16_t kIdNext = 1022;
constexpr uint16_t kIdKind = 1089;

// Each handler logs its control's id, so Calls shows which handlers ran and in what order.
struct sPage {
    std::vector<int> Calls;
    void Previous() { Calls.push_back(kIdPrevious); }
    void Next() { Calls.push_back(kIdNext); }
    void Kind() { Calls.push_back(kIdKind); }
};

TEST(ChangeHandlerTest, TheFirstEntryWhoseControlChangedRunsItsHandler)
{
    // The last two entries watch the same combo box. If the search went on after its first match,
    // Next would run as well and leave an extra 1022 in Calls.
    const std::vector<sChangeEntry<sPage>> entries = {
        {kCtrlButton, kIdPrevious, &sPage::Previous}, {kCtrlButton, kIdNext, &sPage::Next},
        {kCtrlCombo, kIdKind, &sPage::Kind}, {kCtrlCombo, kIdKind, &sPage::Next}};
    sPage page;
    // Packs a command as the platform does, id in the low word and notification code in the high
    // word: id 1089 with code 1 gives 65536 + 1089 = 66625.
    auto command = [](uint32_t id, uint32_t code) { return static_cast<uintptr_t>(code << 16 | id); };
    EXPECT_TRUE(RunChangeHandler(page, entries, command(kIdNext, 0)));
    EXPECT_TRUE(RunChangeHandler(page, entries, command(kIdKind, 1)));
    EXPECT_FALSE(RunChangeHandler(page, entries, command(kIdKind, 0)));   // not a selection change
    EXPECT_FALSE(RunChangeHandler(page, entries, command(kIdPrevious, 5)));
    EXPECT_EQ((std::vector<int>{kIdNext, kIdKind}), page.Calls);

    const struct {
        int32_t Kind;
        // The code that counts as a change for this kind of control; for a combo box it is 1,
        // which is why code 0 was refused above.
        int32_t Code;
    } changes[] = {{kCtrlButton, 0}, {kCtrlCheck, 0}, {kCtrlValue, 0x300}, {kCtrlText, 0x300}, {kCtrlCombo, 1},
                   {kCtrlList, 1}, {kCtrlPicture, -1}, {kCtrlSpin, -1}, {kCtrlPlainButton, -1}};
    for (const auto& c : changes) {
        EXPECT_EQ(c.Code, ChangeNotificationOf(c.Kind)) << c.Kind;
    }
}

// Needs no members, since the buttons only deal with a pointer to it.
struct sChooserDialog {};

TEST(CmdButtonTest, FillingAnEntryEmptiesItsHolder)
{
    sChooserDialog dialog;
    sChooserDialog* pHolder = &dialog;
    std::vector<cCmdButton<sChooserDialog>> buttons(2);
    constexpr uint16_t kIdFirst = 1100;
    constexpr uint16_t kIdSecond = 1101;
    buttons[0].Set(kIdFirst, 7, &pHolder, 3);
    EXPECT_EQ(nullptr, pHolder);
    // The first Set left the holder null, so it is filled again; otherwise the second null check
    // would pass without proving anything.
    pHolder = &dialog;
    buttons[1].Set(kIdSecond, 8, &pHolder, 4, 1);
    EXPECT_EQ(nullptr, pHolder);
    EXPECT_EQ(1, buttons[1].Flag);
    EXPECT_EQ(0, buttons[0].Flag);
    // The entry keeps the address of the holder itself, not of the dialog, so the holder must stay
    // alive and in place as long as the entry is used.
    EXPECT_EQ(&pHolder, buttons[0].ppHolder);
}

}  // namespace
