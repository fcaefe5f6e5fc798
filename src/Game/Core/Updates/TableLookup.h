#pragma once

#include "Engine/Engine.h"

namespace cafe
{

// The two ways in which tuning tables are read. A missing row is a mistake in the asset, and the error names it.

[[noreturn]] inline void ThrowMissingRow(const Asset& table, int number)
{
    throw DataError(fmt::format("{} {} has no entry for {}", table.ClassName(), table.Path(), number));
}

/// By position, counting from 1.
template <class Rows> const auto& RowAt(const Asset& table, const Rows& rows, int number)
{
    if (number < 1 || number > std::ssize(rows))
        ThrowMissingRow(table, number);
    return rows[number - 1];
}

/// The first row whose `key` holds `number`.
template <class Row> const Row& RowWith(const Asset& table, const std::vector<Row>& rows, int Row::*key, int number)
{
    for (const Row& row : rows)
    {
        if (row.*key == number)
            return row;
    }
    ThrowMissingRow(table, number);
}

} // namespace cafe
