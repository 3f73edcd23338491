#pragma once
// PropsSpawner: from the third star level on, puts a batch of one to three props on the open floor areas every 60 to
// 89 s (the first batch two minutes after the restaurant became playable). At most one vehicle props and one glove
// props are on offer at a time unless the player rides the special vehicle. It also holds the state of a props
// vehicle or glove in use, which the carried stack and the player's animation read.
//
// A spot is drawn at random in an open area until it lies at least `minDistance` from every props on the floor; a
// crowded area gives up after `kMaxSpotDraws` draws and that props is not placed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "restaurant/Props.h"

namespace gg {

class PropsSpawner : public engine::Behaviour {
public:
    bool isOpenPropsCreate = false;
    float timeCounter = 0;
    float time = 60;
    bool isCreateProps = false;
    /// Icon per props kind, by kind.
    std::vector<std::string> propsSpritesList;
    /// Corner markers of the four floor areas: [0] top y, [1] bottom y, [2] left x, [3] right x.
    std::vector<engine::Ref<engine::GameObject>> firstAreaPoint;
    std::vector<engine::Ref<engine::GameObject>> secondAreaPoint;
    std::vector<engine::Ref<engine::GameObject>> thirdAreaPoint;
    std::vector<engine::Ref<engine::GameObject>> fourthAreaPoint;
    int randomAreaIndex = 0;
    float maxXPosition = 0, maxYPosition = 0, minXPosition = 0, minYPosition = 0;
    float minDistance = 1;
    engine::Vector2 newPosition{};
    std::vector<engine::Vector2> randomPositionList;
    int createPropsCount = 2;
    bool isCreateVehicleProps = false;
    bool isCreateGloveProps = false;
    bool isHadVehicle = false;
    /// The props vehicle's layer: 4 duck, 2 wheel.
    int vehicleIndex = 0;
    bool isHadGlove = false;
    std::vector<engine::Ref<Props>> propsList;

    static constexpr float kFirstBatchDelay = 60;
    static constexpr int kMaxSpotDraws = 100;

    /// The spawner of the current scene, or null.
    static PropsSpawner* Current() { return current_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// When the scene becomes playable and after each star level-up: props from star level 3 on.
    void Init();
    void CreateProps();
    void GetAreaIndex();
    /// Draws a free spot in area 1 (or a random open area up to `index`) into `newPosition` and lists it; false when
    /// the area has no free spot left.
    bool GetRandomAreaPosition(int index);
    /// Loads the bounds of area `index` (1 to 4); false when its markers are missing.
    bool GetPosition(int index);
    void GetPropsType(Props& props);

    /// Takes `props` off both lists (it stays where it is).
    void Unlist(Props& props);
    /// Returns every vehicle props on the floor to its pool and clears the vehicle marks (the special vehicle's
    /// start at star level 7).
    void RemoveVehicleProps();

private:
    const std::vector<engine::Ref<engine::GameObject>>* AreaPoints(int index) const;
    bool firstBatchTimed_ = false;
    inline static engine::Ref<PropsSpawner> current_;
};

}  // namespace gg
