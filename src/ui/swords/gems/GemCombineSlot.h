#pragma once

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/EngineNames.h"

/// One panel of the gem-combining screen: on the left the stack to be used, on the right what it makes.
class GemCombineSlot : public Behaviour {
public:
    /// The screen takes no stack of fewer gems.
    static constexpr uint32_t LeastCount = 5;

    /// With no config, the panel is empty.
    void UIUpdate(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig, bool isLeft);
    /// The newest record of the stack shown; null unless the player holds it.
    std::shared_ptr<GEM_DATA> GemData() const;

    const GEM_CONFIG* GemConfig = nullptr;
    Ref<Particles> gemParticle;

private:
    friend Engine::TemplateAccess<GemCombineSlot>;

    void ShowEmpty(bool isLeft);
    void ShowGem(uint32_t count, bool isLeft);

    Ref<Text> GemName;
    Ref<Text> GemType;
    Ref<Text> GemLevel;
    /// The sword level needed to inlay the gem.
    Ref<Text> CombineLevel;
    Ref<Text> Presentation;
    /// Its child "CT" shows how many gems one combining uses.
    Ref<Text> GemCount;
    Ref<Image> GemImage;
    /// Optional: the sign of an empty panel.
    Ref<Object> plusTag;
    Guid _GemUuid;
};
