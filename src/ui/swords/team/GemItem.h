#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/EngineNames.h"

/// One gem slot of the sword card: locked, open, or holding a gem with its bonus.
class GemItem : public Behaviour {
public:
    void Show(const PLUGIN_SLOT& slot, bool isUsable);
    bool IsVacant() const { return plusImage->ActiveSelf(); }
    /// Sparks over the slot, with that sound.
    void Flash(std::string_view sound);

private:
    friend Engine::TemplateAccess<GemItem>;

    Ref<Object> plusImage;
    Ref<Object> lockImage;
    Ref<Image> gemImage;
    /// The glow behind a gem.
    Ref<Object> gemBg;
    Ref<Text> caption;
    Ref<Text> propValue;
    Ref<Object> ResetAttrBtn;
    Ref<Particles> sparks;
};
