#!/bin/bash
# The Debian package, made by CPack from the build folder: it holds what the
# install rule installs, byte for byte but the stripped program, its control
# fields name the libraries and fonts the program needs, and lintian finds
# nothing worse than informational notes.
#
#   package_test.sh ROOT BUILD_DIR OUT_DIR VERSION
#
# ROOT holds the install rule's files under DESTDIR with prefix /usr.
set -u

root=$1 build=$2 out=$3 version=$4
failures=0

fail() {
    failures=$((failures + 1))
    echo "FAIL: $*"
}

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { echo "FAIL: cpack: $(cat "$out/cpack.log")"; exit 1; }
package=$(ls "$out"/*.deb)
[ "$(wc -l <<<"$package")" -eq 1 ] || { echo "FAIL: cpack made '$package'"; exit 1; }

# ---- the contents --------------------------------------------------------------

# Everything but folders, as ./usr/... paths.
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sort >"$out/package-files"
(cd "$root" && find . ! -type d | sort) >"$out/installed-files"
diff -u "$out/installed-files" "$out/package-files" >"$out/files.diff" ||
    fail "the package and the install rule differ in files:"$'\n'"$(cat "$out/files.diff")"

dpkg-deb -x "$package" "$out/unpacked"
while read -r file; do
    [ "$file" = ./usr/bin/quilane ] && continue
    cmp -s "$root/$file" "$out/unpacked/$file" || fail "$file differs from the installed one"
done <"$out/installed-files"
"$out/unpacked/usr/bin/quilane" --version >/dev/null || fail "the packaged program does not run"

# ---- the control fields ----------------------------------------------------------

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = quilane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
# The toolkit's libraries from dpkg-shlibdeps, the fonts named by hand.
depends=", $(field Depends),"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 fonts-noto-cjk fonts-dejavu-core; do
    case $depends in
    *", $needed "* | *", $needed,"*) ;;
    *) fail "Depends lacks $needed: $(field Depends)" ;;
    esac
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "the description is a line or two: $(field Description)"

# ---- lintian -----------------------------------------------------------------------

# Informational notes stay (the build folder's flags, not dpkg-buildflags'):
# binary-has-unneeded-section, hardening-no-bindnow, hardening-no-fortify-functions.
lintian --fail-on error,warning "$package" >"$out/lintian.log" 2>&1 ||
    fail "lintian:"$'\n'"$(grep -v 'root privileges' "$out/lintian.log")"

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
