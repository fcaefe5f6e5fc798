#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ISaveService;

/// What is still to pay for one element of an area. Every change is saved.
class IUnlockData : public virtual Interface
{
public:
    virtual int Index() const = 0;
    virtual int CurrentPrice() const = 0;
    /// True once unlocked.
    virtual bool UnlockState() const = 0;
    virtual const std::function<void()>& OnChangeValueAction() const = 0;
    virtual void SetOnChangeValueAction(std::function<void()> action) = 0;
    virtual void Unlock() = 0;
    virtual void UpdatePrice(int price) = 0;
};

class UnlockData final : public IUnlockData
{
public:
    UnlockData() = default;
    UnlockData(int index, int currentPrice, bool unlockState);

    void Describe(Fields& fields);

    int Index() const override { return _index; }
    int CurrentPrice() const override { return _currentPrice; }
    bool UnlockState() const override { return _unlockState; }
    const std::function<void()>& OnChangeValueAction() const override { return _onChangeValueAction; }
    void SetOnChangeValueAction(std::function<void()> action) override { _onChangeValueAction = std::move(action); }
    void Unlock() override;
    void UpdatePrice(int price) override;

private:
    int _index = 0;
    int _currentPrice = 0;
    bool _unlockState = false;
    std::function<void()> _onChangeValueAction;
};

/// The saved record of one area on one level, under the area's save name followed by the level number.
struct SaveUnlockData
{
    void Describe(Fields& fields);

    /// Leaves one record for each of `count` elements, in their order, none dearer than `fullPrice`; a missing one is
    /// locked at that price. A locked record of no element is dropped, as it would keep the level from being completed.
    void FitTo(int count, int fullPrice);

    std::vector<UnlockData> UnlockDatas;
};

/// Area views name one, but a new record's price comes from the level's price table.
class UnlockConfig final : public Asset
{
public:
    void Describe(Fields& fields) override;

    int StartPrice = 50;
    int AdditionToPrice = 50;
};

class IUnlockDataHandler : public virtual Interface
{
public:
    /// The saved records, fitted to `count` elements at `targetPrice`. Each change of a record saves them all.
    virtual std::unique_ptr<SaveUnlockData> LoadData(const std::string& fimeName, int count,
                                                     const UnlockConfig* unlockConfig, int targetPrice) = 0;
    virtual void SaveData(const std::string& fimeName, const SaveUnlockData& unlockDatas) = 0;
};

/// A service of the root scope.
class UnlockDataHandler final : public virtual IUnlockDataHandler, public Owner
{
public:
    explicit UnlockDataHandler(ISaveService& saveService) : _saveService(saveService) {}

    std::unique_ptr<SaveUnlockData> LoadData(const std::string& fimeName, int count, const UnlockConfig* unlockConfig,
                                             int targetPrice) override;
    void SaveData(const std::string& fimeName, const SaveUnlockData& unlockDatas) override;

private:
    ISaveService& _saveService;
};

} // namespace cafe
