// The payment-form combos of the fixed-list bank pages: entry position to code and the
// fields and controls each choice sets.

#include "finance/payables/FormaLancamentoRegras.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {
namespace {

using namespace finance::payables;

// The rules go by position, so the number and order of the entries are part of their contract:
// inserting one would shift the code of each entry after it. Entry 12 of the Bradesco combo, for
// instance, is the one that stores 30 in the test below.
TEST(PayableModalityForms, TheEntriesOfEachCombo)
{
    const std::vector<std::pair<const char*, int>> tamanhos = {
        {"dbFormaLancamento", 16},  {"dbFormaLancamentoReal", 19},       {"dbFormaLancamentoUnb", 9},
        {"dbFormaLancamentoCtb", 5}, {"dbFormaLancamentoItau", 23},      {"dbFormaLancamentoSantander", 18},
        {"DBCBFormaLancamentoBradesco", 33}, {"DBComboBox1", 8},         {"DBComboBox2", 9}};
    for (const auto& [combo, n] : tamanhos)
        EXPECT_EQ(ItensFormaLancamento(QString::fromLatin1(combo)).size(), n) << combo;
    const QStringList bradesco = ItensFormaLancamento(QStringLiteral("DBCBFormaLancamentoBradesco"));
    // The trailing space and tab belong to the entry's text, so trimming them would make the
    // comparison fail.
    EXPECT_EQ(bradesco[0], QStringLiteral("Cadastro de favorecidos \t"));
    EXPECT_EQ(bradesco[1], QStringLiteral("Cartão Salário\t"));
    EXPECT_EQ(bradesco[12], QStringLiteral("Liquidação de Títulos do Próprio Banco"));
    EXPECT_EQ(bradesco[20], QStringLiteral("TED - Outra Titularidade \t"));
    EXPECT_EQ(ItensFormaLancamento(QStringLiteral("dbFormaLancamentoItau"))[2], QStringLiteral("DOC \"C\""));
    // The ninth entry, position 8, is a single space; the last case of the next test chooses it
    // and expects no code to be stored.
    EXPECT_EQ(ItensFormaLancamento(QStringLiteral("DBComboBox2")).last(), QStringLiteral(" "));
}

// One choice on one combo: the row before it, whether the row is new, and the fields expected
// after it. Cases are written as brace lists, so the order of these members is the order of the
// values. The two members with defaults come last; a case that needs a context but no extra check
// has to pass an empty confere first.
struct CasoForma {
    const char* nome;
    const char* combo;
    int posicao;
    QVariantMap linha;
    bool inserindo;
    QVariantMap esperado; // fields after the choice (null QVariant: cleared)
    std::function<void(const EfeitosFormaCombo&)> confere = {};
    ContextoFormaLancamento contexto = {};
};

TEST(PayableModalityForms, APositionStoresItsCodeAndEffects)
{
    // Stands for a cleared field and equally for one the row never had, as with
    // MODALIDADE_PAGAMENTO where a choice changes nothing.
    const QVariant nulo;
    // The row starts with these fields filled, because clearing a field can be seen only if it
    // held something before.
    const QVariantMap conta{{"CODIGO_BANCO_FORNECEDOR", 237.0}, {"BANCO_CREDITO", "BRADESCO"},
                            {"CODIGO_AGENCIA_FORNECEDOR", "0456"}, {"DIGITO_AGENCIA_FORNECEDOR", "7"},
                            {"CONTA_CORRENTE_FORNECEDOR", "112233"}, {"DIGITO_CONTA_FORNECEDOR", "4"},
                            {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}, {"TIPO_CONTRIBUINTE", "1"}, {"ID_CONTRIBUINTE", "9"},
                            {"RAZAO_SOCIAL_FAVORECIDO", "PANTANEIRA"}, {"TIPO_PESSOA_FAVORECIDO", "J"}};
    // Builds a row for one paying bank. The extras go in last, and insert replaces an existing
    // key, so a case can override the account above: CODIGO_BANCO_FORNECEDOR 399.0 takes the place
    // of 237.0, which lets the HSBC cases show that position 7 clears 399 but keeps 237.
    auto banco = [&](double b, QVariantMap extra = {}) {
        QVariantMap m = conta;
        m.insert("CODIGO_BANCO_MODALIDADE", b);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    ContextoFormaLancamento comObservacao;
    comObservacao.observacaoPagfor = QStringLiteral("PAGAR SOMENTE APOS CONFERENCIA");
    ContextoFormaLancamento fornecedorPix;
    fornecedorPix.chavePixFornecedor = QStringLiteral("22333444000105");
    fornecedorPix.tipoChaveFornecedor = QStringLiteral("03");
    // A favoured bank that differs from the row's 237 and BRADESCO, so that the Santander DOC case
    // can tell refreshed values from old ones.
    ContextoFormaLancamento relido;
    relido.bancoFavorecidoRelido = 341.0;
    relido.nomeBancoRelido = QStringLiteral("ITAU");
    // The position is an index from 0 and means nothing without its combo: position 5 stores 10 in
    // dbFormaLancamento and 16 in dbFormaLancamentoReal. The row counts as well. With paying bank
    // 33, position 0 of dbFormaLancamento stores no code, where bank 1 gives 01; and the Real
    // bills entry on a new row sets purpose 22 with PAGAMENTO_FGTS 1 but 98 with 0. Some entries
    // blank a field with an empty text and others clear it to null, and the expected values keep
    // the two apart.
    const std::vector<CasoForma> casos = {
        // Banco do Brasil.
        {"bb credit on a new row", "dbFormaLancamento", 0, banco(1), true,
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", 1.0}, {"TIPO_CONTRIBUINTE", nulo},
          {"ID_PARAMETRO_PAGAMENTO_INSS", nulo}, {"TIPO_PESSOA_FAVORECIDO", "F"}, {"FINALIDADE_DOC", "20"}},
         [](const EfeitosFormaCombo& e) { EXPECT_TRUE(e.configuraPagina); }},
        {"bb administrative blanks the account", "dbFormaLancamento", 1, banco(1), false,
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CONTA_CORRENTE_FORNECEDOR", ""}, {"DIGITO_CONTA_FORNECEDOR", ""},
          {"TIPO_PESSOA_FAVORECIDO", "J"}}},
        {"bb OP clears the account", "dbFormaLancamento", 5, banco(1), false,
         {{"MODALIDADE_PAGAMENTO", "10"}, {"CODIGO_BANCO_FORNECEDOR", nulo}, {"BANCO_CREDITO", nulo},
          {"DIGITO_AGENCIA_FORNECEDOR", nulo}}},
        {"bb DARF Simples on a new row", "dbFormaLancamento", 11, banco(1), true,
         {{"MODALIDADE_PAGAMENTO", "18"}, {"FINALIDADE_DOC", "98"}, {"CODIGO_RECEITA_TRIBUTO", "6106"},
          {"VALOR_RECEITA_BRUTA_ACUMULADA", 0.0}}},
        {"bb combo of another paying bank changes nothing", "dbFormaLancamento", 0, banco(33), true,
         {{"MODALIDADE_PAGAMENTO", nulo}, {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}},
         [](const EfeitosFormaCombo& e) { EXPECT_TRUE(e.configuraPagina); }},
        // Real.
        {"real DARF Normal blanks the favoured party", "dbFormaLancamentoReal", 5, banco(356), true,
         {{"MODALIDADE_PAGAMENTO", "16"}, {"FINALIDADE_DOC", "22"}, {"RAZAO_SOCIAL_FAVORECIDO", ""},
          {"TIPO_PESSOA_FAVORECIDO", ""}}},
        {"real own collection keeps it", "dbFormaLancamentoReal", 15, banco(356), false,
         {{"MODALIDADE_PAGAMENTO", "30"}, {"FINALIDADE_DOC", "98"}, {"RAZAO_SOCIAL_FAVORECIDO", "PANTANEIRA"}}},
        {"real bills without FGTS", "dbFormaLancamentoReal", 4, banco(356, {{"PAGAMENTO_FGTS", 0.0}}), true,
         {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "98"}}},
        {"real bills with FGTS", "dbFormaLancamentoReal", 4, banco(356, {{"PAGAMENTO_FGTS", 1.0}}), true,
         {{"FINALIDADE_DOC", "22"}}},
        {"real DPVAT", "dbFormaLancamentoReal", 14, banco(356), false,
         {{"MODALIDADE_PAGAMENTO", "27"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"}}},
        // Unibanco.
        {"unibanco own account", "dbFormaLancamentoUnb", 1, banco(409), true,
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", 409.0}, {"CODIGO_COMPENSACAO", "5"},
          {"FINALIDADE_DOC", "2"}, {"ID_CONTRIBUINTE", nulo}}},
        {"unibanco DARF Simples", "dbFormaLancamentoUnb", 6, banco(409), true,
         {{"MODALIDADE_PAGAMENTO", "05"}, {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"},
          {"CODIGO_RECEITA_TRIBUTO", "6106"}}},
        // Citibank.
        {"citibank cheque keeps the branch", "dbFormaLancamentoCtb", 2, banco(745, {{"CODIGO_FILIAL", "001"}}), false,
         {{"MODALIDADE_PAGAMENTO", "073"}, {"CODIGO_FILIAL", "001"}, {"FINALIDADE_DOC", nulo}}},
        {"citibank DOC clears it", "dbFormaLancamentoCtb", 0, banco(745, {{"CODIGO_FILIAL", "001"}}), false,
         {{"MODALIDADE_PAGAMENTO", "071"}, {"CODIGO_FILIAL", nulo}}},
        // Itaú.
        {"itau pix takes the supplier's key", "dbFormaLancamentoItau", 21, banco(341, {{"PIX_QRCODE", "0002"}}), true,
         {{"MODALIDADE_PAGAMENTO", "45"}, {"CHAVE_PIX", "22333444000105"}, {"TIPO_CHAVE", "03"},
          {"CODIGO_BANCO_FORNECEDOR", nulo}, {"PIX_QRCODE", nulo}, {"FINALIDADE_DOC", "20"},
          {"ID_PARAMETRO_PAGAMENTO_INSS", nulo}},
         [](const EfeitosFormaCombo& e) {
             EXPECT_EQ(e.ativa.value(QStringLiteral("pgFormaLancItau")), QStringLiteral("tbPIX"));
             // The Itaú Pix choice also selects an entry of this group, unlike the Bradesco one
             // further down, which must leave escolhido empty.
             EXPECT_EQ(e.escolhido.value(QStringLiteral("cxDBRG_itau_pix")), 3);
             // The default given to value() is the opposite of what is expected, so a control
             // missing from the map fails the test: it has to be hidden explicitly. The other
             // EXPECT_FALSE checks on these maps work the same way.
             EXPECT_FALSE(e.visivel.value(QStringLiteral("TabCreditoCCItau"), true));
         },
         fornecedorPix},
        {"itau pix keeps a key already typed", "dbFormaLancamentoItau", 21,
         banco(341, {{"CHAVE_PIX", "meu@frigo.com"}, {"TIPO_CHAVE", "02"}}), false,
         {{"CHAVE_PIX", "meu@frigo.com"}, {"TIPO_CHAVE", "02"}}, {}, fornecedorPix},
        {"itau QR clears the key", "dbFormaLancamentoItau", 22, banco(341, {{"CHAVE_PIX", "x"}, {"TIPO_CHAVE", "04"}}), false,
         {{"MODALIDADE_PAGAMENTO", "47"}, {"CHAVE_PIX", nulo}, {"TIPO_CHAVE", nulo}, {"CODIGO_AGENCIA_FORNECEDOR", nulo}}},
        {"itau DARF keeps the INSS code", "dbFormaLancamentoItau", 8, banco(341), false,
         {{"MODALIDADE_PAGAMENTO", "16"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}}},
        {"itau cheque clears the agency and account", "dbFormaLancamentoItau", 1, banco(341), false,
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", nulo}, {"CODIGO_BANCO_FORNECEDOR", 237.0}}},
        // Santander.
        {"santander credit to another bank's account", "dbFormaLancamentoSantander", 0, banco(33), false,
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_COMPENSACAO", "000"}, {"CODIGO_BANCO_FORNECEDOR", 33.0}},
         [](const EfeitosFormaCombo& e) {
             // The warning depends on the favoured bank as it was before the choice: 237 is not
             // 33, so it appears, and the next case starts with 33 and gets none. The row ends
             // with 33.0 in both, so comparing after that write would never warn.
             EXPECT_EQ(e.legendaMensagem, QStringLiteral(".:: Somente Transferência Bancária ::."));
             EXPECT_EQ(e.mensagem, QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no "
                                                  "Banco Santander para efetuar o pagamento!!"));
         }},
        {"santander credit to a Santander account", "dbFormaLancamentoSantander", 0,
         banco(33, {{"CODIGO_BANCO_FORNECEDOR", 33.0}}), false, {{"CODIGO_BANCO_FORNECEDOR", 33.0}},
         [](const EfeitosFormaCombo& e) { EXPECT_TRUE(e.mensagem.isEmpty()); }},
        {"santander bills on a title with a remark", "dbFormaLancamentoSantander", 4, banco(33), false,
         {{"MODALIDADE_PAGAMENTO", "11"}},
         [](const EfeitosFormaCombo& e) {
             // Two things have to meet here: a remark in the context and a form that does not
             // allow sending it. The code 11 is stored all the same, as the message does not stop
             // the choice.
             EXPECT_EQ(e.mensagem, QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a "
                                                  "Modalidade selecionada não permite o envio.\r\nPor Favor verificar."));
             EXPECT_TRUE(e.legendaMensagem.isEmpty());
         },
         comObservacao},
        {"santander DOC refreshes the favoured bank", "dbFormaLancamentoSantander", 1, banco(33), false,
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "700"}, {"CODIGO_BANCO_FORNECEDOR", 341.0},
          {"BANCO_CREDITO", "ITAU"}},
         [](const EfeitosFormaCombo& e) { EXPECT_TRUE(e.mensagem.isEmpty()); }, relido},
        // Bradesco CNAB 240.
        {"bradesco 240 IPVA", "DBCBFormaLancamentoBradesco", 31, banco(237), true,
         {{"MODALIDADE_PAGAMENTO", "25"}, {"FINALIDADE_DOC", "01"}, {"TIPO_CONTRIBUINTE", 2.0}}},
        {"bradesco 240 own collection", "DBCBFormaLancamentoBradesco", 12, banco(237), false,
         {{"MODALIDADE_PAGAMENTO", "30"}}},
        {"bradesco 240 pix without a purpose group", "DBCBFormaLancamentoBradesco", 18, banco(237), false,
         {{"MODALIDADE_PAGAMENTO", "45"}, {"CHAVE_PIX", "22333444000105"}, {"CONTA_CORRENTE_FORNECEDOR", nulo},
          {"FINALIDADE_DOC", nulo}},
         [](const EfeitosFormaCombo& e) {
             // The supplier's key is copied and the account cleared, as on the Itaú page, but the
             // purpose ends null instead of 20.
             EXPECT_EQ(e.ativa.value(QStringLiteral("pgFormaLancBradesco")), QStringLiteral("TabPix"));
             EXPECT_TRUE(e.escolhido.isEmpty());
         },
         fornecedorPix},
        // Older Bradesco page.
        {"old bradesco TED CIP on a new row", "DBComboBox1", 4, banco(237), true,
         {{"MODALIDADE_PAGAMENTO", "07"}, {"CAMPO_LIVRE", "C"}},
         [](const EfeitosFormaCombo& e) {
             // The sheet named for DOC also serves this TED entry; its caption is changed to tell
             // the user which form is being filled in.
             EXPECT_EQ(e.ativa.value(QStringLiteral("PageControl2")), QStringLiteral("TabSheet_doc"));
             EXPECT_EQ(e.legenda.value(QStringLiteral("TabSheet_doc")), QStringLiteral("TED CIP"));
             EXPECT_FALSE(e.editavel.value(QStringLiteral("DBEdit1"), true));
             EXPECT_TRUE(e.clicaGrupo);
             // This page leaves the flag off, while the dbFormaLancamento combo sets it even for a
             // choice that changes no field.
             EXPECT_FALSE(e.configuraPagina);
         }},
        {"old bradesco third party", "DBComboBox1", 6, banco(237), false, {{"MODALIDADE_PAGAMENTO", "31"}},
         [](const EfeitosFormaCombo& e) { EXPECT_TRUE(e.verificaBancoFavorecido); }},
        // HSBC.
        {"hsbc savings", "DBComboBox2", 3, banco(399), false,
         {{"MODALIDADE_PAGAMENTO", "05"}, {"TIPO_CONTA", "2"}, {"ID_PARAMETRO_PAGAMENTO_INSS", nulo}},
         [](const EfeitosFormaCombo& e) {
             EXPECT_FALSE(e.editavel.value(QStringLiteral("DBEdit7"), true));
             // No default is needed here: a missing entry reads as false and fails the check.
             EXPECT_TRUE(e.editavel.value(QStringLiteral("DBEdit8")));
             EXPECT_FALSE(e.visivel.value(QStringLiteral("Label17"), true));
         }},
        {"hsbc federal taxes", "DBComboBox2", 5, banco(399), false,
         {{"MODALIDADE_PAGAMENTO", "34"}, {"FINALIDADE_DOC", "95"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 2.0}},
         [](const EfeitosFormaCombo& e) {
             EXPECT_TRUE(e.visivel.value(QStringLiteral("SpeedButton9")));
             EXPECT_EQ(e.legenda.value(QStringLiteral("TabSheet1")), QStringLiteral("Arrecadação de Tributos Federeais"));
         }},
        {"hsbc other banks clears a collection bank of 399", "DBComboBox2", 7,
         banco(399, {{"CODIGO_BANCO_FORNECEDOR", 399.0}}), false,
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", nulo}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}}},
        {"hsbc other banks keeps another bank", "DBComboBox2", 7, banco(399), false, {{"CODIGO_BANCO_FORNECEDOR", 237.0}}},
        {"hsbc DOC leaves an empty bank empty", "DBComboBox2", 2, banco(399, {{"CODIGO_BANCO_FORNECEDOR", nulo}}), false,
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", nulo}},
         [](const EfeitosFormaCombo& e) { EXPECT_FALSE(e.verificaBancoFavorecido); },
         [] {
             // A lambda called on the spot, because the case needs a context with a single flag
             // changed inside a brace list. With the flag set, the empty bank stays empty and no
             // check of the favoured bank is asked for.
             ContextoFormaLancamento c;
             c.bancoHsbcVazio = true;
             return c;
         }()},
        {"hsbc blank entry changes nothing", "DBComboBox2", 8, banco(399), false, {{"MODALIDADE_PAGAMENTO", nulo}}},
    };
    for (const CasoForma& caso : casos) {
        SCOPED_TRACE(caso.nome);
        RegistroMapa r(caso.linha);
        // The case is const, so its context is copied before the new-row flag is put in. That flag
        // comes from the case itself, and a value set for it in the shared contexts would be
        // overwritten.
        ContextoFormaLancamento c = caso.contexto;
        c.inserindo = caso.inserindo;
        const EfeitosFormaCombo e = EscolheFormaLancamento(QString::fromLatin1(caso.combo), caso.posicao, r, c);
        // Compares the fields named in the case and no others, so a side effect on another column
        // passes unnoticed unless the case lists it.
        for (auto it = caso.esperado.begin(); it != caso.esperado.end(); ++it)
            EXPECT_EQ(r.valor(it.key()), it.value()) << it.key().toStdString();
        // Many cases have no extra check, and calling an empty std::function would throw
        // std::bad_function_call.
        if (caso.confere)
            caso.confere(e);
    }
}

} // namespace
} // namespace talvo::test
