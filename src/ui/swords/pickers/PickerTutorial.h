#pragma once

#include "ui/toolkit/EngineNames.h"

/// The steps of the five tutorials that pass through the sword and gem picker.
namespace PickerTutorial {

void OnRowClick(const Ref<Object>& okButton);
/// Runs before the OK action of the screen that opened the picker.
void OnOk();

}  // namespace PickerTutorial
