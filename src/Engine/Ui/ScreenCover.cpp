/*
 * Counts the enabled covers engine-wide, pairing each increment with a decrement when the cover's
 * enabled lifetime ends.
 */
#include "Engine/Ui/ScreenCover.h"

#include "Engine/Core/Engine.h"

namespace cafe
{

REGISTER_TYPE(ScreenCover);

namespace
{

struct Covers final : Owner
{
    int count = 0;
};

} // namespace

bool ScreenCover::IsAnyUp()
{
    return Engine::System<Covers>().count > 0;
}

void ScreenCover::OnEnable()
{
    const Ref<Covers> covers = Engine::System<Covers>();
    ++covers->count;
    // The Ref is tested because the counter may go first.
    OnEnd(WhileEnabled(), [covers] {
        if (covers)
            --covers->count;
    });
}

} // namespace cafe
