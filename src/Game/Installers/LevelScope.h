#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Scope.h"

namespace cafe
{

class MainGameMode;

/// Composes everything that acts inside one level. It is built when the level's scene loads and ends with it.
class LevelScope final : public Scope
{
public:
    void Describe(Fields& fields) override;
    Task<> StartAsync();

private:
    void Configure(ContainerBuilder& builder) override;
    void RegisterCafe(ContainerBuilder& builder) const;
    void RegisterServices(ContainerBuilder& builder) const;
    void RegisterHero(ContainerBuilder& builder) const;
    void RegisterControllers(ContainerBuilder& builder) const;

    Ref<MainGameMode> _levelContext;
};

} // namespace cafe
