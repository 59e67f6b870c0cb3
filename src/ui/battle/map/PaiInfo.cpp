/*
 * Fills in and animates one sign of the divination. ShowPaiInfo only writes the face; turning and
 * lighting are separate calls, so the owner decides when each is seen.
 */
#include "ui/battle/map/PaiInfo.h"

#include <fmt/format.h>

#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(PaiInfo, Behaviour, QianMianSprite, _signFanImage, _signRank, _signName, _signAtt);

namespace {

// In the same order as QianMianSprite, as one rank indexes both.
constexpr std::array RankNames = {"上上签", "上签", "中上签", "中签", "下签"};

std::string AttributeLines(const FIGHT_ATTRIBUTES& add) {
    const std::pair<const char*, int32_t> shown[] = {{"生命", add.HP}, {"攻击", add.ATT},  {"防御", add.DEF},
                                                     {"先攻", add.SP}, {"暴击", add.COCH}, {"暴伤", add.CDM}};
    std::vector<std::string> lines;
    for (const auto& [label, value] : shown) {
        // Attributes of 0 are left out and the others carry their sign: HP 50, ATT 0 and DEF -3
        // give the two lines 生命+50 and 防御-3. If all are 0 the text is empty.
        if (value != 0) {
            lines.push_back(fmt::format("{}{:+}", label, value));
        }
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void PaiInfo::ShowPaiInfo(const DIVINATION_CONFIG& DivConfig) {
    // A rank outside the five names, including a negative one, which becomes huge as size_t,
    // leaves the rank text and picture as they were; name and attributes are still written.
    if (const auto rank = static_cast<size_t>(DivConfig.DivinationRank); rank < RankNames.size()) {
        _signRank->text = RankNames[rank];
        _signFanImage->sprite = QianMianSprite[rank];
    }
    _signName->text = DivConfig.SignName;
    _signAtt->text = AttributeLines(DivConfig.Add);
}

void PaiInfo::IsFanPai() {
    Sound::PlayEffect(Get<AudioSource>());
    Get<Animator>()->Play("Flip");
}

void PaiInfo::Glow() {
    At("KGuang")->SetActive(true);
    Sound::PlayEffect("Music/YinXiao/lot_draw");
}
