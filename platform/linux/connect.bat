#!/bin/sh
# Upload script: delivers an HMI project's binary to the panel.
# As shipped it delivers into the folder "delivered" of the line's own
# folder (UPLOAD_LINE_FOLDER, which the program sets: every technician may
# write there, unlike the program's folder); set target below to the panel.
#
#   connect.bat <binary folder> <binary file>
#
# The file name is taken inside the folder unless it is absolute. The binary
# is copied to the target below, checked byte for byte, and the script exits
# non-zero on any failure. The program hands over what its upload log
# records of the binary: UPLOAD_SIZE (bytes) and UPLOAD_SHA256 (lower-case
# hex); the delivered copy is checked against both.

# Where the binary goes: a folder, or the mount point of the panel's
# storage. Set it for the site here.
target="${UPLOAD_LINE_FOLDER:-}/delivered"

fail() {
    echo "connect.bat: $1" >&2
    exit "$2"
}

[ "$#" -eq 2 ] || fail "expected a binary folder and a binary file" 2
folder=$1
file=$2
[ -n "$file" ] || fail "no binary file given" 2
case $file in
    /*) binary=$file ;;
    *) binary=$folder/$file ;;
esac
[ -f "$binary" ] || fail "no binary at $binary" 3

[ -n "${UPLOAD_LINE_FOLDER:-}" ] || fail "no line folder given (UPLOAD_LINE_FOLDER): the program starts this script" 4
# One line a step, which the program shows while it waits.
echo "connect.bat: reaching the target $target"
mkdir -p -- "$target" || fail "cannot reach the target $target" 4
name=$(basename -- "$binary")
delivered=$target/$name
echo "connect.bat: copying $name"
cp -- "$binary" "$delivered.part" || fail "copying to $target failed" 5
mv -f -- "$delivered.part" "$delivered" || fail "copying to $target failed" 5
echo "connect.bat: checking the copy"
cmp -s -- "$binary" "$delivered" || fail "the delivered binary differs from $binary" 6
if [ -n "${UPLOAD_SIZE:-}" ]; then
    size=$(wc -c < "$delivered" | tr -d ' ')
    [ "$size" = "$UPLOAD_SIZE" ] \
        || fail "the delivered binary has $size bytes, the program read $UPLOAD_SIZE for the upload log" 7
    echo "connect.bat: the copy has the $size bytes the program read"
fi
if [ -n "${UPLOAD_SHA256:-}" ]; then
    if command -v sha256sum > /dev/null; then
        sum=$(sha256sum < "$delivered" | cut -d ' ' -f 1)
        [ "$sum" = "$UPLOAD_SHA256" ] \
            || fail "the delivered binary's SHA-256 is $sum, the program took $UPLOAD_SHA256 for the upload log" 7
        echo "connect.bat: the copy has the SHA-256 the program took"
    else
        echo "connect.bat: no sha256sum here: the SHA-256 is not checked"
    fi
fi
echo "connect.bat: delivered $binary to $delivered"
exit 0
