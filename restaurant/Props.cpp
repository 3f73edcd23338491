/*
 * Runs a pickup that the player opens by standing on it. Update counts its lifetime and, when that
 * ends, takes it off the spawner's list and returns it to the pool; manual props skip this and
 * stay. The trigger methods time the player's stay and open the panel once per visit.
 */
#include "restaurant/Props.h"

#include "core/PoolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"

namespace gg {

void Props::Start() {
    if (!isManual) return;
    isCanGet = true;
    propsType = PropsType::Props_Money_Most;
    const PropsSpawner* spawner = propsSpawner.Get();
    if (!spawner) spawner = PropsSpawner::Current();
    const std::size_t kind = static_cast<std::size_t>(PropsType::Props_Money_Most);
    Show(spawner && kind < spawner->propsSpritesList.size() ? spawner->propsSpritesList[kind] : std::string(), "2K");
}

void Props::Show(const std::string& sprite, const std::string& detail) {
    // An empty sprite name keeps the present icon, which is what Start relies on when the spawner
    // has no entry.
    if (engine::SpriteRenderer* look = icon.Get(); look && !sprite.empty()) look->sprite = sprite;
    if (engine::Text* text = text_Detail.Get()) text->text = detail;
}

void Props::Update() {
    if (isManual || !isCanGet) return;
    timeCounter += engine::Time::deltaTime();
    if (timeCounter < time) return;
    isCanGet = false;
    timeCounter = 0;
    if (PropsSpawner* spawner = propsSpawner.Get()) {
        spawner->Unlist(*this);
        // An expired prop frees its creation flag on the spawner. A glove clears both flags, a
        // duck or wheel only the vehicle one.
        if (propsType == PropsType::Vehicle_Duck || propsType == PropsType::Vehicle_Wheel ||
            propsType == PropsType::Capacity_Glove)
            spawner->isCreateVehicleProps = false;
        if (propsType == PropsType::Capacity_Glove) spawner->isCreateGloveProps = false;
    }
    if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(gameObject());
}

// Unlike an expiry in Update, this leaves the spawner's creation flags as they are.
void Props::ReturnPool() {
    isCanGet = false;
    timeCounter = 0;
    if (PropsSpawner* spawner = propsSpawner.Get()) spawner->Unlist(*this);
    if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(gameObject());
}

bool Props::IsPlayer(engine::Collider2D* other) {
    if (!other) return false;
    // The tag is read from the collider's parent, so the collider must sit on a direct child of
    // the object tagged "Player".
    const engine::Transform* parent = other->transform()->parent();
    return parent && parent->gameObject()->tag == "Player";
}

void Props::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsPlayer(other) || !isCanGet || isOpenPanel) return;
    // The stay adds up frame by frame and must exceed kOpenAfter. After opening, isOpenPanel
    // blocks a second panel until the player leaves.
    if (openTime <= kOpenAfter) openTime += engine::Time::deltaTime();
    if (openTime <= kOpenAfter) return;
    isOpenPanel = true;
    if (RandomPropsManager* manager = RandomPropsManager::Current()) manager->OpenRandomPropsPanel(*this, isManual);
}

void Props::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    isOpenPanel = false;
    openTime = 0;
}

}  // namespace gg
