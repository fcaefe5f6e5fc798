#pragma once

#include "Game/Common/DisposablesCache.h"
#include "Game/Core/AppStates/AppStateService.h"
#include "Game/Core/Services/IUiScreenService.h"

namespace cafe
{

using AsyncAction = std::function<Task<>()>;

/// Base of the application states. Its bindings are dropped when the state exits.
class AAppState : public Owner, public virtual IAppState, public virtual IInjectable
{
public:
    void Inject(Resolver& resolver) override { resolver.Fill(_appStateService, _screenService); }

    Task<> OnExitAsync() override;
    Task<> OnPostEnterAsync() override;

protected:
    /// Reacts to the first event only, so that a second tap asks for nothing twice.
    template <class... Values, class Reaction> void Bind(Stream<Values...> stream, Reaction reaction)
    {
        stream.First().Subscribe(*this, std::move(reaction)).AddTo(_bindings);
    }

    void DropBindings() { _bindings.DisposeAll(); }

    Ref<IAppStateService> _appStateService;
    Ref<IUiScreenService> _screenService;
    /// Runs after the next entry, and is forgotten once it has succeeded.
    AsyncAction _postEnterAction;

private:
    DisposablesCache _bindings;
};

} // namespace cafe
