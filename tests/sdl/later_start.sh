#!/bin/sh
# later_start.sh PROGRAM FOLDER ASSETS: a later start finds its first frames' pictures in the
# cache on disk and never loads SDL_image. The earlier start runs four virtual seconds, past the
# loading overlay and the menu's rise, so it has shown every picture the later start's first
# frames can show. Each step says what failed and shows the program's words.
game=$1 dir=$2 assets=$3
rm -rf "$dir" && mkdir -p "$dir" || exit 1
export XDG_CACHE_HOME="$dir/cache" SDL_RENDER_DRIVER=software
run() {
  "$game" --scene menu --mute --assets-dir "$assets" --window 640x480 --data-dir "$dir/data" --measure-frames "$1"
}
if ! run 240 >"$dir/first.txt" 2>&1; then
  echo "the first start failed:"; cat "$dir/first.txt"; exit 1
fi
if ! LD_DEBUG=files run 2 >"$dir/later.txt" 2>"$dir/loaded.txt"; then
  echo "the later start failed:"; cat "$dir/later.txt"; grep -v 'file=\|^ *[0-9]*: *$' "$dir/loaded.txt"; exit 1
fi
grep -q 'SDL2_ttf' "$dir/loaded.txt" || { echo "the loader's list names no SDL2_ttf: LD_DEBUG did not work"; exit 1; }
if grep -q 'SDL2_image' "$dir/loaded.txt"; then
  echo "the later start loaded SDL_image; the cache holds:"; ls -l "$dir/cache/silabeo/pictures" 2>&1
  echo "the first start said:"; cat "$dir/first.txt"; exit 1
fi
