#pragma once
// DailyResourceManager: the player's carried stack. Every carried item (burger, garbage, packed box, ice cream) is a
// pooled object parented under the carry `point`, child order = stack order. Take triggers push onto it, put-down
// triggers take items off one by one, the garbage bin empties it.
//
// `currentResourceCount` is the carried count the carrying limit is checked against; it always follows the stack's
// size (a garbage clear that stops half way leaves the count of what is still carried), so neither the limit can be
// passed nor a count go negative.
#include <string>
#include <vector>

#include "actors/PlayerAnimation.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"

namespace gg {

/// Item kinds: the index of the pool an item comes from; an item's object name contains its kind word.
enum class ResourceKind { Hamburger = 0, Garbage = 1, Money = 2, PackBox = 3, IceCream = 4 };

class DailyResourceManager : public Singleton<DailyResourceManager> {
public:
    /// Top = last element = last taken. Entries read null once their object is gone.
    std::vector<engine::Ref<engine::GameObject>> dailyResourcesStack;
    engine::Ref<engine::Transform> point;
    engine::Ref<engine::GameObject> res;
    int resourceIndex = 0;
    int resOrder = kEmptyResOrder;
    int currentResourceCount = 0;
    int baseResourceCount = 2;
    float resourceCountPercent = 1;
    bool isGarbage = false;
    bool isFirstClean = true;
    engine::Prefab moneyPre;
    engine::Ref<PlayerAnimation> playerAnimation;

    static constexpr int kEmptyResOrder = 5037;

    /// int((base + skin bonus + office bonus) × percent).
    int GetMaxResourceCount() const;
    /// Takes one item of kind `index` from its pool onto the stack; it flies from `initalTransform`'s position.
    void AddDailyResource(int index, const engine::Vector3& scale, engine::Transform* initalTransform);
    /// The same, starting from a world position (the start read before its source went back to a pool).
    void AddDailyResourceFrom(int index, const engine::Vector3& scale, const engine::Vector3& startPosition);
    /// Returns the top item to its pool and uncounts it; the caller pops the stack (PopTop) afterwards.
    void PutDownBurger();
    /// Pops the top entry and answers it (null when the stack is empty); the counts follow the stack.
    engine::GameObject* PopTop();
    /// Pops the top item and throws it to `position`, where it goes back to its pool.
    void ClearDailyResource(const engine::Vector3& position);
    /// Kind index of the top item by its name; -1 when empty or unknown.
    int SwitchPoolTool() const;
    /// The slot of the item just parented under `point`.
    engine::Vector3 GetPointInitPosition(int resourceIndex, int skinIndex);
    void SetBurgerPointPosition();
    void SetBurgerPointPosition(int index);
    void AfterChangeSkinReSetBurgerPointPosition();
    /// One banknote flies from the player into `targetTran`; it is destroyed `time` + 0.15 s after it sets off.
    void GiveMoney(engine::Transform* targetTran, float time);
    /// Empties the stack before a scene change: every carried item goes back to its pool.
    void LoadScene();

    /// Number of carried items (live stack entries).
    int CarriedCount() const { return static_cast<int>(dailyResourcesStack.size()); }
    /// The top item, or null.
    engine::GameObject* Top() const;

    /// The kind word of kind `index` ("Hamburger", ...); empty for an unknown kind.
    static std::string KindWord(int index);
    /// The kind of an item's name, tested in kind order; -1 when no word matches.
    static int KindOfName(const std::string& name);

private:
    void Relay(int vehicle);
    engine::Vector3 Slot(int vehicle, int kind, int skinIndex, int n) const;
    static int SkinIndex();
};

}  // namespace gg
