/*
 * Adds up the base weights of a supply list and writes the share of each grade into its text as a
 * percentage. Entries carry no grade here: position alone decides, so the list must come in table
 * order, with positions 0 to 11 read for a senior machine and 0 to 9 otherwise.
 */
#include "equipment/ProbabilityPanel.h"

#include <fmt/format.h>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace gg {

void ProbabilityPanel::SetProbability(const std::vector<GashaponDetails>& list, bool isSenior) {
    gameObject()->SetActive(true);
    // Entries without a row count as 0, and any entry beyond the positions read below still lowers
    // each share.
    float total = 0;
    for (const GashaponDetails& entry : list)
        total += entry.gashapon ? static_cast<float>(entry.gashapon->InitialWeight) : 0;
    // With weights 5 and 15 at the given positions and a total of 200, the share is 20 / 200 * 100
    // = 10. Missing positions add nothing, and a zero total gives 0 instead of a division by zero.
    const auto share = [&](std::initializer_list<std::size_t> positions) {
        float sum = 0;
        for (std::size_t at : positions)
            if (at < list.size() && list[at].gashapon) sum += static_cast<float>(list[at].gashapon->InitialWeight);
        return total > 0 ? sum / total * 100 : 0.0f;
    };
    const auto write = [](const engine::Ref<engine::Text>& text, float percent, bool spaced = false) {
        if (engine::Text* target = text.Get()) target->text = fmt::format("{:.7g}", percent) + (spaced ? " %" : "%");
    };
    if (isSenior) {
        write(probabilitySSS, share({0, 1}));
        write(probabilitySSSFragment, share({2}));
        write(probabilityS, share({3, 4}));
        write(probabilitySFragment, share({5}));
        write(probabilityA, share({6, 7}));
        write(probabilityAFragment, share({8}));
        write(probabilityB, share({9, 10}));
        write(probabilityBFragment, share({11}));
        // Grades this machine lacks are written as 0, or the texts would keep values from an
        // earlier call with the other flag.
        for (const auto* text : {&probabilityC, &probabilityCFragment, &probabilityD, &probabilityDFragment})
            write(*text, 0);
    } else {
        for (const auto* text : {&probabilitySSS, &probabilitySSSFragment, &probabilityS, &probabilitySFragment})
            write(*text, 0);
        write(probabilityA, share({0, 1}));
        write(probabilityAFragment, share({2}));
        write(probabilityB, share({3, 4}));
        write(probabilityBFragment, share({5}), true);
        write(probabilityC, share({6}));
        write(probabilityCFragment, share({7}));
        write(probabilityD, share({8}));
        write(probabilityDFragment, share({9}));
    }
}

}  // namespace gg
