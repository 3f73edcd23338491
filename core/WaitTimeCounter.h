#pragma once
// The five-minute waiting clock above a take-away or phoning customer. The customer that owns it sets and clears
// `isAction`; while it is set the clock counts down and shows "MMM SSS"; cleared, it shows "00M 00S" and is wound
// back to 300 s. Once the count reaches 0 it stops and keeps its last text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

/// What the clock needs of the text it writes to; the world-space text component implements it.
class IWaitTimeText {
public:
    virtual ~IWaitTimeText() = default;
    virtual void SetWaitTimeText(const std::string& text) = 0;
};

class WaitTimeCounter : public engine::Behaviour {
public:
    bool isAction = false;
    /// Seconds left.
    float timeCounter = kWaitSeconds;
    /// The world-space text that shows the clock (a component implementing IWaitTimeText).
    engine::Ref<engine::Component> sceneText_Time;

    void Update() override;

    /// The text last shown.
    const std::string& shownText() const { return shownText_; }

    static constexpr float kWaitSeconds = 300;

private:
    void Show(const std::string& text);
    std::string shownText_ = "00M 00S";
};

}  // namespace gg
