#!/usr/bin/env bash
# scripts/setup against a fake package manager: a held lock is waited for and the
# installation goes on once it is released; a lock held past the limit fails with its
# message; any other failure is not retried.
set -u
setup=$1
# Without its own folder the fakes would land in the system's (a full disk once put them there).
work=$(mktemp -d) && [ -n "$work" ] && [ -d "$work" ] || { echo "SetupTest: no temporary folder" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

# One package is always missing.
cat > "$work/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
[ "$3" = "build-essential" ] && exit 1
echo -n "install ok installed"
FAKE
# Fails while the lock file says so (counting down), records every call.
cat > "$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >> "$FAKE_DIR/calls"
held=$(cat "$FAKE_DIR/held")
if [ "$held" = "other" ]; then
  echo "E: Unable to locate package build-essential" >&2
  exit 100
fi
if [ "$held" -gt 0 ]; then
  echo $((held - 1)) > "$FAKE_DIR/held"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
FAKE
cat > "$work/bin/sudo" <<'FAKE'
#!/usr/bin/env bash
exec "$@"
FAKE
chmod +x "$work/bin/"*
export FAKE_DIR=$work PATH="$work/bin:$PATH" TALVO_APT_LOCK_RETRY=0
failures=0
check() { # name, condition text, result
  if [ "$3" != 0 ]; then echo "FAIL: $1: $2"; failures=$((failures + 1)); fi
}

# Held for three calls: waited for, then update and install both run.
echo 3 > "$work/held"; : > "$work/calls"
TALVO_APT_LOCK_TIMEOUT=60 bash "$setup" > "$work/out" 2>&1; rc=$?
check "released lock" "exit 0, got $rc: $(cat "$work/out")" "$rc"
grep -q "install -y --no-install-recommends build-essential" "$work/calls"; check "released lock" "install ran" $?
[ "$(grep -c ' update$' "$work/calls")" -ge 1 ]; check "released lock" "update ran" $?
grep -q "DPkg::Lock::Timeout=" "$work/calls"; check "released lock" "apt-get asked to wait" $?
grep -q "waiting for another installation" "$work/out"; check "released lock" "says it waits" $?

# Never released: fails after the limit, with the reason.
echo 1000000 > "$work/held"; : > "$work/calls"
TALVO_APT_LOCK_TIMEOUT=1 TALVO_APT_LOCK_RETRY=0.2 bash "$setup" > "$work/out" 2>&1; rc=$?
[ "$rc" -ne 0 ]; check "held lock" "non-zero exit" $?
grep -q "stayed locked by another installation for 1s" "$work/out"; check "held lock" "message: $(tail -1 "$work/out")" $?
grep -q "install" "$work/calls"; [ $? -ne 0 ]; check "held lock" "no install after a failed update" $?

# Another failure stops at once.
echo other > "$work/held"; : > "$work/calls"
TALVO_APT_LOCK_TIMEOUT=60 bash "$setup" > "$work/out" 2>&1; rc=$?
[ "$rc" -eq 100 ]; check "other failure" "exit 100, got $rc" $?
[ "$(wc -l < "$work/calls")" -eq 1 ]; check "other failure" "one call, got $(wc -l < "$work/calls")" $?

exit $((failures > 0))
