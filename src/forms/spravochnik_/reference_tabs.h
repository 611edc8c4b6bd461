#pragma once
// The nineteen tabs of the reference books, in the order of their indexes.

#include "forms/spravochnik_/add_reference_entry.h"
#include "forms/spravochnik_/reference_tab.h"

#include <memory>
#include <vector>

namespace forms::sprav {

std::vector<std::unique_ptr<ReferenceTab>> make_tabs(TabContext context);

}  // namespace forms::sprav
