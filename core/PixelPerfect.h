#pragma once
// PixelPerfect: sizes its camera so that one world unit is a whole number of `PPU`-pixel steps at the reference
// screen height.
#include "engine/core/Component.h"

namespace gg {

class PixelPerfect : public engine::Behaviour {
public:
    int refHight = 960;
    int PPU = 100;

    void Start() override;

    /// The whole-number scale of a screen `screenHeight` high, at least 1 (1 for a reference height of 0).
    static int ScaleFor(int screenHeight, int refHeight);
    /// The lens size; without pixels per unit there is nothing to size, and `current` is kept.
    static float OrthographicSizeFor(int screenHeight, int scale, int ppu, float current);
};

}  // namespace gg
