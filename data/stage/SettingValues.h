#pragma once
// Filling the paired and boxed stage settings (walking and flying, width and
// height) in one call.

#include <cstdint>

template <class T>
void SetPair(T (&values)[2], T a, T b)
{
    values[0] = a;
    values[1] = b;
}

template <class T>
void SetBox(T (&values)[4], T walkW, T walkH, T flyW, T flyH)
{
    values[0] = walkW;
    values[1] = walkH;
    values[2] = flyW;
    values[3] = flyH;
}
