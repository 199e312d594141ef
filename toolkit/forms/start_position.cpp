#include "toolkit/forms/start_position.h"

#include <algorithm>

namespace vestor {

Extent place_on_axis(StartPosition start, const PlacementFacts& facts) {
    const int required = facts.designed.size;
    const Extent area = facts.work_area;
    const auto centered_on = [required](Extent reference) {
        return Extent{reference.position + (reference.size - required) / 2, required};
    };
    switch (start) {
    case StartPosition::AsDesigned: return facts.designed;
    case StartPosition::Centered: return centered_on(area);
    case StartPosition::CenteredOnOwner: return centered_on(facts.owner);
    case StartPosition::Filling: return {area.position, std::max(required, area.size)};
    case StartPosition::NearSide: return {area.position, required};
    case StartPosition::FarSide: return {area.position + area.size - required, required};
    default: return {facts.current.position, std::max(required, facts.current.size)};
    }
}

}  // namespace vestor
