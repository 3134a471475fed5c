// The payable title editor's money and header rules: the net value as of a set day,
// the penalty and discount fields, the header exits, the payment history with its
// five sources, the advance figures and the exchange value of a contract title.

#include "finance/payables/TituloPagarValores.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <cmath>
#include <functional>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::ValoresTitulo;
using ui::testing::ScriptedAnswerer;

// 14/12/2026 is a Monday.
const QDate kSegunda(2026, 12, 14);
// This weekend sits right before the Monday above. A title due on either of its days may still be
// paid without charges on that Monday, which is what the cases below turn on.
const QDate kSabado(2026, 12, 12);
const QDate kDomingo(2026, 12, 13);

// The day is an argument of ApuraValorLiquido, so fixed dates can be used and the result does not
// depend on when the test runs. Each case starts from the same title and changes just the fields
// it is about.
TEST(PayableNetValue, ComputedOnTheDayItIsAskedFor)
{
    struct Caso {
        const char* nome;
        QDate hoje;
        // Receives a fresh copy of the base title by reference and edits it in place, so no case
        // sees what another one set.
        std::function<void(ValoresTitulo&)> ajusta;
        double esperado;
    };
    // The base has no due date, abatement or discount. The case without an original due date
    // relies on that: the missing date counts as the zero date, which makes the title late by tens
    // of thousands of days.
    auto base = [] {
        ValoresTitulo v;
        v.valor = 1000;
        v.multa = 20;
        v.moraDiaria = 1.5;
        return v;
    };
    // Days from the zero of the date scale (30/12/1899) to the Monday.
    const double diasDesdeZero = double(QDate(1899, 12, 30).daysTo(kSegunda));
    // A weekend due date moves the first late day but not the count. Due Saturday and computed on
    // the Tuesday, the delay is 3 days from the Saturday, not 1 from the Monday: 1000 + 20 + 4.5 =
    // 1024.5. A Friday is not carried over, so on the Monday it also owes 3 days. A settled title
    // is worth 0 whatever its other fields hold.
    const std::vector<Caso> casos = {
        {"settled", kSegunda, [](ValoresTitulo& v) { v.dataBaixa = kSabado; v.vencimentoOriginal = kSabado; }, 0},
        {"due Saturday, on the Monday", kSegunda, [](ValoresTitulo& v) { v.vencimentoOriginal = kSabado; }, 1000},
        {"due Sunday, on the Monday", kSegunda, [](ValoresTitulo& v) { v.vencimentoOriginal = kDomingo; }, 1000},
        {"due Saturday, on the Tuesday", kSegunda.addDays(1), [](ValoresTitulo& v) { v.vencimentoOriginal = kSabado; },
         1000 + 20 + 3 * 1.5},
        {"due Sunday, on the Tuesday", kSegunda.addDays(1), [](ValoresTitulo& v) { v.vencimentoOriginal = kDomingo; },
         1000 + 20 + 2 * 1.5},
        {"due Friday, on the Monday", kSegunda, [](ValoresTitulo& v) { v.vencimentoOriginal = kSabado.addDays(-1); },
         1000 + 20 + 3 * 1.5},
        {"no original due date: late since the zero date, no daily discount", kSegunda,
         [](ValoresTitulo& v) { v.descontoDiario = 2; }, 1000 + 20 + diasDesdeZero * 1.5},
        {"abatement with both discounts: only the discount", kSegunda,
         [](ValoresTitulo& v) {
             // Ten days early, the daily discount alone would be 10 * 2 = 20. With an abatement
             // and a dated discount both present it is skipped, giving 1000 - 100 - 30 = 870.
             v.vencimentoOriginal = kSegunda.addDays(10);
             v.abatimento = 100;
             // The limit date is the day of the calculation itself, so this also pins that the
             // discount still holds on its last day.
             v.dataDesconto = kSegunda;
             v.desconto = 30;
             v.tipoDesconto = QStringLiteral("$");
             v.descontoDiario = 2;
         },
         900 - 30},
        {"no abatement: both discounts", kSegunda,
         [](ValoresTitulo& v) {
             // The same discounts as in the case before, without the abatement: now they add up,
             // 1000 - 30 - 20 = 950.
             v.vencimentoOriginal = kSegunda.addDays(10);
             v.dataDesconto = kSegunda;
             v.desconto = 30;
             v.tipoDesconto = QStringLiteral("$");
             v.descontoDiario = 2;
         },
         1000 - 30 - 20},
        {"abatement with only the daily discount", kSegunda,
         [](ValoresTitulo& v) {
             // Here the abatement does not suppress the daily discount, because no dated discount
             // competes with it: 1000 - 100 - 10 * 2 = 880.
             v.vencimentoOriginal = kSegunda.addDays(10);
             v.abatimento = 100;
             v.descontoDiario = 2;
         },
         900 - 20},
        {"percentage discount on the value, not after the abatement", kSegunda,
         [](ValoresTitulo& v) {
             // 10% is taken of the full 1000, so the discount is 100 and the result 800. Taking it
             // of the 900 left after the abatement would give 810.
             v.vencimentoOriginal = kSegunda.addDays(10);
             v.abatimento = 100;
             v.dataDesconto = kSegunda.addDays(1);
             v.desconto = 10;
             v.tipoDesconto = QStringLiteral("%");
         },
         900 - 100},
        {"discount date passed", kSegunda,
         [](ValoresTitulo& v) {
             // The limit was yesterday, so the 30 is ignored although the title itself is not yet
             // due.
             v.vencimentoOriginal = kSegunda.addDays(10);
             v.dataDesconto = kSegunda.addDays(-1);
             v.desconto = 30;
         },
         1000},
        {"fixed interest and the slip fee", kSegunda,
         [](ValoresTitulo& v) {
             // Due on the day of the calculation is not late: neither the fine of 20 nor daily
             // interest enters. The fixed interest and the slip fee are added regardless of delay.
             v.vencimentoOriginal = kSegunda;
             v.valorJuros = 12;
             v.taxaBoleto = 3.5;
         },
         1000 + 12 + 3.5},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since the cases share one expectation line.
        SCOPED_TRACE(c.nome);
        ValoresTitulo v = base();
        c.ajusta(v);
        EXPECT_DOUBLE_EQ(finance::payables::ApuraValorLiquido(v, c.hoje), c.esperado);
    }
}

// Vowels lose their accents and each listed symbol turns into one dot, so the length stays the
// same. The cedilla, the Ñ, the hyphen and the slash are kept.
TEST(PayableTitleNumber, AccentsAndSymbolsAreCleaned)
{
    using finance::payables::LimpaNumeroTitulo;
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("Ação$1")), QStringLiteral("Açao.1"));
    // Ten accented vowels become plain ones, then eight symbols become eight dots. The ordinal
    // signs ª and º count as symbols here, not as letters.
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("ÀÉÎÕÜàéîõü$@^`~ª´º-ÇçÑñ/9")), QStringLiteral("AEIOUaeiou........-ÇçÑñ/9"));
}

// The split is compared with a tolerance because sums of doubles rarely land exactly on the
// title's value. A difference of 0.004 passes on either side, a whole cent fails on either side.
TEST(PayableSplitTotal, MatchesWithinHalfACent)
{
    using finance::payables::RateioConfere;
    EXPECT_TRUE(RateioConfere(1000, 1000));
    EXPECT_TRUE(RateioConfere(1000, 1000.004));
    EXPECT_TRUE(RateioConfere(1000, 999.996));
    EXPECT_FALSE(RateioConfere(1000, 1000.01));
    EXPECT_FALSE(RateioConfere(1000, 999.99));
}

// Opens a title in the editor window and hands the window to the test, which then writes fields
// and calls the exit handlers directly, without moving the keyboard focus.
class PayableEditorValues : public PayablesFixture {
protected:
    // The clock replacement outlives the test body, so it is taken out here, where it also happens
    // after a failed assertion. Otherwise the next test would compute its net values on the
    // shifted day.
    void TearDown() override
    {
        finance::payables::DefineRelogioLocal(nullptr);
        PayablesFixture::TearDown();
    }

    // Runs passo while the editor for title chave is open. The argument oks is the number of OK
    // answers queued for message boxes, and the tests below pass as many as the messages they
    // expect.
    void edita(int chave, ScriptedAnswerer& respostas, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passo,
               int oks = 0)
    {
        // The parentheses matter: they build a vector of oks copies of mrOk, while braces would
        // make a list of two elements.
        editaTitulo(chave, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) { passo(e); },
                    std::vector<int>(oks, ui::mrOk));
    }

    // Reads and writes go through the record being edited, not the database, so a test sees values
    // the editor has changed but not saved.
    static db::Field* campo(TF_Titulo_Pagar_Detalhe& e, const char* nome)
    {
        return e.MainTable->FieldByName(QString::fromLatin1(nome));
    }

};

TEST_F(PayableEditorValues, PenaltyAndDiscountFieldsRecomputeAndExcludeEachOther)
{
    // Set before the editor opens. It moves the editor's day past the due date, so that fine and
    // daily interest enter the net value without altering the stored title.
    finance::payables::DefineRelogioLocal([] { return QDate::currentDate().addDays(20); });
    ScriptedAnswerer respostas;
    edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_EQ(e.MainTable->State(), db::dsEdit);
        // A new value recomputes fine and daily interest from their percentages; a zero
        // percentage leaves the typed amount.
        campo(e, "JUROS_MULTA")->SetAsFloat(2);
        // Zero percentage with a typed amount of 7: the recalculation on leaving the value must
        // not overwrite the 7 with 0% of 1500.
        campo(e, "JUROS_MORA")->SetAsFloat(0);
        campo(e, "MORA_DIARIA")->SetAsFloat(7);
        campo(e, "VALOR")->SetAsFloat(1500);
        e.DBEdit7Exit(e.DBEdit7);
        // 2% of the new value: 1500 * 0.02 = 30.
        EXPECT_DOUBLE_EQ(campo(e, "MULTA")->AsFloat(), 30);
        EXPECT_DOUBLE_EQ(campo(e, "MORA_DIARIA")->AsFloat(), 7);
        // Due in 10 days, computed 20 days from today: 10 days late.
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_LIQUIDO")->AsFloat(), 1500 + 30 + 10 * 7);

        // Fixed interest entered last drops the daily interest, and the other way round.
        campo(e, "VALOR_JUROS")->SetAsFloat(25);
        // The field that is left last wins. Leaving the fixed interest zeroes both the daily
        // amount and its percentage; clearing just the amount would let the next recalculation
        // bring it back from the percentage.
        e.DBEdit12Exit(e.DBEdit12);
        EXPECT_EQ(campo(e, "MORA_DIARIA")->AsFloat(), 0);
        EXPECT_EQ(campo(e, "JUROS_MORA")->AsFloat(), 0);
        campo(e, "JUROS_MORA")->SetAsFloat(1);
        e.dbMoraPercExit(e.dbMoraPerc);
        // 1% of 1500 is 15 a day, and the fixed 25 entered before is gone.
        EXPECT_DOUBLE_EQ(campo(e, "MORA_DIARIA")->AsFloat(), 15);
        EXPECT_EQ(campo(e, "VALOR_JUROS")->AsFloat(), 0);

        // The discount and the daily discount exclude each other too.
        campo(e, "DESCONTO_DIARIO")->SetAsFloat(3);
        // Both discounts are filled at this point. Which one survives depends on the exit handler
        // called next, not on the order of these writes.
        campo(e, "DESCONTO")->SetAsFloat(40);
        campo(e, "DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
        e.VuvoduDBCalcEdit4Exit(e.VuvoduDBCalcEdit4);
        EXPECT_EQ(campo(e, "DESCONTO_DIARIO")->AsFloat(), 0);
        // The limit date stays open for typing while the dated discount is the one in use.
        EXPECT_TRUE(e.DBDateEdit4->isEnabled());
        campo(e, "DESCONTO_DIARIO")->SetAsFloat(3);
        e.DBEdit16Exit(e.DBEdit16);
        EXPECT_EQ(campo(e, "DESCONTO")->AsFloat(), 0);
        // The limit date belongs to the dated discount, so it goes together with it when the daily
        // discount takes over.
        EXPECT_TRUE(campo(e, "DATA_DESCONTO")->IsNull());

        // A slip fee set back to 0 does not recompute: the net value keeps the old fee.
        campo(e, "TAXA_BOLETO")->SetAsFloat(5);
        e.dbEdtTaxaBoletoExit(e.dbEdtTaxaBoleto);
        const double comTaxa = campo(e, "VALOR_LIQUIDO")->AsFloat();
        // The exit with a zero fee changes nothing, and the 5 stays in the net value until some
        // other field's exit recomputes it, here DBEdit9Exit.
        campo(e, "TAXA_BOLETO")->SetAsFloat(0);
        e.dbEdtTaxaBoletoExit(e.dbEdtTaxaBoleto);
        EXPECT_EQ(campo(e, "VALOR_LIQUIDO")->AsFloat(), comTaxa);
        e.DBEdit9Exit(e.DBEdit9);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_LIQUIDO")->AsFloat(), comTaxa - 5);

        // A discount date after the due date is cleared, not refused.
        campo(e, "DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate::currentDate().addDays(11), QTime()));
        e.DBEdit8Exit(e.DBEdit8);
        EXPECT_TRUE(campo(e, "DATA_DESCONTO")->IsNull());
    }, 1);
    // One message for the whole session: the exclusions between interest and discount fields above
    // happen silently.
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{ui::dialogMessage(
                  QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
                                 "Título!"),
                  ui::mtInformation, {ui::mbOK})}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Covers two kinds of refusal: some handlers clear the field and abort, others load the data first
// and then abort. The helper aborta tells whether the handler stopped the action.
TEST_F(PayableEditorValues, HeaderExitsCleanCheckAndRefuse)
{
    // Active but with the blocked flag set, so that the blocking check is reached and not the one
    // for inactive suppliers.
    exec("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, bloqueado, "
         "id_entidade) VALUES (14, 'FRIGOBLOQ', '11.111.111/0001-11', 'J', 'A', 1, 51)");
    // Active and with an entity of its own, so the refusal further down comes from the missing
    // account and not from the supplier's state.
    exec("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) "
         "VALUES (15, 'FAVORECIDO SEM CONTA', 'A', 52)");
    exec("INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (52, 'SEM CONTA', 1)");
    ScriptedAnswerer respostas;
    edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The text is put in the control, not in the field; the handler is what brings the cleaned
        // number to the record.
        e.DBEdit1->setText(QStringLiteral("Ação$1"));
        e.DBEdit1Exit(e.DBEdit1);
        EXPECT_EQ(campo(e, "NUMERO_TITULO")->AsString(), QStringLiteral("Açao.1"));

        campo(e, "CODIGO_ESPECIE")->SetAsString(QStringLiteral("NF"));
        // A species the user may not use is taken out of the record before the abort, so it cannot
        // be saved by closing the message and going on.
        EXPECT_TRUE(aborta([&] { e.DBEdit15Exit(e.DBEdit15); }));
        EXPECT_TRUE(campo(e, "CODIGO_ESPECIE")->IsNull());
        campo(e, "CODIGO_ESPECIE")->SetAsString(QStringLiteral("TIT"));
        EXPECT_FALSE(aborta([&] { e.DBEdit15Exit(e.DBEdit15); }));
        EXPECT_EQ(campo(e, "DESCRICAO_ESPECIE_TITULO")->AsString(), QStringLiteral("TITULO"));

        // A supplier that is not active only loses its name.
        auto fornecedor = [&](int codigo) {
            // Field and control are both set, which is the state typing a code would leave when
            // the focus moves away.
            campo(e, "CODIGO_FORNECEDOR")->SetAsInteger(codigo);
            e.DBEdit2->setText(QString::number(codigo));
            return aborta([&] { e.DBEdit2Exit(e.DBEdit2); });
        };
        // Supplier 11 raises no message and no abort; the emptied name is the sole sign that the
        // code was not accepted.
        EXPECT_FALSE(fornecedor(11));
        EXPECT_TRUE(campo(e, "RAZAO_SOCIAL_FORNECEDOR")->IsNull());
        // For 12 and 14 the supplier's data is already in the record when the handler aborts, so a
        // refused code still shows whose it is.
        EXPECT_TRUE(fornecedor(12));
        EXPECT_EQ(campo(e, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), QStringLiteral("EMBALAGENS SUL"));
        EXPECT_TRUE(fornecedor(14));
        EXPECT_EQ(campo(e, "CGC_FORNECEDOR")->AsString(), QStringLiteral("11.111.111/0001-11"));
        EXPECT_FALSE(fornecedor(10));

        // A favoured supplier with no current account of the title's supplier is refused.
        campo(e, "CODIGO_FAVORECIDO")->SetAsInteger(15);
        EXPECT_TRUE(aborta([&] { e.edtFavorecidoExit(e.edtFavorecido); }));
        EXPECT_TRUE(campo(e, "RAZAO_FAVORECIDO")->IsNull());
        // Code 0 stands for no favoured supplier and passes without a lookup error.
        campo(e, "CODIGO_FAVORECIDO")->SetAsInteger(0);
        EXPECT_FALSE(aborta([&] { e.edtFavorecidoExit(e.edtFavorecido); }));
    }, 4);
    // The messages are compared in order. Species TIT, suppliers 11 and 10 and the favoured code 0
    // add none, so four OK answers are enough.
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                                    ui::mtInformation, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                                   "Cadastro de Entidades! "),
                                    ui::mtError, {ui::mbOK}),
                  ui::boxMessage(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                                 QStringLiteral("Fornecedor bloqueado"), ui::MB_OK | ui::MB_ICONWARNING),
                  ui::dialogMessage(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), ui::mtWarning,
                                    {ui::mbOK}),
              }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PayableEditorValues, AFavouredSupplierTakesTheAccountOfTheTitlesSupplier)
{
    // The masks come from the configuration, so they must be stored before the editor opens. Two
    // different ones let the test see which was chosen.
    exec("UPDATE talvo.config_talvo SET mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_'");
    exec("INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (53, 'TRANSPORTES FAV', 1)");
    exec("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade) "
         "VALUES (16, 'TRANSPORTES FAV', '22.222.222/0001-22', 'J', 'A', 53)");
    exec("INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')");
    // The account is found by the pair of entities: 51 owns the row and 53 is the favoured one.
    // With the favoured entity alone there would be nothing to choose, as for supplier 15 in the
    // test above.
    exec("INSERT INTO talvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
         "id_entidade_favorecido, tipo_pessoa, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia, conta, "
         "digito_conta) "
         "VALUES (1, 51, 53, 'J', 'J', 341, '1234', '5', '98765', '0')");
    ScriptedAnswerer respostas;
    edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        campo(e, "CODIGO_FAVORECIDO")->SetAsInteger(16);
        e.edtFavorecidoExit(e.edtFavorecido);
        QStringList t;
        for (const char* nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                 "CONTA_CORRENTE_FAV", "CODIGO_BANCO_FAVORECIDO_CCE", "TIPO_PESSOA_FAVORECIDO_CCE",
                                 "AGENCIA_FAVORECIDO_CCE", "DIGITO_AGENCIA_CCE", "CONTA_FAVORECIDO_CCE",
                                 "DIGITO_CONTA_FAVORECIDO_CCE"})
            t << campo(e, nome)->AsString();
        // Three values are joined for display, bank code and name, agency and digit, account and
        // digit; the rest carry the same parts separately.
        EXPECT_EQ(t.join(u'|'), QStringLiteral("TRANSPORTES FAV|22.222.222/0001-22|341-ITAU|1234-5|98765-0|341|J|1234|5|"
                                               "98765|0"));
        // Person type J selects the CNPJ label and, with it, the CNPJ mask rather than the CPF
        // one.
        EXPECT_EQ(e.lblCNPJ->text(), QStringLiteral("CNPJ"));
        EXPECT_EQ(campo(e, "CGC_FAVORECIDO")->EditMask(), QStringLiteral("99.999.999/9999-99;0;_"));
    });
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The history of title 4: a payment without a modality, one made through a
// modality, an invoice settlement, one awaiting approval (and one already decided,
// left out), a reversed payment and its reversal; another title's payment is left out.
TEST_F(PayableEditorValues, PaymentHistoryHasFiveSourcesAndTheModalityFilter)
{
    exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, agencia, numero_conta) "
         "VALUES (1, 237, '0101', '5555')");
    // Status C on this movement is what puts the asterisk in the CONCILIADO column of its payment.
    // The two movements below have no status and show none.
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
         "codigo_especie_movimento, documento, situacao) VALUES (1, 1, 'TED', '900', 'C')");
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
         "codigo_especie_movimento, documento) VALUES (2, 1, 'CH', '77')");
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
         "codigo_especie_movimento, documento) VALUES (3, 1, 'EST', '78')");
    // The statement ends at VALUES, and each call below appends one row. The dates differ by a day
    // or more within title 4, which makes the order of the history predictable.
    const char* pagamento =
        "INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
        "sequencial_movimento_bancario, data_pagamento, valor, valor_bruto, valor_liquido, acrescimo1, desconto1, "
        "moeda_pagamento, id_titulo_pagar_modalidade, data_criacao) VALUES ";
    exec(QString::fromLatin1(pagamento) + "(1, 4, 1, TRUNC(SYSDATE) - 5, 100, 100, 95, 0, 5, 1, NULL, SYSDATE)");
    // Has a modality and no bank movement, so bank and document appear as 0 and (0) 0. It is the
    // row the modality filter must remove.
    exec(QString::fromLatin1(pagamento) + "(2, 4, NULL, TRUNC(SYSDATE) - 4, 50, 50, 50, 0, 0, 1, 7, SYSDATE)");
    exec(QString::fromLatin1(pagamento) + "(3, 3, NULL, TRUNC(SYSDATE) - 4, 900, 900, 900, 0, 0, 1, NULL, SYSDATE)");
    exec("INSERT INTO talvo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, "
         "valor_liquido, origem_lancamento) VALUES (1, 4, TRUNC(SYSDATE) - 3, 30, 30, 'LTR')");
    // Status P appears as awaiting approval. The next row, already decided, carries 999 so that
    // counting it by mistake would show in the totals.
    exec("INSERT INTO talvo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, "
         "valor_bruto, valor_liquido, situacao) VALUES (1, 4, TRUNC(SYSDATE) - 2, 20, 20, 'P')");
    exec("INSERT INTO talvo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, "
         "valor_bruto, valor_liquido, situacao) VALUES (2, 4, TRUNC(SYSDATE) - 2, 999, 999, 'A')");
    // Links the reversed movement 2 to the movement 3 created by the reversal. The two give
    // separate history rows, the payment six days ago and the reversal yesterday.
    exec("INSERT INTO talvo_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, "
         "data) VALUES (1, 2, 3, TRUNC(SYSDATE) - 1)");
    exec("INSERT INTO talvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, "
         "data_pagamento, valor_bruto, valor_liquido, moeda_pagamento) VALUES (1, 4, TRUNC(SYSDATE) - 6, 40, 40, 1)");
    ScriptedAnswerer respostas;
    edita(4, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& b = *e.Q_Baixa;
        QStringList linhas;
        for (b.First(); !b.Eof(); b.Next()) {
            QStringList c;
            for (const char* nome : {"SITUACAO", "ESTORNO", "VALOR_BRUTO", "VALOR_LIQUIDO", "DESCONTOS", "CONCILIADO",
                                     "CIFRA", "BANCO", "DOCUMENTO", "DESCRICAO_ORIGEM_LANCAMENTO"})
                c << b.FieldByName(QString::fromLatin1(nome))->AsString();
            linhas << c.join(u'|');
        }
        // Rows run from the oldest date to the newest. The last one is the reversal, marked 1 in
        // ESTORNO and still carrying a positive 40.
        EXPECT_EQ(linhas, (QStringList{
                              "Aprovado|0|40|40|0||R$|237|(CH) 77|Pagar",
                              "Aprovado|0|100|95|5|*|R$|237|(TED) 900|Pagar",
                              "Aprovado|0|50|50|0||R$|0|(0) 0|Pagar",
                              "Aprovado|0|30|30|0||R$|0|(TIT) D-400|Receber",
                              "Aguardando Aprovação|0|20|20|0||R$|0|(TIT) D-400|Pagar",
                              "Aprovado|1|40|40|0||R$|237|(EST) 78|Pagar",
                          }));
        b.First();
        // The total is 255: net values of the approved rows, the reversal added with its positive
        // sign, and the 20 awaiting approval left out.
        EXPECT_DOUBLE_EQ(b.FieldByName(QStringLiteral("VALOR_LIQUIDADO"))->AsFloat(), 40 + 95 + 50 + 30 + 40);
        // Without the modality payment; the reversal takes back its payment.
        EXPECT_DOUBLE_EQ(e.ValorBaixadoSemModalidade(), 100 + 30 + 20 + 40 - 40);
        // Six rows became five: ValorBaixadoSemModalidade leaves the query without the modality
        // payment. Checks that need the full history must therefore come before that call.
        EXPECT_EQ(b.RecordCount(), 5);
        // The summary counts 175. It leaves out the reversed payment and its reversal as well as
        // the amount awaiting approval.
        EXPECT_DOUBLE_EQ(e.Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDADO_N"))->AsFloat(), 95 + 50 + 30);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An advance: compensated by two entry-invoice payments and by a title paid with it;
// the advance whose split commitment does not exist counts only the latter.
TEST_F(PayableEditorValues, AdvanceCompensationSumsItsSources)
{
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'A', valor = 1000 WHERE sequencial_titulo_pagar IN (1, 2)");
    exec("INSERT INTO talvo_ger.empenho (codigo_empenho, descricao) VALUES (5, 'ADIANTAMENTOS')");
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor) VALUES (1, 1, 5, 1000)");
    // Commitment 99 is not inserted anywhere here. Both advances otherwise get identical payments,
    // so the difference in the totals comes from this row alone.
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor) VALUES (2, 2, 99, 1000)");
    // Each advance gets 300 and 150 through entry invoices and 100 through title 5. Title 1 thus
    // reaches 550, while title 2 counts the 100.
    for (int t : {1, 2}) {
        exec(QStringLiteral("INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, "
                            "valor_pago) VALUES (%1, %2, 300)").arg(t * 10).arg(t));
        exec(QStringLiteral("INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, "
                            "valor_pago) VALUES (%1, %2, 150)").arg(t * 10 + 1).arg(t));
        // The marker %1 appears twice and one arg call fills both, so the row id and the advance
        // are the same number.
        exec(QStringLiteral("INSERT INTO talvo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, "
                            "sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago) VALUES (%1, 5, %1, 100)")
                 .arg(t));
    }
    ScriptedAnswerer respostas;
    for (auto [chave, compensado] : {std::pair{1, 550.0}, std::pair{2, 100.0}}) {
        SCOPED_TRACE(chave);
        // The structured binding is copied into a variable of the lambda's own, because C++17 does
        // not let a lambda capture a structured binding directly.
        edita(chave, respostas, [&, compensado = compensado](TF_Titulo_Pagar_Detalhe& e) {
            db::Query& t = *e.Q_Total;
            ASSERT_EQ(t.RecordCount(), 1);
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("T_COMPENSADO"))->AsFloat(), compensado);
            // The balance is the advance's value less what was compensated: 450 for title 1 and
            // 900 for title 2.
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("SALDO"))->AsFloat(), 1000 - compensado);
            EXPECT_EQ(e.Q_TipoBaixa->RecordCount(), 1);
            // The grid lists the title paid with the advance, not the entry-invoice payments, so
            // its footer is the same for both advances. The footer text uses the decimal comma.
            EXPECT_EQ(e.DBGridTipoBaixa->FooterText(QStringLiteral("VALOR_PAGO")), QStringLiteral("100,00"));
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A national title loses its exchange-closing values when opened for change, but an
// opening for viewing only leaves the record untouched and asks nothing on close.
TEST_F(PayableEditorValues, ANationalTitleViewedOnlyKeepsItsExchangeClosing)
{
    // Both titles start with the same closing values, so what differs afterwards comes from how
    // each one is opened.
    exec("UPDATE talvo_fin.titulo_pagar SET valor_fechamento_cambio = 3, data_fechamento_cambio = TRUNC(SYSDATE) "
         "WHERE sequencial_titulo_pagar IN (1, 2)");
    // The approval of title 2 is what makes the editor open it for viewing.
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) "
         "VALUES (1, 2, 'A', 'CHEFE', SYSDATE)");
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 2");
    ScriptedAnswerer respostas;
    edita(2, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.SomenteVisualizacao());
        EXPECT_TRUE(e.pnlFechamentoCambio->isHidden());
        // Browse state shows that the opening did not start an edit, which is why the 3 is still
        // there.
        EXPECT_EQ(e.MainTable->State(), db::dsBrowse);
        EXPECT_EQ(campo(e, "VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 3);
    });
    edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        // Title 1 opens in edit state, and the values are cleared in that record without anyone
        // touching a field.
        EXPECT_EQ(campo(e, "VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 0);
        EXPECT_TRUE(campo(e, "DATA_FECHAMENTO_CAMBIO")->IsNull());
    });
    EXPECT_TRUE(respostas.messages().empty());
    // The stored rows still hold 3 for both titles: clearing title 1 changed the open record, and
    // closing the editor did not post it.
    EXPECT_EQ(rows("SELECT valor_fechamento_cambio FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (1, 2) "
                   "ORDER BY 1"),
              "3;3");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The sale-order row shows for a title settled by compensation against receivables
// only; another kind of settlement leaves it hidden.
TEST_F(PayableEditorValues, TheSaleOrderRowFollowsCompensations)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'FAZENDA BOA VISTA')",
             "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (1, 'COMPENSACAO', 'CD')",
             "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (2, 'DINHEIRO', 'DN')",
         })
        exec(sql);
    // Both titles get the same chain of transaction, settlement and receipt. Only the settlement
    // type differs, since type number t goes to title t: compensation for 1, cash for 2.
    for (int t : {1, 2}) {
        exec(QStringLiteral("INSERT INTO talvo_fin.transacao_receber_pagar (id_transacao_receber_pagar) VALUES (%1)").arg(t));
        exec(QStringLiteral("INSERT INTO talvo_fin.transacao_titulo_pagar VALUES (%1, %1, 100)").arg(t));
        exec(QStringLiteral("INSERT INTO talvo_fin.transacao_tipo_baixa VALUES (%1, %1)").arg(t));
        exec(QStringLiteral("INSERT INTO talvo_fin.transacao_liquidacao VALUES (%1, 1, 100)").arg(t));
        exec(QStringLiteral("INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, id_transacao_receber_pagar, "
                            "sequencial_titulo_receber, valor) VALUES (%1, %1, %1, 100)").arg(t));
    }
    ScriptedAnswerer respostas;
    for (auto [chave, visivel] : {std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(chave);
        edita(chave, respostas, [&, visivel = visivel](TF_Titulo_Pagar_Detalhe& e) {
            // isHidden reports whether the panel itself was hidden. isVisible would also be false
            // when a parent window is not on screen.
            EXPECT_EQ(!e.pnlOrdemVenda->isHidden(), visivel);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A contract title's exchange value is its own; the rate is the index's at issue.
TEST_F(PayableEditorValues, AContractTitleKeepsItsExchangeValue)
{
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = 10");
    exec("INSERT INTO talvo_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, valor_cambio) "
         "VALUES (1, 10, 4.5)");
    // Dated 30 days back and different from both the contract's 4.5 and the current rate, so each
    // of the three sources can be told apart below.
    exec("INSERT INTO talvo_fin.cotacao_indice VALUES (2, TRUNC(SYSDATE) - 30, 4.8)");
    ScriptedAnswerer respostas;
    // Opening stores the share no modality covers; the inactive supplier refuses that
    // save and the opening goes on.
    edita(10, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_DOUBLE_EQ(e.Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->AsFloat(), 4.5);
        // Despite its name, COTACAO_HOJE holds the 4.8 of the earlier date; the current rate of 5
        // comes from CotacaoIndiceHoje.
        EXPECT_DOUBLE_EQ(e.Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->AsFloat(), 4.8);
        // A foreign title keeps its exchange-closing fields.
        EXPECT_FALSE(e.pnlFechamentoCambio->isHidden());
        EXPECT_DOUBLE_EQ(e.CotacaoIndiceHoje(2), 5);
        // An index without a rate yields 0 instead of an error.
        EXPECT_EQ(e.CotacaoIndiceHoje(3), 0);
        EXPECT_EQ(e.BuscaCifraIndice(2), QStringLiteral("US$"));
    }, 1);
    // An ASSERT, because the next line reads element 0 and would be out of range if no message had
    // been shown.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
