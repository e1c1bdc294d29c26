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
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)

# These come with no description of their own that CMake could use.
foreach(name Detour DetourCrowd Recast stb tinyexr tinygltf)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    add_library(Debian::${name} UNKNOWN IMPORTED)
    set_target_properties(Debian::${name} PROPERTIES IMPORTED_LOCATION ${${name}_LIBRARY})
endforeach()
