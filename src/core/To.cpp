#include "core/To.h"

#include "core/Json.h"

#include <cmath>
#include <limits>

namespace {

double rounded(double value, double scale)
{
    // A price of 1.005 is held as 1.00499999..., and is still meant as the half.
    constexpr double kNudge = 1 + 2 * std::numeric_limits<double>::epsilon();
    const double result = std::round(value * scale * kNudge) / scale;
    // Also turns -0, which would be shown with its sign, into 0.
    return std::isfinite(result) && result != 0 ? result : 0;
}

} // namespace

double To::fixed6(double value)
{
    return rounded(value, 1e6);
}

double To::fixed2(double value)
{
    return rounded(value, 100);
}

double To::fixed1(double value)
{
    return rounded(value, 10);
}

int mMath::mod(double value, double del)
{
    if (value < del)
        return Json::integer(value);
    const double quotient = value / del;
    if (quotient == std::trunc(quotient))
        return 0;
    return Json::integer(value - std::trunc(quotient) * del);
}
