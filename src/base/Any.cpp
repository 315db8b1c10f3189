/*
 * Formats, compares, hashes and swaps untyped values. mOperations decides the path: a boxed value
 * goes through its type's table, while an object, for which it is null, is handled by its address,
 * its ToString or its described fields.
 */
#include "base/Any.h"

namespace Base {

FormatArgument Any::ToFormatArgument() const {
    if (IsNull()) return {};
    if (mOperations) return mOperations->format(mAddress);
    if (const auto* object = As<Object>()) return {object->ToString()};
    return {GetType().FullName()};
}

JsonNode Any::ToJson() const {
    if (IsNull()) return {};
    if (mOperations) return mOperations->toJson(mAddress);
    JsonContext context;
    auto fields = GetType().WriteFields(mAddress, context);
    // Having no described fields counts as having no JSON form, so this throws rather than return
    // an empty object.
    if (fields.AsObject().empty()) FailJson(*mInfo);
    return fields;
}

bool Any::operator==(const Any& other) const {
    // Looks at raw addresses rather than IsNull, so a watched object that is gone does not equal
    // an empty Any.
    if (!mAddress || !other.mAddress) return mAddress == other.mAddress;
    if (*mInfo != *other.mInfo || !mOperations != !other.mOperations) return false;
    // An object that is gone and a new one at the same address differ here, since only one of them
    // reads as null.
    return mOperations ? mOperations->equal(mAddress, other.mAddress)
                       : mAddress == other.mAddress && IsNull() == other.IsNull();
}

std::size_t Any::Hash() const {
    return mOperations ? mOperations->hash(mAddress) : std::hash<void*>()(mAddress);
}

void Any::Swap(Any& other) noexcept {
    std::swap(mAddress, other.mAddress);
    std::swap(mInfo, other.mInfo);
    std::swap(mOperations, other.mOperations);
    std::swap(mShared, other.mShared);
    std::swap(mWatched, other.mWatched);
}

void Any::FailCast(const std::type_info& wanted) const {
    throw CastError(
        Format("Can not cast '{0}' to '{1}'.", IsNull() ? "null" : GetType().FullName(), Type::From(wanted)));
}

void Any::FailJson(const std::type_info& type) {
    throw std::invalid_argument(Format("'{0}' has no JSON form: describe its fields.", Type::From(type)));
}

std::string Format(std::string_view format, const std::vector<Any>& arguments) {
    std::vector<FormatArgument> list;
    for (const auto& argument : arguments) list.push_back(argument.ToFormatArgument());
    return FormatList(format, list);
}

}  // namespace Base
