#pragma once
// The DirectX diagnostic provider's survey of the machine, which takes
// seconds: started once (by the game's start or the Direct3D start, or run
// when first asked for) on a thread of its own; what it found is kept for
// the Direct3D start's driver check and the display report.

#include <future>
#include <string>
#include <vector>

// What the provider tells of a display device.
struct sDiagDevice {
    bool bRead = false;
    std::string Chip, Memory, Ddi;
    int DirectDraw = -1, Direct3D = -1, Agp = -1;
};

// What the report and the driver check take from the provider, read in one
// go.
struct sDiagFacts {
    bool bComReady = false;
    bool bDevicesRead = false;
    std::string DirectXVersion;
    std::vector<sDiagDevice> Devices;
};

class cDxDiagSurvey {
public:
    void Start();
    // What the survey found, waited for (started first when it was not).
    const sDiagFacts& Facts();

private:
    std::future<sDiagFacts> m_Survey;
    sDiagFacts m_Facts;
    bool m_bStarted = false;
};
