/*
 * Turns a wanted view size into client and window sizes. SetLayout adds toolbar rows, page bars
 * and a status bar to the view to get the client size, then has CalcWindowRect add the frame parts
 * and work the view back out of the client. The bar heights live in two variables of this unit,
 * zero until SetBarMetrics runs, so layouts made earlier leave those bars no room. The last two
 * functions place a finished window and keep no state.
 */
#include "framework/WindowLayout.h"

namespace {

int32_t g_ToolbarRowHeight = 0;
int32_t g_StatusBarHeight = 0;

}  // namespace

void SetBarMetrics(int32_t toolbarRowHeight, int32_t statusBarHeight)
{
    g_ToolbarRowHeight = toolbarRowHeight;
    g_StatusBarHeight = statusBarHeight;
}

int32_t ToolbarRowHeight()
{
    return g_ToolbarRowHeight;
}

int32_t StatusBarHeight()
{
    return g_StatusBarHeight;
}

void cWindowLayout::SetLayout(const sLayoutMetrics& m, const sLayoutInit& init)
{
    m_Width = init.View.Width;
    m_Height = init.View.Height;
    m_MinWidth = init.MinView.Width;
    m_MinHeight = init.MinView.Height;
    m_MaxWidth = init.MaxView.Width;
    m_MaxHeight = init.MaxView.Height;
    m_Style = init.Style;
    m_bMenu = init.bMenu;
    m_ToolbarRows = init.ToolbarRows;
    m_StatusKind = init.StatusKind;
    m_Stored = init.Stored;
    m_PageBars = init.PageBars;
    m_PageX = 0;
    // ToolbarHeight() multiplies m_ToolbarRows, so this must follow its assignment above. The page
    // origin starts just under the toolbar.
    m_PageY = ToolbarHeight();

    int32_t v = HasPageBar(kPageBarV) ? m.CxVScroll : 0;
    int32_t h = HasPageBar(kPageBarH) ? m.CyHScroll : 0;
    int32_t s = (m_StatusKind == 1 || m_StatusKind == 2) ? StatusBarHeight() : 0;
    int32_t extra = h + s + ToolbarHeight();
    // With a 640 x 480 view, both page bars 17 thick, two toolbar rows of 28 and no status bar,
    // extra is 17 + 0 + 56 = 73 and the client 657 x 553.
    m_Client = {m_Width + v, m_Height + extra};
    m_InitClient = m_Client;
    m_MinClient = {m_MinWidth + v, m_MinHeight + extra};
    m_MaxClient = {m_MaxWidth + v, m_MaxHeight + extra};
    CalcWindowRect(m);
}

void cWindowLayout::CalcWindowRect(const sLayoutMetrics& m)
{
    m_Frame = {};
    if (m_Style & kWsCaptionMask) {
        m_Frame.Top += m.CyCaption;
    }
    // The sizing border wins when both frame bits are set. kWsCaptionMask contains the kWsDlgFrame
    // bit, so a full caption without a sizing border lands in the dialog-frame branch.
    if (m_Style & kWsThickFrame) {
        m_Frame.Left += m.CxFrame;
        m_Frame.Right += m.CxFrame;
        m_Frame.Top += m.CyFrame;
        m_Frame.Bottom += m.CyFrame;
    } else if (m_Style & kWsDlgFrame) {
        m_Frame.Left += m.CxDlgFrame;
        m_Frame.Right += m.CxDlgFrame;
        m_Frame.Top += m.CyDlgFrame;
        m_Frame.Bottom += m.CyDlgFrame;
    }
    if (m_Style & kWsHScroll) {
        m_Frame.Bottom += m.CyHScroll;
    }
    if (m_Style & kWsVScroll) {
        m_Frame.Right += m.CxVScroll;
    }
    if (m_bMenu) {
        m_Frame.Top += m.CyMenu;
    }
    m_WindowSize = {m_Client.Width + m_Frame.Left + m_Frame.Right, m_Client.Height + m_Frame.Top + m_Frame.Bottom};
    m_View.Width = m_Client.Width - (HasPageBar(kPageBarV) ? m.CxVScroll : 0);
    m_View.Height = m_Client.Height - ToolbarHeight() - (HasPageBar(kPageBarH) ? m.CyHScroll : 0) -
                    (m_StatusKind == 1 ? StatusBarHeight() : 0);
}

void ClampToWorkArea(int32_t& x, int32_t& y, const sSize& window, const sRect32& workArea)
{
    // Pulling back comes before the test for negatives, since it can produce one: a window 1200
    // wide with Right at 1024 gets x = -176, which then becomes 0.
    if (x + window.Width >= workArea.Right) {
        x = workArea.Right - window.Width;
    }
    if (y + window.Height >= workArea.Bottom) {
        y = workArea.Bottom - window.Height;
    }
    // A window larger than the work area keeps its caption on the screen.
    if (x < 0) {
        x = 0;
    }
    if (y < 0) {
        y = 0;
    }
}

void PlaceByOwner(int32_t& x, int32_t& y, int32_t ownerX, int32_t ownerY, const sSize& ownerClient,
                  const sSize& client, bool bCentre)
{
    x = ownerX;
    y = ownerY;
    if (bCentre) {
        // A client larger than its owner gets a negative offset: owner 200 and client 300 give 100
        // - 150 = -50. The result is not clamped here.
        x += ownerClient.Width / 2 - client.Width / 2;
        y += ownerClient.Height / 2 - client.Height / 2;
    }
}
