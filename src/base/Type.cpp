/*
 * Keeps one record for each `std::type_info` address in a table under a mutex, and answers
 * questions about types from it. `Type::From` creates a record with the name and the public bases,
 * which it finds through the C++ ABI; `Detail::Learn` adds the traits later. The member operations
 * look at a type's own traits first or last and recurse into its bases, moving the object's
 * address with `Detail::Upcast` on the way.
 */
#include "base/Type.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <boost/core/demangle.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <cxxabi.h>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Immortal.h"
#include "base/JsonNode.h"

namespace Base {

struct Detail::TypeRecord {
    const std::type_info* info = nullptr;
    int id = 0;
    std::string fullName;
    // Index in `fullName` where the part after the last namespace dot begins; 0 without a
    // namespace.
    std::size_t nameStart = 0;
    std::vector<Type> bases;
    TypeTraits traits;  // Written once, before `isLearned`.
    // Read without the mutex, so it must be set after `traits` is complete: a thread that sees
    // true also sees the finished traits.
    std::atomic<bool> isLearned = false;
};

namespace {

struct Table {
    std::mutex mutex;
    // By address: types in unnamed namespaces may share a name, and default visibility keeps the others unique.
    boost::unordered_flat_map<const std::type_info*, std::unique_ptr<Detail::TypeRecord>> records;
};

Table& TheTable() {
    static Immortal<Table> table;
    return *table;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string DottedName(const std::type_info& type) {
    static const auto stringName = boost::core::demangle(typeid(std::string).name());
    auto name = boost::core::demangle(type.name());
    // The long spelling of the string type contains "::", so it must be shortened before the
    // separators become dots. As an example of the whole, "Game::(anonymous namespace)::Door" ends
    // as "Game.Door".
    ReplaceAll(name, stringName, "std::string");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::size_t StartOfSimpleName(std::string_view fullName) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        depth += (fullName[i] == '<') - (fullName[i] == '>');
        // Dots inside template arguments do not count: "A.B<C.D>" gives 2, the index of "B", since
        // the second dot is met at depth 1.
        if (depth == 0 && fullName[i] == '.') start = i + 1;
    }
    return start;
}

// The C++ ABI describes the bases of every class, so the play logic's classes need no registration to be cast.
std::vector<Type> PublicBases(const std::type_info& type) {
    std::vector<Type> bases;
    // The ABI uses this form just for a single, public, non-virtual base at offset zero, so there
    // is no access to check. Other classes with bases have the second form, where access is stored
    // per base.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        bases.push_back(Type::From(*single->__base_type));
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(several->__base_info, several->__base_count)) {
            if (base.__is_public_p()) bases.push_back(Type::From(*base.__base_type));
        }
    }
    return bases;
}

}  // namespace

void* Detail::Upcast(void* object, const std::type_info& from, const std::type_info& to) {
    if (!object || from == to) return object;
    const auto* target = dynamic_cast<const abi::__class_type_info*>(&to);
    // `__do_upcast` changes `object` to the address of the base part, which can differ from the
    // start of the object under multiple inheritance.
    return target && from.__do_upcast(target, &object) ? object : nullptr;
}

Type Detail::Learn(const std::type_info& type, TypeTraits traits) {
    // `From` locks the same mutex, which is not recursive, so it has to run before the lock below.
    const auto result = Type::From(type);
    const std::scoped_lock lock(TheTable().mutex);
    // The first traits stay. `Traits` hands out references to them without a lock, so replacing
    // them later would pull them away from readers.
    if (!result.mRecord->isLearned) {
        result.mRecord->traits = std::move(traits);
        result.mRecord->isLearned = true;
    }
    return result;
}

Type Type::From(const std::type_info& type) {
    auto& table = TheTable();
    std::unique_lock lock(table.mutex);
    if (const auto found = table.records.find(&type); found != table.records.end()) return Type(found->second.get());
    // `PublicBases` calls `From` for the bases, which would deadlock if the mutex were still held.
    lock.unlock();

    auto record = std::make_unique<Detail::TypeRecord>();
    record->info = &type;
    record->fullName = DottedName(type);
    record->nameStart = StartOfSimpleName(record->fullName);
    record->bases = PublicBases(type);

    lock.lock();
    // Another thread may have added this type while the mutex was free. `try_emplace` then keeps
    // the existing record, and the new one is dropped along with its id. Otherwise the id is the
    // table's new size, so the first type gets 1.
    record->id = static_cast<int>(table.records.size()) + 1;
    return Type(table.records.try_emplace(&type, std::move(record)).first->second.get());
}

const Detail::TypeRecord& Type::Record() const {
    if (!mRecord) throw NullError("The type is null.");
    return *mRecord;
}

const Detail::TypeTraits& Type::Traits() const {
    // A type that is not learned yet answers with empty traits: no factory, no fields, no methods,
    // and not abstract.
    static Immortal<Detail::TypeTraits> unknown;
    return Record().isLearned ? mRecord->traits : *unknown;
}

const std::string& Type::FullName() const {
    return Record().fullName;
}

std::string_view Type::Name() const {
    return std::string_view(FullName()).substr(mRecord->nameStart);
}

std::string_view Type::Namespace() const {
    // For "Framework.Event.EventManager" the name starts at 16, so 15 characters remain, without
    // the dot. The `max` keeps a name without a namespace from wrapping below zero and gives an
    // empty text.
    return std::string_view(FullName()).substr(0, std::max<std::size_t>(mRecord->nameStart, 1) - 1);
}

int Type::Id() const {
    return Record().id;
}

const std::type_info& Type::Info() const {
    return *Record().info;
}

bool Type::IsClass() const {
    return dynamic_cast<const abi::__class_type_info*>(&Info()) != nullptr;
}

bool Type::IsAbstract() const {
    return Traits().isAbstract;
}

bool Type::IsInterface() const {
    const auto name = Name();
    // The size test guards `name[1]`. "IItem" passes when abstract, while "Item" fails at its
    // lower-case second letter.
    return IsAbstract() && name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

const std::vector<Type>& Type::Bases() const {
    return Record().bases;
}

bool Type::IsAssignableTo(Type other) const {
    return std::ranges::any_of(Bases(), [&](Type base) { return base.IsAssignableTo(other); }) || *this == other;
}

bool Type::CanCreate() const {
    return Traits().create != nullptr;
}

Any Type::Create() const {
    // Tested before `CanCreate`, which would throw `NullError` for a null type instead.
    if (!mRecord) throw std::invalid_argument("Can not create an object of a null type.");
    if (!CanCreate()) {
        throw std::invalid_argument(Format("'{0}' has no public constructor without arguments.", FullName()));
    }
    return Traits().create();
}

Any Type::FromJson(const JsonNode& node) const {
    if (!Traits().fromJson) {
        throw std::invalid_argument(Format("'{0}' has no JSON form: describe its fields.", FullName()));
    }
    return Traits().fromJson(node);
}

bool Type::ReadField(void* object, std::string_view name, const JsonNode& value, JsonContext& context) const {
    for (const auto& field : Traits().fields) {
        // A type's own fields come before those of its bases, so a field hides an inherited one of
        // the same name.
        if (field.name != name) continue;
        field.read(object, value, context);
        return true;
    }
    return std::ranges::any_of(Bases(), [&](Type base) {
        // The readers of a base cast the plain address to that base, so they need the address of
        // its part and not that of the whole object.
        void* part = Detail::Upcast(object, Info(), base.Info());
        return part && base.ReadField(part, name, value, context);
    });
}

JsonNode Type::WriteFields(const void* object, JsonContext& context) const {
    JsonNode::Members members;
    // Inherited fields are collected first and the type's own last, in the order in which they are
    // described.
    for (const auto base : Bases()) {
        if (const void* part = Detail::Upcast(const_cast<void*>(object), Info(), base.Info())) {
            const auto inherited = base.WriteFields(part, context);
            members.insert(members.end(), inherited.AsObject().begin(), inherited.AsObject().end());
        }
    }
    for (const auto& field : Traits().fields) members.emplace_back(field.name, field.write(object, context));
    return JsonNode(std::move(members));
}

bool Type::Call(void* object, std::string_view name, const std::string& argument) const {
    for (const auto& method : Traits().methods) {
        // A null object skips the non-static methods. `Upcast` passes null on, so the static
        // methods of the bases are still searched below.
        if (method.name != name || !(object || method.isStatic)) continue;
        method.call(object, argument);
        return true;
    }
    return std::ranges::any_of(
        Bases(), [&](Type base) { return base.Call(Detail::Upcast(object, Info(), base.Info()), name, argument); });
}

}  // namespace Base
