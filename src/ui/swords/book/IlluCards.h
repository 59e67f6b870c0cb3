#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

struct CARD_CONFIG;
class Stars;

/// Whether the player owns that sword, or once did.
bool HasObtained(uint32_t itemId);

/// An entry of the illustrated book.
class IlluCard : public Behaviour {
public:
    virtual void UIUpdate(uint32_t itemId, Callback clickFun);
    void OnClick() const;

protected:
    bool enableClick = true;

private:
    Callback OnClickFun;
};

/// A sword's entry: a silhouette until the sword has been obtained.
class IlluSwordCard : public IlluCard {
public:
    void UIUpdate(uint32_t itemId, Callback clickFun) override;

private:
    friend Engine::TemplateAccess<IlluSwordCard>;

    void ShowPicture(const CARD_CONFIG& CardCfg);

    Ref<Image> swordImage;
    Ref<Stars> stars;
    Ref<Text> nameText;
    Ref<Object> BlackSword;
};

/// A memory's entry: masked until its dialogue has been seen in the story.
class StoryCard : public IlluCard {
public:
    void UIUpdate(uint32_t dialogueId, Callback clickFun) override;

private:
    friend Engine::TemplateAccess<StoryCard>;

    Ref<Image> maskImage;
    Ref<Image> storyImage;
    Ref<Text> nameText;
};
