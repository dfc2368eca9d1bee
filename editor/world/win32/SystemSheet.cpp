/*
 * Edits the system settings in a property sheet whose pages are bound to the caller's cSystemData
 * itself, with no working copy between. Create builds the pages, fills their panels and hangs the
 * sheet's callbacks on them; Apply later stores the pages on show and saves the record file. The
 * sound page also browses for files and plays previews through the objects in the setup, which may
 * be null.
 */
#include "editor/world/win32/SystemSheet.h"

#include <new>

#include "data/files/RecordFile.h"
#include "editor/database/SaveReport.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"
#include "framework/win32/SoundPreview.h"
#include "framework/win32/WideText.h"

namespace {

constexpr int32_t kPreviewSound = 0;
constexpr int32_t kPreviewSlot = 0;

// Indexed by page number like SystemPageTemplates, so both tables must keep the same order. A null
// entry means the page gets no rule function.
const cSettingsPage::Rules kPageRules[kSystemPageCount] = {
    &ApplySystemPage1Rules, &ApplySystemPage2Rules, &ApplySystemPage3Rules, &ApplySystemPage4Rules, nullptr, nullptr};

}  // namespace

cSystemSheet::cSystemSheet(cWindow* pParent, cApp* pApp, std::unique_ptr<cPropSheet>* pHolder,
                           const sSystemSheetSetup& setup)
    : cPropSheet(1, pParent, pApp), m_Setup(setup)
{
    Register(pHolder);
    // Without a database the music list stays empty and PlayMusic has nothing to play.
    if (m_Setup.pDb) {
        m_Music = MusicChoiceItems(*m_Setup.pDb);
    }
}

cSystemSheet::~cSystemSheet()
{
    // Done here because m_Pages still exists; it is already gone when the base destructor runs.
    Destroy();
}

HWND cSystemSheet::Create()
{
    cSystemData& data = *m_Setup.pData;
    // Runs before any panel is bound, so the page builders see the lists as this call leaves them.
    FitSystemLists(data);
    for (int32_t i = 0; i < kSystemPageCount; ++i) {
        m_Pages[static_cast<size_t>(i)].reset(
            new (std::nothrow) cSettingsPage(SystemPageTemplates[i], m_pParentWnd, m_pApp, kPageRules[i]));
        // Pages made before the failure stay owned by m_Pages and go with the sheet.
        if (!m_Pages[static_cast<size_t>(i)]) {
            OutOfMemory();
            return nullptr;
        }
    }
    BuildSystemPage1(Page(0).m_Panel, data);
    BuildSystemPage2(Page(1).m_Panel, data);
    BuildSystemPage3(Page(2).m_Panel, data, &m_Music);
    BuildSystemPage4(Page(3).m_Panel, data);
    BuildSystemPage5(Page(4).m_Panel, data);
    BuildSystemPage6(Page(5).m_Panel, data);
    for (const std::unique_ptr<cSettingsPage>& pPage : m_Pages) {
        pPage->BuildPanel();
        // The sheet gets a bare pointer; ownership stays with m_Pages.
        AddPage(pPage.get());
    }
    // Page 0 alone carries these two callbacks, as Apply itself walks over all the pages.
    Page(0).OnApply = [this] { return Apply(); };
    Page(0).OnClosed = [this] { OnClosed(); };
    Page(0).OnDraw = &DrawFontPreview;
    Page(2).OnPageCommand = [this](cSettingsPage& page, uint16_t id, uint16_t code) {
        if (code == BN_CLICKED) {
            OnSoundCommand(page, id);
        }
    };
    SetCaption("システムの設定");
    return cPropSheet::Create();
}

bool cSystemSheet::Apply()
{
    for (const std::unique_ptr<cSettingsPage>& pPage : m_Pages) {
        // A page not shown is passed over; its settings reach the file as they already stand in
        // the data.
        if (pPage->IsShown()) {
            pPage->StoreControls();
        }
    }
    return ReportIfNotSaved(SaveRecordFile(*m_Setup.pData, m_Setup.Path), m_Setup.Path);
}

void cSystemSheet::OnClosed()
{
    if (m_Setup.pMusic) {
        m_Setup.pMusic->Stop();
    }
    // Sent without asking whether Apply ever ran.
    if (m_Setup.pNotices) {
        m_Setup.pNotices->OnDataChanged();
    }
}

// 参照 and 再生 of the system sounds, 再生 of the scene music.
void cSystemSheet::OnSoundCommand(cSettingsPage& page, uint16_t id)
{
    // In each row, [0] is the path field, [1] the browse button and [2] the play button.
    for (const uint16_t* pRow : SysSoundIds) {
        if (id == pRow[1]) {
            std::string path;
            // The field changes only if a file was chosen and its path could be made relative.
            if (ChooseOpenFile(page.m_hWnd, path, 260, FileFilter("WaveFile ( *.wav )", "*.wav"), "wave\\",
                               "効果音の選択", "wav", false, nullptr) &&
                MakeRelativePath(path)) {
                page.SetText(pRow[0], path);
            }
            return;
        }
        if (id == pRow[2]) {
            const std::string path = page.Text(pRow[0]);
            if (!path.empty() && m_Setup.pSounds) {
                PreviewSoundFile(page.m_hWnd, *m_Setup.pSounds, kPreviewSound, path);
            }
            return;
        }
    }
    for (const uint16_t* pRow : SysBgmIds) {
        if (id == pRow[1]) {
            PlayMusic(page.ComboValue(pRow[0]));
            return;
        }
    }
}

void cSystemSheet::PlayMusic(int32_t position)
{
    // Turns the combo's value into a row of m_cgBgm. Row 0 means nothing to play and also stands
    // for a missing database, so past the check below pDb is known to be set.
    const int32_t row = m_Setup.pDb ? MusicToPlay(position, *m_Setup.pDb) : 0;
    if (row == 0 || !m_Setup.pMusic) {
        return;
    }
    cMusicBank& music = *m_Setup.pMusic;
    if (!music.SetFile(kPreviewSlot, m_Setup.pDb->m_cgBgm[static_cast<size_t>(row)].m_strPath) ||
        !music.Play(0, kPreviewSlot, true, false, true)) {
        ErrorBoxF("%s", MusicFailureMessage(music).c_str());
    }
}

// The font chosen, in white on black.
void cSystemSheet::DrawFontPreview(cSettingsPage& page)
{
    cCtrlBitmap* pPicture = page.m_PanelCtrls.Bitmap(kIdSysFontPreview);
    if (!pPicture || !pPicture->m_Surface.Dc()) {
        return;
    }
    pPicture->m_Surface.FillRGB(0, 0, 0);
    // A value such as -1 would index outside SysFontNames, so it falls back to the default face.
    int32_t face = page.ComboValue(kIdSysFont);
    if (face < 0 || face >= kSysFontCount) {
        face = kDefaultSysFont;
    }
    const std::wstring name = Cp932ToWide(SysFontNames[face]);
    HFONT hFont = CreateFontW(0, 16, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, name.c_str());
    HDC hdc = pPicture->m_Surface.Dc();
    // If no font could be made, the text is drawn in the font the DC already has.
    HGDIOBJ hOld = hFont ? SelectObject(hdc, hFont) : nullptr;
    SetTextColor(hdc, RGB(255, 255, 255));
    SetBkMode(hdc, TRANSPARENT);
    const std::wstring text = Cp932ToWide(kFontPreviewText);
    TextOutW(hdc, 0, 1, text.c_str(), static_cast<int>(text.size()));
    // A font must not be deleted while selected into a DC, so the old one goes back first.
    if (hOld) {
        SelectObject(hdc, hOld);
    }
    if (hFont) {
        DeleteObject(hFont);
    }
    pPicture->Present();
}

cSystemSheet* OpenSystemSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp,
                              const sSystemSheetSetup& setup)
{
    return OpenSettingsSheet<cSystemSheet>(holder, pParent, pApp, setup);
}
