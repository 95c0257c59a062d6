#pragma once

/// Rounding to a number of decimals, half away from zero. What is no finite number becomes 0.
class To {
public:
    static double fixed6(double value);
    static double fixed2(double value);
    static double fixed1(double value);
    static double distance(double kilometres) { return fixed1(kilometres); }
};
