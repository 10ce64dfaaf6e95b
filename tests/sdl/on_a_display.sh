#!/bin/sh
# on_a_display.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual display of its own.
# Xvfb picks a free display itself (-displayfd), so runs at once never share one, as they can
# with xvfb-run -a, which looks for a free lock file and then starts the server.
size=$1; shift
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/ready" || exit 1
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/ready" 2>"$dir/xvfb.log" &
server=$!
read -r display <"$dir/ready"
if [ -z "$display" ]; then
  echo "on_a_display: the virtual display did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
