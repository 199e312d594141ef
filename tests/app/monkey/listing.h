#pragma once

#include <string>
#include <vector>

#include "app/panels/panel_filter.h"

namespace test {

/// The rows of a list, each as "object id: name" with the highlighted stretches in brackets.
using Listing = std::vector<std::u16string>;

/// What the panel lists now.
Listing shown_listing(const PanelFilter& panel);

/// What the panel should list for the text typed now, found by matching each name step by step.
Listing expected_listing(const PanelFilter& panel);

}  // namespace test
