#pragma once
// RandomFlip: a decoration takes one of four mirror images at random, or is left out (x or y drawn as 0): it stays
// with a chance of 4 in 9.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"

namespace gg {

class RandomFlip : public engine::Behaviour {
public:
    void Awake() override {
        const float a = static_cast<float>(engine::Random::Range(-1, 2));
        const float b = static_cast<float>(engine::Random::Range(-1, 2));
        transform()->SetLocalScale({a, b, 1});
        if (a == 0 || b == 0) gameObject()->SetActive(false);
    }
};

}  // namespace gg
