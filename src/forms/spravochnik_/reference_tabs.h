#pragma once
// The nineteen tabs of the reference books, in the order of their indexes.

#include "forms/spravochnik_/reference_tab.h"

#include <memory>
#include <vector>

namespace forms::sprav {

inline constexpr int kStreetTab = 5;
inline constexpr int kTariffTab = 18;

std::vector<std::unique_ptr<ReferenceTab>> make_tabs(TabContext context);

}  // namespace forms::sprav
