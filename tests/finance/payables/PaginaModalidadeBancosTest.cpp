// The view-driven banks of the payment modality editor: the sub-page of each payment
// form, the reset of a new row's fields, the bar-code / digitable-line entry switch and
// the due date inside a collection code.

#include "finance/payables/PaginaModalidadeBancos.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {
namespace {

using namespace finance::payables;

// Fills just the inputs these tests vary. The default for the favoured party's bank is a null
// QVariant, which stands for no bank and is not the same as bank 0.
EntradaPaginaModalidade forma(int banco, const char* codigo, bool inserindo = false, QVariant bancoFavorecido = {})
{
    EntradaPaginaModalidade e;
    e.banco = banco;
    e.codigo = QString::fromLatin1(codigo);
    e.inserindo = inserindo;
    e.codigoBancoFornecedor = bancoFavorecido;
    return e;
}

TEST(PayableModalityViewBanks, ListMembershipIsByText)
{
    EXPECT_TRUE(CodigoNaLista(QStringLiteral("05"), QStringLiteral("01, 03, 05")));
    EXPECT_FALSE(CodigoNaLista(QStringLiteral("04"), QStringLiteral("01, 03, 05")));
    // As written: a part of a listed code is in the list, an empty code in none.
    EXPECT_TRUE(CodigoNaLista(QStringLiteral("3"), QStringLiteral("01, 03, 05")));
    // A plain substring search would accept this case, because Qt reports an empty string as
    // contained in any text, so the empty code has to be turned away separately.
    EXPECT_FALSE(CodigoNaLista(QString(), QStringLiteral("01, 03, 05")));
}

TEST(PayableModalityViewBanks, EachFormShowsItsSubPage)
{
    // The rows below are filled by position, so the order of these members matters and a new one
    // belongs at the end. The maps name only the controls and fields a case cares about; other
    // effects in the result go unchecked.
    struct Caso {
        const char* nome;
        EntradaPaginaModalidade e;
        bool editando;
        QString ativa; // "page>sub", empty: the page control stays hidden
        QMap<QString, bool> visivel, habilitado;
        QMap<QString, QVariant> campos;
        QMap<QString, QString> legenda;
        // Unlike the maps, these four flags are compared in each case, so a row that leaves them
        // out demands false. Banrisul 30 expects the bill-bank check and the grid refresh, while
        // Banrisul 11 expects just the entry-mode switch.
        bool verificaBanco = false, verificaBoleto = false, grid = false, modo = false;
    };
    // As an expected field value this means the field is written as null, that is, cleared. A
    // field the form should leave untouched is simply not listed.
    const QVariant nulo;
    // Neighbouring rows pin the differences between close codes. Banrisul 01 keeps the clearing
    // group enabled, while 05 disables it and fixes 700, and 45 disables it and fixes 009. Tax 16
    // shows the reference panel and 17 hides it. Code 99 matches no form, so the page control
    // itself must be hidden. Banrisul 05 and Sicoob 03 receive their own bank, 41 and 756, as the
    // favoured party's bank and expect that bank to be checked.
    const std::vector<Caso> casos = {
        {"banrisul 05 credit", forma(41, "05", false, 41.0), true,
         "pgcBanrisulTipoDocumentos>tabBanrisulContaCorrente",
         {{"PnlBanrisulFavorecido", true}, {"tabBanrisulTT", false}},
         {{"rgpBanrisulCamaraCompensacao", false}, {"pnlBanrisulPix", false}, {"btnBanrisulBancoFornecedor", true}},
         {{"CODIGO_COMPENSACAO", "700"}}, {}, true},
        {"banrisul 45 pix on a new row", forma(41, "45", true), false,
         "pgcBanrisulTipoDocumentos>tabBanrisulContaCorrente", {},
         {{"pnlBanrisulPix", true}, {"ckb_Banrisul_tipo_chave_pix", true}, {"rgpBanrisulCamaraCompensacao", false}},
         {{"CODIGO_COMPENSACAO", "009"}, {"TIPO_CHAVE", nulo}}},
        {"banrisul 01 keeps the clearing group", forma(41, "01"), true, "pgcBanrisulTipoDocumentos>tabBanrisulContaCorrente",
         {}, {{"rgpBanrisulCamaraCompensacao", true}}, {}},
        {"banrisul collection", forma(41, "30"), true, "pgcBanrisulTipoDocumentos>tabBanrisulTT", {}, {}, {}, {}, false,
         true, true},
        {"banrisul bills", forma(41, "11"), true, "pgcBanrisulTipoDocumentos>tabBanrisulContasTributosComCodigoBarras", {},
         {}, {}, {}, false, false, false, true},
        {"banrisul tax 17 hides the reference and the favoured party", forma(41, "17"), true,
         "pgcBanrisulTipoDocumentos>tabBanrisulTributo",
         {{"pnlBanrisulReferenciaTributo", false}, {"PnlBanrisulFavorecido", false}}, {}, {},
         {{"lblBanrisulExercicio", "Exercício (MMAAAA)"}}},
        {"banrisul tax 16 shows the reference", forma(41, "16"), true, "pgcBanrisulTipoDocumentos>tabBanrisulTributo",
         {{"pnlBanrisulReferenciaTributo", true}}, {}, {}, {{"lblBanrisulExercicio", "Exercício (DDMMAAAA)"}}},
        {"banrisul unknown code", forma(41, "99"), true, "", {{"pgcBanrisulTipoDocumentos", false}}, {}, {}},
        {"safra cheque", forma(422, "CHQ"), true, "pgcSafraTipoDocumentos>tabSafraContaCorrente",
         {{"pnlSafraCamaraCompensacao", false}}, {}, {{"TIPO_DOCUMENTO", "OUT"}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}},
         {{"tabSafraContaCorrente", "Cheque Administrativo"}}},
        {"safra DOC", forma(422, "DOC"), true, "pgcSafraTipoDocumentos>tabSafraContaCorrente",
         {{"pnlSafraCamaraCompensacao", true}}, {{"rgpSafraCamaraCompensacao", false}}, {{"CODIGO_COMPENSACAO", "01"}},
         {{"tabSafraContaCorrente", "DOC / TED / Crédito em Conta"}}},
        {"safra collection", forma(422, "COB"), true, "pgcSafraTipoDocumentos>tabSafraTitulo", {}, {}, {},
         {{"tabSafraTitulo", "Liquidação de cobrança"}}, false, true, true},
        {"sofisa 44 on an edited row", forma(637, "44"), true, "pgcSofisaTipoDocumentos>tabSofisaContaCorrente", {},
         {{"rgpSofisaCamaraCompensacao", false}}, {{"CODIGO_COMPENSACAO", "018"}}},
        {"sofisa 01 clears the clearing code", forma(637, "01"), true, "pgcSofisaTipoDocumentos>tabSofisaContaCorrente", {},
         {{"rgpSofisaCamaraCompensacao", true}}, {{"CODIGO_COMPENSACAO", nulo}}},
        {"sofisa QR", forma(637, "47"), true, "pgcSofisaTipoDocumentos>tabSofisaPIX", {},
         {{"rgpSofisaTipoChave", false}, {"edtSofisaPixQRCode", true}}, {{"FINALIDADE_DOC", "01"}}},
        {"sicoob 03", forma(756, "03", false, 756.0), true, "PgCSicoob>TbSCreditoCCSicoob", {},
         {{"rgpSicoobCamaraCompensacao", false}}, {{"CODIGO_COMPENSACAO", "700"}}, {}, true},
        {"sicoob tax 17", forma(756, "17"), true, "PgCSicoob>TbSTributoSicoob",
         {{"pnlSicoobReferenciaTributo", false}, {"PnlFavorecidoCPF_CNPJSicoob", false}}, {}, {}},
    };
    for (const Caso& c : casos) {
        // The cases share the same assertion lines, so the name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(c.nome);
        const EfeitosFormaLancamento r = MostraFormaLancamento(c.e, c.editando);
        if (c.ativa.isEmpty()) {
            EXPECT_TRUE(r.ativa.isEmpty());
        } else {
            // The text "pgcSafraTipoDocumentos>tabSafraTitulo" splits into the page control and
            // its sub-page. Making the sub-page active is not enough: both names must also be
            // reported as visible.
            const QString pg = c.ativa.section(u'>', 0, 0), sub = c.ativa.section(u'>', 1);
            EXPECT_EQ(r.ativa.value(pg), sub);
            EXPECT_TRUE(r.visivel.value(pg));
            EXPECT_TRUE(r.visivel.value(sub));
        }
        // The fallback is the opposite of the expected value, so a control missing from the result
        // fails. With Qt's own default of false, an expected false would pass even when the rule
        // never mentioned the control.
        for (auto it = c.visivel.begin(); it != c.visivel.end(); ++it)
            EXPECT_EQ(r.visivel.value(it.key(), !it.value()), it.value()) << it.key().toStdString();
        for (auto it = c.habilitado.begin(); it != c.habilitado.end(); ++it)
            EXPECT_EQ(r.habilitado.value(it.key(), !it.value()), it.value()) << it.key().toStdString();
        for (auto it = c.campos.begin(); it != c.campos.end(); ++it) {
            // A missing key also reads as a null QVariant, so without this line a field expected
            // to be cleared would pass when the rule never wrote it. The assertion ends the whole
            // test, so later cases do not run after it fails.
            ASSERT_TRUE(r.campos.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(r.campos.value(it.key()), it.value()) << it.key().toStdString();
        }
        for (auto it = c.legenda.begin(); it != c.legenda.end(); ++it)
            EXPECT_EQ(r.legenda.value(it.key()), it.value());
        EXPECT_EQ(r.verificaBancoFavorecido, c.verificaBanco);
        EXPECT_EQ(r.verificaBancoBoleto, c.verificaBoleto);
        EXPECT_EQ(r.atualizaGrid, c.grid);
        EXPECT_EQ(r.alternaModoPelaEscolha, c.modo);
    }
    // The Sofisa show leaves an inserted row's clearing code to the reset.
    EXPECT_FALSE(MostraFormaLancamento(forma(637, "44", true), false).campos.contains(QStringLiteral("CODIGO_COMPENSACAO")));
}

// A new row carrying bill, tax and transfer data and a Pix key.
RegistroMapa linhaCheia()
{
    // The values differ from what the resets write, so a change can be seen: the person type
    // starts as J and becomes F, and the form indicator goes from 02 to 01. A field that survives
    // keeps a value no rule under test would produce, such as purpose 9 for TED.
    return RegistroMapa(QVariantMap{
        {"CODIGO_BARRA_BOLETO", "84670000012"}, {"LINHA_DIGITAVEL_BLOCO1", "846700000123"},
        {"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 20)}, {"NUMERO_REFERENCIA_TRIBUTO", "77"},
        {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}, {"CODIGO_COMPENSACAO", "700"}, {"COMP_TIPO_SERVICO", "07"},
        {"FINALIDADE_TED", "9"}, {"FINALIDADE_DOC", "11"}, {"INDICATIVO_FORMA_PAGAMENTO", "02"},
        {"ID_TIPO_CODBAR", 3.0}, {"VALOR_DOCUMENTO", 100.0}, {"CODIGO_BANCO_FORNECEDOR", 237.0},
        {"CODIGO_AGENCIA_FORNECEDOR", "0456"}, {"CONTA_CORRENTE_FORNECEDOR", "112233"}, {"TIPO_CHAVE", "02"},
        {"CHAVE_PIX", "velho@frigo.com"}, {"PIX_QRCODE", "0002"}, {"TIPO_PESSOA_FAVORECIDO", "J"}});
}

TEST(PayableModalityViewBanks, ANewRowIsResetForItsForm)
{
    // A case gives the state before and after one reset. The previous form counts as input because
    // the outcome can depend on it, and the form remembered afterwards shows whether the reset ran
    // through or stopped early.
    struct Caso {
        const char* nome;
        int banco;
        const char* codigo;
        const char* anterior;    // V_ModalidadePagamento before
        const char* tipoChave;   // Banrisul key-type group
        bool inserindo;
        QVariantMap esperado;    // null QVariant: cleared
        const char* depois;      // V_ModalidadePagamento after
        bool reiniciaTipo = false;
    };
    const QVariant nulo;
    // Banrisul 01 clears the bar-code type when the form before was 11, but keeps 3 when it was
    // 03. For Banrisul 45 the key type decides: 05 keeps the account and the old key and drops
    // just the QR code, while 02 drops the account and takes the supplier's key. Where a case
    // lists the bar-code type, the restart flag is true if it is cleared and false if it is kept.
    const std::vector<Caso> casos = {
        {"banrisul 05 goes no further than the common start", 41, "05", "", "", true,
         {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CODIGO_BARRA_BOLETO", "84670000012"}, {"CODIGO_COMPENSACAO", "700"},
          {"FINALIDADE_TED", "9"}},
         ""},
        {"banrisul 01 after 11 clears the bar-code type", 41, "01", "11", "", true,
         {{"ID_TIPO_CODBAR", nulo}, {"CODIGO_BARRA_BOLETO", nulo}, {"NUMERO_REFERENCIA_TRIBUTO", nulo},
          {"CODIGO_COMPENSACAO", nulo}, {"FINALIDADE_TED", "9"}, {"FINALIDADE_DOC", "11"}, {"COMP_TIPO_SERVICO", "07"},
          {"INDICATIVO_FORMA_PAGAMENTO", "01"}, {"VALOR_DOCUMENTO", nulo}},
         "01", true},
        {"banrisul 01 after 03 keeps the bar-code type", 41, "01", "03", "", true, {{"ID_TIPO_CODBAR", 3.0}}, "01"},
        {"banrisul 41 fixes TED", 41, "41", "", "", true, {{"CODIGO_COMPENSACAO", "018"}}, "41"},
        {"banrisul 45 with bank data keeps the account and key", 41, "45", "", "05", true,
         {{"CODIGO_COMPENSACAO", "009"}, {"CODIGO_BANCO_FORNECEDOR", 237.0}, {"CHAVE_PIX", "velho@frigo.com"},
          {"PIX_QRCODE", nulo}},
         "45"},
        {"banrisul 45 by e-mail takes the supplier's key", 41, "45", "", "02", true,
         {{"CODIGO_BANCO_FORNECEDOR", nulo}, {"CONTA_CORRENTE_FORNECEDOR", nulo}, {"CHAVE_PIX", "fin@pantaneira.com"},
          {"TIPO_CHAVE", "03"}},
         "45"},
        {"banrisul collection", 41, "31", "", "", true,
         {{"CODIGO_COMPENSACAO", nulo}, {"CODIGO_BARRA_BOLETO", nulo}, {"ID_PARAMETRO_PAGAMENTO_INSS", nulo},
          {"FINALIDADE_DOC", "3"}, {"ID_TIPO_CODBAR", 3.0}},
         "31"},
        {"banrisul tax 16 keeps its reference", 41, "16", "", "", true,
         {{"NUMERO_REFERENCIA_TRIBUTO", "77"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}, {"ID_TIPO_CODBAR", nulo},
          {"FINALIDADE_DOC", "3"}},
         "16", true},
        {"banrisul tax 17 loses it", 41, "17", "", "", true,
         {{"NUMERO_REFERENCIA_TRIBUTO", nulo}, {"ID_PARAMETRO_PAGAMENTO_INSS", nulo}}, "17", true},
        {"a row under edit is left alone", 41, "01", "11", "", false,
         {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"ID_TIPO_CODBAR", 3.0}}, "11"},
        {"safra TED", 422, "TED", "", "", true,
         {{"INDICATIVO_FORMA_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "OUT"}, {"FINALIDADE_DOC", nulo},
          {"CODIGO_COMPENSACAO", "700"}},
         "TED"},
        {"safra collection", 422, "CAB", "", "", true,
         {{"CODIGO_COMPENSACAO", nulo}, {"ID_TIPO_CODBAR", nulo}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}}, "CAB", true},
        {"sofisa 44 sets TED and the purposes always", 637, "44", "", "", true,
         {{"CODIGO_COMPENSACAO", "018"}, {"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}},
         "44"},
        {"sofisa QR clears the account and keys", 637, "47", "", "", true,
         {{"CODIGO_AGENCIA_FORNECEDOR", nulo}, {"TIPO_CHAVE", nulo}, {"PIX_QRCODE", nulo}, {"CODIGO_BARRA_BOLETO", "84670000012"}},
         ""},
        {"sicoob 03", 756, "03", "30", "", true, {{"CODIGO_COMPENSACAO", "700"}, {"ID_TIPO_CODBAR", nulo}}, "03", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // LimpaCampos changes the row in place, so each case needs a fresh one; otherwise fields
        // cleared by one case would already be null in the next.
        RegistroMapa r = linhaCheia();
        QString v = QString::fromLatin1(c.anterior);
        ContextoLimpeza ctx;
        ctx.banco = c.banco;
        ctx.codigo = QString::fromLatin1(c.codigo);
        ctx.inserindo = c.inserindo;
        // The remembered form goes in and out through this pointer, so v has to outlive the call.
        // Banrisul 05 and Sofisa 47 leave it empty, and a row under edit leaves it at 11 although
        // the code is 01.
        ctx.vModalidadePagamento = &v;
        ctx.tipoChaveEscolhido = QString::fromLatin1(c.tipoChave);
        // The supplier's key and key type differ from those in the row. In the e-mail case the row
        // ends with type 03, which can come only from here, since both the row and the chosen
        // group hold 02.
        ctx.chavePixFornecedor = QStringLiteral("fin@pantaneira.com");
        ctx.tipoChaveFornecedor = QStringLiteral("03");
        const EfeitosLimpeza e = LimpaCampos(r, ctx);
        // Fields not listed are not compared. A null expectation means the row must have lost the
        // value it was given by linhaCheia.
        for (auto it = c.esperado.begin(); it != c.esperado.end(); ++it)
            EXPECT_EQ(r.valor(it.key()), it.value()) << it.key().toStdString();
        // This is checked even when nothing should change, so a reset that stops early must also
        // leave the remembered form alone.
        EXPECT_EQ(v, QString::fromLatin1(c.depois));
        EXPECT_EQ(e.reiniciaTipoCodBar, c.reiniciaTipo);
    }
}

TEST(PayableModalityViewBanks, EntryByBarCodeOrDigitableLine)
{
    // The whole map is compared, so the Sicoob answer must hold these seven controls and no
    // others. Opening the four line blocks shuts the bar-code box, which keeps a single way of
    // entry open.
    const QMap<QString, bool> linha = AlternaModoEntradaCodigo(756, QStringLiteral("L"), true);
    EXPECT_EQ(linha, (QMap<QString, bool>{{"EdtCodBarraSicoobCtaTriComCodigoBarra", false},
                                          {"EdtLinDig1SicoobCtaTriComCodigoBarra", true},
                                          {"EdtLinDig2SicoobCtaTriComCodigoBarra", true},
                                          {"EdtLinDig3SicoobCtaTriComCodigoBarra", true},
                                          {"EdtLinDig4SicoobCtaTriComCodigoBarra", true},
                                          {"EdtDataVencimentoSicoobCtaTriComCodigoBarra", false},
                                          {"edtValorSicoobCtaTriComCodigoBarra", false}}));
    const QMap<QString, bool> barras = AlternaModoEntradaCodigo(41, QStringLiteral("B"), false);
    EXPECT_TRUE(barras.value(QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra")));
    // The fallback of true makes a missing control fail here. Names are matched with their case,
    // and the Banrisul line blocks begin with a small letter where the Sicoob ones begin with a
    // capital.
    EXPECT_FALSE(barras.value(QStringLiteral("edtLinDig2BanrisulCtaTriComCodigoBarra"), true));
    EXPECT_TRUE(barras.value(QStringLiteral("edtDataVencimentoBanrisulCtaTriComCodigoBarra")));
    // A bank without this pair of entries gets an empty map, so the caller has no control to
    // change.
    EXPECT_TRUE(AlternaModoEntradaCodigo(1, QStringLiteral("B"), false).isEmpty());
}

TEST(PayableModalityViewBanks, TheDueDateInsideACollectionCode)
{
    // Both sample codes carry a date after this day, 20 and 15 December. The rejected one carries
    // 30 November, a single day before it.
    const QDate emissao(2026, 12, 1);
    // Segment 6 (free field from 24): the date at 24-31; other segments at 20-27.
    const QString seg6 = QStringLiteral("8660000001200000082020") + QStringLiteral("0") + QStringLiteral("20261220")
        + QStringLiteral("0000000000001");
    // Nineteen characters come first, so the date begins at position 20, which is index 19 in the
    // replacements below. The second digit is the segment: 1 here, 6 in the code above, whose date
    // starts four places later.
    const QString seg1 = QStringLiteral("8160000001200000082") + QStringLiteral("20261215") + QStringLiteral("00000000000000000");
    // The rejected codes each break one condition: a date before the emission, a month 13 that
    // makes no valid date, and a length of 43 with the date still intact. Each replacement works
    // on a copy because QString::replace edits its own string.
    struct Caso {
        const char* nome;
        QString codigo;
        bool esperado;
    } casos[] = {
        {"segment 6", seg6, true},
        {"other segment", seg1, true},
        {"before the emission", QString(seg1).replace(19, 8, QStringLiteral("20261130")), false},
        {"not a date", QString(seg1).replace(19, 8, QStringLiteral("20261340")), false},
        {"43 characters", seg1.left(43), false},
    };
    for (const Caso& c : casos) {
        // Guards the table itself. A sample of the wrong length would be refused for that reason
        // and could make an expected false pass without testing the date. The std::string on the
        // right makes this a comparison of text rather than of pointers.
        ASSERT_TRUE(c.codigo.size() == 44 || c.nome == std::string("43 characters")) << c.nome;
        EXPECT_EQ(CodigoBarrasTemVencimento(c.codigo, emissao), c.esperado) << c.nome;
    }
}

} // namespace
} // namespace talvo::test
