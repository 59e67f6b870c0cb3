/*
 * Fills the rows of both pickers from the player's records. UIUpdate stores the id, sets the marks
 * and calls the virtual ShowRecord, in which each kind of row looks its record up again and writes
 * its labels. List rows get their id by way of ItemView::UpdateItem, which also sets the clickFun
 * that their taps run; skill rows report taps straight to ShayiView. Rows are filled again for
 * other records, so a fill has to set each mark both on and off.
 */
#include "ui/swords/pickers/PickerRows.h"

#include "rules/livedata/Prices.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/ShayiItem.h"
#include "ui/swords/pickers/ShayiView.h"
#include "ui/swords/pickers/StaminaColor.h"
#include "ui/swords/team/AttributeTable.h"
#include "ui/swords/team/TeamChange.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(PackageItem, ZarnBehaviour, selected, nested);
TEMPLATE_BEHAVIOUR(ShayiPropItem, PackageItem, skill, Presentation, CountText, priceText, OnClick);
TEMPLATE_BEHAVIOUR(InfiniteLayoutItem, PackageItem, OnClick);
TEMPLATE_BEHAVIOUR(InfiniteGemPropItem, InfiniteLayoutItem, linlangImage, nameText, presentationText, GemLevelText,
                   EquipLevelText, countText);
TEMPLATE_BEHAVIOUR(InfiniteSwordPropItem, InfiniteLayoutItem, portraitImg, stars, nameLabel, levelLabel, teamTabel,
                   teamLabel, StateText, hpLabel, attackLabel, defenceLabel, speedLabel, COCHLabel, CDMLabel, ExecuText,
                   ExecuSlider, ExpSlider, Clothing);

namespace {

constexpr std::array TeamNames{"队伍一", "队伍二", "队伍三", "队伍四"};

/// A gem's description is a sentence, and then what the gem adds.
std::string WithBonusOnItsOwnLine(std::string description) {
    constexpr std::string_view FullStop = "。";
    // Searches for the last full stop and breaks the line after it, so "A。B" becomes "A。", a line
    // break and "B". Adding FullStop.size() steps over the whole multi-byte character. Text that
    // has no full stop, or ends with one, stays as it is.
    if (const size_t stop = description.rfind(FullStop);
        stop != std::string::npos && !description.ends_with(FullStop)) {
        description.insert(stop + FullStop.size(), "\n");
    }
    return description;
}

}  // namespace

void PackageItem::UIUpdate(Guid uuid, bool isSelected, bool isNested) {
    // Set before ShowRecord, because the overrides find their record by it.
    Uuid = uuid;
    selected->SetActive(isSelected);
    if (nested) {
        nested->SetActive(isNested);
    }
    ShowRecord();
}

void ShayiPropItem::OnClick() {
    // Without a panel there is nothing to tell, and the tap is dropped.
    if (const Ref<ShayiView> view = ShayiView::Instance()) {
        view->ClickItem(Uuid);
    }
}

void ShayiPropItem::ShowRecord() {
    const auto stack = Game::Data().GetEffectData(Uuid);
    // This sets skill->EffectCfg, which the description and the price below depend on.
    skill->UIUpdate(Uuid);
    CountText->text = std::to_string(stack ? stack->Count : 0);
    Presentation->text = skill->EffectCfg ? WithLineBreaks(skill->EffectCfg->EffectDesc) : "";

    // ShayiItem has a config only if it found the stack, so *stack is reached only when there is
    // one.
    const uint32_t price = skill->EffectCfg ? Prices::Skill(*stack) : 0;
    priceText->text = std::to_string(price);
    // Hiding the parent takes whatever surrounds the figure away with it, so a price of 0 is not
    // shown.
    priceText->object->Parent()->SetActive(price > 0);
}

void InfiniteLayoutItem::UpdateItem(int pos) {
    // ItemView turns the position into an id and calls UIUpdate on this row.
    ItemView::UpdateItem(pos, *this);
}

void InfiniteLayoutItem::OnClick() const {
    // Empty until ItemView has filled the row for the first time.
    if (clickFun) {
        clickFun();
    }
}

void InfiniteGemPropItem::ShowRecord() {
    GemData = Game::Data().GetGemData(Uuid);
    // A plain pointer into the game content: the row does not own the config, whereas GemData
    // shares ownership of the record.
    GemConfig = &Game::Content().RequireGemConfig(Require(GemData).ItemId);
    linlangImage->Show(GemConfig->ItemId);
    nameText->text = LiveDataCommon::GetItemName(GemConfig->ItemId).value();
    presentationText->text = WithBonusOnItsOwnLine(GemConfig->Desc);
    GemLevelText->text = LevelText(GemConfig->GemLevel);
    // Level 0 marks a gem that cannot be inlaid; a level of 3 is printed as a figure.
    EquipLevelText->text = GemConfig->EquLevel == 0 ? "不可镶嵌" : fmt::format("镶嵌等级： {}", GemConfig->EquLevel);
    countText->text = std::to_string(GemData->Count);
}

void InfiniteSwordPropItem::ShowRecord() {
    const auto record = Game::Data().GetCardData(Uuid);
    const CARD_DATA& card = Require(record);
    const CARD_CONFIG& config = Game::Content().RequireCardConfig(card.ItemId);
    object->name = fmt::format("{} {}", card.Level, Uuid.ToString());
    portraitImg->Show(card.ItemId);
    stars->Show(config.ItemRarity);
    nameLabel->text = config.Name;
    levelLabel->text = LevelText(card.Level);
    Clothing->SetActive(card.IsOpenTeaParty);
    ShowTeam(card);
    ShowAttributes(card);
    ShowBars(card);
}

void InfiniteSwordPropItem::ShowTeam(const CARD_DATA& card) {
    int team = 0;
    int position = 0;
    const bool inTeam = Game::Data().GetTeamLocation(card, team, position);
    teamTabel->SetActive(inTeam);
    // Teams count from 0, so 1 gives the second name. An index outside the four names makes at()
    // throw.
    teamLabel->text = TeamNames.at(static_cast<size_t>(team));

    const bool away = IsAway(card);
    StateText->object->Parent()->SetActive(away);
    // Written on each fill and in both directions, so that a row which last showed an absent sword
    // can be tapped again for the next one.
    Get<Button>()->interactable = !away;
}

void InfiniteSwordPropItem::ShowAttributes(const CARD_DATA& card) {
    const FIGHT_ATTRIBUTES bare = LiveDataCommon::CalcCardFightAttributes(card, false);
    const FIGHT_ATTRIBUTES withGems = LiveDataCommon::CalcCardFightAttributes(card, true);
    // Takes a pointer to a member, so the same attribute is read from both sets and the label gets
    // the figure with gems beside the bare one.
    const auto show = [&](const Ref<Text>& label, auto attribute) {
        AttributeTable::ShowFigure(label, withGems.*attribute, bare.*attribute);
    };
    show(hpLabel, &FIGHT_ATTRIBUTES::HP);
    show(attackLabel, &FIGHT_ATTRIBUTES::ATT);
    show(defenceLabel, &FIGHT_ATTRIBUTES::DEF);
    show(speedLabel, &FIGHT_ATTRIBUTES::SP);
    show(COCHLabel, &FIGHT_ATTRIBUTES::COCH);
    show(CDMLabel, &FIGHT_ATTRIBUTES::CDM);
}

void InfiniteSwordPropItem::ShowBars(const CARD_DATA& card) {
    ExecuText->text = fmt::format("{}/{}", card.CurExecu, CARD_DATA::FullExecu);
    // The cast keeps the fraction: between integers, each amount below full would come out as 0.
    ExecuSlider->SetValue(static_cast<float>(card.CurExecu) / CARD_DATA::FullExecu);
    // Reads the slider back, so it must follow SetValue. A bar at 0.5 is a quarter of the way from
    // yellow to white.
    ExecuSlider->fill->Get<Image>()->color = StaminaColor(ExecuSlider->Value(), Colors::Yellow);
    ExpSlider->SetValue(ExpShare(card.CurExp, LiveDataCommon::GetCardLevelConfig(card).UpExp));
}
