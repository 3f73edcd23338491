/*
 * Keeps the restaurant floor stocked with props while the star level allows it. Update counts
 * seconds and, when the interval is up, CreateProps draws a spot, takes an object from the pool
 * and lets GetPropsType settle its kind and label. A placed props is recorded twice, its spot in
 * randomPositionList and itself in propsList, and Unlist removes both entries together. The
 * isCreateVehicleProps and isCreateGloveProps marks are shared with RandomPropsManager, which
 * clears them when an effect ends.
 */
#include "restaurant/PropsSpawner.h"

#include <algorithm>

#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/PlayerInfo.h"
#include "data/StringUtils.h"
#include "engine/action/ActionKit.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "restaurant/PropsLinks.h"
#include "restaurant/RandomPropsManager.h"

namespace gg {

void PropsSpawner::Awake() {
    current_ = this;
}

// Another spawner may have registered itself in Awake meanwhile, so only this one's own entry is
// cleared.
void PropsSpawner::OnDestroy() {
    if (current_.Get() == this) current_.Reset();
}

// May run repeatedly: firstBatchTimed_ lets the delay start once, while each call from level 3 on
// sets the interval back to 60. The first batch takes the 60 s delay plus a 60 s interval, since
// Update does not count before isCreateProps is set.
void PropsSpawner::Init() {
    if (HudLink::StarLevel() <= 2) {
        isOpenPropsCreate = false;
        return;
    }
    isOpenPropsCreate = true;
    time = 60;
    if (firstBatchTimed_) return;
    firstBatchTimed_ = true;
    engine::ActionKit::Delay(kFirstBatchDelay, [this] { isCreateProps = true; }).Start(this);
}

void PropsSpawner::Update() {
    if (!isOpenPropsCreate || !isCreateProps) return;
    timeCounter += engine::Time::deltaTime();
    if (timeCounter < time) return;
    CreateProps();
    timeCounter = 0;
    time = static_cast<float>(engine::Random::Range(60, 90));
}

void PropsSpawner::CreateProps() {
    // Counted before the loop because GetPropsType sets these marks as it goes. Without the
    // special vehicle and with neither mark set, the batch is 3: a vehicle, the glove, then money.
    createPropsCount = 1 + (isCreateVehicleProps ? 0 : 1) + (isCreateGloveProps ? 0 : 1);
    GetAreaIndex();
    // Without an open area there is nowhere to put a props.
    if (randomAreaIndex < 1 || randomAreaIndex > 4) return;
    PoolsManager* pools = PoolsManager::Instance();
    for (int i = 0; i < createPropsCount; ++i) {
        if (!GetRandomAreaPosition(randomAreaIndex)) continue;
        engine::GameObject* obj = pools ? pools->GetObjectFromPoolWithName("Props") : nullptr;
        auto* props = obj ? obj->GetComponent<Props>() : nullptr;
        if (!props) {
            engine::Log::Warn("PropsSpawner: the \"Props\" pool gave no props");
            // GetRandomAreaPosition has just listed this spot as the last entry; left there, it
            // would block later draws with no props on it.
            randomPositionList.pop_back();
            return;
        }
        obj->transform()->SetParent(transform(), true);
        // The spot just found: an older entry of the list belongs to a props already standing there.
        obj->transform()->SetPosition({newPosition.x, newPosition.y, 0});
        // Unlist finds the spot by comparing this value with the list, so it must stay exactly the
        // position listed.
        props->propsPosition = newPosition;
        props->propsSpawner = this;
        // A pooled object can still hold the counters and panel state of its last use.
        props->isCanGet = true;
        props->timeCounter = 0;
        props->openTime = 0;
        props->isOpenPanel = false;
        GetPropsType(*props);
        propsList.emplace_back(props);
    }
}

void PropsSpawner::GetAreaIndex() {
    randomAreaIndex = PropsLinks::OpenAreaCount();
}

const std::vector<engine::Ref<engine::GameObject>>* PropsSpawner::AreaPoints(int index) const {
    switch (index) {
        case 1:
            return &firstAreaPoint;
        case 2:
            return &secondAreaPoint;
        case 3:
            return &thirdAreaPoint;
        case 4:
            return &fourthAreaPoint;
        default:
            return nullptr;
    }
}

bool PropsSpawner::GetPosition(int index) {
    const auto* points = AreaPoints(index);
    if (!points || points->size() < 4) return false;
    for (const auto& marker : *points)
        if (!marker) return false;
    maxYPosition = (*points)[0]->transform()->position().y;
    minYPosition = (*points)[1]->transform()->position().y;
    minXPosition = (*points)[2]->transform()->position().x;
    maxXPosition = (*points)[3]->transform()->position().x;
    return true;
}

bool PropsSpawner::GetRandomAreaPosition(int index) {
    // `index` is the number of open areas: with 3 open, the draw gives 1, 2 or 3.
    const int area = index < 2 ? 1 : engine::Random::Range(1, index + 1);
    if (!GetPosition(area)) {
        engine::Log::Warn("PropsSpawner: floor area {} has no corner markers", area);
        return false;
    }
    for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
        newPosition = {engine::Random::Range(minXPosition, maxXPosition),
                       engine::Random::Range(minYPosition, maxYPosition)};
        const bool free = std::none_of(randomPositionList.begin(), randomPositionList.end(), [this](const auto& p) {
            return engine::Vector2::Distance(p, newPosition) < minDistance;
        });
        if (free) {
            randomPositionList.push_back(newPosition);
            return true;
        }
    }
    return false;
}

// With the special vehicle no duck or wheel is drawn. Otherwise the order is vehicle, glove,
// money, each of the first two only while its mark is clear.
void PropsSpawner::GetPropsType(Props& props) {
    const PlayerInfo* info = PlayerInfo::Instance();
    if (info && info->isOpenSpecialVehicle) {
        props.propsType =
            static_cast<PropsType>(isCreateGloveProps ? engine::Random::Range(3, 6) : engine::Random::Range(2, 6));
    } else if (!isCreateVehicleProps) {
        props.propsType = static_cast<PropsType>(engine::Random::Range(0, 2));
        isCreateVehicleProps = true;
    } else if (isCreateGloveProps) {
        props.propsType = static_cast<PropsType>(engine::Random::Range(3, 6));
    } else {
        props.propsType = PropsType::Capacity_Glove;
        isCreateGloveProps = true;
    }
    const auto kind = static_cast<std::size_t>(props.propsType);
    const std::string sprite = kind < propsSpritesList.size() ? propsSpritesList[kind] : std::string();
    if (props.propsType <= PropsType::Capacity_Glove) {
        props.Show(sprite, "180%");
    } else {
        props.Show(sprite, DataCollection::StringUtils::FormatCurrency(
                               RandomPropsManager::GetPropsMoney(static_cast<int>(props.propsType)), 1));
    }
}

void PropsSpawner::Unlist(Props& props) {
    std::erase_if(propsList, [&props](const engine::Ref<Props>& p) { return !p || p.Get() == &props; });
    auto spot = std::find_if(randomPositionList.begin(), randomPositionList.end(),
                             [&props](const engine::Vector2& p) { return p == props.propsPosition; });
    if (spot != randomPositionList.end()) randomPositionList.erase(spot);
}

void PropsSpawner::RemoveVehicleProps() {
    isHadVehicle = false;
    // ReturnPool takes a props off propsList, so the vehicles are gathered first; erasing inside
    // the loop over that list would invalidate its iterators.
    std::vector<Props*> vehicles;
    for (const auto& p : propsList)
        if (Props* props = p.Get();
            props && (props->propsType == PropsType::Vehicle_Duck || props->propsType == PropsType::Vehicle_Wheel))
            vehicles.push_back(props);
    for (Props* props : vehicles) props->ReturnPool();
    isCreateVehicleProps = false;
}

}  // namespace gg
