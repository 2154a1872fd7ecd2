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

# Debian's zlib source, through a private apt configuration under build/ so the
# system's source lists stay untouched.
src="$root/build/deps"
if [ ! -f "$src/zlib/contrib/minizip/unzip.c" ]; then
  mkdir -p "$src/apt/lists/partial" "$src/dl"
  # The source entries mirror the machine's own package entries (its mirror or proxy, its
  # suites and components), as apt itself reads them from sources.list and the .sources files.
  apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Target-Of: deb' |
    awk '$1 == "deb" && !seen[$2 " " $3 " " $4]++ { print "deb-src " $2 " " $3 " " $4 }' > "$src/apt/sources.list"
  if [ ! -s "$src/apt/sources.list" ]; then
    echo "setup: this machine's apt configuration has no deb entry to take the zlib source from" >&2
    exit 1
  fi
  echo "setup: zlib source from:"; sed 's/^/  /' "$src/apt/sources.list"
  aptopts=(-o Dir::Etc::SourceList="$src/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
           -o Dir::State::Lists="$src/apt/lists" -o Dir::Cache="$src/apt/cache" -o APT::Sandbox::User=root)
  mkdir -p "$src/apt/cache/archives/partial"
  apt-get "${aptopts[@]}" update -qq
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
echo "setup: dependencies ready"
