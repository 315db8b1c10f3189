# Compiler, warnings, sanitizers and output folders, the same for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Ravelund needs clang 19 or newer (GCC 12 destroys the temporaries of a co_await expression "
                      "twice). Run scripts/setup, then: cmake --preset release")
endif()

set(RAVELUND_SANITIZE "" CACHE STRING "Value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
# The play logic shares singletons, pools and event ids with its host only through exported symbols of default
# visibility: programs export theirs, and nothing is built with hidden visibility or -Bsymbolic.
set(CMAKE_ENABLE_EXPORTS ON)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
                    -Werror)
add_compile_definitions(_FILE_OFFSET_BITS=64)
if(CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=lld)
else()
  add_link_options(-fuse-ld=mold)
endif()

if(RAVELUND_SANITIZE)
  add_compile_options(-fsanitize=${RAVELUND_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${RAVELUND_SANITIZE})
else()
  # A call against the order of the layers fails the link. Sanitized libraries leave their runtime to the program.
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

find_package(PkgConfig REQUIRED)
