#pragma once
// ActionKitSystem: runs the started actions of the action kit in the frame's timers phase, in the order they were
// started. An action started during that phase (by another action's step) takes its first timed step next frame.
// Finished and stopped actions are released at the end of the phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/action/ActionNode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"

namespace engine {

class ActionKitSystem final : public EngineSystem {
public:
    struct Entry final : detail::ActionContext {
        std::uint64_t id = 0;
        std::unique_ptr<detail::ActionNode> root;
        Ref<Object> owner;
        Ref<GameObject> ownerObject;
        bool global = false;
        std::function<void()> onFinish;
        bool unscaled = false;
        bool paused = false;
        bool stopped = false;
        bool finished = false;
        bool resetRequested = false;
        int running = 0;

        std::int64_t Frame() const override;
        bool Halted() const override { return stopped || paused || resetRequested || OwnerGone(); }
        const Object* Source() const override { return owner.Get(); }
        bool OwnerGone() const { return !global && !owner; }
        bool Live() const { return !stopped && !finished && !OwnerGone(); }
    };

    ActionKitSystem() = default;
    ~ActionKitSystem() override;
    ActionKitSystem(const ActionKitSystem&) = delete;
    ActionKitSystem& operator=(const ActionKitSystem&) = delete;

    /// The current engine's system; null without an engine or before the first action.
    static ActionKitSystem* Find();

    void OnTimers() override;
    /// Drops every action without running anything.
    void OnShutdown() override;

    /// Takes the built steps and runs their first, instant part at once.
    std::uint64_t Start(std::unique_ptr<detail::ActionNode> root, Object* owner, GameObject* ownerObject, bool global,
                        bool unscaled, std::function<void()> onFinish);
    Entry* Lookup(std::uint64_t id) const;
    void Reset(Entry& e);
    /// Actions not finished or stopped whose owner lives.
    int RunningCount() const;

private:
    void Step(Entry& e);
    void Run(Entry& e, double dt);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> byId_;
};

}  // namespace engine
