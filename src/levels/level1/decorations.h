#pragma once

#include "stage/clip.h"

/// The toys of the attic that are only there to be played with. None of them outlives its view or sets a flag.
namespace pellix::decorations {

/// A press lifts its lid, and the jack jumps out.
void jackInTheBox(Clip& box);
/// A press topples it.
void blockTower(Clip& tower);
/// Gives each pennant its colour.
void bunting(Clip& line);
/// A press sets it spinning through all its frames.
void pinwheel(Clip& wheel);
/// A press makes it blink.
void blinker(Clip& creature);

}  // namespace pellix::decorations
