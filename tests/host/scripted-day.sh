#!/usr/bin/env bash
# A clerk's day through the host's main window on a virtual display (Xvfb, 1366 x 768), driven
# with the keyboard and the mouse (xdotool) as a person works, over a fresh demo database with
# the host's demo services (the fake document manager and the fake tax authority):
#   - the document window (TF_eDoc): the demo note 3001 sent, its DANFE previewed, then cancelled
#     with a reason typed in the cancellation window;
#   - the native document window (TF_eDoc_Nativo, the kit the demo services installed): company
#     2's authorised note 600 cancelled at the fake tax authority, the reason typed;
#   - company 2's stand-alone note 502 (NF-e 605) sent from the stand-alone list (company 2 in
#     its company box, "eDoc"): the company's native window, authorised by the fake authority;
#     its plant form printed over the list's note; "Certificados" opens the certificate window;
#     then in the native window its DANFE previewed from the authorised XML, and cancelled;
#   - the invoiced-notes window of load 1 (billing window): its first note printed ("Nota
#     Fiscal": the conference DANFE, the question to transmit and the warning that the web
#     emitter's page could not be opened, the printer set-up confirmed);
#   - a stand-alone note (TF_Nota_Avulsa, "Novo"): category, customer and an exit date typed
#     digit by digit into its date box, saved; then its first item (product, quantity, price,
#     CFOP and tax situations typed) saved and checked numbered 1 in the database;
#   - that note closed ("Fechar", Ctrl+R): the server's NF-e of it, numbered and keyed; sent
#     from the list ("eDoc", Ctrl+D) through the fake manager and authorised; its plant form
#     (Dunavel's) printed from the main window over the list's note; "Certificados" of the
#     document window opens the certificate window;
#   - the payable title editor's supplier search: it opens, and the supplier chosen is saved;
#   - a receivable title's slip registered at the demo's registration service from the title's
#     slip page, its stored and previewed PDF showing the digitable line;
#   - the goods-return wizard's re-invoicing of demo order 1 ("Devolução de Produtos"): its new
#     order typed through the region, agent and customer searches, priced and saved;
#   - the slip of a demo title of the Bradesco species made from its slip page ("Visualiza"),
#     its stored and previewed PDF showing the bank's digitable line.
#   - a return form printed from Notas de Devolução to a PDF file named in the print dialog.
# Each step checks what it must have done and takes a screenshot of the window (PNG) into the
# folder given (docs/host by default).
#
#   tests/host/scripted-day.sh [BUILD_DIR] [SCREENSHOT_DIR]
#
# Needs the host, the plug-ins and the fake manager built (cmake --build build --target
# talvo-host patchmod patchmod_2 talvo-fake-edoc-manager) and the tests' packages
# (./scripts/setup: xvfb, xdotool, x11-apps, poppler-utils). Without them it says so
# and ends with 77 (CTest's skip). It takes about four minutes; the clicks land on the
# windows' controls by their place in the window, so a window laid out anew needs its
# coordinates here changed.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots=$(mkdir -p "${2:-$root/docs/host}" && cd "${2:-$root/docs/host}" && pwd)
work=$(mktemp -d)
log=$work/host.log
pids=()
finish() {
  local rc=$? child
  # A host ended by a signal leaves its demo services running: its own children go first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for child in $(pgrep -P "${pids[$i]}" 2>/dev/null); do kill "$child" 2>/dev/null || true; done
    kill "${pids[$i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ]; then
    echo "scripted-day: failed; the host said:" >&2
    tail -n 40 "$log" >&2 || true
  fi
  rm -rf "$work"
}
trap finish EXIT

for program in Xvfb xdotool xwd pdftotext pdftoppm curl python3; do
  command -v "$program" >/dev/null 2>&1 || { echo "scripted-day: skipped, $program is not installed (./scripts/setup)"; exit 77; }
done
for program in talvo-host talvo-fake-edoc-manager; do
  [ -x "$build/bin/$program" ] || { echo "scripted-day: skipped, $build/bin/$program is not built"; exit 77; }
done

step() { echo "== $*"; }
fail() {
  echo "scripted-day: $*" >&2
  local w n=0
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "  shown: \"$(xdotool getwindowname "$w" 2>/dev/null)\"" >&2
    # Without a window manager a message box stays black until it is moved and laid out
    # again: so it draws its text for the picture.
    n=$((n + 1))
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    xdotool windowmove "$w" 100 100 2>/dev/null && sleep 0.5
    xdotool windowsize "$w" $((WIDTH + 20)) $((HEIGHT + 20)) 2>/dev/null && sleep 1
    xwd -id "$w" -silent 2>/dev/null | python3 "$root/tests/host/xwd2png.py" "$shots/falha_$n.png" 2>/dev/null \
      && echo "    $shots/falha_$n.png" >&2
  done
  exit 1
}

# ---- the display -------------------------------------------------------------------------
# The server picks a free display and writes its number to the pipe.
exec 3> >(cat >"$work/display")
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=:$(head -n 1 "$work/display")
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
export TMPDIR=$work
unset QT_SCALE_FACTOR
# The clerk's PDF viewer: the desktop's opener, which here only notes the file it is given
# (the steps read the file itself).
mkdir -p "$work/viewer"
printf '#!/bin/sh\necho "$1" >>"%s/viewer/opened"\n' "$work" >"$work/viewer/xdg-open"
chmod +x "$work/viewer/xdg-open"
export PATH="$work/viewer:$PATH"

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
# Return to a dialog by its title; with a second argument, only if it shows within two seconds.
answer() {
  local id=""
  if [ $# -gt 1 ]; then
    for _ in $(seq 10); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 || true)
      [ -n "$id" ] && break
      sleep 0.2
    done
    [ -n "$id" ] || return 0
  else
    id=$(window "$1")
  fi
  focus "$id"
  keys Return
  gone "$1"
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
# Digits one key each, as into a date box's sections.
digits() {
  local d
  for d in $(echo "$1" | grep -o .); do xdotool key --clearmodifiers "$d"; sleep 0.15; done
  sleep 0.3
}
# One value of the demo database (the host's embedded file), read while the host runs.
sql() {
  python3 -c 'import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute(sys.argv[2]): print("|".join("" if v is None else str(v) for v in row))' \
    "$work/data/talvo.db" "$1"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.6; }
shot() { xwd -id "$1" -silent | python3 "$root/tests/host/xwd2png.py" "$shots/$2"; echo "   $shots/$2"; }
# Dark pixels (text) in a rectangle of a window as it is drawn: a list row with a value in it
# has some, an empty row none.
ink() {
  xwd -id "$1" -silent | python3 -c 'import struct, sys
d = sys.stdin.buffer.read()
f = struct.unpack(">25I", d[0:100])
width, order, bpl, ncolors = f[4], f[7], f[12], f[19]
bpp = bpl // width if bpl // width in (3, 4) else f[11] // 8
px = d[f[0] + ncolors * 12:]
x0, y0, x1, y1 = map(int, sys.argv[1:5])
n = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        p = int.from_bytes(px[y * bpl + x * bpp:y * bpl + x * bpp + bpp], "little" if order == 0 else "big")
        n += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 384
print(n)' "$2" "$3" "$4" "$5"
}
# The native window's "Cancela": the confirmation answered, the reason typed, OK.
cancel_native() {
  click "$nativo" 220 366     # Cancela
  sleep 1.5
  pergunta=$(window "Confirmação")
  focus "$pergunta"
  keys Return
  sleep 2
  cancelamento=$(window "Cancelamento")
  focus "$cancelamento"
  click "$cancelamento" 200 120
  typed "$1"
  keys alt+o
  gone "Cancelamento"
  sleep 3
}
# A window of the main window's tree, by its name typed into the tree (Return opens it).
open_entry() {
  focus "$main"
  keys ctrl+Home
  typed "$1"
  keys Return
}

# A window that ends a step in an error box ("talvo-host").
no_error() {
  sleep 1
  if xdotool search --onlyvisible --name '^talvo-host$' >/dev/null 2>&1; then fail "$1 ended in an error window"; fi
}
# A window by its id, closed.
gone_id() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.2
  done
  fail "window $1 still open"
}
# The stand-alone list (TF_Nota_Avulsa) and its notes to their NF-e: the list's current note
# goes to the document window with "eDoc" (Ctrl+D); a plant's form printed from the main
# window takes the note the list stands on.
standalone_list() {
  open_entry "TF_Nota_Avulsa"
  lista=$(window "Nota Fiscal de Saída Manual")
  focus "$lista"
  sleep 1
}
# The list on a note by its row, counted from the first (20 pixels a row).
standalone_row() { click "$lista" 60 $((135 + 20 * $1)); }
standalone_send_manager() {
  focus "$lista"
  keys ctrl+d
  edoc=$(window "Gerenciador e-Doc")
  focus "$edoc"
  sleep 1
  click "$edoc" 690 71        # Envia
  sleep 3
  shot "$edoc" "$2"
  click "$edoc" 25 19         # Sair
  gone_id "$edoc"
  [ "$(sql "SELECT situacao FROM \"TALVO_NFE.NOTA_FISCAL\" WHERE id_nota_fiscal = $1")" = A ] \
    || fail "NF-e $1 was not authorised: $(sql "SELECT situacao FROM \"TALVO_NFE.NOTA_FISCAL\" WHERE id_nota_fiscal = $1")"
}
standalone_print() {
  open_entry "ex_ImpressaoNotaAvulsaDunavel"
  configuracao=$(window "Configuração da Impressora")
  focus "$configuracao"
  keys alt+v Return
  gone "Configuração da Impressora"
  previa=$(window "Visualização")
  focus "$previa"
  sleep 1
  shot "$previa" "$1"
  keys alt+f
  gone "Visualização"
  no_error "the stand-alone form's print"
}

# The list on the notes of a company, chosen by its place in the company box (the companies
# in the order of their shown names), and read again ("Localiza", Ctrl+L).
standalone_company() {
  local i
  focus "$lista"
  click "$lista" 300 55        # Empresa
  keys Home
  for ((i = 1; i < $1; i++)); do keys Down; done
  keys Return
  keys ctrl+l
  sleep 1
}
# "Certificados" of a document window at its place, the window photographed with the button
# offered: the certificate print window opens (a dialog, so known by its title) and is left
# with "Sair".
certificates() {
  shot "$1" "$4"
  click "$1" "$2" "$3"         # Certificados
  certificado=$(window "Parâmetros de Impressão do Certificado / Guia")
  focus "$certificado"
  sleep 1
  keys alt+s                   # Sair
  gone "Parâmetros de Impressão do Certificado / Guia"
  no_error "the certificates"
}

# ---- the session -------------------------------------------------------------------------
step "the host starts over a new demo database, with its demo services"
# The clerk's home is the day's own: what the host keeps there starts afresh every day.
HOME="$work" "$build/bin/talvo-host" --data "$work/data" --demo-services >"$log" 2>&1 &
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
danfe=$(ls "$work"/Danfe*.pdf 2>/dev/null | head -n 1 || true)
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
# Left, so that the windows of that title the day opens later are the only ones.
focus "$edoc"
click "$edoc" 25 19          # Sair
gone_id "$edoc"

step "the native document window: company 2's authorised note 600 cancelled at the fake authority"
open_entry "TF_eDoc_Nativo"
sleep 2
nativo=$(window "Gerenciador e-Doc")
focus "$nativo"
sleep 1
# The kit the demo services installed answers the status query: the fake authority is reached.
shot "$nativo" TF_eDoc_Nativo_dia.png
cancel_native "PEDIDO CANCELADO PELO CLIENTE ANTES DO EMBARQUE"
[ "$(sql 'SELECT situacao FROM "TALVO_NFE.NOTA_FISCAL" WHERE id_nota_fiscal = 600')" = C ] \
  || fail "the authority did not cancel note 600"
shot "$nativo" TF_eDoc_Nativo_dia_cancelada.png
focus "$nativo"
keys alt+s                   # Sair

step "company 2's stand-alone note 502 sent from the list in native mode, to an authorised NF-e"
chave=$(sql 'SELECT chave_acesso FROM "TALVO_NFE.NOTA_FISCAL" WHERE id_nota_fiscal = 605')
[ "${#chave}" = 44 ] || fail "note 605 has no access key: $chave"
standalone_list
standalone_company 2         # the list on company 2's notes, 502 alone among them
[ "$(sql "SELECT COUNT(*) FROM \"TALVO_MAT.NOTA_SAIDA\" WHERE codigo_empresa = 2 AND origem = 'M' AND situacao = 'G'")" = 1 ] \
  || fail "company 2 lists other notes than 502"
standalone_row 0
keys ctrl+d                  # eDoc: the company's native window
nativo=$(window "Gerenciador e-Doc")
focus "$nativo"
sleep 1
click "$nativo" 54 366       # Envia
# The window waits for the authority's receipt (five seconds) before it reads it.
for _ in $(seq 60); do
  [ "$(sql 'SELECT situacao FROM "TALVO_NFE.NOTA_FISCAL" WHERE id_nota_fiscal = 605')" = A ] && break
  sleep 0.25
done
sleep 1
[ "$(sql 'SELECT situacao FROM "TALVO_NFE.NOTA_FISCAL" WHERE id_nota_fiscal = 605 AND numero_protocolo IS NOT NULL AND arquivo_nfe IS NOT NULL')" = A ] \
  || fail "the authority did not authorise note 605 (with its protocol and XML)"
shot "$nativo" TF_Nota_Avulsa_dia_envio_nativo.png
focus "$nativo"
keys alt+s                   # Sair
gone_id "$nativo"

step "its plant form printed over the list's note; Certificados in the native window"
focus "$lista"
standalone_row 0
standalone_print TF_Nota_Avulsa_dia_impressao_nativo.png
focus "$lista"
standalone_row 0
keys ctrl+d
nativo=$(window "Gerenciador e-Doc")
focus "$nativo"
sleep 1
certificates "$nativo" 669 366 TF_eDoc_Nativo_dia_certificado.png
focus "$nativo"
keys alt+s
gone_id "$nativo"
focus "$lista"
keys alt+s
gone "Nota Fiscal de Saída Manual"

step "the native document window over note 502, authorised"
open_entry "TF_eDoc_Nativo.Envio"
sleep 2
nativo=$(window "Gerenciador e-Doc")
focus "$nativo"
sleep 1
shot "$nativo" TF_eDoc_Nativo_dia_envio.png

step "its DANFE previewed: drawn from the authorised XML, with the note's key"
rm -f "$work"/Danfe*.pdf
click "$nativo" 313 366     # Preview, under DANFE
for _ in $(seq 50); do ls "$work"/Danfe*.pdf >/dev/null 2>&1 && break; sleep 0.2; done
danfe=$(ls "$work"/Danfe*.pdf 2>/dev/null | head -n 1 || true)
[ -n "$danfe" ] || fail "no DANFE of note 605 handed to the viewer"
pdftotext "$danfe" - | tr -d ' \n' | grep -q "$chave" || fail "the DANFE of note 605 lacks its key"
pdftoppm -r 50 -png -singlefile "$danfe" "$shots/TF_eDoc_Nativo_dia_danfe"
echo "   $shots/TF_eDoc_Nativo_dia_danfe.png"

step "note 502 cancelled at the fake authority, its reason typed"
focus "$nativo"
cancel_native "MERCADORIA DEVOLVIDA ANTES DA ENTREGA AO CLIENTE"
[ "$(sql 'SELECT situacao FROM "TALVO_NFE.NOTA_FISCAL" WHERE id_nota_fiscal = 605 AND numero_protocolo_cancelamento IS NOT NULL')" = C ] \
  || fail "the authority did not cancel note 605"
shot "$nativo" TF_eDoc_Nativo_dia_envio_cancelada.png
focus "$nativo"
keys alt+s                   # Sair

step "the invoiced notes of load 1: the first note printed"
open_entry "F_Faturamento"
faturamento=$(window "Faturamento - carga")
focus "$faturamento"
sleep 1
click "$faturamento" 52 149  # Notas fiscais
notas=$(window "Notas Faturadas  -  Romaneio: 1")
focus "$notas"
sleep 1
shot "$notas" TF_Nota_Faturada_dia.png
click "$notas" 60 101        # the first note
click "$notas" 138 54        # Nota Fiscal
# The company emits through the web emitter in homologation: the conference DANFE first.
previa=$(window "Visualização")
focus "$previa"
sleep 1
shot "$previa" TF_Nota_Faturada_dia_conferencia.png
keys alt+s                   # Sair
gone "Visualização"
# "NF-e(s) gerada(s) com sucesso! Deseja transmití-la(s)?" answered Yes; where the desktop has
# no browser for the emitter's page, a warning says so. Under Xvfb without a window manager
# the program's message boxes and dialogs are drawn black, so they are answered by their
# titles and not photographed.
answer "Confirmação"
answer "Aviso" optional
# The form routine's printer set-up: "Visualizar antes de imprimir" ticked (the station has no
# printer), OK; its text preview shows the note as the form prints it.
configuracao=$(window "Configuração da Impressora")
focus "$configuracao"
keys alt+v Return
gone "Configuração da Impressora"
previa=$(window "Visualização")
focus "$previa"
sleep 1
shot "$previa" TF_Nota_Faturada_dia_nota.png
keys alt+f                   # Fechar
gone "Visualização"
no_error "the note's print"

step "the invoiced notes of load 1: the load's slips printed"
focus "$notas"
click "$notas" 224 54        # Boleto
boletos=$(window "Detalhe Nota Faturada")
focus "$boletos"
sleep 1
click "$boletos" 158 149     # Nro. 1º Boleto
keys ctrl+a
typed 1
keys Tab ctrl+a              # Confirme Nro. 1º Boleto
typed 1
keys Tab space               # Selecionar Todos
keys alt+i                   # Imprimir
configuracao=$(window "Configuração da Impressora")
focus "$configuracao"
keys alt+v Return
gone "Configuração da Impressora"
previa=$(window "Visualização")
focus "$previa"
sleep 1
shot "$previa" TF_Nota_Faturada_dia_boletos.png
keys alt+f                   # Fechar
gone "Visualização"
no_error "the slips' print"
focus "$boletos"
keys alt+s                   # Sair
gone "Detalhe Nota Faturada"
focus "$notas"
click "$notas" 52 19         # Sair
gone "Notas Faturadas  -  Romaneio: 1"

step "a stand-alone note: category, customer and an exit date typed, saved"
open_entry "TF_Nota_Avulsa"
lista=$(window "Nota Fiscal de Saída Manual")
focus "$lista"
sleep 1
antes=$(sql 'SELECT MAX(sequencial_nota_saida) FROM "TALVO_MAT.NOTA_SAIDA"')
click "$lista" 36 19         # Novo
detalhe="Detalhes da Nota Fiscal de Saída Manual"
nota=$(window "$detalhe")
focus "$nota"
sleep 1
click "$nota" 113 57         # Categoria
typed 10
keys Tab
click "$nota" 113 143        # Cliente
typed 1
keys Tab
saida=$(date -d yesterday +%d%m%Y)
click "$nota" 588 245        # Saída, in its day
digits "$saida"
shot "$nota" TF_Nota_Avulsa_Detalhe_dia_saida.png
keys alt+g                   # Grava
gone "$detalhe"
linha=$(sql "SELECT sequencial_nota_saida, codigo_cliente, SUBSTR(data_saida, 1, 10) FROM \"TALVO_MAT.NOTA_SAIDA\" WHERE sequencial_nota_saida > $antes")
[ "$(echo "$linha" | wc -l)" = 1 ] && [ -n "$linha" ] || fail "not one new note: $linha"
[ "$(echo "$linha" | cut -d'|' -f2-)" = "1|$(date -d yesterday +%Y-%m-%d)" ] || fail "the note was saved as $linha"
nova=$(echo "$linha" | cut -d'|' -f1)
echo "   note $nova, exit date $(date -d yesterday +%d/%m/%Y)"

step "its first item typed in the item window, numbered 1"
focus "$lista"
click "$lista" 60 135        # the new note, first of the list (issued today)
click "$lista" 106 19        # Altera
nota=$(window "$detalhe")
focus "$nota"
sleep 1
click "$nota" 304 212        # Itens
click "$nota" 934 242        # Adiciona
item=$(window "Detalhes Serviços")
focus "$item"
sleep 1
click "$item" 143 112        # Produto
typed 9301
keys Tab
answer "Aviso" optional
click "$item" 145 192        # Quantidade
keys ctrl+a
typed 10
keys Tab
click "$item" 674 192        # Valor Unitário
keys ctrl+a
typed 5
keys Tab
click "$item" 178 307        # Natureza Operação: out of the state
typed 6101
keys Tab
click "$item" 193 374        # ICMS, Situação Tributária
typed 000
keys Tab
click "$item" 162 340        # IPI
click "$item" 175 374
typed 50
keys Tab
click "$item" 227 340        # PIS/COFINS
click "$item" 175 374
typed 01
keys Tab
shot "$item" TF_Nota_Avulsa_Detalhe_Item_dia.png
keys alt+g                   # Grava
gone "Detalhes Serviços"
itens=$(sql "SELECT contador, codigo_produto, quantidade, valor_total FROM \"TALVO_MAT.ITEM_NOTA_SERVICO\" WHERE sequencial_nota_saida = $nova")
[ "$itens" = "1|9301|10|50" ] || fail "the note's items are: $itens"
echo "   item 1 of note $nova"
focus "$nota"
shot "$nota" TF_Nota_Avulsa_Detalhe_dia_itens.png
keys alt+s                   # Sair: "Deseja gravar?", when asked, answered Yes
answer "Confirmação" optional
gone "$detalhe"
focus "$lista"
keys alt+s
gone "Nota Fiscal de Saída Manual"

step "the clerk's note closed: the server numbers its NF-e and makes its key"
standalone_list
standalone_row 0             # the clerk's note, first of the list (issued today)
click "$lista" 106 19        # Altera
nota=$(window "$detalhe")
focus "$nota"
sleep 1
keys ctrl+r                  # Fechar
gone "$detalhe"
linha=$(sql "SELECT n.situacao, f.numero_documento = n.nota_saida, LENGTH(f.chave_acesso), f.situacao FROM \"TALVO_MAT.NOTA_SAIDA\" n JOIN \"TALVO_NFE.NOTA_FISCAL\" f ON f.id_nota_fiscal = n.id_nota_fiscal WHERE n.sequencial_nota_saida = $nova")
[ "$linha" = "G|1|44|D" ] || fail "the closed note $nova and its NF-e are: $linha"
idnfe=$(sql "SELECT id_nota_fiscal FROM \"TALVO_MAT.NOTA_SAIDA\" WHERE sequencial_nota_saida = $nova")
echo "   note $nova, NF-e $idnfe"

step "the clerk's note sent from the list through the fake manager, its form printed"
focus "$lista"
keys ctrl+l                  # Localiza: the list read again
standalone_row 0
standalone_send_manager "$idnfe" TF_Nota_Avulsa_dia_envio_nova.png
focus "$lista"
standalone_row 0
standalone_print TF_Nota_Avulsa_dia_impressao_nova.png

step "Certificados in the document window over the clerk's authorised note"
focus "$lista"
standalone_row 0
keys ctrl+d
gerenciador=$(window "Gerenciador e-Doc")
focus "$gerenciador"
sleep 1
certificates "$gerenciador" 935 155 TF_eDoc_dia_certificado.png
focus "$gerenciador"
click "$gerenciador" 25 19   # Sair
gone_id "$gerenciador"

focus "$lista"
keys alt+s
gone "Nota Fiscal de Saída Manual"
# The payable header's supplier search over the entities' view: it opens, offers the active
# suppliers that have an entity, and the one chosen is saved as the title's supplier.
supplier_search_road() {
  step "the payable title's supplier search offers the suppliers and one is chosen"
  local oferecidos antes depois
  oferecidos=$(sql 'SELECT F.codigo_fornecedor FROM "TALVO_MAT.FORNECEDOR" F, "TALVO_VEN.V_ENTIDADE" E WHERE F.situacao = '"'A'"' AND F.id_entidade = E.id_entidade')
  [ -n "$oferecidos" ] || fail "the supplier search would offer no supplier"
  antes=$(sql 'SELECT codigo_fornecedor FROM "TALVO_FIN.TITULO_PAGAR" WHERE sequencial_titulo_pagar = 8200')
  open_entry "TF_Titulo_Pagar_Detalhe"
  pagar=$(window "Título Pagar Detalhe")
  focus "$pagar"
  sleep 1
  click "$pagar" 649 168       # the supplier's search button
  pesquisa=$(window "Pesquisa ")
  focus "$pesquisa"
  shot "$pagar" TF_Titulo_Pagar_Detalhe_dia_fornecedor.png
  keys alt+o                   # OK: the first supplier offered
  gone "Pesquisa "
  focus "$pagar"
  keys alt+g                   # Grava
  gone "Título Pagar Detalhe"
  depois=$(sql 'SELECT codigo_fornecedor FROM "TALVO_FIN.TITULO_PAGAR" WHERE sequencial_titulo_pagar = 8200')
  echo "$oferecidos" | grep -qx "$depois" || fail "title 8200's supplier is $depois, not one the search offered"
  [ "$depois" != "$antes" ] || fail "title 8200 kept supplier $antes"
  echo "   title 8200: supplier $antes became $depois"
  no_error "the supplier search"
}
supplier_search_road

# A receivable title's slip on an account that registers with the service (title 8301, account
# 8300 of kind "PB", no our number yet): "Atualizar", the reason typed, "Visualiza". The slip is
# registered at the demo's registration fake, its PDF stored and previewed; the stored PDF shows
# the bank's digitable line, ending in the title's due factor and amount.
slip_road() {
  step "a receivable title's slip registered at the demo's registration service and previewed"
  open_entry "TF_Titulo_Receber_Novo"
  titulos=$(window "Títulos a Receber")
  focus "$titulos"
  sleep 1
  # The window reads its titles as it opens: a search made while it reads is lost, so it is
  # made again until the title stands alone in the list (a second row without text).
  local vez
  for vez in 1 2 3; do
    click "$titulos" 550 86    # Pesquisar por Numero Titulo, contendo
    keys ctrl+a
    typed 830002
    click "$titulos" 1050 86   # Pesquisar
    for _ in $(seq 20); do
      [ "$(ink "$titulos" 20 165 700 180)" = 0 ] && [ "$(ink "$titulos" 20 145 700 160)" != 0 ] && break 2
      sleep 0.25
    done
  done
  [ "$(ink "$titulos" 20 165 700 180)" = 0 ] || fail "the search did not leave title 830002 alone in the list"
  click "$titulos" 180 152     # the title, alone in the list
  click "$titulos" 108 19      # Altera
  editor=$(window "Detalhes do Título a Receber")
  focus "$editor"
  sleep 1
  click "$editor" 212 372      # Boleto
  sleep 1
  click "$editor" 242 402      # Atualizar
  impressao=$(window "Impressão Boleto")
  focus "$impressao"
  sleep 1
  click "$impressao" 250 120   # Justificativa
  typed "CLIENTE PEDIU SEGUNDA VIA"
  # The day's DANFE previews lie in the same folder: the slip is the file the viewer is
  # handed next.
  vistos=$(cat "$work/viewer/opened" 2>/dev/null | wc -l)
  keys alt+v                   # Visualiza
  for _ in $(seq 75); do [ "$(cat "$work/viewer/opened" 2>/dev/null | wc -l)" -gt "$vistos" ] && break; sleep 0.2; done
  # The registration, read again until the window has written it.
  for _ in $(seq 20); do
    [ -n "$(sql "SELECT id_integracao_plugboleto FROM \"TALVO_FIN.TITULO_RECEBER\" WHERE sequencial_titulo_receber = 8301")" ] && break
    sleep 0.5
  done
  [ -n "$(sql "SELECT id_integracao_plugboleto FROM \"TALVO_FIN.TITULO_RECEBER\" WHERE sequencial_titulo_receber = 8301")" ] \
    || fail "title 8301 was not registered"
  python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT boleto_impresso FROM \"TALVO_FIN.TITULO_RECEBER_BOLETO\" WHERE sequencial_titulo_receber = 8301 ORDER BY id_titulo_receber_boleto DESC").fetchone()
open(sys.argv[2], "wb").write(row[0] if row and row[0] else b"")' "$work/data/talvo.db" "$work/guardado.slip"
  linha=$(pdftotext "$work/guardado.slip" - 2>/dev/null | grep -oE '341[0-9]{2}\.[0-9]{5} [0-9]{5}\.[0-9]{6} [0-9]{5}\.[0-9]{6} [0-9] [0-9]{4}0000132050' | head -n 1 || true)
  [ -n "$linha" ] || fail "the stored slip of title 8301 shows no digitable line of its amount"
  echo "   digitable line $linha"
  previa=$(tail -n +$((vistos + 1)) "$work/viewer/opened" 2>/dev/null | head -n 1)
  [ -n "$previa" ] || fail "no slip handed to the viewer"
  previa=${previa#file://}
  pdftotext "$previa" - | grep -qF "$linha" || fail "the previewed slip $previa lacks the digitable line"
  pdftoppm -r 50 -png -singlefile "$previa" "$shots/TF_Titulo_Receber_dia_boleto"
  echo "   $shots/TF_Titulo_Receber_dia_boleto.png"
  focus "$impressao"
  keys alt+s                   # Sair
  gone "Impressão Boleto"
  focus "$editor"
  keys alt+s                   # Sair
  answer "Confirmação" optional
  gone "Detalhes do Título a Receber"
  focus "$titulos"
  keys alt+s
  gone "Títulos a Receber"
}
slip_road

# The goods-return wizard's re-invoicing of demo order 1, through the host's "Devolução de
# Produtos": the return recorded, then "Gerar Pedido" and its new order typed as a clerk types
# it: the region, the agent and the customer chosen from their searches (the users' region, its
# agent, his customer), category, price table and condition typed, the returned goods added as
# items and priced; saved, the order stands with its items, linked to the return, on a new load
# list, and the wizard goes on to the boxes' page.
reinvoicing_road() {
  step "the return wizard's re-invoicing of order 1 enters its new order"
  local antes novo linha
  antes=$(sql 'SELECT MAX(sequencial_pedido) FROM "TALVO_VEN.PEDIDO"')
  open_entry "F_Devolucao"
  devolucao=$(window "Devolução de Produtos")
  focus "$devolucao"
  sleep 1
  click "$devolucao" 30 146    # Refaturamento (the window opens on order 1)
  click "$devolucao" 50 457    # Assistente
  assistente=$(window "Assistente - Devolução Mercadoria")
  focus "$assistente"
  sleep 1
  click "$assistente" 110 58   # Motivo
  typed 1
  keys Return
  click "$assistente" 368 297  # Avançar
  click "$assistente" 130 58   # Atualiza Pedido Devolvido
  answer "Confirmação"         # "Confirma atualização do pedido?"
  answer "Informação"          # "Processamento Concluído!"
  focus "$assistente"
  click "$assistente" 368 297  # Avançar: the new order's page
  click "$assistente" 130 58   # Gerar Pedido
  pedido=$(window "Digitação Pedido")
  focus "$pedido"
  sleep 1
  local campo
  for campo in 127 159 191; do # Região, Agente, Cliente: the first row their searches offer
    click "$pedido" 236 "$campo"
    pesquisa=$(window "Pesquisa ")
    focus "$pesquisa"
    keys alt+o
    gone "Pesquisa "
    focus "$pedido"
  done
  click "$pedido" 160 223      # Categoria
  typed 1
  keys Tab
  click "$pedido" 160 255      # Tabela Preço
  typed 90
  keys Tab
  click "$pedido" 160 287      # Cond. Pagamento
  typed 28
  keys Tab
  no_error "the new order's header"
  click "$pedido" 72 414       # Adiciona Itens
  sleep 1
  novo=$(sql "SELECT sequencial_pedido FROM \"TALVO_VEN.PEDIDO\" WHERE sequencial_pedido > $antes")
  [ -n "$novo" ] || fail "no new order was stored"
  linha=$(sql "SELECT codigo_cliente, codigo_representante, sequencial_regiao_venda, sequencial_categoria_pedido, sequencial_tabela_preco, id_especie_cobranca FROM \"TALVO_VEN.PEDIDO\" WHERE sequencial_pedido = $novo")
  [ "$linha" = "1|1|9101|1|90|1" ] || fail "order $novo was stored as $linha"
  click "$pedido" 810 461      # the first item's Unitário
  typed 65
  keys Return Down
  click "$pedido" 810 481      # the second's
  typed 50
  keys Return Up
  sleep 0.5
  shot "$pedido" TF_DevolucaoDigitacaoPedido_dia.png
  linha=$(sql "SELECT GROUP_CONCAT(sequencial_produto || ':' || valor_unitario, ',') FROM (SELECT sequencial_produto, valor_unitario FROM \"TALVO_VEN.ITEM_PEDIDO\" WHERE sequencial_pedido = $novo ORDER BY 1)")
  [ "$linha" = "1:65,6:50" ] || fail "order $novo's items are $linha"
  keys alt+g                   # Grava
  gone "Digitação Pedido"
  linha=$(sql "SELECT COUNT(*) FROM \"TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO\" r, \"TALVO_VEN.PEDIDO\" p WHERE r.sequencial_pedido = $novo AND p.sequencial_pedido = $novo AND p.sequencial_romaneio IS NOT NULL")
  [ "$linha" = 1 ] || fail "order $novo is not linked to the return on a load list"
  echo "   order $novo: customer 1, agent 1, region 9101, two items"
  focus "$assistente"
  click "$assistente" 368 297  # Avançar: the boxes' page
  sleep 1
  shot "$assistente" TF_DevolucaoMercadoriaAssistente_dia_caixas.png
  no_error "the re-invoicing"
  keys alt+c                   # Cancelar, and its question answered Yes
  answer "Aviso"
  gone "Assistente - Devolução Mercadoria"
  xdotool windowclose "$devolucao"
  gone_id "$devolucao"
}
reinvoicing_road

# The slip of a demo title of the Bradesco collection species (title 103, bank 237, no slip
# yet), as a clerk asks for it: "Visualiza" on the title's slip page, the question to make one
# answered Yes, the reason typed, "Visualiza". The stored and previewed PDF shows the bank's
# digitable line, ending in the title's due factor and amount.
bradesco_slip_road() {
  step "a demo title of the Bradesco species gets its slip from the title's slip page"
  open_entry "TF_Titulo_Receber_Novo"
  titulos=$(window "Títulos a Receber")
  focus "$titulos"
  sleep 1
  click "$titulos" 190 86      # Pesquisar por: Chave
  typed Chave
  keys Return
  local vez
  for vez in 1 2 3; do
    click "$titulos" 550 86
    keys ctrl+a
    typed 103
    click "$titulos" 1050 86   # Pesquisar
    for _ in $(seq 20); do
      [ "$(ink "$titulos" 20 165 700 180)" = 0 ] && [ "$(ink "$titulos" 20 145 700 160)" != 0 ] && break 2
      sleep 0.25
    done
  done
  [ "$(ink "$titulos" 20 165 700 180)" = 0 ] || fail "the search did not leave title 103 alone in the list"
  click "$titulos" 180 152
  click "$titulos" 108 19      # Altera
  editor=$(window "Detalhes do Título a Receber")
  focus "$editor"
  sleep 1
  click "$editor" 212 372      # Boleto
  sleep 1
  click "$editor" 50 402       # Visualiza: "Não existe Boleto Gerado. Deseja gerar?" Yes
  answer "Aviso"
  impressao=$(window "Impressão Boleto")
  focus "$impressao"
  sleep 1
  click "$impressao" 250 120   # Justificativa
  typed "PRIMEIRA VIA DO BOLETO"
  # (the viewer may not have been handed a file yet today)
  vistos=$( (cat "$work/viewer/opened" 2>/dev/null || true) | wc -l)
  keys alt+v                   # Visualiza
  for _ in $(seq 75); do [ "$(cat "$work/viewer/opened" 2>/dev/null | wc -l)" -gt "$vistos" ] && break; sleep 0.2; done
  python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT boleto_impresso FROM \"TALVO_FIN.TITULO_RECEBER_BOLETO\" WHERE sequencial_titulo_receber = 103 ORDER BY id_titulo_receber_boleto DESC").fetchone()
open(sys.argv[2], "wb").write(row[0] if row and row[0] else b"")' "$work/data/talvo.db" "$work/bradesco.slip"
  linha=$(pdftotext "$work/bradesco.slip" - 2>/dev/null | grep -oE '237[0-9]{2}\.[0-9]{5} [0-9]{5}\.[0-9]{6} [0-9]{5}\.[0-9]{6} [0-9] [0-9]{4}0000240000' | head -n 1 || true)
  [ -n "$linha" ] || fail "the stored slip of title 103 shows no Bradesco digitable line of its amount"
  [ "$(sql 'SELECT linha_digitavel_boleto FROM "TALVO_FIN.TITULO_RECEBER" WHERE sequencial_titulo_receber = 103')" = "$linha" ] \
    || fail "title 103 keeps another digitable line than its slip's"
  echo "   digitable line $linha"
  previa=$(tail -n +$((vistos + 1)) "$work/viewer/opened" 2>/dev/null | head -n 1)
  [ -n "$previa" ] || fail "no slip of title 103 handed to the viewer"
  previa=${previa#file://}
  pdftotext "$previa" - | grep -qF "$linha" || fail "the previewed slip $previa lacks the digitable line"
  pdftoppm -r 50 -png -singlefile "$previa" "$shots/TF_Titulo_Receber_dia_boleto_bradesco"
  echo "   $shots/TF_Titulo_Receber_dia_boleto_bradesco.png"
  focus "$impressao"
  keys alt+s                   # Sair
  gone "Impressão Boleto"
  focus "$editor"
  keys alt+s
  answer "Confirmação" optional
  gone "Detalhes do Título a Receber"
  focus "$titulos"
  keys alt+s
  gone "Títulos a Receber"
}
bradesco_slip_road
# A return form printed to a PDF file from Notas de Devolução (its first return, on
# TremoraDuo's form, chosen by its name typed into the form box): the print dialog's "Print to
# File (PDF)", the station's only printer, with the file it proposes in the clerk's home. The
# file holds the form's page with the return's number, and the return is then printed.
return_pdf_road() {
  step "a return form printed to a PDF file from Notas de Devolução"
  local id pdf numero
  id=$(sql "SELECT MIN(dc.id_devolucao_cliente) FROM \"TALVO_VEN.DEVOLUCAO_CLIENTE\" dc, \"TALVO_MAT.NOTA_ENTRADA\" ne WHERE ne.sequencial_nota_entrada = dc.sequencial_nota_entrada AND ne.codigo_empresa = 1")
  [ -n "$id" ] || fail "the demo has no return of company 1"
  pdf="$work/print.pdf"
  open_entry "F_Devolucao_Nota_Saida"
  devolucoes=$(window "Notas de Devolução")
  focus "$devolucoes"
  sleep 1
  shot "$devolucoes" F_Devolucao_Nota_Saida_dia.png
  click "$devolucoes" 375 377  # the form box: its list opened and closed, the box keeps the focus
  keys Escape
  typed "Tremoraduo"           # TremoraDuo's, found by its name as the list shows it
  sleep 0.4
  shot "$devolucoes" F_Devolucao_Nota_Saida_dia_formulario.png
  keys alt+i                   # Imprimir Nota
  dialogo=$(window "Imprimir")
  focus "$dialogo"
  keys Return                  # Imprimir, to the file it proposes
  gone "Imprimir"
  no_error "the return's print to a PDF file"
  for _ in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.2; done
  [ -s "$pdf" ] || fail "the return's form was not written to $pdf"
  numero=$(sql "SELECT numero_nota_entrada FROM \"TALVO_VEN.DEVOLUCAO_CLIENTE\" WHERE id_devolucao_cliente = $id")
  [ "$(sql "SELECT situacao FROM \"TALVO_VEN.DEVOLUCAO_CLIENTE\" WHERE id_devolucao_cliente = $id")" = I ] \
    || fail "return $id printed to a file is not marked printed"
  pdftotext "$pdf" - | grep -q "$(printf '%06d' "${numero%%.*}")" || fail "the PDF of return $id lacks its number $numero"
  pdftoppm -r 50 -png -singlefile "$pdf" "$shots/F_Devolucao_Nota_Saida_dia_pdf"
  echo "   $shots/F_Devolucao_Nota_Saida_dia_pdf.png"
}
return_pdf_road

step "the day ends"
focus "$main"
keys alt+s Return            # Sistema, Sair
for _ in $(seq 50); do kill -0 "${pids[1]}" 2>/dev/null || break; sleep 0.2; done
echo "scripted-day: done"
