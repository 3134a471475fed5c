// The page rules of the payment modality editor as tables: bank and layout to page;
// bank and payment-form code to active sub-page, panels shown, captions, fields and
// items enabled; the opening configuration of the older Bradesco and HSBC pages.

#include "finance/payables/PaginaModalidadeRegras.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {
namespace {

using finance::payables::ConfiguracaoAberturaBradesco;
using finance::payables::ConfiguracaoAberturaHSBC;
using finance::payables::EfeitosPaginaModalidade;
using finance::payables::EntradaPaginaModalidade;
using finance::payables::PaginaDoBanco;
using finance::payables::RegrasPaginaBanco;

TEST(PayableModalityPages, EachPayingBankHasItsPage)
{
    // Only bank 237 changes page with its layout here: CNAB 240 leads to TabBradescoCNAB240, while
    // CNAB 400 and no layout both lead to TabBradesco. Bank 341 stays on TabItau with CNAB 240,
    // and 104 yields an empty name, meaning it has no page.
    const struct {
        int banco;
        const char* leiaute;
        const char* pagina;
    } casos[] = {
        {1, "", "TabBrasil"},          {33, "", "TabSantander"},      {41, "", "tabBanrisul"},
        {237, "CNAB 240", "TabBradescoCNAB240"}, {237, "", "TabBradesco"}, {237, "CNAB 400", "TabBradesco"},
        {341, "", "TabItau"},          {356, "", "TabReal"},          {399, "", "TabHSBC"},
        {409, "", "TabUnibanco"},      {422, "", "tabSafra"},         {637, "", "tabSofisa"},
        {745, "", "TabCitibank"},      {756, "", "TbSSicoob"},        {104, "", ""},
        {341, "CNAB 240", "TabItau"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PaginaDoBanco(c.banco, QString::fromLatin1(c.leiaute)), QString::fromLatin1(c.pagina))
            << c.banco << " " << c.leiaute;
}

// The layout matters for bank 237, whose two pages follow different rules, so the other cases
// leave it out. Inputs not set here keep the defaults of the structure and are filled by the small
// helpers of the test below.
EntradaPaginaModalidade entrada(int banco, const char* codigo, const char* leiaute = "")
{
    EntradaPaginaModalidade e;
    e.banco = banco;
    e.codigo = QString::fromLatin1(codigo);
    e.leiautePagfor = QString::fromLatin1(leiaute);
    return e;
}

// The effects a test names, written "name=1" / "name=0" for shown, enabled, typeable;
// "page>sub" for the active sub-page; "label:text" for captions; "choice#n=1" items.
struct Esperado {
    // The cases fill these lists by position, so an empty pair of braces skips a list and the
    // order must stay as it is. A list left out checks nothing; it does not demand that the result
    // be empty.
    QStringList ativa, visivel, habilitado, editavel, legenda, itens, campos;
};

// Compares only what the case names, so a rule may have further effects without failing. A case
// that must rule out an effect has to say so with "=0".
void confere(const EfeitosPaginaModalidade& r, const Esperado& x)
{
    // Splits at the first separator, so a caption may itself contain a later colon. Each entry
    // needs its separator: without one both halves become the whole text, and a control written
    // without "=1" would be read as expected false.
    const auto par = [](const QString& s, QChar sep) {
        const qsizetype i = s.indexOf(sep);
        return std::pair{s.left(i), s.mid(i + 1)};
    };
    for (const QString& a : x.ativa) {
        auto [pg, sub] = par(a, u'>');
        EXPECT_EQ(r.ativa.value(pg), sub) << pg.toStdString();
    }
    // One routine serves the shown, enabled and typeable maps, and the label passed in tells them
    // apart in a failure message.
    const auto booleano = [&](const QMap<QString, bool>& m, const QStringList& l, const char* o) {
        for (const QString& v : l) {
            auto [nome, valor] = par(v, u'=');
            // A missing name reads as false and would satisfy "=0", so presence is demanded first.
            // The assertion leaves just this lambda: the rest of this list is skipped, but the
            // following lists are still compared.
            ASSERT_TRUE(m.contains(nome)) << o << " " << nome.toStdString();
            EXPECT_EQ(m.value(nome), valor == QLatin1String("1")) << o << " " << nome.toStdString();
        }
    };
    booleano(r.visivel, x.visivel, "shown");
    booleano(r.habilitado, x.habilitado, "enabled");
    booleano(r.editavel, x.editavel, "typeable");
    for (const QString& l : x.legenda) {
        auto [nome, texto] = par(l, u':');
        EXPECT_EQ(r.legenda.value(nome), texto) << nome.toStdString();
    }
    // The entry is cut twice, first at the equals sign and then at the hash. "rgTipoServicoBB#1=1"
    // becomes the group rgTipoServicoBB, its item 1, and the expectation that the item is enabled.
    for (const QString& i : x.itens) {
        auto [escolhaItem, valor] = par(i, u'=');
        auto [escolha, item] = par(escolhaItem, u'#');
        // An item the rule did not mention is different from one it disabled, and this line keeps
        // them apart. On failure it returns from this function, and the calling test goes on with
        // its own checks.
        ASSERT_TRUE(r.itens.value(escolha).contains(item.toInt())) << i.toStdString();
        EXPECT_EQ(r.itens.value(escolha).value(item.toInt()), valor == QLatin1String("1")) << i.toStdString();
    }
    for (const QString& c : x.campos) {
        auto [nome, valor] = par(c, u'=');
        ASSERT_TRUE(r.campos.contains(nome)) << nome.toStdString();
        // Values are compared as text, so a rule may write 98 as a number or as a string. Presence
        // is asserted first because an unwritten field would otherwise read as an empty text.
        EXPECT_EQ(r.campos.value(nome).toString(), valor) << nome.toStdString();
    }
}

// Builds a list from plain literals to keep the tables short. The conversion is UTF-8 because the
// captions carry accents; read as Latin-1, "Exercício" would turn into different characters and
// never match.
QStringList l(std::initializer_list<const char*> s)
{
    QStringList out;
    for (const char* x : s)
        out << QString::fromUtf8(x);
    return out;
}

TEST(PayableModalityPages, SubPagesPanelsAndFieldsByBankAndCode)
{
    // The two flags are compared for each case and default to false. They are independent:
    // Santander 11 expects both the grid refresh and the bar-code mode, whereas code 11 of
    // Bradesco CNAB 240 expects the bar-code mode alone.
    struct Caso {
        const char* nome;
        EntradaPaginaModalidade e;
        Esperado x;
        bool grid = false;
        bool barras = false;
    };
    // Takes the entry by value and returns the changed copy, as the other helpers do, so calls can
    // be nested in the table. With 1 here, Banco do Brasil 11 shows the tax page and the FGTS
    // panel beside the bill page; without it both stay hidden and the purpose 98 is written.
    auto fgts = [](EntradaPaginaModalidade e, double v) {
        e.pagamentoFgts = v;
        return e;
    };
    // Santander 03 is the pair that needs this: with no favoured party the supplier's bank can be
    // entered, and with code 8 the same control is disabled.
    auto favorecido = [](EntradaPaginaModalidade e, double v) {
        e.codigoFavorecido = v;
        return e;
    };
    // Sets the two possible sources of a Santander caption. When the combo has text, that text
    // wins: "Crédito em Conta" is shown although the description is X. When the combo is empty,
    // the description is used, as in the caption ending in "Tributo - DARF Normal".
    auto texto = [](EntradaPaginaModalidade e, const char* combo, const char* descricao) {
        e.textoFormaSantander = QString::fromUtf8(combo);
        e.descricaoModalidade = QString::fromUtf8(descricao);
        return e;
    };
    // The bank stays a QVariant so that a case can pass none at all. For the older Bradesco code
    // 30, bank 341 shows Panel14, while 237 and no bank both hide it. The new-row switch is set
    // where the rule is expected to write a field, such as document type 05 for code 01.
    auto bancoForn = [](EntradaPaginaModalidade e, QVariant b, bool inserindo = false) {
        e.codigoBancoFornecedor = b;
        e.inserindo = inserindo;
        return e;
    };
    // Cases close to each other show where a rule turns. Banco do Brasil 02 locks the branch and
    // account but leaves the bank open, while 10 locks the bank too. Itaú 45 opens the key
    // controls and shuts the QR box, and 47 does the reverse. Unibanco writes the period as AAAAMM
    // for 07 and AAAAMMDD for 05. The last row shows that a bank without a page still gets TabPix
    // and the note panel hidden.
    const std::vector<Caso> casos = {
        // Banco do Brasil.
        {"bb credit", entrada(1, "01"),
         {l({"pgFormaLancBB>TabCreditoCCBB"}),
          l({"TabCreditoCCBB=1", "TabDupBancariaBB=0", "TabTributoBB=0", "pnlFavorecidoBB=1", "pnlDadosFavorecidoBB=1",
             "pnlTipoServPagBB=1", "ckPagFGTSBB=0", "TabPix=0", "pnlObservacao=0"}),
          l({"dbeCodBancoForn=1", "dbAgFornBB=1", "dbDigCcFornBB=1", "rgTipoServicoDupBB=1"}), {}, {},
          l({"rgTipoServicoBB#1=1"})}},
        {"bb administrative credit locks the account", entrada(1, "02"),
         {{}, {}, l({"dbeCodBancoForn=1", "dbAgFornBB=0", "dbCcFornBB=0"})}},
        {"bb 10 locks the bank too", entrada(1, "10"), {{}, {}, l({"dbeCodBancoForn=0", "dbAgFornBB=0"})}},
        {"bb 04 hides the service panel, 05 disables its first item", entrada(1, "04"), {{}, l({"pnlTipoServPagBB=0"})}},
        {"bb 05", entrada(1, "05"), {{}, {}, {}, {}, {}, l({"rgTipoServicoBB#1=0"})}},
        {"bb bill without FGTS writes 98", entrada(1, "11"),
         {l({"pgFormaLancBB>TabDupBancariaBB"}),
          l({"TabDupBancariaBB=1", "TabTributoBB=0", "TabCreditoCCBB=0", "pnlFavorecidoBB=1", "pnlDadosFavorecidoBB=0",
             "pnlFGTSBB=0", "pnlDataExercicioBB=0", "ckPagFGTSBB=1"}),
          {}, {}, {}, {}, l({"FINALIDADE_DOC=98"})},
         true},
        {"bb bill with FGTS shows the tax page", fgts(entrada(1, "11"), 1),
         {{}, l({"TabDupBancariaBB=1", "TabTributoBB=1", "pnlFGTSBB=1", "pnlIeTributoBB=0"})}, true},
        {"bb collection", entrada(1, "31"), {l({"pgFormaLancBB>TabDupBancariaBB"}), {}, l({"rgTipoServicoDupBB=0"})}, true},
        {"bb tax 18", entrada(1, "18"),
         {l({"pgFormaLancBB>TabTributoBB"}),
          l({"TabTributoBB=1", "TabCreditoCCBB=0", "pnlFavorecidoBB=0", "pnlDadosFavorecidoBB=0", "pnlDataExercicioBB=1",
             "pnlReceitaTributoBB=1", "pnlValorOutrasEntidadesBB=1", "pnlIeTributoBB=0", "pnlFGTSBB=0"}),
          {}, {}, l({"lblExercicioBB:Exercício (MMAAAA)"})}},
        {"bb tax 21", entrada(1, "21"),
         {{}, l({"pnlIeTributoBB=1", "pnlValorOutrasEntidadesBB=0"}), {}, {},
          l({"lblExercicioBB:Exercício (MMAAAA) / N° Parcela"})}},
        {"bb tax 23", entrada(1, "23"),
         {{}, l({"pnlParcelaTributoBB=1", "pnlDividaAtivaTributoBB=1", "pnlTipoServicoTributoBB=0"})}},
        {"bb tax 16", entrada(1, "16"), {{}, {}, {}, {}, l({"lblExercicioBB:Exercício (DDMMAAAA)"})}},
        // Santander.
        {"santander credit 01 with the combo text", texto(entrada(33, "01"), "Crédito em Conta", "X"),
         {l({"PageControl1>TabSantander", "pgFormaLancSantander>TabCreditoCCSantander"}),
          l({"TabCreditoCCSantander=1", "TabDupBancariaSantander=0", "pnlTipoContaSantander=0",
             "pnlCamaraCompensacaoSantander=0", "pnlTipoServicoSantander=1", "pnlFGTSSantander=0", "pnlObservacao=1"}),
          l({"dbeCodBancoFornSantander=0", "psqBancoSantander1=0"}), {},
          l({"TabCreditoCCSantander:Crédito em Conta"})}},
        {"santander 03 without a favoured party enables the bank", entrada(33, "03"),
         {{}, l({"pnlTipoContaSantander=1", "pnlCamaraCompensacaoSantander=1", "pnlObservacao=1"}),
          l({"dbeCodBancoFornSantander=1"})}},
        {"santander 03 with a favoured party", favorecido(entrada(33, "03"), 8), {{}, {}, l({"dbeCodBancoFornSantander=0"})}},
        {"santander tax with the description", texto(entrada(33, "17"), "", "Tributo - DARF Normal"),
         {l({"pgFormaLancSantander>TabTributoSantander"}),
          l({"TabTributoSantander=1", "pnlFavorecidoSantander=0", "pnlDadosFavorecidoSantander=0",
             "pnlDataExercicioSantander=1", "pnlValorOutrasEntidadesSantander=1", "pnlReceitaTributoSantander=0",
             "pnlObservacao=0"}),
          l({"lblReferenciaTributoSantander=0", "dbeReferenciaTributoSantander=0"}), {},
          l({"TabTributoSantander:Tributos e Impostos SEM código de barras - Tributo - DARF Normal",
             "lblExercicioSantander:Exercício (\"MMAAAA\")"})}},
        {"santander bills by bar code", entrada(33, "11"),
         {l({"pgFormaLancSantander>TabContasTributosComCodigoBarrasSantander"}), {}, {}, {}, {}, {},
          l({"FINALIDADE_DOC=98"})},
         true, true},
        {"santander ipva", texto(entrada(33, "26"), "IPVA", ""),
         {{}, l({"TabIpvaSantander=1", "pnlFavorecidoSantander=0"}), {}, {},
          l({"TabIpvaSantander:Tributos e Impostos SEM código de barras - IPVA"})}},
        // Itaú.
        {"itau credit", entrada(341, "01"),
         {l({"pgFormaLancItau>TabCreditoCCItau"}),
          l({"TabCreditoCCItau=1", "TabDupBancariaItau=0", "tbPIX=0", "pnlFavorecidoItau=1"}),
          l({"dbAgFornItau=1", "lblDigContaFornItau=1"}), {}, {},
          l({"rgTipoServicoItau#1=1", "rgTipoServicoItau#4=0", "rgTipoServicoItau#9=1", "rgTipoServicoDupItau#1=0"})}},
        {"itau collection 30 shows the payer", entrada(341, "30"),
         {l({"pgFormaLancItau>TabDupBancariaItau"}), l({"pnlPagadorItau=1", "TabCreditoCCItau=0"}), {}, {}, {},
          l({"rgTipoServicoItau#3=1", "rgTipoServicoItau#1=0", "rgTipoServicoDupItau#2=1", "rgTipoServicoDupItau#3=0"})},
         true},
        {"itau 19 hides the payer", entrada(341, "19"),
         {{}, l({"pnlPagadorItau=0"}), {}, {}, {}, l({"rgTipoServicoDupItau#3=1", "rgTipoServicoItau#4=1"})}, true},
        {"itau tax 22", entrada(341, "22"),
         {l({"pgFormaLancItau>TabTributoItau"}),
          l({"pnlParcelaTributoItau=1", "pnlIeTributoItau=1", "pnlDividaAtivaTributoItau=1", "pnlHonorarioItau=1",
             "pnlValorOutrasEntidadesItau=0", "pnlCodigoPagamento=0", "pnlDadosFavorecidoItau=0"}),
          {}, {}, l({"lblExercicioItau:Exercício (MMAAAA)"})}},
        {"itau tax 16", entrada(341, "16"),
         {{}, l({"pnlCodigoPagamento=1", "pnlNumReferenciaItau=1", "pnlHonorarioItau=0", "pnlValorOutrasEntidadesItau=1"}),
          {}, {}, l({"lblExercicioItau:Exercício (DDMMAAAA)"})}},
        {"itau pix by key", entrada(341, "45"),
         {{}, l({"tbPIX=1", "TabDupBancariaItau=0"}), l({"memoQRCode=0", "cxTipoChave=1", "memoChave=1"})}},
        {"itau pix by QR", entrada(341, "47"), {{}, {}, l({"memoQRCode=1", "cxTipoChave=0"})}},
        {"itau 10 locks the account", entrada(341, "10"), {{}, {}, l({"dbCcFornItau=0", "lblAgFornItau=0"})}},
        // Banco Real.
        {"real tax 19", entrada(356, "19"),
         {l({"pgFormaLancReal>TabTributoReal"}),
          l({"pnlTipoServicoTributoReal=1", "pnlDataExercicio=0", "pnlFGTSReal=0", "pnlFavorecidoReal=0"})}},
        {"real tax 16", entrada(356, "16"),
         {{}, l({"pnlDataExercicio=1", "pnlValorOutrasEntidadesReal=1"}), l({"lblReferenciaTributo=1"}), {},
          l({"lblExercicio:Exercício (\"DDMMAAAA\")"})}},
        {"real ipva 27", entrada(356, "27"), {l({"pgFormaLancReal>TabIpvaReal"}), l({"pnlParcelaIpvaReal=0"})}},
        {"real credit 01", entrada(356, "01"),
         {{}, l({"pnlDataExercicio=0", "pnlFGTSReal=0", "pnlParcelaIpvaReal=1", "ckPagFGTSReal=0"}),
          l({"dbeCodBancoFornReal=0", "dbCcFornReal=1"})}},
        {"real bill with FGTS", fgts(entrada(356, "11"), 1),
         {{}, l({"TabDupBancariaReal=1", "TabTributoReal=1", "pnlFGTSReal=1", "pnlDadosFavorecidoReal=0"})}, true},
        // Unibanco.
        {"unibanco tax 07", entrada(409, "07"),
         {l({"pgFormaLancUnb>TabTributoUnb"}),
          l({"pnlTipoDocumentoTribUnb=1", "pnlReceitaTributoUnb=0", "psqCodPagGPSUnb=1", "pnlDadosFavorecidoUnb=0",
             "pnlFavorecidoUnb=1"}),
          l({"dbeReferenciaTributoUnb=1"}), {}, l({"lblExercicioUnb:Exercício (AAAAMM)"}),
          l({"rgTipoServicoUnb#1=0", "rgTipoServicoUnb#5=0", "rgCamaraCompensacaoUnb#3=0"})}},
        {"unibanco tax 05", entrada(409, "05"),
         {{}, l({"pnlReceitaTributoUnb=1", "psqCodPagGPSUnb=0"}), l({"lblReferenciaTributoUnb=0"}), {},
          l({"lblExercicioUnb:Exercício (AAAAMMDD)"})}},
        {"unibanco credit 01", entrada(409, "01"),
         {{}, l({"TabCreditoCCUnb=1", "TabTributoUnb=0"}), {}, {}, {},
          l({"rgCamaraCompensacaoUnb#3=1", "rgTipoServicoUnb#4=1", "rgTipoServicoUnb#6=0"})}},
        {"unibanco 04 and an empty code enable the cheque items", entrada(409, "04"),
         {{}, {}, {}, {}, {}, l({"rgTipoServicoUnb#5=1", "rgTipoServicoUnb#1=0"})}},
        {"unibanco empty code", entrada(409, ""), {{}, {}, {}, {}, {}, l({"rgTipoServicoUnb#6=1"})}},
        // Older Bradesco.
        {"old bradesco credit on a new row", bancoForn(entrada(237, "01"), QVariant(), true),
         {l({"PageControl2>TabSheet_cc"}), l({"TabSheet_cc=1", "TabSheet_doc=0", "TabDDA=0"}), {}, {},
          l({"TabSheet_cc:Crédito em Conta Corrente"}), {}, l({"TIPO_DOCUMENTO=05"})}},
        {"old bradesco TED CIP", bancoForn(entrada(237, "07"), QVariant(), true),
         {l({"PageControl2>TabSheet_doc"}), l({"PageControl2=1", "TabSheet_doc=1"}), {}, {}, l({"TabSheet_doc:TED CIP"}),
          {}, l({"CAMPO_LIVRE=C"})}},
        {"old bradesco third party keeps DDA", entrada(237, "31"),
         {{}, l({"TabSheet_terceiro=1", "TabSheet_cc=0", "TabSheet_ChequeOp=0"})}},
        {"old bradesco DDA of another bank", bancoForn(entrada(237, "30"), 341.0),
         {l({"PageControl2>TabDDA"}), l({"Panel14=1", "TabDDA=1", "TabSheet_cc=0"}), {}, {},
          l({"TabDDA:Rastreamento de Titulos (DDA)"})}},
        {"old bradesco DDA of bradesco", bancoForn(entrada(237, "30"), 237.0), {{}, l({"Panel14=0"})}},
        {"old bradesco DDA without a bank", entrada(237, "30"), {{}, l({"Panel14=0"})}},
        // Bradesco CNAB 240.
        {"bradesco 240 bills", entrada(237, "11", "CNAB 240"),
         {l({"pgFormaLancBradesco>TabContasTributosComCodigoBarras"}),
          l({"TabContasTributosComCodigoBarras=1", "TabCreditoCCBradesco=0", "TabPix=0"})},
         false, true},
        {"bradesco 240 pix by key", entrada(237, "45", "CNAB 240"),
         {{}, l({"TabPix=1", "TabCreditoCCBradesco=0", "TabDupBancariaBradesco=0"}),
          l({"cxDBRG_tipo_chave_pix=1", "DBM_chave_pix=1", "DBM_pix_qrcode=0", "dbAgFornBradesco=1"}), {}, {},
          l({"rgTipoServicoBradesco#1=0", "rgTipoServicoBradesco#9=0"})}},
        {"bradesco 240 tax 18", entrada(237, "18", "CNAB 240"),
         {{}, l({"pnlReceitaTributoBradesco=1", "pnlTipoServicoTributoBradesco=1", "pnlDadosFavorecidoBradesco=0"}), {},
          {}, l({"lblExercicioBradesco:Exercício (DDMMAAAA)"}), l({"rgTipoServicoBradesco#4=1"})}},
        {"bradesco 240 credit 06 by the ninth item", entrada(237, "06", "CNAB 240"),
         {{}, {}, {}, {}, {}, l({"rgTipoServicoBradesco#9=1", "rgTipoServicoBradesco#17=1", "rgTipoServicoBradesco#6=0"})}},
        {"bradesco 240 collection", entrada(237, "30", "CNAB 240"),
         {{}, {}, {}, {}, {}, l({"rgTipoServicoDupBradesco#1=1", "rgTipoServicoDupBradesco#3=0"})}, true},
        // Citibank.
        {"citibank 073 shows the branch", entrada(745, "073"),
         {l({"pgFormaLancCtb>TabCreditoCCCtb"}), l({"pnlFilialCCCtb=1", "TabDupBancariaCtb=0", "pnlFavorecidoCtb=1"})}},
        {"citibank 081", entrada(745, "081"), {l({"pgFormaLancCtb>TabDupBancariaCtb"}), l({"pnlFilialCCCtb=0"})}, true},
        // Other banks: only the common start.
        {"bank without a page", entrada(104, "01"), {{}, l({"TabPix=0", "pnlObservacao=0"})}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rules return a description of the effects and no window is involved, so each row is
        // one plain call whose result can be compared directly.
        const EfeitosPaginaModalidade r = RegrasPaginaBanco(c.e);
        confere(r, c.x);
        // These two flags are checked outside confere because they always apply: a case that does
        // not mention them still requires that the grid stays as it is and the bar-code mode is
        // off.
        EXPECT_EQ(r.atualizaGrid, c.grid);
        EXPECT_EQ(r.modoCodigoBarras, c.barras);
    }
}

TEST(PayableModalityPages, ACodeNoRowNamesChangesNoSubPage)
{
    // Bank 237 is passed without a layout here, so this loop covers its older page and not the
    // CNAB 240 one.
    for (int banco : {1, 33, 341, 356, 409, 237, 745}) {
        SCOPED_TRACE(banco);
        const EfeitosPaginaModalidade r = RegrasPaginaBanco(entrada(banco, "99"));
        // Santander may keep one entry because its rules also select the bank's own page, the
        // PageControl1 pair seen in the table above. That entry names no payment form, so the
        // unknown code still changes no sub-page.
        EXPECT_TRUE(r.ativa.isEmpty() || (banco == 33 && r.ativa.size() == 1));
        // An unknown code must not write to the row either. Otherwise passing through an unmatched
        // code could leave a purpose or document type behind that belongs to another form.
        EXPECT_TRUE(r.campos.isEmpty());
        EXPECT_FALSE(r.atualizaGrid);
    }
}

TEST(PayableModalityPages, OpeningConfigurationOfTheOlderBradescoAndHsbcPages)
{
    // One table serves both opening functions, and the bradesco switch picks which is called. The
    // expectations use the same notation as the page rules, with the typeable list carrying most
    // of the weight here.
    struct Caso {
        const char* nome;
        bool bradesco;
        EntradaPaginaModalidade e;
        Esperado x;
        bool verificaBanco = false;
    };
    // Gives the entry the bank of the bill. It decides the bank check: Bradesco 31 with bank 341
    // and HSBC 31 with bank 1 expect it, while HSBC 30 with no bank opens the same TabSheet2 as 31
    // and expects none.
    auto comBanco = [](EntradaPaginaModalidade e, double b) {
        e.codigoBancoFornecedor = b;
        return e;
    };
    // Shown and typeable are separate effects and are tested apart. For HSBC 02, DBEdit11 is
    // hidden, while DBEdit8 and DBEdit10 are merely closed to typing and DBEdit7 and DBEdit9 stay
    // open; code 34 closes DBEdit7 as well. Captions must match character for character.
    const std::vector<Caso> casos = {
        {"bradesco 05 real time", true, entrada(237, "05"),
         {l({"PageControl2>TabSheet_cc"}),
          l({"PageControl2=1", "TabSheet_cc=1", "TabSheet_doc=0", "Label45=0", "VuvoduRadioGroup5=0", "Label3=1"}), {},
          l({"DBEdit1=1"}), l({"TabSheet_cc:Crédito em Conta Corrente Real Time"})}},
        {"bradesco 07 TED CIP", true, entrada(237, "07"),
         {l({"PageControl2>TabSheet_doc"}), l({"Label2=1", "VuvoduDBDateTimeEdit4=1"}),
          l({"VuvoduRadioGroup2=1", "VuvoduRadioGroup3=1"}), l({"DBEdit1=0"}), l({"TabSheet_doc:TED CIP"})}},
        {"bradesco 02 cheque", true, entrada(237, "02"), {l({"PageControl2>TabSheet_ChequeOp"}), {}, {}, l({"DBEdit1=0"})}},
        {"bradesco 31 with a bill bank", true, comBanco(entrada(237, "31"), 341),
         {l({"PageControl2>TabSheet_terceiro"}), {}, {}, l({"DBEdit1=0"})}, true},
        {"hsbc 02 administrative", false, entrada(399, "02"),
         {l({"PageControl3>TabSheet1"}), l({"PageControl3=1", "TabSheet1=1", "TabSheet2=0", "DBEdit11=0"}), {},
          l({"DBEdit7=1", "DBEdit9=1", "DBEdit8=0", "DBEdit10=0", "DBEdit3=1"}), l({"TabSheet1:Crédito Administrativo"})}},
        {"hsbc 34 federal taxes", false, entrada(399, "34"),
         {{}, l({"Label17=1", "SpeedButton9=1"}), {}, l({"VuvoduDBRadioGroup12=0", "DBEdit7=0", "DBEdit8=0"}),
          l({"TabSheet1:Arrecadação de Tributos Federeais"})}},
        {"hsbc 31 other banks", false, comBanco(entrada(399, "31"), 1),
         {l({"PageControl3>TabSheet2"}), l({"TabSheet1=0", "TabSheet2=1"}), {}, {},
          l({"TabSheet2:Liquidação de Títulos em Carteira em outros Bancos"})},
         true},
        {"hsbc 30 without a bill bank", false, entrada(399, "30"), {l({"PageControl3>TabSheet2"})}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const EfeitosPaginaModalidade r = c.bradesco ? ConfiguracaoAberturaBradesco(c.e) : ConfiguracaoAberturaHSBC(c.e);
        confere(r, c.x);
        // Compared for each row, so the cases without a bill bank also prove that the check is not
        // asked for needlessly.
        EXPECT_EQ(r.verificaBancoBoleto, c.verificaBanco);
    }
}

TEST(PayableModalityPages, TheDefaultsOfANewRow)
{
    using finance::payables::AplicaPadroesPaginaModalidade;
    using finance::payables::RegistroMapa;
    using finance::payables::TituloPadroesModalidade;
    // Three parties are loaded with different names and numbers: the supplier, a registered
    // favoured party and the paying company. The value found in the row afterwards therefore tells
    // which of them it was taken from.
    TituloPadroesModalidade t;
    t.campos = {{"RAZAO_SOCIAL_FORNECEDOR", "EMBALAGENS PANTANEIRA LTDA"}, {"TIPO_PESSOA_FORNECEDOR", "J"},
                {"CGC_FORNECEDOR", "22.333.444/0001-05"}, {"RAZAO_FAVORECIDO", "TRANSPORTES RODOBOI LTDA"},
                {"CGC_FAVORECIDO", "65.498.732/0001-07"}, {"CODIGO_BANCO_FAVORECIDO_CCE", 104.0},
                {"AGENCIA_FAVORECIDO_CCE", "0632"}, {"DIGITO_AGENCIA_CCE", "1"}, {"CONTA_FAVORECIDO_CCE", "00045612"},
                {"DIGITO_CONTA_FAVORECIDO_CCE", "3"}};
    t.temEmpresa = true;
    t.razaoEmpresa = QStringLiteral("FRIGORIFICO DEMO LTDA");
    t.tipoPessoaEmpresa = QStringLiteral("J");
    t.cgcEmpresa = QStringLiteral("11.444.777/0001-61");
    // The defaults depend on which panels are shown, and this supplies that answer from a list of
    // names instead of a window. The inner lambda copies the list, because the parameter is gone
    // by the time the rule asks.
    const auto visiveis = [](QStringList nomes) {
        return [nomes](const QString& n) { return nomes.contains(n); };
    };
    // The row is built from antes, and only the fields in depois are compared. A favoured code of
    // 0 means that no registered party was chosen, so the supplier is the source.
    struct Caso {
        const char* nome;
        int banco;
        bool inserindo;
        double favorecido;
        QStringList visiveis;
        QVariantMap antes, depois;
    };
    // Expected for a field that was absent at the start, this proves the rule did not fill it. It
    // differs from the empty texts of the Safra case, where the fields are written and then
    // blanked.
    const QVariant nulo;
    // A favoured party is filled in on a new row whose name is still empty: "OUTRO" survives, and
    // a row under edit stays null. Code 103 overrides that, replacing bank 237 with 104 along with
    // the account. The Itaú payer is filled even under edit, from the company, but as a group:
    // when its name is already there, the person type stays null too. Safra blanks the fields that
    // bank 104, with a favoured panel visible too, keeps.
    const std::vector<Caso> casos = {
        {"banco do brasil: the supplier as favoured party", 1, true, 0,
         {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"}, {},
         {{"RAZAO_SOCIAL_FAVORECIDO", "EMBALAGENS PANTANEIRA LTDA"}, {"TIPO_PESSOA_FAVORECIDO", "J"},
          {"CNPJ_CPF_FAVORECIDO", "22.333.444/0001-05"}}},
        {"a name already typed is kept", 1, true, 0, {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
         {{"RAZAO_SOCIAL_FAVORECIDO", "OUTRO"}}, {{"RAZAO_SOCIAL_FAVORECIDO", "OUTRO"}}},
        {"a row under edit gets no favoured party", 1, false, 0, {"pnlFavorecidoBB"}, {},
         {{"RAZAO_SOCIAL_FAVORECIDO", nulo}}},
        {"itau payer and drawer", 341, false, 0, {"pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
         {{"RAZAO_SOCIAL_FAVORECIDO", "EMBALAGENS PANTANEIRA LTDA"}, {"TIPO_PESSOA_FAVORECIDO", "J"},
          {"CNPJ_CPF_FAVORECIDO", "22.333.444/0001-05"}},
         {{"RAZAO_SOCIAL_PAGADOR", "FRIGORIFICO DEMO LTDA"}, {"CNPJ_CPF_PAGADOR", "11.444.777/0001-61"},
          {"RAZAO_SOCIAL_SACADOR", "EMBALAGENS PANTANEIRA LTDA"}, {"CNPJ_CPF_SACADOR", "22.333.444/0001-05"}}},
        {"itau payer already filled is kept", 341, false, 0, {"pnlFavorecidoItau"},
         {{"RAZAO_SOCIAL_PAGADOR", "OUTRA EMPRESA"}}, {{"RAZAO_SOCIAL_PAGADOR", "OUTRA EMPRESA"}, {"TIPO_PESSOA_PAGADOR", nulo}}},
        {"a registered favoured party overwrites the supplier", 1, true, 103,
         {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"}, {{"CODIGO_BANCO_FORNECEDOR", 237.0}},
         {{"RAZAO_SOCIAL_FAVORECIDO", "TRANSPORTES RODOBOI LTDA"}, {"CNPJ_CPF_FAVORECIDO", "65.498.732/0001-07"},
          {"CODIGO_BANCO_FORNECEDOR", 104.0}, {"CONTA_CORRENTE_FORNECEDOR", "00045612"}, {"DIGITO_CONTA_FORNECEDOR", "3"}}},
        {"safra with its favoured panel hidden loses what the other pages filled", 422, true, 0,
         {"pnlFavorecidoBB", "pnlDadosFavorecidoBB"}, {},
         {{"RAZAO_SOCIAL_FAVORECIDO", ""}, {"CNPJ_CPF_FAVORECIDO", ""}, {"TIPO_PESSOA_FAVORECIDO", ""}}},
        {"a bank without a page clears nothing", 104, true, 0, {"pnlFavorecidoBB"}, {},
         {{"RAZAO_SOCIAL_FAVORECIDO", "EMBALAGENS PANTANEIRA LTDA"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RegistroMapa r(c.antes);
        // The title is copied because the favoured code differs between cases; setting it on the
        // shared one would carry 103 into the rows that follow.
        TituloPadroesModalidade tc = t;
        tc.codigoFavorecido = c.favorecido;
        // The last argument is called with panel names, so a panel missing from the case's list
        // counts as hidden. That is how the Safra row hides its own panel while the Banco do
        // Brasil ones are visible.
        AplicaPadroesPaginaModalidade(r, c.banco, QString(), c.inserindo, tc, visiveis(c.visiveis));
        for (auto it = c.depois.begin(); it != c.depois.end(); ++it)
            EXPECT_EQ(r.valor(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST(PayableModalityPages, TheBanrisulSaveChecks)
{
    using finance::payables::ValidaGravacaoBanrisul;
    // The three texts are what the user reads, and they are compared character for character,
    // including the quotation marks and the final wording.
    const QString somentePix =
        QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    const QString tipo = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                        "campo \"Tipo PIX\" prenchido! Por favor verifique");
    const QString chave = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                         "campo \"CHAVE PIX\" prenchido! Por favor verifique");
    // A key type of -1 means none is chosen. The cases also fix the order of the checks: form 45
    // without a type is refused for the type even though a key is given, and a key of three blanks
    // counts as missing. Type 4 needs no key. Bank 237 repeats the values of the first row and
    // passes, so the checks belong to bank 41 alone among the two.
    const struct {
        const char* nome;
        int banco;
        const char* codigo;
        int camara, tipoChave;
        const char* chave;
        QString mensagem;
    } casos[] = {
        {"pix clearing with a credit form", 41, "01", 2, -1, "", somentePix},
        {"TED clearing with a credit form", 41, "01", 1, -1, "", QString()},
        {"pix without key type", 41, "45", 2, -1, "x", tipo},
        {"telephone key of blanks", 41, "45", 2, 0, "   ", chave},
        {"bank data needs no key", 41, "45", 2, 4, "", QString()},
        {"e-mail key given", 41, "45", 2, 1, "fin@frigo.com", QString()},
        {"another bank goes straight to the save", 237, "01", 2, -1, "", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = ValidaGravacaoBanrisul(c.banco, QString::fromLatin1(c.codigo), c.camara, c.tipoChave,
                                              QString::fromLatin1(c.chave));
        // No result means the save may go on, and it is turned into an empty text so that accepted
        // and refused rows share one comparison.
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem);
        // The caption can be read only when there is a refusal; dereferencing an empty result
        // would be undefined behaviour.
        if (r)
            EXPECT_EQ(r->legenda, QStringLiteral(".:: Opção Não Disponível ::."));
    }
}

// The field grid shows a number as "0.##" under the decimal comma (a null as 0), a text
// as it stands and an empty text as one blank; each copy of the one-row select binds its
// own values.
TEST(PayableModalityPages, TheFieldGridShowsEachValueAndBindsEachRowApart)
{
    // The value 0.125 is exact in binary, so it is a true tie at two decimals, and the expected
    // "0,13" demands rounding away from zero where rounding to even would give 0,12. The flag, not
    // the type of the value, decides the format: a null shows as 0 or as one blank depending on
    // it.
    const struct {
        QVariant valor;
        bool flutuante;
        const char* texto;
    } casos[] = {
        {1234.5, true, "1234,5"}, {100.0, true, "100"}, {0.125, true, "0,13"}, {QVariant(), true, "0"},
        {QStringLiteral("00012"), false, "00012"}, {QString(), false, " "}, {QVariant(), false, " "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(finance::payables::ValorCampoGrid(c.valor, c.flutuante), QString::fromLatin1(c.texto))
            << c.valor.toString().toStdString();
    // For two rows the parameters get the suffixes _1 and _2, counted from 1, while the column
    // aliases stay the same so that the union has uniform columns. Without suffixes both halves
    // would share one set of values. The expected text has no line break although the list is
    // joined with one, so the statement must come back as a single entry.
    EXPECT_EQ(finance::payables::sqlGridCampos(finance::payables::sqlLinhaGridCampos(), 2).join(u'\n'),
              QStringLiteral("Select /*PRG #6018 */ :DESCRICAO_CAMPO_1 DESCRICAO_CAMPO, :VALOR_CAMPO_1 VALOR_CAMPO, "
                             ":NOME_CAMPO_1 NOME_CAMPO FROM DUAL UNION ALL Select /*PRG #6018 */ :DESCRICAO_CAMPO_2 "
                             "DESCRICAO_CAMPO, :VALOR_CAMPO_2 VALOR_CAMPO, :NOME_CAMPO_2 NOME_CAMPO FROM DUAL"));
    // The names follow no common pattern, so each bank is listed. Unlike the page look-up, this
    // one takes no layout, and 237 therefore has a single group for both of its pages. Bank 104
    // again gives an empty name.
    const struct {
        int banco;
        const char* escolha;
    } bancos[] = {{1, "rgTipoLayoutBB"},          {33, "rgTipoLayoutSantander"}, {41, "rgpBanrisulTipoLayout"},
                  {237, "rg_Linha_Barra"},        {341, "rgTipoLayoutItau"},     {356, "rgTipoLayoutReal"},
                  {399, "rgTipoLayoutHSBC"},      {409, "rgTipoLayoutUnb"},      {422, "rgpSafraTipoLayout"},
                  {637, "rgpSofisaTipoLayout"},   {745, "rgTipoLayoutCtb"},      {756, "RdGTipoLayoutSicoob"},
                  {104, ""}};
    for (const auto& b : bancos)
        EXPECT_EQ(finance::payables::EscolhaLayoutGrid(b.banco), QString::fromLatin1(b.escolha)) << b.banco;
}

} // namespace
} // namespace talvo::test
