#!/usr/bin/env bash
# Every #include of the program's own code stays in its folder or runs down
# the layer order, lowest first:
#
#   console  format  data  units  convert  help  dialogue  app
#
# The unit layer reads and returns: it includes nothing of the console,
# though the console is below it.
# usage: include-order.sh SOURCE_ROOT
set -u
root=${1:?usage: include-order.sh SOURCE_ROOT}
layers=(console format data units convert help dialogue app)
# Folder pairs "from:to" whose includes are refused whatever the order.
kept_apart=(units:console)

declare -A level
for i in "${!layers[@]}"; do
    level[${layers[$i]}]=$i
done

# The layer of a file or included header, by its path from the root.
LevelOf() {
    local path=$1
    if [[ -n ${level[${path%%/*}]+set} ]]; then
        echo "${level[${path%%/*}]}"
    else
        echo unknown
    fi
}

status=0
checked=0
for folder in "${layers[@]}"; do
    for file in "$root/$folder"/*.cpp "$root/$folder"/*.h; do
        [[ -e $file ]] || continue
        checked=$((checked + 1))
        name=${file#"$root"/}
        own=$(LevelOf "$name")
        while IFS= read -r included; do
            target=$(LevelOf "$included")
            if [[ $target == unknown ]]; then
                echo "$name includes $included, which is in no layer"
                status=1
            elif ((target > own)); then
                echo "$name includes $included, up the layer order"
                status=1
            elif [[ " ${kept_apart[*]} " == *" $folder:${included%%/*} "* ]]; then
                echo "$name includes $included, which $folder/ keeps apart from"
                status=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
    done
done
if ((checked == 0)); then
    echo "no source files under $root"
    exit 1
fi
exit $status
