#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class MainGameMode;

/// The name and the colour by which clients speak of the cafe. The name on the sign is kept apart from these.
class ICafeNamingService : public virtual Interface
{
public:
    virtual Property<std::string>& CafeNameChanged() = 0;
    virtual Property<Color>& CafeNameColorChanged() = 0;
    virtual const std::function<void()>& CafeNeedNameAction() const = 0;
    virtual void SetCafeNeedNameAction(std::function<void()> action) = 0;
    virtual void ShowChangeNameWindow(const std::function<void()>& /*onClosed*/) {}
    virtual void CanShowWindow() {}
};

/// Lives as long as the level, and saves every change in a file of its own.
class CafeNamingService final : public virtual ICafeNamingService, public Owner
{
public:
    static constexpr std::string_view SAVE_FILE_NAME = "TamkoCafeName";

    struct Data
    {
        void Describe(Fields& fields) { DESCRIBE(fields, CafeName, TextColor, IsNameSetted, CanShowWindow); }

        std::string CafeName = "TAMKO CAFE";
        Color TextColor;
        bool IsNameSetted = false;
        bool CanShowWindow = false;
    };

    explicit CafeNamingService(MainGameMode& levelContext);

    Property<std::string>& CafeNameChanged() override { return _cafeNameChanged; }
    Property<Color>& CafeNameColorChanged() override { return _cafeNameColorChanged; }
    const std::function<void()>& CafeNeedNameAction() const override { return _cafeNeedNameAction; }
    void SetCafeNeedNameAction(std::function<void()> action) override { _cafeNeedNameAction = std::move(action); }
    void CanShowWindow() override;

    /// The colour is only recorded: it is published when the next level starts.
    void ChangeCafeName(std::string name, Color color);

private:
    static Data Load(Color signColor);
    void Save() const;

    Data _saveDataInstance;
    Property<std::string> _cafeNameChanged;
    Property<Color> _cafeNameColorChanged;
    std::function<void()> _cafeNeedNameAction;
};

} // namespace cafe
