find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(BZip2 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

# What only the engine's back end may use.
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer librsvg-2.0 pangocairo fontconfig vorbisfile x11 xext pixman-1)
# Only their headers: the game loads libav when it first decodes with it, and libcurl with the first request.
pkg_check_modules(Loaded REQUIRED libavformat libavcodec libavutil libswscale libcurl)
find_library(LITEHTML litehtml REQUIRED)
