#pragma once
// The six comparisons of conditions: 0 "である" equal, 1 "でない" not
// equal, 2 "以上" at least, 3 "以下" at most, 4 "より上" greater, 5 "より下"
// less; any other operator never holds.

#include <cstdint>

inline bool CompareValues(int64_t left, int32_t op, int64_t right)
{
    switch (op) {
    case 0:
        return left == right;
    case 1:
        return left != right;
    case 2:
        return left >= right;
    case 3:
        return left <= right;
    case 4:
        return left > right;
    case 5:
        return left < right;
    default:
        return false;
    }
}
