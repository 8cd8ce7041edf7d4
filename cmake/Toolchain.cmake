# Compiler settings shared by every target, and the helpers that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEV "-g1")

# Thin archives only list their objects, so relinking after an edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Prefabs name only the settings they change, hence no warning for the rest. The three that follow misfire inside
# g++ 12's own library when optimising, and clang (which builds the fuzzers) finds that library using its own
# deprecated helpers. Fused multiply-adds would make a seed play differently on ARM.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
    $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds> $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>
    -ffp-contract=off)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS FMT_SHARED)

set(RANCH_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(RANCH_SANITIZE)
    add_compile_options(-fsanitize=${RANCH_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${RANCH_SANITIZE})
endif()

set(RANCH_PRECOMPILED <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(ranch_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# ranch_library(name FOLDERS ... [LINKS ...] [EXCEPT file ...] [HOT]): a library of every source under the folders
# but those named, such as a program's main. HOT code is optimised in development builds too.
function(ranch_library name)
    cmake_parse_arguments(ARG "HOT" "" "FOLDERS;LINKS;EXCEPT" ${ARGN})
    ranch_sources(sources ${ARG_FOLDERS})
    foreach(file ${ARG_EXCEPT})
        list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
    endforeach()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${RANCH_PRECOMPILED})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Dev>:-O1>)
    endif()
endfunction()

# ranch_program(name FOLDERS ... LINKS ... [PRECOMPILE ...]): a program of every source under the folders.
function(ranch_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;PRECOMPILE" ${ARGN})
    ranch_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    if(ARG_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${ARG_PRECOMPILE})
    endif()
endfunction()

# ranch_messages(name FOLDER src/...): a library of the message classes of the schema files in the folder, included
# as if they lay beside them. They are generated without reflection, which makes them much quicker to compile.
function(ranch_messages name)
    cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/${ARG_FOLDER})
    set(output ${CMAKE_BINARY_DIR}/${ARG_FOLDER})
    file(GLOB schemas CONFIGURE_DEPENDS ${folder}/*.proto)
    foreach(schema ${schemas})
        cmake_path(GET schema STEM stem)
        list(APPEND generated ${output}/${stem}.pb.cc ${output}/${stem}.pb.h)
    endforeach()
    file(MAKE_DIRECTORY ${output})
    add_custom_command(OUTPUT ${generated} DEPENDS ${schemas}
        COMMAND protobuf::protoc --proto_path=${folder} --cpp_out=lite:${output} ${schemas})
    add_library(${name} STATIC ${generated})
    target_include_directories(${name} INTERFACE ${CMAKE_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
endfunction()
