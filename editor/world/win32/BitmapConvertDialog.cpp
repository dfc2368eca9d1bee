/*
 * Runs a modal dialog that collects bitmap paths and converts them one after another with the
 * chosen colour options. The options live in the editor configuration: ShowOptions loads them into
 * the controls, and StoreOptions writes them back. Check boxes and folder are stored as they
 * change, the colour numbers just before a conversion and when the window is destroyed. The file
 * list belongs to the dialog object and ends with it. Commands are ignored until OnInitDialog has
 * set m_bReady.
 */
#include "editor/world/win32/BitmapConvertDialog.h"

#include <shellapi.h>

#include <algorithm>
#include <new>

#include "editor/stage/EditConfig.h"
#include "editor/stage/EditorImages.h"
#include "editor/stage/EditorSettings.h"
#include "editor/world/BitmapConvert.h"
#include "framework/DeleteAndNull.h"
#include "framework/FileList.h"
#include "framework/GdiPalette.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

constexpr size_t kMaxFiles = 1000;
constexpr size_t kChooserBuffer = 260000;
constexpr int32_t kFolderBytes = 260;

// Ties a control to a configuration field through a pointer to member, so that loading and storing
// walk the same tables. A new option of either sort needs a row there, and its control in
// UpdateEnabled if it depends on a check box.
struct sNumberItem {
    uint16_t Id;
    int32_t cEditConfig::*pValue;
};

// The colour numbers, each with its spin (the next id), 0 to 255.
const sNumberItem kNumbers[] = {
    {kIdConvertTransparent, &cEditConfig::m_nTransparentColor},
    {kIdConvertLineIn, &cEditConfig::m_nLineColorIn},
    {kIdConvertLineOut, &cEditConfig::m_nLineColorOut},
};

const sNumberItem kChecks[] = {
    {kIdConvertUseTransparent, &cEditConfig::m_bUseTransparent},
    {kIdConvertReplaceLine, &cEditConfig::m_bReplaceLineColor},
    {kIdConvertOverInput, &cEditConfig::m_bOutputOverInput},
};

// Gives the control's text in code page 932, or an empty string when the dialog has no such
// control.
std::string ItemText(HWND hDlg, uint16_t id)
{
    HWND hItem = GetDlgItem(hDlg, id);
    const int length = hItem ? GetWindowTextLengthW(hItem) : 0;
    // GetWindowTextW also writes a terminating null, so the buffer has one character more than the
    // text; the resize below drops it.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    if (hItem) {
        GetWindowTextW(hItem, text.data(), length + 1);
    }
    text.resize(static_cast<size_t>(length));
    return WideToCp932(text);
}

void SetItemText(HWND hDlg, uint16_t id, const std::string& text)
{
    SetDlgItemTextW(hDlg, id, Cp932ToWide(text).c_str());
}

}  // namespace

cBitmapConvertDialog::cBitmapConvertDialog(cWindow* pParent, const sEditorParts& parts)
    : cDialog(kBitmapConvertTemplate, pParent, 1, &parts.App, pParent, true), m_Parts(parts)
{
    cEditConfig& config = m_Parts.Config;
    for (const sNumberItem& item : kNumbers) {
        // The clamp changes the configuration itself, before the field is bound to it: a stored
        // 300 becomes 255 even if the user touches nothing.
        config.*item.pValue = std::clamp(config.*item.pValue, 0, 255);
        m_Numbers.emplace_back();
        // The entry gets the address of the configuration field, so the configuration must outlive
        // this dialog.
        m_Numbers.back().Init.Set(item.Id, &(config.*item.pValue), 0, 255, static_cast<uint16_t>(item.Id + 1), 1);
    }
}

void cBitmapConvertDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachEditVals(this, m_Numbers);
    // This limits what the user can type, in characters; text set by the program is not cut by it.
    SendDlgItemMessageW(m_hWnd, kIdConvertFolder, EM_LIMITTEXT, kFolderBytes - 1, 0);
    ShowOptions();
    ShowFiles();
    // Must come last. Filling the edit fields raises EN_CHANGE, and with m_bReady already set
    // OnCommand would store the check boxes and the folder before they had been loaded, wiping the
    // saved options.
    m_bReady = true;
}

void cBitmapConvertDialog::ShowOptions()
{
    const cEditConfig& config = m_Parts.Config;
    for (auto& number : m_Numbers) {
        number.Ctrl.DataToCtrl();
    }
    for (const sNumberItem& item : kChecks) {
        CheckDlgButton(m_hWnd, item.Id, config.*item.pValue ? BST_CHECKED : BST_UNCHECKED);
    }
    SetItemText(m_hWnd, kIdConvertFolder, config.m_strOutputFolder);
    // Follows the check boxes being set, as the enabling is read from them and not from the
    // configuration.
    UpdateEnabled();
}

// The options as the controls show them, into the configuration: the
// colour numbers (which their fields then show as stored) only when asked,
// the rest as they change.
void cBitmapConvertDialog::StoreOptions(bool bNumbers)
{
    cEditConfig& config = m_Parts.Config;
    // The calls made on EN_CHANGE pass false: storing a number rewrites its field, which would
    // disturb one that is still being typed.
    if (bNumbers) {
        for (auto& number : m_Numbers) {
            number.Ctrl.CtrlToData();
        }
    }
    for (const sNumberItem& item : kChecks) {
        config.*item.pValue = IsDlgButtonChecked(m_hWnd, item.Id) == BST_CHECKED ? 1 : 0;
    }
    // The folder is kept as the field shows it: a cut one would name another
    // folder (or half a character). A conversion into a path too long says so.
    config.m_strOutputFolder = ItemText(m_hWnd, kIdConvertFolder);
}

void cBitmapConvertDialog::UpdateEnabled()
{
    const bool bTransparent = IsDlgButtonChecked(m_hWnd, kIdConvertUseTransparent) == BST_CHECKED;
    const bool bLine = IsDlgButtonChecked(m_hWnd, kIdConvertReplaceLine) == BST_CHECKED;
    const bool bFolder = IsDlgButtonChecked(m_hWnd, kIdConvertOverInput) != BST_CHECKED;
    // A number's spin goes with its field; otherwise the arrows could still change a field that is
    // greyed out. The folder is needed just when the output does not replace the input.
    const std::pair<uint16_t, bool> items[] = {
        {kIdConvertTransparent, bTransparent}, {kIdConvertTransparentSpin, bTransparent},
        {kIdConvertLineIn, bLine},             {kIdConvertLineInSpin, bLine},
        {kIdConvertLineOut, bLine},            {kIdConvertLineOutSpin, bLine},
        {kIdConvertFolder, bFolder},
    };
    for (const auto& [id, bEnable] : items) {
        EnableWindow(GetDlgItem(m_hWnd, id), bEnable);
    }
}

void cBitmapConvertDialog::ShowFiles()
{
    HWND hList = GetDlgItem(m_hWnd, kIdConvertList);
    SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    for (const std::string& path : m_Files) {
        // The temporary wide string lives until the end of this statement, which is long enough
        // because SendMessageW returns after the list box has handled it.
        SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp932ToWide(path).c_str()));
    }
}

void cBitmapConvertDialog::AddFile(const std::string& path)
{
    // Paths are compared as exact strings, so two spellings of one file, such as different letter
    // case, make two entries. Paths beyond the limit are dropped without a message.
    if (m_Files.size() < kMaxFiles && std::find(m_Files.begin(), m_Files.end(), path) == m_Files.end()) {
        m_Files.push_back(path);
    }
}

void cBitmapConvertDialog::AddChosenFiles()
{
    std::string folder;
    std::vector<std::string> chosen;
    if (!ChooseOpenFile(m_hWnd, folder, kChooserBuffer, FileFilter("BitmapFile ( *.bmp )", "*.bmp"), "bmp\\",
                        "bmpの選択", "bmp", true, &chosen)) {
        return;
    }
    for (std::string& path : chosen) {
        // Tried on a copy, so a path that cannot be made relative stays in the list as chosen.
        // Dropped files differ: they are skipped in that case.
        std::string relative = path;
        if (MakeRelativePath(relative)) {
            path = relative;
        }
        AddFile(path);
    }
    ShowFiles();
}

// Dropped folders add their "*.bmp" files, dropped files count when their
// extension is exactly "bmp"; what cannot be made relative is left out.
void cBitmapConvertDialog::OnDropFiles(HDROP hDrop)
{
    // The index 0xFFFFFFFF asks for the number of dropped items instead of a name.
    const UINT count = DragQueryFileW(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(hDrop, i, nullptr, 0);
        std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
        DragQueryFileW(hDrop, i, wide.data(), length + 1);
        wide.resize(length);
        // Asked with the full wide path, before it is converted to code page 932 and made
        // relative.
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        std::string path = WideToCp932(wide);
        if (!MakeRelativePath(path)) {
            continue;
        }
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::vector<std::string> files;
            ListFiles(files, path, "bmp");
            for (const std::string& file : files) {
                AddFile(file);
            }
        } else if (HasExtension(path, "bmp")) {
            AddFile(path);
        }
    }
    // Frees the drop's memory, so it has to follow the last DragQueryFileW. The loop skips items
    // with continue and never returns early, so this is reached.
    DragFinish(hDrop);
    ShowFiles();
}

void cBitmapConvertDialog::ChooseOutputFolder()
{
    std::string folder;
    // A cancelled choice, or a folder that cannot be made relative, leaves the field and the
    // configuration as they were.
    if (ChooseFolder(m_hWnd, folder, "bmp\\convert\\", "出力先のパス指定") && MakeRelativePath(folder)) {
        SetItemText(m_hWnd, kIdConvertFolder, folder);
        StoreOptions();
    }
}

void cBitmapConvertDialog::ConvertAll()
{
    // The message boxes below run their own message loops, in which another run command could
    // arrive; m_bBusy turns it away until the summary has been closed.
    if (m_bBusy || m_Files.empty()) {
        return;
    }
    m_bBusy = true;
    // Brings in the numbers typed since the last store, as the options below are read from the
    // configuration.
    StoreOptions(true);
    const cEditConfig& config = m_Parts.Config;
    sBitmapConvertOptions options;
    options.bTransparent = config.m_bUseTransparent != 0;
    options.Transparent = config.m_nTransparentColor;
    options.bLine = config.m_bReplaceLineColor != 0;
    options.LineIn = config.m_nLineColorIn;
    options.LineOut = config.m_nLineColorOut;
    const sConvertPalettes palettes{m_Parts.Images.ConversionPalette(), GdiPalette().Entries};
    HCURSOR hOld = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    size_t failed = 0;
    for (const std::string& input : m_Files) {
        const std::string output = BitmapOutputPath(config.m_strOutputFolder, input, config.m_bOutputOverInput != 0);
        const sConvertFileOutcome outcome = ConvertBitmapFile(output, input, palettes, options);
        // A failure is reported and counted, and the loop goes on: with 5 files and 2 failures the
        // summary gets 5 and 2.
        if (outcome.Result != eConvertFileResult::Converted) {
            ++failed;
            ErrorBox(ConvertFailureText(outcome, input, output));
        }
    }
    // SetCursor returns null when no cursor was shown before; the arrow then takes over from the
    // wait cursor.
    SetCursor(hOld ? hOld : LoadCursorW(nullptr, IDC_ARROW));
    MessageBoxSafe(m_hWnd, ConvertSummaryText(m_Files.size(), failed), "変換完了！", MB_OK);
    m_bBusy = false;
}

void cBitmapConvertDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (!m_bReady) {
        return;
    }
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    if (code == EN_CHANGE) {
        StoreOptions();
        return;
    }
    // BN_CLICKED is 0, the code that IDCANCEL also carries when it comes from the Escape key, so
    // Escape passes this test.
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDCANCEL: End(0); break;  // Escape
    case kIdConvertAdd: AddChosenFiles(); break;
    case kIdConvertClear:
        m_Files.clear();
        ShowFiles();
        break;
    case kIdConvertBrowse: ChooseOutputFolder(); break;
    case kIdConvertRun: ConvertAll(); break;
    case kIdConvertUseTransparent:
    case kIdConvertReplaceLine:
    case kIdConvertOverInput:
        // Stored first, then the dependent fields follow the new state of the box.
        StoreOptions();
        UpdateEnabled();
        break;
    default: break;
    }
}

INT_PTR cBitmapConvertDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DROPFILES) {
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return TRUE;
    }
    // Keeps numbers that were typed without running a conversion. WM_DESTROY reaches a window
    // before its children are destroyed. Without m_bReady the controls were not fully loaded and
    // must not overwrite the configuration.
    if (msg == WM_DESTROY && m_bReady) {
        StoreOptions(true);  // the fields are still there
    }
    return cDialog::DlgProc(hWnd, msg, wParam, lParam);
}

void RunBitmapConvertTool(cWindow* pParent, const sEditorParts& parts)
{
    cBitmapConvertDialog* pDialog = new (std::nothrow) cBitmapConvertDialog(pParent, parts);
    if (!pDialog) {
        OutOfMemory();
        return;
    }
    // Returns once the dialog has ended, so the object can be deleted right after.
    pDialog->DoModal(kRunDisableOthers);
    DeleteAndNull(pDialog);
}
