#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cafe
{

/// What one product of a machine costs.
struct MachineDataDictionary
{
    bool operator==(const MachineDataDictionary&) const = default;

    int Price = 0;
    int DeliveryPrice = 0;
};

/// What one customisation item costs.
struct DonatePriceData
{
    /// Ten prices, level 1 first.
    std::vector<int> PricePerLevel;
    int TypePrice = 0;
};

/// Reads price sheets: lines end in a line feed, fields in a comma, and nothing is quoted. Each function answers its
/// whole table, or throws a `DataError` that names the line. Lines and fields count from 0.
namespace CSVParser
{

/// By machine and product. After a header, every line is: machine, product, price, delivery price ("-" for none).
std::map<std::string, std::map<std::string, MachineDataDictionary>> ParseProductsData(std::string_view data);

/// The economy sheet's first six lines, as "Buy price", "UP1", "UP2", "UP3", "NextLevel" and "StartMoney".
std::map<std::string, std::vector<int>> ParsePriceConfig(std::string_view data);

/// The economy sheet's lines 6 to 40, by item name. Lines without a name are passed over.
std::map<std::string, DonatePriceData> ParseDonateConfig(std::string_view data);

} // namespace CSVParser

} // namespace cafe
