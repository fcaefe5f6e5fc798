/*
 * Declares level tables for animals, machines and vegetables, each an asset around one private
 * list of rows. Describe hands that list, and in turn the numbers of each row, to Fields.
 */
#pragma once

#include "Engine/Engine.h"

namespace cafe
{

// Upgrade tables by kind of prop. They can be authored, but every prop reads its own `UpgradeConfig`.

struct AnimalLevelData
{
    // A number that is not listed here stays unknown to Fields, so a new member needs its place in
    // this line too.
    void Describe(Fields& fields) { DESCRIBE(fields, Level, Speed, Capacity); }

    int Level = 0;
    int Speed = 0;
    int Capacity = 0;
};

class UpgradeAnimalsConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _animalData); }

private:
    // No accessor returns the rows; Describe is the one way to them.
    std::vector<AnimalLevelData> _animalData;
};

struct MashineLevelData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, Duration); }

    int Level = 0;
    int Duration = 0;
};

class UpgradeMachinesConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _machinesData); }

private:
    std::vector<MashineLevelData> _machinesData;
};

struct VegetableLevelData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, Speed, Capacity1, Capacity3); }

    int Level = 0;
    int Speed = 0;
    int Capacity1 = 0;
    int Capacity3 = 0;
};

class UpgradeVegetableConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _vegetablesData); }

private:
    std::vector<VegetableLevelData> _vegetablesData;
};

// Neither call takes or returns anything, so an implementer keeps the data itself and can report
// failure only by throwing.
class IUpgradeDataHolder : public virtual Interface
{
public:
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
};

class UpgradeDataHolder
{
};

class IupgradeController final : public Component
{
};

} // namespace cafe
