#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/Type.h"

/// Loads play logic from bytes. It runs whatever it is given, so give it only what a signed manifest vouches for.
/// Main thread only.
namespace Platform::CodeLoader {

/// Loaded play logic. It is never unloaded.
class Assembly {
public:
    explicit Assembly(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    /// One of the classes that its RAVELUND_PLAY_LOGIC line lists, or none.
    Base::Type GetType(std::string_view fullName) const;

private:
    std::string mName;
};

/// Loads a shared object and registers its classes in place of those of an earlier one of this name. The same bytes are
/// loaded once. Throws `Base::FormatError` when they are no play logic or were built for another client interface,
/// before any of them has run.
Assembly Load(const std::string& name, Base::ByteSpan bytes);

enum class MetadataMode { Consistent, SuperSet };
BOOST_DESCRIBE_ENUM(MetadataMode, Consistent, SuperSet)

enum class MetadataResult { Ok = 0, Malformed = 1, OtherInterface = 2 };
BOOST_DESCRIBE_ENUM(MetadataResult, Ok, Malformed, OtherInterface)

/// Checks the record that the play logic's build leaves for each library it stands on:
/// `{"assembly": "Framework.dll", "interface": "2"}`. `SuperSet` lets it have further members.
MetadataResult RegisterMetadata(Base::ByteSpan record, MetadataMode mode);

}  // namespace Platform::CodeLoader
