#!/usr/bin/env bash
# Fetches the font Fira Sans (SIL Open Font License), which the windows and the reports use, into
# resources/fonts/fira-sans: a pinned version of the npm package @fontsource/fira-sans, checked
# against its known checksum. Each face's Latin and Latin-extended subsets are merged into one file
# (FiraSans-<face>.woff), which the build embeds. Does nothing when the files are there already.
set -euo pipefail
cd "$(dirname "$0")/.."
version=5.2.7
sha256=944e6b1107f55816b5a3ac881aa4db364072533ba6a383c5e251e0fc6ccf67ca
target=resources/fonts/fira-sans
declare -A faces=([Regular]=400-normal [Italic]=400-italic [Bold]=700-normal [BoldItalic]=700-italic)

missing=0
for face in "${!faces[@]}"; do
    [ -f "$target/FiraSans-$face.woff" ] || missing=1
done
[ -f "$target/LICENSE" ] || missing=1
[ "$missing" -eq 1 ] || exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@fontsource/fira-sans@$version" >/dev/null)
archive="$work/fontsource-fira-sans-$version.tgz"
echo "$sha256  $archive" | sha256sum --check --quiet
tar -xzf "$archive" -C "$work"
mkdir -p "$target"
for face in "${!faces[@]}"; do
    subsets=()
    for subset in latin latin-ext; do
        subsets+=("$work/package/files/fira-sans-$subset-${faces[$face]}.woff")
    done
    /usr/bin/python3 tools/merge_font_subsets.py "$target/FiraSans-$face.woff" "${subsets[@]}"
done
cp "$work/package/LICENSE" "$target/LICENSE"
echo "Fira Sans $version fetched into $target"
