#pragma once

#include "ui/toolkit/EngineNames.h"

/// The steps of the five tutorials that pass through the sword and gem picker.
namespace PickerTutorial {

/// Where the arrow goes after OK. Each screen names its control when it is created, and its steps run only for as long
/// as that exists: the tea party's button that unlocks the casual outfit, and the refinery's that picks the fodder.
inline Ref<Object> teaPartyUnlockBtn;
inline Ref<Object> refineryAutoSelBtn;

void OnRowClick(const Ref<Object>& okButton);
/// Runs before the OK action of the screen that opened the picker.
void OnOk();

}  // namespace PickerTutorial
