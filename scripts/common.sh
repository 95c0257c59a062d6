# Shared by ./run, ./test, ./bench and the scripts beside this file.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The web engine refuses to start its own sandbox as root.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's counterparts of: ${missing[*]}" >&2
        return 0
    fi
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    local folder=$root/build
    [ "$preset" = default ] || folder+=-$preset
    # Once configured, the build configures itself again when it has to.
    [ -f "$folder/build.ninja" ] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null)
    (cd "$root" && cmake --build --preset "$preset" ${1:+--target "$@"}) >&2
}

# Runs a command on a virtual display of its own.
on_virtual_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1600x1400x24 -nolisten tcp' "$@"
}
