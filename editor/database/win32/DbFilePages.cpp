/*
 * Runs the pages whose rows name files: character bitmaps, pictures, sounds and music. The bitmap
 * page also reloads the editor's images when it commits, and refuses edits that bring in a bitmap
 * that cannot be loaded. The other three share one template, whose play button previews music
 * through the music bank and sounds through MCI.
 */
#include "editor/database/win32/DbFilePages.h"

#include <new>
#include <type_traits>

#include "editor/database/DbFileRules.h"
#include "editor/database/win32/DatabaseSheet.h"
#include "editor/stage/win32/CharaBmpImages.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/SoundPreview.h"

namespace {

// Each preview uses the same slot, player and sound entry again, so a new one takes the place of
// the last.
constexpr int32_t kPreviewSlot = 0;
constexpr int32_t kPreviewPlayer = 0;
constexpr int32_t kPreviewSound = 0;

// A music file on the editor's one preview slot, looped, from its start.
void PlayMusic(cMusicBank& music, const std::string& path)
{
    // The slot must be given its file before Play() is called on it.
    music.SetFile(kPreviewSlot, path);
    if (!music.Play(kPreviewPlayer, kPreviewSlot, true, false, true)) {
        // The message is passed as an argument and not as the format, so a % in a file name is not
        // read as a placeholder.
        ErrorBoxF("%s", MusicFailureMessage(music).c_str());
    }
}

// A sound effect on the editor's MCI entry 0 (wav and mid files only),
// judged by the game's reader as well.
void PlaySound(cMciSound& sounds, HWND hNotify, const std::string& path)
{
    PreviewSoundFile(hNotify, sounds, kPreviewSound, path);
}

}  // namespace

cCharaBmpPage::cCharaBmpPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage(kPageCharaBmp, sheet.Db().m_cgBmpCharaExc, sheet, pParent, pApp)
{
    BuildCharaBmpPanel(m_Panel, Target());
    BuildPanel();
}

eDbCommit cCharaBmpPage::Commit()
{
    const cCheckedVector<cDbBmpCharaExc>& table = m_Data.m_Table;
    // A page that was never opened has no working rows, so the table itself is checked.
    const cCheckedVector<cDbBmpCharaExc>& rows = m_hWnd ? m_Data.m_Working : table;
    std::vector<cGdiSurface>& images = m_Sheet.Parts().Images.CharaBitmaps();
    // The images are loaded from the edited rows before the table changes, so a bad path is found
    // while the edits can still be refused.
    const std::vector<sCharaBitmapFailure> failures = LoadCharaBmpImages(images, rows);
    if (EditsBringUnloadedBitmap(rows, table, failures)) {
        // The table and its images stay as they were; the page keeps the
        // edits for the user to mend.
        LoadCharaBmpImages(images, table);
        ErrorBox(CharaBitmapFailureText(
            failures, "キャラの専用bmpの変更は適用していません。パスを直してから、もう一度適用してください。"));
        return eDbCommit::Withheld;
    }
    // Failures that get this far do not block the commit: the rows are stored and the user is only
    // told which images will not appear.
    cDbTablePage::Commit();
    if (!failures.empty()) {
        ErrorBox(CharaBitmapFailureText(failures, "この画像は表示されません。"));
        return eDbCommit::Told;
    }
    return eDbCommit::Stored;
}

void cCharaBmpPage::UpdateCtrls()
{
    ApplyNameFromFile(*this, kIdDbNameFromFile, kIdDbPath);
    UpdateCharaBmpCtrls(*this);
}

template <class T>
cFileRowPage<T>::cFileRowPage(eDbPage page, cCheckedVector<T>& table, cDatabaseSheet& sheet, cWindow* pParent,
                              cApp* pApp)
    : cDbTablePage<T>(page, table, sheet, pParent, pApp)
{
    // The flag is false for pictures, which have nothing to play; OnPageCommand() refuses the play
    // button for that page too.
    BuildFileRowPanel(this->m_Panel, this->Target(), page != kPagePicture);
    this->BuildPanel();
}

template <class T>
void cFileRowPage<T>::UpdateCtrls()
{
    ApplyNameFromFile(*this, kIdDbNameFromFile, kIdDbPath);
}

template <class T>
bool cFileRowPage<T>::OnPageCommand(uint16_t id, uint16_t code)
{
    if (id != kIdDbPlay || code != BN_CLICKED || this->m_Spec.Page == kPagePicture) {
        return false;
    }
    // Takes the path from the record being edited, so a file can be heard before it is applied.
    const std::string path = this->Target().m_strPath;
    // An empty path has nothing to play, but the click still counts as handled.
    if (path.empty()) {
        return true;
    }
    // The branch is chosen at compile time by record type. The picture version also compiles the
    // sound branch, but the page check above keeps it from running.
    if constexpr (std::is_same_v<T, cDbBgm>) {
        PlayMusic(this->m_Sheet.Parts().Music, path);
    } else {
        PlaySound(this->m_Sheet.Parts().Sounds, this->m_hWnd, path);
    }
    return true;
}

// The template's members are defined here only, so the three versions in use are instantiated
// here.
template class cFileRowPage<cDbPicture>;
template class cFileRowPage<cDbSound>;
template class cFileRowPage<cDbBgm>;

// The three makers below return null when memory runs out, which the sheet checks for.
cDbPage* MakePicturePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
{
    return new (std::nothrow) cPicturePage(kPagePicture, sheet.Db().m_cgPicture, sheet, pParent, pApp);
}

cDbPage* MakeSoundPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
{
    return new (std::nothrow) cSoundPage(kPageSound, sheet.Db().m_cgSound, sheet, pParent, pApp);
}

cDbPage* MakeBgmPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
{
    return new (std::nothrow) cBgmPage(kPageBgm, sheet.Db().m_cgBgm, sheet, pParent, pApp);
}
