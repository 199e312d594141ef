#pragma once

#include <map>
#include <memory>

namespace vestor {

/// Shares one `Value` among all who ask for the same key, for as long as any of them holds it.
/// The cache itself lives while it has an entry, so nothing of it is left at exit. Not locked.
template <class Key, class Value>
class SharedCache {
public:
    /// A missing value is constructed from `arguments`.
    static std::shared_ptr<Value> acquire(const Key& key, const auto&... arguments) {
        const std::shared_ptr<Entries> entries = shared_entries();
        std::weak_ptr<Value>& entry = (*entries)[key];
        std::shared_ptr<Value> value = entry.lock();
        if (!value) {
            const auto release = [entries, key](const Value* unused) {
                entries->erase(key);
                delete unused;
            };
            value.reset(new Value(arguments...), release);
            entry = value;
        }
        return value;
    }

private:
    using Entries = std::map<Key, std::weak_ptr<Value>>;

    static std::shared_ptr<Entries> shared_entries() {
        static std::weak_ptr<Entries> current;
        std::shared_ptr<Entries> entries = current.lock();
        if (!entries) {
            entries = std::make_shared<Entries>();
            current = entries;
        }
        return entries;
    }
};

}  // namespace vestor
