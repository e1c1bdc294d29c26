# The C++ files under the given folders. Adding a file to the project needs no edit here.
function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# What every target of the game shares. Only headers from outside the project are precompiled, so that editing one of
# ours never rebuilds more than includes it.
add_library(Common INTERFACE)
target_include_directories(Common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(Common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(Common INTERFACE fmt::fmt glm::glm)
set(COMMON_HEADERS
    <algorithm> <any> <array> <bit> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One top folder of src/, standing on the layer named after it. Classes register themselves, and nothing else may
# refer to them, so a program takes every object file of its layers and not only those that it calls.
function(add_layer name folder)
    glob_sources(sources ${folder})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_link_libraries(${name} PUBLIC Common ${ARGN})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
