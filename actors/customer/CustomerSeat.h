#pragma once
// Where a seated customer sits and which way it faces. On the hospital map a customer on a chair that is not a left
// chair sits at an offset chosen by its table's level and form; getting up undoes it in world space.
#include "engine/core/Math.h"

namespace gg {

class Customer;
class Table;

/// The hospital seat offset for `table` (later forms override earlier ones); false when none applies.
bool HospitalSeatOffset(const Table& table, engine::Vector2* out);
/// Faces the chair's side: the skeleton's parent gets x scale -1 for a left chair, else 1.
void FaceSeat(Customer& c, bool isLeft);
/// The seat pose of the Eating and Sleeping states.
void SeatPose(Customer& c);

}  // namespace gg
