#pragma once

#include "foundation/kerno/point.h"

namespace vestor {

/// Asks the system, and logs its answer. Every device that is not a Smartphone is a Pocket PC.
bool static_capability_is_smartphone();

/// Both answers are asked for once and kept.
bool is_smartphone();
bool has_soft_keys();

/// Drops the kept answers, so that a process can play one device after another.
void forget_platform_facts();

kerno::Point get_screen_size();

/// The part of the screen between the title bar and the menu bar.
struct WorkArea {
    kerno::Point origin;
    kerno::Point size;
};

/// With `honour_input_panel`, the area ends above a Pocket PC's raised input panel.
WorkArea get_workarea(bool honour_input_panel);

}  // namespace vestor
