#pragma once

namespace vestor {

enum class HAlignment { Left, Center, Right };
enum class VAlignment { Top, Center, Bottom };

}  // namespace vestor
