// How a row of the slip statement becomes a slip, without a database: the title's
// fields per bank and billing method, the observation's placeholders, the eight
// stored instruction lines and the bank-number range decision.

#include "finance/receivables/slips/RegrasBoleto.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "platform/boleto/Checks.h"
#include "platform/format/ConvertError.h"
#include "platform/report/Report.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using namespace finance;

// A Bradesco title as the statement gives it.
LinhaBoleto linhaBase()
{
    return {{"SEQUENCIAL_TITULO_RECEBER", 2.0},
            {"CODIGO_BANCO", 237.0},
            {"NUMERO_TITULO", QStringLiteral("100102")},
            {"DATA_EMISSAO", QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
            {"DATA_VENCIMENTO", QDateTime(QDate(2025, 5, 5), QTime(0, 0))},
            {"VENCIMENTO_JULIANO", QStringLiteral("1255")},
            {"VALOR", 1000.0},
            {"VALOR_TITULO", 1000.0},
            {"VALOR_DESCONTO", 20.0},
            {"DESCONTO", 2.0},
            {"DATA_DESCONTO", QDateTime(QDate(2025, 4, 25), QTime(0, 0))},
            {"MORA_DIARIA", 0.0333},
            {"PERCENTUAL_MORA_DIARIA", 0.0333},
            {"MULTA", 2.0},
            {"VALOR_MULTA", 20.0},
            {"DESCONTO_ABATIMENTO", 0.0},
            {"DIAS_PROTESTO", 5.0},
            {"CARTEIRA", QStringLiteral("09")},
            {"CARTEIRA_IMPRESSAO", QStringLiteral("09")},
            {"ESPECIE_BOLETO", QStringLiteral("DM")},
            {"TIPO_COBRANCA_CARTEIRA", 0.0},
            {"TIPO_IDENTIFICADOR_BOLETO", 4.0},
            {"COBRANCA_REGISTRADA", 1.0},
            {"PARCELA", QStringLiteral("2")},
            {"NOME_CLIENTE", QStringLiteral("SUPERMERCADO BOM PRECO LTDA")},
            {"TIPO_INSCRICAO", QStringLiteral("J")},
            {"CNPJ_CLIENTE", QStringLiteral("45678912000155")},
            {"ENDERECO", QStringLiteral("AVENIDA PAULISTA, 1500")},
            {"CIDADE", QStringLiteral("SAO PAULO")},
            {"UF", QStringLiteral("SP")},
            {"CEP", QStringLiteral("01310100")},
            {"NOME_CEDENTE", QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
            {"CODIGO_CEDENTE", QStringLiteral("0012345")},
            {"DIGITO_CEDENTE", QStringLiteral("6")},
            {"CONTA_CORRENTE_DEFAULT", QStringLiteral("0012345")},
            {"DIGITO_CONTA_CORRENTE_DEFAULT", QStringLiteral("6")},
            {"EMPRESA_LOCAL", 1.0},
            {"NOTA_SAIDA", 1001.0},
            {"CODIGO_CLIENTE_REPRESENTANTE", QStringLiteral("1/")},
            {"SACADOR_AVALISTA", QStringLiteral("AVALISTA SA")},
            {"SACADOR_AVALISTA_CNPJ", QStringLiteral("12.345.678/0001-95")}};
}

ContextoBoleto contextoBase()
{
    ContextoBoleto c;
    c.Metodo_Faturamento = QStringLiteral("METODO_A");
    c.Calculo_Mora = QStringLiteral("METODO_A");
    c.Calculo_Multa = QStringLiteral("METODO_A");
    c.NumeroBoletoTitulo = QStringLiteral("201");
    c.agencia = {{"CODIGO_AGENCIA_DEFAULT", QStringLiteral("0456")}, {"DIGITO_AGENCIA_DEFAULT", QStringLiteral("7")}};
    c.dadosCedente = {{"CEDENTE", QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
                      {"CGC", QStringLiteral("12.345.678/0001-95")},
                      {"ENDERECO", QStringLiteral("RODOVIA BR 163 KM 12")}};
    c.agora = QDateTime(QDate(2025, 3, 11), QTime(9, 30));
    return c;
}

TEST(RegrasBoleto, FormataNumero14GivesFourteenPlaces)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"12.345.678/0001-95", "12345678000195"},
        {"529.982.247-25", "00052998224725"},
        {"", "000000000000000"},
        {"ISENTO", "000000000000000"},
        {"0000", "00000000000000"},
        {"12.ABC.345/01DE-35", "12ABC34501DE35"},
        {"12abc34501de35", "12ABC34501DE35"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataNumero14(QString::fromUtf8(c.texto)), QString::fromLatin1(c.esperado)) << c.texto;
    for (const char* texto : {"12.ABC.345/01DE-53", "CNPJ 12.345.678/0001-95"})
        EXPECT_THROW(FormataNumero14(QString::fromUtf8(texto)), format::ConvertError) << texto;
}

TEST(RegrasBoleto, EightInstructionLinesFromTheObservation)
{
    const QString longa = QString(80, QLatin1Char('x')) + QStringLiteral(".");
    const struct {
        QString observacao;
        QStringList instrucoes;
        QStringList esperado;
    } casos[] = {
        // Two sentences: two lines, each with its ".".
        {QStringLiteral("Desconto ate 25/04/2025.\r\n Juros de 0,03% ao dia."),
         {},
         {QStringLiteral("Desconto ate 25/04/2025."), QStringLiteral("Juros de 0,03% ao dia."), "", "", "", "", "", ""}},
        // No "." at all: still stored, as one line.
        {QStringLiteral("Nao receber apos o vencimento"),
         {},
         {QStringLiteral("Nao receber apos o vencimento"), "", "", "", "", "", "", ""}},
        // Text after the last "." is a line as well.
        {QStringLiteral("Multa de 2%. Protestar em 5 dias"),
         {},
         {QStringLiteral("Multa de 2%."), QStringLiteral("Protestar em 5 dias"), "", "", "", "", "", ""}},
        // Cut to 70 characters; sentences after the eighth are dropped.
        {longa + QStringLiteral("a.b.c.d.e.f.g.h.i."),
         {},
         {QString(70, QLatin1Char('x')), "a.", "b.", "c.", "d.", "e.", "f.", "g."}},
        // Without an observation, the slip's own lines.
        {QStringLiteral("  "),
         {QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")},
         {"  ", QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"), "", "", "", "", "", ""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(OitoLinhasInstrucao(c.observacao, c.instrucoes), c.esperado) << c.observacao.toStdString();
}

TEST(RegrasBoleto, PlaceholderChain)
{
    const LinhaBoleto l = [] {
        LinhaBoleto l = linhaBase();
        l["DESCONTO_ABATIMENTO"] = 150.0;
        l["DATA_PROTESTO"] = QStringLiteral("10/05/2025");
        return l;
    }();
    const ValoresObservacao v{QStringLiteral("1001"), QStringLiteral("5002"), QStringLiteral("1"), QStringLiteral("7")};
    const struct {
        const char* observacao;
        int gerar;
        int opcao;
        const char* esperado;
        int abatimento;
        int protesto;
        const char* mora = "METODO_A";  // CALCULO_MORA
    } casos[] = {
        {"Desconto de R$ <valor desconto> (<percentual desconto>%) ate <data desconto>.", 0, 0,
         "Desconto de R$ 20,00 (2,00%) ate 25/04/2025.", 0, 0},
        {"Mora <valor mora diaria> ao dia (<percentual mora diaria>%). Multa <multa>% = R$ <valor multa>/<valor_multa>.", 0, 0,
         "Mora 0,03 ao dia (0,03%). Multa 2,00% = R$ 20,00/20,00.", 0, 0},
        // a percentage of the value a day: the amount the slip charges, not the rate
        {"Mora <valor mora diaria> ao dia (<percentual mora diaria>%).", 0, 0, "Mora 0,33 ao dia (0,03%).", 0, 0,
         "METODO_C"},
        {"Mora <valor mora diaria> ao dia.", 0, 0, "Mora 0,33 ao dia.", 0, 0, " metodo_c "},
        {"NF <numero nota> pedido <numero pedido> cliente <codigo cliente> agente <codigo agente>.", 0, 0,
         "NF 1001 pedido 5002 cliente 1 agente 7.", 0, 0},
        {"Protesto em <dias protesto> dias (<data protesto>).", 0, 0, "Protesto em 5 dias (10/05/2025).", 0, 1},
        {"<dias protesto>.", 1, 0, "Sujeito a Protesto após 5 dias do Vencimento.", 0, 1},
        {"Abater<valor abatimento>.", 1, 0, "Abater Conceder Abatimento de R$150,00 sobre o Valor do Título.", 1, 0},
        {"Abater<valor abatimento>.", 1, 1, "Abater.", 1, 0},
        {"Abater <valor abatimento>.", 0, 1, "Abater 150,00.", 1, 0},
        {"<Numero Nota> fica.", 0, 0, "<Numero Nota> fica.", 0, 0},
    };
    for (const auto& c : casos) {
        EstadoObservacao e;
        EXPECT_EQ(CadeiaObservacao(QString::fromUtf8(c.observacao), l, v, c.gerar, c.opcao, QString::fromLatin1(c.mora), e),
                  QString::fromUtf8(c.esperado))
            << c.observacao;
        EXPECT_EQ(e.ObservacaoValorAbatimento, c.abatimento) << c.observacao;
        EXPECT_EQ(e.ObservacaoDiasProtesto, c.protesto) << c.observacao;
    }
    // The older window states the abatement whenever it is above 0, whatever the value
    // option, and fills every other placeholder as the generation window does.
    const struct {
        double abatimento;
        const char* esperado;
    } antigos[] = {
        {150, "NF 1001. Conceder Abatimento de R$150,00 sobre o Valor do Título 5 dias, multa 2,00%, mora 0,33 (0,03%), "
              "desconto 20,00 ate 25/04/2025, protesto 10/05/2025."},
        {0, "NF 1001. 5 dias, multa 2,00%, mora 0,33 (0,03%), desconto 20,00 ate 25/04/2025, protesto 10/05/2025."},
    };
    for (const auto& a : antigos) {
        LinhaBoleto la = l;
        la["DESCONTO_ABATIMENTO"] = a.abatimento;
        EstadoObservacao e;
        EXPECT_EQ(CadeiaObservacao(QStringLiteral("NF <numero nota>.<valor abatimento> <dias protesto> dias, multa "
                                                  "<percentual multa>%, mora <valor mora diaria> (<percentual mora diaria>%), "
                                                  "desconto <valor desconto> ate <data desconto>, protesto <data protesto>."),
                                   la, v, 0, 1, QStringLiteral("METODO_C"), e, CadeiaJanela::Antiga),
                  QString::fromUtf8(a.esperado));
    }
}

TEST(RegrasBoleto, AmountsByMethodReachTheSlip)
{
    const struct {
        const char* faturamento;
        const char* mora;
        int opcao;
        double abatimento;
        double desconto;
        bool dataDesconto;
        bool dataAbatimento;
        double moraJuros;
    } casos[] = {
        // Interest as a percentage of the value a day (0.333), in cents as the slip states
        // it; discount as a discount.
        {"METODO_A", "METODO_C", 0, 0, 20, true, false, 0.33},
        // Interest as an amount a day, in cents; methods C, H and E give the discount as an
        // abatement.
        {"METODO_C", "METODO_A", 0, 20, 0, false, false, 0.03},
        {"METODO_H", "METODO_A", 0, 20, 0, false, false, 0.03},
        {"METODO_E", "METODO_A", 0, 20, 0, false, true, 0.03},
        // Value option 2: no discount, abatement or interest.
        {"METODO_A", "METODO_C", 2, 0, 0, false, false, 0},
    };
    for (const auto& c : casos) {
        ContextoBoleto ctx = contextoBase();
        ctx.Metodo_Faturamento = QString::fromLatin1(c.faturamento);
        ctx.Calculo_Mora = QString::fromLatin1(c.mora);
        ctx.OpcaoValor = c.opcao;
        ctx.observacaoBoleto = QStringLiteral("Mora de R$ <valor mora diaria> ao dia.");
        boleto::TgbTitulo t;
        const BoletoPreenchido r = PreencheTitulo(t, linhaBase(), ctx);
        const std::string nome = std::string(c.faturamento) + "/" + c.mora + "/" + std::to_string(c.opcao);
        EXPECT_DOUBLE_EQ(t.ValorAbatimento, c.abatimento) << nome;
        EXPECT_DOUBLE_EQ(t.ValorDesconto, c.desconto) << nome;
        EXPECT_EQ(t.DataDesconto.isValid(), c.dataDesconto) << nome;
        EXPECT_EQ(t.DataAbatimento.isValid(), c.dataAbatimento) << nome;
        EXPECT_NEAR(t.ValorMoraJuros, c.moraJuros, 1e-9) << nome;
        if (c.opcao != 2) {
            // the observation states the interest the slip charges
            EXPECT_EQ(r.observacao, QStringLiteral("Mora de R$ %1 ao dia.").arg(QString::number(c.moraJuros, 'f', 2).replace('.', ','))) << nome;
        }
        EXPECT_DOUBLE_EQ(t.ValorDocumento, 1000) << nome;
        const bool linhasOpcao2 = t.Instrucoes.contains(
            QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."));
        EXPECT_EQ(linhasOpcao2, c.opcao == 2) << nome;
        // The slip carries a valid bar code whatever the method.
        EXPECT_TRUE(boleto::validBarCode(t.CodigoBarra().Codigo)) << nome;
    }
}

TEST(RegrasBoleto, BankRules)
{
    const struct {
        double banco;
        const char* cedente;
        QVariant carteiraImpressao;
        QVariant cobrancaRegistrada;
        const char* layout;
        const char* codigo;
        const char* carteira;
    } casos[] = {
        {107, "1234567", QStringLiteral("09"), 1.0, "237", "001234567", "09"},
        {741, "1234567", QStringLiteral("09"), 1.0, "237", "001234567", "19"},
        {741, "1234567", QVariant(), 1.0, "237", "001234567", "19"},
        {33, "1234567", QStringLiteral("101"), 1.0, "33", "1234567", "101"},
        {33, "12345678", QStringLiteral("101"), 1.0, "33", "012345678", "101"},
        {399, "1234567", QVariant(), 0.0, "399", "001234567", "CNR"},
        {399, "1234567", QVariant(), 1.0, "399", "001234567", "CSB"},
        {399, "1234567", QStringLiteral("00"), 0.0, "399", "001234567", "CNR"},
        {453, "1234567", QVariant(), 1.0, "453", "001234567", "CS-46"},
    };
    for (const auto& c : casos) {
        LinhaBoleto l = linhaBase();
        l["CODIGO_BANCO"] = c.banco;
        l["CODIGO_CEDENTE"] = QString::fromLatin1(c.cedente);
        l["CARTEIRA_IMPRESSAO"] = c.carteiraImpressao;
        l["COBRANCA_REGISTRADA"] = c.cobrancaRegistrada;
        boleto::TgbTitulo t;
        PreencheTitulo(t, l, contextoBase());
        const std::string nome = std::to_string(int(c.banco)) + "/" + c.cedente;
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, QString::fromLatin1(c.layout)) << nome;
        EXPECT_EQ(t.Cedente.CodigoCedente, QString::fromLatin1(c.codigo)) << nome;
        EXPECT_EQ(t.Carteira, QString::fromLatin1(c.carteira)) << nome;
    }
    // A beneficiary code that is not a number ends the slip with the conversion error.
    LinhaBoleto l = linhaBase();
    l["CODIGO_CEDENTE"] = QStringLiteral("12A45");
    boleto::TgbTitulo t;
    EXPECT_THROW(PreencheTitulo(t, l, contextoBase()), format::ConvertError);
}

TEST(RegrasBoleto, LinesByBillingMethod)
{
    auto instrucoes = [](const char* metodo, double valor, double banco, QVariant correspondente, bool observacao) {
        LinhaBoleto l = linhaBase();
        l["VALOR"] = valor;
        l["CODIGO_BANCO"] = banco;
        l["BANCO_CORRESPONDENTE"] = correspondente;
        ContextoBoleto c = contextoBase();
        c.Metodo_Faturamento = QString::fromLatin1(metodo);
        if (observacao)
            c.observacaoBoleto = QStringLiteral("Pagavel em qualquer banco.");
        boleto::TgbTitulo t;
        PreencheTitulo(t, l, c);
        return std::make_pair(t.Instrucoes, t.EspecieDocumento);
    };
    const QStringList b300 = instrucoes("METODO_B", 300.00, 237, QVariant(), false).first;
    EXPECT_EQ(b300, (QStringList{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                 "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ", "  ", "  ", "(1/) (NF: 1001)"}));
    EXPECT_EQ(instrucoes("METODO_B", 300.01, 237, QVariant(), true).first,
              (QStringList{"  ", "Pagavel em qualquer banco.", "  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO",
                           "  ", "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ", "(1/) (NF: 1001)"}));
    const auto e = instrucoes("METODO_E", 1000, 237, QVariant(), false);
    EXPECT_EQ(e.first, (QStringList{"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***",
                                    "Sujeito a protesto apos 03 dias do vencimento"}));
    EXPECT_EQ(e.second, boleto::edFatura);
    EXPECT_EQ(instrucoes("METODO_E", 1000, 453, QVariant(), false).first,
              (QStringList{"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"}));
    // Correspondent 320: no blank line before the observation and no method lines.
    const auto c320 = instrucoes("METODO_E", 1000, 237, 320.0, true);
    EXPECT_EQ(c320.first, QStringList{"Pagavel em qualquer banco."});
    const auto s320 = instrucoes("METODO_E", 1000, 237, 320.0, false);
    EXPECT_TRUE(s320.first.isEmpty());
    EXPECT_EQ(s320.second, boleto::edDuplicataMercantil);
    const auto h = instrucoes("METODO_H", 1000, 107, QVariant(), false);
    EXPECT_EQ(h.first, (QStringList{"Após o vencimento cobrar R$2.000,00 diários, referentes a mora.",
                                    "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."}));
}

TEST(RegrasBoleto, PayerGuarantorAndBeneficiaryOf320)
{
    LinhaBoleto l = linhaBase();
    l["BANCO_CORRESPONDENTE"] = 320.0;
    boleto::TgbTitulo t;
    PreencheTitulo(t, l, contextoBase());
    EXPECT_EQ(t.Sacado.TipoInscricao, boleto::tiPessoaJuridica);
    EXPECT_EQ(t.Sacado.NumeroCPFCGC, QStringLiteral("045678912000155"));
    EXPECT_EQ(t.SacadoAvalista.Nome, QStringLiteral("AVALISTA SA"));
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, QStringLiteral("12345678000195"));
    EXPECT_EQ(t.Cedente.RazaoSocial, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("012345678000195"));
    EXPECT_EQ(t.Cedente.Endereco.Rua, QStringLiteral("RODOVIA BR 163 KM 12"));

    // A natural person keeps the number as it stands; without a correspondent and without
    // the account asking for it, a fresh title has no guarantor.
    l = linhaBase();
    l["TIPO_INSCRICAO"] = QStringLiteral("F");
    l["CNPJ_CLIENTE"] = QStringLiteral("52998224725");
    l["ESPECIE_BOLETO"] = QStringLiteral("XX");
    boleto::TgbTitulo f;
    PreencheTitulo(f, l, contextoBase());
    EXPECT_EQ(f.Sacado.TipoInscricao, boleto::tiPessoaFisica);
    EXPECT_EQ(f.Sacado.NumeroCPFCGC, QStringLiteral("52998224725"));
    EXPECT_TRUE(f.SacadoAvalista.Nome.isEmpty());
    EXPECT_EQ(f.EspecieDocumento, boleto::edRecibo);

    // Alphanumeric CNPJs keep their letters up to the printed slip.
    l = linhaBase();
    l["BANCO_CORRESPONDENTE"] = 320.0;
    l["CNPJ_CLIENTE"] = QStringLiteral("12abc34501de35");
    l["SACADOR_AVALISTA_CNPJ"] = QStringLiteral("AB.CDE.FGH/IJKL-80");
    boleto::TgbTitulo a;
    PreencheTitulo(a, l, contextoBase());
    EXPECT_EQ(a.Sacado.NumeroCPFCGC, QStringLiteral("012ABC34501DE35"));
    EXPECT_EQ(a.SacadoAvalista.NumeroCPFCGC, QStringLiteral("ABCDEFGHIJKL80"));
    const auto slip = a.Relatorio();
    const auto textOf = [&](const char* name) {
        auto* label = dynamic_cast<report::Label*>(slip->findComponent(QString::fromLatin1(name)));
        return label ? label->text : QStringLiteral("(none)");
    };
    EXPECT_EQ(textOf("Sacado"), QStringLiteral("SUPERMERCADO BOM PRECO LTDA  CNPJ: 12.ABC.345/01DE-35"));
    EXPECT_EQ(textOf("Avalista"), QStringLiteral("AVALISTA SA  CNPJ: AB.CDE.FGH/IJKL-80"));

    // Letters that make no valid CNPJ stop the slip instead of printing other digits.
    l["CNPJ_CLIENTE"] = QStringLiteral("12ABC34501DE36");
    boleto::TgbTitulo errado;
    EXPECT_THROW(PreencheTitulo(errado, l, contextoBase()), format::ConvertError);
}

TEST(RegrasBoleto, RangeDecision)
{
    auto faixa = [](double ultimo, QVariant fim, int flag, QVariant aviso, const char* tipo = "B") {
        FaixaNossoNumero f;
        f.tipoNumeracao = QString::fromLatin1(tipo);
        f.numeroBoleto = ultimo;
        f.nomeBanco = QStringLiteral("BANCO BRADESCO S.A.");
        f.nomeConta = QStringLiteral("1234-5(MAIN)");
        f.nossoNumeroFim = fim;
        f.flagMensagem = flag;
        f.quantidadeRestaMsg = aviso;
        return AvaliaFaixaNN(f);
    };
    const QString fimTexto = QStringLiteral("\rNosso-Número: \r Atual  -> %1\r Limite -> 1000\r\r"
                                            "Entre em contato com o Banco BANCO BRADESCO S.A., para obter uma nova faixa.");
    AvaliacaoFaixa a = faixa(999, 1000.0, 0, QVariant());
    EXPECT_FALSE(a.acabou);
    EXPECT_EQ(a.mensagem, QStringLiteral("A faixa de nosso-número acabou!") + fimTexto.arg(1000));
    a = faixa(1000, 1000.0, 0, QVariant());
    EXPECT_TRUE(a.acabou);
    EXPECT_EQ(a.mensagem, QStringLiteral("A faixa de nosso-número acabou!") + fimTexto.arg(1001));
    a = faixa(990, 1000.0, 1, 10.0);
    EXPECT_FALSE(a.acabou);
    EXPECT_EQ(a.mensagem, QStringLiteral("A faixa de nosso-número atual está acabando!!") + fimTexto.arg(991));
    EXPECT_TRUE(faixa(990, 1000.0, 0, 10.0).mensagem.isEmpty());
    EXPECT_TRUE(faixa(990, 1000.0, 1, QVariant()).mensagem.isEmpty());
    EXPECT_TRUE(faixa(5000, QVariant(), 1, 10.0).mensagem.isEmpty());
    a = faixa(1000, 1000.0, 0, QVariant(), "C");
    EXPECT_TRUE(a.mensagem.startsWith(QStringLiteral("A faixa de nosso-número da conta corrente 1234-5(MAIN) acabou!\r")));
}

TEST(RegrasBoleto, AutomationRouteDocument)
{
    LinhaBoleto l = linhaBase();
    l["CODIGO_BANCO"] = 104.0;
    l["CODIGO_CEDENTE_FORMATADO"] = QStringLiteral("123456-0");
    l["NUMERO_DOCUMENTO"] = QStringLiteral("200007/1");
    l["EMAIL_FINANCEIRO"] = QStringLiteral("financeiro@frigoserra.com.br");
    l["NOME_EMPRESA"] = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    ContextoCobreBemX c;
    c.caminhoImagens = QStringLiteral("/srv/imagens");
    c.Calculo_Mora = QStringLiteral("METODO_C");
    c.Calculo_Multa = QStringLiteral("METODO_B");
    c.descontoAbatimentoBoleto = 1;
    c.observacao = QStringLiteral("Nao receber apos 30 dias.");
    c.NumeroBoletoTitulo = QStringLiteral("501");
    c.hoje = QDate(2025, 3, 11);
    boleto::ContaCorrente conta;
    PreparaContaCobreBemX(conta, l, {{"CODIGO_AGENCIA_DEFAULT", QStringLiteral("0632")}}, c);
    PreparaTituloCobreBemX(conta, l, c);
    EXPECT_EQ(conta.CodigoAgencia, QStringLiteral("0632"));
    EXPECT_EQ(conta.NumeroContaCorrente, QStringLiteral("0012345-6"));
    EXPECT_EQ(conta.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo, QStringLiteral("/srv/imagens/BannerCBX.gif"));
    EXPECT_EQ(conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, QStringLiteral("CarnetReciboTopo"));
    ASSERT_EQ(conta.DocumentosCobranca.Count(), 1);
    const auto& d = conta.DocumentosCobranca[0];
    EXPECT_EQ(d.NumeroDocumento, QStringLiteral("200007-1"));
    EXPECT_EQ(d.DataVencimento, QStringLiteral("05/05/2025"));
    EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, 0.33) << "1000 at 0.0333% a day, in cents";
    EXPECT_DOUBLE_EQ(d.valorMultaAtraso, 20) << "the title's fine, not the species' 2";
    EXPECT_EQ(d.PadroesBoleto.InstrucoesCaixa, c.observacao);
    EXPECT_TRUE(d.CalculaDacNossoNumero);
    // The account's title is a slip of the bank-slip layer with its bar code.
    EXPECT_TRUE(boleto::validBarCode(conta.Titulo(0)->CodigoBarra().Codigo));
}

TEST(RegrasBoleto, FineAndInterestOfTheAutomationRouteByMethod)
{
    // The row: value 1000, MORA_DIARIA 0.0333, the species' MULTA 2 and the title's fine
    // VALOR_MULTA 20 as the package gives it. The kit gets the amounts the settlement
    // charges: the day's interest in cents and the title's fine.
    const struct {
        const char* mora;
        const char* multa;
        double percentualJuros, valorJuros, percentualMulta, valorMulta;
    } casos[] = {
        {"METODO_C", "METODO_A", 0, 0.33, 0, 20},
        {"METODO_A", "METODO_A", 0, 0.03, 0, 20},
        {"METODO_C", "METODO_B", 0, 0.33, 0, 20},
        {"METODO_B", "METODO_C", 0, 0.03, 0, 20},
        {"metodo_c ", "METODO_C", 0, 0.33, 0, 20},
    };
    for (const auto& c : casos) {
        ContextoCobreBemX ctx;
        ctx.Calculo_Mora = QString::fromLatin1(c.mora);
        ctx.Calculo_Multa = QString::fromLatin1(c.multa);
        ctx.NumeroBoletoTitulo = QStringLiteral("501");
        boleto::ContaCorrente conta;
        conta.CodigoBanco = QStringLiteral("237");
        PreparaTituloCobreBemX(conta, linhaBase(), ctx);
        const auto& d = conta.DocumentosCobranca[0];
        const std::string nome = std::string(c.mora) + "/" + c.multa;
        EXPECT_DOUBLE_EQ(d.PercentualJurosDiaAtraso, c.percentualJuros) << nome;
        EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, c.valorJuros) << nome;
        EXPECT_DOUBLE_EQ(d.PercentualMultaAtraso, c.percentualMulta) << nome;
        EXPECT_DOUBLE_EQ(d.valorMultaAtraso, c.valorMulta) << nome;
    }
}

} // namespace
} // namespace talvo::test
