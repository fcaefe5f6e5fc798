function(cafe_precompile target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/Engine/Engine.h ${ARGN})
endfunction()

# Every .cpp file under a folder but main.cpp. Object libraries, because components register themselves and a linker
# would drop them from an archive.
function(cafe_library name folder)
  cmake_parse_arguments(arg "" "EXCEPT" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  cafe_precompile(${name})
  # The debug preset leaves the game unoptimised, which compiles quickly; the engine under it stays playable.
  if(name MATCHES "^(Engine|Host)$")
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
  endif()
endfunction()

function(cafe_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
