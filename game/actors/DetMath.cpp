#include "game/actors/DetMath.h"

#include <cmath>

namespace {

// pi/2 in three parts whose products with a quadrant count up to 2^20 are
// exact, and 2/pi.
constexpr double kPio2Hi = 1.5707963267341256;
constexpr double kPio2Mid = 6.077100506303966e-11;
constexpr double kPio2Lo = 2.0222662487959506e-21;
constexpr double kTwoOverPi = 0.6366197723675814;

// Taylor series on [-pi/4, pi/4], Horner form.
double KernelSin(double r)
{
    const double z = r * r;
    double p = 1.0 / 355687428096000.0;       // 1/17!
    p = p * z - 1.0 / 1307674368000.0;        // 1/15!
    p = p * z + 1.0 / 6227020800.0;           // 1/13!
    p = p * z - 1.0 / 39916800.0;             // 1/11!
    p = p * z + 1.0 / 362880.0;               // 1/9!
    p = p * z - 1.0 / 5040.0;                 // 1/7!
    p = p * z + 1.0 / 120.0;                  // 1/5!
    p = p * z - 1.0 / 6.0;                    // 1/3!
    return r + r * z * p;
}

double KernelCos(double r)
{
    const double z = r * r;
    double p = 1.0 / 6402373705728000.0;      // 1/18!
    p = p * z - 1.0 / 20922789888000.0;       // 1/16!
    p = p * z + 1.0 / 87178291200.0;          // 1/14!
    p = p * z - 1.0 / 479001600.0;            // 1/12!
    p = p * z + 1.0 / 3628800.0;              // 1/10!
    p = p * z - 1.0 / 40320.0;                // 1/8!
    p = p * z + 1.0 / 720.0;                  // 1/6!
    p = p * z - 1.0 / 24.0;                   // 1/4!
    p = p * z + 0.5;
    return 1.0 - z * p;
}

// The angle reduced to [-pi/4, pi/4] and its quadrant (0 to 3).
double Reduce(double x, int& quadrant)
{
    const double n = std::floor(x * kTwoOverPi + 0.5);
    const double r = ((x - n * kPio2Hi) - n * kPio2Mid) - n * kPio2Lo;
    const double q = n - 4.0 * std::floor(n / 4.0);
    quadrant = static_cast<int>(q);
    return r;
}

// The sine of the angle shifted by a number of quarter turns.
double SinQuarters(double x, int quarters)
{
    if (!std::isfinite(x)) {
        return x - x;
    }
    int quadrant = 0;
    const double r = Reduce(x, quadrant);
    switch ((quadrant + quarters) & 3) {
    case 0:
        return KernelSin(r);
    case 1:
        return KernelCos(r);
    case 2:
        return -KernelSin(r);
    default:
        return -KernelCos(r);
    }
}

}  // namespace

double DetSin(double x)
{
    return SinQuarters(x, 0);
}

double DetCos(double x)
{
    return SinQuarters(x, 1);
}
