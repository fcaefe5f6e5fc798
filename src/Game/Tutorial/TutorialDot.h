#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Marks where in the level the action of its key is done. Of several with one key, the arrow takes the last to start.
class TutorialDot final : public Component
{
public:
    using Answer = std::function<void(Vec3)>;
    using OnGetTutorPosition = Event<std::string, Answer>;

    /// Every dot with the key answers with its position.
    static inline OnGetTutorPosition GetTutorPosition;
    /// A dot has gone with the thing that it marked: whoever points at it should ask again.
    static inline Event<> OnRemoved;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void CheckAndReturnPose(std::string_view key, const Answer& callback) const;

    std::string _key;
};

} // namespace cafe
