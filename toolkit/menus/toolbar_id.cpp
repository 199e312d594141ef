/*
 * Lends resource ids from two pools shared by the whole program, one for each kind of bar. The
 * destructor gives the id back to the pool it came from.
 */
#include "toolkit/menus/toolbar_id.h"

#include "foundation/os/fatal_error.h"
#include "foundation/os/log.h"

namespace vestor {
namespace {

std::vector<UINT>& free_ids(bool soft_keys) {
    static std::vector<UINT> toolbars{117, 118, 119, 120, 121};
    static std::vector<UINT> soft_key_bars{1117, 1118, 1119, 1120, 1121};
    return soft_keys ? soft_key_bars : toolbars;
}

}  // namespace

ToolbarId::ToolbarId(bool soft_keys) : pool_(free_ids(soft_keys)) {
    if (pool_.empty()) {
        os::fatal_error(u"ControlMenuMainImpl", u"Add more tolbar ids to the resource file! :)");
    }
    // Taken from the end, where returned ids also go: the first toolbar gets 121, and if that is
    // returned, the next gets 121 again.
    id_ = pool_.back();
    pool_.pop_back();
}

ToolbarId::~ToolbarId() {
    pool_.push_back(id_);
    os::log() << "~MenuManagerImplPocket() returning id" << long{id_} << "\n";
}

}  // namespace vestor
