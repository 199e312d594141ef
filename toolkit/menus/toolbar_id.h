#pragma once

#include <vector>

#include "foundation/kerno/nocopy.h"
#include "platform/api/types.h"

namespace vestor {

/// One of the program's Pocket PC menu-bar resources, on loan: no two bars may share one. There
/// are five of each kind, and asking for a sixth is fatal.
class ToolbarId : kerno::Nocopy {
public:
    explicit ToolbarId(bool soft_keys);
    ~ToolbarId();

    UINT get() const { return id_; }

private:
    std::vector<UINT>& pool_;
    UINT id_ = 0;
};

}  // namespace vestor
