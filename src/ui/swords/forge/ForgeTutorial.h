#pragma once

#include "ui/toolkit/EngineNames.h"

class ForgeManager;

/// The forge's steps of the first tutorial; each does nothing outside its stage. The last step is the reveal's.
namespace ForgeTutorial {

void OnEnter(ForgeManager& forge);
void OnMaterialsShown(ForgeManager& forge);
void OnForge(ForgeManager& forge);
/// The player said no to buying what the forging lacks: the forging is pointed at again.
void OnPurchaseDeclined(ForgeManager& forge);
void OnSpeedUp(ForgeManager& forge);
/// The player said no to the speed-up that the tutorial led to: it is pointed at again.
void OnSpeedUpDeclined(ForgeManager& forge);
/// A finished sword is collected.
void OnCollect();
/// The highlighted button was pressed to no avail: frees the player from the overlay.
void OnRefusal();

}  // namespace ForgeTutorial
