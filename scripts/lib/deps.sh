# Debian packages the build, the tests and the run script need.
# Sourced by test.sh and run.sh; installs only what is missing.

TERVIX_PACKAGES=(
  cmake ninja-build g++ lld ccache pkg-config make
  qt6-base-dev libgl-dev
  libpq-dev postgresql-15 postgresql-client-15
  libssl-dev openssl libcurl4-openssl-dev libzip-dev libpugixml-dev
  libxlsxwriter-dev libzint-dev libjpeg-dev libgmp-dev python3-xlwt
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  xvfb xauth zip unzip procps iproute2 util-linux xdg-utils libglib2.0-bin python3 qt6-image-formats-plugins
  qt6-translations-l10n qt6-pdf-dev qt6-charts-dev libqt6opengl6-dev poppler-utils python3-openpyxl zbar-tools libzxing-dev
  libvmime-dev libical-dev python3-aiosmtpd python3-cryptography libxml2-utils libemail-outlook-message-perl
  libcups2-dev cups-ipp-utils dbus-daemon valgrind
)

tervix_missing_packages() {
  local p missing=()
  for p in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

tervix_install_deps() {
  local missing
  missing=$(tervix_missing_packages "${TERVIX_PACKAGES[@]}" "$@")
  if [ -n "$missing" ]; then
    echo "== installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
  fi
}

tervix_configure_ccache() {
  local root=$1
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
}

# The options the build is configured with, one list for the test and the run
# scripts, so that a clone built by either finds the other's objects in the
# compiler cache: warnings as errors when TERVIX_WERROR=ON or CI=true, debug
# information as TERVIX_DEBUG_INFO says (default none).
tervix_build_options() {
  local werror=${TERVIX_WERROR:-OFF}
  [ "${CI:-}" = true ] && werror=ON
  echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVIX_WERROR=$werror -DTERVIX_DEBUG_INFO=${TERVIX_DEBUG_INFO:-none}"
}
