/*
 * Searches for the long semi-axis that restores a flattened circle's perimeter, while the short
 * one stays fixed. Each pass evaluates PerimeterSeries once and moves a by the current step.
 */
#include "engine/ellipse.h"

#include <cmath>

double PI() { return std::pow(2.0, 2.0) * std::atan(1.0); }

double PerimeterSeries(double h)
{
    double S = 1 + 0.25 * std::pow(h, 2.0);
    for (int n = 4; n <= 20; n += 2) S = S + std::pow(h, double(n)) * (1 / std::pow(2.0, double(n + 2)));
    return S;
}

bool Ellipse(double D, float v, double& b, double& a, int* passes)
{
    if (passes) *passes = 0;
    // Written as !(D > 0) so that NaN also fails.
    if (!std::isfinite(D) || !(D > 0)) {
        b = a = 0;
        return false;
    }
    if (!std::isfinite(v) || !(v >= 0.0f && v <= MaxEllipseDeflection)) {
        b = a = D / 2;
        return false;
    }

    const double delta = D * v / 100;
    a = (D + delta) / 2;
    b = (D - delta) / 2;

    const double pi = PI();
    const double C = pi * D;
    const double tol = D * 0.000001;
    const double Cmin = C - tol;
    const double Cmax = C + tol;

    int dir = 0;
    double step = 0.5 * delta;
    for (int pass = 1; pass <= MaxEllipsePasses; ++pass) {
        if (passes) *passes = pass;
        const double h = (a - b) / (a + b);
        const double P = (a + b) * pi * PerimeterSeries(h);
        if (Cmin <= P && P <= Cmax) return true;
        if (P < Cmin) {
            // dir is 1 after a was lowered and -1 after it was raised, so this is a reversal. For
            // D = 100 and v = 5, a goes 52.5, 50, 51.25.
            if (dir == 1) step = 0.5 * step;
            a = a + step;
            dir = -1;
        } else {
            if (dir == -1) step = 0.5 * step;
            a = a - step;
            dir = 1;
        }
    }
    return false;
}
