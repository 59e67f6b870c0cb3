/*
 * Plays the way from the Login scene into the game, then the announcements and tips of the main
 * page. Login tests run on a local save in DataDir(), while OnlineLogin tests talk to
 * GameServices, which answers for the version, content, account, server list, login and game
 * calls. A reply queued with Once is used up by one request and one set with On stays, so a test
 * queues its failures before the step that asks. Answer then waits for the box that a failure
 * raises and presses a button, and the road goes on or quits.
 */
#include <sys/stat.h>

#include "engine/core/Utf8.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/widgets/WebView.h"
#include "framework/platform/ZarnPlatform.h"
#include "framework/platform/ZarnPlatformApi.h"
#include "play/ScreenTest.h"
#include "support/Watchdog.h"
#include "support/game/GameServices.h"
#include "ui/entry/AnnounceTip.h"
#include "ui/entry/AnnouncementView.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/entry/login/PlayerNames.h"
#include "ui/toolkit/ConfirmBox.h"

namespace {

namespace Files = Engine::Files;

class Login : public ScreenTest {
protected:
    /// From the start of the scene to the choice of a server, with the movie seen before.
    void Launch() {
        Preferences::SetString(PrefKeys::PlayStartMp4, "false");
        LoadScene("Login");
    }
    // Empties the field before typing, since a name refused earlier may still stand in it.
    void EnterName(std::string_view name) {
        Press("InputPlayerName/InputField");
        At<InputField>("InputPlayerName/InputField")->SetValue("");
        Type(name);
        Tap("QueDingButton");
    }
    // The scene's name changes first; the two frames after it let the new scene run before a test
    // looks at it.
    void WaitForMainPage() {
        RunUntil([] { return Scenes::Current() == "Main"; }, "the main scene");
        Frames(2);
    }
    /// Waits for a box with that text, and presses one of its buttons.
    void Answer(std::string_view text, std::string_view button) {
        Until(text);
        Press(button);
    }
    std::filesystem::path SaveFile() const { return DataDir() / "TesskGameData.json"; }
};

TEST_F(Login, TheFirstLaunchLeadsToTheFirstTalksAndTheSecondResumes) {
    LoadScene("Login");
    // With no preference set, the movie plays on the first launch. Launch() writes the same
    // "false" beforehand to skip it.
    Wait("Movie");
    Press("ServerPanel/OkButton");
    EXPECT_EQ(Preferences::GetString(PrefKeys::PlayStartMp4), "false");

    // The refusals in turn: no name, two characters, a space inside, and a blocked word. The three
    // characters entered afterwards are accepted, so the shortest length lies between two and
    // three.
    for (const auto& [name, objection] : {std::pair{"", GameText::NameIsNull},
                                          {"欧冶", GameText::NameLengthBuZu},
                                          {"欧 冶子", GameText::NameIsHaveKong},
                                          {"我是管理员", GameText::NameIsPingBi}}) {
        EnterName(name);
        Answer(objection, "ConfirmBox/Confirm");
    }
    EnterName("欧冶子");

    // Quitting between name and sword asks only for the sword next time.
    Restart();
    LoadScene("Login");
    Press("ServerPanel/OkButton");
    Wait("LeftButton");
    EXPECT_FALSE(IsShown("InputPlayerName"));
    const std::string first = TextAt("CardName1");
    Press("RightButton");
    Seconds(1);
    EXPECT_NE(TextAt("CardName1"), first);
    // Dragging 200 to the left undoes the press of the right button, so the first sword is back in
    // view and is the one that gets chosen.
    Drag({1100, 500}, {900, 500});
    Seconds(1);
    EXPECT_EQ(TextAt("CardName1"), first);
    Press("CreatPlayerPanel/OkButton");
    WaitForMainPage();
    EXPECT_EQ(Saved<AVATAR_DATA>().Name, "欧冶子");
    // The card is compared by the name that was on screen, which ties the sword shown to the sword
    // saved.
    EXPECT_EQ(Game::Content().RequireCardConfig(Saved<CARD_DATA>().ItemId).Name, first);

    TapThroughTalks();
    EXPECT_TRUE(CanReach("FightButton"));
}

TEST_F(Login, AnUnreadableSaveIsNamedAndLeftAlone) {
    namespace fs = std::filesystem;
    // Opening a pipe that has no writer blocks the thread, and then no wait counted in frames
    // would come to its end. The watchdog is there for that case.
    const Watchdog watchdog(300);
    const std::function<void(const fs::path&)> cases[] = {
        [](const fs::path& save) { Files::WriteFile(save, "[{"); },
        // A save on a disk that is not there now.
        [&](const fs::path& save) { fs::create_symlink(DataDir() / "unmounted" / save.filename(), save); },
        [](const fs::path& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); },
    };
    for (const auto& make : cases) {
        // Removes the link or pipe itself, so the next case can be made under the same name.
        fs::remove(SaveFile());
        make(SaveFile());
        // symlink_status looks at the link and not at its target; status would report the dangling
        // link as not found.
        const fs::file_type type = fs::symlink_status(SaveFile()).type();
        Launch();
        Press("ServerPanel/OkButton");
        // The box must name the path of the save. Retry leads back to the server panel and not to
        // the name entry, so the player is not taken for a new one.
        Answer(SaveFile().string(), "Buttons/Retry");
        Wait("ServerPanel/OkButton");
        EXPECT_FALSE(IsShown("InputPlayerName"));
        EXPECT_EQ(fs::symlink_status(SaveFile()).type(), type);
        // Only the regular file can be read back here: the link leads nowhere, and reading the
        // pipe would block.
        if (type == fs::file_type::regular) {
            EXPECT_EQ(Files::ReadFile(SaveFile()), "[{");
        }
    }
    // Had the game made the folder to save through the dangling link, it would exist now.
    EXPECT_FALSE(fs::exists(DataDir() / "unmounted"));
}

TEST_F(Login, TheBlockedWordsSkipEmptyLinesWhateverTheLineEnds) {
    // The list starts with a byte order mark and mixes line ends. If the mark or a carriage return
    // stayed on a word, 坏蛋 would no longer be found inside 大坏蛋.
    Files::WriteFile(DataDir() / "PingBi.txt", "\xEF\xBB\xBF坏蛋\r\n\r\n\n恶人\r\n");
    Assets::SetOverlay(DataDir());
    // Must be built while the overlay is set, as the overlay is gone again before the names are
    // checked.
    const PlayerNames names;
    Assets::SetOverlay({});
    EXPECT_EQ(names.Objection("欧冶子"), nullptr) << "an empty word is in every name";
    EXPECT_STREQ(names.Objection("大坏蛋"), GameText::NameIsPingBi);
    EXPECT_STREQ(names.Objection("恶人谷"), GameText::NameIsPingBi);
}

TEST_F(Login, MarksThatAreNotDrawnAreSpecialCharacters) {
    const PlayerNames names;
    // These hold direction marks, zero-width characters, a byte order mark, a wide space, a tab
    // and, last, a byte that is not valid UTF-8. Most cannot be seen, so such a name could look
    // the same as another.
    for (const char* name : {"欧\u202E冶", "欧冶\u200B", "\u2066欧冶\u2069", "欧\u200D冶", "\uFEFF欧冶", "欧\u3000冶",
                             "欧\t冶", "欧冶\xFF"}) {
        EXPECT_STREQ(names.Objection(name), GameText::NameIsHaveKong) << name;
    }
    EXPECT_EQ(names.Objection("欧冶子"), nullptr);
}

TEST_F(Login, ASwordGreetsOnlyWithVoicesOn) {
    Sound::SetOn(Sound::Kind::Voice, false);
    Launch();
    Press("ServerPanel/OkButton");
    EnterName("欧冶子");
    const Ref<AudioSource> voice = At<AudioSource>("CreatPlayerPanel/Sword");
    // Silence is tested first: in the other order, a greeting still playing from the turn with
    // voices on could be taken for a new one.
    for (const bool on : {false, true}) {
        Sound::SetOn(Sound::Kind::Voice, on);
        Press("RightButton");
        Seconds(1);
        EXPECT_EQ(voice->IsPlaying(), on);
    }
}

TEST_F(Login, AnErrorBoxMayBeShownAgainByItsOwnButton) {
    Launch();
    Wait("ServerPanel/OkButton");
    int retries = 0;
    // The lambda refers to the variable that holds it, so retry has to outlive the box. The first
    // press makes retries 1 and shows the box again from within its own button's handler; the
    // second makes it 2 and shows nothing. A box that hid itself after calling back would lose the
    // second message.
    Callback retry = [&] {
        if (++retries < 2) {
            NetErrorBox::Show("又断了", retry, {}, {});
        }
    };
    NetErrorBox::Show("断了", retry, {}, {});
    Press("Buttons/Retry");
    Expect("又断了");
    Press("Buttons/Retry");
    EXPECT_EQ(retries, 2);
    EXPECT_FALSE(IsShown("NetErrorBox"));
}

/// Offers two kinds of account, and refuses the first login.
class ChoosyPlatform : public Zarn::DesktopPlatform {
public:
    ChoosyPlatform() { SetValue("PlatformName", "YSDK"); }
    // Goes by the chosen method and not by a count: whatever is not "QQ" gets an answer whose
    // first string is the message and whose other three are empty.
    void Login(const std::string& objectName, const std::string& methodName) override {
        if (GetValue("LoginMethod") == "QQ") {
            DesktopPlatform::Login(objectName, methodName);
        } else {
            Answer(objectName, methodName, {"登录已取消", "", "", ""});
        }
    }
};

TEST_F(Login, APlatformWithTwoAccountsAsksAndMayRefuse) {
    // The platform has to be in place before the scene loads, since the scene offers the account
    // buttons by it.
    ZarnPlatformApi::SetPlatform(std::make_unique<ChoosyPlatform>());
    Launch();
    Press("WeChatButton");
    Until("登录已取消");
    EXPECT_TRUE(IsShown("NetErrorBox/Box/Buttons/Cancel"));
    Press("Buttons/Retry");
    Press("QQButton");
    Wait("ServerPanel/OkButton");
    EXPECT_FALSE(Survey::Find("LoginPanle"));
}

// Login tests against local services instead of the save. The tests may queue several replies for
// one path, which are given out in the order they were queued.
class OnlineLogin : public Login {
protected:
    OnlineLogin() { services.ServeFrom(DataDir()); }

    static std::string ShippedContent() { return Files::ReadFile(*Assets::Find("GameData", {""})); }

    GameServices services;
};

TEST_F(OnlineLogin, EveryStepCanFailOnceAndTheRoadStillEndsInTheGame) {
    const std::string content = services.OfferContent(ShippedContent());
    // Downloaded content is kept in DataDir() under the last part of its address, so a file put
    // there beforehand poses as an earlier download.
    const std::filesystem::path stored = DataDir() / std::filesystem::path(content).filename();
    Files::WriteFile(stored, "a stored file that will not load");
    services.Once(GameServices::VersionPath, {R"({"Result":"error","ErrorMsg":"维护中"})"});
    // The content takes three requests: one dropped, one with the wrong bytes, one good. The first
    // two raise a box each, which is why the same text is answered twice below.
    services.Once(content, {.dropped = true});
    services.Once(content, {"not what the digest says"});
    services.Once(GameServices::AuthPath, {R"({"Result":"error","ErrorMsg":"账号有误"})"});
    services.Once(GameServices::LoginPath, {"满员"});

    Launch();
    Answer("维护中", "ConfirmBox/Confirm");
    Answer(GameText::ShuJuError, "ConfirmBox/Confirm");
    Answer(GameText::ShuJuError, "ConfirmBox/Confirm");
    Answer("账号有误", "ConfirmBox/Confirm");
    // The bad stored file has been replaced by the good download.
    EXPECT_EQ(Files::ReadFile(stored), ShippedContent());
    Until(GameServices::ServerName);
    Press("ServerPanel/OkButton");
    Press("Buttons/Retry");

    Press("ServerPanel/OkButton");
    // The failed login sent the player through the road again, yet the count stays at three: the
    // dropped, the wrong and the good reply.
    EXPECT_EQ(services.Requests(content).size(), 3U) << "the second visit uses the stored file";
    Wait("QueDingButton");
    // Queued only now, because the game calls made before the name entry use the same path and
    // would have taken it.
    services.Once(GameServices::ActionPath, {"garbled"});
    EnterName("欧冶子");
    Answer(GameText::NetworkError, "Buttons/Retry");

    // A refused sword does not enter the game.
    Wait("CreatPlayerPanel/OkButton");
    services.Once(GameServices::ActionPath, {R"(1;[{"NotifyMessage":[-1,"error"]}])"});
    Tap("CreatPlayerPanel/OkButton");
    Answer(GameText::CreatErrorMsg, "ConfirmBox/Confirm");
    EXPECT_EQ(Scenes::Current(), "Login");

    Press("CreatPlayerPanel/OkButton");
    WaitForMainPage();
    // The name lives with the services and no save is written to disk: an online game leaves the
    // local file alone.
    EXPECT_EQ(services.Player().GetObject<AVATAR_DATA>()->Name, "欧冶子");
    EXPECT_EQ(ZarnPlatform::defaultInstance().GetValue("UserToken"), GameServices::Token);
    EXPECT_FALSE(exists(SaveFile()));

    // The reply waits for the next game call, which Tick brings about. The answered box then leads
    // out of the running game to the Login scene.
    services.Once(GameServices::ActionPath, {"ERROR=40"});
    Game::Server().Tick();
    Answer(GameText::Logined, "Buttons/Ok");
    EXPECT_EQ(Scenes::Current(), "Login");
}

TEST_F(OnlineLogin, AnErrorStatusFailsEachStepWhateverItsBodySaysAndAnUnreadableReplySaysSo) {
    // Three of these bodies would pass if the status were ignored, so the status has to be looked
    // at first. The HTML reply comes without an error status and gets a message of its own.
    services.Once(GameServices::VersionPath, {R"({"Result":"pass"})", 500});
    services.Once(GameServices::VersionPath, {"<html>502 Bad Gateway</html>"});
    services.Once(GameServices::AuthPath, {R"({"Result":"success","Token":"token-1"})", 503});
    services.Once(GameServices::LoginPath, {"OK;session-9", 500});
    Launch();
    Answer("网络错误", "ConfirmBox/Confirm");
    Answer("无法读取服务器的回复，是否重试？", "ConfirmBox/Confirm");
    Answer("网络错误", "ConfirmBox/Confirm");
    Until(GameServices::ServerName);
    Press("ServerPanel/OkButton");
    Answer(GameText::NetworkError, "Buttons/Retry");
    Press("ServerPanel/OkButton");
    Wait("QueDingButton");
    // One request that failed and one after the retry.
    EXPECT_EQ(services.Requests(GameServices::LoginPath).size(), 2U);
}

TEST_F(OnlineLogin, AContentNameThatIsNoDigestOpensNothing) {
    // Valid content is put under the very name that the server's address ends in. A game that
    // trusted the name would load this file, or ask for the address; it must do neither and show
    // the data error.
    Files::WriteFile(SaveFile(), ShippedContent());
    services.On(GameServices::VersionPath,
                {R"({"Result":"pass","ErrorMsg":")" + services.Url("/TesskGameData.json") + "\"}"});
    Launch();
    Until(GameText::ShuJuError);
    EXPECT_THAT(services.Requests("/TesskGameData.json"), testing::IsEmpty());
}

TEST_F(OnlineLogin, ADamagedDownloadIsRefusedAndTheBuiltInContentStays) {
    const std::string shipped = ShippedContent();
    const auto lacking = ContentManager::Load(shipped);
    // Emptying one table gives content that still parses but lacks rows the game needs. The other
    // damaged text is the shipped one cut in half, which does not parse.
    for (const auto& row : lacking->GetByType<AVATAR_LEVEL_CONFIG>().ToVector()) {
        lacking->Remove(row->Uuid);
    }
    const ContentManager* builtIn = &ContentManager::Instance();
    for (const std::string& damaged : {lacking->Save(), shipped.substr(0, shipped.size() / 2)}) {
        const std::string content = services.OfferContent(damaged);
        Launch();
        Answer(GameText::ShuJuError, "ConfirmBox/Confirm");
        Until(GameText::ShuJuError);
        // One request at first and one after Confirm: the damaged download was not kept, so it had
        // to be fetched again.
        EXPECT_EQ(services.Requests(content).size(), 2U);
        // Comparing addresses shows that the instance itself was not swapped, not merely that its
        // rows look alike.
        EXPECT_EQ(&ContentManager::Instance(), builtIn);
        EXPECT_FALSE(exists(DataDir() / std::filesystem::path(content).filename()));
    }
    Press("ConfirmBox/Cancel");
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(OnlineLogin, AServersLongTextIsCutToWhatItsBoxShows) {
    std::string endless;
    for (int i = 0; i < 1'000'000; ++i) {
        endless += "长";
    }
    // One character is given up for the ellipsis, so the whole comes to BoxTextLength characters.
    // Substring counts characters and not bytes, which matters as each of these takes three bytes.
    const std::string shown = Engine::Utf8::Substring(endless, 0, BoxTextLength - 1) + "…";
    services.Once(GameServices::VersionPath, {R"({"Result":"error","ErrorMsg":")" + endless + "\"}"});
    services.Once(GameServices::LoginPath, {endless});
    services.On(GameServices::ServerListPath,
                {R"({"ServerList":[{"ServerIndex":1,"ServerName":")" + endless + R"("}],"LastServer":-1})"});
    Launch();
    Until("长长长");
    EXPECT_EQ(TextAt("ConfirmBox/Text"), shown);
    Press("ConfirmBox/Confirm");
    Press("ServerPanel/OkButton");
    RunUntil([] { return IsShown("NetErrorBox"); }, "the error box");
    EXPECT_EQ(TextAt("NetErrorBox/Box/Text"), shown);
    EXPECT_TRUE(IsShown("NetErrorBox/Box/Buttons/Cancel")) << "a failed login may also be left";
    // The name in the server list has its own, shorter limit of 40 characters.
    EXPECT_EQ(Engine::Utf8::Length(TextAt("Server0/Name")), 40U);
}

TEST_F(OnlineLogin, AnUpdateQuitsAndOpensOnlyWebAddresses) {
    services.On(GameServices::VersionPath, {R"({"Result":"update","ErrorMsg":"请更新","Url":"file:///etc/passwd"})"});
    Launch();
    // Capture begins before the button is pressed, because the address is logged in answer to the
    // press.
    const Log::Capture log;
    Answer("请更新", "ConfirmBox/Cancel");
    EXPECT_TRUE(World::QuitRequested());
    EXPECT_THAT(log.text, testing::HasSubstr("file:///etc/passwd"));
}

TEST_F(OnlineLogin, AnUpdateWithoutAWordOfItsOwnStillSaysWhy) {
    // There is no ErrorMsg here, so the box has to fall back on the game's own text.
    services.On(GameServices::VersionPath, {R"({"Result":"update","Url":"https://example.org/tessk"})"});
    Launch();
    Answer("游戏有新版本，请更新后再进入。", "ConfirmBox/Confirm");
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(OnlineLogin, TheServerListSelectsTheLastServerOrSaysThatItFailed) {
    services.Once(GameServices::ServerListPath, {.status = 500});
    // LastServer is a place in the list and not a ServerIndex: 1 means the second entry, 乙, whose
    // ServerIndex is 8.
    services.On(
        GameServices::ServerListPath,
        {R"({"ServerList":[{"ServerIndex":7,"ServerName":"甲","ServerLoad":3},{"ServerIndex":8,"ServerName":"乙"}],"LastServer":1})"});
    Launch();
    Answer(GameText::NetworkError, "Buttons/Retry");
    Until("繁忙");
    EXPECT_EQ(TextAt("Last/Name"), "乙");
    EXPECT_TRUE(IsShown("Last/Selected"));
    Press("Server0");
    EXPECT_FALSE(IsShown("Last/Selected"));
    Press("ServerPanel/OkButton");
    // What goes to the platform is the ServerIndex of the chosen entry, 7, and not its place, 0.
    EXPECT_EQ(ZarnPlatform::defaultInstance().GetValue("ServerId"), "7");
}

TEST_F(OnlineLogin, AReplyThatTheRoadDoesNotKnowOffersRetryAndQuit) {
    // Unknown words, values of the wrong type, missing fields, empty messages and lists without a
    // server must all end in the same network error.
    const std::pair<const char*, std::string> replies[] = {
        {GameServices::VersionPath, R"({"Result":"later"})"},
        {GameServices::VersionPath, R"({"Result":5})"},
        {GameServices::VersionPath, R"({})"},
        {GameServices::VersionPath, R"({"Result":"error"})"},
        {GameServices::AuthPath, R"({"Result":"error","ErrorMsg":""})"},
        {GameServices::AuthPath, R"({"Result":"maybe","Token":"x"})"},
        {GameServices::AuthPath, R"({"Result":1})"},
        {GameServices::ServerListPath, R"({"ServerList":[],"LastServer":0})"},
        {GameServices::ServerListPath, R"({"ServerList":null})"},
    };
    for (const auto& [path, body] : replies) {
        // Queued for one request, so the retry gets the usual reply and the road can reach the
        // server panel.
        services.Once(path, {body});
        Launch();
        Answer(GameText::NetworkError, "Buttons/Retry");
        Wait("ServerPanel/OkButton");
        EXPECT_TRUE(Sees(GameServices::ServerName)) << body;
    }
    services.Once(GameServices::VersionPath, {R"({"Result":"later"})"});
    Launch();
    Answer(GameText::NetworkError, "Buttons/Cancel");
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(OnlineLogin, AnUnreadableGameReplyOffersRetryAndTheBoxGoesOnceACallIsAnswered) {
    // The first reply has no number before the semicolon, the second no JSON after it.
    for (const char* body : {R"(x;[{"GetAvatarResult":5}])", "1;<html>"}) {
        services.Once(GameServices::ActionPath, {body});
    }
    Launch();
    Press("ServerPanel/OkButton");
    Until(GameText::NetworkError);
    EXPECT_TRUE(IsShown("NetErrorBox/Box/Buttons/Retry"));
    EXPECT_TRUE(IsShown("NetErrorBox/Box/Buttons/Cancel"));
    // No button of the box is pressed: the game repeats the call by itself, and the box has to go
    // once a good reply arrives.
    Wait("QueDingButton");
    RunUntil([] { return !IsShown("NetErrorBox"); }, "the box to go");
}

TEST_F(OnlineLogin, AnAvatarReplyThatDoesNotFitItsReceiverOffersRetryAndQuit) {
    // The receiver takes three lists. The first reply brings two, the second a number in place of
    // a list; the one further down has three lists, but with a string as an entry.
    for (const char* body : {R"(1;[{"GetAvatarResult":[[],[]]}])", R"(1;[{"GetAvatarResult":[5,[],[]]}])"}) {
        services.Once(GameServices::ActionPath, {body});
        Launch();
        Press("ServerPanel/OkButton");
        Answer(GameText::NetworkError, "Buttons/Retry");
        Wait("QueDingButton");
    }
    services.Once(GameServices::ActionPath, {R"(1;[{"GetAvatarResult":[["x"],[],[]]}])"});
    Launch();
    Press("ServerPanel/OkButton");
    Answer(GameText::NetworkError, "Buttons/Cancel");
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(Login, WithNoAddressThereAreNoAnnouncements) {
    StartAsVeteran();
    const Log::Capture log;
    TapText("公告");
    Expect("暂无公告");
    // The page is placed over its area by the screen's pixels, as the debug log tells.
    const auto view = At<Engine::WebView>("AnnouncementView/Window/WebSize");
    const Rect area = view->object->LocalRect();
    const Rect page = view->PageRect();
    // The canvas is 1920 units wide on a screen of 1280 pixels, so a pixel is 1.5 units. Placing
    // the page on whole pixels may shift an edge by up to that much.
    constexpr float ScreenPixel = 1920.f / 1280;
    for (const auto& [placed, wanted] : {std::pair{page.min, area.min}, {page.max, area.max}}) {
        EXPECT_NEAR(placed.x, wanted.x, ScreenPixel);
        EXPECT_NEAR(placed.y, wanted.y, ScreenPixel);
    }
    const Rect screen = AnnouncementView::RectTransformToScreenSpace(view->object);
    EXPECT_THAT(log.text, testing::HasSubstr("Screen       1280 720\n"));
    EXPECT_THAT(log.text, testing::HasSubstr("Camera       1280 720\n"));
    EXPECT_THAT(log.text, testing::HasSubstr(fmt::format("Announcement {} {} {} {}\n", screen.min.x, screen.min.y,
                                                         screen.max.x, screen.max.y)));
    Press("AnnouncementView/Window/Close");
    Wait("FightButton");
}

TEST_F(Login, AnAnnouncementPageWithNothingInItIsToldAsNotLoaded) {
    LoopbackServer server;
    Files::WriteFile(DataDir() / "ClientConfig.json",
                     fmt::format(R"({{"AnnouncementUrl":"{}"}})", server.Url("/game_bulletin/")));
    // Points the game at the folder with the ClientConfig.json written above, and must come before
    // the start so that the address is known when the button is tapped.
    Engine::Folders::SetStreaming(DataDir());
    StartAsVeteran();
    // An empty body, the word "null", and a page with text but status 404: each counts as not
    // loaded.
    for (const LoopbackServer::Reply& page :
         {LoopbackServer::Reply{""}, LoopbackServer::Reply{"null"}, LoopbackServer::Reply{"<p>公告</p>", 404}}) {
        server.Once("/game_bulletin/", page);
        TapText("公告");
        Until("公告未能载入");
        Press("AnnouncementView/Window/Close");
        Wait("FightButton");
    }
}

TEST_F(Login, TipsShowOneAfterAnotherAndALongOneScrolls) {
    AnnounceTip::Show(Utf8::Encode(std::u32string(60, U'长')), Colors::White, 1);
    AnnounceTip::Show("短", Colors::Red, 1);
    Frames(2);
    const Ref<Text> line = At<Text>("AnnouncementTip/Window/Text");
    // Taken after two frames, when the line has been placed but has hardly moved.
    const float start = line->object->anchoredPosition.x;
    Seconds(2.5);
    // The line ends as far left of 100 as it began to the right of it: from a start of 500 it
    // would come to rest at -300.
    EXPECT_NEAR(line->object->anchoredPosition.x, 200 - start, 1);
    // The second tip was shown right after the first, yet it has to wait for the long one to
    // finish. The same text widget serves both, and it is fully faded out at the end.
    Until("短");
    Seconds(3);
    EXPECT_EQ(line->color.a, 0);
}

}  // namespace
