// Combo boxes, check boxes, a text edit, push buttons and pictures on a
// real dialog, bound to a record: shown, edited by keys and clicks, stored
// on OK only; a sound combo's choice previewed on the wave device.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "FieldsDialog.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"
#include "support/WaveBuilder.h"
#include "support/win32/UiHelpers.h"

namespace {

cDbSound SoundRow(const char* name, const std::string& path)
{
    cDbSound row;
    row.m_strName = name;
    row.m_strPath = path;
    return row;
}

class FieldsDialogTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        // A derived SetUp replaces the base version, so that one has to be called here.
        cReportLogTest::SetUp();
        // No test writes missing.wav, and jump.wav exists just in the preview test, which writes
        // it first. The other tests need the names alone.
        m_Sounds = {SoundRow("なし", ""), SoundRow("ジャンプ", m_Dir.File("jump.wav")),
                    SoundRow("欠番", m_Dir.File("missing.wav"))};
        m_Fields.Kind = 2;
        m_Fields.Speed = 20;
        m_Fields.Sound = 1;
        m_Fields.Flag3 = 2;
        m_Fields.Flag = 1;
        m_Fields.UFlag = 0;
        m_Fields.Name = "はじまり";
    }
    // Kept apart from SetUp because the dialog copies the record when it is constructed; a test
    // that wants other starting values sets them before it calls this.
    void Open()
    {
        m_pDialog = std::make_unique<cFieldsDialog>(&m_App, &m_Fields, &m_Sounds);
        m_pDialog->Create(0, true);
        ASSERT_NE(nullptr, m_pDialog->m_hWnd);
    }
    HWND Item(int id) const { return m_pDialog->Item(id); }
    std::string Selected(int id) const
    {
        HWND hCombo = Item(id);
        LRESULT sel = SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
        // CB_ERR means that no item is selected, which happens when the field's value matches none
        // of them.
        if (sel == CB_ERR) {
            return "(none)";
        }
        // Room for the terminating null, which CB_GETLBTEXTLEN does not count; the resize after it
        // cuts the string to the length CB_GETLBTEXT returns.
        std::wstring text(static_cast<size_t>(SendMessageW(hCombo, CB_GETLBTEXTLEN, sel, 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(hCombo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(text.data()))));
        return WideToCp932(text);
    }
    LRESULT CheckState(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0); }
    // A key pressed in a control, then the application's loop.
    void Key(int id, WPARAM key)
    {
        SendMessageW(Item(id), WM_KEYDOWN, key, 1);
        SendMessageW(Item(id), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        PumpMessages(&m_App, m_ExitCode);
    }
    void Click(int id)
    {
        ClickButton(m_pDialog->m_hWnd, id);
        PumpFor(30);
    }
    // A check box clicked: it takes its next state itself.
    void Toggle(int id)
    {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        PumpFor(30);
    }

    // The dialog is declared last and so destroyed first, while the application object, the sounds
    // and the record it points to still exist.
    cApp m_App;
    int m_ExitCode = 0;
    cCheckedVector<cDbSound> m_Sounds;
    sFields m_Fields;
    std::unique_ptr<cFieldsDialog> m_pDialog;
};

TEST_F(FieldsDialogTest, EachControlShowsItsFieldAndOkStoresWhatWasPicked)
{
    Open();
    EXPECT_EQ("B", Selected(kKindComboId));  // value 2, offset 1
    EXPECT_EQ("普通", Selected(kSpeedComboId));  // 20 in the table
    EXPECT_EQ("01 ジャンプ", Selected(kSoundComboId));
    EXPECT_EQ(BST_INDETERMINATE, CheckState(kFlag3CheckId));  // a char of 2
    EXPECT_EQ(BST_CHECKED, CheckState(kFlagCheckId));
    EXPECT_EQ(BST_UNCHECKED, CheckState(kUFlagCheckId));
    EXPECT_EQ("はじまり", TextOf(Item(kNameTextId)));

    // One key moves each combo box by one item: B to C, 20 to 30 in the table, and sound 1 to
    // sound 0.
    Key(kKindComboId, VK_DOWN);
    Key(kSpeedComboId, VK_DOWN);
    Key(kSoundComboId, VK_UP);
    Toggle(kFlag3CheckId);  // indeterminate -> unchecked
    Toggle(kUFlagCheckId);
    SendMessageW(Item(kNameTextId), EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"おわり")) {
        SendMessageW(Item(kNameTextId), WM_CHAR, c, 1);
    }
    EXPECT_EQ(2, m_Fields.Kind);  // nothing stored before OK
    PauseToLook();

    Click(kIdOkButton);
    EXPECT_EQ(IDOK, m_pDialog->m_EndResult);
    // C is item 2, and the offset of 1 makes it 3.
    EXPECT_EQ(3, m_Fields.Kind);
    EXPECT_EQ(30, m_Fields.Speed);
    EXPECT_EQ(0, m_Fields.Sound);
    EXPECT_EQ(0, m_Fields.Flag3);
    // This box was not touched, so OK writes back the value it was loaded with.
    EXPECT_EQ(1, m_Fields.Flag);
    EXPECT_EQ(1, m_Fields.UFlag);
    EXPECT_EQ("おわり", m_Fields.Name);
}

TEST_F(FieldsDialogTest, CancelStoresNothing)
{
    Open();
    Key(kKindComboId, VK_DOWN);
    Toggle(kFlagCheckId);
    Click(kIdCancelButton);
    EXPECT_EQ(0, m_pDialog->m_EndResult);
    EXPECT_EQ(2, m_Fields.Kind);
    EXPECT_EQ(1, m_Fields.Flag);
}

// Kind 9 would need item 8 of a list that ends at C, and 25 is not in the speed table, so both
// boxes open without a selection. On OK a box without a selection leaves its field alone, so Kind
// stays 9 instead of falling to some default. Speed changes because an item was picked.
TEST_F(FieldsDialogTest, AFieldWhoseValueHasNoItemKeepsItUnlessTheUserPicksOne)
{
    m_Fields.Kind = 9;     // beyond C
    m_Fields.Speed = 25;   // not in the table
    Open();
    EXPECT_EQ("(none)", Selected(kKindComboId));
    EXPECT_EQ("(none)", Selected(kSpeedComboId));
    // With nothing selected, Down goes to item 0, which the table maps to 10.
    Key(kSpeedComboId, VK_DOWN);  // the user picks the first speed
    Click(kIdOkButton);
    EXPECT_EQ(9, m_Fields.Kind);
    EXPECT_EQ(10, m_Fields.Speed);
}

TEST_F(FieldsDialogTest, ACheckBoxSetByTheProgramChangesItsFieldOnlyOnOk)
{
    Open();
    m_pDialog->m_IntChecks[0].Ctrl.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(BST_UNCHECKED, CheckState(kFlagCheckId));
    // SetCheck changes the box alone; the bound field waits for OK to have the controls stored.
    EXPECT_EQ(1, m_pDialog->m_Edit.Flag);
    m_pDialog->m_CharChecks[0].Ctrl.SetCheck(BST_INDETERMINATE);
    Click(kIdOkButton);
    EXPECT_EQ(0, m_Fields.Flag);
    EXPECT_EQ(2, m_Fields.Flag3);  // an indeterminate box stores 2
}

TEST_F(FieldsDialogTest, TextSetByTheProgramIsCutToItsLimitsAndReadWithoutTouchingTheField)
{
    Open();
    cCtrlText& name = m_pDialog->m_Texts[0].Ctrl;
    // The limit counts characters, not bytes: the eight that are kept take more than one byte
    // each.
    name.SetText("ファイル名と同じ名前です");  // 12 characters, 8 allowed
    std::string shown;
    // The text goes into the string passed in, and the bound field keeps its old value, as the
    // check below confirms.
    name.GetText(shown);
    EXPECT_EQ("ファイル名と同じ", shown);
    EXPECT_EQ("はじまり", m_pDialog->m_Edit.Name);
    Click(kIdOkButton);
    EXPECT_EQ("ファイル名と同じ", m_Fields.Name);
}

TEST_F(FieldsDialogTest, ButtonsOfBothKindsAreFoundEnabledAndShownById)
{
    Open();
    // The two kinds of button are separate control types kept in separate vectors, yet the same
    // functions find them by id.
    EXPECT_EQ(kCtrlButton, m_pDialog->m_Buttons[0].Ctrl.m_Kind);
    EXPECT_EQ(kCtrlPlainButton, m_pDialog->m_PlainButtons[0].Ctrl.m_Kind);
    EnableCtrlById(m_pDialog->m_Buttons, kPreviewButtonId, false);
    EXPECT_FALSE(IsWindowEnabled(Item(kPreviewButtonId)));
    ShowCtrlById(m_pDialog->m_PlainButtons, kOtherButtonId, false);
    EXPECT_FALSE(IsWindowVisible(Item(kOtherButtonId)));
    // A failed lookup would have asked the editor to close, so an empty record means that both ids
    // were found.
    EXPECT_TRUE(m_Platform.m_Closes.empty());
}

TEST_F(FieldsDialogTest, APictureIsSizedWhereItStandsAndDrawsThroughItsSurface)
{
    Open();
    RECT before = {};
    GetWindowRect(Item(kViewPictureId), &before);
    cCtrlBitmap& icon = m_pDialog->m_Bitmaps[0].Ctrl;
    cCtrlBitmap& view = m_pDialog->m_Bitmaps[1].Ctrl;
    RECT client = {};
    GetClientRect(Item(kIconPictureId), &client);
    // The first picture was set up with a size of 32 x 32 and the second with zeros, which leave
    // the size from the dialog template. In both cases the surface has to match the client area.
    EXPECT_EQ(32, client.right);
    EXPECT_EQ(32, client.bottom);
    EXPECT_EQ(32, icon.m_Surface.Width());
    EXPECT_EQ(32, icon.m_Surface.Height());
    // The item keeps its place in the dialog's client area.
    POINT topLeft = {0, 0};
    // Converts the item's client origin to the dialog's client coordinates, the system in which
    // m_X and m_Y are kept.
    MapWindowPoints(Item(kIconPictureId), m_pDialog->m_hWnd, &topLeft, 1);
    EXPECT_EQ(icon.m_X, topLeft.x);
    EXPECT_EQ(icon.m_Y, topLeft.y);
    GetClientRect(Item(kViewPictureId), &client);
    EXPECT_EQ(client.right, view.m_Surface.Width());
    EXPECT_EQ(client.bottom, view.m_Surface.Height());

    icon.m_Surface.FillRGB(255, 0, 0);
    // Nothing is invalidated here: Present itself has to bring the surface to the screen.
    icon.Present();
    HDC hDC = GetDC(Item(kIconPictureId));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(hDC, 5, 5));
    // The last pixel of the 32 x 32 area, which shows that the whole surface was copied.
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(hDC, 31, 31));
    ReleaseDC(Item(kIconPictureId), hDC);
    PauseToLook();
}

// What was drawn into a picture's surface is what the item shows whenever
// it is painted, drawn before the item was on the screen or covered since.
TEST_F(FieldsDialogTest, APictureShowsItsSurfaceEachTimeItIsPainted)
{
    Open();
    cCtrlBitmap& icon = m_pDialog->m_Bitmaps[0].Ctrl;
    // Present is left out on purpose, so the colour can reach the screen only through the painting
    // of the item.
    icon.m_Surface.FillRGB(0, 128, 255);
    HWND hIcon = Item(kIconPictureId);
    InvalidateRect(hIcon, nullptr, TRUE);
    // Sends WM_PAINT at once if part of the window is invalid, so the pixels can be read without
    // running the message loop.
    UpdateWindow(hIcon);
    HDC hDC = GetDC(hIcon);
    EXPECT_EQ(RGB(0, 128, 255), GetPixel(hDC, 0, 0));
    EXPECT_EQ(RGB(0, 128, 255), GetPixel(hDC, 31, 31));
    ReleaseDC(hIcon, hDC);
}

TEST_F(FieldsDialogTest, TheChosenSoundIsPreviewedAndAFileThatWillNotPlayIsReported)
{
    sWaveSpec wave;
    wave.Samples = ToneSamples(2205);
    // The file has to be in place before the first click, since the preview opens it then.
    ASSERT_TRUE(WriteFileBytes(m_Dir.File("jump.wav"), MakeWave(wave)));
    cMciSound device;
    InitMci(device);
    device.Entries.resize(1);  // the editor's one preview slot
    Open();
    // The dialog's constructor sets no device, so it is given here, before the first click.
    m_pDialog->m_Preview.pDevice = &device;
    Click(kPreviewButtonId);
    EXPECT_EQ(1, m_pDialog->m_Previews);
    // Runs the three cases in turn. Sound 1 has played and raised the count to 1; sound 0 has no
    // file and starts nothing; two keys down then lead to sound 2, whose file does not exist.
    Key(kSoundComboId, VK_UP);  // "なし" plays nothing
    Click(kPreviewButtonId);
    Key(kSoundComboId, VK_DOWN);
    Key(kSoundComboId, VK_DOWN);
    Click(kPreviewButtonId);
    // The count rises for sounds that were started, so the silent choice and the failed one leave
    // it at 1.
    EXPECT_EQ(1, m_pDialog->m_Previews);
    // One box for the missing file and none for the choice without a sound.
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("読み込み失敗！\n" + m_Dir.File("missing.wav") + "\nファイルがないか、読めません",
              m_Platform.m_Boxes[0].Text);
    // The device is a local of this test while the dialog belongs to the fixture, so it is
    // released here, before it goes out of scope.
    ReleaseMci(device);
}

}  // namespace
