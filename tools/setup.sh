# shellcheck shell=bash
# What ./play, ./check and .ci/run share. Source it from the project's root.

step() { printf '\033[1m==> %s\033[0m\n' "$*"; }

# Installs those of packages.txt that are missing, through sudo unless we are root.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Install these packages as root, then try again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST-OPTION...]
run_tests() {
    local preset=$1
    shift
    step "Testing ($preset)"
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
