/*
 * Answers requests for a position raised on a static event: a dot listens from its start, replies
 * through the caller's callback when the key matches, and announces its own destruction.
 */
#include "Game/Tutorial/TutorialDot.h"

namespace cafe
{

REGISTER_TYPE(TutorialDot);

void TutorialDot::Describe(Fields& fields)
{
    DESCRIBE(fields, _key);
}

void TutorialDot::OnStart()
{
    GetTutorPosition.Subscribe(
        *this, [this](const std::string& key, const Answer& callback) { CheckAndReturnPose(key, callback); });
}

void TutorialDot::OnDestroy()
{
    OnRemoved.Raise();
}

void TutorialDot::CheckAndReturnPose(std::string_view key, const Answer& callback) const
{
    if (key == _key)
        callback(Object().Position());
}

} // namespace cafe
