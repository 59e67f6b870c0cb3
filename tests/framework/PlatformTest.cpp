/*
 * Follows a login or payment from ZarnPlatform to its listeners and to AuthData.bin. The fixture
 * records each error text it hears, and a test then compares that list with what it expects.
 * Answers are looked for after PollServices, since a desktop result has not reached the listeners
 * before it.
 */
#include <gmock/gmock.h>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/Services.h"
#include "framework/platform/ZarnPlatform.h"
#include "support/ClientFolders.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A platform that gives the login answer it is told to.
struct ScriptedPlatform : Zarn::DesktopPlatform {
    explicit ScriptedPlatform(std::vector<std::string> texts) : answer(std::move(texts)) {}
    void Login(const std::string& objectName, const std::string& methodName) override {
        Answer(objectName, methodName, answer);
    }
    // In order: the error, empty on success, then the type, the token and the user id.
    std::vector<std::string> answer;
};

class PlatformBridge : public testing::Test {
protected:
    void StartLogin() {
        ZarnPlatform& platform = ZarnPlatform::defaultInstance();
        // Listening starts before the login, so no answer can come too early to be recorded. Only
        // the error is kept.
        platform.actionLoginResult.AddListener(
            nullptr, [this](const std::string& error, const auto&...) { errors.push_back(error); });
        platform.Login();
    }

    void LogInWith(std::vector<std::string> answer) {
        ZarnPlatformApi::SetPlatform(std::make_unique<ScriptedPlatform>(std::move(answer)));
        StartLogin();
        Zarn::PollServices();
    }

    ClientFolders folder;
    // An empty entry is a success, while an empty list means that no answer came.
    std::vector<std::string> errors;
};

TEST_F(PlatformBridge, TheDesktopIsReadyKeepsValuesAndLogsInLater) {
    // This read is expected to throw, yet the same key gives "true" once the instance has been
    // fetched, so the order matters.
    EXPECT_ANY_THROW(ZarnPlatformApi::nativePlatformGetValue("Inited"));
    ZarnPlatform& platform = ZarnPlatform::defaultInstance();
    platform.SetServerId("3");
    EXPECT_EQ(platform.GetValue("Inited"), "true");
    EXPECT_EQ(platform.GetValue("ServerId"), "3");
    EXPECT_NE(platform.GetValue("PlatformName"), "YSDK");

    StartLogin();
    EXPECT_THAT(errors, IsEmpty());
    Zarn::PollServices();
    // A second poll must not deliver the answer again: one entry is still expected.
    Zarn::PollServices();
    EXPECT_THAT(errors, ElementsAre(""));
    EXPECT_EQ(ZarnPlatformApi::ReadAuthData().type, "desktop");
}

TEST_F(PlatformBridge, TheDesktopNeverReportsAPaymentAsMade) {
    ZarnPlatform& platform = ZarnPlatform::defaultInstance();
    platform.actionPaymentResult.AddListener(nullptr, [this](const std::string& error) { errors.push_back(error); });
    platform.Pay("monthcard", 28, 1);
    EXPECT_THAT(errors, IsEmpty());
    Zarn::PollServices();
    // An empty text would count as a payment made.
    EXPECT_THAT(errors, ElementsAre(Not(IsEmpty())));
}

TEST_F(PlatformBridge, ATokenLoginNamesTheUserAndIsNotWrittenDown) {
    LogInWith({"", "token", "secret", "42"});
    EXPECT_EQ(ClientApi::PlatformUserID(), "token@42");
    EXPECT_FALSE(exists(folder.path / "AuthData.bin"));
}

TEST_F(PlatformBridge, AFailedLoginIsWrittenDownAndNamesNoUser) {
    LogInWith({"cancelled", "qq", "secret", "42"});
    EXPECT_THAT(errors, ElementsAre("cancelled"));
    EXPECT_EQ(ClientApi::PlatformUserID(), "UNKNOWN_PLATFORM_USER_ID");
    // Type and user id are kept even after a failure, but neither "cancelled" nor "secret" may
    // appear.
    EXPECT_EQ(Engine::Files::ReadFile(folder.path / "AuthData.bin"), "\nqq\n42\n");
}

TEST_F(PlatformBridge, AFullDiskDoesNotStopTheLogin) {
    Engine::Files::SetWriteHook([](auto, const auto&) { throw std::runtime_error("the disk is full"); });
    // The type is not "token", as such a login leaves no AuthData.bin and would not test the
    // failing write.
    LogInWith({"", "qq", "secret", "42"});
    EXPECT_THAT(errors, ElementsAre(""));
}

TEST_F(PlatformBridge, AnAnswerOfTheWrongLengthIsAFault) {
    // Three values instead of four: the listeners hear nothing, and the mismatch becomes a logged
    // fault.
    LogInWith({"", "qq", "secret"});
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(Engine::Log::TakeFaults(), ElementsAre(HasSubstr("method <LoginResult> parameter count not match")));
}

}  // namespace
