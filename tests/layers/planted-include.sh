#!/usr/bin/env bash
# The layer check refuses what it is there to refuse: on a copy of the tree
# it passes, then fails once a units/ file includes a console/ header, and
# fails once a lower layer includes a higher one.
# usage: planted-include.sh SOURCE_ROOT
set -u
root=${1:?usage: planted-include.sh SOURCE_ROOT}
check=$root/tests/layers/include-order.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CopyTree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    for folder in console format data units convert help dialogue app; do
        cp -R "$root/$folder" "$work/tree/$folder"
    done
}

status=0
CopyTree
if ! bash "$check" "$work/tree" > /dev/null; then
    echo "the copy of the tree fails the check before anything is planted"
    status=1
fi
plants=("units/UnitParser.cpp:console/Console.h" "units/UnitReading.h:console/Cp437.h"
        "format/ResultFormatting.h:dialogue/DialogueState.h" "convert/Temperature.cpp:help/HelpPages.h")
for plant in "${plants[@]}"; do
    CopyTree
    file=${plant%%:*}
    header=${plant#*:}
    printf '#include "%s"\n' "$header" >> "$work/tree/$file"
    if output=$(bash "$check" "$work/tree"); then
        echo "$file including $header passes the check"
        status=1
    elif [[ $output != *"$file includes $header"* ]]; then
        echo "$file including $header fails the check without naming it: $output"
        status=1
    fi
done
exit $status
