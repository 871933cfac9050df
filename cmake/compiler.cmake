set(MIRAVUNE_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Designated initialisers may leave members at their defaults.
add_compile_options(-Wno-missing-field-initializers)

# Tweens and effects must give the same pixels on every processor, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

# GCC 12 sees overlapping copies in plain `"text" + std::string` (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

if(MIRAVUNE_SANITIZERS)
  add_compile_options(-fsanitize=${MIRAVUNE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MIRAVUNE_SANITIZERS})
endif()

# A program loads only the shared libraries that it really calls.
add_link_options(LINKER:--as-needed)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
