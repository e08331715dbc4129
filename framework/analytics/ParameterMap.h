#pragma once
// Parameter values and the insertion-ordered parameter map that analytics reports carry.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Norvane::Framework::Analytics {

/// No value at all (a string that was never given).
struct EmptyValue {
    bool operator==(const EmptyValue&) const = default;
};

/// One parameter value: empty, string, 32/64-bit integer, 32/64-bit float or boolean.
using ParameterValue = std::variant<EmptyValue, std::string, int32_t, int64_t, float, double, bool>;

/// String keys to values in insertion order. Add rejects a key that is already there.
class ParameterMap {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    ParameterMap() = default;
    ParameterMap(std::initializer_list<Entry> entries);

    /// Appends `key`; throws std::invalid_argument when the key is already present.
    void Add(const std::string& key, ParameterValue value);
    bool ContainsKey(const std::string& key) const;
    /// The value under `key`, or nullptr.
    const ParameterValue* Find(const std::string& key) const;

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& front() const { return entries_.front(); }

private:
    std::vector<Entry> entries_;
};

/// A report's map, shared (not copied) between copies of the report.
using SharedParameterMap = std::shared_ptr<ParameterMap>;

/// Whether the value holds nothing.
inline bool IsEmptyValue(const ParameterValue& value) { return std::holds_alternative<EmptyValue>(value); }

}  // namespace Norvane::Framework::Analytics
