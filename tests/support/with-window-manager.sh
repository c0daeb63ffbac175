#!/bin/sh
# Runs a test program under IceWM on the display it is given: like a user's desktop, the window
# manager keeps windows within its work area (the screen less its task bar). The program starts
# once the work area is published, so the toolkit sees it from its first look.
set -u
config=$(mktemp -d)
ICEWM_PRIVCFG="$config" icewm >"$config/log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; rm -rf "$config"' EXIT
tries=0
until xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "with-window-manager: IceWM did not start" >&2
    cat "$config/log" >&2
    exit 1
  fi
  sleep 0.1
done
"$@"
