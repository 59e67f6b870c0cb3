/*
 * Holds the tutorial's spoken lines, grouped by the feature they teach. Each list is one stretch
 * of talk, and many end by naming what the player should tap next, so the wording has to follow
 * the screens. The lists are vectors filled at program start, so the initialiser of a global in
 * another source file must not count on them. A new list also needs its extern line in the header,
 * because a const without one is visible in this file alone. Game rules are written into the prose
 * as plain numbers, and a changed rule does not change them.
 */
#include "ui/toolkit/GameText.h"

namespace GameText {

// Arrival

const Pages MainTalkerContents1 = {
    "你总算来了。老夫冶翁，在这云水之间打了一辈子的铁，等的就是你手中这只剑匣。",
    "天下名剑，皆眠于此匣。史册一旦被人触动，剑便会在匣中鸣响。你听，它们已经响了三天三夜。",
    "当年被羿射落的九头妖兽九婴，如今正沿着光阴长河逆流而上，把一个个时代的史册吞进肚里。",
    "若由着它改写下去，世上便再没有这些剑，也再没有记得它们的人了。",
    "能唤醒剑灵、带他们穿行各个时代的，只有匣主你一人。这处山居，往后就是你们的本阵。",
    "瞧，有几个性急的已经醒了。先去见见他们吧。",
};
// Matched to the talk below by position, 13 ids for 13 pages. Page 9, for instance, is 10037
// scolding 10039, who answers on page 10. Adding, removing or moving a page means doing the same
// to its id.
const Pages MainTalkerCardIds1 = {"10016", "10035", "10016", "10034", "10016", "10035", "10038",
                                  "10039", "10037", "10039", "10035", "10016", "10038"};
const Pages MainTalkerContents2 = {
    "兔兔快看，匣子开啦！外面的月亮好圆呀！",
    "让开让开！睡了几百年，骨头都要生锈啦！",
    "呀，惊鲵姐姐，你踩到兔兔的耳朵了……",
    "吵什么，先醒的明明是我。不服就来比比谁更快！",
    "嘘——有人在看我们呢。那位就是新的主人吗？",
    "看着倒挺顺眼。喂，你会带我们去打架的吧？",
    "……我闻到了妖气，在很久以前的吴越。这一次，会是真正的战斗吧。",
    "嘿，一醒来就板着脸。主人还什么都没说呢。",
    "妖邪篡改史册，天理难容。悬翦，休要嬉闹。",
    "是是是。不过主人一次只能先带走一位，你们猜是谁？",
    "那还用问！……不是我也没关系，早晚炉边再见！",
    "主人，要记得把大家都接回来哦，兔兔也会等你的。",
    "去吧。与你结缘的那一位，已经在等了。",
};

// The story map

const Pages FightTalkerContents1 = {
    "九婴的爪牙已经到了吴越春秋，事不宜迟，这就动身吧。",
    "点右下角的「出阵」，便能去往出事的时代。",
};
const Pages FightTalkerContents2 = {
    "这便是光阴长河。九婴经过的五个时代，都列在这里了。",
    "每个时代分作几场战役，每场战役又有四处场景。",
    "平定了前一处，通往后一处的路才会显现。",
};
const Pages FightTalkerContents3 = {
    "越往后妖邪越强，所得也越丰厚。打不过时，回头历练一番再来便是。",
    "每个时代的尽头都有一位妖将把守，千万不可轻敌。",
    "先从吴越春秋的第一场战役开始，点它吧。",
};
const Pages FightTalkerContents4 = {
    "这四处便是本场战役的场景，须得依次平定。",
    "走过的场景可以随时再来，收集资源，磨砺刀剑。",
};
// The same rule as the warning NoHaveExp: once the levels of the team add up to more than the cap,
// a battle gives neither experience nor new swords.
const Pages FightTalkerContents5 = {
    "留意这里的奖励等级上限。",
    "队中刀剑的等级总和若超过了它，此战便得不到经验，也遇不到新的刀剑了。",
};
const Pages FightTalkerContents6 = {
    "这里是出战的队伍，左右滑动可以换队。站在首位的便是队长。",
    "出阵要耗费刀剑的体力，体力每日都会恢复。",
};
const Pages FightTalkerContents7 = {
    "眼下虽只有一位剑灵，对付几只小妖也够了。",
    "准备好了，就点「出阵」吧。",
};
// The last page here, on wounds carried into the next battle, prepares for FightTalkerContents12,
// where a sword warns that they have not healed.
const Pages FightTalkerContents8 = {
    "到了，这里就是吴越之地。那面旗子便是你的队伍。",
    "队伍会沿路自行前进。遇到岔路走哪一边，全凭天意。",
    "战斗点上有妖邪拦路，得胜才能继续前行。",
    "资源点上藏着金、玉、胶、漆，都是铸灵要用的材料。",
    "路的尽头是首领点，击败那里的敌人，这处场景就算平定了。",
    "途中受的伤会带到下一战。若是撑不住，及早回本阵，不丢人。",
};
// Five ids for five pages. 10019 speaks twice, on pages 3 and 5, first to urge a divination and
// then to offer the lots.
const Pages FightTalkerCardIds1 = {"10031", "10003", "10019", "10030", "10019"};
const Pages FightTalkerContents9 = {
    "前面的芦苇在动！是不是有大家伙？剑大不大？",
    "几只拦路的小妖罢了，也敢来送死。",
    "且慢……乌鸦向西飞了。动手之前，该先问一问吉凶。",
    "问卦？这个我喜欢！赌一把手气再开打！",
    "那便请主人，抽一支签吧……",
};
// Seven ids for seven pages: 10031 asks on pages 1 and 3, while 10030 and 10019 answer in turn. A
// shifted id would put an answer in the asker's mouth.
const Pages FightTalkerCardIds2 = {"10031", "10030", "10031", "10019", "10030", "10019", "10030"};
const Pages FightTalkerContents10 = {
    "一、二、三、四、五，五支签都扣着呢，要怎么选呀？",
    "凭手气呗！每战之前抽一支，签文会加持全队，直到这一战打完。",
    "那要是抽到不好的签呢？",
    "签分五等，越吉利，加持越强……抽到下等，也是命数。",
    "不信命也有法子：花一点符「窥视」，五支签就全翻开啦。",
    "看清之后再挑，自然万无一失……只是符，可不经花。",
    "头一回嘛，随便点一支就好。买定离手！",
};
// The two speakers alternate, 10003 explaining and 10031 replying, so a page put in between needs
// its own id to keep the turns right.
const Pages FightTalkerCardIds3 = {"10003", "10031", "10003", "10031"};
const Pages FightTalkerContents11 = {
    "听好了。交战之时剑灵自会出手，身法快的先动，一共只打两个回合。",
    "才两个回合？要是没把它们全打倒怎么办？",
    "那就比谁伤得重。全歼敌人自然是胜，打得比它们狠，也算胜。",
    "懂啦！赢得越漂亮，评级越高，经验就越多！",
};
const Pages FightTalkerCardIds4 = {"10003", "10030", "10003", "10031", "10003"};
const Pages FightTalkerContents12 = {
    "好重的妖气。守在这里的，就是这一路的首领。",
    "嘿，押上全部家当的时候到了！",
    "莫要大意，方才受的伤可还没好。",
    "打赢它就能回去了吧？听说冶翁爷爷的炉子已经烧热啦。",
    "嗯。了结此战，回去铸几位新同伴。上！",
};

// The forge

const Pages ForgeTalkerContents1 = {
    "回来啦，打得不错。不过往后的路，单凭一位剑灵可走不远。",
    "炉火正旺，点「铸灵」，老夫教你唤醒新的刀剑。",
};
const Pages ForgeTalkerContents2 = {
    "所谓铸灵，就是以天材地宝重铸剑身，把沉睡的剑灵从匣中请出来。",
    "本阵眼下有两座铸灵台，可以同时开炉，日后还能再添。",
    "越是稀有的名剑，越费火候。看看时辰长短，就能猜出几分。",
    "点那座亮着的铸灵台，先来配一炉材料。",
};
const Pages ForgeTalkerContents3 = {
    "金、玉、胶、漆，四样材料各放多少，拨动数字便可。配比不同，请来的剑灵也不同。",
    "材料会随时间慢慢积攒，出阵、远征和任务也都能得到。",
};
// The prices offered here match InsufficientTickect, InsufficientAux and InsufficientRes: a
// missing ticket, treasure or material can each be paid for.
const Pages ForgeTalkerContents4 = {
    "每开一炉，还要用掉一张铸灵券。",
    "若再添一件异宝，稀有的名剑便更容易应召。",
    "哪一样不够，都可以用符补足。",
    "这一炉就照现在的方子来。点那个亮着的按钮，开炉！",
};
const Pages ForgeTalkerContents5 = {
    "好，火候起来了。等时辰一到，回来取剑便是，其间只管去忙别的。",
    "不过今日等不得，试试「加速」吧。",
};
const Pages ForgeTalkerContents6 = {
    "加速要用符催火，剩下的时辰越长，花费越多。",
    "点「确定」，剑灵即刻出炉。",
};
const Pages ForgeTalkerContents7 = {
    "好剑！老夫这手艺，总算还没生疏。",
    "新同伴得编入队伍才能上阵。点左上角的返回，先回本阵去。",
};

// Teams

const Pages TeamTalkerContents1 = {
    "点「列阵」，把新来的剑灵编进队伍吧。",
};
// The ban on two swords of one name in a team is also the message SameSwords, and the need for a
// leader is NoDuiZhang.
const Pages TeamTalkerContents2 = {
    "这里是列阵之处。一支队伍最多五位剑灵，同名的刀剑不能同队。",
    "首位是队长，没有队长便不能出阵。第一队的队长还会在本阵陪着你。",
};
// Level five for the second team and payment for the third and fourth are told here as well as in
// OpenTeam; keep the two in step.
const Pages TeamTalkerContents3 = {
    "这是第一队，你眼下的主力。",
    "等你升到五级，第二队便会开启；第三、第四队则要用符来开。",
    "队伍多了，一队出阵，别的队还能去远征。",
};
const Pages TeamTalkerContents4 = {
    "队里还空着好几个位置。",
    "点那个亮着的空位，挑一位剑灵入队。",
};
const Pages TeamTalkerContents5 = {
    "你拥有的刀剑都在这里。点亮着的那一位。",
};
const Pages TeamTalkerContents6 = {
    "选好了，就点「确定」。",
};
const Pages TeamTalkerContents7 = {
    "这就入队了。站位并非一成不变，随时都能调换。",
    "再点旁边的空位试试。",
};
const Pages TeamTalkerContents8 = {
    "列阵的门道，你已经会了。",
    "出阵磨砺刀剑，铸灵招来同伴，再列阵迎敌，这便是匣主每日的功课。",
    "远征、茶会、噬魂、琳琅，等你本事见长，老夫再一样样教你。",
    "别忘了常去看看任务和签到。去吧，史册还等着你来守。",
};

// Expeditions

const Pages ExpetionTalkerContents1 = {
    "平定过的时代仍有残妖出没。派一支队伍前去巡守，便是远征。",
    "远征不必你亲自跟随，等时辰到了，再来看战果就好。",
    "闲着的队伍多派出去走走，带回来的东西可不少。",
    "点那处亮着的远征看看。",
};
// The header's numbering likewise goes from 1 straight to 3. A team beaten on the way keeps what
// it has gathered, unlike one that is recalled, as ExpetionTalkerContents6 tells.
const Pages ExpetionTalkerContents3 = {
    "这是此次远征的路线，队伍会沿途一处处走下去。",
    "每处远征都有等级要求，有的还须先平定相应的场景。",
    "路上遇到妖邪，剑灵们会自行应战。",
    "走得越远，收获越多；若是中途落败，就只能带回此前所得。",
    "所需的时辰和可能的收获，都写在这里了。",
};
const Pages ExpetionTalkerContents4 = {
    "在这里挑选远征的队伍，左右滑动可以换队。",
    "远征途中的队伍不能出阵，也不能换人，可要想好了。",
};
const Pages ExpetionTalkerContents5 = {
    "队伍有队长，等级也够，就可以出发了。",
};
// The loss on a forced return agrees with the question ExpedQingZhiGuiHuan. The last page leads to
// the quick march, whose price the next talk explains.
const Pages ExpetionTalkerContents6 = {
    "他们上路了。走到了哪里，图上一看便知。",
    "就算你离开本阵，远征也不会停下。",
    "若有急用，可以强制归还，只是这一趟就白走了。",
    "也可以用符疾驰行军，转眼便到终点。",
    "这一回，就试试疾驰行军吧。",
};
const Pages ExpetionTalkerContents7 = {
    "疾驰行军按剩下的时辰收符，剩得越少越便宜。",
    "点「确定」，送他们一程。",
};
const Pages ExpetionTalkerContents8 = {
    "队伍到终点了。",
    "点这里结束远征，迎他们回来。",
};
const Pages ExpetionTalkerContents9 = {
    "瞧，这些都是此行的收获。",
    "铸灵的材料若是吃紧，多远征几趟就宽裕了。",
};
const Pages ExpetionTalkerContents10 = {
    "点「确定」收下吧。",
};
const Pages ExpetionTalkerContents11 = {
    "远征归来的队伍，马上又能听你调遣。",
    "往后远征结束时，本阵的「远征」上会亮起红点。",
};
const Pages ExpetionTalkerContents12 = {
    "走完一处，下一处远征便开启了。得空就派人去吧。",
};

// The tea party

const Pages TeaPartyTalkerContents1 = {
    "剑灵也有心事。打打杀杀之余，请他们喝杯茶、说说话吧。",
    "每办一次茶会，与那位剑灵的亲密度便会增长。",
    "亲密度圆满之时，剑灵便会觉醒，显出真正的模样。",
    "茶会每日有三次，用完了也可以花符再办。",
    "点这个空位，请一位剑灵入席。",
};
const Pages TeaPartyTalkerContents2 = {
    "想请哪一位？就点亮着的这位吧。",
};
const Pages TeaPartyTalkerContents3 = {
    "点「确定」，把请帖送去。",
};
const Pages TeaPartyTalkerContents4 = {
    "披甲带剑可喝不了茶，得先备一身便装。",
    "点这里，解锁便装。",
};
const Pages TeaPartyTalkerContents5 = {
    "便装要花些符，每位剑灵只需置办一次。",
    "点「确定」吧。",
};
const Pages TeaPartyTalkerContents6 = {
    "嗬，换了身衣裳，老夫都快认不出来了。",
};
const Pages TeaPartyTalkerContents7 = {
    "水也开了。选好景致，就开始茶会吧。",
};
// Names the four stages of intimacy without their levels. UpToIntimacyLimit gives those as 1, 20,
// 45 and 55, so a renamed stage has to change in both texts.
const Pages TeaPartyTalkerContents8 = {
    "看，亲密度涨了。",
    "亲密度分应手、得心、通灵、入魂四重，刀剑的等级够了，才能更进一重。",
    "换一处景致，还能听到不一样的话。常来坐坐吧。",
};

// Devouring

const Pages RefineryTalkerContents1 = {
    "铸出了重复的刀剑也不必可惜，可以让一把剑吸纳它们的剑魂，这叫噬魂。",
    "居中的刀剑得到经验，四周作为材料的刀剑则会消失，一次最多五把。",
    "点中间的空位，选出要变强的那一位。",
};
const Pages RefineryTalkerContents2 = {
    "就点亮着的这把刀剑吧。",
};
const Pages RefineryTalkerContents3 = {
    "选好了，点「确定」。",
};
// The three kinds of sword left out are team members, those on an expedition and locked ones;
// CantBeFucked, IsExpediting and IsLocked are the matching messages.
const Pages RefineryTalkerContents4 = {
    "接下来挑选作为材料的刀剑。",
    "队伍里的、远征中的和上了锁的刀剑，都不会被吞噬。",
    "心爱的刀剑，记得先在详情里锁上。",
    "若嫌一把把挑着麻烦，就点自动选择。",
};
const Pages RefineryTalkerContents5 = {
    "自动选择会先挑那些不起眼的刀剑，不过动手前还是看一眼为好。",
    "材料越稀有、等级越高，给的经验越多。噬魂前后的变化都列在旁边。",
    "看清楚了，就开始噬魂吧。",
};

// Gems

const Pages GemCombineTalkerContents1 = {
    "琳琅是天地灵气凝成的宝石，嵌在剑上，能添不少本事。",
    "琳琅共有六种，各增一样属性。",
    "同种同级的琳琅攒够了数，便能合成更高一级的。",
    "就连碎片，凑齐了也能合成完整的琳琅。",
    "点左边的空位，放入要合成的琳琅。",
};
const Pages GemCombineTalkerContents2 = {
    "你的琳琅都在这里，挑一种数目够的。",
};
const Pages GemCombineTalkerContents3 = {
    "就是它了，点「确定」。",
};
const Pages GemCombineTalkerContents4 = {
    "左边是要用掉的，右边是将得到的。",
    "点「合成」吧。",
};
const Pages GemCombineTalkerContents5 = {
    "成了，成色不错！",
    "琳琅放在匣里可没有用，得嵌到剑上才行。",
    "点左上角的返回，先回本阵去。",
};
const Pages GemCombineTalkerContents6 = {
    "来，把刚合成的琳琅给剑灵戴上。",
    "点「列阵」。",
};
const Pages GemCombineTalkerContents7 = {
    "点这里，查看刀剑的详情。",
};
// Fits a sword that has a free slot, since it ends by asking for a tap on one.
// GemCombineTalkerContents12 opens with the same words for a sword that has none.
const Pages GemCombineTalkerContents8 = {
    "这几处便是琳琅槽，每把刀剑最多有四个。",
    "点那个空着的槽位。",
};
const Pages GemCombineTalkerContents9 = {
    "挑一颗要镶嵌的琳琅。",
};
const Pages GemCombineTalkerContents10 = {
    "点「确定」，把它嵌上去。",
};
// A new gem destroys the old one in its slot, which is what CoverPlugin asks the player to
// confirm.
const Pages GemCombineTalkerContents11 = {
    "嵌好了，属性立刻见长。",
    "同一种琳琅，每次嵌上的数值也有高低。不称心，可以花符刷新。",
    "在同一个槽位换上新的琳琅，旧的便会碎掉，可要想清楚。",
    "越高级的琳琅，对刀剑等级的要求也越高。余下的，你自己琢磨吧。",
};
// Ends the gem lesson without a tap to make. Its levels, ten and twenty, are those of UnlockGem_0
// and UnlockGem_1, and opening the rest in order is UnlockGemCondition.
const Pages GemCombineTalkerContents12 = {
    "这几处便是琳琅槽，可惜眼下还没有能用的空位。",
    "刀剑升到十级和二十级时，各会自行开启一个槽位。",
    "其余的槽位，可以用符依次开启。",
    "等有了空槽，点它就能镶嵌琳琅了。",
};

// The book, quests and the healing touch

const Pages IlluTalkerContents1 = {
    "这本图鉴记着你遇见过的每一位剑灵。点开一位，便能看到来历与各式立绘。",
};
const Pages IlluTalkerContents2 = {
    "一路上经历的故事，都收在这些回忆里。",
    "想重温哪一段，点开便是。还空着的，就等你去写了。",
};
// Explains the three kinds of quest, daily, main and event, one a page after the first. Only the
// daily ones are said to reset, at 00:00.
const Pages QuestTalkerContents = {
    "任务类型分为日常、主线、活动任务。",
    "其中日常类型任务每日00:00可完成一次重置，于次日可重复进行完成并领取奖励；",
    "主线类型任务则根据已探索时代、战役、场景进度，所发生的剧情线进行延伸，只可完成并领取一次性奖励；",
    "活动任务根据不同的活动战役、特定节日进行任务分配，完成后有可能获得更为丰富的物品奖励；",
};
const Pages MoCardTalkerContents1 = {
    "哎呀，队长这一趟伤得不轻。",
    "按住剑灵来回轻抚一阵，替剑身拭去尘血，很快就会好起来的。",
};

}  // namespace GameText
