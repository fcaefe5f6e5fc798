find_package(PkgConfig REQUIRED)
foreach(package fmt glm nlohmann_json CLI11 GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()

add_library(Math INTERFACE)
target_link_libraries(Math INTERFACE glm::glm)
target_compile_definitions(Math INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# These stay inside the engine's and the host's .cpp files.
pkg_check_modules(EnginePackages REQUIRED IMPORTED_TARGET sqlite3 tinygltf stb freetype2 libutf8proc vorbisfile)
pkg_check_modules(Bullet REQUIRED bullet)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(EngineDependencies INTERFACE)
target_include_directories(EngineDependencies SYSTEM INTERFACE ${Bullet_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(EngineDependencies INTERFACE PkgConfig::EnginePackages nlohmann_json::nlohmann_json
                                                   BulletCollision LinearMath Recast Detour DetourCrowd)

pkg_check_modules(HostPackages REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal libcurl stb)
add_library(HostDependencies INTERFACE)
target_link_libraries(HostDependencies INTERFACE PkgConfig::HostPackages)
