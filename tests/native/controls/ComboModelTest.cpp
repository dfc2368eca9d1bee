// Combo boxes bound to a record field: positions and values by offset or
// conversion table, refills, the lowest value, and what OK stores; the
// numbered name lists of project tables and the save of the common
// variables' names.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/files/RecordTable.h"
#include "FakeComboBox.h"
#include "controls/ComboModel.h"
#include "controls/ComboNames.h"
#include "data/database/DbFileRows.h"
#include "framework/Log.h"
#include "support/ReportLogFixture.h"

namespace {

const char* const kAbc[] = {"A", "B", "C", ""};
const char* const kAbcde[] = {"A", "B", "C", "D", "E", ""};
const char* const kNone[] = {"", "X", ""};

template <class T>
class cComboFixture {
public:
    void Build(T* pValue, const char* const* items, int32_t offset, const std::vector<T>* pTable = nullptr)
    {
        cCtrlComboInit<T> init;
        init.Set(7, pValue, items, nullptr, offset, pTable);
        m_Combo.Attach(&m_Box, init);
        m_Combo.DataToCtrl();  // the dialog's pass after the attach
    }

    cFakeComboBox m_Box;
    cComboModel<T> m_Combo;
};

using ComboModelTest = cReportLogTest;

TEST_F(ComboModelTest, AnOffsetComboSelectsTheValueMinusTheOffsetAndStoresThePositionPlusIt)
{
    char value = 2;
    cComboFixture<char> f;
    f.Build(&value, kAbc, 1);
    EXPECT_EQ("B", f.m_Box.Selected());
    f.m_Box.Pick(2);
    f.m_Combo.CtrlToData();
    EXPECT_EQ(3, value);
    EXPECT_EQ(3, f.m_Combo.GetData());
}

TEST_F(ComboModelTest, AConversionTableGivesEachPositionItsValue)
{
    const std::vector<short> table = {10, 20, 30};
    short value = 20;
    cComboFixture<short> f;
    f.Build(&value, kAbc, 0, &table);
    EXPECT_EQ("B", f.m_Box.Selected());
    f.m_Box.Pick(2);
    f.m_Combo.CtrlToData();
    EXPECT_EQ(30, value);
    EXPECT_EQ(-1, f.m_Combo.DataToPos(25));
}

// A stored value with no item leaves the combo without a selection, and the
// record keeps its value on OK until the user picks an item.
TEST_F(ComboModelTest, AValueWithNoItemIsKeptOnOkUnlessTheUserPicksAnItem)
{
    const std::vector<int> table = {10, 20, 30};
    int tabled = 25;
    cComboFixture<int> withTable;
    withTable.Build(&tabled, kAbc, 0, &table);
    EXPECT_EQ(-1, withTable.m_Box.GetCurSel());
    withTable.m_Combo.CtrlToData();
    EXPECT_EQ(25, tabled);

    char offsetValue = 9;
    cComboFixture<char> withOffset;
    withOffset.Build(&offsetValue, kAbc, 1);
    EXPECT_EQ(-1, withOffset.m_Box.GetCurSel());
    withOffset.m_Combo.CtrlToData();
    EXPECT_EQ(9, offsetValue);
    // A refill or an adjustment does not pick an item for the user either.
    withOffset.m_Combo.SetItems(kAbcde);
    withOffset.m_Combo.Adjust();
    withOffset.m_Combo.CtrlToData();
    EXPECT_EQ(9, offsetValue);

    withOffset.m_Box.Pick(0);
    withOffset.m_Combo.CtrlToData();
    EXPECT_EQ(1, offsetValue);
}

TEST_F(ComboModelTest, ARefillKeepsTheSelectedValueWithinTheNewItems)
{
    int value = 4;
    cComboFixture<int> f;
    f.Build(&value, kAbcde, 0);
    EXPECT_EQ("E", f.m_Box.Selected());
    f.m_Combo.SetItems(kAbc);  // fewer items: the last one
    EXPECT_EQ("C", f.m_Box.Selected());

    const std::vector<std::string> names = {"x", "y", "z", "w"};
    f.m_Combo.SetItemVector(&names);
    EXPECT_EQ("z", f.m_Box.Selected());
    f.m_Combo.ReloadItems();  // from the vector, the source now
    EXPECT_EQ(4, f.m_Box.GetCount());

    f.m_Combo.SetItems(kNone);  // the first text ends the array
    EXPECT_EQ(0, f.m_Box.GetCount());
}

TEST_F(ComboModelTest, TheLowestValueRaisesTheBoundValueAndRenumbersTheItems)
{
    int value = 1;
    cComboFixture<int> f;
    f.Build(&value, kAbc, 0);
    f.m_Combo.SetMin(3);
    EXPECT_EQ(3, value);
    f.m_Combo.DataToCtrl();
    EXPECT_EQ("A", f.m_Box.Selected());
    EXPECT_EQ(3, f.m_Combo.PosToData(0));
}

TEST_F(ComboModelTest, ATableComboRefusesTheOffsetOperationsWithADeveloperMessage)
{
    SetErrorLog(true, m_Dir.Path() + "/EC.txt");
    const std::vector<int> table = {10, 20};
    int value = 20;
    cComboFixture<int> f;
    f.Build(&value, kAbc, 0, &table);
    f.m_Combo.SetMin(15);
    EXPECT_EQ(20, value);
    f.m_Combo.Adjust();
    // A position the table does not reach has no value: nothing is stored.
    f.m_Box.Pick(2);
    EXPECT_EQ(-1, f.m_Combo.GetData());
    f.m_Combo.CtrlToData();
    EXPECT_EQ(20, value);
    SetErrorLog(false, "");
    ASSERT_EQ(3u, m_Platform.m_Boxes.size());
    EXPECT_EQ("SetMin Err 変換テーブルポインタには未対応です", m_Platform.m_Boxes[0].Text);
    EXPECT_EQ("Adjust Err 変換テーブルポインタには未対応です", m_Platform.m_Boxes[1].Text);
    EXPECT_EQ("コンボボックスのPosToDataに失敗！", m_Platform.m_Boxes[2].Text);
}

TEST(ComboNamesTest, NumberedNamesOfATableStartWithTheFirstText)
{
    std::vector<cDbSound> rows(12);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].m_strName = "s" + std::to_string(i);
    }
    std::vector<std::string> out = {"old"};
    MakeNumberedNames(out, rows, "なし", 0, 2, 0);
    ASSERT_EQ(12u, out.size());
    EXPECT_EQ("なし", out[0]);
    EXPECT_EQ("01 s1", out[1]);
    EXPECT_EQ("11 s11", out[11]);

    MakeNumberedNames(out, rows, nullptr, 10, 3, 1);
    EXPECT_EQ((std::vector<std::string>{"011 s10", "012 s11"}), out);
}

TEST(ComboNamesTest, NameListsLeaveRowZeroOut)
{
    cNameRecordVector names(3);
    names[1].m_Name = "コイン";
    names[2].m_Name = "鍵";
    std::vector<std::string> out;
    MakeNumberedNames1(out, names);
    EXPECT_EQ((std::vector<std::string>{"001 コイン", "002 鍵"}), out);
}

TEST(ComboNamesTest, OnlyRealSoundRowsArePreviewed)
{
    EXPECT_EQ(-1, PreviewSoundRow(0, 5));  // "なし"
    EXPECT_EQ(-1, PreviewSoundRow(-1, 5));
    EXPECT_EQ(-1, PreviewSoundRow(5, 5));
    EXPECT_EQ(4, PreviewSoundRow(4, 5));
}

// Writes go to a full disk.
class cFullDisk : public cFakePlatform {
public:
    FILE* OpenFile(const std::string& path, const char* mode) override
    {
        if (std::string(mode).find('w') == std::string::npos) {
            return cFakePlatform::OpenFile(path, mode);
        }
        return std::fopen("/dev/full", "wb");
    }
};

using SaveNameListTest = cReportLogTest;

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SaveNameListTest, TheNamesAreWrittenWholeOrTheOldFileStays)
{
    const std::string path = m_Dir.Path() + "/GValInfo.dat";
    cNameRecordVector names(2);
    names[1].m_Name = "スコア倍率";
    ASSERT_TRUE(SaveNameList(names, path));
    const std::string good = FileText(path);
    ASSERT_GE(good.size(), 8u);
    EXPECT_EQ(std::string("\x15\x02\0\0\x02\0\0\0", 8), good.substr(0, 8));  // version 533, 2 names
    EXPECT_NE(std::string::npos, good.find("スコア倍率"));

    names.resize(500);
    {
        cFullDisk disk;
        EXPECT_FALSE(SaveNameList(names, path));
    }
    EXPECT_EQ(good, FileText(path));
    EXPECT_FALSE(std::filesystem::exists(TemporarySavePath(path)));

    // A folder that cannot be written to.
    EXPECT_FALSE(SaveNameList(names, m_Dir.Path() + "/missing/GValInfo.dat"));
}

}  // namespace
