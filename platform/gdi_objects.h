// The GDI objects the platform has made and not yet deleted. DeleteObject
// frees only these, and answers FALSE for any other handle (a stock
// object, or one deleted already), as the system does.
#pragma once

#include <unordered_set>

#include "platform/win_types.h"

namespace fw {

// Counts a newly made object among the live ones.
void adoptGdiObject(GdiObject* object);

const std::unordered_set<GdiObject*>& liveGdiObjects();

}  // namespace fw
