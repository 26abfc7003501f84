/*
 * Keeps the era table in a function-local static, built on the first call.
 */
#include "JapaneseEras.h"

const std::vector<Era>& JapaneseEras()
{
    static const std::vector<Era> eras = {
        {1868, 1, 1, "明治"}, {1912, 7, 30, "大正"}, {1926, 12, 25, "昭和"},
        {1989, 1, 8, "平成"}, {2019, 5, 1, "令和"},
    };
    return eras;
}
