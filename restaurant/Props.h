#pragma once
// Props: one power-up on the restaurant floor. A spawned props lasts `time` seconds and then goes back to its pool;
// standing on a takeable one for 1.5 s opens the props panel. The hand-placed free props (`isManual`) never expires
// and always offers 2000 money.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace gg {

class PropsSpawner;

enum class PropsType {
    Vehicle_Duck = 0,
    Vehicle_Wheel = 1,
    Capacity_Glove = 2,
    Props_Money_Many = 3,
    Props_Money_More = 4,
    Props_Money_Most = 5,
};

class Props : public engine::Behaviour {
public:
    float timeCounter = 0;
    /// Lifetime on the floor, seconds.
    float time = 60;
    bool isCanGet = false;
    bool isManual = false;
    engine::Ref<PropsSpawner> propsSpawner;
    engine::Vector2 propsPosition{};
    PropsType propsType = PropsType::Vehicle_Duck;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::Text> text_Detail;
    bool isOpenPanel = false;
    /// Seconds the player has stood on it.
    float openTime = 0;

    static constexpr float kOpenAfter = 1.5f;

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// Shows `sprite` as the icon and `detail` as the floor text.
    void Show(const std::string& sprite, const std::string& detail);
    /// Off the spawner's lists and back to the pool (the level-up's clearing of the floor).
    void ReturnPool();

private:
    static bool IsPlayer(engine::Collider2D* other);
};

}  // namespace gg
