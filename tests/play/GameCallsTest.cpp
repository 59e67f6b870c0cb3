/*
 * Drives the game by text commands and checks the server calls that each reports, including that
 * after a restart a call fails until the player logs in, and that the avatar created earlier is
 * still there.
 */
#include "framework/core/Formats.h"
#include "play/PlayTest.h"

namespace {

class DriverCalls : public PlayTest {
protected:
    std::string Calls(std::string_view line) { return Zarn::WriteJson(*Do(line).Find("calls")); }
};

TEST_F(DriverCalls, AnswerWhatTheServerSentAsOnTheWire) {
    EXPECT_EQ(Calls("login"), R"([{"GetAvatarResult":[[],[],[]]}])");
    EXPECT_THAT(Calls(R"(call CreateAvatar ["欧冶子"])"),
                testing::StartsWith(R"([{"CreateAvatarCompleted":[]},{"Sync_New":[")"));
    EXPECT_EQ(Calls("call Ping []"), "[]");
    EXPECT_ANY_THROW(Do("call BattleSee [65536]"));

    Restart();
    EXPECT_ANY_THROW(Do("call Ping []"));
    EXPECT_THAT(Calls("login"), testing::HasSubstr("欧冶子"));
}

}  // namespace
