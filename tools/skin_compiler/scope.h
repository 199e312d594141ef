#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "tools/skin_compiler/image.h"
#include "tools/skin_compiler/source_error.h"

namespace skin_compiler {

using Value = std::variant<int, Color, std::string>;

/// The variables of one block, in front of those of the blocks that led to it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, Value value) { values_[name] = std::move(value); }

    const Value& get(const std::string& name, const Location& where) const {
        for (const Scope* scope = this; scope != nullptr; scope = scope->outer_) {
            if (const auto found = scope->values_.find(name); found != scope->values_.end()) {
                return found->second;
            }
        }
        throw SourceError(where, "unknown variable '" + name + "'");
    }

private:
    const Scope* outer_;
    std::map<std::string, Value> values_;
};

}  // namespace skin_compiler
