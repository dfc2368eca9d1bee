// One real dialog with a record list, value edits with spins, a slider and
// a text edit bound to the current background layer: edited by keys and
// stored on OK.

#include <windows.h>
#include <imm.h>

#include <gtest/gtest.h>

#include <memory>

#include "BackLayerDialog.h"
#include "framework/win32/App.h"
#include "framework/win32/WideText.h"
#include "support/FakePlatform.h"
#include "support/win32/UiHelpers.h"

namespace {

cStageBack Layer(int32_t color, double speed, int32_t autoScroll, const std::string& picture)
{
    cStageBack layer;
    layer.m_ColorNo = color;
    layer.m_SpeedX = speed;
    layer.m_bAutoScrollX = autoScroll;
    layer.m_Picture = picture;
    return layer;
}

// Opens the dialog on three layers before each test, with the first one current. The helpers drive
// the controls by window messages and then run the application's loop, so that posted messages are
// handled before a test looks at the result.
class BackLayerDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Layers = {Layer(20, 1.0, 0, "sky.bmp"), Layer(30, 0.5, 0, "雲.bmp"), Layer(40, 2.0, 1, "山.bmp")};
        m_pDialog = std::make_unique<cBackLayerDialog>(&m_App, &m_Layers);
        m_pDialog->Create(0, true);
        ASSERT_NE(nullptr, m_pDialog->m_hWnd);
    }

    HWND Item(int id) const { return m_pDialog->Item(id); }
    std::string Text(int id) const { return TextOf(Item(id)); }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        HWND hList = Item(kLayerListId);
        LRESULT count = SendMessageW(hList, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXTLEN does not count the terminating null, so one character is added for it.
            // LB_GETTEXT returns the length without the null, and the second resize cuts the
            // string back to that.
            std::wstring line(static_cast<size_t>(SendMessageW(hList, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            line.resize(static_cast<size_t>(SendMessageW(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
            lines.push_back(WideToCp932(line));
        }
        return lines;
    }
    // A key pressed in a control, and the application's loop run after it.
    void Key(int id, WPARAM key)
    {
        SendMessageW(Item(id), WM_KEYDOWN, key, 1);
        // The flags of a real key release: a repeat count of 1, with the two top bits saying that
        // the key was down and is now going up.
        SendMessageW(Item(id), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        Run();
    }
    // Typing over the whole text of an edit.
    void Type(int id, const std::wstring& text)
    {
        // With the whole text selected, the first character typed replaces it.
        SendMessageW(Item(id), EM_SETSEL, 0, -1);
        for (wchar_t c : text) {
            SendMessageW(Item(id), WM_CHAR, c, 1);
        }
        Run();
    }
    void Run() { RunAppLoop(&m_App, 3, 5); }

    cApp m_App;
    cCheckedVector<cStageBack> m_Layers;
    std::unique_ptr<cBackLayerDialog> m_pDialog;
};

TEST_F(BackLayerDialogTest, EveryControlEditsTheCurrentLayerAndOkStoresTheList)
{
    // The end line of the list is a row of 64 dashes.
    const std::string end(64, '-');
    EXPECT_EQ((std::vector<std::string>{"1 sky.bmp 色番号20", "2 雲.bmp 色番号30", "3 山.bmp 色番号40", end}), Lines());
    EXPECT_EQ("20", Text(kColorEditId));
    EXPECT_EQ("1.0", Text(kSpeedEditId));
    EXPECT_EQ("0", Text(kAutoBuddyId));
    EXPECT_EQ("sky.bmp", Text(kPictureEditId));

    // Moving to the second line must refill the fields; the edits below then apply to layer 1.
    Key(kLayerListId, VK_DOWN);
    EXPECT_EQ("30", Text(kColorEditId));
    EXPECT_EQ("0.5", Text(kSpeedEditId));
    EXPECT_EQ("雲.bmp", Text(kPictureEditId));

    Type(kColorEditId, L"999");
    EXPECT_EQ("207", Text(kColorEditId));  // clamped at once
    Key(kColorEditId, VK_DOWN);
    EXPECT_EQ("206", Text(kColorEditId));
    // One spin step is 0.1, so 0.5 becomes 0.6.
    Key(kSpeedEditId, VK_UP);
    EXPECT_EQ("0.6", Text(kSpeedEditId));
    Key(kAutoSliderId, VK_RIGHT);
    EXPECT_EQ("1", Text(kAutoBuddyId));
    Type(kPictureEditId, L"海.bmp");
    EXPECT_EQ("2 海.bmp 色番号206", Lines()[1]);
    EXPECT_EQ(30, m_Layers[1].m_ColorNo);  // nothing stored before OK

    ClickButton(m_pDialog->m_hWnd, kAppendButtonId);
    Run();
    // Three layers, the appended one and the end line. The end line is no record, so four layers
    // are stored on OK.
    EXPECT_EQ(5u, Lines().size());
    PauseToLook();

    ClickButton(m_pDialog->m_hWnd, kIdOkButton);
    Run();
    EXPECT_EQ(IDOK, m_pDialog->m_EndResult);
    EXPECT_EQ(nullptr, m_pDialog->m_hWnd);
    ASSERT_EQ(4u, m_Layers.size());
    EXPECT_EQ(206, m_Layers[1].m_ColorNo);
    EXPECT_DOUBLE_EQ(0.6, m_Layers[1].m_SpeedX);
    EXPECT_EQ(1, m_Layers[1].m_bAutoScrollX);
    EXPECT_EQ("海.bmp", m_Layers[1].m_Picture);
    // The neighbours of the edited layer must come back unchanged, which would fail if refilling
    // the fields were committed to the wrong record.
    EXPECT_EQ(1, m_Layers[0].IsEqual(Layer(20, 1.0, 0, "sky.bmp")));
    EXPECT_EQ(1, m_Layers[2].IsEqual(Layer(40, 2.0, 1, "山.bmp")));
    // The appended layer equals a default one, so nothing of the layer shown before it has leaked
    // in.
    EXPECT_EQ(1, m_Layers[3].IsEqual(cStageBack()));
}

TEST_F(BackLayerDialogTest, CancelKeepsTheLayersAsTheyWere)
{
    // These edits go into the dialog's working copy at once; Cancel has to leave the caller's
    // layers at 20 and 1.0 all the same.
    Type(kColorEditId, L"100");
    Key(kSpeedEditId, VK_DOWN);
    ClickButton(m_pDialog->m_hWnd, kIdCancelButton);
    Run();
    EXPECT_EQ(0, m_pDialog->m_EndResult);
    EXPECT_EQ(20, m_Layers[0].m_ColorNo);
    EXPECT_DOUBLE_EQ(1.0, m_Layers[0].m_SpeedX);
}

TEST_F(BackLayerDialogTest, TheValueEditLetsOnlyTheCharactersOfANumberThrough)
{
    // The letters are dropped, and so is the full-width 2, because it arrives as a plain WM_CHAR.
    // Full-width text is converted when it comes from the input method, as the next test shows.
    // What remains of the input is 1, the point and 5.
    Type(kSpeedEditId, L"1a２.x5");
    EXPECT_EQ("1.5", Text(kSpeedEditId));
    ClickButton(m_pDialog->m_hWnd, kIdOkButton);
    Run();
    EXPECT_DOUBLE_EQ(1.5, m_Layers[0].m_SpeedX);
}

TEST_F(BackLayerDialogTest, FullWidthCharactersFromTheInputMethodTypeTheirAsciiCounterparts)
{
    HWND hEdit = Item(kSpeedEditId);
    SetFocus(hEdit);
    // Selects the old text so that the composed string replaces it.
    SendMessageW(hEdit, EM_SETSEL, 0, -1);
    HIMC hImc = ImmGetContext(hEdit);
    ASSERT_NE(nullptr, hImc);
    const std::wstring result = L"－１．５ａ";  // the letter is dropped
    // The length is given in bytes: five characters of two bytes each make 10.
    ASSERT_TRUE(ImmSetCompositionStringW(hImc, SCS_SETSTR, const_cast<wchar_t*>(result.c_str()),
                                         static_cast<DWORD>(result.size() * sizeof(wchar_t)), nullptr, 0));
    // Completing the composition turns the string into a result, which the edit receives as if it
    // had been typed with an input method.
    ASSERT_TRUE(ImmNotifyIME(hImc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
    ImmReleaseContext(hEdit, hImc);
    Run();
    EXPECT_EQ("-1.5", Text(kSpeedEditId));
}

// Text that is no number may stand in an edit while the user types, but a value within the limits
// is stored. The colour runs from 16 to 207, so a lone minus becomes 16; the speed runs from -10
// to 10, so an empty field can become 0.
TEST_F(BackLayerDialogTest, ALoneMinusOrAnEmptyFieldConfirmedWithEnterStoresAValueOfTheRange)
{
    Type(kColorEditId, L"-");
    EXPECT_EQ("-", Text(kColorEditId));
    // A backspace typed over the selected text empties the field.
    Type(kSpeedEditId, L"\b");
    EXPECT_EQ("", Text(kSpeedEditId));
    // Posted, not sent, so that the application's loop fetches the key and can turn Enter into the
    // OK button. A sent message would go straight to the edit's window procedure.
    PostMessageW(Item(kSpeedEditId), WM_KEYDOWN, VK_RETURN, 1);
    Run();
    EXPECT_EQ(IDOK, m_pDialog->m_EndResult);
    EXPECT_EQ(16, m_Layers[0].m_ColorNo);  // not 0: below the range
    EXPECT_DOUBLE_EQ(0.0, m_Layers[0].m_SpeedX);
}

TEST_F(BackLayerDialogTest, ASpinStopsAtTheEndOfTheRange)
{
    // Starts at the upper limit. Two steps up must not be remembered beyond it: a hidden count of
    // 209 would need more than one step down to show 206.
    Type(kColorEditId, L"207");
    Key(kColorEditId, VK_UP);
    Key(kColorEditId, VK_UP);
    EXPECT_EQ("207", Text(kColorEditId));
    Key(kColorEditId, VK_DOWN);
    EXPECT_EQ("206", Text(kColorEditId));
}

}  // namespace

namespace {

using CtrlLookupTest = BackLayerDialogTest;

// The alias runs this test under a suite name of its own with the same fixture and its open
// dialog.
TEST_F(CtrlLookupTest, ControlsAreFoundEnabledAndShownByTheirItemId)
{
    // Records the requests to close the editor, which the lookups make when an id is not found.
    cFakePlatform platform;
    EXPECT_EQ(&m_pDialog->m_Ints[0].Ctrl, FindCtrlById(m_pDialog->m_Ints, kColorEditId));
    EnableCtrlById(m_pDialog->m_Ints, kColorEditId, false);
    EXPECT_FALSE(IsWindowEnabled(Item(kColorEditId)));
    EXPECT_FALSE(IsWindowEnabled(Item(kColorSpinId)));  // the spin goes with its edit
    EnableCtrlById(m_pDialog->m_Ints, kColorEditId, true);
    EXPECT_TRUE(IsWindowEnabled(Item(kColorSpinId)));
    ShowCtrlById(m_pDialog->m_Sliders, kAutoSliderId, false);
    EXPECT_FALSE(IsWindowVisible(Item(kAutoSliderId)));
    EXPECT_TRUE(platform.m_Closes.empty());

    // A missing id is the dialog's programming error: the editor closes.
    EXPECT_EQ(nullptr, FindCtrlById(m_pDialog->m_Doubles, kColorEditId));
    constexpr uint16_t kNoSuchControl = 4321;
    EXPECT_EQ(0, EnableCtrlById(m_pDialog->m_Texts, kNoSuchControl, false));
    // Two lookups have failed, one by FindCtrlById and one inside EnableCtrlById, and each has
    // added one request.
    EXPECT_EQ((std::vector<bool>{true, true}), platform.m_Closes);
}

}  // namespace
