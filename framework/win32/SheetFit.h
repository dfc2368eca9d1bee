#pragma once
// Property sheets are sized in the measure of the sheet's own font; a page
// set in a larger font than that would be cut off at its right and bottom.

#include <windows.h>

#include <cstdint>
#include <vector>

// Grows the sheet (its tab, its pages, its buttons moved along) until every
// page has the room its template asks for in the font of the current page,
// which the pages of a sheet share. A sheet with room enough stays as it is.
void FitSheetToPages(HWND hSheet, const std::vector<const DLGTEMPLATE*>& pages);

// The templates of a module by number, as FitSheetToPages takes them; a
// number the module has no template for is left out.
std::vector<const DLGTEMPLATE*> DialogTemplates(HINSTANCE hInstance, const std::vector<uint16_t>& ids);
