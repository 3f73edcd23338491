/*
 * Collects the dirty flags of the registered toilets into one record, where a flag's position is
 * what ties it to its toilet.
 */
#include "restaurant/save/ToiletSave.h"

#include "restaurant/furniture/Toilet.h"

namespace gg {

void ToiletSave::AddInToiletSave(const DataCollection::ToiletsSave& record) {
    AddRecord(record);
}

void ToiletSave::SaveData() {
    // The record is reset first because the loop appends; without this a second save would double
    // the list.
    toiletsDataDetails = {};
    for (const Toilet* toilet : Toilets()) toiletsDataDetails.isDirtyList.push_back(toilet && toilet->isDirty);
}

std::vector<Toilet*> ToiletSave::Toilets() const {
    std::vector<Toilet*> toilets;
    toilets.reserve(toiletSaveList.size());
    for (const auto& record : toiletSaveList) toilets.push_back(record.toilet.Get());
    return toilets;
}

}  // namespace gg
