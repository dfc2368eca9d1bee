// The display lines of the report log and the DirectX diagnostic provider.

#include "game/engine/win32/GfxMessages.h"

#include "framework/Log.h"
#include "framework/Platform.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/DDState.h"

#include <initguid.h>

#include <dxdiag.h>

#include <future>
#include <system_error>
#include <string>
#include <vector>

namespace {

// The provider's root container, opened and closed with COM.
class cDxDiag {
public:
    cDxDiag()
    {
        // S_FALSE, given when COM is already open on this thread, counts as success too, and each
        // success has to be paired with one CoUninitialize; a failure must not be, so the result
        // is kept for the destructor.
        m_bCom = SUCCEEDED(CoInitialize(nullptr));
        if (!m_bCom) {
            return;
        }
        if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                    reinterpret_cast<void**>(&m_lpProvider)))) {
            return;
        }
        // The provider checks dwSize and the header version before it accepts the parameters, so
        // both are filled in. With bAllowWHQLChecks off it does not go looking for driver
        // signature certificates.
        DXDIAG_INIT_PARAMS params = {};
        params.dwSize = sizeof params;
        params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
        params.bAllowWHQLChecks = FALSE;
        if (FAILED(m_lpProvider->Initialize(&params)) || FAILED(m_lpProvider->GetRootContainer(&m_lpRoot))) {
            // Without a root, Child gives null for every name, so a provider that failed to start
            // looks to the survey like one with no containers. The provider itself is still
            // released by the destructor.
            m_lpRoot = nullptr;
        }
    }
    ~cDxDiag()
    {
        // The interfaces go before CoUninitialize, which may unload the library their code lives
        // in.
        SafeRelease(m_lpRoot);
        SafeRelease(m_lpProvider);
        if (m_bCom) {
            CoUninitialize();
        }
    }
    cDxDiag(const cDxDiag&) = delete;
    cDxDiag& operator=(const cDxDiag&) = delete;

    bool IsComReady() const { return m_bCom; }
    // The caller owns the container it gets and must release it while this object still lives.
    // Null stands for a missing root as well as for a missing child.
    IDxDiagContainer* Child(const wchar_t* name) const
    {
        IDxDiagContainer* child = nullptr;
        if (m_lpRoot && FAILED(m_lpRoot->GetChildContainer(name, &child))) {
            child = nullptr;
        }
        return child;
    }

private:
    bool m_bCom = false;
    IDxDiagProvider* m_lpProvider = nullptr;
    IDxDiagContainer* m_lpRoot = nullptr;
};

// A string property in the ANSI code page (at most 100 bytes); empty when
// it is missing, not a string or empty.
std::string StringProp(IDxDiagContainer* c, const wchar_t* name)
{
    VARIANT v;
    VariantInit(&v);
    std::string text;
    if (SUCCEEDED(c->GetProp(name, &v)) && v.vt == VT_BSTR && v.bstrVal && v.bstrVal[0]) {
        // The conversion is told of 100 bytes only, so the last of the 101 stays zero and ends a
        // text that fills the rest.
        char buf[101] = {};
        WideCharToMultiByte(CP_ACP, 0, v.bstrVal, -1, buf, 100, nullptr, nullptr);
        text = buf;
    }
    // Frees the string the provider allocated. It runs on every path, also for a property of
    // another type, which is why VariantInit comes before GetProp.
    VariantClear(&v);
    return text;
}

// -1 when the property is not a boolean, else 0 or 1. The provider gives
// VARIANT_TRUE (-1) for true.
int BoolProp(IDxDiagContainer* c, const wchar_t* name)
{
    VARIANT v;
    VariantInit(&v);
    int result = -1;
    if (SUCCEEDED(c->GetProp(name, &v)) && v.vt == VT_BOOL) {
        result = v.boolVal != VARIANT_FALSE ? 1 : 0;
    }
    VariantClear(&v);
    return result;
}

// Reads the device at one index of the provider's list. On failure the facts come back with bRead
// false, and the caller still stores them, so that a position in the list keeps meaning the same
// device.
sDiagDevice ReadDevice(IDxDiagContainer* devices, DWORD i)
{
    sDiagDevice facts;
    wchar_t name[256] = {};
    IDxDiagContainer* device = nullptr;
    // The index only leads to a name, and the name leads to the container; the second call runs
    // only when the first has filled the name in.
    if (FAILED(devices->EnumChildContainerNames(i, name, 256)) || FAILED(devices->GetChildContainer(name, &device))) {
        return facts;
    }
    facts.bRead = true;
    facts.Chip = StringProp(device, L"szChipType");
    facts.Memory = StringProp(device, L"szDisplayMemoryEnglish");
    facts.Ddi = StringProp(device, L"szDDIVersionEnglish");
    facts.DirectDraw = BoolProp(device, L"bDDAccelerationEnabled");
    facts.Direct3D = BoolProp(device, L"b3DAccelerationEnabled");
    facts.Agp = BoolProp(device, L"bAGPEnabled");
    device->Release();
    return facts;
}

// Setting the provider up surveys the whole machine and takes seconds:
// it runs on a thread of its own, which opens COM and the provider, reads
// what is needed and closes them again, while the start goes on.
sDiagFacts SurveyDxDiag()
{
    // Declared before the facts and destroyed after the containers below are released, so COM
    // stays open for as long as anything uses it.
    const cDxDiag diag;
    sDiagFacts facts;
    facts.bComReady = diag.IsComReady();
    if (!facts.bComReady) {
        return facts;
    }
    if (IDxDiagContainer* sys = diag.Child(L"DxDiag_SystemInfo")) {
        facts.DirectXVersion = StringProp(sys, L"szDirectXVersionLongEnglish");
        sys->Release();
    }
    IDxDiagContainer* devices = diag.Child(L"DxDiag_DisplayDevices");
    if (!devices) {
        return facts;
    }
    // Set once the container is there, even if it turns out to hold no devices: the report tells
    // an unread list from an empty one by this flag.
    facts.bDevicesRead = true;
    // Stays 0 when the count can't be had, and the loop then adds nothing.
    DWORD count = 0;
    devices->GetNumberOfChildContainers(&count);
    for (DWORD i = 0; i < count; ++i) {
        facts.Devices.push_back(ReadDevice(devices, i));
    }
    devices->Release();
    return facts;
}

// The display's survey.
const sDiagFacts& SurveyFacts(cDisplay& display)
{
    return Dx(display).m_Survey.Facts();
}

void WriteBoolLine(FILE* fp, int value, const char* label)
{
    // A value of -1 means the property was not found as a boolean, and no line is written rather
    // than a false ×.
    if (value >= 0) {
        std::fprintf(fp, "%s : %s\n", label, value ? "○" : "×");
    }
}

// Mixes two sources: the texts and switches come from the survey, the driver and the capabilities
// from Direct3D. The index i serves both as the place in the survey's list and as the Direct3D
// adapter number. Each line is left out when its source has nothing to give.
void WriteDeviceLines(cDisplay& display, FILE* fp, const sDiagDevice& device, UINT i)
{
    if (!device.Chip.empty()) {
        std::fprintf(fp, "Destination : %s\n", device.Chip.c_str());
    }
    if (!device.Memory.empty()) {
        std::fprintf(fp, "VRAM : %s\n", device.Memory.c_str());
    }
    IDirect3D9* d3d = Dx(display).m_lpDeviceData->lpD3D;
    D3DADAPTER_IDENTIFIER9 id = {};
    if (d3d && SUCCEEDED(d3d->GetAdapterIdentifier(i, 0, &id))) {
        // The version is four 16-bit numbers packed in two halves: a high part of 0x0006000E and a
        // low part of 0x000A0064 are printed as 6.14.0010.0100.
        const DWORD hi = static_cast<DWORD>(id.DriverVersion.HighPart);
        const DWORD lo = id.DriverVersion.LowPart;
        std::fprintf(fp, "Driver : %s %1d.%02d.%04d.%04d\n", id.Driver, HIWORD(hi), LOWORD(hi), HIWORD(lo),
                     LOWORD(lo));
    }
    if (!device.Ddi.empty()) {
        std::fprintf(fp, "DDI : %s\n", device.Ddi.c_str());
    }
    D3DCAPS9 caps = {};
    if (d3d && SUCCEEDED(d3d->GetDeviceCaps(i, Dx(display).m_lpDeviceData->DeviceType, &caps))) {
        std::fprintf(fp, "TextureMaxSize : (%d,%d)\n", static_cast<int>(caps.MaxTextureWidth),
                     static_cast<int>(caps.MaxTextureHeight));
        std::fprintf(fp, "TextureMaxBlend : (%d,%d)\n", static_cast<int>(caps.MaxTextureBlendStages),
                     static_cast<int>(caps.MaxSimultaneousTextures));
        if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) {
            std::fputs("D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n", fp);
        }
        if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) {
            std::fputs("D3DPTEXTURECAPS_POW2\n", fp);
        }
        if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) {
            std::fputs("D3DPTEXTURECAPS_SQUAREONLY\n", fp);
        }
    }
    WriteBoolLine(fp, device.DirectDraw, "DirectDraw");
    WriteBoolLine(fp, device.Direct3D, "Direct3D");
    WriteBoolLine(fp, device.Agp, "AGP");
}

}  // namespace

// Adds the display's lines to the report log and returns 1, or 0 when the log can't be opened. It
// may wait for the survey, through QueryDxDiag, with the file held open.
int WriteDisplayReport(cDisplay& display)
{
    FILE* fp = Platform().OpenFile(ReportLogPath(), "rt+");
    if (!fp) {
        return 0;
    }
    // A file opened with r+ starts at its beginning, so without this step the new lines would
    // overwrite the log's first ones.
    std::fseek(fp, 0, SEEK_END);
    std::fputs(Disp(display).nWindowMode ? "Mode : Window\n" : "Mode : Fullscreen\n", fp);
    std::fprintf(fp, "Bpp : %d\n", static_cast<int>(Disp(display).nBitsPerPixel));
    if (IDirectDraw7* dd = Dx(display).m_DirectDraw.lpDD) {
        DDSCAPS2 caps = {};
        caps.dwCaps = DDSCAPS_VIDEOMEMORY;
        DWORD total = 0;
        DWORD freeMem = 0;
        dd->GetAvailableVidMem(&caps, &total, &freeMem);
        // Bytes to megabytes: 134217728 / 1048576.0 is written as 128.000MB. The totals start at
        // 0, which is printed if the driver fills nothing in.
        std::fprintf(fp, "VRAM Total : %.3fMB\n", total / 1048576.0);
        std::fprintf(fp, "VRAM Free : %.3fMB\n", freeMem / 1048576.0);
        DWORD rate = 0;
        dd->GetMonitorFrequency(&rate);
        std::fprintf(fp, "RR : %u\n", static_cast<unsigned>(rate));
    }
    if (Dx(display).m_lpDeviceData) {
        QueryDxDiag(display, fp);
    }
    std::fclose(fp);
    return 1;
}

// Calling it again does nothing, as the flag is set before the launch. The flag has no lock, so
// Start and Facts belong on one thread. A future from a launched thread waits in its destructor,
// so destroying this object during the survey blocks until the survey ends.
void cDxDiagSurvey::Start()
{
    if (!m_bStarted) {
        m_bStarted = true;
        try {
            m_Survey = std::async(std::launch::async, SurveyDxDiag);
        } catch (const std::system_error&) {
            // No thread to be had: the survey runs when it is asked for.
            m_Survey = std::async(std::launch::deferred, SurveyDxDiag);
        }
    }
}

const sDiagFacts& cDxDiagSurvey::Facts()
{
    Start();
    // A future gives its result once and is no longer valid afterwards: the first call waits and
    // moves the result into m_Facts, later calls return that copy at once.
    if (m_Survey.valid()) {
        m_Facts = m_Survey.get();
    }
    return m_Facts;
}

void StartDxDiagSurvey(cDisplay& display)
{
    Dx(display).m_Survey.Start();
}

// Returns 0 when there is no Direct3D device data, no file or no COM, and 1 otherwise, even if the
// device list could not be read. The first call for the facts may block until the survey is done.
int QueryDxDiag(cDisplay& display, FILE* fp)
{
    if (!Dx(display).m_lpDeviceData || !fp) {
        return 0;
    }
    const sDiagFacts& facts = SurveyFacts(display);
    if (!facts.bComReady) {
        return 0;
    }
    if (!facts.DirectXVersion.empty()) {
        std::fprintf(fp, "%s\n", facts.DirectXVersion.c_str());
    }
    // Asked of the live device, not of the survey. The division drops the remainder, so the line
    // shows whole megabytes.
    std::fprintf(fp, "TextureMem : %dMB\n",
                 static_cast<int>(Dx(display).m_lpDeviceData->lpDevice->GetAvailableTextureMem() / 1048576));
    if (!facts.bDevicesRead) {
        return 1;
    }
    for (size_t i = 0; i < facts.Devices.size(); ++i) {
        // The heading is written for an unread device too, so the numbers in the log follow the
        // provider's list.
        std::fprintf(fp, "---デバイス%d\n", static_cast<int>(i));
        if (facts.Devices[i].bRead) {
            WriteDeviceLines(display, fp, facts.Devices[i], static_cast<UINT>(i));
        }
    }
    return 1;
}

// Looks at the first device only. 99999 stands for a device that is missing or could not be read;
// a device that was read but gave no DDI text goes to ParseDdiVersion with an empty string.
int GetDdiVersion(cDisplay& display)
{
    const sDiagFacts& facts = SurveyFacts(display);
    if (facts.Devices.empty() || !facts.Devices[0].bRead) {
        return 99999;
    }
    return ParseDdiVersion(facts.Devices[0].Ddi);
}
