/*
 * Checks a counter that is read as decimal text. Increment returns how many trailing characters
 * changed, a new leading digit included: 12899 to 12900 changes 3, and 99999 to 100000 changes all
 * 6.
 */
#include "export/DecimalCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecimalCounter, IncrementCarriesAndGrows) {
    const struct {
        std::uint64_t start;
        const char* next;
        std::size_t changed;
    } cases[] = {
        {0, "1", 1},
        {9, "10", 2},
        {12345, "12346", 1},
        {12899, "12900", 3},
        {99999, "100000", 6},
        {999999999999, "1000000000000", 13},
        {18446744073709551614u, "18446744073709551615", 1},
    };
    for (const auto& c : cases) {
        DecimalCounter counter(c.start);
        EXPECT_EQ(counter.Text(), std::to_string(c.start));
        EXPECT_EQ(counter.Increment(), c.changed) << c.start;
        EXPECT_EQ(counter.Text(), c.next) << c.start;
    }
}

}  // namespace
