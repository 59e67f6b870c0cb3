#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class LineIndex;

/// The portrait viewer, Prefab/Swords/SwordSel: one sword in one of its five poses, upright or turned to fill the
/// screen. The book pages through the poses; the tea party shows the casual one, and sells it.
class SwordSel : public Behaviour {
public:
    /// A page of the book, or a sword that the player owns.
    enum class Mode { EnableSwitch = 1, DisableSwitch };

    static constexpr int CasualPose = 3;
    static constexpr int AwakenedPose = 4;

    /// A sword that the player owns; a null `config` shows the empty place.
    void UIUpdate(std::shared_ptr<CARD_DATA> card, const CARD_CONFIG* config, int pose);
    /// A page of the book, where poses not yet open are silhouettes.
    void UIUpdate(std::shared_ptr<ILLUCARD_DATA> entry, const CARD_CONFIG* config, int pose);
    void UIUpdate(const CARD_CONFIG* config, int pose);

    int Index() const { return _index; }
    /// One past either end wraps round.
    void SetIndex(int pose);
    bool IsFull() const { return _isFull; }
    void SetIsFull(bool full);
    void SwitchFull() { SetIsFull(!_isFull); }
    bool EnableSwitch() const { return _enableSwitch; }
    void SetEnableSwitch(bool enable);
    /// Whether clicks reach `OnClickFun`. Enabling them returns to the casual pose, untinted.
    bool EnableClick() const { return _enableClick; }
    void SetEnableClick(bool enable);
    bool SwordIsNotSelected() const { return _swordIsNotSelected; }
    void SetSwordIsNotSelected(bool empty);
    void SetSwordClr(Color color);

    /// Buys the casual pose, with or without asking first.
    void Unlock(bool ask);
    void Unlocking();
    /// A tea-party tutorial left with its host chosen goes on from the outfit, or from the table once that is bought.
    void TakeUpTutorial();

    /// A click on the portrait opens the full view.
    bool enableFull = false;
    /// Runs after a click on the portrait or the empty place, and on leaving the full view.
    Callback OnClickFun;
    /// Lays the full view on its side, for a screen that the player can turn.
    bool turnsInFullView = true;
    Ref<Object> unlockBtn;
    Ref<Object> emptyImage;

private:
    friend Engine::TemplateAccess<SwordSel>;

    void OnHidden() override;
    void OnClickLeft() { SetIndex(_index - 1); }
    void OnClickRight() { SetIndex(_index + 1); }
    void OnClickBack();
    void OnPointerClick();
    void ReportClick() const;

    void LayOut();
    bool IsOpen(int pose) const;
    bool IsForSale(int pose) const;
    Color TintOf(int pose) const;
    Sequence FadeIn(Ref<Object> portrait);
    bool IsInTutorial() const;
    /// Only after a purchase that was asked about: one without a question is made as the tea party begins.
    void GuideToBegin();
    /// The tutorial's question about the outfit was declined: it points at the outfit again.
    void AskAgain();

    /// A greeting that lasts until the viewer is first hidden.
    Ref<Object> Sword;
    Ref<AudioSource> unlockAudio;
    Ref<Particles> unlockEffect;
    /// The controls of the upright and of the full view, and their page dots.
    Ref<Object> verticalC;
    Ref<Object> horizontalC;
    std::vector<Ref<LineIndex>> lineIndicies_ver;
    std::vector<Ref<LineIndex>> lineIndicies_hor;
    Ref<Object> leftBtn;
    Ref<Object> rightBtn;
    Ref<Object> swordImageObj;
    Ref<Text> unlockText;
    /// Sets a black pose off from a dark backdrop.
    Ref<Object> silhouetteGlow;
    /// Set by the tea party alone: where its tutorial leads after the purchase.
    Ref<Object> beginBtn;

    std::shared_ptr<ILLUCARD_DATA> IlluCardData;
    std::shared_ptr<CARD_DATA> CardData;
    const CARD_CONFIG* CardCfg = nullptr;
    Mode mode = Mode::EnableSwitch;
    int _index = 0;
    bool _isFull = false;
    bool _enableSwitch = false;
    bool _enableClick = true;
    bool _swordIsNotSelected = false;
};
