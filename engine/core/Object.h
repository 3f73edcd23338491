#pragma once
// Object: the root of everything the engine can destroy. Every live Object holds a slot in a global table with a
// generation, so a Ref<T> reads null the moment its target is destroyed and never answers for a reused slot.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) = delete;

    /// A component answers its object's name, so logs and finds name the object a component sits on.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string value) { name_ = std::move(value); }

    /// Unique for the life of the process; never reused.
    std::int64_t GetInstanceID() const { return instanceId_; }
    /// False from the moment Destroy is called on this object (or on what owns it).
    bool alive() const { return !destroyed_; }

    std::uint32_t refSlot() const { return slot_; }
    std::uint32_t refGeneration() const { return generation_; }

protected:
    /// Makes every Ref to this object read null at once; memory stays until the owner releases it.
    void MarkDestroyed();

private:
    std::string name_;
    friend class ObjectTable;
    friend class Lifecycle;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    std::int64_t instanceId_ = 0;
    bool destroyed_ = false;
};

/// The global slot table behind Ref<T>.
class ObjectTable {
public:
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
        auto& t = Slots();
        if (slot == 0 || slot >= t.size()) return nullptr;
        const Slot& s = t[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
    static void Acquire(Object& o);
    static void Invalidate(Object& o);
    static void Release(Object& o);
};

}  // namespace engine
