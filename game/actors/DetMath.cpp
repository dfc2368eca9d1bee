/*
 * Sine reduces its angle to the nearest quarter turn and a small remainder, then picks a Taylor
 * polynomial and a sign by the quarter; cosine takes the same path shifted by one quarter. The arc
 * tangent folds its ratio into a short interval around 0 before its series runs. The degree
 * functions answer quarter turns directly and hand other angles to the radian sine. Regrouping a
 * formula can change the last bits of a result.
 */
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
    // n is the nearest count of quarter turns; subtracting pi/2 in parts keeps low bits that one
    // rounded constant would lose. x = 3 gives n = 2 and r = 3 - pi, about -0.1416.
    const double n = std::floor(x * kTwoOverPi + 0.5);
    const double r = ((x - n * kPio2Hi) - n * kPio2Mid) - n * kPio2Lo;
    // Floor keeps negative counts in 0 to 3: n = -1 gives -1 + 4 = 3.
    const double q = n - 4.0 * std::floor(n / 4.0);
    quadrant = static_cast<int>(q);
    return r;
}

// The sine of the angle shifted by a number of quarter turns.
double SinQuarters(double x, int quarters)
{
    if (!std::isfinite(x)) {
        // Infinity and NaN both give NaN.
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

namespace {

constexpr double kTanPiOver8 = 0.41421356237309503;
constexpr double kPiOver4 = 0.7853981633974483;
constexpr double kPiOver2 = 1.5707963267948966;

// Taylor series of the arc tangent for |u| <= tan(pi/8), Horner form.
double AtanSeries(double u)
{
    const double z = u * u;
    double p = 0.0;
    for (int k = 23; k >= 1; --k) {
        const double term = 1.0 / (2 * k + 1);
        p = (k % 2 ? -term : term) + z * p;
    }
    return u + u * z * p;
}

// The arc tangent of t in [0, 1].
double AtanUnit(double t)
{
    if (t > kTanPiOver8) {
        // atan(t) = pi/4 + atan((t - 1) / (t + 1)) keeps the series argument within its range: t =
        // 1 gives 0, t just above 0.4142 gives about -0.4142.
        return kPiOver4 + AtanSeries((t - 1.0) / (t + 1.0));
    }
    return AtanSeries(t);
}

// The angle reduced to [0, 360) degrees.
double ReduceDegrees(double degrees)
{
    double r = degrees - 360.0 * std::floor(degrees / 360.0);
    // A tiny negative angle such as -1e-20 rounds to exactly 360 above and must become 0.
    if (r >= 360.0) {
        r -= 360.0;
    }
    return r;
}

}  // namespace

double DetAtan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    if (y == 0.0) {
        return x < 0.0 ? kPi : 0.0;
    }
    if (x == 0.0) {
        return y > 0.0 ? kPiOver2 : -kPiOver2;
    }
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    // Dividing the smaller side by the larger keeps the ratio in [0, 1]. y = 1, x = -1 gives pi/4
    // here, then 3pi/4 below.
    double a = ay <= ax ? AtanUnit(ay / ax) : kPiOver2 - AtanUnit(ax / ay);
    if (x < 0.0) {
        a = kPi - a;
    }
    return y < 0.0 ? -a : a;
}

double DetSinDeg(double degrees)
{
    const double r = ReduceDegrees(degrees);
    // 180 degrees in radians is not exactly pi in a double, so the sine would leave a tiny
    // residue.
    if (r == 0.0 || r == 180.0) {
        return 0.0;
    }
    if (r == 90.0) {
        return 1.0;
    }
    if (r == 270.0) {
        return -1.0;
    }
    return DetSin(r * kPi / 180.0);
}

double DetCosDeg(double degrees)
{
    return DetSinDeg(degrees + 90.0);
}
