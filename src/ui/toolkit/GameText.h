#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The texts of a talk, one for each page.
using Pages = std::vector<std::string>;

/// The interface's fixed texts. One that ends in "需花费" goes on with a price: see `PriceText`.
namespace GameText {

/// Fills in a text's "{0}" and "{1}".
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return fmt::format(fmt::runtime(text), args...);
}

/// The old smith who guides the player; "Harnek" in the names of his lines and pictures.
inline constexpr auto SmithName = "冶翁";

// Login road and account
inline constexpr auto CreatErrorMsg = "当前用户名已被使用，请重新输入。";
inline constexpr auto NameLengthBuZu = "名字长度不足。";  ///< Too short.
inline constexpr auto NameIsNull = "名字不能为空";
inline constexpr auto NameIsPingBi = "当前昵称内带有屏蔽字，请重新输入。";          ///< Holds a blocked word.
inline constexpr auto NameIsHaveKong = "当前输入的名称内含有特殊字符请重新输入！";  ///< Holds a blank.
inline constexpr auto ShuJuError = "数据下载失败，是否重新下载？";                  ///< The content download failed.
inline constexpr auto NetworkError = "网络错误，获取数据失败";
inline constexpr auto SaveError = "存档无法读取或写入，文件未作改动：\n{}";  ///< With the save file's path.
/// The settings and the tutorials' progress cannot be written, and are lost when the game ends; with the file's path.
inline constexpr auto PreferencesError = "设置和新手引导的进度无法保存，\n退出游戏后这些改动将会丢失：\n{}";
inline constexpr auto ConnectionError = "当前服务器连接错误，请重新登录";
inline constexpr auto Logined = "当前账号已被登录，请确认后重新登录";  ///< Logged in elsewhere.

// Main screen
inline constexpr auto MainPage = "首页";
inline constexpr auto levelRequirement = "当前功能需{0}级解锁，请前往出阵提升等级";
inline constexpr auto BanPlayTime = "您的账号已累计在线3小时，已进入防沉迷系统保护将无法获得任何收益。";

// Money, payment, rewards
inline constexpr auto InsufficientMoney = "\n当前符不足！是否前往充值页面？";
inline constexpr auto Fu = "符。";  ///< Ends a price.
inline constexpr auto PaySuccess = "您的充值请求已发送成功，奖励将会稍后发送至您的账号内，请注意查收！";
inline constexpr auto PayFailure = "本次充值失败，请稍后再试";
inline constexpr auto NeetToBuyMonthlyCard = "当前您的月卡即将到期，是否续费?";
inline constexpr auto Obtain = "获得";
inline constexpr auto GongXiGetAwards = "恭喜获得";  ///< Congratulations.
inline constexpr auto PleaseInputCode = "请输入兑换码！";

// Picker captions
inline constexpr auto SwordAmountLimit = "刀剑数量上限:";
inline constexpr auto CouldBeSelectedAmount = "可选择刀剑数:";

// Forge
inline constexpr auto Continuation = ", 是否继续";
inline constexpr auto ToRefinery = ", 请前往噬魂";
inline constexpr auto OutOfSwordRange = "刀剑已达到上限，无法获得新刀剑";
inline constexpr auto InsufficientAux = "异宝数量不足，需花费";
inline constexpr auto InsufficientRes = "资源不足，需花费";
inline constexpr auto InsufficientTickect = "铸灵券不足，需花费";

// Teams
inline constexpr auto SameSwords = "当前队伍内不可存在两把相同的刀剑！";
inline constexpr auto SwordIsSel = "当前刀剑正在其他编队内！";
inline constexpr auto IsExpediting = "该刀剑正在远征中";
inline constexpr auto FullUpExecu = "补充体力需花费";  ///< Refilling action points.

// Sword card: gems, skills, lock
inline constexpr auto CoverPlugin = "当前琳琅将被销毁，是否装备？";    ///< Replacing a gem.
inline constexpr auto CoverShayi = "原来的杀意会被销毁， 是否覆盖？";  ///< Replacing a skill.
/// Built once, from the tuning values in use at that moment.
const std::string& ResetGemAttr();
inline constexpr auto BuyShayi = "购买该杀意需花费";
inline constexpr auto SwordIsLocked = "当前刀剑已被锁定, 将无法被噬魂！";
inline constexpr auto SwordIsUnlocked = "当前刀剑已被解锁！";
inline constexpr auto UnlockGemSlot = "开启槽位需花费";
inline constexpr auto UnlockGem_0 = "该槽位10级会自动开启。";
inline constexpr auto UnlockGem_1 = "该槽位20级会自动开启。";
inline constexpr auto UnlockGemCondition = "开启当前槽位，需解锁上一槽位";
/// The level that learning a skill needs; built like `ResetGemAttr`.
const std::string& OpenShayiLevel();

// Devouring
inline constexpr auto InsufficientSwords = "请选择刀剑";
inline constexpr auto OutOfSwordLimit = "刀剑已达等级上限！";
inline constexpr auto FinishedRefinery = "刀剑噬魂完毕！";
inline constexpr auto BeSelectedSword = "该刀剑已被选中";
inline constexpr auto IsLocked = "该刀剑已被锁住";
inline constexpr auto HasGem = "当前吞噬的刀剑中有刀剑装备有琳琅是否吞噬？";
inline constexpr auto CantBeFucked = "在队伍中的卡牌不能被吞噬";  ///< A team member cannot be devoured.
inline constexpr auto NoneSwords = "没有符合条件的刀剑";
inline constexpr auto HasRareSwords = "当前被吞噬的刀剑中稀有等级超过3是否吞噬？";

// Gem combining
inline constexpr auto noneSuitableGem = "没有可以合成的琳琅!";
inline constexpr auto GemIsTopLevel = "琳琅已经达到顶级!";
inline constexpr auto insufficientGem = "当前琳琅数量不足";
inline constexpr auto GetNewGem = "恭喜获得新的琳琅";

// Tea party
inline constexpr auto EnableCardTeaParty = "解锁便装立绘需花费";
inline constexpr auto FullUpCardTeaPartyCount = "当前茶会次数为0，本次茶会需花费";
/// The refill, with the tea parties left today.
inline constexpr auto RefillTeaPartyCount = "当前茶会次数为{0}，本次茶会需花费";
inline constexpr auto FullCardTeaPartyCount = "茶会次数已满。";
inline constexpr auto NeedSword = "至少添加一把刀剑，作为随行刀剑哦！";
inline constexpr auto SceneIsNotOpen = "不可在未开启场景中进行茶会哦!";
inline constexpr auto TeaPartyIsNotOpen = "当前刀剑解锁便装立绘需花费";
inline const std::string InsufficientTeaPartyCount = std::string("当前茶会次数不够，") + FullUpCardTeaPartyCount;
inline constexpr auto UpToIntimacyLimit =
    "亲密度已达该刀剑当前等级上限将无法获得亲密度，刀剑亲密度等级解锁条件为「应手-1级、得心-20级、通灵-45级、入魂-"
    "55级」， 是否继续？";
inline constexpr auto ExIsOpen = "该刀剑已开启觉醒立绘！";  ///< Awakened.
inline constexpr auto NeedSthToUnlockScene = "解锁该场景需";
inline constexpr auto NeedLvToUnlockScene = "解锁该场景需玩家等级达到{0}级";
inline constexpr auto NeedStageToUnlockScene = "需要通关{0}才可以解锁该场景";

// Story map and expedition
inline constexpr auto SelectTeam = "队伍{0}";
inline constexpr auto Level = "{0}级";
inline constexpr auto TeamWanChengExpedition = "本次远征已结束！";  ///< Finished.
inline constexpr auto TeamIsExpedition = "队伍{0}正在远征中，不能开始。";
inline constexpr auto NoHaveTeam = "队伍{0}没有队员，不能开始。";
inline constexpr auto NoDuiZhang = "没有队长，不能开始";                                          ///< No leader.
inline constexpr auto TeamLevelBuZu = "队伍{0}等级不足，不能开始。";                              ///< Too low.
inline constexpr auto FuBenBuZu = "需通关地图：{0}";                                              ///< Map not cleared.
inline constexpr auto ExpedQingZhiGuiHuan = "强制归还将无法获得已出征的奖励，是否继续？";         ///< Recall.
inline constexpr auto NoMoneyBuNengQuickExped = "需要花费{0}符，您的符不足，无法进行疾驰行军。";  ///< Cannot pay.
inline constexpr auto HuaMoneyQuickExped = "是否花费{0}符，进行疾驰行军！";  ///< The price question.
inline constexpr auto TeamNoXingDongLi = "队伍{0}体力不足，不能开始。";      ///< No action points.
inline constexpr auto OutOfCardAmount = "超出刀剑数量上限，不能进行战斗！";
inline constexpr auto NoHaveExp = "选定部队中，刀剑等级总和已超出奖励等级上限，继续将无法获得经验及刀剑，是否出战？";
inline constexpr auto FoundGem = "哎呦，运气不错，发现了新资源";
inline constexpr auto FoundNewCard = "太开心了，有新伙伴加入！";

// Divination
/// Money held, and the price of a peek.
inline constexpr auto HuaMoneyFanPai =
    "剩余 <color=#FFE309>符×{0}</color> 消耗 <color=#FFE309>符×{1}</color> 可窥视所有签文。";
inline constexpr auto IsHuaMoneyFanPai = "是否消耗{0}符进行窥视，可翻开全部签文。";  ///< The price question.
inline constexpr auto NoMoneyBuNengKuiShi = "您的符不足，无法进行窥视。";            ///< Cannot pay.

/// Why a team is closed: level 5, team 2 first, the price, team 3 first.
extern const Pages OpenTeam;
/// The four resources, the auxiliary material and the forge count.
extern const Pages R;
/// The captions of the login's progress.
extern const Pages ServerState;
extern const Pages GemSorterType;

/// What the leader says to a boss, from sword 10001 on, and the boss's answer, from enemy 20026 on.
extern const Pages DialogTeams;
extern const Pages DialogEnemys;
/// What the smith and the leader say on arriving in each age.
extern const Pages HarnekLevelOpen;
extern const Pages DuiZhangLevelOpen;

// The tutorial's talks. A list of card ids names the sword that speaks each page of the talk after it.

// Arrival
extern const Pages MainTalkerContents1, MainTalkerCardIds1, MainTalkerContents2;

// The story map
extern const Pages FightTalkerContents1, FightTalkerContents2, FightTalkerContents3, FightTalkerContents4,
    FightTalkerContents5, FightTalkerContents6, FightTalkerContents7, FightTalkerContents8, FightTalkerCardIds1,
    FightTalkerContents9, FightTalkerCardIds2, FightTalkerContents10, FightTalkerCardIds3, FightTalkerContents11,
    FightTalkerCardIds4, FightTalkerContents12;

// The forge
extern const Pages ForgeTalkerContents1, ForgeTalkerContents2, ForgeTalkerContents3, ForgeTalkerContents4,
    ForgeTalkerContents5, ForgeTalkerContents6, ForgeTalkerContents7;

// Teams
extern const Pages TeamTalkerContents1, TeamTalkerContents2, TeamTalkerContents3, TeamTalkerContents4,
    TeamTalkerContents5, TeamTalkerContents6, TeamTalkerContents7, TeamTalkerContents8;

// Expeditions
extern const Pages ExpetionTalkerContents1, ExpetionTalkerContents3, ExpetionTalkerContents4, ExpetionTalkerContents5,
    ExpetionTalkerContents6, ExpetionTalkerContents7, ExpetionTalkerContents8, ExpetionTalkerContents9,
    ExpetionTalkerContents10, ExpetionTalkerContents11, ExpetionTalkerContents12;

// The tea party
extern const Pages TeaPartyTalkerContents1, TeaPartyTalkerContents2, TeaPartyTalkerContents3, TeaPartyTalkerContents4,
    TeaPartyTalkerContents5, TeaPartyTalkerContents6, TeaPartyTalkerContents7, TeaPartyTalkerContents8;

// Devouring
extern const Pages RefineryTalkerContents1, RefineryTalkerContents2, RefineryTalkerContents3, RefineryTalkerContents4,
    RefineryTalkerContents5;

// Gems
extern const Pages GemCombineTalkerContents1, GemCombineTalkerContents2, GemCombineTalkerContents3,
    GemCombineTalkerContents4, GemCombineTalkerContents5, GemCombineTalkerContents6, GemCombineTalkerContents7,
    GemCombineTalkerContents8, GemCombineTalkerContents9, GemCombineTalkerContents10, GemCombineTalkerContents11,
    GemCombineTalkerContents12;

// The book, quests and the healing touch
extern const Pages IlluTalkerContents1, IlluTalkerContents2, QuestTalkerContents, MoCardTalkerContents1;

}  // namespace GameText
