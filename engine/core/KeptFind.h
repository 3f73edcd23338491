#pragma once
// A find by type kept in a handle, for a type the game holds one of: code that looks its manager up every time it
// runs (each save) searches the scenes only when the kept object is gone.
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"

namespace engine {

/// FindObjectOfType<T>(includeInactive), kept in `kept` until that object is destroyed (or, without
/// `includeInactive`, is no longer active in the hierarchy); then the scenes are searched again.
template <class T>
T* FindKeptObjectOfType(Ref<T>& kept, bool includeInactive = false) {
    if (T* t = kept.Get(); t && (includeInactive || t->gameObject()->activeInHierarchy())) return t;
    T* found = FindObjectOfType<T>(includeInactive);
    kept = found;
    return found;
}

}  // namespace engine
