#pragma once

#include <numbers>

/// Rounding to a number of decimals, half away from zero. What is no finite number becomes 0.
class To {
public:
    static double fixed6(double value);
    static double fixed2(double value);
    static double fixed1(double value);
    static double distance(double kilometres) { return fixed1(kilometres); }

    static double radians(double degrees) { return degrees * std::numbers::pi / 180; }
    static double degrees(double radians) { return radians * 180 / std::numbers::pi; }
};

/// Whole-number arithmetic as the opening hours count their days.
class mMath {
public:
    /// What is left of `value` after the whole `del`s, truncated; a value below the divisor, negative ones too, is
    /// itself.
    static int mod(double value, double del);
    static double deg2rad(double deg) { return deg / 180 * std::numbers::pi; }
};
