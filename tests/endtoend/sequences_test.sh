#!/usr/bin/env bash
# The shared click sequences on the Linux window: the files each leaves are the expected ones.
#   usage: sequences_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/sequences.sh"
play_sequences "$program"
exit $failures
