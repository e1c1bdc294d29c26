# Every third-party library, each from Debian. scripts/packages.txt lists the packages that hold them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL 7.87 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Glslang REQUIRED IMPORTED_TARGET glslang)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Spng REQUIRED IMPORTED_TARGET spng)

# Of OpenEXR only its core, in C, reads: it is the part made for files from strangers, and needs no C++ libraries.
pkg_check_modules(OpenEXR REQUIRED OpenEXR)
pkg_get_variable(OpenEXR_SUFFIX OpenEXR libsuffix)
find_library(OpenEXRCore_LIBRARY NAMES OpenEXRCore${OpenEXR_SUFFIX} OpenEXRCore HINTS ${OpenEXR_LIBRARY_DIRS}
             REQUIRED)
add_library(Debian::OpenEXRCore UNKNOWN IMPORTED)
set_target_properties(Debian::OpenEXRCore PROPERTIES IMPORTED_LOCATION ${OpenEXRCore_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES "${OpenEXR_INCLUDE_DIRS}")

# These come with no description of their own that CMake could use. That of glslang's CMake names its programs too,
# which come in another package, so its pkg-config file serves; that leaves out the default limits.
foreach(name Detour DetourCrowd glslang-default-resource-limits Recast stb tinyexr tinygltf)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    add_library(Debian::${name} UNKNOWN IMPORTED)
    set_target_properties(Debian::${name} PROPERTIES IMPORTED_LOCATION ${${name}_LIBRARY})
endforeach()

# The engine's glTF reader. The fuzzers see into it only when it is compiled with them, so the fuzz build compiles it
# from the header that Debian builds the shared library from; the tools, which are free of sanitizers, keep the
# library. Images reach the engine's reader as bytes alone, so it needs neither stb nor files of its own.
set(GltfReader Debian::tinygltf)
if(HOLLOWMERE_FUZZ)
    add_library(TinyGltfFromHeader STATIC ${PROJECT_SOURCE_DIR}/tests/fuzz/TinyGltf.cpp)
    target_compile_definitions(TinyGltfFromHeader PUBLIC TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE
                                                         PRIVATE TINYGLTF_NO_EXTERNAL_IMAGE)
    target_compile_options(TinyGltfFromHeader PRIVATE -w)
    target_link_libraries(TinyGltfFromHeader PRIVATE nlohmann_json::nlohmann_json)
    set(GltfReader TinyGltfFromHeader)
endif()
