# Sourced by the windowed-play tools: a virtual X display for the window and the Debug program's
# sanitizer settings. Needs $display (":N"); sets $xvfb to the server it started (empty when the display
# was already up).
export DISPLAY=$display
xvfb=""
if [ ! -e "/tmp/.X11-unix/X${display#:}" ]; then
  Xvfb "$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
fi
# The Debug program checks for leaks at exit; the system's X, D-Bus, GL and SDL libraries leave some. Mesa's
# driver is loaded from the start so that it stays mapped to the end: unloaded, its blocks show as leaks
# from an unknown module that no suppression can name.
driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
[ -e "$driver" ] && export LD_PRELOAD=$driver
export LSAN_OPTIONS="suppressions=$PWD/tests/engine/Render/lsan-system.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
