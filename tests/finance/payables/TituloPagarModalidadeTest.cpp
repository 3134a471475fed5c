// The payment modality rows of a payable title: the checks before a row is stored, by
// paying bank and payment form; the share the rows leave uncovered; the defaults of a
// new row; and the statements of the rows and their totals on a small fixture.

#include "finance/payables/FormaLancamentoRegras.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using finance::payables::ApuraCarteiraModalidade;
using finance::payables::AplicaPadroesNovaModalidade;
using finance::payables::CarteiraModalidade;
using finance::payables::ContextoGravacaoModalidade;
using finance::payables::PadroesNovaModalidade;
using finance::payables::RegistroMapa;
using finance::payables::SituacaoModalidades;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::ValidaModalidadeAntesGravar;
using Foco = finance::payables::RecusaModalidade::Foco;
using ui::testing::ScriptedAnswerer;

// Runs the payable modality rules at three levels. Tables of plain records go through the save
// checks, the uncovered-share calculation and the new-row defaults with no database involved; the
// query texts then run on seeded rows, their results flattened to strings; finally the title
// editor is driven so that the same rules act through its dataset and buttons. Each fixture class
// builds on the one before it, so a change to the seeded rows alters the expected totals in both
// the query tests and the editor tests.
const char* kCnpjValido = "11.222.333/0001-81";
// Differs from the valid number in the last digit alone. The check digits of 11.222.333/0001 work
// out to 81, so 80 has the right length and punctuation and can be refused only by the check digit
// calculation.
const char* kCnpjInvalido = "11.222.333/0001-80";
const char* kCpfValido = "529.982.247-25";
// The modulus 11 digits of 529.982.247 are 25. Changing the last one to 6 keeps a well-formed CPF
// of 11 digits whose second check digit fails.
const char* kCpfInvalido = "529.982.247-26";

// The refusal texts are compared whole, so the trailing blank here and the CR LF pairs, accents
// and punctuation in the others are part of what is expected. A change of wording in the rules has
// to be repeated here.
const QString kSemBanco = QStringLiteral("É necessário informar o Banco! ");
const QString kEmail = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kTamanhoCpf = QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
const QString kChaveMarcada = QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix.");
// This list names the account type because bank 237 demands it. Bank 341 accepts form 45 without
// one, which is why no variant lacking that field exists for 45.
const QString kObrigatorio45Conta = QStringLiteral(
    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
    "45.\r\nFavor Verificar!");
const QString kObrigatorio47Conta = QStringLiteral(
    "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
    "Verificar!");
// Expected for bank 341, where a QR payment needs no account type; kObrigatorio47Conta is the
// counterpart for bank 237. Mixing the two up would hide a rule applied to the wrong bank.
const QString kObrigatorio47 = QStringLiteral(
    "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!");
const QString kCnpjFavorecido = QStringLiteral("CNPJ do Favorecido inválido !");
// Also expected when the row gives no person type: the cases for banks 399, 275 and 756 leave
// TIPO_PESSOA_FAVORECIDO out, and their invalid document is reported as a CPF.
const QString kCpfFavorecido = QStringLiteral("CPF do Favorecido inválido !");
const QString kMaiorQueTitulo = QStringLiteral("O valor a pagar não pode ser maior que o valor do título!");
const QString kValorBoleto = QStringLiteral(
    "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!");
const QString kMesmoBanco =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
const QString kBancosDiferentes =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
const QString kUnibanco =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
const QString kCodigoBarras =
    QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
const QString kVencimento =
    QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
const QString kPagamento = QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");

// One row of the save table. The cases are brace-initialised by position and many stop early,
// leaning on the defaults below, so a new field belongs at the end; inserted earlier, it would
// shift the values of the existing cases.
struct CasoGravacao {
    const char* nome;
    QVariantMap linha;
    // Runs on a fresh contexto() before the check, so a case states just what differs from the
    // standard title. Nothing carries over to the next case.
    std::function<void(ContextoGravacaoModalidade&)> ajusta;
    QString mensagem; // empty: the row is stored
    // This and foco are compared only when mensagem is not empty; an accepted row yields no
    // refusal to read them from.
    bool erro = false;
    Foco foco = Foco::Nenhum;
    // Compared after refusals as well as after accepted rows, which pins which writes happen
    // before a given check. Only the fields listed here are examined, so other changes to the row
    // go unnoticed.
    QVariantMap depois; // fields as the post leaves them (a null QVariant: cleared)
};

// A title of 1000 still fully open, validated documents, an insert of 100.
ContextoGravacaoModalidade contexto()
{
    // Totals of existing rows, settled amounts, the old value and the layout name stay at the
    // defaults of the type, and cases that depend on them set them through ajusta.
    ContextoGravacaoModalidade c;
    c.validarCnpjCpf = true;
    c.inserindo = true;
    // The four amounts start equal so that a case can move one of them and show which one a rule
    // reads. With 800 in valorAberto, for instance, a slip of 800 passes by matching the open
    // value while the net value is still 1000.
    c.valorLiquido = 1000;
    c.valor = 1000;
    c.valorAberto = 1000;
    c.valorAtualizado = 1000;
    return c;
}

// Builds a row with the paying bank, the payment form and a value of 100, then lays extra over it.
// An entry in extra replaces a default of the same name, so {"VALOR", 600.0} gives a row of 600.
QVariantMap linha(int banco, const char* forma, QVariantMap extra = {})
{
    // The bank is stored as a double, the type the expected values such as 237.0 use when they are
    // compared as QVariant.
    QVariantMap m{{"CODIGO_BANCO_MODALIDADE", double(banco)}, {"MODALIDADE_PAGAMENTO", QString::fromLatin1(forma)},
                  {"VALOR", 100.0}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        m.insert(it.key().toUpper(), it.value());
    return m;
}

// Several cases break more than one rule so that the message shows which is tested first. For bank
// 237, a malformed e-mail key with no account type yields the e-mail message, and a key type
// without its key yields kChaveMarcada, not the list of mandatory fields. The bill rules for bank
// 237 with CNAB 240 run in the order bar code, due date, payment date; each later case fills in
// one more field to reach the next refusal.
TEST(PayableModalityPost, ChecksByBankAndForm)
{
    // Has two uses: as input it blanks a field of the base row, and in depois it expects the field
    // to be empty after the check.
    const QVariant nulo;
    // A complete key payment for bank 237, from which the failing cases remove or replace a field.
    // TIPO_CONTA starts as "1" on purpose: an accepted row ends with "01", while the case refused
    // for key length still has "1", so for this bank the padding comes after the key checks. For
    // bank 341 the refused e-mail case already holds "01".
    const QVariantMap pixBradesco{{"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "8f1c-77a0"}, {"TIPO_CONTA", "1"},
                                  {"FINALIDADE_DOC", "01"}};
    // Returns a changed copy, base being taken by value, so pixBradesco stays intact for the cases
    // that follow. A null in extra overwrites the value but leaves the name in the map.
    auto com = [](QVariantMap base, QVariantMap extra) {
        for (auto it = extra.begin(); it != extra.end(); ++it)
            base.insert(it.key(), it.value());
        return base;
    };
    // Amounts traced: 500 existing plus 600 new is 1100, above 1000 and refused, while 500 plus
    // 500 passes. 1000.004 passes because it rounds to 1000.00, and a slip of 1012.30 matches an
    // updated value of 1012.299 for the same reason. The digits expected for bank 237 agree with
    // modulus 11 weights rising from 2 at the right: agency 1234 sums to 30, remainder 8, digit 3;
    // account 12345 sums to 50, remainder 6, digit 5.
    const std::vector<CasoGravacao> casos = {
        // Pix by key, Bradesco (the account type is required and made two-digit).
        {"bradesco pix complete", linha(237, "45", pixBradesco), {}, {}, false, Foco::Nenhum, {{"TIPO_CONTA", "01"}}},
        {"bradesco pix e-mail without @, no account type",
         linha(237, "45", com(pixBradesco, {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "financeiro.frigo"}, {"TIPO_CONTA", nulo}})),
         {}, kEmail, true},
        {"bradesco pix CPF of 12", linha(237, "45", com(pixBradesco, {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "529982247250"}})),
         {}, kTamanhoCpf, true, Foco::Nenhum, {{"TIPO_CONTA", "1"}}},
        {"bradesco pix CNPJ of 14 after trimming",
         linha(237, "45", com(pixBradesco, {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", " 11222333000181 "}})), {}, {}},
        {"bradesco pix CPF of 11 after trimming",
         linha(237, "45", com(pixBradesco, {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "  52998224725 "}})), {}, {}},
        {"bradesco pix type without key", linha(237, "45", com(pixBradesco, {{"CHAVE_PIX", nulo}})), {}, kChaveMarcada},
        {"bradesco pix without account type", linha(237, "45", com(pixBradesco, {{"TIPO_CONTA", nulo}})), {},
         kObrigatorio45Conta},
        {"bradesco pix without service type", linha(237, "45", com(pixBradesco, {{"FINALIDADE_DOC", ""}})), {},
         kObrigatorio45Conta},
        {"bradesco pix form as a number", linha(237, "045", com(pixBradesco, {{"TIPO_CONTA", nulo}})), {},
         kObrigatorio45Conta},
        {"bradesco QR complete", linha(237, "47", {{"PIX_QRCODE", "000201010212"}, {"TIPO_CONTA", "2"}, {"FINALIDADE_DOC", "01"}}),
         {}, {}, false, Foco::Nenhum, {{"TIPO_CONTA", "02"}}},
        {"bradesco QR without account type", linha(237, "47", {{"PIX_QRCODE", "000201010212"}, {"FINALIDADE_DOC", "01"}}),
         {}, kObrigatorio47Conta},
        // Pix, Itaú (no account type; the two-digit form is written before the key checks).
        {"itau pix without account type", linha(341, "45", {{"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "x"}, {"FINALIDADE_DOC", "01"}}),
         {}, {}},
        {"itau pix e-mail without @",
         linha(341, "45", {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "frigo"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "01"}}), {},
         kEmail, true, Foco::Nenhum, {{"TIPO_CONTA", "01"}}},
        {"itau QR without QR code", linha(341, "47", {{"FINALIDADE_DOC", "01"}, {"TIPO_CONTA", "1"}}), {}, kObrigatorio47},
        // Favoured party's document.
        {"bank 1 credit, invalid CNPJ",
         linha(1, "01", {{"RAZAO_SOCIAL_FAVORECIDO", "FRIGO"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}}),
         {}, kCnpjFavorecido, true},
        {"bank 1 credit, invalid CNPJ, check off",
         linha(1, "01", {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}}),
         [](ContextoGravacaoModalidade& c) { c.validarCnpjCpf = false; }, {}},
        {"bank 1 credit, valid CNPJ", linha(1, "01", {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCnpjValido}}),
         {}, {}},
        {"bank 1 bill form 11 is not checked",
         linha(1, "11", {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}}), {}, {}},
        {"name without document", linha(1, "01", {{"RAZAO_SOCIAL_FAVORECIDO", "JOAO"}, {"TIPO_PESSOA_FAVORECIDO", "F"}}), {},
         kCpfFavorecido, true},
        {"neither name nor document", linha(1, "01", {{"RAZAO_SOCIAL_FAVORECIDO", "  "}}), {}, {}},
        {"valid CPF", linha(1, "01", {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", kCpfValido}}), {}, {}},
        {"hsbc purpose 22 is not checked",
         linha(399, "01", {{"FINALIDADE_DOC", "22"}, {"CODIGO_BANCO_FORNECEDOR", 399.0}, {"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}),
         {}, {}},
        {"hsbc other purpose is checked",
         linha(399, "01", {{"FINALIDADE_DOC", "01"}, {"CODIGO_BANCO_FORNECEDOR", 399.0}, {"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}),
         {}, kCpfFavorecido, true},
        {"bank 275 tribute 25 is not checked", linha(275, "25", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, {}},
        {"bank 275 form 27 is not checked", linha(275, "27", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, {}},
        {"bank 275 form 28 is checked", linha(275, "28", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, kCpfFavorecido, true},
        {"bank 275 form 21 is checked", linha(275, "21", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, kCpfFavorecido, true},
        {"bank 356 is never checked", linha(356, "01", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, {}},
        {"unibanco form 06 is not checked", linha(409, "06", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, {}},
        {"itau tribute 18 is not checked", linha(341, "18", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, {}},
        {"sicoob checks every form", linha(756, "16", {{"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}), {}, kCpfFavorecido, true},
        // Total of the rows against the title's net value.
        {"insert above the net value", linha(1, "01", {{"VALOR", 600.0}}),
         [](ContextoGravacaoModalidade& c) { c.valorTotal = 500; }, kMaiorQueTitulo, false, Foco::DBEdit1},
        {"insert up to the net value", linha(1, "01", {{"VALOR", 500.0}}),
         [](ContextoGravacaoModalidade& c) { c.valorTotal = 500; }, {}},
        {"settled rows do not count", linha(1, "01", {{"VALOR", 500.0}}),
         [](ContextoGravacaoModalidade& c) {
             // 900 launched less 400 settled leaves 500, and the new 500 brings it to exactly
             // 1000, which is allowed. Without the subtraction the sum would be 1400 and the row
             // would be refused.
             c.valorTotal = 900;
             c.valorModalidadeBaixada = 400;
         },
         {}},
        {"edit replaces the old value", linha(1, "01", {{"VALOR", 600.0}}),
         [](ContextoGravacaoModalidade& c) {
             // On an edit the total already contains the row's stored value, so that is taken out
             // first: 1000 - 500 + 600 = 1100, above the net 1000.
             c.inserindo = false;
             c.valorTotal = 1000;
             c.valorAntigo = 500;
         },
         kMaiorQueTitulo, false, Foco::DBEdit1},
        {"edit keeping the value", linha(1, "01", {{"VALOR", 500.0}}),
         [](ContextoGravacaoModalidade& c) {
             // 1000 - 500 + 500 = 1000. If the old value were not taken out, saving a row with its
             // value unchanged would count it twice and be refused at 1500.
             c.inserindo = false;
             c.valorTotal = 1000;
             c.valorAntigo = 500;
         },
         {}},
        {"under half a cent above passes", linha(1, "01", {{"VALOR", 1000.004}}), {}, {}},
        // Slip value against the title.
        {"slip value differs from all three", linha(1, "31", {{"VALOR_DOCUMENTO", 999.99}}),
         [](ContextoGravacaoModalidade& c) { c.valorAberto = 800; }, kValorBoleto, false, Foco::DBComboBox1},
        {"slip value equals the open value", linha(1, "31", {{"VALOR_DOCUMENTO", 800.0}}),
         [](ContextoGravacaoModalidade& c) { c.valorAberto = 800; }, {}},
        {"slip value equals the updated value after rounding", linha(1, "31", {{"VALOR_DOCUMENTO", 1012.3}}),
         [](ContextoGravacaoModalidade& c) { c.valorAtualizado = 1012.299; }, {}},
        {"slip of bank 33 is never checked", linha(1, "31", {{"VALOR_DOCUMENTO", 5.0}, {"CODIGO_BANCO_FORNECEDOR", 33.0}}),
         {}, {}},
        {"slip value 0 is not checked", linha(1, "31", {{"VALOR_DOCUMENTO", 0.0}}), {}, {}},
        // Bradesco favoured account.
        {"bradesco account with a dot",
         linha(1, "31", {{"CODIGO_BANCO_FORNECEDOR", 237.0}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"}, {"CONTA_CORRENTE_FORNECEDOR", "1234.5"}}),
         {}, QStringLiteral("Atenção! A Conta Corrente informada(1234.5) possui caracteres especiais. Verifique o "
                            "cadastro de Entidades!")},
        {"bradesco digits computed",
         linha(1, "31", {{"CODIGO_BANCO_FORNECEDOR", 237.0}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"}, {"CONTA_CORRENTE_FORNECEDOR", "12345"}}),
         {}, {}, false, Foco::Nenhum, {{"DIGITO_AGENCIA_FORNECEDOR", "3"}, {"DIGITO_CONTA_FORNECEDOR", "5"}}},
        {"bradesco account of eight digits",
         linha(1, "31", {{"CODIGO_BANCO_FORNECEDOR", 237.0}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"}, {"CONTA_CORRENTE_FORNECEDOR", "12345678"}}),
         {}, QStringLiteral("Atenção! A Conta Corrente informada(12345678) deve ter até 7 dígitos, somente números. "
                            "Verifique o cadastro de Entidades!"), false, Foco::Nenhum,
         {{"DIGITO_CONTA_FORNECEDOR", nulo}}},
        {"bradesco agency with a letter",
         linha(1, "31", {{"CODIGO_BANCO_FORNECEDOR", 237.0}, {"CODIGO_AGENCIA_FORNECEDOR", "12A4"}, {"CONTA_CORRENTE_FORNECEDOR", "12345"}}),
         {}, QStringLiteral("Atenção! A Agência informada(12A4) deve ter até 7 dígitos, somente números. Verifique o "
                            "cadastro de Entidades!"), false, Foco::Nenhum, {{"DIGITO_AGENCIA_FORNECEDOR", nulo}}},
        // No paying bank.
        {"no bank", QVariantMap{{"MODALIDADE_PAGAMENTO", "01"}, {"VALOR", 100.0}}, {}, kSemBanco, true},
        // Same-bank rules.
        {"hsbc 31 to an hsbc account", linha(399, "31", {{"CODIGO_BANCO_FORNECEDOR", 399.0}}), {}, kBancosDiferentes},
        {"hsbc 31 to another bank", linha(399, "31", {{"CODIGO_BANCO_FORNECEDOR", 1.0}}), {}, {}},
        {"hsbc 01 to another bank", linha(399, "01", {{"CODIGO_BANCO_FORNECEDOR", 1.0}}), {}, kMesmoBanco},
        {"hsbc 30 without favoured bank", linha(399, "30"), {}, kMesmoBanco},
        {"unibanco 03 to another bank", linha(409, "03", {{"CODIGO_BANCO_FORNECEDOR", 341.0}}), {}, kUnibanco},
        {"unibanco 03 to unibanco", linha(409, "03", {{"CODIGO_BANCO_FORNECEDOR", 409.0}}), {}, {}},
        // Santander keeps a bar code only on bill forms.
        {"santander 01 loses its bar code", linha(33, "01", {{"CODIGO_BARRA_BOLETO", "23793381286000"}}), {}, {}, false,
         Foco::Nenhum, {{"CODIGO_BARRA_BOLETO", nulo}}},
        {"santander 30 keeps its bar code", linha(33, "30", {{"CODIGO_BARRA_BOLETO", "23793381286000"}}), {}, {}, false,
         Foco::Nenhum, {{"CODIGO_BARRA_BOLETO", "23793381286000"}}},
        // Bills of Bradesco CNAB 240 and Sicoob.
        {"bradesco 240 bill without bar code", linha(237, "11"),
         [](ContextoGravacaoModalidade& c) { c.leiautePagfor = QStringLiteral("CNAB 240"); }, kCodigoBarras, true,
         Foco::Nenhum, {{"CODIGO_BANCO", 237.0}}},
        {"bradesco 240 bill without due date", linha(237, "11", {{"CODIGO_BARRA_BOLETO", "8461000000"}}),
         [](ContextoGravacaoModalidade& c) { c.leiautePagfor = QStringLiteral("CNAB 240"); }, kVencimento, true},
        {"bradesco 240 bill without payment date",
         linha(237, "11", {{"CODIGO_BARRA_BOLETO", "8461000000"}, {"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 20)}}),
         [](ContextoGravacaoModalidade& c) { c.leiautePagfor = QStringLiteral("CNAB 240"); }, kPagamento, true},
        {"bradesco older layout has no bill rules", linha(237, "11"), {}, {}, false, Foco::Nenhum, {{"CODIGO_BANCO", nulo}}},
        {"sicoob bill complete keeps its bank",
         linha(756, "11", {{"CODIGO_BARRA_BOLETO", "8461000000"}, {"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 20)},
                           {"DATA_PAGAMENTO_BOLETO", QDate(2026, 12, 19)}, {"CODIGO_BANCO", 1.0}}),
         {}, {}, false, Foco::Nenhum, {{"CODIGO_BANCO", 1.0}}},
        {"sicoob 17 clears tribute data",
         linha(756, "17", {{"NUMERO_REFERENCIA_TRIBUTO", "77"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                           {"DESCRICAO_PARAMETRO_PAG_INSS", "EMPRESAS"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 3.0}}),
         {}, {}, false, Foco::Nenhum,
         {{"NUMERO_REFERENCIA_TRIBUTO", nulo}, {"CODIGO_PARAMETRO_PAG_INSS", nulo}, {"DESCRICAO_PARAMETRO_PAG_INSS", nulo},
          {"ID_PARAMETRO_PAGAMENTO_INSS", nulo}, {"CODIGO_BANCO", 756.0}}},
        {"sicoob 16 keeps tribute data", linha(756, "16", {{"NUMERO_REFERENCIA_TRIBUTO", "77"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 3.0}}),
         {}, {}, false, Foco::Nenhum, {{"NUMERO_REFERENCIA_TRIBUTO", "77"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 3.0}}},
    };
    for (const CasoGravacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ContextoGravacaoModalidade c = contexto();
        // Most cases pass {} here, which makes an empty std::function, and calling one throws
        // std::bad_function_call.
        if (caso.ajusta)
            caso.ajusta(c);
        // The check writes into this record as well as reading it: it pads the account type, fills
        // digits and clears fields. The depois comparisons therefore read r and not caso.linha.
        RegistroMapa r(caso.linha);
        const auto recusa = ValidaModalidadeAntesGravar(r, c);
        if (caso.mensagem.isEmpty()) {
            // The text after << is evaluated only when the expectation fails, that is, when a
            // refusal exists, so recusa is not dereferenced while empty.
            EXPECT_FALSE(recusa.has_value()) << recusa->mensagem.toStdString();
        } else {
            // ASSERT and not EXPECT, because the next lines dereference recusa. A refusal that
            // fails to appear ends the whole test here, so the cases after it are not run.
            ASSERT_TRUE(recusa.has_value());
            EXPECT_EQ(recusa->mensagem, caso.mensagem);
            EXPECT_EQ(recusa->erro, caso.erro);
            EXPECT_EQ(recusa->foco, caso.foco);
        }
        for (auto it = caso.depois.begin(); it != caso.depois.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(r.valor(it.key()), it.value());
        }
    }
}

// Counts calls of the copy callback to fix its place in the sequence: a row refused by the Pix
// rules must not have triggered it, and an accepted row must trigger it exactly once.
TEST(PayableModalityPost, TheBarCodeGridIsCopiedOnlyAfterThePixRules)
{
    int copias = 0;
    ContextoGravacaoModalidade c = contexto();
    // The table above leaves this callback unset, even for form 31 rows that are accepted, so the
    // check has to cope with an empty one.
    c.copiaCamposBoleto = [&] { ++copias; };
    // Refused for its e-mail key without @. It also lacks the account type and the service type,
    // but which Pix rule stops it does not matter here, since only the presence of a refusal is
    // tested.
    RegistroMapa recusada(linha(237, "45", {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "sem-arroba"}}));
    EXPECT_TRUE(ValidaModalidadeAntesGravar(recusada, c).has_value());
    EXPECT_EQ(copias, 0);
    RegistroMapa aceita(linha(1, "31"));
    EXPECT_FALSE(ValidaModalidadeAntesGravar(aceita, c).has_value());
    EXPECT_EQ(copias, 1);
}

// The expected share is the net value less settlements made without a modality, less the launched
// rows that were not rejected, and not below zero. The cases also separate the two button states:
// adding depends on something being left, the favoured party on there being no rows.
TEST(PayableModalityOpen, TheUncoveredShareOfTheTitle)
{
    struct Caso {
        const char* nome;
        SituacaoModalidades s;
        CarteiraModalidade esperado;
    };
    // aberto defaults to true, so only the settled title has to pass it. The four amounts share
    // one type and are easily swapped; their order is net, settled without modality, launched,
    // rejected.
    auto s = [](double liquido, double baixado, double lancado, double rejeitado, bool linhas, bool aberto = true) {
        SituacaoModalidades x;
        x.valorLiquido = liquido;
        x.baixadoSemModalidade = baixado;
        x.totalLancado = lancado;
        x.totalRejeitado = rejeitado;
        x.temLinhas = linhas;
        x.tituloAberto = aberto;
        return x;
    };
    auto c = [](bool adiciona, bool atualiza, double carteira, bool favorecido) {
        CarteiraModalidade x;
        x.adicionaHabilitado = adiciona;
        x.atualizaTitulo = atualiza;
        x.valorCarteira = carteira;
        x.favorecidoHabilitado = favorecido;
        return x;
    };
    // Traced: 1000 - (600 - 100) = 500 with a rejected row, and 1000 - 300 - 900 = -200, raised to
    // 0. Nothing open blocks the title update only when rows exist: the overpaid title without
    // rows is still updated, to 0. A settled title is not updated either, yet adding stays enabled
    // because it has no rows.
    const std::vector<Caso> casos = {
        {"no rows: the open value", s(1000, 200, 0, 0, false), c(true, true, 800, true)},
        {"no rows, overpaid: raised to 0", s(1000, 1100, 0, 0, false), c(false, true, 0, true)},
        {"rows: what they leave, rejected ones left out", s(1000, 0, 600, 100, true), c(true, true, 500, false)},
        {"rows covering all", s(1000, 0, 1000, 0, true), c(false, true, 0, false)},
        {"rows beyond the open value: raised to 0", s(1000, 300, 900, 0, true), c(false, true, 0, false)},
        {"rows and nothing open: title untouched", s(1000, 1000, 200, 0, true), c(false, false, 0, false)},
        {"settled title untouched", s(1000, 0, 0, 0, false, false), c(true, false, 0, true)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const CarteiraModalidade r = ApuraCarteiraModalidade(caso.s);
        EXPECT_EQ(r.adicionaHabilitado, caso.esperado.adicionaHabilitado);
        EXPECT_EQ(r.atualizaTitulo, caso.esperado.atualizaTitulo);
        // Compared even where atualizaTitulo is false, so the share must be 0 in those cases and
        // not a leftover calculation.
        EXPECT_DOUBLE_EQ(r.valorCarteira, caso.esperado.valorCarteira);
        EXPECT_EQ(r.favorecidoHabilitado, caso.esperado.favorecidoHabilitado);
    }
}

TEST(PayableModalityInsert, ANewRowProposesWhatIsUncovered)
{
    struct Caso {
        const char* nome;
        QVariant tipoContaFornecedor;
        double total, baixada;
        double valor;
        const char* tipoConta;
    };
    // The proposed value is the updated value less the rows not yet settled: 1000 - (700 - 300) =
    // 600. Unlike the share stored on the title, it is not raised to 0, so rows of 1200 propose
    // -200. For the account type only "2" is carried over; "3", "1" and a missing supplier all
    // give "1".
    const std::vector<Caso> casos = {
        {"savings account, nothing launched", QStringLiteral("2"), 0, 0, 1000, "2"},
        {"no supplier row", QVariant(), 600, 0, 400, "1"},
        {"other account type, settled rows given back", QStringLiteral("3"), 700, 300, 600, "1"},
        {"rows covering more than the title", QStringLiteral("1"), 1200, 0, -200, "1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Starts empty, so what is read back below was put there by the defaults.
        RegistroMapa r;
        PadroesNovaModalidade p;
        p.id = 7;
        p.sequencialTitulo = 1;
        p.valorAtualizado = 1000;
        p.valorTotal = caso.total;
        p.valorModalidadeBaixada = caso.baixada;
        p.tipoContaFornecedor = caso.tipoContaFornecedor;
        AplicaPadroesNovaModalidade(r, p);
        EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("VALOR")), caso.valor);
        EXPECT_EQ(r.texto(QStringLiteral("TIPO_CONTA")), QString::fromLatin1(caso.tipoConta));
        // The form and its description must agree, and neither depends on the inputs: they are the
        // same in each case, whatever the supplier's account type.
        EXPECT_EQ(r.texto(QStringLiteral("MODALIDADE_PAGAMENTO")), QStringLiteral("01"));
        EXPECT_EQ(r.texto(QStringLiteral("DESCRICAO_MODALIDADE")), QStringLiteral("Crédito Conta Corrente"));
        EXPECT_EQ(r.texto(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")), QStringLiteral("7"));
        EXPECT_EQ(r.texto(QStringLiteral("CODIGO_INDICE")), QStringLiteral("1"));
    }
}

// Title 1 (1000, supplier 10 of entity 51) has four rows: 1 paid by the bank without a
// settlement row, 2 rejected twice, 3 settled (two settlement rows), 4 plain; title 2
// has a row of its own. Supplier 10 has an agency and a Pix key of its own and two accounts,
// the first one inactive.
class PayableModalityRows : public PayablesFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to come first: the statements below update its supplier 10 and
        // attach rows to its titles.
        PayablesFixture::SetUp();
        // Order matters, since later statements refer to ids made by earlier ones. The inactive
        // account is all nines, so choosing it by mistake shows at once in the results. The
        // supplier's bank is NULL while its agency is filled, forcing the two columns to come from
        // different sources. The sequence is recreated to start at 10, clear of the ids 1 to 5
        // used here and the 9 added by a later test.
        for (const char* sql : {
                 "UPDATE talvo_mat.fornecedor SET tipo_pessoa = 'J', codigo_banco = NULL, codigo_agencia = '0456', "
                 "tipo_chave = '02', chave_pix = 'fin@boavista.com', tipo_conta = '2' WHERE codigo_fornecedor = 10",
                 "INSERT INTO talvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, "
                 "agencia, digito_agencia, conta, digito_conta, ativa) VALUES (1, 51, 1, '9999', '9', '99999', '9', 0)",
                 "INSERT INTO talvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, "
                 "agencia, digito_agencia, conta, digito_conta, ativa) VALUES (2, 51, 341, '1234', '5', '00077', '1', 1)",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (341, 'ITAU', 'CNAB 240')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL')",
                 "INSERT INTO talvo_rh.parametro_pagamento_inss VALUES (3, '2100', 'EMPRESAS EM GERAL')",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, linha_digitavel_boleto) VALUES (1, 1, 100, '01', "
                 "341, '111111111111222222222222333333333333444444444444')",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (2, 1, 200, '01', 341)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (3, 1, 300, '01', 341)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, "
                 "codigo_agencia_fornecedor, conta_corrente_fornecedor, tipo_chave, chave_pix, id_parametro_pagamento_inss) "
                 "VALUES (4, 1, 50, '45', 1, 1, '0001', '0000123', '04', 'abc', 3)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (5, 2, 700, '01', 341)",
                 "INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, "
                 "retorno, id_titulo_pagar_modalidade) VALUES (1, 1, 'O', 1)",
                 "INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, "
                 "retorno, id_titulo_pagar_modalidade) VALUES (2, 1, 'R', 2)",
                 "INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, "
                 "retorno, id_titulo_pagar_modalidade) VALUES (3, 1, 'R', 2)",
                 "INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, "
                 "retorno, id_titulo_pagar_modalidade) VALUES (4, 2, 'R', 5)",
                 "DROP SEQUENCE talvo_fin.sq_titulo_pagar_modalidade",
                 "CREATE SEQUENCE talvo_fin.sq_titulo_pagar_modalidade START WITH 10",
                 "INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, "
                 "valor, id_titulo_pagar_modalidade) VALUES (1, 1, TRUNC(SYSDATE), 150, 3)",
                 "INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, "
                 "valor, id_titulo_pagar_modalidade) VALUES (2, 1, TRUNC(SYSDATE), 150, 3)",
             })
            exec(sql);
    }

    // Runs a statement for one title and flattens the result: columns in the order the caller
    // names them, joined by "|", rows joined by ";". Row order is whatever the statement returns,
    // so the comparisons also rely on its ordering. No rows gives an empty string.
    QString consulta(const QStringList& sql, double titulo, const QStringList& colunas)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(titulo);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            // Nulls are spelled out, otherwise a null column and an empty text would look alike in
            // the expected string.
            for (const QString& n : colunas)
                c << (q.FieldByName(n)->IsNull() ? QStringLiteral("NULL") : q.FieldByName(n)->AsString());
            out << c.join(u'|');
        }
        return out.join(u';');
    }
};

TEST_F(PayableModalityRows, TheRowsShowTheSuppliersRegistrationAndTheTitlesTotals)
{
    // Lançado 650, rejected 200 counted once per item, paid by the bank 100.
    EXPECT_EQ(consulta(finance::payables::sqlTituloModalidade(), 1,
                       {"ID_TITULO_PAGAR_MODALIDADE", "VALOR_TOTAL_LANCADO", "VALOR_TOTAL_REJEITADO",
                        "VALOR_TOTAL_LIQUIDADO"}),
              QStringLiteral("1|650|400|100;2|650|400|100;3|650|400|100;4|650|400|100"));
    // A row without its own account shows the supplier's, then the active registered
    // account; its own columns come after under other names.
    EXPECT_EQ(consulta(finance::payables::sqlTituloModalidade(), 1,
                       {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO", "TIPO_CHAVE",
                        "CHAVE_PIX", "CODIGO_BANCO_FORNECEDOR_1", "BANCO_CREDITO", "BANCO_MODALIDADE", "LEIAUTE_PAGFOR",
                        "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "LINHA_DIGITAVEL_BLOCO2",
                        "LINHA_DIGITAVEL_BLOCO4"}),
              QStringLiteral("341|0456|5|00077|1|J|02|fin@boavista.com|NULL|NULL|ITAU|CNAB 240|NULL|NULL|222222222222|"
                             "444444444444;"
                             "341|0456|5|00077|1|J|02|fin@boavista.com|NULL|NULL|ITAU|CNAB 240|NULL|NULL|NULL|NULL;"
                             "341|0456|5|00077|1|J|02|fin@boavista.com|NULL|NULL|ITAU|CNAB 240|NULL|NULL|NULL|NULL;"
                             "1|0001|5|0000123|1|J|04|abc|1|BANCO DO BRASIL|BANCO DO BRASIL|NULL|2100|EMPRESAS EM GERAL|"
                             "NULL|NULL"));
    // Title 3 has no modality rows in this fixture, and the statement then returns nothing at all
    // instead of one row of zero totals.
    EXPECT_EQ(consulta(finance::payables::sqlTituloModalidade(), 3, {"ID_TITULO_PAGAR_MODALIDADE"}), QString());
}

TEST_F(PayableModalityRows, TheTotalLeavesOutRejectedRowsAndNamesSettledOnes)
{
    // 650 - 400 rejected; row 3 settled (counted once for its two settlements).
    EXPECT_EQ(consulta(finance::payables::sqlTotalModalidade(), 1, {"VALOR_TOTAL", "VALOR_MODALIDADE_BAIXADA"}),
              QStringLiteral("250|300;250|300;250|300;250|300"));
    // Title 2 has a single row of 700 and it is rejected, so 700 - 700 = 0. It also shows that the
    // totals are kept per title, since none of title 1's amounts appear.
    EXPECT_EQ(consulta(finance::payables::sqlTotalModalidade(), 2, {"VALOR_TOTAL", "VALOR_MODALIDADE_BAIXADA"}),
              QStringLiteral("0|0"));
    // Without modality rows there is no result row, so code reading these totals has to allow for
    // an empty result.
    EXPECT_EQ(consulta(finance::payables::sqlTotalModalidade(), 5, {"VALOR_TOTAL"}), QString());
}

// The order tested is the row's own bank, then the supplier's, then the active registered account.
// Each expectation removes or adds one source, so the steps depend on the fixture state at that
// moment.
TEST_F(PayableModalityRows, TheSantanderFavouredBankFollowsTheRowsPrecedence)
{
    auto banco = [&](const char* linha) {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines(finance::payables::sqlBancoFavorecidoSantander());
        q.ParamByName(QStringLiteral("titulo"))->SetAsString(QStringLiteral("1"));
        q.ParamByName(QStringLiteral("titulo_modalidade"))->SetAsString(QString::fromLatin1(linha));
        q.Open();
        // An empty result is given a name of its own, so that it cannot be mistaken for a row
        // whose bank is null.
        return q.IsEmpty() ? QStringLiteral("none") : q.Fields()[0]->AsString();
    };
    EXPECT_EQ(banco("4"), QStringLiteral("1"));   // the row's own bank
    EXPECT_EQ(banco("2"), QStringLiteral("341")); // no bank on the row or the supplier: the active account
    // No row 99 exists, as for a modality not yet stored; the statement still answers, falling
    // back to the supplier's active account.
    EXPECT_EQ(banco("99"), QStringLiteral("341"));
    // Has to come after the expectations above: once the supplier has a bank of its own, it takes
    // precedence over the account, and row 2 no longer gives 341.
    exec("UPDATE talvo_mat.fornecedor SET codigo_banco = 237 WHERE codigo_fornecedor = 10");
    EXPECT_EQ(banco("2"), QStringLiteral("237"));
}

// The title editor on the fixture's titles, its modality tab opened.
class PayableModalityEditor : public PayableModalityRows {
protected:
    // Opens title chave in the editor, switches to the modality tab and then runs depois, so the
    // callback finds the rows loaded and the buttons already set.
    void abreModalidades(int chave, ScriptedAnswerer& respostas,
                         const std::function<void(TF_Titulo_Pagar_Detalhe&)>& depois = {})
    {
        editaTitulo(chave, respostas, [&](finance::payables::TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            e.PageControl1->setCurrentWidget(e.TabSheet4);
            // The change handler is called explicitly after the page is selected, which makes the
            // loading of the tab part of the helper's own sequence.
            e.PageControl1Change(e.PageControl1);
            if (depois)
                depois(e);
        });
    }
    // Reads the stored column and not a field of the form, so it shows what the editor really
    // wrote. The tests call it after abreModalidades has returned.
    QString carteira(int chave)
    {
        return rows(QStringLiteral("SELECT valor_carteira FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(chave));
    }
};

TEST_F(PayableModalityEditor, OpeningTheRowsStoresTheUncoveredShareOfAnOpenTitle)
{
    ScriptedAnswerer respostas;
    // Title 1: 1000 open, rows 650 less 400 rejected: 750 uncovered.
    abreModalidades(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.SpeedButton1->isEnabled());
        // Disabled because title 1 has rows. Title 5 below has none and keeps the field enabled,
        // matching favorecidoHabilitado in the table of shares.
        EXPECT_FALSE(e.edtFavorecido->isEnabled());
        EXPECT_FALSE(e.btnFavorecido->isEnabled());
    });
    EXPECT_EQ(carteira(1), QStringLiteral("750"));
    // Title 5 (500, no rows): its whole open value; the favoured party stays free.
    abreModalidades(5, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.SpeedButton1->isEnabled());
        EXPECT_TRUE(e.edtFavorecido->isEnabled());
    });
    EXPECT_EQ(carteira(5), QStringLiteral("500"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PayableModalityEditor, ASettledOrViewOnlyTitleIsNotWritten)
{
    // 11 is a marker that the calculation would not produce: title 1, for example, would be given
    // 750. Finding it unchanged afterwards proves that no write took place.
    exec("UPDATE talvo_fin.titulo_pagar SET valor_carteira = 11 WHERE sequencial_titulo_pagar IN (1, 3)");
    // With a row present and nothing left to cover, the add button is disabled. Without rows a
    // settled title would keep it enabled, as the last case of the share table shows.
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade) VALUES (9, 3, 3000, '01', 341)");
    ScriptedAnswerer respostas;
    abreModalidades(3, respostas, [&](TF_Titulo_Pagar_Detalhe& e) { EXPECT_FALSE(e.SpeedButton1->isEnabled()); });
    EXPECT_EQ(carteira(3), QStringLiteral("11"));
    // An approved title opens for viewing only.
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, "
         "usuario, data) VALUES (1, 1, 'A', 'CHEFE', SYSDATE)");
    // Done after title 3 has been opened and before title 1 is, because the approval has to be in
    // place when the editor decides whether the title may be changed.
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 1");
    abreModalidades(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) { EXPECT_TRUE(e.SomenteVisualizacao()); });
    EXPECT_EQ(carteira(1), QStringLiteral("11"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PayableModalityEditor, ARowIsInsertedWithItsDefaultsAndRefusedAboveTheTitle)
{
    exec("UPDATE talvo.config_talvo SET validar_cnpj_cpf = 1");
    ScriptedAnswerer respostas;
    abreModalidades(5, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query* m = e.Q_Titulo_Modalidade;
        m->Insert();
        // Read straight after Insert(), so the defaults must be applied as the row is created and
        // not when it is posted. Title 5 has no rows, hence its whole 500 is proposed.
        EXPECT_EQ(m->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 500);
        // Shows that the supplier's registration was read: a supplier not found, or one with
        // another type, would have given "1".
        EXPECT_EQ(m->FieldByName(QStringLiteral("TIPO_CONTA"))->AsString(), QStringLiteral("2"));
        // Needed for the accepted Post further down, since the defaults do not supply a paying
        // bank and a row without one is refused.
        m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsInteger(1);
        // One cent above the title, the smallest excess in whole cents; half a cent or less would
        // disappear in the rounding.
        m->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(500.01);
        // Queued before Post(), because the refusal opens its message during that call and needs
        // the answer ready.
        respostas.answerMessage(ui::mrOk);
        EXPECT_TRUE(aborta([&] { m->Post(); }));
        // The refused row remains in insertion with its contents, so the value can be corrected
        // and the same row posted again without a second Insert().
        EXPECT_EQ(m->State(), db::dsInsert);
        m->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(500);
        m->Post();
        // The query at the end reads the table itself, so the posted row has to be applied and its
        // cached changes committed before the editor is left.
        m->ApplyUpdates();
        m->CommitUpdates();
    });
    // Exactly one message: the refused Post shows it and the accepted one stays silent. ASSERT
    // keeps the next line from indexing an empty list.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, kMaiorQueTitulo);
    // Apart from the title, the bank and the retyped 500, these columns come from the defaults set
    // on insertion, so the comparison shows that they survived the refused attempt and reached the
    // table.
    EXPECT_EQ(rows("SELECT sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, tipo_conta, "
                   "codigo_indice, codigo_banco_modalidade FROM talvo_fin.titulo_pagar_modalidade "
                   "WHERE sequencial_titulo_pagar = 5"),
              QStringLiteral("5|500|01|Crédito Conta Corrente|2|1|1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
