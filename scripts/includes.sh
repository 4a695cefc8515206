#!/usr/bin/env bash
# Prints which folder of src/ includes which, with the number of include lines, as the edges of a
# graph: "from -> to  count". A folder's includes of its own files are left out. With --check it
# prints only the edges that run against the layers (each folder may include those below it) and
# fails when there is one.
#
#   bash scripts/includes.sh [--check] [TREE]      TREE defaults to this checkout
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
tree=${1:-"$(dirname "$0")/.."}
cd "$tree/src"
edges=$(grep -rEo '^#include "[a-z]+/' --include='*.h' --include='*.cpp' --include='*.in' . |
    sed -E 's|^\./([a-z]+)/[^:]*:#include "([a-z]+)/$|\1 \2|' |
    awk '$1 != $2 { n[$1 " -> " $2]++ } END { for (e in n) printf "%-24s %d\n", e, n[e] }' |
    sort)
if [ $check = 0 ]; then
    echo "$edges"
    exit 0
fi
# Each folder and the folders below it that it may include.
declare -A below=(
    [core]=""
    [physics]="core"
    [catalogue]="core"
    [selection]="catalogue core"
    [duty]="catalogue physics core"
    [calc]="selection duty catalogue physics core"
    [paint]="calc selection duty catalogue physics core"
    [ui]="paint calc selection duty catalogue physics core"
    [cli]="paint calc selection duty catalogue physics core"
    [app]="ui paint calc selection duty catalogue physics core"
)
wrong=$(echo "$edges" | while read -r from _ to _; do
    [ -n "$from" ] || continue
    case " ${below[$from]-} " in *" $to "*) ;; *) echo "$from -> $to" ;; esac
done)
if [ -n "$wrong" ]; then
    echo "includes against the layers:" >&2
    echo "$wrong" >&2
    exit 1
fi
