#!/usr/bin/env bash
# Fetches the font Fira Sans (SIL Open Font License), which the windows and the reports use, into
# resources/fonts/fira-sans: a pinned version of the npm package @fontsource/fira-sans. Each face's
# Latin and Latin-extended subsets are merged into one file (FiraSans-<face>.woff), which the build
# embeds. The package and the files made from it are checked against their known checksums
# (fira-sans.sha256 beside this script): the same package always gives the same files. Does nothing
# when the files there have those checksums.
# Usage: fetch-fonts.sh                   fetch into resources/fonts/fira-sans
#        fetch-fonts.sh --package         print the pinned package
#        fetch-fonts.sh --merge ARCHIVE FOLDER
#                                         make the files in FOLDER from the package's archive
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
package=@fontsource/fira-sans@5.2.7
archive_name=fontsource-fira-sans-5.2.7.tgz
sums=$tools/fira-sans.sha256
target=$tools/../resources/fonts/fira-sans
# npm alone may retry for minutes without a network, and say nothing while a name server drops
# its questions: one try, and every npm step within one bound for the whole fetch.
fetch_limit_s=40
declare -A faces=([Regular]=400-normal [Italic]=400-italic [Bold]=700-normal [BoldItalic]=700-italic)

# check_made FOLDER SHA256SUM_OPTION: the files made from the package are there, as they should be.
check_made() { (cd "$1" 2>/dev/null && grep -v " $archive_name\$" "$sums" | sha256sum --check "$2"); }
sum_of() { sha256sum <"$1" | cut -d' ' -f1; }

merge() {
    local archive=$1 folder=$2 unpacked=$work/unpacked
    if [ "$(sum_of "$archive")" != "$(grep " $archive_name\$" "$sums" | cut -d' ' -f1)" ]; then
        echo "error: $archive is not the package $package it should be" >&2
        return 1
    fi
    mkdir -p "$unpacked"
    tar -xzf "$archive" -C "$unpacked"
    mkdir -p "$folder"
    for face in "${!faces[@]}"; do
        /usr/bin/python3 "$tools/merge_font_subsets.py" "$folder/FiraSans-$face.woff" \
            "$unpacked/package/files/fira-sans-latin-${faces[$face]}.woff" \
            "$unpacked/package/files/fira-sans-latin-ext-${faces[$face]}.woff"
    done
    cp "$unpacked/package/LICENSE" "$folder/LICENSE"
    if ! check_made "$folder" --quiet >&2; then
        echo "error: the files made from $package differ from the known ones in $sums" \
             "(made with Debian 12's python3-fonttools: see tools/install-deps.sh)" >&2
        return 1
    fi
}

# npm_until DEADLINE ARGUMENTS...: runs npm, ended when the shell's SECONDS reach DEADLINE.
npm_until() {
    local left=$(($1 - SECONDS))
    [ "$left" -gt 0 ] || return 124
    timeout --kill-after=5 "$left" npm --no-update-notifier "${@:2}"
}

fetch() {
    local deadline=$((SECONDS + fetch_limit_s)) registry
    registry=$(npm_until "$deadline" config get registry) || registry="npm's registry"
    echo "Fetching $package from $registry (at most $fetch_limit_s s)"
    if ! (cd "$work" && npm_until "$deadline" pack --silent --prefer-offline --fetch-retries=0 \
            --fetch-timeout=$((fetch_limit_s * 1000)) "$package" >/dev/null); then
        cat >&2 <<MESSAGE
error: could not fetch $package from $registry within $fetch_limit_s s.
Connect this machine to the network (or name a reachable registry or proxy: npm config set
registry URL / npm config set proxy URL) and run tools/fetch-fonts.sh again; or copy the
folder resources/fonts/fira-sans of another checkout that has the fonts.
MESSAGE
        return 1
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case "${1:-}" in
--package)
    echo "$package"
    ;;
--merge)
    merge "$2" "$3"
    ;;
"")
    check_made "$target" --status && exit 0
    fetch
    merge "$work/$archive_name" "$work/fonts"
    rm -rf "$target"
    mkdir -p "$(dirname "$target")"
    cp -r "$work/fonts" "$target"
    echo "Fira Sans fetched into resources/fonts/fira-sans"
    ;;
*)
    sed -n '/^# Usage/,/^set /p' "$0" | sed '$d' >&2
    exit 2
    ;;
esac
