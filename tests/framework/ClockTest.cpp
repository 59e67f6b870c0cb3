/*
 * Checks the clock in the server's time zone, its conversion to and from dates, and the exchange
 * that aligns it with another clock. The fixture sets the wall clock and is also the network
 * proxy, so messages end up in `sent` and no connection is needed.
 */
#include <gtest/gtest.h>

#include "engine/services/WallClock.h"
#include "framework/client/NetworkTimeSync.h"
#include "framework/core/Formats.h"
#include "framework/core/Utils.h"

namespace {

using namespace Zarn;

class Clock : public testing::Test, public INetworkProxy {
protected:
    // The replaced clock is shared by the process and would otherwise reach into later tests.
    ~Clock() override { Engine::WallClock::Replace({}); }

    // Takes off the zone's offset, which reading the clock adds back, so the code under test sees
    // exactly `stamp`.
    static void SetStamp(int64_t stamp) {
        Engine::WallClock::Replace([stamp] { return static_cast<double>(stamp - Utils::ServerZoneSeconds); });
    }
    void SendData(const std::string& name, const Arguments& args) override {
        sent += name + WriteJson(Value::Array(args));
    }

    std::string sent;
};

TEST_F(Clock, RunsEightHoursAheadOfUtc) {
    Engine::WallClock::Replace([] { return 1577836800.9; });
    EXPECT_EQ(Utils::CurrentTimestamp(), 1577836800u + 28800);
    EXPECT_EQ(Utils::FromTimestamp(Utils::CurrentTimestamp()), DateTime(2020, 1, 1, 8));
}

// Half a second before the epoch gives 0, while a whole second before gives -1, which wraps to the
// largest unsigned value and converts back to 1969.
TEST_F(Clock, StampsRoundTowardZeroAndWrapBeforeTheEpoch) {
    const int64_t epoch = Utils::TimeStampStart().Ticks();
    EXPECT_EQ(epoch, 621'355'968'000'000'000);
    EXPECT_EQ(Utils::ToTimestamp(DateTime(epoch - DateTime::TicksPerSecond / 2)), 0u);
    EXPECT_EQ(Utils::ToTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), UINT64_MAX);
    EXPECT_EQ(Utils::FromTimestamp(UINT64_MAX).Year(), 1969);
    EXPECT_THROW(Utils::FromTimestamp(INT64_MAX), std::out_of_range);
}

TEST_F(Clock, KnowsTheCalendar) {
    const DateTime time(2024, 2, 29, 2, 3, 4);
    EXPECT_EQ(std::tuple(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()),
              std::tuple(2024, 2, 29, 2, 3, 4));
    constexpr int64_t ToMidnight = 86'400 - (2 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(time.AddSeconds(ToMidnight), DateTime(2024, 3, 1));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(Clock, FollowsAServerThatIsAheadOrBehind) {
    struct Case {
        uint64_t local;
        int64_t now;
        uint64_t current;
    };
    // The result is `now` plus the difference to 100 plus half the trip, rounded toward zero: 103
    // + 60 + 1 = 164, and 99 - 10 + 0 = 89.
    for (const auto [local, now, current] : {Case{160, 103, 164}, Case{160, 102, 163}, Case{90, 99, 89}}) {
        NetworkTimeSyncImpl clock(*this);
        SetStamp(now);
        clock.TimeSyncEnd(100, local);
        EXPECT_EQ(clock.CurrentTime(), current);
    }
}

TEST_F(Clock, AnswersAnExchangeWithoutMoving) {
    NetworkTimeSyncImpl clock(*this);
    SetStamp(50);
    clock.TimeSync();
    clock.TimeSyncBegin(5);
    // The answer repeats the asker's stamp, 5, before its own time.
    EXPECT_EQ(sent, "TimeSyncBegin[50]TimeSyncEnd[5,50]");
    EXPECT_EQ(clock.CurrentTime(), 50u);
}

}  // namespace
