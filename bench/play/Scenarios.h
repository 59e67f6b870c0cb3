#pragma once

#include <string>

/// What is measured in play. Each prints its figures to standard output, one line each.
namespace Scenarios {

/// Five swords against five enemies, from the fight's first frame to its result. Unless `frameLog` is empty, each
/// frame's length and pixels are written there, a line each.
void Fight(const std::string& frameLog);
/// The main page, left alone for `seconds`.
void MainPage(double seconds);
/// The sword picker with sixty swords, scrolled by wheel, drag and thumb.
void Scroll();
/// Every screen of the main page opened and left, and new portraits in the book; the longest frames.
void Screens();
/// All of the above round and round for `gameSeconds`, drawing every `drawEvery` frames and not waiting for the
/// frames' turns; the memory as it goes.
void Hour(double gameSeconds, int drawEvery);
/// The main page and a fight without drawing, as a multiple of real time.
void DriverSpeed(double gameSeconds);

}  // namespace Scenarios
