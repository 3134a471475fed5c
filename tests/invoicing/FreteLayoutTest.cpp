// The decisions of the freight windows without a window, and the text layouts of the
// freight bill and of the manifest report against golden pages written from the
// form's positions.

#include "invoicing/FreteCTRCRegras.h"
#include "invoicing/ImpressaoFreteCTRC.h"
#include "platform/format/ConvertError.h"
#include "platform/textprint/Sink.h"

#include <QDate>
#include <QVariantMap>

#include "tests/support/PaginaEsperada.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using namespace invoicing;
using textprint::CaptureSink;
using textprint::ScopedPrintSink;
using textprint::TRDprint;

// Outside CT-e the state decides most commands. A pending bill (P) can be deleted and printed, an
// issued one (I) can be cancelled, put on a manifest and returned to pending, and a cancelled one
// (C) can still be returned and previewed. With ambiente 1 an issued bill loses all of these, but
// a pending one keeps delete and print.
TEST(FreteRegras, CommandsFollowTheStateOfTheBillAndTheCompanysCte)
{
    // The first five columns are the inputs, the rest the expected answer. In these rows the
    // caption follows liberado: 0 gives "p/ Emissão", 1 gives "p/ Alteração". With utilizaCte 0,
    // liberado 1 and cte "A" together switch the release off; with utilizaCte 1 the same pair
    // leaves it on.
    const struct {
        const char* situacao;
        int liberado;
        const char* cte;
        int utilizaCte, ambiente;
        bool exclui, imprime, libera, visualiza, cancela, manifesto, liberar;
        const char* legenda;
    } casos[] = {
        {"P", 0, "D", 0, 0, true, true, false, true, false, false, true, "Libera&r p/ Emissão"},
        {"I", 0, "D", 0, 0, false, false, true, true, true, true, true, "Libera&r p/ Emissão"},
        {"C", 0, "D", 0, 0, false, false, true, true, false, false, true, "Libera&r p/ Emissão"},
        {"P", 1, "A", 0, 0, true, true, false, true, false, false, false, "Libera&r p/ Alteração"},
        {"P", 1, "D", 0, 0, true, true, false, true, false, false, true, "Libera&r p/ Alteração"},
        // A CT-e company: the release stays enabled; in production the paper commands rest.
        {"I", 1, "A", 1, 2, false, false, true, true, true, true, true, "Libera&r p/ Alteração"},
        {"I", 1, "A", 1, 1, false, false, false, false, false, false, true, "Libera&r p/ Alteração"},
        {"P", 0, "D", 1, 1, true, true, false, false, false, false, true, "Libera&r p/ Emissão"},
    };
    for (const auto& c : casos) {
        // Names the row's inputs in a failure, because the comparisons below would otherwise show
        // just two booleans without telling which combination broke.
        SCOPED_TRACE(std::string(c.situacao) + " liberado " + std::to_string(c.liberado) + " cte "
                     + std::to_string(c.utilizaCte) + "/" + std::to_string(c.ambiente));
        const ComandosFrete r = comandosFrete(c.situacao, c.liberado, c.cte, c.utilizaCte, c.ambiente, true);
        EXPECT_EQ(r.exclui, c.exclui);
        EXPECT_EQ(r.imprime, c.imprime);
        EXPECT_EQ(r.libera, c.libera);
        EXPECT_EQ(r.visualiza, c.visualiza);
        EXPECT_EQ(r.cancela, c.cancela);
        EXPECT_EQ(r.manifesto, c.manifesto);
        // One expected column serves both manifest commands, so they must be allowed and refused
        // together.
        EXPECT_EQ(r.imprimeManifesto, c.manifesto);
        EXPECT_EQ(r.liberarEmissao, c.liberar);
        EXPECT_EQ(r.legendaLiberar, QString::fromUtf8(c.legenda));
    }
}

TEST(FreteRegras, EachActionIsRefusedForABillInAnotherState)
{
    const struct {
        AcaoFrete acao;
        const char* situacao;
        const char* recusa;
    } casos[] = {
        {AcaoFrete::Excluir, "P", ""},
        {AcaoFrete::Excluir, "I", "O CTRC 7 não está pendente e não pode ser excluído!"},
        {AcaoFrete::Imprimir, "P", ""},
        {AcaoFrete::Imprimir, "C", "O CTRC 7 não está pendente e não será emitido!"},
        {AcaoFrete::Cancelar, "I", ""},
        {AcaoFrete::Cancelar, "P", "O CTRC 7 não está impresso e não pode ser cancelado!"},
        {AcaoFrete::Cancelar, "C", "O CTRC 7 não está impresso e não pode ser cancelado!"},
        {AcaoFrete::VoltarPendente, "I", ""},
        {AcaoFrete::VoltarPendente, "C", ""},
        {AcaoFrete::VoltarPendente, "P", "O CTRC 7 já está pendente!"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(recusaAcaoFrete(c.acao, c.situacao, "7"), QString::fromUtf8(c.recusa)) << c.situacao;
}

TEST(FreteRegras, SaveRulesStopAtTheFirstMissingValueInTheirOrder)
{
    // A record that passes every rule. Each case copies it and spoils one value, so the message
    // that comes back can only be about that value.
    const QVariantMap completo{
        {"NUMERO_CTRC", 10}, {"DATA_EMISSAO", QDate(2025, 3, 5).startOfDay()}, {"ID_CIDADE_COLETA", 1},
        {"TOTAL_FATURA", 100.0}, {"ID_CIDADE_ENTREGA", 3}, {"ID_ENTIDADE_REMETENTE", 2}, {"ID_ENTIDADE_DESTINATARIO", 1},
        {"SITUACAO_TRIBUTACAO_ICMS", "000"}, {"CODIGO_NATUREZA_OPERACAO", 6353}, {"QUEMPAGA", 0},
        {"CODIGO_VEICULO", 1}, {"ID_NATUREZA_CARGA", 1},
    };
    // The same missing value can give another message, or none, depending on the CT-e flag: the
    // collection city has two wordings, and the vehicle is asked for under CT-e only. A zero
    // counts as missing for an id, just as a null does.
    const struct {
        const char* falta;
        QVariant valor;
        bool cte;
        const char* mensagem;
    } casos[] = {
        {"NUMERO_CTRC", QVariant(), false, "É necessário Informar o número CTRC!"},
        {"DATA_EMISSAO", QVariant(), false, "É necessário Informar a data de Emissão!"},
        {"ID_CIDADE_COLETA", QVariant(), true, "É necessário Informar o Local de Coleta!"},
        {"ID_CIDADE_COLETA", QVariant(), false, "O campo Local de Coleta não foi informado!"},
        {"SITUACAO_TRIBUTACAO_ICMS", QString(), true, "É necessário Informar a Situação Tributária do ICMS!"},
        {"CODIGO_VEICULO", QVariant(), true, "É necessário Informar o campo Código Veículo!"},
        {"CODIGO_VEICULO", QVariant(), false, ""},
        {"ID_NATUREZA_CARGA", 0, false, "O campo Natureza Carga não foi informado!"},
        {"ID_ENTIDADE_DESTINATARIO", 0, false, "O campo Entidade do Destinatário não foi informado!"},
        {"CODIGO_NATUREZA_OPERACAO", QVariant(), false, "O campo CFOP não foi informado!"},
        {"CODIGO_NATUREZA_OPERACAO", QVariant(), true, "É necessário Informar o CFOP."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.falta) + (c.cte ? " cte" : ""));
        QVariantMap m = completo;
        m[c.falta] = c.valor;
        // The rules read values through a callback instead of a dataset, which is what lets them
        // run here without a window. The last callback tells whether the tax situation carries a
        // reduction; it answers false so that this rule stays out of the table's cases.
        const auto r = regrasGravacaoFrete([&](const QString& n) { return m.value(n); }, c.cte, [] { return false; });
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(c.mensagem));
        // The result also names the field at fault, and it must be the one the case spoiled. The
        // check is conditional because a case that is accepted returns no result at all.
        if (r)
            EXPECT_EQ(r->campo, QString::fromLatin1(c.falta));
    }
    // A tax situation with a reduction asks for its rate, after the CT-e party rules.
    const auto r = regrasGravacaoFrete([&](const QString& n) { return completo.value(n); }, true, [] { return true; });
    // Stops the test before the result is dereferenced below.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, "É necessário informar o campo Alíquota de Redução!");
    // The same complete bill with the same reduction passes when the company does not use CT-e, so
    // the reduction rate is a CT-e rule.
    EXPECT_FALSE(regrasGravacaoFrete([&](const QString& n) { return completo.value(n); }, false, [] { return true; }));
}

TEST(FreteRegras, TitleParametersFollowGroupSettingAndOutsider)
{
    // The server time and the two due dates all differ, so a parameter that took its date from the
    // wrong source shows up. The server time is what a side that is not filled falls back to.
    const QDateTime servidor(QDate(2025, 3, 5), QTime(10, 0));
    const QDateTime pagar(QDate(2025, 4, 5), QTime(0, 0)), receber(QDate(2025, 4, 10), QTime(0, 0));
    const DadosTitulos dados{"1", "PAGAR", pagar, "2", "2", receber, "RECEBER", "3101", "4101"};
    // In these rows the third flag rules first: it empties the payable side and fills the
    // receivable one. Without it, either of the other flags fills the payable side, the second one
    // alone decides whether the dialog's due date is used, and the receivable side needs both.
    const struct {
        DecisaoTitulos d;
        bool pagarPreenchido, vencimentoDoDialogo, receberPreenchido;
    } casos[] = {
        {{false, false, false}, false, false, false},
        {{false, true, false}, true, true, false},
        {{true, false, false}, true, false, false},
        {{true, true, false}, true, true, true},
        {{false, false, true}, false, false, true},
        {{true, true, true}, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.d.coligada) + std::to_string(c.d.configuracao) + std::to_string(c.d.terceiros));
        const ParametrosGeraNota p = parametrosGeraNota(c.d, dados, servidor);
        // A payable side that is not filled carries zeros and an empty remark, not nulls; the
        // receivable side further down uses the text "0" in the same way.
        EXPECT_EQ(p.objeto_custo_pagar.toDouble(), c.pagarPreenchido ? 1.0 : 0.0);
        EXPECT_EQ(p.empenho_pagar.toDouble(), c.pagarPreenchido ? 4101.0 : 0.0);
        EXPECT_EQ(p.observacao.toString(), c.pagarPreenchido ? "PAGAR" : "");
        EXPECT_EQ(p.vencimento_pagar.toDateTime(), c.vencimentoDoDialogo ? pagar : servidor);
        EXPECT_EQ(p.especie_cobranca_receber.toString(), c.receberPreenchido ? "2" : "0");
        EXPECT_EQ(p.vencimento_receber.toDateTime(), c.receberPreenchido ? receber : servidor);
        EXPECT_EQ(p.empenho_receber.toString(), c.receberPreenchido ? "3101" : "0");
    }
    // On a filled payable side a cleared cost object becomes null, not 0, whereas text that is not
    // a number, such as "1A", throws instead of being dropped.
    DadosTitulos vazio = dados;
    vazio.objeto_custo.clear();
    EXPECT_TRUE(parametrosGeraNota({true, false, false}, vazio, servidor).objeto_custo_pagar.isNull());
    vazio.objeto_custo = "1A";
    EXPECT_THROW(parametrosGeraNota({true, false, false}, vazio, servidor), format::ConvertError);
}

TEST(FreteRegras, MissingTitleDataStopTheIssue)
{
    // The receivable kind is filled first so that the missing cost object is the only thing left
    // to complain about. The last argument decides whether that gap matters: with false the same
    // data pass.
    DadosTitulos d;
    d.especie_cobranca_receber = "2";
    EXPECT_EQ(faltaDadosTitulos({true, false, false}, d, true),
              "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso.");
    EXPECT_EQ(faltaDadosTitulos({true, false, false}, d, false), "");
    d.especie_cobranca_receber.clear();
    // With the second flag set, the missing receivable data are reported although the cost object
    // is empty too. With the first flag alone and the last argument false, the same empty data are
    // accepted.
    EXPECT_EQ(faltaDadosTitulos({false, true, false}, d, true),
              "Dados para o Titulo a Receber não informados!\rO frete não será impresso.");
    EXPECT_EQ(faltaDadosTitulos({true, false, false}, d, false), "");
}

TEST(FreteRegras, FreightValuesRoundToThreeThenTwoDecimalsTiesToEven)
{
    // The value is weight times price over 1000: 1029 x 185 / 1000 = 190.365. That is a tie at two
    // decimals, and it goes to the even digit, 190.36. Rounding half up would give 190.37 and
    // fail.
    EXPECT_DOUBLE_EQ(subtotalFrete(1029, 185), 190.36);   // 190.365 -> 190.36
    EXPECT_DOUBLE_EQ(subtotalFrete(2410, 152.5), 367.52); // 367.525 -> 367.52
    EXPECT_DOUBLE_EQ(subtotalFrete(1000, 48), 48.0);
    // The base is the plain sum 190.36 + 1 + 2 + 86.4 + 0.5 = 280.26. The second argument of
    // totalFrete is added only when the flag is true, which turns 280.26 into 290.26 on the next
    // line.
    EXPECT_DOUBLE_EQ(totalFrete(baseCalculoFrete(190.36, 1, 2, 86.4, 0.5), 10, false), 280.26);
    EXPECT_DOUBLE_EQ(totalFrete(280.26, 10, true), 290.26);
    // Each carriage return and each line feed becomes one space, so the length stays at nine
    // characters and a CR LF pair leaves two spaces.
    EXPECT_EQ(RemoveChar("\r\nABC\nDE\r"), "  ABC DE ");
}

// The bill that both freight layout tests print, keyed by the field names the layout asks for. The
// amounts agree with each other: 190.37 + 86.40 = 276.77, and 12% of that is 33.21. Changing one
// value here means changing the golden page below.
QVariantMap freteExemplo()
{
    return {
        {"NUMERO_CTRC", 12.0}, {"CODIGO_FRETE", 0.0}, {"DATA_EMISSAO", QDate(2025, 3, 5).startOfDay()},
        {"NOME_REMETENTE", "FRIGORIFICO SERRA AZUL LTDA"}, {"END_REMETENTE", "RODOVIA BR 163 KM 12 S/N"},
        {"CID_REMETENTE", "CAMPO GRANDE"}, {"UF_REMETENTE", "MS"}, {"CPF_CNPJ_REMETENTE", "12.345.678/0001-95"},
        {"RG_INSC_REMETENTE", "283456781"}, {"PROPRIEDADE_RURAL_REMETENTE", 0},
        {"NOME_DESTINATARIO", "SUPERMERCADO BOM PRECO LTDA"}, {"ENDERECO_DESTINATARIO", QString()},
        {"END_DESTIN", "AVENIDA PAULISTA 1500"}, {"CIDADE_DESTINATARIO", "SAO PAULO"}, {"UF_DESTINATARIO", "SP"},
        {"CPF_CNPJ_DESTINATARIO", "45.678.912/0001-55"}, {"RG_INSC_DESTINATARIO", "110042490114"},
        {"PROPRIEDADE_RURAL_DESTINATARIO", 0},
        {"NOME_CONSIGNATARIO", "DISTRIBUIDORA DE CARNES E DERIVADOS DO PANTANAL SUL LTDA"},
        {"ENDERECO_CONSIGNATARIO", "AVENIDA DO CPA 3100"}, {"CIDADE_CONSIGNATARIO", "CUIABA"}, {"UF_CONSIGNATARIO", "MT"},
        {"CPF_CNPJ_CONSIGNATARIO", "32.165.498/0001-39"}, {"RG_INSC_CONSIGNATARIO", QString()}, {"QUEMPAGA", 1},
        {"DESCRICAO_NATUREZA", "CARNE BOVINA"}, {"QTDE_VOLUMES", 49.0}, {"ESPECIE", "CAIXAS"}, {"PESO_FATURA", 1029.0},
        {"M3_LITROS", QVariant()}, {"NOTA_SAIDA_TRANSPORTADA", 1001.0}, {"TOTAL_FATURA", 54442.0},
        {"MARCA_VEICULO", "VOLVO"}, {"PLACA", "RBO1A23"}, {"CIDADE_PLACA", "CAMPO GRANDE"}, {"UF_PLACA", "MS"},
        {"PESO_FRETE", 1029.0}, {"VALOR_SUBTOTAL", 190.37}, {"VALOR_SEC_CAT", 0.0}, {"VALOR_DESPESAS", 0.0},
        {"VALOR_PEDAGIO", 86.4}, {"VALOR_OUTROS", 0.0}, {"VALOR_TOTAL", 276.77}, {"ALIQUOTA", 12.0},
        {"BASE_CALCULO", 276.77}, {"VALOR_ICMS", 33.21}, {"CIDADE_COLETA", "CAMPO GRANDE"}, {"CIDADE_ENTREGA", "SAO PAULO"},
        {"OBSERVACAO", "MERCADORIA\r\nREFRIGERADA"}, {"NUMERO_RNTRC", "45871236"}, {"SEGURADORA", "PANTANAL"},
        {"NUMERO_APOLICE", QString()}, {"AVERBACAO", "AV1"}, {"RESPONSAVEL_SEGURO", 0},
    };
}

TEST(FreteLayout, FreightBillFillsTheFormAndPrintsTheRemarksAtEightLinesPerInch)
{
    // The sink has to be installed before the job is closed, since the finished job is delivered
    // to whichever sink is in place. The form is configured before Abrir and the fields are
    // printed between Abrir and Fechar.
    CaptureSink sink;
    ScopedPrintSink instala(sink);
    TRDprint rd;
    ConfiguraFormularioFrete(rd);
    const QVariantMap f = freteExemplo();
    rd.Abrir();
    ImprimeFreteCTRC(rd, [&](const QString& n) { return f.value(n); }, "CAMPO GRANDE", std::nullopt, std::nullopt);
    rd.Fechar();
    ASSERT_EQ(sink.deliveries.size(), 1u);
    const auto& pagina = sink.deliveries[0].job.pages.at(0);
    EXPECT_EQ(pagina.lines, 48);
    EXPECT_EQ(pagina.columns, 112);

    // Positions are line and column, both counted from 1. Numbers come out padded to six digits
    // (12 as "000012"), and the date is split into day, month and year, each in its own box of the
    // form.
    PaginaEsperada e(48);
    e.em(3, 77, "000012").em(6, 79, "0").em(7, 57, "CAMPO GRANDE").em(7, 74, "05").em(7, 78, "03").em(7, 81, "2025");
    e.em(9, 13, "FRIGORIFICO SERRA AZUL LTDA").em(10, 13, "RODOVIA BR 163 KM 12 S/N").em(11, 13, "CAMPO GRANDE");
    e.em(11, 65, "MS").em(12, 13, "12.345.678/0001-95").em(12, 61, "283456781");
    e.em(14, 13, "SUPERMERCADO BOM PRECO LTDA").em(15, 13, "AVENIDA PAULISTA 1500").em(16, 13, "SAO PAULO");
    e.em(16, 65, "SP").em(17, 13, "45.678.912/0001-55").em(17, 61, "110042490114");
    // The consignee's name is cut at 48 characters.
    e.em(19, 8, "DISTRIBUIDORA DE CARNES E DERIVADOS DO PANTANAL ").em(20, 8, "AVENIDA DO CPA 3100");
    e.em(21, 8, "CUIABA - MT").em(22, 26, "X").em(23, 18, "CNPJ:32.165.498/0001-39").em(23, 77, "000012");
    e.em(27, 5, "CARNE BOVINA").em(27, 20, "49").em(27, 29, "CAIXAS").em(27, 47, "1029,00").em(27, 62, "001001");
    e.ate(27, 83, "54442,00");
    e.em(31, 5, "VOLVO").em(31, 25, "RBO1A23").ate(31, 55, "CAMPO GRANDE").ate(31, 79, "MS");
    // The freight value is printed as stored, 190,37. It is not worked out again from the weight,
    // which would round to 190,36.
    e.em(35, 5, "1029,00").em(35, 16, "190,37").em(35, 26, "0,00").em(35, 29, "0,00").em(35, 32, "86,40");
    e.em(35, 35, "0,00").em(35, 44, "276,77").em(35, 59, "276,77").em(35, 68, "12,0").em(35, 79, "33,21");
    e.em(38, 6, "CAMPO GRANDE").em(38, 46, "SAO PAULO");
    e.em(40, 59, "MERCADORIA  REFRIGERADA RNTRC 45871236 SEGURADORA PANT");
    e.em(41, 57, "ANAL AVERBACAO AV1 RESPONSAVEL SEGURO REMETENTE");
    confere(textprint::pageLines(pagina), e);

    // The remarks block, and only it, is on the eight-lines-per-inch grid.
    for (int linha = 1; linha <= int(pagina.rows.size()); ++linha) {
        const auto& row = pagina.rows[linha - 1];
        // Rows without cells are passed over, as nothing is printed on them whose line density
        // could matter.
        if (row.cells.empty())
            continue;
        EXPECT_EQ(row.lpp, linha >= 40 && linha <= 46 ? textprint::Oito : textprint::Seis) << "line " << linha;
    }
    // The density must be back at six once the bill is printed, or whatever is printed next with
    // this object would come out on the tighter grid.
    EXPECT_EQ(rd.TamanhoQteLPP, textprint::Seis);
}

TEST(FreteLayout, ZeroRatePrintsNoTaxAndLongRemarksStopAt390Characters)
{
    CaptureSink sink;
    ScopedPrintSink instala(sink);
    TRDprint rd;
    ConfiguraFormularioFrete(rd);
    QVariantMap f = freteExemplo();
    // Only the rate is set to zero. The base and the tax keep their 276.77 and 33.21, so the blank
    // boxes checked below come from the rate and not from empty values.
    f["ALIQUOTA"] = 0.0;
    f["OBSERVACAO"] = QString(200, u'A');
    f["SEGURADORA"] = QString(60, u'S');
    f["NUMERO_APOLICE"] = QString(30, u'P');
    f["AVERBACAO"] = QString(60, u'V');
    f["NUMERO_RNTRC"] = QString(20, u'R');
    const QString obs = TextoObservacaoFrete([&](const QString& n) { return f.value(n); });
    // The long fields alone give 200 + 60 + 30 + 60 + 20 = 370 characters and the labels add the
    // rest. If the text did not pass 390, the cut checked at the end would prove nothing.
    ASSERT_GT(obs.size(), 390);
    rd.Abrir();
    ImprimeFreteCTRC(rd, [&](const QString& n) { return f.value(n); }, "CAMPO GRANDE", std::nullopt, std::nullopt);
    rd.Fechar();
    const QStringList linhas = textprint::pageLines(sink.deliveries.at(0).job.pages.at(0));
    EXPECT_EQ(linhas[34].mid(58).trimmed(), "");
    QString impressa = linhas[39].mid(58);
    for (int l = 41; l <= 46; ++l)
        impressa += linhas[l - 1].mid(56);
    EXPECT_EQ(impressa, obs.left(390));
}

TEST(FreteLayout, ManifestReportRepeatsItsHeaderAndFooterOnEveryPage)
{
    CaptureSink sink;
    ScopedPrintSink instala(sink);
    TRDprint rd;
    ConfiguraFormularioManifesto(rd);
    // One row more than a page holds. The note number and the value grow with the row, so a row
    // that is lost, repeated or out of order changes the page.
    std::vector<LinhaManifesto> linhas;
    for (int i = 0; i < 34; ++i)
        linhas.push_back({2.0, "U", 1001.0 + i, "1", 1000.5 + i, "RBO1A23", 7.0, 1.0, "CONFERIR LACRES", "SUPERMERCADO BOM PRECO LTDA",
                          "FRIGORIFICO SERRA AZUL LTDA", "CAMPO GRANDE"});
    rd.Abrir();
    ImprimeRelatorioManifesto(rd, linhas, "DOURADOS", QDate(2025, 3, 5));
    rd.Fechar();
    const auto& job = sink.deliveries.at(0).job;
    // Exactly two pages: the footer of the full first page must not push out a page of its own.
    ASSERT_EQ(job.pages.size(), 2u);
    // Builds the golden page for the rows from primeira on, counted from 0. Header and footer do
    // not depend on the arguments, which is what makes both pages demand the same ones.
    const auto esperada = [](int primeira, int quantas) {
        PaginaEsperada e(51);
        e.em(3, 60, "PLACA:").em(3, 68, "RBO1A23").em(4, 123, "CAMPO GRANDE").em(4, 151, "000007");
        e.em(5, 122, "05").em(5, 125, "DE").em(5, 128, "MARÇO").em(5, 141, "DE").em(5, 144, "2025");
        for (int i = 0; i < quantas; ++i) {
            const int n = primeira + i;
            e.em(9 + i, 2, "2").em(9 + i, 17, "U").em(9 + i, 25, QString::number(1001 + n)).em(9 + i, 39, "1");
            e.ate(9 + i, 58, QStringLiteral("%1,50").arg(1000 + n)).em(9 + i, 65, "FRIGORIFICO SERRA AZUL LTDA");
            e.em(9 + i, 115, "SUPERMERCADO BOM PRECO LTDA");
        }
        e.em(45, 2, "CONFERIR LACRES").em(45, 114, "DOURADOS").em(45, 131, " / ").em(45, 134, "05").em(45, 137, "DE");
        e.em(45, 140, "MARÇO").em(45, 150, "DE").em(45, 153, "2025");
        return e;
    };
    // 33 rows (lines 9 to 41) on the first page; the 34th starts the second.
    confere(textprint::pageLines(job.pages[0]), esperada(0, 33));
    confere(textprint::pageLines(job.pages[1]), esperada(33, 1));
}

} // namespace
} // namespace talvo::test
