// The deflected pipe of the deflection limit drawing: the ellipse that keeps
// the perimeter of the undeflected circle of diameter D.
//
// A pipe deflected by v percent of its diameter is flattened by
// delta = D v / 100: its vertical (minor) semi-axis is b = (D - delta) / 2.
// The horizontal (major) semi-axis a is searched so that the ellipse's
// perimeter P equals the circle's, C = pi D, to within tol = D x 0.000001:
//
//   h = (a - b) / (a + b)
//   S = 1 + h^2 / 4 + sum over n = 4, 6, ..., 20 of h^n / 2^(n + 2)
//   P = (a + b) pi S
//
// S agrees with the Gauss-Kummer series in its first four terms
// (1 + h^2/4 + h^4/64 + h^6/256); from h^8 on it keeps the rule h^n / 2^(n+2).
//
// The search starts at a = (D + delta) / 2 with a step of delta / 2, moves a
// up while P is too small and down while it is too large, and halves the step
// at every change of direction (never on the first move).
#pragma once

// Passes the search makes at most before it gives up.
constexpr int MaxEllipsePasses = 200;

// The largest deflection, in percent, the search is made for.
constexpr float MaxEllipseDeflection = 99.9f;

// pi in double precision, as 2^2 x atan(1).
double PI();

// The series S of the perimeter for h = (a - b) / (a + b).
double PerimeterSeries(double h);

// The ellipse of equal perimeter for the diameter D and the deflection v (in
// percent): b the vertical, a the horizontal semi-axis. True when the search
// ended within tolerance. It is made only for D > 0 and a finite v with
// 0 <= v <= 99.9 (compared as floats); for anything else it returns false at
// once with the undeflected circle (a = b = D / 2, or 0 for a D that is not a
// positive finite number). It also gives up, returning false with its last a,
// after MaxEllipsePasses passes. passes, when given, receives the passes made.
bool Ellipse(double D, float v, double& b, double& a, int* passes = nullptr);
