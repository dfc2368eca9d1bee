#pragma once
// Sine and cosine computed with the basic operations only (add, multiply,
// divide, floor), so that the 32-bit build (SSE2) and the 64-bit build give
// the same bits; the C libraries of the two builds may round differently.
// Play code that needs trigonometry uses these.

double DetSin(double radians);
double DetCos(double radians);

constexpr double kPi = 3.141592653589793;
