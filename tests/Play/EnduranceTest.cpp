// Nothing piles up in a long day's play. The long form is 8 hours in the busy cafe and 200 trips to the menu:
//
//     CAFE_LONG_TESTS=1 build/release/bin/cafe-tests --gtest_filter='Endurance*'
//
// Both print their readings as they go. The frame time is only reported.

#include "Support/SoakTest.h"

#include "Engine/Core/Census.h"

#include <ctime>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace cafe
{
namespace
{

constexpr int BusyLevel = 10;
constexpr long Kilobyte = 1024;

long HeapInUse()
{
#if __has_feature(address_sanitizer)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

long BytesOnDisk()
{
    long bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Current().Settings().dataFolder))
        bytes += entry.is_regular_file() ? static_cast<long>(entry.file_size()) : 0;
    return bytes;
}

class EnduranceTest : public SoakTest
{
protected:
    struct Reading
    {
        long kilobytes;
        long objects;
        long bindings;
    };

    EnduranceTest()
    {
        SavedGame::BusyCafe().Write();
        Start();
    }

    /// The autoplayer gives up when the time is over: this gate cannot be paid off.
    void Work(int seconds)
    {
        const double end = Time::Now(Clock::Real) + seconds;
        const std::string outcome = ErrorOf(fmt::format("autoplay {} {}", BusyLevel, seconds));
        if (Time::Now(Clock::Real) < end)
            throw std::runtime_error(outcome);
    }

    void Read()
    {
        ForgetLines();
        const Reading& now =
            _readings.emplace_back(Reading{HeapInUse() / Kilobyte, Scenes::ObjectCount(), Census::LiveBindings()});
        const auto frames = Time::Frame() - std::exchange(_lastFrame, Time::Frame());
        const auto spent = std::clock() - _lastClock;
        _lastClock += spent;
        fmt::print("{:6.0f} s: {} kB of heap, {} objects, {} bindings, {} kB on disk, {} coins, {} us a frame\n",
                   Time::Now(Clock::Real), now.kilobytes, now.objects, now.bindings, BytesOnDisk() / Kilobyte, Money(),
                   spent / frames);
        std::fflush(stdout);
    }

    /// Guests and coins come and go, but a leak lifts even the lowest reading: this compares the lowest of the last
    /// quarter with the highest of the first half.
    long Growth(long Reading::*figure) const
    {
        const std::span all(_readings);
        return std::ranges::min(all.last(all.size() / 4), {}, figure).*figure -
               std::ranges::max(all.first(all.size() / 2), {}, figure).*figure;
    }

private:
    std::vector<Reading> _readings;
    long _lastFrame = 0;
    std::clock_t _lastClock = std::clock();
};

TEST_F(EnduranceTest, TheBusyCafeStaysLevel)
{
    GoToLevel(BusyLevel);
    Work(120);
    for (int stint = 0; stint < ShortOrLong(8, 32); ++stint)
    {
        Work(ShortOrLong(20, 900));
        Read();
    }
    EXPECT_GT(Money(), 0);
    EXPECT_LE(Growth(&Reading::kilobytes), 512);
    EXPECT_LE(Growth(&Reading::objects), 50);
    EXPECT_LE(Growth(&Reading::bindings), 50);
}

TEST_F(EnduranceTest, TripsToTheMenuLeaveNothingBehind)
{
    for (int trip = 0; trip < ShortOrLong(4, 200); ++trip)
    {
        GoToLevel(BusyLevel);
        // Of different lengths, so that the level is left in the middle of different things.
        Work(5 + trip * 7 % 40);
        GoToLevel(BusyLevel);
        LeaveForMenu();
        Do("wait 2");
        Read();
    }
    EXPECT_LE(Growth(&Reading::kilobytes), 256);
    EXPECT_LE(Growth(&Reading::objects), 0);
    EXPECT_LE(Growth(&Reading::bindings), 0);
}

} // namespace
} // namespace cafe
