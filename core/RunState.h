#pragma once
// State that lives as long as one launch of the game: it is kept by the running engine, so a relaunch (a new engine)
// starts from a fresh T. Without an engine one shared T stands in.
#include "engine/loop/Engine.h"

namespace gg {

template <class T>
struct RunStateHolder : engine::EngineSystem {
    T value{};
};

template <class T>
T& RunState() {
    if (engine::Engine* running = engine::Engine::CurrentOrNull()) return running->System<RunStateHolder<T>>().value;
    static T withoutEngine{};
    return withoutEngine;
}

}  // namespace gg
