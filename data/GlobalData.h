#pragma once
// The player's money and diamonds, and the entry point of the global save (skins, star pass, map state, special
// vehicle, treasure hunt, sign-in, main buttons). The currencies live in the encrypted preferences, which are their
// source of truth; `money` and `diamond` are cached copies.
//
// Nothing is written for a part this process has not loaded yet: SaveGoods writes only after the goods were loaded
// (the first currency call loads them), SaveGlobalData only after LoadGlobalData ran. A save that comes before the
// loads, on the start menu of a launch say, leaves the stored values as they were.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class PolygonCollider2D;
}  // namespace engine

namespace gg {

class GlobalData : public Singleton<GlobalData> {
public:
    int money = 0;
    int diamond = 0;
    /// The loading overlay shown during scene loads, its canvas group, progress bar and percentage text.
    engine::Ref<engine::GameObject> obj_Fade;
    engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
    engine::Ref<engine::Image> processImg;
    engine::Ref<engine::Text> processText;
    /// 1 once the first package has been taken.
    int isBuyFirstPackage = 0;
    /// The shape that bounds the camera; its outline is replaced per scene.
    engine::Ref<engine::PolygonCollider2D> polygonCollider2D;
    /// Button sprites shared by panels (sprite names).
    std::vector<std::string> btnSprites;

    /// Reads "money" into `money` and returns it.
    int GetMoney();
    int GetDiamond();
    /// Adds `money` (a change, not a new total) and saves the goods. Totals saturate at the int range.
    void SetMoney(int money);
    void SetDiamond(int diamond);
    void ChangeMoney(int money, int diamond);
    /// Writes `money` and `diamond` to the encrypted keys (once the goods were loaded).
    void SaveGoods();
    /// Refreshes the cache from the encrypted keys, creating "money" = 200 and "diamond" = 0 when missing. A stored
    /// value that does not read is logged and the cached value stays.
    void LoadGoods();
    void LoadGlobalData();
    /// The global save; the caller flushes the preferences afterwards.
    void SaveGlobalData();

    bool goodsLoaded() const { return goodsLoaded_; }
    bool globalDataLoaded() const { return globalDataLoaded_; }

    static constexpr int kStartMoney = 200;
    static constexpr int kStartDiamond = 0;

private:
    void EnsureGoodsLoaded();
    bool goodsLoaded_ = false;
    bool globalDataLoaded_ = false;
};

}  // namespace gg
