// Pins a coefficient table by its row count, the sum of every column and the
// amplitudes (column 0) weighted by row number, so a dropped row, a changed
// digit or a moved row fails.
#pragma once

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace korventa::testing_support {

struct TablePin {
    const char* name;
    std::vector<std::vector<double>> rows;
    std::size_t rowCount;
    std::vector<double> columnSums;
    double weightedAmplitudes;
};

template <typename Table, typename ToRow>
std::vector<std::vector<double>> Rows(const Table& table, ToRow toRow) {
    std::vector<std::vector<double>> out;
    for (const auto& t : table) out.push_back(toRow(t));
    return out;
}

inline void CheckPin(const TablePin& pin) {
    SCOPED_TRACE(pin.name);
    ASSERT_EQ(pin.rows.size(), pin.rowCount);
    std::vector<double> sums(pin.columnSums.size(), 0.0);
    double weighted = 0;
    for (std::size_t i = 0; i < pin.rows.size(); ++i) {
        ASSERT_EQ(pin.rows[i].size(), sums.size());
        for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += pin.rows[i][k];
        weighted += static_cast<double>(i + 1) * pin.rows[i][0];
    }
    for (std::size_t k = 0; k < sums.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "column " << k);
        EXPECT_NEAR(sums[k], pin.columnSums[k], 1e-9);
    }
    EXPECT_NEAR(weighted, pin.weightedAmplitudes, 1e-9);
}

}  // namespace korventa::testing_support
