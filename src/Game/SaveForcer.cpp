/*
 * Forces a save on three engine signals: focus turning false, pause turning true, and quit.
 * Regaining focus or resuming is filtered out.
 */
#include "Game/SaveForcer.h"

namespace cafe
{

REGISTER_TYPE(SaveForcer);

void SaveForcer::OnCreate()
{
    const auto save = [this] { _saveService->ForceSaveData(); };
    Engine& engine = Engine::Current();
    engine.OnFocus.AsStream().Where(std::logical_not()).Subscribe(*this, save);
    engine.OnPause.AsStream().Where(std::identity()).Subscribe(*this, save);
    engine.OnQuit.Subscribe(*this, save);
}

} // namespace cafe
