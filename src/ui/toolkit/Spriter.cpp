/*
 * Finds sprites by name and puts sword portraits, story pictures and tea scenes into the objects
 * it is given. One shared instance, created on first use, holds the listed sprites and regularly
 * releases unused assets. Deferred work goes through `InBackground`, whose callbacks test their
 * targets again because these may be destroyed before the callback runs.
 */
#include "ui/toolkit/Spriter.h"

#include "ui/toolkit/AsyncLoaderManager.h"
#include "ui/toolkit/PrefabResource.h"

TEMPLATE_BEHAVIOUR(Spriter, Behaviour, enableSpriteDic, sprites);

namespace {

constexpr double ReleaseSeconds = 5;
constexpr int CrossFadeSteps = 50;

void InBackground(AsyncLoaderManager::CompletedCallback callback) {
    AsyncLoaderManager::defaultInstance()->Add(Assets::Request(), std::move(callback));
}

/// The children stay until the end of the frame; meanwhile no path finds them in place of their successor.
void ClearHolder(const Ref<Object>& holder) {
    for (const Ref<Object>& child : holder->Children()) {
        child->name.clear();
    }
    holder->DestroyChildren();
}

Ref<Object> CreatePortrait(const Ref<Object>& holder, const std::string& pose, const std::string& codeName) {
    return Instantiate("Prefab/Sword/Portrait", holder, {{"code", codeName}, {"pose", pose}});
}

float CrossFadeShare(int step) {
    // The cast comes before the division; in whole numbers, each step below 50 would give 0. Step
    // 25 gives 0.5.
    return static_cast<float>(step) / CrossFadeSteps;
}

}  // namespace

Ref<Spriter> Spriter::Current() {
    // Also true after the instance was destroyed, in which case a new one is made.
    if (!currentInstance) {
        currentInstance = PrefabResource::Load<Spriter>("Spriter", {});
    }
    return currentInstance;
}

void Spriter::OnCreated() {
    currentInstance = this;
    for (const Sprite& sprite : sprites) {
        // Empty entries are skipped. Of two sprites with the same name the later one stays in the
        // dictionary, while the linear search in `FindListed` answers the first.
        if (enableSpriteDic && sprite) {
            spriteDic[sprite.Name()] = sprite;
        }
    }
}

void Spriter::OnFrame() {
    if (Time::Now() - lastClearTime > ReleaseSeconds) {
        Assets::ReleaseUnused();
        lastClearTime = Time::Now();
    }
}

Sprite Spriter::FindListed(std::string_view name) const {
    if (enableSpriteDic) {
        const auto entry = spriteDic.find(name);
        return entry == spriteDic.end() ? Sprite() : entry->second;
    }
    const auto sprite = std::ranges::find(sprites, name, &Sprite::Name);
    return sprite == sprites.end() ? Sprite() : *sprite;
}

// Listed sprites take precedence over assets. For "12" the order is the list, then "Icon/12", then
// "Portrait/12/head".
Sprite Spriter::GetSprite(std::string_view name) {
    if (Sprite listed = Current()->FindListed(name)) {
        return listed;
    }
    if (Sprite icon = Sprite::Find(fmt::format("Icon/{}", name))) {
        return icon;
    }
    return Sprite::Find(fmt::format("Portrait/{}/head", name));
}

Ref<Image> Spriter::LoadSwordImage(const Ref<Object>& cardParent, const std::string& cardName,
                                   const std::string& codeName, Color color, bool raycastTarget, bool enableMask) {
    // Must come before the new portrait is created, or that would be cleared too.
    ClearHolder(cardParent);
    const Ref<Object> portrait = CreatePortrait(cardParent, cardName, codeName);
    portrait->clip = enableMask;
    for (const Ref<Image>& part : portrait->GetAllBelow<Image>(true)) {
        part->hit = raycastTarget;
    }
    Ref<Image> image = portrait->At<Image>("Image");
    image->color = color;
    Current()->copyObjImage = image;
    return image;
}

void Spriter::LoadSwordImageAsync(const Ref<Object>& cardParent, const std::string& cardName,
                                  const std::string& codeName, Color color, bool raycastTarget, bool enableMask) {
    // Empties the holder at once, so the old portrait does not stay while waiting.
    // `LoadSwordImage` clears it again, so that two pending requests do not leave two portraits.
    ClearHolder(cardParent);
    InBackground([=] {
        if (cardParent) {
            LoadSwordImage(cardParent, cardName, codeName, color, raycastTarget, enableMask);
        }
    });
}

Sequence Spriter::SwitchSwordImage(Ref<Object> cardParent, std::string toCardName, std::string toCodeName,
                                   Ref<Object> formSwordImage, Ref<Button> Switchbutton) {
    // Fades by frames, not by time: 51 frames out, one between and 51 in, if neither portrait is
    // destroyed on the way. Each loop tests its portrait again after every wait.
    for (int step = CrossFadeSteps; step >= 0 && formSwordImage; --step) {
        formSwordImage->alpha = CrossFadeShare(step);
        co_await NextFrame();
    }
    if (formSwordImage) {
        formSwordImage->Destroy();
    }
    // The destroyed portrait stays until the end of its frame, so the new one is made on the next.
    co_await NextFrame();

    const Ref<Object> portrait = CreatePortrait(cardParent, toCardName, toCodeName);
    for (int step = 0; step <= CrossFadeSteps && portrait; ++step) {
        portrait->alpha = CrossFadeShare(step);
        co_await NextFrame();
    }
    // Reached even if a portrait vanished during its fade, so that the button does not stay
    // disabled.
    if (Switchbutton) {
        Switchbutton->interactable = true;
    }
}

Ref<Object> Spriter::PortraitIn(const Ref<Object>& cardParent) {
    // The last child is the newest; cleared portraits may still stand before it until the frame
    // ends.
    return cardParent->ChildCount() == 0 ? nullptr : cardParent->Child(cardParent->ChildCount() - 1);
}

void Spriter::LoadStoryImage(const std::string& id, std::vector<Ref<Image>> images) {
    InBackground([id, images = std::move(images)] {
        const Sprite picture = Sprite::Find("Backdrop/story" + id);
        for (const Ref<Image>& image : images) {
            // If the picture is not found, the images keep what they show.
            if (picture && image) {
                image->sprite = picture;
            }
        }
    });
}

void Spriter::LoadCharTeaSceneImage(uint16_t index, Behaviour* owner, std::function<void(Sprite)> action) {
    InBackground(owner->WhileAlive([index, action = std::move(action)] {
        // The action also runs when no picture is found, and then receives an empty sprite.
        if (action) {
            action(Sprite::Find(fmt::format("Backdrop/tea{}", index)));
        }
    }));
}

void Spriter::LoadCharTeaSceneBg(uint16_t index, const Ref<Object>& sceneParent) {
    std::vector<Ref<Object>>& loading = Current()->loadingCharTeaSceneBgs;
    const std::string name = std::to_string(index);
    // The parent's name records the scene wanted last, and is updated even when the call returns
    // here. If 5 is asked for while 3 is pending, no second load is queued; the pending callback
    // reads the name and makes 5.
    if (std::exchange(sceneParent->name, name) == name || std::ranges::find(loading, sceneParent) != loading.end()) {
        return;
    }
    loading.push_back(sceneParent);
    InBackground([sceneParent] {
        // Taken off the list before the test, so that the early return does not leave the entry
        // behind.
        std::erase(Current()->loadingCharTeaSceneBgs, sceneParent);
        if (!sceneParent) {
            return;
        }
        // The old scene is child 0 only as long as the new one has not been added, so it is
        // destroyed first.
        if (sceneParent->ChildCount() > 0) {
            sceneParent->Child(0)->Destroy();
        }
        Instantiate("Prefab/UI/" + sceneParent->name, sceneParent)->SetActive(true);
    });
}
