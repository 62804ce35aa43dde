# Every library comes from Debian; packages.txt names the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# The PNG decoder; SDL_image reads the other kinds of picture.
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
# SDL's sound library on Linux, whose complaints the engine takes off the terminal.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(TinyXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Crypt REQUIRED IMPORTED_TARGET libxcrypt)
