#include "api/ModifierPricing.h"

#include <algorithm>
#include <limits>

namespace {

/// A top-level node of the tree: a group, or a simple modifier as a group of one.
struct Slot {
    std::vector<Line> options;
    int least = 0;
    int most = 0;
    int taken = 0;
};

Slot slotOf(const Json &node)
{
    const bool isGroup = at(node, {"modifierType"}) == "group";
    Slot slot{.least = intOf(at(node, {"required"})) > 0 ? intOf(at(node, {"minAmount"})) : 0,
              .most = intOf(at(node, {"maxAmount"}))};
    if (!isGroup && slot.most == 0)
        slot.most = std::numeric_limits<int>::max();
    for (const Json &option : isGroup ? at(node, {"children"}) : Json::array({node}))
        slot.options.push_back({.id = intOf(at(option, {"id"})), .price = centsOf(at(option, {"price"}))});
    return slot;
}

/// A line does not name its group, and two groups may offer the same modifier. The unit goes where the price is the
/// one sent, and among those to a group that still lacks its required choice.
bool takeUnit(std::vector<Slot> &slots, const Line &sent)
{
    Slot *bestSlot = nullptr;
    Line *bestOption = nullptr;
    int bestFit = -1;
    for (Slot &slot : slots) {
        const auto option = std::ranges::find(slot.options, sent.id, &Line::id);
        if (option == slot.options.end() || slot.taken >= slot.most)
            continue;
        const int fit = 2 * (option->price == sent.price) + (slot.taken < slot.least);
        if (fit > bestFit)
            std::tie(bestSlot, bestOption, bestFit) = std::tuple(&slot, &*option, fit);
    }
    if (!bestSlot)
        return false;
    ++bestSlot->taken;
    ++bestOption->amount;
    return true;
}

} // namespace

std::optional<std::vector<Line>> priceModifiers(const Json &tree, const std::vector<Line> &sent)
{
    std::vector<Slot> slots;
    for (const Json &node : tree)
        slots.push_back(slotOf(node));

    for (const Line &line : sent) {
        for (int unit = 0; unit < line.amount; ++unit) {
            if (!takeUnit(slots, line))
                return std::nullopt;
        }
    }

    std::vector<Line> priced;
    for (const Slot &slot : slots) {
        if (slot.taken < slot.least)
            return std::nullopt;
        std::ranges::copy_if(slot.options, std::back_inserter(priced),
                             [](const Line &line) { return line.amount > 0; });
    }
    return priced;
}
