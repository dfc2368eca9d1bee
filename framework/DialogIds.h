#pragma once
// The ids every dialog of the programs shares, for the resource files and
// the code alike: the resource headers include this one.

#define kIdOkButton 1000
#define kIdCancelButton 1001
