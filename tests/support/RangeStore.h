#pragma once

#include "generation/ResultStore.h"

#include <QString>

#include <cstdint>

// A list holding the rows of the accounts [first, first + rows) in the qq.com
// domain, made in one step however many rows it has.
class RangeStore : public ResultStore {
public:
    RangeStore(std::int64_t first, std::int64_t rows) : ResultStore(QStringLiteral("qq.com")) {
        AppendConsecutiveRows(first, rows);
    }
};
