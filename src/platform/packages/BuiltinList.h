#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Platform::Packages {

struct BuiltinFile {
    std::string PackageName;
    std::string FileName;
    std::string FileCRC32;
};
BOOST_DESCRIBE_STRUCT(BuiltinFile, (), (PackageName, FileName, FileCRC32))

/// The JSON form of the list of bundle files that ship in the client.
struct BuiltinList {
    std::vector<BuiltinFile> BuildinFiles;
};
BOOST_DESCRIBE_STRUCT(BuiltinList, (), (BuildinFiles))

}  // namespace Platform::Packages
