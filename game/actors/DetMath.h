#pragma once
// Sine and cosine computed with the basic operations only (add, multiply,
// divide, floor), so that the 32-bit build (SSE2) and the 64-bit build give
// the same bits; the C libraries of the two builds may round differently.
// Play code that needs trigonometry uses these.

double DetSin(double radians);
double DetCos(double radians);

constexpr double kPi = 3.141592653589793;

// The angle of the vector (x, y) in radians, -pi to pi, as atan2 answers
// it (atan2(0, x) is 0 for x >= 0 and pi for x < 0).
double DetAtan2(double y, double x);

// Sine and cosine of an angle in degrees; whole quarter turns give exactly
// 0, 1 or -1.
double DetSinDeg(double degrees);
double DetCosDeg(double degrees);
