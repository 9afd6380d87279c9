# SPDX-License-Identifier: MIT
# Checks on an installed tree (ROOT/usr/...), shared by check-install and check-deb.
# Source it, then call check_tree ROOT WORK_DIR VERSION.

app_id=org.rechenstab.Rechenstab
programs=(sliderule foldedrule schoolrule rule-render)
icon_sizes=(64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The release number the build directory BUILD was configured with.
project_version() {
    sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"
}

man_pages() {
    local p
    for p in "${programs[@]}"; do
        echo "usr/share/man/man1/$p.1.gz"
        echo "usr/share/man/de/man1/$p.1.gz"
    done
}

# Width and height from a PNG's header.
png_size() {
    local -a b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$((b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3])) $((b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7]))"
}

expected_files() {
    local p s
    for p in "${programs[@]}"; do echo "usr/bin/$p"; done
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/applications/$app_id.Folded.desktop"
    echo "usr/share/applications/$app_id.Practice.desktop"
    echo "usr/share/applications/$app_id.School.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    for s in "${icon_sizes[@]}"; do echo "usr/share/icons/hicolor/${s}x$s/apps/$app_id.png"; done
    man_pages
    echo usr/share/doc/rechenstab/copyright
    echo usr/share/doc/rechenstab/changelog.Debian.gz
    echo usr/share/doc/rechenstab/changelog.gz
    echo usr/share/lintian/overrides/rechenstab
}

check_tree() {
    local root=$1 work=$2 version=$3
    local usr=$root/usr
    local metainfo=$usr/share/metainfo/$app_id.metainfo.xml

    # Nothing missing, nothing stray.
    local want have
    want=$(expected_files | sort)
    have=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
    [ "$want" = "$have" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$want") <(echo "$have"))"

    local p
    for p in "${programs[@]}"; do
        [ -x "$usr/bin/$p" ] || fail "$p is not executable"
        [ "$(head -c4 "$usr/bin/$p" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "$p is no ELF file"
    done

    # Launcher entries: valid, pointing at installed programs, an installed icon, and named by
    # the metainfo so that software centres launch them.
    local desktop found=0 out exec tryexec icon s
    for desktop in "$usr"/share/applications/*.desktop; do
        found=$((found + 1))
        out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
        [ -z "$out" ] || fail "desktop-file-validate $desktop: $out"
        exec=$(sed -n 's/^Exec=//p' "$desktop")
        tryexec=$(sed -n 's/^TryExec=//p' "$desktop")
        [ -x "$usr/bin/${exec%% *}" ] || fail "$desktop: Exec=$exec is not installed"
        [ -x "$usr/bin/$tryexec" ] || fail "$desktop: TryExec=$tryexec is not installed"
        icon=$(sed -n 's/^Icon=//p' "$desktop")
        for s in "${icon_sizes[@]}"; do
            [ -f "$usr/share/icons/hicolor/${s}x$s/apps/$icon.png" ] ||
                fail "$desktop: no ${s}x$s icon named $icon"
        done
        grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
            fail "the metainfo does not name $(basename "$desktop")"
    done
    [ "$found" -eq 4 ] || fail "expected four launcher entries, found $found"

    for s in "${icon_sizes[@]}"; do
        [ "$(png_size "$usr/share/icons/hicolor/${s}x$s/apps/$app_id.png")" = "$s $s" ] ||
            fail "the ${s}x$s icon has another size"
    done

    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    local binary
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
        [ -x "$usr/bin/$binary" ] || fail "the metainfo provides $binary, which is not installed"
    done
    # What a distribution's catalogue builder makes of the tree: it has to find the launchers
    # and an icon, and raise nothing.
    out=$(appstreamcli compose --no-net --no-color --print-report=full --prefix=/usr \
        --result-root="$work/compose" --origin=rechenstab "$root" 2>&1) ||
        fail "appstreamcli compose: $out"
    if grep -Eq '^ +[EWI]: ' <<<"$out"; then fail "appstreamcli compose: $out"; fi
    ls "$work"/compose/usr/share/swcatalog/icons/rechenstab/64x64/*.png >/dev/null 2>&1 ||
        fail "appstreamcli compose put no 64x64 icon into the catalogue"

    # Manual pages: each renders without a warning and names its program on its NAME line.
    local page name
    for page in $(man_pages); do
        out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
            "$root/$page" 2>&1 >/dev/null) || fail "man -l $page: $out"
        [ -z "$out" ] || fail "man -l $page warns: $out"
        name=$(lexgrog "$root/$page") || fail "lexgrog finds no NAME line in $page"
        grep -q ": \"$(basename "$page" .1.gz) - " <<<"$name" || fail "$page is named: $name"
        zcat "$root/$page" | grep -q "^\.TH .* \"Rechenstab $version\"" ||
            fail "$page does not say version $version"
    done
    # rule-render's pages have an entry for every option its --help names.
    local option language
    for language in "" de/; do
        page=$usr/share/man/${language}man1/rule-render.1.gz
        out=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
        for option in $("$usr/bin/rule-render" --help | grep -oE -- '--[a-z]+(-[a-z]+)*' | sort -u); do
            grep -qE -- "^ {7}(-h, )?$option( |\$)" <<<"$out" || fail "$page has no entry for $option"
        done
    done
    grep -q "^rechenstab ($version-" < <(zcat "$usr/share/doc/rechenstab/changelog.Debian.gz") ||
        fail "changelog.Debian.gz does not begin with version $version"

    # Each program names its version, and the windows explain themselves without a display.
    for p in "${programs[@]}"; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$p" --version 2>&1) ||
            fail "$p --version failed: $out"
        [ "$out" = "$p $version" ] || fail "$p --version printed: $out"
    done
    for p in sliderule foldedrule schoolrule; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$p" --help 2>&1) ||
            fail "$p --help failed: $out"
        grep -q "^Usage: $p" <<<"$out" || fail "$p --help printed: $out"
    done

    # The installed programs run: rule-render draws both rules ...
    # Read whole: grep -q would stop reading at the first line, and a long usage then ends in
    # SIGPIPE, which pipefail counts as a failure.
    out=$("$usr/bin/rule-render" --help) || fail "rule-render --help failed"
    grep -q '^Usage: rule-render' <<<"$out" || fail "rule-render --help printed: $out"
    for p in sliderule foldedrule; do
        "$usr/bin/rule-render" --program "$p" --out "$work/$p.png" >/dev/null ||
            fail "the installed rule-render cannot draw $p"
        read -r -a s < <(png_size "$work/$p.png")
        [ "${s[0]}" -gt 0 ] && [ "${s[1]}" -gt 0 ] || fail "rule-render drew an empty $p"
    done
    # ... and each window program starts and stays up until it is closed.
    local pid
    for p in sliderule foldedrule schoolrule; do
        QT_QPA_PLATFORM=offscreen "$usr/bin/$p" >"$work/$p.log" 2>&1 &
        pid=$!
        sleep 2
        kill -0 "$pid" 2>/dev/null || fail "the installed $p stopped by itself: $(cat "$work/$p.log")"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
}
