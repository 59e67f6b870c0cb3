#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class AttrTransformItem;
struct CARD_DATA;

/// A sword's experience, level and attributes before and after a devouring.
class RefineryPreview : public Behaviour {
public:
    void Clear();
    /// With `counting`, the present figures count up from those shown so far. The target must be below the top level.
    void Show(const CARD_DATA& target, uint32_t gainedExp, bool counting);

private:
    friend Engine::TemplateAccess<RefineryPreview>;

    /// The level, then the eight attributes.
    std::vector<Ref<AttrTransformItem>> attrItems;
    /// The bars for a devouring that keeps the level, and for one that raises it.
    Ref<Slider> ExpTransformSlider;
    Ref<Slider> UpExpTransformSlider;
    Ref<Text> AddExpText;
};
