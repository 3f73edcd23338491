/*
 * Gives every object its own instance id and a slot in a shared table, where a generation number
 * tells old users of a slot from new ones. Construction acquires a slot, MarkDestroyed invalidates
 * it early, and the destructor returns it for reuse.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::int64_t g_nextInstanceId = 1;
std::size_t g_live = 0;
}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is the null slot
    return slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::size_t ObjectTable::LiveCount() {
    return g_live;
}

void ObjectTable::Acquire(Object& o) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = &o;
    o.slot_ = index;
    o.generation_ = slots[index].generation;
    ++g_live;
}

void ObjectTable::Invalidate(Object& o) {
    auto& slots = Slots();
    // After an earlier invalidation the generations differ, so the destructor's call does not bump
    // the slot twice.
    if (o.slot_ == 0 || slots[o.slot_].generation != o.generation_) return;
    slots[o.slot_].object = nullptr;
    ++slots[o.slot_].generation;
}

void ObjectTable::Release(Object& o) {
    if (o.slot_ == 0) return;
    Invalidate(o);
    FreeList().push_back(o.slot_);
    o.slot_ = 0;
    --g_live;
}

Object::Object() : instanceId_(g_nextInstanceId++) {
    ObjectTable::Acquire(*this);
}

// A copy shares only the name; it gets its own id and slot.
Object::Object(const Object& other) : name_(other.name_), instanceId_(g_nextInstanceId++) {
    ObjectTable::Acquire(*this);
}

Object::~Object() {
    ObjectTable::Release(*this);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectTable::Invalidate(*this);
}

}  // namespace engine
