// The laser slip of one title: the row and the window's look-ups become the slip's
// properties and its instruction lines, by bank, wallet, billing method and window.

#include "finance/receivables/slips/RegrasBoleto.h"
#include "platform/boleto/Checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using namespace finance;
using boleto::TgbTitulo;

// A Bradesco title of a legal-person customer, registered collection, no
// correspondent, no wallet print code.
LinhaBoleto linhaBase()
{
    return {
        {"SEQUENCIAL_TITULO_RECEBER", 17.0}, {"CODIGO_BANCO", 237.0}, {"LOCAL_PAGAMENTO", QVariant()},
        {"CIDADE", "CURITIBA"}, {"UF", "PR"}, {"ENDERECO", "RUA DAS FLORES, 10"}, {"BAIRRO", "CENTRO"},
        {"CEP", "80000000"}, {"DATA_VENCIMENTO", QDate(2027, 3, 10)}, {"VENCIMENTO_JULIANO", "0697"},
        {"PARCELA", 2.0}, {"TIPO_IDENTIFICADOR_BOLETO", 4.0}, {"COBRANCA_REGISTRADA", 1.0},
        {"NOME_CEDENTE", "FRIGORIFICO MODELO"}, {"IMPRIME_ENDERECO_CEDENTE", 0.0},
        {"ENDERECO_CEDENTE", "AV BRASIL, 500 JARDIM"}, {"COMPLEMENTO_CEDENTE", "85800000 CASCAVEL PR"},
        {"CODIGO_CEDENTE", "12345"}, {"DIGITO_CEDENTE", "6"}, {"IDENTIFICACAO_EMPRESA_COBRANCA", "ABCD12345678901"},
        {"CODIGO_EMPRESA_BANCO", "998877"}, {"CONTA_CORRENTE_DEFAULT", "5555"}, {"DIGITO_CONTA_CORRENTE_DEFAULT", "7"},
        {"TIPO_CONTA", "1"}, {"BANCO_CORRESPONDENTE", QVariant()}, {"SEQ_CONTA_CORRESPONDENTE", QVariant()},
        {"USO_BANCO_COBRANCA", "UB"}, {"IMPRIME_DIGITO_VERIFICADOR", 1.0}, {"CIP", "000"}, {"ACEITE_COBRANCA", "S"},
        {"DATA_EMISSAO", QDate(2027, 2, 8)}, {"NUMERO_TITULO", "1001/2"}, {"CARTEIRA", "09"},
        {"CARTEIRA_IMPRESSAO", QVariant()}, {"TIPO_COBRANCA_CARTEIRA", 0.0}, {"VALOR", 300.0},
        {"VALOR_TITULO", 300.0},
        {"VALOR_DESCONTO", 6.0}, {"DATA_DESCONTO", QDate(2027, 3, 1)}, {"MORA_DIARIA", 0.5}, {"MULTA", 2.0},
        {"VALOR_MULTA", 6.0}, {"ESPECIE_BOLETO", "DM "}, {"NOME_CLIENTE", "ACOUGUE BOM"}, {"TIPO_INSCRICAO", "J"},
        {"CNPJ_CLIENTE", "12345678000190"}, {"CNPJ", "11222333000144"}, {"SACADOR_AVALISTA", "AVALISTA LTDA"},
        {"SACADOR_AVALISTA_CNPJ", "44.555.666/0001-77"}, {"IMPRIME_SACADOR_AVALISTA", 0.0},
        {"DESCONTO_ABATIMENTO", 4.5}, {"EMPRESA_LOCAL", 1.0}, {"NOTA_SAIDA", 1001.0},
        {"CODIGO_CLIENTE_REPRESENTANTE", "1/7"},
    };
}

ContextoBoleto contextoBase()
{
    ContextoBoleto c;
    c.Metodo_Faturamento = QStringLiteral("METODO_A");
    c.Calculo_Mora = QStringLiteral("METODO_A");
    c.NumeroBoletoTitulo = QStringLiteral("201");
    c.dadosCedente = {{"CEDENTE", "FRIGORIFICO MODELO S/A"}, {"CGC", "11.222.333/0001-44"},
                      {"ENDERECO", "RODOVIA BR 277"}, {"CEP", "85800000"}, {"BAIRRO", "INDUSTRIAL"},
                      {"CIDADE", "CASCAVEL"}, {"UF", "PR"}};
    c.agencia = {{"CODIGO_AGENCIA_DEFAULT", "1234"}, {"DIGITO_AGENCIA_DEFAULT", "5"},
                 {"CODIGO_AGENCIA_CORRESPONDENTE", QVariant()}, {"POSTO_AGENCIA", "07"}};
    c.agora = QDateTime(QDate(2027, 2, 9), QTime(10, 0));
    return c;
}

struct Caso {
    const char* nome;
    std::function<void(LinhaBoleto&, ContextoBoleto&)> prepara;
    std::function<void(const TgbTitulo&)> confere;
};

void roda(const Caso& c, VarianteLaser variante = VarianteLaser::Opcoes)
{
    LinhaBoleto l = linhaBase();
    ContextoBoleto ctx = contextoBase();
    if (c.prepara)
        c.prepara(l, ctx);
    TgbTitulo t;
    PreencheTituloLaser(t, l, ctx, variante);
    SCOPED_TRACE(c.nome);
    c.confere(t);
}

TEST(BoletoLaser, TheTitleBecomesTheSlipsProperties)
{
    const Caso casos[] = {
        {"plain Bradesco title", nullptr,
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "09");
             EXPECT_EQ(t.LocalPagamento, "CURITIBA");
             EXPECT_EQ(t.Cedente.Nome, "FRIGORIFICO MODELO");
             EXPECT_EQ(t.Cedente.CodigoCedente, "000012345");
             EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "6");
             EXPECT_EQ(t.Cedente.CodigoConvenio, "998877");
             EXPECT_TRUE(t.Cedente.CodigoEmpresaBanco.isEmpty()) << "only the generation window sets it";
             EXPECT_TRUE(t.Cedente.EnderecoCedente.isEmpty());
             EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "5555");
             EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
             EXPECT_TRUE(t.Cedente.ContaBancaria.PostoAgencia.isEmpty());
             EXPECT_EQ(t.AceiteDocumento, boleto::adSim);
             EXPECT_EQ(t.NossoNumero, "201");
             EXPECT_EQ(t.NumeroDocumento, "1001/2");
             EXPECT_EQ(t.Parcela, 2);
             EXPECT_EQ(t.DataJuliana, "0697");
             EXPECT_EQ(t.EspecieDocumento, boleto::edDuplicataMercantil);
             EXPECT_EQ(t.Sacado.NumeroCPFCGC, "012345678000190");
             EXPECT_EQ(t.Sacado.TipoInscricao, boleto::tiPessoaJuridica);
             EXPECT_TRUE(t.SacadoAvalista.Nome.isEmpty()) << "no correspondent and no guarantor asked for";
             EXPECT_EQ(t.DescontoAbatimento, 0) << "the sales parameters do not ask for the abatement";
         }},
        {"Itaú without a payment place",
         [](LinhaBoleto& l, ContextoBoleto&) { l["CODIGO_BANCO"] = 341.0; },
         [](const TgbTitulo& t) { EXPECT_EQ(t.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"); }},
        {"bank 107 laid out as 237",
         [](LinhaBoleto& l, ContextoBoleto&) { l["CODIGO_BANCO"] = 107.0; },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "09");
         }},
        {"bank 741 laid out as 237, wallet 19 even with a print code",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["CODIGO_BANCO"] = 741.0;
             l["CARTEIRA_IMPRESSAO"] = "06";
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "19");
         }},
        {"bank 453: wallet CS-46 and the contract",
         [](LinhaBoleto& l, ContextoBoleto&) { l["CODIGO_BANCO"] = 453.0; },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Carteira, "CS-46");
             EXPECT_EQ(t.Cedente.ContaBancaria.TipoContrato, "12");
             EXPECT_EQ(t.Cedente.ContaBancaria.NumeroContrato, "3456789");
             EXPECT_EQ(t.Cedente.ContaBancaria.DigitoContrato, "0");
         }},
        {"bank 422 under METODO_H: wallet 02",
         [](LinhaBoleto& l, ContextoBoleto& c) {
             l["CODIGO_BANCO"] = 422.0;
             c.Metodo_Faturamento = QStringLiteral("METODO_H");
         },
         [](const TgbTitulo& t) { EXPECT_EQ(t.Carteira, "02"); }},
        {"correspondent 320: the company's data and the guarantor",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["BANCO_CORRESPONDENTE"] = 320.0;
             l["SEQ_CONTA_CORRESPONDENTE"] = 9.0;
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.ContaBancaria.BancoCorrespondente, "320");
             EXPECT_EQ(t.Cedente.RazaoSocial, "FRIGORIFICO MODELO S/A");
             EXPECT_EQ(t.Cedente.NumeroCPFCGC, "011222333000144");
             EXPECT_EQ(t.Cedente.Endereco.Rua, "RODOVIA BR 277");
             EXPECT_EQ(t.Cedente.Endereco.Cidade, "CASCAVEL");
             EXPECT_EQ(t.SacadoAvalista.Nome, "AVALISTA LTDA") << "a correspondent always prints the guarantor";
             EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "011222333000144") << "the company's CNPJ";
         }},
        {"unregistered HSBC without a print code: CNR and the issuer's address",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["CODIGO_BANCO"] = 399.0;
             l["COBRANCA_REGISTRADA"] = 0.0;
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Carteira, "CNR");
             EXPECT_EQ(t.Cedente.Endereco.Rua, "AV BRASIL, 500 JARDIM");
             EXPECT_EQ(t.Cedente.Endereco.Complemento, "85800000 CASCAVEL PR");
         }},
        {"registered HSBC with a print code of collection type 0: CSB",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["CODIGO_BANCO"] = 399.0;
             l["CARTEIRA_IMPRESSAO"] = "XX";
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Carteira, "CSB");
             EXPECT_TRUE(t.Cedente.Endereco.Rua.isEmpty());
         }},
        {"HSBC print code of another collection type: the print code",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["CODIGO_BANCO"] = 399.0;
             l["CARTEIRA_IMPRESSAO"] = "XX";
             l["TIPO_COBRANCA_CARTEIRA"] = 1.0;
         },
         [](const TgbTitulo& t) { EXPECT_EQ(t.Carteira, "XX"); }},
        {"discount as a date and value outside methods C, H and E", nullptr,
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.ValorDesconto, 6);
             EXPECT_EQ(t.DataDesconto, QDate(2027, 3, 1));
             EXPECT_EQ(t.ValorAbatimento, 0);
         }},
        {"METODO_C: the discount is an abatement without a date",
         [](LinhaBoleto&, ContextoBoleto& c) { c.Metodo_Faturamento = QStringLiteral("METODO_C"); },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.ValorAbatimento, 6);
             EXPECT_FALSE(t.DataAbatimento.isValid());
             EXPECT_EQ(t.ValorDesconto, 0);
         }},
        {"METODO_E: the abatement with its date",
         [](LinhaBoleto&, ContextoBoleto& c) { c.Metodo_Faturamento = QStringLiteral("METODO_E"); },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.ValorAbatimento, 6);
             EXPECT_EQ(t.DataAbatimento, QDate(2027, 3, 1));
         }},
        {"interest: the daily amount as stored", nullptr,
         [](const TgbTitulo& t) { EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 0.5); }},
        {"interest by CALCULO_MORA METODO_C: a percentage of the value",
         [](LinhaBoleto&, ContextoBoleto& c) { c.Calculo_Mora = QStringLiteral("METODO_C"); },
         [](const TgbTitulo& t) { EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 1.5); }},
        {"abatement asked for by the sales parameters",
         [](LinhaBoleto&, ContextoBoleto& c) { c.descontoAbatimentoBoleto = 1; },
         [](const TgbTitulo& t) { EXPECT_DOUBLE_EQ(t.DescontoAbatimento, 4.5); }},
        {"natural person and guarantor asked for",
         [](LinhaBoleto& l, ContextoBoleto&) {
             l["TIPO_INSCRICAO"] = "F";
             l["CNPJ_CLIENTE"] = "12345678901";
             l["IMPRIME_SACADOR_AVALISTA"] = 1.0;
             l["ACEITE_COBRANCA"] = "N";
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Sacado.TipoInscricao, boleto::tiPessoaFisica);
             EXPECT_EQ(t.Sacado.NumeroCPFCGC, "000012345678901");
             EXPECT_EQ(t.SacadoAvalista.Nome, "AVALISTA LTDA");
             EXPECT_EQ(t.AceiteDocumento, boleto::adNao);
         }},
        {"issuer address printed, delivery receipt asked for",
         [](LinhaBoleto& l, ContextoBoleto& c) {
             l["IMPRIME_ENDERECO_CEDENTE"] = 1.0;
             l["NOME_CEDENTE"] = QVariant();
             c.temParametrosFinanceiro = true;
             c.imprimeComprovanteEntrega = 1;
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.EnderecoCedente, "AV BRASIL, 500 JARDIM");
             EXPECT_EQ(t.Cedente.Nome, "FRIGORIFICO MODELO S/A");
             EXPECT_EQ(t.ImprimeComprovanteEntrega, boleto::aSim);
         }},
    };
    for (const Caso& c : casos)
        roda(c);
}

TEST(BoletoLaser, TheGenerationWindowsOwnProperties)
{
    const Caso casos[] = {
        {"posting agency, company code, file-name document number, guarantor number", [](LinhaBoleto& l, ContextoBoleto&) {
             l["IMPRIME_SACADOR_AVALISTA"] = 1.0;
             l["TIPO_INSCRICAO"] = "F";
             l["CNPJ_CLIENTE"] = "123.456.789-01";
             l["BOLETO_RESPONSABILIDADE"] = QVariant();
         },
         [](const TgbTitulo& t) {
             EXPECT_EQ(t.Cedente.ContaBancaria.PostoAgencia, "07");
             EXPECT_EQ(t.Cedente.CodigoEmpresaBanco, "998877");
             EXPECT_EQ(t.NumeroDocumento, "1001-2");
             EXPECT_EQ(t.Cedente.ContaBancaria.BoletoResponsabilidade, "B");
             EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "44555666000177");
             EXPECT_EQ(t.Sacado.NumeroCPFCGC, "123.456.789-01") << "a natural person's number as it stands";
         }},
        {"banks 246 and 643 take the payment agreement", [](LinhaBoleto& l, ContextoBoleto&) {
             l["CODIGO_BANCO"] = 643.0;
             l["CODIGO_CONVENIO_PAGAMENTO"] = "777";
         },
         [](const TgbTitulo& t) { EXPECT_EQ(t.Cedente.CodigoConvenio, "777"); }},
    };
    for (const Caso& c : casos)
        roda(c, VarianteLaser::Geracao);
}

TEST(BoletoLaser, InstructionLinesByBillingMethod)
{
    const QString cnpj = QStringLiteral("C.N.P.J./CEDENTE - 11.222.333/0001-44");
    struct Linhas {
        const char* nome;
        VarianteLaser variante;
        const char* metodo;
        double banco;
        double valor;
        QVariant observacao;
        QVariant correspondente;
        QStringList esperadas;
        boleto::TEspecieDocumento especie;
    } casos[] = {
        {"METODO_B at 300.00", VarianteLaser::Opcoes, "METODO_B", 237, 300.00, {}, {},
         {"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ", cnpj, "  ", "  ", "  ", "(1/7) (NF: 1001)"},
         boleto::edDuplicataMercantil},
        {"METODO_B at 300.01", VarianteLaser::Opcoes, "METODO_B", 237, 300.01, {}, {},
         {"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO", "  ", cnpj, "  ", "  ", "  ", "(1/7) (NF: 1001)"},
         boleto::edDuplicataMercantil},
        {"METODO_B with an observation", VarianteLaser::Opcoes, "METODO_B", 237, 300.00, "Nota <numero nota>.", {},
         {"  ", "Nota 1001.", "  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ", cnpj, "  ", "(1/7) (NF: 1001)"},
         boleto::edDuplicataMercantil},
        {"METODO_B in the generation window", VarianteLaser::Geracao, "METODO_B", 237, 300.00, {}, {},
         {cnpj, "  ", "  ", "  ", "(1/7) (NF: 1001)"}, boleto::edDuplicataMercantil},
        {"METODO_E, bank 453", VarianteLaser::Opcoes, "METODO_E", 453, 300.00, {}, {},
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"}, boleto::edFatura},
        {"METODO_E, another bank", VarianteLaser::Opcoes, "METODO_E", 237, 300.00, {}, {},
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
          "***Ordem de pagamento nao quita o boleto***"},
         boleto::edFatura},
        {"METODO_E, correspondent 320", VarianteLaser::Opcoes, "METODO_E", 237, 300.00, {}, 320.0, {},
         boleto::edDuplicataMercantil},
        {"METODO_E with an observation", VarianteLaser::Opcoes, "METODO_E", 237, 300.00, "Multa de <valor_multa>.", {},
         {"  ", "Multa de 6,00."}, boleto::edDuplicataMercantil},
        {"observation of correspondent 320: no blank line", VarianteLaser::Opcoes, "METODO_A", 237, 300.00, "Obs.",
         320.0, {"Obs."}, boleto::edDuplicataMercantil},
        {"METODO_H with bank 107", VarianteLaser::Opcoes, "METODO_H", 107, 300.00, {}, {},
         {"Após o vencimento cobrar R$600,00 diários, referentes a mora.",
          "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."},
         boleto::edFatura},
        {"METODO_H with another bank", VarianteLaser::Opcoes, "METODO_H", 237, 300.00, {}, {}, {},
         boleto::edDuplicataMercantil},
    };
    for (const auto& c : casos) {
        LinhaBoleto l = linhaBase();
        ContextoBoleto ctx = contextoBase();
        l["CODIGO_BANCO"] = c.banco;
        l["VALOR"] = c.valor;
        l["BANCO_CORRESPONDENTE"] = c.correspondente;
        ctx.Metodo_Faturamento = QString::fromLatin1(c.metodo);
        ctx.observacaoBoleto = c.observacao;
        ctx.valores.numeroNota = QStringLiteral("1001");
        TgbTitulo t;
        PreencheTituloLaser(t, l, ctx, c.variante);
        EXPECT_EQ(t.Instrucoes, c.esperadas) << c.nome;
        EXPECT_EQ(t.EspecieDocumento, c.especie) << c.nome;
    }
}

// A title's observation that stated the protest days never drops the protest line
// of the next title, which has none.
TEST(BoletoLaser, TheObservationStateIsEachTitlesOwn)
{
    LinhaBoleto l = linhaBase();
    l["DIAS_PROTESTO"] = 5.0;
    ContextoBoleto com = contextoBase();
    com.Metodo_Faturamento = QStringLiteral("METODO_E");
    com.observacaoBoleto = QStringLiteral("Protestar apos <dias protesto> dias.");
    com.gerarObsPadraoVariaveis = 1;
    TgbTitulo primeiro;
    const BoletoPreenchido p = PreencheTituloLaser(primeiro, l, com, VarianteLaser::Geracao);
    EXPECT_EQ(p.estado.ObservacaoDiasProtesto, 1);

    ContextoBoleto sem = contextoBase();
    sem.Metodo_Faturamento = QStringLiteral("METODO_E");
    TgbTitulo segundo;
    PreencheTituloLaser(segundo, l, sem, VarianteLaser::Geracao);
    EXPECT_TRUE(segundo.Instrucoes.contains(QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")))
        << segundo.Instrucoes.join('|').toStdString();
}

} // namespace
} // namespace talvo::test
