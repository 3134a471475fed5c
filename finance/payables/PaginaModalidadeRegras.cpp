/*
 * Turns a paying bank, a payment-form code and the row's state into a description of what the page
 * must show. RegrasPaginaBanco and the two opening configurations look the code up in a table of
 * rows and fill maps keyed by control or column name, without touching a widget. In those maps the
 * last write wins, so the order of base values, table row and closing lines decides the outcome.
 * AplicaPadroesPaginaModalidade instead writes to the row and asks the caller which controls are
 * visible, so visibility must be settled before it runs. The rest checks a save and builds the
 * field grid's SQL.
 */
#include "finance/payables/PaginaModalidadeRegras.h"

#include <functional>
#include <vector>

namespace talvo::finance::payables {

namespace {

using Codigos = QStringList;
using E = EfeitosPaginaModalidade;

// The whole code must match: neither "1" nor "011" is taken for "01". No list in this file holds
// an empty code, so an empty one selects no table row and enables no listed item.
bool em(const QString& codigo, const Codigos& lista)
{
    return lista.contains(codigo);
}

// A later call for the same name replaces the earlier answer. A name that is not written at all
// stays absent from the result, which is not the same as being written as false.
void mostra(E& e, const QStringList& nomes, bool sim)
{
    for (const QString& n : nomes)
        e.visivel[n] = sim;
}

// Works like mostra, but on a separate map: hiding a control does not disable it, and a form that
// needs both has to write both.
void habilita(E& e, const QStringList& nomes, bool sim)
{
    for (const QString& n : nomes)
        e.habilitado[n] = sim;
}

// The enabled state of items of a choice: each item with the codes that enable it.
void itens(E& e, const QString& escolha, const QString& codigo, const std::vector<std::pair<int, Codigos>>& tabela)
{
    // Each listed item gets an answer, true or false, so the items that the present code switches
    // off are reported too. An item number missing from the table, such as 0, gets no entry.
    for (const auto& [item, codigos] : tabela)
        e.itens[escolha][item] = em(codigo, codigos);
}

// One row of a bank's table: the codes it names and what it does.
struct Linha {
    // Keep a code in one row of a table only, because the search stops at the first row that names
    // it.
    Codigos codigos;
    // The lambdas stored here capture the control names of the bank's function by reference. This
    // holds because aplicaTabela calls them before that function returns; a table kept for later
    // use would refer to names that no longer exist.
    std::function<void(E&, const EntradaPaginaModalidade&)> efeito;
};

// A code that no row names is not an error: nothing is written and the caller goes on with the
// lines after its table. Those closing lines therefore have to make sense for any code, also for
// an empty one.
void aplicaTabela(E& e, const EntradaPaginaModalidade& in, const std::vector<Linha>& tabela)
{
    for (const Linha& l : tabela)
        if (em(in.codigo, l.codigos)) {
            l.efeito(e, in);
            return;
        }
}

// Exactly the named sub-pages of the list are shown.
void soMostra(E& e, const QStringList& todas, const QStringList& mostradas)
{
    // The pages not shown are written as false, so changing the form also closes the page of the
    // previous form. A name in mostradas that todas lacks gets no entry.
    for (const QString& p : todas)
        e.visivel[p] = mostradas.contains(p);
}

// Name and document have separate flags because some forms show only the name, as form 11 of bank
// 1 does.
void favorecido(E& e, const QString& nome, const QString& documento, bool mostraNome, bool mostraDocumento)
{
    e.visivel[nome] = mostraNome;
    e.visivel[documento] = mostraDocumento;
}

// Only the value 1 counts. For banks 1 and 356 it decides whether form 11 opens the tax sub-page
// with its FGTS panel or sets FINALIDADE_DOC instead.
bool fgts(const EntradaPaginaModalidade& in)
{
    return in.pagamentoFgts == 1;
}

// Tax panels named by a row shown, the others of the list hidden.
void paineis(E& e, const QStringList& todos, const QStringList& mostrados)
{
    for (const QString& p : todos)
        e.visivel[p] = mostrados.contains(p);
}

// ---- Banco do Brasil ----

void bancoDoBrasil(E& e, const EntradaPaginaModalidade& in)
{
    const QString cc = QStringLiteral("TabCreditoCCBB"), dup = QStringLiteral("TabDupBancariaBB"),
                  trib = QStringLiteral("TabTributoBB"), pg = QStringLiteral("pgFormaLancBB");
    // A sub-page added to this page has to be added here as well, since soMostra hides only what
    // this list names.
    const QStringList subs{cc, dup, trib};
    const QString nome = QStringLiteral("pnlFavorecidoBB"), doc = QStringLiteral("pnlDadosFavorecidoBB");
    const QStringList impostos{QStringLiteral("pnlFGTSBB"),          QStringLiteral("pnlDataExercicioBB"),
                               QStringLiteral("pnlParcelaTributoBB"), QStringLiteral("pnlReceitaTributoBB"),
                               QStringLiteral("pnlValorOutrasEntidadesBB"), QStringLiteral("pnlIeTributoBB"),
                               QStringLiteral("pnlDividaAtivaTributoBB"), QStringLiteral("pnlTipoServicoTributoBB")};
    // Common part of forms 16, 17, 18, 21, 22, 23 and 24, which differ only in the panels shown
    // and in the date format of the caption. The favoured party's controls are hidden for all of
    // them. The caption passes through fromUtf8 because it is a narrow literal with accented
    // letters.
    const auto tributo = [&](E& x, const QStringList& mostrados, const char* legenda) {
        x.ativa[pg] = trib;
        soMostra(x, subs, {trib});
        favorecido(x, nome, doc, false, false);
        paineis(x, impostos, mostrados);
        x.legenda[QStringLiteral("lblExercicioBB")] = QString::fromUtf8(legenda);
    };
    const QString data = QStringLiteral("pnlDataExercicioBB"), outras = QStringLiteral("pnlValorOutrasEntidadesBB");
    aplicaTabela(e, in,
                 {{{"01", "02", "03", "04", "05", "10"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       x.ativa[pg] = cc;
                       soMostra(x, subs, {cc});
                       favorecido(x, nome, doc, true, true);
                   }},
                  {{"30", "31"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       x.ativa[pg] = dup;
                       soMostra(x, subs, {dup});
                       favorecido(x, nome, doc, true, true);
                       x.atualizaGrid = true;
                   }},
                  {{"11"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       x.ativa[pg] = dup;
                       // Form 11 keeps the duplicates sub-page active in both cases. With
                       // pagamentoFgts 1 the tax sub-page is visible beside it and pnlFGTSBB is
                       // the only listed panel shown. With any other value the tax sub-page and
                       // all the listed panels are hidden and FINALIDADE_DOC becomes "98".
                       soMostra(x, subs, fgts(i) ? QStringList{dup, trib} : QStringList{dup});
                       favorecido(x, nome, doc, true, false);
                       paineis(x, impostos, fgts(i) ? QStringList{QStringLiteral("pnlFGTSBB")} : QStringList{});
                       if (!fgts(i))
                           x.campos[QStringLiteral("FINALIDADE_DOC")] = QStringLiteral("98");
                       x.atualizaGrid = true;
                   }},
                  {{"16"}, [&](E& x, const EntradaPaginaModalidade&) { tributo(x, {data, outras}, "Exercício (DDMMAAAA)"); }},
                  {{"17"}, [&](E& x, const EntradaPaginaModalidade&) { tributo(x, {data, outras}, "Exercício (MMAAAA)"); }},
                  {{"18"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       tributo(x, {data, QStringLiteral("pnlReceitaTributoBB"), outras}, "Exercício (MMAAAA)");
                   }},
                  {{"21"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       tributo(x, {data, QStringLiteral("pnlIeTributoBB")}, "Exercício (MMAAAA) / N° Parcela");
                   }},
                  {{"22", "23", "24"}, [&](E& x, const EntradaPaginaModalidade&) {
                       tributo(x,
                               {data, QStringLiteral("pnlParcelaTributoBB"), outras, QStringLiteral("pnlIeTributoBB"),
                                QStringLiteral("pnlDividaAtivaTributoBB")},
                               "Exercício (MMAAAA)");
                   }}});
    const QString& c = in.codigo;
    // From here on the lines run for each code, so what one form locks the next one opens again.
    // Form 10 locks the bank code and the four agency and account edits, form 02 locks only the
    // four edits, and form 01 locks none of the five.
    e.habilitado[QStringLiteral("dbeCodBancoForn")] = c != QLatin1String("10");
    habilita(e, {QStringLiteral("dbAgFornBB"), QStringLiteral("dbDigAgFornBB"), QStringLiteral("dbCcFornBB"),
                 QStringLiteral("dbDigCcFornBB")},
             !em(c, {"02", "10"}));
    e.itens[QStringLiteral("rgTipoServicoBB")][1] = c != QLatin1String("05");
    e.habilitado[QStringLiteral("rgTipoServicoDupBB")] = !em(c, {"30", "31"});
    e.visivel[QStringLiteral("pnlTipoServPagBB")] = c != QLatin1String("04");
    e.visivel[QStringLiteral("ckPagFGTSBB")] = c == QLatin1String("11");
}

// ---- Santander and Banco Real share the layout of their tax panels ----

struct PaineisTributo {
    // Control names of one bank's tax page, so that one set of rules can serve two pages.
    // santander and real fill the fields by position; as all of them are QString, a swapped pair
    // would still compile and would show the wrong panel.
    QString fgts, data, parcela, receita, outras, ie, divida, servico, legenda, referenciaLabel, referencia;
    // Leaves out the FGTS panel, which is switched on its own, and the label and reference names,
    // which are not panels. The list is returned by value, so a caller may append to it without
    // changing the names.
    QStringList todos() const { return {data, parcela, receita, outras, ie, divida, servico}; }
};

// Expects the tax sub-page to be already chosen by the caller. A code outside the branches below
// would get nothing but the hidden FGTS panel.
void tributoSantanderReal(E& e, const QString& codigo, const PaineisTributo& p)
{
    e.visivel[p.fgts] = false;
    // A null legenda leaves the caption unwritten, and referencia has three states: 1 enables the
    // reference label and edit, 0 disables them, -1 leaves them unwritten. Form 17 thus shows the
    // date, other-amounts and service panels, hides the remaining four, sets the "MMAAAA" caption
    // and disables the reference. Form 19 shows the service panel alone and writes neither caption
    // nor reference.
    const auto r = [&](const QStringList& mostrados, const char* legenda, int referencia) {
        paineis(e, p.todos(), mostrados);
        if (legenda)
            e.legenda[p.legenda] = QString::fromUtf8(legenda);
        if (referencia >= 0)
            habilita(e, {p.referenciaLabel, p.referencia}, referencia == 1);
    };
    if (codigo == QLatin1String("16"))
        r({p.data, p.outras, p.servico}, "Exercício (\"DDMMAAAA\")", 1);
    else if (codigo == QLatin1String("17"))
        r({p.data, p.outras, p.servico}, "Exercício (\"MMAAAA\")", 0);
    else if (codigo == QLatin1String("18"))
        r({p.data, p.receita, p.outras, p.servico}, "Exercício (\"DDMMAAAA\")", -1);
    else if (codigo == QLatin1String("19"))
        r({p.servico}, nullptr, -1);
    else if (em(codigo, {"22", "23", "24"}))
        r({p.data, p.parcela, p.ie, p.divida, p.servico}, "Exercício (\"MMAAAA\")", -1);
}

void santander(E& e, const EntradaPaginaModalidade& in)
{
    // The text of the chosen form wins and the description is the fallback. The result becomes the
    // caption of the active sub-page, or the tail of semBarras for the tax and IPVA forms.
    const QString t = in.textoFormaSantander.isEmpty() ? in.descricaoModalidade : in.textoFormaSantander;
    // Written before the table runs, so the bank's page becomes the active one even for a code
    // that no row names.
    e.ativa[QStringLiteral("PageControl1")] = QStringLiteral("TabSantander");
    const QString pg = QStringLiteral("pgFormaLancSantander");
    const QString cc = QStringLiteral("TabCreditoCCSantander"), dup = QStringLiteral("TabDupBancariaSantander"),
                  trib = QStringLiteral("TabTributoSantander"), ipva = QStringLiteral("TabIpvaSantander"),
                  barras = QStringLiteral("TabContasTributosComCodigoBarrasSantander");
    const QStringList subs{cc, dup, trib, ipva, barras};
    const QString nome = QStringLiteral("pnlFavorecidoSantander"), doc = QStringLiteral("pnlDadosFavorecidoSantander");
    const QString semBarras = QStringLiteral("Tributos e Impostos SEM código de barras - ") + t;
    // Activating a sub-page, hiding its siblings and setting its caption belong together; done
    // apart, the active sub-page could be a hidden one. Name and document follow a single flag
    // here.
    const auto pagina = [&](E& x, const QString& sub, const QString& legenda, bool mostraFavorecido) {
        x.ativa[pg] = sub;
        soMostra(x, subs, {sub});
        x.legenda[sub] = legenda;
        favorecido(x, nome, doc, mostraFavorecido, mostraFavorecido);
    };
    const PaineisTributo p{QStringLiteral("pnlFGTSSantander"),
                           QStringLiteral("pnlDataExercicioSantander"),
                           QStringLiteral("pnlParcelaTributoSantander"),
                           QStringLiteral("pnlReceitaTributoSantander"),
                           QStringLiteral("pnlValorOutrasEntidadesSantander"),
                           QStringLiteral("pnlIeTributoSantander"),
                           QStringLiteral("pnlDividaAtivaTributoSantander"),
                           QStringLiteral("pnlTipoServicoTributoSantander"),
                           QStringLiteral("lblExercicioSantander"),
                           QStringLiteral("lblReferenciaTributoSantander"),
                           QStringLiteral("dbeReferenciaTributoSantander")};
    aplicaTabela(
        e, in,
        {{{"01", "05", "10", "20", "35"},
          [&](E& x, const EntradaPaginaModalidade& i) {
              pagina(x, cc, t, true);
              mostra(x, {QStringLiteral("pnlTipoContaSantander"), QStringLiteral("pnlCamaraCompensacaoSantander")}, false);
              x.visivel[QStringLiteral("pnlTipoServicoSantander")] = true;
              // Forms 20 and 35 share this row but leave the FGTS panel unwritten, so only the
              // three codes tested here hide it.
              if (em(i.codigo, {"01", "05", "10"}))
                  x.visivel[QStringLiteral("pnlFGTSSantander")] = false;
          }},
         {{"03"},
          [&](E& x, const EntradaPaginaModalidade&) {
              pagina(x, cc, t, true);
              mostra(x,
                     {QStringLiteral("pnlTipoContaSantander"), QStringLiteral("pnlCamaraCompensacaoSantander"),
                      QStringLiteral("pnlTipoServicoSantander")},
                     true);
              x.visivel[QStringLiteral("pnlFGTSSantander")] = false;
          }},
         {{"11"},
          [&](E& x, const EntradaPaginaModalidade&) {
              pagina(x, barras, t, true);
              // Form 11 does not look at pagamentoFgts on this page. It opens the bar-code
              // sub-page, asks for bar-code entry and sets FINALIDADE_DOC every time.
              x.modoCodigoBarras = true;
              x.campos[QStringLiteral("FINALIDADE_DOC")] = QStringLiteral("98");
              x.atualizaGrid = true;
          }},
         {{"16", "17", "18", "22", "23", "24"},
          [&](E& x, const EntradaPaginaModalidade& i) {
              pagina(x, trib, semBarras, false);
              tributoSantanderReal(x, i.codigo, p);
          }},
         {{"25", "26", "27"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, ipva, semBarras, false); }},
         {{"30", "31"}, [&](E& x, const EntradaPaginaModalidade&) {
              pagina(x, dup, t, true);
              x.atualizaGrid = true;
          }}});
    // The bank code and its search open only when the form is not 01 and the title names no
    // separate favoured party. Form 03 with codigoFavorecido 0 opens them; with codigoFavorecido
    // 12 they stay locked.
    habilita(e, {QStringLiteral("dbeCodBancoFornSantander"), QStringLiteral("psqBancoSantander1")},
             in.codigo != QLatin1String("01") && in.codigoFavorecido == 0);
    // Replaces the false that RegrasPaginaBanco wrote beforehand. Form 35 uses the same sub-page
    // as form 01 but is not in this list, so its observation panel stays hidden.
    e.visivel[QStringLiteral("pnlObservacao")] = em(in.codigo, {"01", "03", "05", "10", "20"});
}

// ---- Itaú and the newer Bradesco page share their tax panels ----

struct PaineisItau {
    // Filled by position in itau and bradescoCnab240, so the order of the names is part of the
    // contract. Here referencia is a panel to show or hide, whereas in PaineisTributo it is an
    // edit to enable or disable.
    QString data, servico, parcela, ie, divida, honorario, receita, outras, codigoPagamento, referencia, legenda;
};

void tributoItau(E& e, const QString& c, const PaineisItau& p)
{
    // Each panel gets an answer for any code, so no panel of an earlier tax form is left over.
    // Form 18 shows date, service, revenue and other amounts with the "DDMMAAAA" caption. Form 22
    // shows date, service, instalment, state registration, active debt and fee with the "MMAAAA"
    // caption.
    mostra(e, {p.data, p.servico}, true);
    mostra(e, {p.parcela, p.ie, p.divida, p.honorario}, c == QLatin1String("22"));
    e.visivel[p.receita] = c == QLatin1String("18");
    e.visivel[p.outras] = em(c, {"16", "17", "18"});
    mostra(e, {p.codigoPagamento, p.referencia}, c == QLatin1String("16"));
    e.legenda[p.legenda] = em(c, {"16", "18"}) ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)");
}

void itau(E& e, const EntradaPaginaModalidade& in)
{
    const QString pg = QStringLiteral("pgFormaLancItau");
    const QString cc = QStringLiteral("TabCreditoCCItau"), dup = QStringLiteral("TabDupBancariaItau"),
                  trib = QStringLiteral("TabTributoItau"), ipva = QStringLiteral("TabIpvaItau"), pix = QStringLiteral("tbPIX");
    const QString nome = QStringLiteral("pnlFavorecidoItau"), doc = QStringLiteral("pnlDadosFavorecidoItau");
    // Shared by forms 45 and 47, whose inputs exclude each other. Form 45 passes true, which opens
    // the key type and the key and locks the QR code text; form 47 passes false and does the
    // reverse.
    const auto pix4547 = [&](E& x, bool chave) {
        x.visivel[pix] = true;
        mostra(x, {dup, trib, ipva}, false);
        x.habilitado[QStringLiteral("memoQRCode")] = !chave;
        habilita(x, {QStringLiteral("cxTipoChave"), QStringLiteral("memoChave")}, chave);
        x.escolhido[QStringLiteral("cxDBRG_itau_pix")] = 3;
    };
    const PaineisItau p{QStringLiteral("pnlDataExercicioItau"),   QStringLiteral("pnlTipoServicoTributoItau"),
                        QStringLiteral("pnlParcelaTributoItau"),  QStringLiteral("pnlIeTributoItau"),
                        QStringLiteral("pnlDividaAtivaTributoItau"), QStringLiteral("pnlHonorarioItau"),
                        QStringLiteral("pnlReceitaTributoItau"),  QStringLiteral("pnlValorOutrasEntidadesItau"),
                        QStringLiteral("pnlCodigoPagamento"),     QStringLiteral("pnlNumReferenciaItau"),
                        QStringLiteral("lblExercicioItau")};
    aplicaTabela(e, in,
                 {{{"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       x.ativa[pg] = cc;
                       x.visivel[cc] = true;
                       mostra(x, {dup, trib, ipva, pix}, false);
                       favorecido(x, nome, doc, true, true);
                   }},
                  {{"13", "19", "28", "30", "31"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       x.ativa[pg] = dup;
                       x.visivel[dup] = true;
                       mostra(x, {cc, trib, ipva, pix}, false);
                       favorecido(x, nome, doc, true, true);
                       // Of the five codes in this row only 30 and 31 show the payer panel. The
                       // answer is written for the other three as well, so the panel closes when
                       // the form changes from 30 to 13.
                       x.visivel[QStringLiteral("pnlPagadorItau")] = em(i.codigo, {"30", "31"});
                       x.atualizaGrid = true;
                   }},
                  {{"16", "17", "18", "22"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       x.ativa[pg] = trib;
                       x.visivel[trib] = true;
                       mostra(x, {dup, ipva, pix}, false);
                       favorecido(x, nome, doc, true, false);
                       tributoItau(x, i.codigo, p);
                   }},
                  {{"25", "27"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       x.ativa[pg] = ipva;
                       x.visivel[ipva] = true;
                       mostra(x, {cc, dup, trib, pix}, false);
                       favorecido(x, nome, doc, true, false);
                   }},
                  {{"45"}, [&](E& x, const EntradaPaginaModalidade&) { pix4547(x, true); }},
                  {{"47"}, [&](E& x, const EntradaPaginaModalidade&) { pix4547(x, false); }}});
    const QString& c = in.codigo;
    // Runs after the table for any code. The four labels are switched together with their edits,
    // so a locked field also looks locked.
    habilita(e,
             {QStringLiteral("dbAgFornItau"), QStringLiteral("dbDigAgFornItau"), QStringLiteral("dbCcFornItau"),
              QStringLiteral("dbDigCcFornItau"), QStringLiteral("lblAgFornItau"), QStringLiteral("lblDigAgFornItau"),
              QStringLiteral("lblContaFornItau"), QStringLiteral("lblDigContaFornItau")},
             !em(c, {"02", "10"}));
    // The ninth item and those after it follow the wider list of suppliers' forms.
    const Codigos fornecedores{"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"};
    // The third item follows the wide list too. Form 13, for example, enables items 3, 9, 10 and
    // 11 and disables the other seven, while an empty code disables all eleven.
    itens(e, QStringLiteral("rgTipoServicoItau"), c,
          {{1, {"01", "02", "03", "05", "10", "41"}},
           {2, {"01", "02", "03", "10", "41"}},
           {3, fornecedores},
           {4, {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}},
           {5, {"01", "02", "03", "10", "41", "60"}},
           {6, {"01", "02", "03", "05", "10", "41"}},
           {7, {"01", "02", "03", "10", "41"}},
           {8, {"01", "02", "03", "10", "41"}},
           {9, fornecedores},
           {10, fornecedores},
           {11, fornecedores}});
    // This choice belongs to the duplicates sub-page. Form 13 enables items 1 and 2, form 19
    // enables item 3 alone, and a credit form such as 01 disables all three.
    itens(e, QStringLiteral("rgTipoServicoDupItau"), c,
          {{1, {"13", "30", "31"}}, {2, {"13", "30", "31"}}, {3, {"19", "28"}}});
}

void real(E& e, const EntradaPaginaModalidade& in)
{
    const QString pg = QStringLiteral("pgFormaLancReal");
    const QString cc = QStringLiteral("TabCreditoCCReal"), dup = QStringLiteral("TabDupBancariaReal"),
                  trib = QStringLiteral("TabTributoReal"), ipva = QStringLiteral("TabIpvaReal");
    const QStringList subs{cc, dup, trib, ipva};
    const QString nome = QStringLiteral("pnlFavorecidoReal"), doc = QStringLiteral("pnlDadosFavorecidoReal");
    // Four of these names carry no bank suffix: the date panel, the caption label, the reference
    // label and the reference edit. Effects are found by control name, so the spelling has to stay
    // exactly as it is.
    const PaineisTributo p{QStringLiteral("pnlFGTSReal"),
                           QStringLiteral("pnlDataExercicio"),
                           QStringLiteral("pnlParcelaTributoReal"),
                           QStringLiteral("pnlReceitaTributoReal"),
                           QStringLiteral("pnlValorOutrasEntidadesReal"),
                           QStringLiteral("pnlIeTributoReal"),
                           QStringLiteral("pnlDividaAtivaTributoReal"),
                           QStringLiteral("pnlTipoServicoTributoReal"),
                           QStringLiteral("lblExercicio"),
                           QStringLiteral("lblReferenciaTributo"),
                           QStringLiteral("dbeReferenciaTributo")};
    // Takes separate flags for name and document because form 11 shows the name without the
    // document, while the tax and IPVA forms hide both.
    const auto pagina = [&](E& x, const QString& sub, bool mostraNome, bool mostraDoc) {
        x.ativa[pg] = sub;
        soMostra(x, subs, {sub});
        favorecido(x, nome, doc, mostraNome, mostraDoc);
    };
    aplicaTabela(e, in,
                 {{{"01", "02", "03", "10"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, cc, true, true);
                       // Forms 20, 41 and 43 have a row of their own because they open the same
                       // sub-page without writing anything for these two panels.
                       mostra(x, {p.data, p.fgts}, false);
                   }},
                  {{"20", "41", "43"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, cc, true, true); }},
                  {{"11"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       pagina(x, dup, true, false);
                       // Has to come after pagina, which hides the tax sub-page along with the
                       // other inactive ones; placed before it, the true written for an FGTS
                       // payment would be lost.
                       x.visivel[trib] = fgts(i);
                       paineis(x, p.todos() << p.fgts, fgts(i) ? QStringList{p.fgts} : QStringList{});
                       if (!fgts(i))
                           x.campos[QStringLiteral("FINALIDADE_DOC")] = QStringLiteral("98");
                       x.atualizaGrid = true;
                   }},
                  {{"16", "17", "18", "19", "22", "23", "24"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       pagina(x, trib, false, false);
                       tributoSantanderReal(x, i.codigo, p);
                   }},
                  {{"25", "26", "27"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, ipva, false, false); }},
                  {{"30", "31"}, [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, dup, true, true);
                       x.atualizaGrid = true;
                   }}});
    const QString& c = in.codigo;
    // These closing answers apply to any code. The instalment panel is hidden for form 27 only,
    // and the FGTS check box is visible for form 11 only, also when the table has no row for the
    // code.
    e.visivel[QStringLiteral("pnlParcelaIpvaReal")] = c != QLatin1String("27");
    habilita(e, {QStringLiteral("dbeCodBancoFornReal"), QStringLiteral("psqBancoReal1")}, c != QLatin1String("01"));
    habilita(e, {QStringLiteral("dbCcFornReal"), QStringLiteral("dbDigCcFornReal")}, !em(c, {"02", "10"}));
    e.habilitado[QStringLiteral("rgTipoServicoDupReal")] = !em(c, {"30", "31"});
    e.visivel[QStringLiteral("ckPagFGTSReal")] = c == QLatin1String("11");
}

void unibanco(E& e, const EntradaPaginaModalidade& in)
{
    // Codes have to be read per bank: 05, 06 and 07 open the tax sub-page here, while bank 341
    // uses the same three codes for credits to an account.
    const QString pg = QStringLiteral("pgFormaLancUnb");
    const QString cc = QStringLiteral("TabCreditoCCUnb"), dup = QStringLiteral("TabDupBancariaUnb"),
                  trib = QStringLiteral("TabTributoUnb");
    const QStringList subs{cc, dup, trib};
    const QString nome = QStringLiteral("pnlFavorecidoUnb"), doc = QStringLiteral("pnlDadosFavorecidoUnb");
    // The favoured party's name is visible on each sub-page of this bank; only the document
    // varies, and the tax forms hide it.
    const auto pagina = [&](E& x, const QString& sub, bool mostraDoc) {
        x.ativa[pg] = sub;
        soMostra(x, subs, {sub});
        favorecido(x, nome, doc, true, mostraDoc);
    };
    // The tax forms differ by the revenue panel, the document type and the exercise.
    const auto tributo = [&](E& x, bool receita, bool tipoDocumento, const char* legenda, bool referencia) {
        // Form 05 shows the revenue panel, hides the document type, sets the "AAAAMMDD" caption
        // and locks the reference. Form 07 does the reverse on all four points, with "AAAAMM" as
        // its caption. Form 06 keeps the caption of 05 but hides both panels and opens the
        // reference.
        pagina(x, trib, false);
        mostra(x,
               {QStringLiteral("pnlDataExercicioUnb"), QStringLiteral("pnlValorOutrasEntidadesUnb"),
                QStringLiteral("pnlTipoServicoTributoUnb")},
               true);
        x.visivel[QStringLiteral("pnlReceitaTributoUnb")] = receita;
        mostra(x,
               {QStringLiteral("pnlFGTSUnb"), QStringLiteral("pnlParcelaTributoUnb"), QStringLiteral("pnlIeTributoUnb"),
                QStringLiteral("pnlDividaAtivaTributoUnb")},
               false);
        x.visivel[QStringLiteral("pnlTipoDocumentoTribUnb")] = tipoDocumento;
        x.legenda[QStringLiteral("lblExercicioUnb")] = QString::fromUtf8(legenda);
        habilita(x, {QStringLiteral("lblReferenciaTributoUnb"), QStringLiteral("dbeReferenciaTributoUnb")}, referencia);
    };
    aplicaTabela(e, in,
                 {{{"01", "02", "03", "04"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, cc, true); }},
                  {{"30", "31"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, dup, true);
                       x.atualizaGrid = true;
                   }},
                  {{"05"}, [&](E& x, const EntradaPaginaModalidade&) { tributo(x, true, false, "Exercício (AAAAMMDD)", false); }},
                  {{"06"}, [&](E& x, const EntradaPaginaModalidade&) { tributo(x, false, false, "Exercício (AAAAMMDD)", true); }},
                  {{"07"}, [&](E& x, const EntradaPaginaModalidade&) { tributo(x, false, true, "Exercício (AAAAMM)", true); }}});
    const QString& c = in.codigo;
    // Repeats what the tax row wrote so that the other forms get an answer as well. For 05, 06 and
    // 07 the value is the same as in tributo, so the two places have to be changed together.
    e.visivel[QStringLiteral("pnlReceitaTributoUnb")] = c == QLatin1String("05");
    e.visivel[QStringLiteral("psqCodPagGPSUnb")] = c == QLatin1String("07");
    e.itens[QStringLiteral("rgCamaraCompensacaoUnb")][3] = c == QLatin1String("01");
    // Items 1 to 4 serve forms 01 and 02 and items 5 and 6 serve form 04, so form 03 leaves all
    // six disabled.
    for (int i = 1; i <= 4; ++i)
        e.itens[QStringLiteral("rgTipoServicoUnb")][i] = em(c, {"01", "02"});
    // The empty code is tested on its own because em finds it in no list. Items 5 and 6 are
    // therefore open as long as no form has been chosen.
    for (int i = 5; i <= 6; ++i)
        e.itens[QStringLiteral("rgTipoServicoUnb")][i] = c == QLatin1String("04") || c.isEmpty();
}

// The position in this list is the number that posicoesBradesco and both linha lambdas use: 0
// current account, 1 DOC and TED, 2 third parties, 3 payment order, 4 DDA. Reordering it would
// silently open other sub-pages. The list is built once and stays alive, so the returned reference
// may be kept.
const QStringList& subPaginasBradesco()
{
    static const QStringList s{QStringLiteral("TabSheet_cc"), QStringLiteral("TabSheet_doc"),
                               QStringLiteral("TabSheet_terceiro"), QStringLiteral("TabSheet_ChequeOp"),
                               QStringLiteral("TabDDA")};
    return s;
}

// Sub-pages 0 to 3 of the older Bradesco page: only `mostrada` shown.
void posicoesBradesco(E& e, int mostrada, bool incluiDDA)
{
    // With incluiDDA false the fifth sub-page gets no answer at all, so position 4 may only be
    // asked for with true. Position 2 with false writes four entries, of which only
    // TabSheet_terceiro is true.
    const QStringList& s = subPaginasBradesco();
    for (int i = 0; i < (incluiDDA ? 5 : 4); ++i)
        e.visivel[s[i]] = i == mostrada;
}

void bradescoAntigo(E& e, const EntradaPaginaModalidade& in)
{
    const QString pg = QStringLiteral("PageControl2");
    const QStringList& s = subPaginasBradesco();
    // mostraControle false does not hide the page control, it only leaves it unwritten. An empty
    // legenda likewise leaves the caption as it is, which form 02 relies on.
    const auto linha = [&](E& x, bool mostraControle, int posicao, const QString& legenda) {
        if (mostraControle)
            x.visivel[pg] = true;
        x.ativa[pg] = s[posicao];
        if (!legenda.isEmpty())
            x.legenda[s[posicao]] = legenda;
        posicoesBradesco(x, posicao, true);
    };
    aplicaTabela(e, in,
                 {{{"01"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       linha(x, false, 0, QStringLiteral("Crédito em Conta Corrente"));
                       // Limited to a new row, so that opening a stored one does not replace its
                       // document type.
                       if (i.inserindo)
                           x.campos[QStringLiteral("TIPO_DOCUMENTO")] = QStringLiteral("05");
                   }},
                  {{"02"}, [&](E& x, const EntradaPaginaModalidade&) { linha(x, true, 3, QString()); }},
                  {{"03"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       linha(x, true, 1, QStringLiteral("DOC - Documento de Ordem de Crédito"));
                   }},
                  {{"05"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       linha(x, true, 0, QStringLiteral("Crédito em Conta Corrente Real Time"));
                   }},
                  {{"07"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       linha(x, true, 1, QStringLiteral("TED CIP"));
                       if (i.inserindo)
                           x.campos[QStringLiteral("CAMPO_LIVRE")] = QStringLiteral("C");
                   }},
                  {{"08"}, [&](E& x, const EntradaPaginaModalidade&) { linha(x, true, 1, QStringLiteral("TED STR")); }},
                  {{"31"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       x.visivel[pg] = true;
                       // Form 31 writes visibility only: unlike the rows built with linha, it sets
                       // no active sub-page and gives no answer for TabDDA.
                       posicoesBradesco(x, 2, false);
                   }},
                  {{"30"}, [&](E& x, const EntradaPaginaModalidade& i) {
                       linha(x, true, 4, QStringLiteral("Rastreamento de Titulos (DDA)"));
                       // A missing bank has to be tested apart, because it converts to 0, which
                       // differs from 237 and would show the panel. Bank 341 shows Panel14; bank
                       // 237 and a null value hide it.
                       const QVariant& b = i.codigoBancoFornecedor;
                       x.visivel[QStringLiteral("Panel14")] = !b.isNull() && b.isValid() && b.toDouble() != 237;
                   }}});
}

void bradescoCnab240(E& e, const EntradaPaginaModalidade& in)
{
    const QString pg = QStringLiteral("pgFormaLancBradesco");
    const QString cc = QStringLiteral("TabCreditoCCBradesco"), dup = QStringLiteral("TabDupBancariaBradesco"),
                  trib = QStringLiteral("TabTributoBradesco"), ipva = QStringLiteral("TabIpvaBradeco"),
                  barras = QStringLiteral("TabContasTributosComCodigoBarras"), pix = QStringLiteral("TabPix");
    // TabPix is not in this list, so pagina never hides it. For the forms other than 45 and 47 it
    // stays hidden through the false that RegrasPaginaBanco writes first.
    const QStringList subs{cc, dup, trib, ipva, barras};
    const QString nome = QStringLiteral("pnlFavorecidoBradesco"), doc = QStringLiteral("pnlDadosFavorecidoBradesco");
    const auto pagina = [&](E& x, const QString& sub, bool mostraDoc) {
        x.ativa[pg] = sub;
        soMostra(x, subs, {sub});
        favorecido(x, nome, doc, true, mostraDoc);
    };
    const PaineisItau p{QStringLiteral("pnlDataExercicioBradesco"),   QStringLiteral("pnlTipoServicoTributoBradesco"),
                        QStringLiteral("pnlParcelaTributoBradesco"),  QStringLiteral("pnlIeTributoBradesco"),
                        QStringLiteral("pnlDividaAtivaTributoBradesco"), QStringLiteral("pnlHonorarioBradesco"),
                        QStringLiteral("pnlReceitaTributoBradesco"),  QStringLiteral("pnlValorOutrasEntidadesBradesco"),
                        QStringLiteral("pnlCodigoPagamentoBradesco"), QStringLiteral("pnlNumReferenciaBradesco"),
                        QStringLiteral("lblExercicioBradesco")};
    aplicaTabela(e, in,
                 {{{"01", "02", "03", "04", "05", "10", "41", "43"},
                   [&](E& x, const EntradaPaginaModalidade&) { pagina(x, cc, true); }},
                  {{"11"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, barras, true);
                       // Sets entry by bar code for the page; unlike form 11 of bank 33, this row
                       // neither fills FINALIDADE_DOC nor asks for a grid refresh.
                       x.modoCodigoBarras = true;
                   }},
                  {{"19", "30", "31"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, dup, true);
                       x.atualizaGrid = true;
                   }},
                  {{"16", "17", "18", "22"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       pagina(x, trib, false);
                       // Has to receive the names of this page's own panels; the rules by code are
                       // the same as for bank 341.
                       tributoItau(x, i.codigo, p);
                   }},
                  {{"25", "27"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, ipva, false); }}});
    const QString& c = in.codigo;
    // No table row names 45 or 47, so this block closes the five ordinary sub-pages itself before
    // it shows the Pix one. Form 45 opens the key type and the key, form 47 opens the QR code
    // text, and the input that is not used is locked.
    if (em(c, {"45", "47"})) {
        const bool chave = c == QLatin1String("45");
        mostra(e, subs, false);
        e.visivel[pix] = true;
        habilita(e, {QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix")}, chave);
        e.habilitado[QStringLiteral("DBM_pix_qrcode")] = !chave;
        e.escolhido[QStringLiteral("cxDBRG_tipo_do_pagamento")] = 1;
    }
    habilita(e,
             {QStringLiteral("dbAgFornBradesco"), QStringLiteral("dbDigAgFornBradesco"), QStringLiteral("dbCcFornBradesco"),
              QStringLiteral("dbDigCcFornBradesco"), QStringLiteral("lblAgFornBradesco"),
              QStringLiteral("lblDigAgFornBradesco"), QStringLiteral("lblContaFornBradesco"),
              QStringLiteral("lblDigContaFornBradesco")},
             !em(c, {"02", "10"}));
    // The ninth item and those after it follow the wider list of the duplicate forms.
    const Codigos largo{"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"};
    // Items 1 to 8 have lists of their own and the loop below adds 9 to 17. Form 30 ends up with
    // items 3 and 9 to 17 enabled. Form 06 gets only 9 to 17, because the list of item 3 leaves it
    // out.
    std::vector<std::pair<int, Codigos>> tabela{{1, {"01", "02", "03", "05", "10", "41"}},
                                                {2, {"01", "02", "03", "10", "41"}},
                                                {3, {"01", "02", "03", "05", "10", "30", "31", "41", "43"}},
                                                {4, {"16", "17", "18", "19", "21", "22", "25", "27"}},
                                                {5, {"01", "02", "03", "04", "10", "41"}},
                                                {6, {"01", "02", "03", "05", "10", "41"}},
                                                {7, {"01", "02", "03", "10", "41"}},
                                                {8, {"01", "02", "03", "10", "41"}}};
    for (int i = 9; i <= 17; ++i)
        tabela.push_back({i, largo});
    itens(e, QStringLiteral("rgTipoServicoBradesco"), c, tabela);
    // Form 30 enables items 1 and 2 here, form 19 only item 3. Codes without a duplicates page
    // still get an answer, namely all three disabled.
    itens(e, QStringLiteral("rgTipoServicoDupBradesco"), c,
          {{1, {"30", "31"}}, {2, {"13", "30", "31"}}, {3, {"19", "28"}}});
}

void citibank(E& e, const EntradaPaginaModalidade& in)
{
    const QString pg = QStringLiteral("pgFormaLancCtb");
    const QString cc = QStringLiteral("TabCreditoCCCtb"), dup = QStringLiteral("TabDupBancariaCtb");
    // This bank's codes have three digits, so two-digit codes match no row. Name and document of
    // the favoured party are shown on both sub-pages.
    const auto pagina = [&](E& x, const QString& sub) {
        x.ativa[pg] = sub;
        soMostra(x, {cc, dup}, {sub});
        favorecido(x, QStringLiteral("pnlFavorecidoCtb"), QStringLiteral("pnlDadosFavorecidoCtb"), true, true);
    };
    aplicaTabela(e, in,
                 {{{"071", "072", "073", "083"}, [&](E& x, const EntradaPaginaModalidade&) { pagina(x, cc); }},
                  {{"081"}, [&](E& x, const EntradaPaginaModalidade&) {
                       pagina(x, dup);
                       x.atualizaGrid = true;
                   }}});
    e.visivel[QStringLiteral("pnlFilialCCCtb")] = in.codigo == QLatin1String("073");
    // Set for any code of this bank. Whether the credit sub-page is really visible is a question
    // for the page, which this code cannot see.
    e.verificaFilialSeCCVisivel = true;
}

// Compared as exact text wherever a layout is tested, so a difference in case or spacing leads to
// the older page of bank 237.
const QString kCnab240 = QStringLiteral("CNAB 240");

} // namespace

// Holds each name that PaginaDoBanco can return, thirteen pages for twelve banks because 237 has
// two. A new bank page has to be entered in both places. The prefixes differ in case and must be
// kept as they stand.
const QStringList& PaginasBanco()
{
    static const QStringList p{QStringLiteral("TabBradesco"),        QStringLiteral("TabHSBC"),
                               QStringLiteral("TabBrasil"),          QStringLiteral("TabReal"),
                               QStringLiteral("TabUnibanco"),        QStringLiteral("TabCitibank"),
                               QStringLiteral("TabItau"),            QStringLiteral("TabSantander"),
                               QStringLiteral("TabBradescoCNAB240"), QStringLiteral("TbSSicoob"),
                               QStringLiteral("tabSofisa"),          QStringLiteral("tabBanrisul"),
                               QStringLiteral("tabSafra")};
    return p;
}

// The layout matters for bank 237 only. An unknown bank gives an empty name, which a caller has to
// treat as having no page.
QString PaginaDoBanco(int banco, const QString& leiautePagfor)
{
    switch (banco) {
    case 1: return QStringLiteral("TabBrasil");
    case 33: return QStringLiteral("TabSantander");
    case 41: return QStringLiteral("tabBanrisul");
    case 237: return leiautePagfor == kCnab240 ? QStringLiteral("TabBradescoCNAB240") : QStringLiteral("TabBradesco");
    case 341: return QStringLiteral("TabItau");
    case 356: return QStringLiteral("TabReal");
    case 399: return QStringLiteral("TabHSBC");
    case 409: return QStringLiteral("TabUnibanco");
    case 422: return QStringLiteral("tabSafra");
    case 637: return QStringLiteral("tabSofisa");
    case 745: return QStringLiteral("TabCitibank");
    case 756: return QStringLiteral("TbSSicoob");
    default: return QString();
    }
}

EfeitosPaginaModalidade RegrasPaginaBanco(const EntradaPaginaModalidade& in)
{
    E e;
    // These two are base values and must be written before the switch. The newer page of bank 237
    // turns TabPix on for forms 45 and 47, and bank 33 sets pnlObservacao by form; written
    // afterwards, the false would undo both.
    e.visivel[QStringLiteral("TabPix")] = false;
    e.visivel[QStringLiteral("pnlObservacao")] = false;
    switch (in.banco) {
    case 1: bancoDoBrasil(e, in); break;
    case 33: santander(e, in); break;
    case 341: itau(e, in); break;
    case 356: real(e, in); break;
    case 409: unibanco(e, in); break;
    case 237:
        // The two layouts of bank 237 share no control names, so exactly one of the functions may
        // run.
        if (in.leiautePagfor == kCnab240)
            bradescoCnab240(e, in);
        else
            bradescoAntigo(e, in);
        break;
    case 745: citibank(e, in); break;
    // Banks without a rule here, such as 41, 399, 422, 637 and 756, get only the two base values.
    default: break;
    }
    return e;
}

// Goes further than bradescoAntigo, since it also settles the amount edit, the date and time
// controls and the instruction. It does not test the bank or the layout, so the caller has to
// choose it for the right page. Form 30 has no row here and yields an empty result.
EfeitosPaginaModalidade ConfiguracaoAberturaBradesco(const EntradaPaginaModalidade& in)
{
    E e;
    const QString pg = QStringLiteral("PageControl2");
    const QStringList& s = subPaginasBradesco();
    const QString valor = QStringLiteral("DBEdit1");
    // Differs from the lambda of the same name above: the page control is always shown, TabDDA
    // gets no answer, and each form states whether the amount can be typed.
    const auto linha = [&](E& x, int posicao, const QString& legenda, bool valorEditavel) {
        x.visivel[pg] = true;
        x.ativa[pg] = s[posicao];
        if (!legenda.isEmpty())
            x.legenda[s[posicao]] = legenda;
        posicoesBradesco(x, posicao, false);
        x.editavel[valor] = valorEditavel;
    };
    // Forms 03, 07 and 08 share position 1. Only 07 makes the amount read-only, and only 03 hides
    // the time field and its label.
    const auto doc = [&](E& x, const QString& legenda, bool valorEditavel, bool hora) {
        linha(x, 1, legenda, valorEditavel);
        habilita(x, {QStringLiteral("VuvoduRadioGroup2"), QStringLiteral("VuvoduRadioGroup3"),
                     QStringLiteral("VuvoduRadioGroup4")},
                 true);
        mostra(x, {QStringLiteral("Label2"), QStringLiteral("VuvoduDBDateTimeEdit4")}, hora);
    };
    aplicaTabela(e, in,
                 {{{"01"},
                   [&](E& x, const EntradaPaginaModalidade& i) {
                       linha(x, 0, QStringLiteral("Crédito em Conta Corrente"), true);
                       // Writes a null value, so the column is cleared for form 01 whether the row
                       // is new or not; only TIPO_DOCUMENTO below depends on inserindo.
                       x.campos[QStringLiteral("INSTRUCAO")] = QVariant();
                       // Forms 01 and 05 share a sub-page and write these two pairs in opposite
                       // ways. Both have to write both pairs, or the controls of the form opened
                       // before would remain.
                       mostra(x, {QStringLiteral("Label45"), QStringLiteral("VuvoduRadioGroup5")}, true);
                       mostra(x, {QStringLiteral("Label3"), QStringLiteral("VuvoduDBDateTimeEdit1")}, false);
                       if (i.inserindo)
                           x.campos[QStringLiteral("TIPO_DOCUMENTO")] = QStringLiteral("05");
                   }},
                  {{"02"}, [&](E& x, const EntradaPaginaModalidade&) { linha(x, 3, QString(), false); }},
                  {{"03"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       doc(x, QStringLiteral("DOC - Documento de Ordem de Crédito"), true, false);
                   }},
                  {{"05"},
                   [&](E& x, const EntradaPaginaModalidade&) {
                       linha(x, 0, QStringLiteral("Crédito em Conta Corrente Real Time"), true);
                       mostra(x, {QStringLiteral("Label45"), QStringLiteral("VuvoduRadioGroup5")}, false);
                       mostra(x, {QStringLiteral("Label3"), QStringLiteral("VuvoduDBDateTimeEdit1")}, true);
                   }},
                  {{"07"}, [&](E& x, const EntradaPaginaModalidade&) { doc(x, QStringLiteral("TED CIP"), false, true); }},
                  {{"08"}, [&](E& x, const EntradaPaginaModalidade&) { doc(x, QStringLiteral("TED STR"), true, true); }},
                  {{"31"}, [&](E& x, const EntradaPaginaModalidade& i) {
                       linha(x, 2, QString(), false);
                       // A null supplier bank converts to 0, so the slip's bank is checked only
                       // when a bank code is present.
                       x.verificaBancoBoleto = i.codigoBancoFornecedor.toDouble() > 0;
                   }}});
    return e;
}

EfeitosPaginaModalidade ConfiguracaoAberturaHSBC(const EntradaPaginaModalidade& in)
{
    E e;
    const QString pg = QStringLiteral("PageControl3"), cc = QStringLiteral("TabSheet1"), dup = QStringLiteral("TabSheet2");
    const QStringList inss{QStringLiteral("Label17"), QStringLiteral("DBEdit11"), QStringLiteral("DBText4"),
                           QStringLiteral("SpeedButton9")};
    // Agency pair and account pair editable or read-only; the amount editable or not.
    const auto credito = [&](E& x, const char* legenda, bool finalidade, bool agencia, bool conta, int valor, bool mostraInss) {
        // The two sub-pages of this bank exclude each other, so credito and cobranca each write
        // both answers, one true and one false.
        x.visivel[pg] = true;
        x.visivel[cc] = true;
        x.visivel[dup] = false;
        x.ativa[pg] = cc;
        x.legenda[cc] = QString::fromUtf8(legenda);
        x.editavel[QStringLiteral("VuvoduDBRadioGroup12")] = finalidade;
        // Agency and account are locked separately: form 02 opens the agency pair and locks the
        // account pair, form 05 does the reverse, and forms 07 and 34 lock both.
        x.editavel[QStringLiteral("DBEdit7")] = x.editavel[QStringLiteral("DBEdit9")] = agencia;
        x.editavel[QStringLiteral("DBEdit8")] = x.editavel[QStringLiteral("DBEdit10")] = conta;
        // Has three states: 1 makes the amount typeable, 0 read-only, and a negative value leaves
        // it unwritten, as forms 07 and 34 do.
        if (valor >= 0)
            x.editavel[QStringLiteral("DBEdit3")] = valor == 1;
        // Only form 34 shows these four controls. The other credit forms pass false, so they
        // disappear again when the form changes.
        mostra(x, inss, mostraInss);
    };
    const auto cobranca = [&](E& x, const char* legenda, const EntradaPaginaModalidade& i) {
        x.visivel[pg] = true;
        x.visivel[dup] = true;
        x.visivel[cc] = false;
        x.ativa[pg] = dup;
        x.legenda[dup] = QString::fromUtf8(legenda);
        // A null or zero supplier bank gives false, so there is no check to make before a bank has
        // been entered.
        x.verificaBancoBoleto = i.codigoBancoFornecedor.toDouble() > 0;
    };
    aplicaTabela(
        e, in,
        {{{"01"}, [&](E& x, const EntradaPaginaModalidade&) { credito(x, "Crédito em Conta Corrente", true, true, true, 1, false); }},
         {{"02"}, [&](E& x, const EntradaPaginaModalidade&) { credito(x, "Crédito Administrativo", true, true, false, 1, false); }},
         {{"03"},
          [&](E& x, const EntradaPaginaModalidade&) {
              credito(x, "DOC - Documento de Ordem de Crédito", true, true, true, 1, false);
              habilita(x, {QStringLiteral("VuvoduRadioGroup3"), QStringLiteral("VuvoduRadioGroup4")}, true);
          }},
         {{"05"},
          [&](E& x, const EntradaPaginaModalidade&) {
              credito(x, "Crédito em Conta Poupança", true, false, true, 1, false);
              x.visivel[QStringLiteral("VuvoduRadioGroup5")] = false;
          }},
         {{"07"}, [&](E& x, const EntradaPaginaModalidade&) { credito(x, "Emissão de Cheque Salário", true, false, false, -1, false); }},
         {{"34"}, [&](E& x, const EntradaPaginaModalidade&) { credito(x, "Arrecadação de Tributos Federeais", false, false, false, -1, true); }},
         {{"30"}, [&](E& x, const EntradaPaginaModalidade& i) { cobranca(x, "Liquidação de Títulos em Carteira de Cobrança no HSBC", i); }},
         {{"31"}, [&](E& x, const EntradaPaginaModalidade& i) { cobranca(x, "Liquidação de Títulos em Carteira em outros Bancos", i); }}});
    return e;
}

} // namespace talvo::finance::payables

namespace talvo::finance::payables {

namespace {

// The paying bank's name and document controls of steps 6 and 7.
std::pair<QString, QString> controlesFavorecido(int banco, const QString& leiaute)
{
    // A bank whose name and document sit in one control returns the same name twice, so hiding
    // that control clears both values. An unknown bank returns an empty pair, which ends the
    // defaults before the clearing step.
    switch (banco) {
    case 1: return {QStringLiteral("pnlFavorecidoBB"), QStringLiteral("pnlDadosFavorecidoBB")};
    case 33: return {QStringLiteral("pnlFavorecidoSantander"), QStringLiteral("pnlDadosFavorecidoSantander")};
    case 41: return {QStringLiteral("PnlBanrisulFavorecido"), QStringLiteral("PnlBanrisulFavorecido")};
    case 237:
        if (leiaute == kCnab240)
            return {QStringLiteral("pnlDadosFavorecidoBradesco"), QStringLiteral("pnlDadosFavorecidoBradesco")};
        return {QStringLiteral("TabBradesco"), QStringLiteral("TabBradesco")};
    case 341: return {QStringLiteral("pnlFavorecidoItau"), QStringLiteral("pnlDadosFavorecidoItau")};
    case 356: return {QStringLiteral("pnlFavorecidoReal"), QStringLiteral("pnlDadosFavorecidoReal")};
    case 399: return {QStringLiteral("TabHSBC"), QStringLiteral("TabHSBC")};
    case 409: return {QStringLiteral("pnlFavorecidoUnb"), QStringLiteral("pnlDadosFavorecidoUnb")};
    case 422: return {QStringLiteral("PnlSafraFavorecido"), QStringLiteral("PnlSafraFavorecido")};
    case 637: return {QStringLiteral("pnlSofisaFavorecido"), QStringLiteral("pnlSofisaFavorecido")};
    case 745: return {QStringLiteral("pnlFavorecidoCtb"), QStringLiteral("pnlDadosFavorecidoCtb")};
    case 756: return {QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob")};
    default: return {};
    }
}

} // namespace

// Fills the row in a fixed order: supplier's name, drawer and payer, supplier's document, the
// title's own favoured party, and last the clearing of what the page does not show. The first
// steps fill only empty fields, the favoured party overwrites them, and the clearing has the final
// word. On a row that is not new, only the drawer and payer steps can write.
void AplicaPadroesPaginaModalidade(RegistroModalidade& r, int banco, const QString& leiautePagfor, bool inserindo,
                                   const TituloPadroesModalidade& t, const std::function<bool(const QString&)>& visivel)
{
    // One visible control of the list is enough. The names span the pages of several banks, so the
    // test asks about visibility instead of the bank number.
    const auto algum = [&](std::initializer_list<const char*> nomes) {
        return std::any_of(nomes.begin(), nomes.end(), [&](const char* n) { return visivel(QString::fromLatin1(n)); });
    };
    // A field missing from the title gives an invalid value instead of an error, and that value is
    // then passed on to the row.
    const auto titulo = [&](const char* campo) { return t.campos.value(QString::fromLatin1(campo)); };
    if (inserindo && r.vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))
        && algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
                  "pnlFavorecidoUnb", "pnlFavorecidoCtb", "TabBradesco", "TabBradescoCNAB240", "TabHSBC",
                  "PnlFavorecidoSicoob"}))
        r.define(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), titulo("RAZAO_SOCIAL_FORNECEDOR"));
    // Not tied to inserindo, so these fields are also completed on a stored row, though only where
    // they are still empty.
    const bool itau = visivel(QStringLiteral("pnlFavorecidoItau"));
    if (itau) {
        // Takes the favoured name as the row holds it at this moment, before the codigoFavorecido
        // block further down may replace it.
        if (r.vazio(QStringLiteral("RAZAO_SOCIAL_SACADOR")))
            r.define(QStringLiteral("RAZAO_SOCIAL_SACADOR"), r.valor(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")));
        // Only the payer's name is tested, but name, person type and document are written
        // together, so the three come from the same company record.
        if (t.temEmpresa && r.vazio(QStringLiteral("RAZAO_SOCIAL_PAGADOR"))) {
            r.define(QStringLiteral("RAZAO_SOCIAL_PAGADOR"), t.razaoEmpresa);
            r.define(QStringLiteral("TIPO_PESSOA_PAGADOR"), t.tipoPessoaEmpresa);
            r.define(QStringLiteral("CNPJ_CPF_PAGADOR"), t.cgcEmpresa);
        }
    }
    // The person type is written together with the document and is not tested itself: when the
    // document is empty, a type already on the row is replaced by the supplier's.
    if (inserindo && r.vazio(QStringLiteral("CNPJ_CPF_FAVORECIDO"))
        && algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
                  "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        r.define(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), titulo("TIPO_PESSOA_FORNECEDOR"));
        r.define(QStringLiteral("CNPJ_CPF_FAVORECIDO"), titulo("CGC_FORNECEDOR"));
    }
    if (itau && r.vazio(QStringLiteral("CNPJ_CPF_SACADOR"))) {
        r.define(QStringLiteral("TIPO_PESSOA_SACADOR"), r.valor(QStringLiteral("TIPO_PESSOA_FAVORECIDO")));
        r.define(QStringLiteral("CNPJ_CPF_SACADOR"), r.valor(QStringLiteral("CNPJ_CPF_FAVORECIDO")));
    }
    // A title with its own favoured party replaces the supplier's data without testing for empty
    // fields, so it has to run after the steps above. It also brings the bank, agency and account
    // to pay to.
    if (inserindo && t.codigoFavorecido != 0) {
        r.define(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), titulo("TIPO_PESSOA_FORNECEDOR"));
        const QVariant cgc = titulo("CGC_FAVORECIDO");
        // A null document is written as an empty text, so the column does not keep the supplier's
        // document from the earlier step.
        r.define(QStringLiteral("CNPJ_CPF_FAVORECIDO"), cgc.isNull() ? QString() : cgc.toString());
        r.define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), titulo("CODIGO_BANCO_FAVORECIDO_CCE"));
        r.define(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), titulo("AGENCIA_FAVORECIDO_CCE"));
        r.define(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), titulo("CONTA_FAVORECIDO_CCE"));
        r.define(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), titulo("DIGITO_AGENCIA_CCE"));
        r.define(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), titulo("DIGITO_CONTA_FAVORECIDO_CCE"));
        r.define(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), titulo("RAZAO_FAVORECIDO"));
    }
    const auto [nome, documento] = controlesFavorecido(banco, leiautePagfor);
    // Clearing is meant for new rows of a known bank; a stored row keeps its name and document
    // even when the controls are hidden.
    if (nome.isEmpty() || !inserindo)
        return;
    // Comes last so that it also removes a name just filled in from the title. The test for null
    // keeps the row from being written when there is nothing to clear.
    if (!r.valor(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).isNull() && r.valor(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).isValid()
        && !visivel(nome))
        r.define(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), QString());
    // Person type and document are cleared as a pair, since a type without its document would have
    // no meaning on the row.
    if (!r.valor(QStringLiteral("CNPJ_CPF_FAVORECIDO")).isNull() && r.valor(QStringLiteral("CNPJ_CPF_FAVORECIDO")).isValid()
        && !visivel(documento)) {
        r.define(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QString());
        r.define(QStringLiteral("CNPJ_CPF_FAVORECIDO"), QString());
    }
}

// Returns nothing when the row may be saved, otherwise the message and caption for the first rule
// broken. Banks other than 41 pass unchecked.
std::optional<RecusaGravacao> ValidaGravacaoBanrisul(int banco, const QString& codigo, int camara, int tipoChave,
                                                     const QString& chave)
{
    if (banco != 41)
        return std::nullopt;
    const QString legenda = QStringLiteral(".:: Opção Não Disponível ::.");
    const bool pix = codigo == QLatin1String("45");
    // Clearing house 2 is accepted with form 45 only. The reverse is not demanded: form 45 with
    // another clearing house goes on to the key checks.
    if (camara == 2 && !pix)
        return RecusaGravacao{
            QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""), legenda};
    if (pix) {
        // A negative tipoChave means no choice in the group. It has to be refused before the next
        // test, which would otherwise count it among the types below 4 and ask for the key first.
        if (tipoChave < 0)
            return RecusaGravacao{QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                                 "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"),
                                  legenda};
        // Types 0 to 3 need a key, and blanks alone do not count as one. Type 3 with "  " is
        // refused, while type 4 passes with an empty key.
        if (tipoChave < 4 && chave.trimmed().isEmpty())
            return RecusaGravacao{QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                                 "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"),
                                  legenda};
    }
    return std::nullopt;
}

} // namespace talvo::finance::payables

#include "platform/format/Numbers.h"

namespace talvo::finance::payables {

// Both layouts of bank 237 use the same choice, so no layout is needed here. An empty name means
// the bank has no such choice.
QString EscolhaLayoutGrid(int banco)
{
    switch (banco) {
    case 1: return QStringLiteral("rgTipoLayoutBB");
    case 33: return QStringLiteral("rgTipoLayoutSantander");
    case 41: return QStringLiteral("rgpBanrisulTipoLayout");
    case 237: return QStringLiteral("rg_Linha_Barra");
    case 341: return QStringLiteral("rgTipoLayoutItau");
    case 356: return QStringLiteral("rgTipoLayoutReal");
    case 399: return QStringLiteral("rgTipoLayoutHSBC");
    case 409: return QStringLiteral("rgTipoLayoutUnb");
    case 422: return QStringLiteral("rgpSafraTipoLayout");
    case 637: return QStringLiteral("rgpSofisaTipoLayout");
    case 745: return QStringLiteral("rgTipoLayoutCtb");
    case 756: return QStringLiteral("RdGTipoLayoutSicoob");
    default: return {};
    }
}

// Never gives an empty text from the text branch: null and "" both become a single blank. A
// floating-point null counts as 0.0, so it is shown like a real zero.
QString ValorCampoGrid(const QVariant& valor, bool pontoFlutuante)
{
    if (pontoFlutuante)
        return format::FormatFloat(QStringLiteral("0.##"), valor.isNull() ? 0.0 : valor.toDouble());
    const QString t = valor.isNull() ? QString() : valor.toString();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// One grid line as a select of three bound parameters. Each parameter is followed by a space and
// then by its alias; sqlGridCampos depends on that space, so it has to survive any reformatting.
QString sqlLinhaGridCampos()
{
    return QStringLiteral("Select /*PRG #6018 */ :DESCRICAO_CAMPO DESCRICAO_CAMPO, :VALOR_CAMPO VALOR_CAMPO, "
                          ":NOME_CAMPO NOME_CAMPO FROM DUAL");
}

// Produces one statement with a select for each line and its own numbered parameters, counted from
// 1, which the caller must bind as NAME_1 to NAME_n. With linhas 0 the list still has one entry,
// an empty text.
QStringList sqlGridCampos(const QString& sqlLinha, int linhas)
{
    QStringList copias;
    for (int i = 1; i <= linhas; ++i) {
        QString s = sqlLinha;
        for (const char* p : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"}) {
            const QString nome = QLatin1Char(':') + QString::fromLatin1(p);
            s.replace(nome + QLatin1Char(' '), QStringLiteral("%1_%2 ").arg(nome).arg(i));
        }
        copias << s;
    }
    // UNION ALL keeps lines with equal content, which a plain UNION would merge into one.
    return {copias.join(QStringLiteral(" UNION ALL "))};
}

} // namespace talvo::finance::payables
