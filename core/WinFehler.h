#pragma once
// Windows error codes in the terms of SystemfehlerText: the errno a code stands for, or
// WindowsFehlerBasis plus the code where there is none, which is then said with Windows' own text.

inline constexpr int WindowsFehlerBasis = 100000;

int FehlercodeAusWindows(unsigned long ACode);
