#pragma once

#include <map>

#include "ui/toolkit/EngineNames.h"

/// The poses of a portrait.
namespace Pose {
inline constexpr auto Stand = "bigbust_stand";
inline constexpr auto Fight = "bigbust_fight";
inline constexpr auto Dying = "bigbust_dying";
inline constexpr auto Casual = "bigbust_morden";
inline constexpr auto Ultimate = "bigbust_ultimate";
}  // namespace Pose

/// Loads icons, portraits and scene pictures. What it remembers lives with the scene.
class Spriter : public Behaviour {
public:
    /// Made on first use.
    static Ref<Spriter> Current();

    /// One of `sprites`, else an icon, else the head of the sword or enemy with that code name; else none.
    static Sprite GetSprite(std::string_view name);
    static Sprite GetSprite(uint32_t itemId) { return GetSprite(std::to_string(itemId)); }

    /// Replaces the holder's children by a portrait that fits it, named after the pose; answers its "Image".
    static Ref<Image> LoadSwordImage(const Ref<Object>& cardParent, const std::string& cardName,
                                     const std::string& codeName, Color color = Colors::White,
                                     bool raycastTarget = false, bool enableMask = true);
    static void LoadSwordImageAsync(const Ref<Object>& cardParent, const std::string& cardName,
                                    const std::string& codeName, Color color = Colors::White,
                                    bool raycastTarget = false, bool enableMask = true);
    /// Fades the old portrait, if any, out and the new one in; then enables the button, if any.
    static Sequence SwitchSwordImage(Ref<Object> cardParent, std::string toCardName, std::string toCodeName,
                                     Ref<Object> formSwordImage, Ref<Button> Switchbutton = {});
    /// The holder's newest portrait, or none.
    static Ref<Object> PortraitIn(const Ref<Object>& cardParent);

    /// These change the portrait that was loaded last.
    static void SwordImageColor(Color color) { Current()->copyObjImage->color = color; }
    static void SwordSize(Vec2 size) { Current()->copyObjImage->object->SetSize(size); }
    static float CalcSwordImageSize(std::string_view codeName) { return codeName == "10004" ? 0.7f : 1; }

    /// These load through the scene's `AsyncLoaderManager`, and skip a target that has gone meanwhile.
    static void LoadStoryImage(const std::string& id, std::vector<Ref<Image>> images);
    static void LoadCharTeaSceneImage(uint16_t index, Behaviour* owner, std::function<void(Sprite)> action);
    /// Renames the parent to the index. Does nothing if it shows that scene already; of two loads, the later wins.
    static void LoadCharTeaSceneBg(uint16_t index, const Ref<Object>& sceneParent);

private:
    friend Engine::TemplateAccess<Spriter>;

    void OnCreated() override;
    void OnFrame() override;
    Sprite FindListed(std::string_view name) const;

    static inline Ref<Spriter> currentInstance;
    /// Looks `sprites` up by table, where the last of a name wins, rather than by search, where the first does.
    bool enableSpriteDic = false;
    std::vector<Sprite> sprites;
    std::map<std::string, Sprite, std::less<>> spriteDic;
    Ref<Image> copyObjImage;
    double lastClearTime = 0;
    std::vector<Ref<Object>> loadingCharTeaSceneBgs;
};
