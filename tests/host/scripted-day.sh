#!/usr/bin/env bash
# A clerk's day through the host's main window on a virtual display (Xvfb, 1366 x 768), driven
# with the keyboard and the mouse (xdotool) as a person works, over a fresh demo database with
# the host's demo services (the fake document manager):
#   - the document window (TF_eDoc): the demo note 3001 sent, its DANFE previewed, then cancelled
#     with a reason typed in the cancellation window;
#   - the invoiced-notes window of load 1 (billing window): its first note printed (the
#     print's preview).
# Each step checks what it must have done and takes a screenshot of the window (PNG) into the
# folder given (docs/host by default).
#
#   tests/host/scripted-day.sh [BUILD_DIR] [SCREENSHOT_DIR]
#
# Needs the host, the plug-ins and the fake manager built (cmake --build build --target
# talvo-host patchmod patchmod_2 talvo-fake-edoc-manager) and the tests' packages
# (./scripts/setup: xvfb, xdotool, x11-apps, poppler-utils). It takes about a minute; the clicks
# land on the windows' controls by their place in the window, so a window laid out anew needs
# its coordinates here changed. Not run by CI.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots=$(mkdir -p "${2:-$root/docs/host}" && cd "${2:-$root/docs/host}" && pwd)
work=$(mktemp -d)
log=$work/host.log
pids=()
finish() {
  local rc=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$rc" -ne 0 ]; then
    echo "scripted-day: failed; the host said:" >&2
    tail -n 40 "$log" >&2 || true
  fi
  rm -rf "$work"
}
trap finish EXIT

step() { echo "== $*"; }
fail() { echo "scripted-day: $*" >&2; exit 1; }

# ---- the display -------------------------------------------------------------------------
display=:$((70 + RANDOM % 200))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
export TMPDIR=$work
unset QT_SCALE_FACTOR

# A window by its title, once it is shown (the newest of that title).
window() {
  local id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}
gone() {
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "window \"$1\" still open"
}
# Keyboard focus to a window: without a window manager the focus follows the pointer.
focus() {
  xdotool mousemove --window "$1" 5 5
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
}
keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --clearmodifiers --delay 60 "$1"; sleep 0.3; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.6; }
shot() { xwd -id "$1" -silent | python3 "$root/tests/host/xwd2png.py" "$shots/$2"; echo "   $shots/$2"; }
logged() {
  for _ in $(seq 100); do grep -q -- "$1" "$log" && return 0; sleep 0.2; done
  fail "the host never said \"$1\""
}
# A window of the main window's tree, by its name typed into the tree (Return opens it).
open_entry() {
  focus "$main"
  keys ctrl+Home
  typed "$1"
  keys Return
}

# ---- the session -------------------------------------------------------------------------
step "the host starts over a new demo database, with its demo services"
"$build/bin/talvo-host" --data "$work/data" --demo-services >"$log" 2>&1 &
pids+=($!)
start=$(window "Talvo - entrada")
focus "$start"
keys Return
main=$(window "Talvo")

step "the document window sends the demo note 3001 through the fake manager"
open_entry "TF_eDoc"
edoc=$(window "Gerenciador e-Doc")
focus "$edoc"
sleep 1
click "$edoc" 690 71        # Envia
sleep 3
manager=$(grep -o 'http://127.0.0.1:[0-9]*/ManagerAPIWeb/' "$log" | head -n 1)
curl -sf "${manager}nfe/consulta?Campos=nprotenvio,chave,motivo,situacao&Filtro=chave=50261212345678000195550010000030011000030015" \
  | grep -q AUTORIZADA || fail "the manager did not authorise the note"
shot "$edoc" TF_eDoc_dia_envio.png

step "its DANFE previewed: the manager's PDF, with the note's key"
click "$edoc" 810 99        # Preview, under DANFE
for _ in $(seq 50); do ls "$work"/Danfe*.pdf >/dev/null 2>&1 && break; sleep 0.2; done
danfe=$(ls "$work"/Danfe*.pdf 2>/dev/null | head -n 1)
[ -n "$danfe" ] || fail "no DANFE handed to the viewer"
pdftotext "$danfe" - | tr -d ' \n' | grep -q 50261212345678000195550010000030011000030015 || fail "the DANFE lacks the key"
pdftoppm -r 50 -png -singlefile "$danfe" "$shots/TF_eDoc_dia_danfe"
echo "   $shots/TF_eDoc_dia_danfe.png"

step "the note cancelled, its reason typed in the cancellation window"
click "$edoc" 690 127       # Cancela
sleep 1.5
pergunta=$(window "Confirmação")
focus "$pergunta"
keys Return
sleep 2
cancelamento=$(window "Cancelamento")
focus "$cancelamento"
click "$cancelamento" 200 120
typed "PEDIDO CANCELADO PELO CLIENTE ANTES DO EMBARQUE"
keys alt+o
gone "Cancelamento"
sleep 2
manager=$(grep -o 'http://127.0.0.1:[0-9]*/ManagerAPIWeb/' "$log" | head -n 1)
curl -sf "${manager}nfe/consulta?Campos=nprotenvio,chave,motivo,situacao&Filtro=chave=50261212345678000195550010000030011000030015" \
  | grep -q CANCELADA || fail "the manager did not cancel the note"
shot "$edoc" TF_eDoc_dia_cancelada.png

step "the invoiced notes of load 1: the first note printed"
open_entry "F_Faturamento"
faturamento=$(window "Faturamento - carga")
focus "$faturamento"
sleep 1
click "$faturamento" 52 149  # Notas fiscais
notas=$(window "Notas Faturadas  -  Romaneio: 1")
focus "$notas"
sleep 1
click "$notas" 60 101        # the first note
click "$notas" 138 54        # Nota Fiscal
previa=$(window "Visualização")
focus "$previa"
sleep 1
shot "$previa" TF_Nota_Faturada_dia_nota.png
keys alt+s                   # Sair
gone "Visualização"
# The window then asks a confirmation and gives a warning (captured black here, so unread):
# both answered with Return.
for titulo in "Confirmação" "Aviso"; do
  dialogo=$(window "$titulo")
  focus "$dialogo"
  keys Return
  gone "$titulo"
done

step "the day ends"
focus "$main"
keys alt+s Return            # Sistema, Sair
for _ in $(seq 50); do kill -0 "${pids[1]}" 2>/dev/null || break; sleep 0.2; done
echo "scripted-day: done"
