// The glTF reader itself, for the fuzz build only: every other build links Debian's shared library.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
