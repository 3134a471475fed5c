#!/usr/bin/env bash
# scripts/check-includes on small trees: a down include passes; an include up or across
# levels, two files including each other's header and a folder with no level fail with
# their message; an allowed entry passes, and an allowed entry the tree no longer has fails.
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree: finance/payables/J.cpp (and J.h) include platform/ui/Dialogs.h; each case adds to it.
base() {
  rm -rf "$work/t"
  mkdir -p "$work/t/platform/ui" "$work/t/finance/payables" "$work/t/invoicing" "$work/t/scripts"
  echo '#pragma once' > "$work/t/platform/ui/Dialogs.h"
  printf '#pragma once\n#include "platform/ui/Dialogs.h"\n' > "$work/t/finance/payables/J.h"
  printf '#include "finance/payables/J.h"\n#include <QWidget>\n#include "J.moc"\n' > "$work/t/finance/payables/J.cpp"
  echo '#pragma once' > "$work/t/invoicing/N.h"
  : > "$work/t/scripts/check-includes.allow"
}

# expect NAME RC STDERR: the check on the tree exits RC and says exactly STDERR.
expect() {
  local err rc=0
  err=$(python3 "$check" "$work/t" 2>&1 >/dev/null) || rc=$?
  if [ "$rc" != "$2" ] || [ "$err" != "$3" ]; then
    echo "FAIL $1: exit $rc, said:"; echo "$err"; echo "expected exit $2:"; echo "$3"
    failures=$((failures + 1))
  fi
}

base
expect "down include" 0 ""

base
echo '#include "invoicing/N.h"' >> "$work/t/finance/payables/J.cpp"
expect "up include" 1 "finance/payables/J.cpp includes invoicing/N.h: finance (level 4) may not include invoicing (level 6)"

base
mkdir -p "$work/t/frame" "$work/t/database"
echo '#pragma once' > "$work/t/frame/F.h"
echo '#include "frame/F.h"' > "$work/t/database/D.cpp"
expect "across one level" 1 "database/D.cpp includes frame/F.h: database (level 1) may not include frame (level 1)"

base
printf '#pragma once\n' > "$work/t/finance/payables/P.h"
printf '#include "finance/payables/P.h"\n#include "J.h"\n' > "$work/t/finance/payables/P.cpp"
echo '#include "finance/payables/P.h"' >> "$work/t/finance/payables/J.cpp"
expect "pair" 1 "finance/payables/J and finance/payables/P include each other's header"
echo 'pair finance/payables/P finance/payables/J # old debt' > "$work/t/scripts/check-includes.allow"
expect "allowed pair" 0 ""
echo 'arrow finance/payables/J.cpp -> invoicing/N.h' >> "$work/t/scripts/check-includes.allow"
expect "allowed arrow gone" 1 "allowed arrow finance/payables/J.cpp -> invoicing/N.h is gone: take it out of check-includes.allow"

base
echo 'pair finance/payables/J finance/payables/P' > "$work/t/scripts/check-includes.allow"
expect "allowed pair gone" 1 "allowed pair finance/payables/J finance/payables/P is gone: take it out of check-includes.allow"

base
mkdir -p "$work/t/extras" "$work/t/build/extras"
echo '#include "platform/ui/Dialogs.h"' > "$work/t/extras/X.cpp"
touch "$work/t/build/CMakeCache.txt"
echo '#include "invoicing/N.h"' > "$work/t/build/extras/moc_X.cpp"
expect "folder with no level" 1 "extras/ holds sources but has no level in scripts/check-includes"

base
echo 'pair finance/payables/J' > "$work/t/scripts/check-includes.allow"
expect "bad entry" 2 "check-includes: $work/t/scripts/check-includes.allow:1: not an entry: pair finance/payables/J"

[ "$failures" -eq 0 ] && echo "all cases pass"
exit "$failures"
