#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// How far one level's tutorial has come.
struct TutorData
{
    static std::string KeyFor(int level) { return fmt::format("Tutor{}", level); }

    void Describe(Fields& fields) { DESCRIBE(fields, Level, LastKey, IsCompleted); }

    int Level = 0;
    /// The step to resume at.
    std::string LastKey;
    bool IsCompleted = false;
};

/// Which of the one-off tutorials have been seen.
struct SituationTutor
{
    static constexpr std::string_view Key = "SituationTutor";

    void Describe(Fields& fields) { DESCRIBE(fields, IsPigCompleted, IsHaterCompleted, IsFarmCompleted); }

    bool IsPigCompleted = false;
    bool IsHaterCompleted = false;
    bool IsFarmCompleted = false;
};

} // namespace cafe
