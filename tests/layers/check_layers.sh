#!/usr/bin/env bash
# Checks that every folder's library keeps to its layer:
#
#  - an include names the folder itself or a folder whose library it links,
#    directly or through what that links;
#  - a library that reaches no Qt library includes no Qt header;
#  - a symbol the library needs and does not define is not defined by one of
#    the program's libraries that it does not link (a symbol of Qt or the
#    system is the business of the final link);
#  - no circle of includes: taking a header and its source file as one unit,
#    no unit reaches itself through the units it includes.
#
#   check_layers.sh SOURCE_DIR NM FOLDER=LIBRARY_FILE=LINKED,LINKED... ...
#
# FOLDER's library is sorvane_FOLDER; LINKED are the entries of its link
# line (other names than the folders' libraries are ignored).
set -euo pipefail
source_dir=$1
nm=$2
shift 2

declare -A file links
folders=()
for entry in "$@"; do
    IFS='=' read -r folder lib linked <<<"$entry"
    folders+=("$folder")
    file[$folder]=$lib
    links[$folder]=$linked
done

# The folders that FOLDER's library reaches, itself included.
reach() {
    local -A seen=()
    local todo=("$1") f dep
    while ((${#todo[@]})); do
        f=${todo[0]}
        todo=("${todo[@]:1}")
        [[ -n ${seen[$f]:-} ]] && continue
        seen[$f]=1
        IFS=',' read -ra deps <<<"${links[$f]:-}"
        for dep in "${deps[@]}"; do
            dep=${dep#sorvane_}
            [[ -n ${file[$dep]:-} && -z ${seen[$dep]:-} ]] && todo+=("$dep")
        done
    done
    printf '%s\n' "${!seen[@]}"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Symbols each library defines (any kind), strongly defines (text, data,
# read-only data, bss: not the weak copies of inline functions and templates
# that many libraries hold), and needs from elsewhere.
for f in "${folders[@]}"; do
    "$nm" -g --defined-only "${file[$f]}" 2>/dev/null | awk 'NF == 3 {print $3}' | sort -u >"$work/$f.all"
    "$nm" -g --defined-only "${file[$f]}" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u >"$work/$f.strong"
    "$nm" -u "${file[$f]}" 2>/dev/null | awk '$1 == "U" {print $2}' | sort -u | comm -23 - "$work/$f.all" >"$work/$f.needs"
done

faults=0
for f in "${folders[@]}"; do
    mapfile -t reached < <(reach "$f")
    declare -A in_reach=()
    for r in "${reached[@]}"; do in_reach[$r]=1; done

    qt=0
    for r in "${reached[@]}"; do [[ ,${links[$r]}, == *,Qt6::* ]] && qt=1; done

    # Includes of the library's own sources (the folder's files, not its
    # subfolders).
    for src in "$source_dir/$f"/*.h "$source_dir/$f"/*.cpp; do
        [[ -e $src ]] || continue
        if ((!qt)) && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$src"; then
            echo "$f/${src##*/} includes a Qt header, and sorvane_$f links no Qt"
            faults=$((faults + 1))
        fi
        while IFS= read -r target; do
            [[ -n ${file[$target]:-} && -z ${in_reach[$target]:-} ]] || continue
            echo "$f/${src##*/} includes $target/, whose library sorvane_$f does not link"
            faults=$((faults + 1))
        done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1|p' "$src" | sort -u)
    done

    # Symbols.
    for other in "${folders[@]}"; do
        [[ -n ${in_reach[$other]:-} ]] && continue
        while IFS= read -r sym; do
            echo "sorvane_$f needs $(c++filt "$sym" 2>/dev/null || echo "$sym"), defined in sorvane_$other, which it does not link"
            faults=$((faults + 1))
        done < <(comm -12 "$work/$f.needs" "$work/$other.strong")
    done
    unset in_reach
done

# Circles of includes, by tsort's loop report.
for f in "${folders[@]}"; do
    for src in "$source_dir/$f"/*.h "$source_dir/$f"/*.cpp; do
        [[ -e $src ]] || continue
        unit=$f/$(basename "${src%.*}")
        echo "$unit $unit"
        sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*/[A-Za-z0-9_]*\)\.h".*|\1|p' "$src" |
            while IFS= read -r target; do if [[ $target != "$unit" ]]; then echo "$unit $target"; fi; done
    done
done >"$work/includes"
if ! tsort "$work/includes" >/dev/null 2>"$work/loops"; then
    sed 's/^/includes: /' "$work/loops"
    faults=$((faults + 1))
fi

if ((faults)); then
    echo "$faults layer fault(s)"
    exit 1
fi
echo "every library keeps to its layer, with no circle of includes: ${folders[*]}"
