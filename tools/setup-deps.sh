#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and fetches Debian's zlib source (for minizip's unzip on mingw) under build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

pkgs=(cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
      libz-mingw-w64-dev zlib1g-dev libminizip-dev libpng-dev googletest
      wine wine64 xvfb xauth xdotool imagemagick fonts-wqy-microhei liblnk-utils unzip zip
      librsvg2-bin dpkg-dev clang libclang-rt-14-dev locales)

# The product build (i686) runs under the 32-bit Wine loader, which this kernel runs through
# qemu-user (tools/wine32-binfmt.sh registers it): wine32 comes from the i386 architecture.
pkgs+=(qemu-user-static binfmt-support wine32:i386)
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Wine takes code page 936 from LC_ALL; the Linux side needs the locale too.
locale -a 2>/dev/null | grep -qix 'zh_CN.utf8' || localedef -i zh_CN -f UTF-8 zh_CN.UTF-8

# Debian's zlib source and the newer qemu come through a private apt configuration under
# build/, so the system's own lists stay untouched. Its entries mirror the machine's own package
# entries (its mirror or proxy, its suites and components), as apt itself reads them from
# sources.list and the .sources files: no host is named here.
src="$root/build/deps"
machine_entries() {
  apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Target-Of: deb' |
    awk '$1 == "deb" && !seen[$2 " " $3 " " $4]++ { print $2 " " $3 " " $4 }'
}
# private_apt <name> <list lines...>: sets aptopts to a private configuration under
# build/deps/<name> holding those entries, and updates it.
private_apt() {
  local dir="$src/$1"; shift
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
  printf '%s\n' "$@" > "$dir/sources.list"
  aptopts=(-o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
           -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" -o APT::Sandbox::User=root)
  apt-get "${aptopts[@]}" update -qq
}

if [ ! -f "$src/zlib/contrib/minizip/unzip.c" ]; then
  mapfile -t lines < <(machine_entries | sed 's/^/deb-src /')
  if ((${#lines[@]} == 0)); then
    echo "setup: this machine's apt configuration has no deb entry to take the zlib source from" >&2
    exit 1
  fi
  echo "setup: zlib source from:"; printf '  %s\n' "${lines[@]}"
  private_apt apt "${lines[@]}"
  # The newest version first; a mirror may list a version whose files it does not hold.
  dsc=""
  for v in $(apt-cache "${aptopts[@]}" showsrc zlib | sed -n 's/^Version: //p' | sort -urV); do
    rm -rf "$src/dl" && mkdir -p "$src/dl"
    if (cd "$src/dl" && apt-get "${aptopts[@]}" source --download-only "zlib=$v" >/dev/null 2>&1); then
      dsc=$(ls "$src"/dl/zlib_*.dsc) && break
    fi
    echo "setup: zlib $v cannot be fetched from these entries; trying an older version"
  done
  [ -n "$dsc" ] || { echo "setup: no version of the zlib source could be fetched" >&2; exit 1; }
  echo "setup: zlib source $(basename "$dsc")"
  rm -rf "$src/zlib-extract" && mkdir -p "$src/zlib-extract"
  (cd "$src/zlib-extract" && dpkg-source --no-check -x "$dsc" zlib >/dev/null)
  rm -rf "$src/zlib" && mv "$src/zlib-extract/zlib" "$src/zlib" && rm -rf "$src/zlib-extract"
fi
# The 32-bit Wine loader runs through qemu-user on this kernel. The qemu of Debian 12 (7.2)
# spends about a minute of processor time on every 32-bit Wine process, the one of its
# backports (10.0) a second or so (measured: `wine cmd /c echo` in a booted 32-bit prefix,
# 7 min 52 s against 3.5 s). Its static qemu-i386 is taken out of the package into
# build/deps/qemu; tools/wine32-binfmt.sh registers it for the 32-bit run only.
qemu="$src/qemu/qemu-i386"
if [ ! -x "$qemu" ]; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  mapfile -t lines < <(machine_entries | awk -v s="$codename" '$2 == s { print "deb " $1 " " s "-backports " $3 }')
  fetched=""
  if [ -n "$codename" ] && ((${#lines[@]})) && private_apt apt-backports "${lines[@]}" 2>/dev/null; then
    rm -rf "$src/qemu-dl" && mkdir -p "$src/qemu-dl"
    if (cd "$src/qemu-dl" && apt-get "${aptopts[@]}" download "qemu-user/$codename-backports" >/dev/null 2>&1); then
      dpkg-deb -x "$src"/qemu-dl/qemu-user_*.deb "$src/qemu-dl/x"
      if [ -x "$src/qemu-dl/x/usr/bin/qemu-i386" ]; then
        mkdir -p "$src/qemu" && cp "$src/qemu-dl/x/usr/bin/qemu-i386" "$qemu"
        fetched="$(basename "$src"/qemu-dl/qemu-user_*.deb)"
      fi
    fi
    rm -rf "$src/qemu-dl"
  fi
  if [ -n "$fetched" ]; then
    echo "setup: qemu-i386 from $fetched"
  else
    echo "setup: note: no qemu-user from $codename-backports; the 32-bit run falls back to" \
         "$(command -v qemu-i386-static || echo qemu-i386-static), about a minute per Wine process" >&2
  fi
fi
echo "setup: dependencies ready"
