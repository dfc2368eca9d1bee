#pragma once
// The sample's project-wide settings: its system settings (title, system
// sounds, music, status window), its world map (one island with the gate of
// its one world), the System.ini that starts it in a window, and the
// editor configuration that opens its first stage.

#include <cstdint>
#include <string>

#include "editor/stage/EditConfig.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"

cSystemData SampleSystemData();
cWorldMap SampleWorldMap();
cEditConfig SampleEditConfig();
std::string SampleSystemIni();
