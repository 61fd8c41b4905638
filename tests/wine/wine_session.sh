# Wine for the Windows tests, sourced after tests/e2e/x_session.sh: a private
# prefix under the Windows build folder, made once per folder and shared by
# the tests (which CTest runs one at a time), and programs run in it.
#
# A prefix is created by wineboot, whose first start takes a few seconds and
# some hundred megabytes; the browser and .NET installers it would offer are
# switched off. "chinese" prefixes then get the CJK faces of a Chinese
# Windows through the registry; "bare" ones are left as a new user has them.

wine_env() {
    env WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" WINEARCH=win64 "$@"
}

# Sets WINEPREFIX to the prefix of this kind in the folder, creating it first
# if need be. The lock keeps two tests from creating it at once.
use_wine_prefix() {
    local folder=$1 kind=$2 source_dir=$3
    WINEPREFIX=$folder/wine-prefix-$kind
    export WINEPREFIX
    (
        flock 9
        [ -f "$WINEPREFIX/.made" ] && exit 0
        rm -rf "$WINEPREFIX"
        local started=$SECONDS
        DISPLAY= wine_env wine wineboot -i >"$work/wineboot.log" 2>&1 || exit 1
        if [ "$kind" = chinese ]; then
            python3 "$source_dir/tests/wine/chinese_fonts_reg.py" "$work/chinese_fonts.reg" || exit 1
            DISPLAY= wine_env wine reg import "$(wine_env winepath -w "$work/chinese_fonts.reg")" \
                >>"$work/wineboot.log" 2>&1 || exit 1
        fi
        wine_env wineserver -w
        note "made the $kind Wine prefix in $((SECONDS - started))s"
        touch "$WINEPREFIX/.made"
    ) 9>"$folder/wine-prefix-$kind.lock" || give_up "could not make the Wine prefix: $(cat "$work/wineboot.log")"
}

# Runs a Windows program in the prefix, on the X display.
wine_run() { wine_env DISPLAY="$DISPLAY" wine "$@"; }

# Ends what is left of Wine in the prefix: its server and any program.
end_wine() { [ -n "${WINEPREFIX:-}" ] && wine_env wineserver -k 2>/dev/null; true; }
