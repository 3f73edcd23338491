#pragma once
// RestaurantBot: a player of the restaurant floors that watches the running game every frame and answers with
// pointer input only, through a ScriptRecorder: it walks with the joystick along the floor's path, carries burgers
// from the machines to the desks, serves, clears tables, collects the money piles, pays the build panels in the
// order the game shows them, takes the free hire of the staff office and takes the panels a purchase or a level opens
// by tapping their buttons. Every choice reads the game's state in a fixed order, so the same game gives the same
// input.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace gg::bots {

class ScriptRecorder;

class RestaurantBot {
public:
    explicit RestaurantBot(ScriptRecorder& recorder);

    /// Decides the coming frame's pointer events; call it before the recorder's FeedNextFrame.
    void Think();
    /// The scene is changing or another player takes over: the finger is lifted and every errand dropped.
    void Reset();

    /// What the bot is doing, for a recording's log.
    const std::string& doing() const { return doing_; }
    /// Seconds of game time since the bot last had the joystick and nothing blocked it.
    float secondsWithoutControl() const { return withoutControl_; }
    /// Seconds since the bot last paid into a panel, built something or hired.
    float secondsWithoutProgress() const { return withoutProgress_; }

    /// The build panel the game shows next on the current floor ("" when none shows).
    static std::string NextPanel();

private:
    struct Goal {
        std::string what;
        std::function<bool(engine::Vector3&)> where;  // false: the goal is gone
        std::function<bool()> done;                   // true: stop standing there
        float tolerance = 0.15f;
        float standFor = 0;  // most seconds to stand once there
    };

    bool TakeOpenPanels();
    bool Tap(const engine::Button* button);
    void ChooseErrand();
    void Walk(float dt);
    void Release();
    void Stand(float dt);

    ScriptRecorder& rec_;
    std::string doing_;
    Goal goal_;
    bool hasGoal_ = false;
    bool pressed_ = false;
    bool arrived_ = false;
    bool stepOff_ = false;
    float walked_ = 0;
    float stood_ = 0;
    float stuckFor_ = 0;
    float closest_ = 0;
    float sinceCloser_ = 0;
    engine::Vector3 lastPos_{};
    engine::Vector2 lastKnob_{};
    float tapCooldown_ = 0;
    float withoutControl_ = 0;
    float withoutProgress_ = 0;
    float levelPanelOpen_ = 0;
    int previewsTapped_ = 0;
    int lastMoney_ = -1;
    int detour_ = 0;
};

}  // namespace gg::bots
