#pragma once

// Steps of an axis: the rounding of its range and its ticks.

// The step to which a range's bounds are rounded: 10 to the power floor(log10(range)), divided by
// 10 when the fraction of log10(range) is below log10(3) (250 gives 10, 400 gives 100).
long double BoundsStep(long double range);

// floor(value / step) and ceil(value / step), taking a quotient within 1E-9 of a whole number as
// that number, so that 0.3 / 0.1 counts as 3.
long double StepsBelow(long double value, long double step);
long double StepsAbove(long double value, long double step);

// The major tick step of a range shown with n major ticks: range / n rounded to 1, 2, 5 or 10
// times a power of ten.
long double MajorTickStep(long double range, int n);

// The ticks of one axis: the minor step (a fifth of the major step) and the indices of the first
// and last minor tick inside the range; every fifth index carries a grid line and a label.
struct TAxisTicks {
    long double Minor = 0;
    long long Start = 0;
    long long Finish = -1;

    bool Any() const { return Finish > Start; }
};

// Ticks of the range low..high over `pixels` pixels with layout unit h: one major tick per 6h
// pixels; none when fewer than 6h pixels or when the range cannot carry them.
TAxisTicks AxisTicks(long double low, long double high, int pixels, int h);
