#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"

namespace Quorvel {

/// What `ContainerHelper::DeepCopyList` asks of its elements.
class ICopyInterface : public virtual Base::Object {
public:
    /// A copy that shares nothing with this object.
    virtual std::shared_ptr<Base::Object> DeepCopy() const = 0;
};

/// Copying, searching, merging and comparing of any range. A missing result is the element type's default value.
namespace ContainerHelper {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <std::ranges::forward_range Range>
std::vector<ElementOf<Range>> ToArray(const Range& source) {
    std::vector<ElementOf<Range>> copy;
    std::ranges::copy(source, std::back_inserter(copy));
    return copy;
}

template <std::ranges::forward_range Range>
std::vector<ElementOf<Range>> ToList(const Range& source) {
    return ToArray(source);
}
/// Refills `outList`, which keeps its memory. `source` may be `outList` or a view of it.
template <std::ranges::forward_range Range, class T>
std::vector<T>& ToList(const Range& source, std::vector<T>& outList) {
    if constexpr (std::ranges::view<Range>) {
        const auto copy = ToArray(source);
        outList.assign(copy.begin(), copy.end());
    } else if (static_cast<const void*>(&source) != &outList) {
        outList.assign(std::ranges::begin(source), std::ranges::end(source));
    }
    return outList;
}

/// Throws `Base::NullError` for a null element, and `Base::CastError` for a copy of another class.
template <std::derived_from<ICopyInterface> T>
std::vector<std::shared_ptr<T>> DeepCopyList(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(list.size());
    for (const auto& element : list) {
        copies.push_back(Base::Any(Base::Ref<T>(element)->DeepCopy()).Cast<std::shared_ptr<T>>());
    }
    return copies;
}

/// Appends `newFunc(index)`, or shows each surplus element to `deleteFunc` and then removes them. A negative size
/// changes nothing. Returns the former count.
template <class T>
int Resize(std::vector<T>& list, int size, const std::type_identity_t<Base::Delegate<T(int)>>& newFunc,
           const std::type_identity_t<Base::Delegate<void(int, const T&)>>& deleteFunc = nullptr) {
    const int count = static_cast<int>(list.size());
    if (size < 0) return count;
    for (int i = count; i < size; ++i) list.push_back(newFunc(i));
    for (int i = size; deleteFunc && i < std::ssize(list); ++i) deleteFunc(i, list[i]);
    if (size < std::ssize(list)) list.erase(list.begin() + size, list.end());
    return count;
}

/// Adds to `source` the entries of `target` whose keys it lacks.
template <class Map, class Other>
void AddRange(Map& source, const Other& target) {
    for (const auto& [key, value] : target) source.try_emplace(key, value);
}

/// `oldArray`, cut or filled up with default values.
template <class T>
std::vector<T> NewArray(int arrayLength, std::vector<T> oldArray = {}) {
    if (arrayLength < 0) throw std::out_of_range("The length is negative.");
    oldArray.resize(arrayLength);
    return oldArray;
}
/// `newFunc` is called from the last index down to the first.
template <std::invocable<int> NewFunc>
auto NewArray(int arrayLength, NewFunc newFunc) {
    auto array = NewArray<std::invoke_result_t<NewFunc&, int>>(arrayLength);
    for (int i = arrayLength; i-- > 0;) array[i] = newFunc(i);
    return array;
}
template <std::invocable NewFunc>
auto NewArray(int arrayLength, NewFunc newFunc) {
    return NewArray(arrayLength, [&](int) { return newFunc(); });
}

/// At most `length` elements; a negative start counts as 0. Throws std::out_of_range for a start beyond the end, and
/// for a negative length.
template <class T>
std::vector<T> GetRange(const std::vector<T>& list, int startIndex, int length) {
    const auto start = std::max<std::ptrdiff_t>(startIndex, 0);
    const auto count = std::min<std::ptrdiff_t>(length, std::ssize(list) - start);
    if (count < 0) throw std::out_of_range("The range lies outside the list.");
    return std::vector<T>(list.begin() + start, list.begin() + start + count);
}

/// Whether `comparison` gives 0 for each pair.
template <class RangeA, class RangeB, class Comparison>
bool CompareTowArrayIsEqual(const RangeA& arrayA, const RangeB& arrayB, Comparison comparison) {
    return std::ranges::equal(arrayA, arrayB, [&](const auto& a, const auto& b) { return comparison(a, b) == 0; });
}
template <class T, class Comparison>
bool CompareTowListIsEqual(const std::vector<T>& listA, const std::vector<T>& listB, Comparison comparison) {
    return CompareTowArrayIsEqual(listA, listB, std::move(comparison));
}

/// `comparer` tells whether two elements are equal. It is not asked about a null element, which equals only null.
template <class Range, class Equal = std::equal_to<>>
bool Contains(const Range& array, const ElementOf<Range>& value, Equal comparer = {}) {
    return std::ranges::any_of(array, [&](const auto& element) -> bool {
        if constexpr (std::is_null_pointer_v<Equal>) {
            return element == value;
        } else {
            if constexpr (requires { element ? &*element : nullptr; }) {
                if (!element) return !value;
            }
            return comparer(element, value);
        }
    });
}
template <class Range, std::predicate<const ElementOf<Range>&> Predicate>
    requires(!std::same_as<Predicate, ElementOf<Range>>)
bool Contains(const Range& array, Predicate predicate) {
    return std::ranges::any_of(array, predicate);
}

/// Whether the counts are equal and `listA` has every element of `listB`, however often.
template <class T>
bool CompareTowListIsEqualUnSorted(const std::vector<T>& listA, const std::vector<T>& listB) {
    return listA.size() == listB.size() && std::ranges::all_of(listB, [&](const T& b) { return Contains(listA, b); });
}

/// A line with the count, then one for each element or entry.
template <std::ranges::sized_range Range>
std::string ToString(const Range& collection) {
    auto text = Base::Format("Count:[{0}]\r\n", std::ranges::size(collection));
    for (const ElementOf<Range>& element : collection) {
        if constexpr (requires { typename Range::mapped_type; }) {
            text += Base::Format("K[{0}]V[{1}]\r\n", element.first, element.second);
        } else {
            text += Base::Format("[{0}]\r\n", element);
        }
    }
    return text;
}

template <std::ranges::forward_range Range>
ElementOf<Range> ElementAt(const Range& collection, int index) {
    if (index < 0) return {};
    const auto found = std::ranges::next(std::ranges::begin(collection), index, std::ranges::end(collection));
    if (found == std::ranges::end(collection)) return {};
    return *found;
}
template <std::ranges::forward_range Range>
ElementOf<Range> First(const Range& collection) {
    return ElementAt(collection, 0);
}
template <std::ranges::forward_range Range>
ElementOf<Range> Last(const Range& collection) {
    return ElementAt(collection, static_cast<int>(std::ranges::distance(collection)) - 1);
}

template <class Range, class Predicate>
ElementOf<Range> Find(const Range& collection, Predicate match, bool& result) {
    const auto found = std::ranges::find_if(collection, std::move(match));
    result = found != std::ranges::end(collection);
    if (!result) return {};
    return *found;
}
template <class Range, class Predicate>
ElementOf<Range> Find(const Range& collection, Predicate match) {
    bool result = false;
    return Find(collection, std::move(match), result);
}

template <class Range, class Action>
void ForEach(Range&& array, Action doAction) {
    std::ranges::for_each(array, std::move(doAction));
}

/// Appends to `first` each element of `second` that it lacks, once.
template <class T, class Equal = std::equal_to<>>
std::vector<T>& Union(std::vector<T>& first, const std::vector<T>& second, Equal comparer = {}) {
    if (&first == &second) return first;
    for (const T& element : second) {
        if (!Contains(first, element, comparer)) first.push_back(element);
    }
    return first;
}

/// Removes from `first` what `second` lacks.
template <class T, class Equal = std::equal_to<>>
std::vector<T>& Intersect(std::vector<T>& first, const std::vector<T>& second, Equal comparer = {}) {
    if (&first != &second) std::erase_if(first, [&](const T& element) { return !Contains(second, element, comparer); });
    return first;
}

}  // namespace ContainerHelper
}  // namespace Quorvel
