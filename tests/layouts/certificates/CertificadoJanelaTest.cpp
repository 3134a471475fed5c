// The print-parameter window of certificates and guides: its defaults from the
// company's parameters, its refusals and messages, the page set-up by configured name,
// the guide's query variant, the edible check, and the text helpers the layouts use;
// with the printer model's control sequences and name rules.

#include "tests/layouts/certificates/FixtureCertificado.h"

#include "layouts/certificates/GeometriaCertificado.h"
#include "layouts/certificates/RotinasCertificado.h"
#include "platform/db/Query.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/textprint/Escp.h"
#include "plugins/patchmod_2/ExportsCertificados.h"

namespace talvo::plugin {

// The function-local static is built on the first call and kept until the program ends, so the
// returned reference stays valid and later callers get the same table without calling
// exportsCertificados again.
const ExportTable& ownExports()
{
    static const ExportTable table(exportsCertificados());
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using namespace textprint;

TEST_F(Certificados, FormShowTakesTheCompanysDefaultsAndShowsTheSifOnlyWhenAsked)
{
    // Company 2's row sets only the SIF flag and leaves the other columns to the table, so the
    // values expected for company 2 (series 1, degrees 0, three copies) are what the window shows
    // for columns nobody filled in.
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, informar_numero_sif) VALUES (2, 1)"));
    // Each row pairs a company with what the window must show right after opening. Companies 1 and
    // 2 both expect "1234" because the SIF comes from the current company, not from the company
    // the window is opened for; the flag alone belongs to the latter.
    const struct {
        double empresa;
        const char* serie;
        const char* graus;
        int vias;
        bool sifVisivel;
        const char* sif;
    } casos[] = {
        {1, "A", "-18", 2, true, "1234"},       // asked, current company's SIF
        {4, "1", "0", 3, false, ""},            // no SIF parameter: hidden and cleared
        {2, "1", "0", 3, true, "1234"},
        {9, "1", "0", 0, false, ""},            // no parameters at all: the window's defaults
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        auto j = janela(10, c.empresa);
        EXPECT_EQ(j->edSerie->Text(), c.serie);
        EXPECT_EQ(j->edGrau1->Text(), c.graus);
        EXPECT_EQ(j->edVias->Value(), c.vias);
        // isVisibleTo asks whether the control would appear once its window does. Plain isVisible
        // would answer false for every control of a window that is not on screen, and the hidden
        // and shown cases could not be told apart.
        EXPECT_EQ(j->EdtSif->isVisibleTo(j.get()), c.sifVisivel);
        EXPECT_EQ(j->LblSIF->isVisibleTo(j.get()), c.sifVisivel);
        EXPECT_EQ(j->EdtSif->Text(), c.sif);
    }
    // asked, with a current company that has no SIF: shown and empty
    db->Execute(QStringLiteral("UPDATE talvo_fis.empresa SET sif = NULL WHERE codigo_empresa = 1"));
    // The update has to come before this window is created, since the SIF is read while it opens.
    // Company 1 still asks for the number, so the field stays visible although there is nothing to
    // put in it.
    auto j = janela();
    EXPECT_TRUE(j->EdtSif->isVisibleTo(j.get()));
    EXPECT_EQ(j->EdtSif->Text(), "");
}

TEST_F(Certificados, RefusalsAndUnknownRoutinesAnswerWithTheirMessagesAndPrintNothing)
{
    // Invoice 10 needs an item here. Without one, its two cases would stop at the "no products"
    // message, as invoice 12 does, and never reach the lookup of the routine.
    cortes(1);
    // The certificate gets a name that no routine answers to and the guide an empty name. Both
    // must end in the same kind of message, each worded for its own document type.
    configura("ex_impressao_certificado_sanitario_inexistente", "");
    // The type index is -1 for nothing chosen, 1 for the certificate and 0 for the guide. Only the
    // invoice without items ends the click by an abort; the other refusals show their message and
    // return normally.
    const struct {
        double nota;
        int tipo;
        bool aborta;
        const char* mensagem;
    } casos[] = {
        {10, -1, false, "Informe o tipo de Documento para imprimir!"},
        {12, 1, true, "Não há produtos para imprimir!"},     // a cancelled invoice has no certificate items
        {10, 1, false, "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
        {10, 0, false, "Não foi possível executar a impressão da(s) guia(s) de transito!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new answerer for each case keeps its message list separate, so the count of one below
        // means one message for this click and not a running total.
        ui::testing::ScriptedAnswerer r;
        r.answerMessage(ui::mrOk);
        auto j = janela(c.nota);
        j->rgTipoDocumento->SetItemIndex(c.tipo);
        EXPECT_EQ(clica(j->B_Visualiza), c.aborta);
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(j->botaoClicado());
        // currentJob is asked for only when a job is open, because the && stops at the first false
        // operand. A closed printer therefore passes, and so does a job that is open but has no
        // cells.
        EXPECT_FALSE(j->RDprint1->jobOpen() && j->RDprint1->currentJob()->hasCells());
    }
    // the two unknown routines: their jobs closed empty, not into the preview asked for
    ASSERT_EQ(captura.deliveries.size(), 2u);
    for (const auto& d : captura.deliveries) {
        EXPECT_FALSE(d.job.hasCells());
        EXPECT_FALSE(d.settings.preview.Preview);
    }
}

TEST_F(Certificados, GeometryFollowsTheConfiguredNameFromTheFormsOwnSetUp)
{
    using layouts::certificates::geometriaCertificado;
    using layouts::certificates::geometriaGuia;
    // The expected numbers show which settings a name changes. The Rudessa Peravel guide, for
    // example, raises only the lines from 44 to 48 and keeps 136 columns, while the Vorlena guide
    // changes nothing. The upper-case Monteiva name also gives the plain guide set-up, because
    // names are matched with their case.
    const struct {
        bool guia;
        const char* nome;
        bool comestivel;
        int linhas, colunas;
        TLPP lpp;
        TFonteTamanho fonte;
    } casos[] = {
        {false, "ex_impressao_certificado_sanitario_monteiva", false, 57, 155, Oito, S20cpp},
        {false, "ex_impressao_certificado_sanitario_monteiva_ruvel", false, 57, 155, Oito, S20cpp},
        {false, "ex_impressao_certificado_sanitario_orvinha", false, 64, 160, Oito, S17cpp},
        {false, "ex_impressao_certificado_sanitario_quelmar", false, 48, 133, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_lunardo", false, 48, 136, Seis, S17cpp},
        {false, "ex_impressao_certificado_sanitario_vorlena", false, 44, 142, Seis, S17cpp},
        {true, "ex_impressao_guia_transito_monteiva", false, 57, 155, Oito, S20cpp},
        {true, "ex_impressao_guia_transito_lavrin", false, 44, 136, Seis, S20cpp},
        {true, "ex_impressao_guia_transito_rudessa_peravel", false, 48, 136, Seis, S17cpp},
        {true, "ex_impressao_guia_transito_avulso_pendrix", true, 63, 140, Oito, S17cpp},
        {true, "ex_impressao_guia_transito_avulso_pendrix", false, 44, 136, Seis, S17cpp},
        {true, "ex_impressao_guia_transito_vorlena", false, 44, 136, Seis, S17cpp},
        {true, "EX_IMPRESSAO_GUIA_TRANSITO_MONTEIVA", false, 44, 136, Seis, S17cpp},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TRDprint rd;
        // what an earlier print left
        rd.TamanhoQteLinhas = 99;
        rd.TamanhoQteColunas = 199;
        rd.TamanhoQteLPP = Oito;
        rd.FonteTamanhoPadrao = S05cpp;
        // This step has to overwrite all four settings dirtied above. One it left alone would show
        // up as 99, 199, eight lines per inch or the S05cpp pitch in the cases whose name does not
        // set it.
        layouts::certificates::aplicaGeometriaProjeto(rd);
        // Guides start from 44 lines by 136 columns instead of the certificate's size, so this
        // base goes in after the form's set-up and before the named one, which may replace it
        // again.
        if (c.guia) {
            rd.TamanhoQteLinhas = 44;
            rd.TamanhoQteColunas = 136;
        }
        const QString nome = QString::fromLatin1(c.nome);
        // Only the guide lookup takes the edible flag. The Pendrix name gives 63 by 140 at eight
        // lines per inch with it, and leaves the 44 by 136 base without it.
        layouts::certificates::aplicaGeometria(rd, c.guia ? geometriaGuia(nome, c.comestivel) : geometriaCertificado(nome));
        EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(rd.TamanhoQteColunas, c.colunas);
        EXPECT_EQ(rd.TamanhoQteLPP, c.lpp);
        EXPECT_EQ(rd.FonteTamanhoPadrao, c.fonte);
    }
}

TEST_F(Certificados, ACertificateAfterAGuideStartsFromTheFormsSetUp)
{
    cortes(1);
    configura("ex_impressao_certificado_sanitario_vorlena", "ex_impressao_guia_transito_monteiva");
    auto j = janela();
    j->rgTipoDocumento->SetItemIndex(0);
    EXPECT_FALSE(clica(j->B_Imprime));
    // The guide's width is still on the printer component after the job has ended. This is the
    // leftover state that the certificate printed next from the same window must not inherit.
    EXPECT_EQ(j->RDprint1->TamanhoQteColunas, 155);
    // the guide printed on its own set-up
    ASSERT_EQ(captura.deliveries.size(), 1u);
    ASSERT_FALSE(captura.deliveries[0].job.pages.empty());
    EXPECT_EQ(captura.deliveries[0].job.pages[0].columns, 155);
    EXPECT_EQ(captura.deliveries[0].job.pages[0].lpp, Oito);
    // Dropping the guide's delivery leaves only the certificate's in the capture. None of the
    // guide's 57 lines, 155 columns, eight lines per inch or S20cpp pitch may appear in it.
    captura.deliveries.clear();
    const Job& job = imprimeCertificado(*j);
    ASSERT_FALSE(job.pages.empty());
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 142);
    EXPECT_EQ(job.pages[0].lpp, Seis);
    EXPECT_EQ(job.pages[0].pitch, S17cpp);
}

// The same configured name leads to two page sizes, so the edible result has to be known before
// the geometry is chosen. Invoice 10 answers 1 and gets 63 by 140; invoice 11 answers 0 and keeps
// 44 by 136.
TEST_F(Certificados, ThePendrixGuideAsksTheEdibleCheckBeforeItsSetUp)
{
    configura(nullptr, "ex_impressao_guia_transito_avulso_pendrix");
    const struct {
        double nota, empresa;
        int comestivel, linhas, colunas;
    } casos[] = {{10, 1, 1, 63, 140}, {11, 2, 0, 44, 136}};
    cortes(1);
    for (const auto& c : casos) {
        captura.deliveries.clear();
        auto j = janela(c.nota, c.empresa);
        j->rgTipoDocumento->SetItemIndex(0);
        EXPECT_FALSE(clica(j->B_Imprime));
        EXPECT_EQ(j->layout_comestivel, c.comestivel);
        EXPECT_EQ(j->RDprint1->TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(j->RDprint1->TamanhoQteColunas, c.colunas);
        ASSERT_EQ(captura.deliveries.size(), 1u);
        // Checking the delivered page as well as the component proves the order of steps: the page
        // must have been opened with the new size, not merely the component changed afterwards.
        EXPECT_EQ(captura.deliveries.back().job.pages.at(0).lines, c.linhas);
    }
}

// The guide's configured name decides which item query the window uses, even when the document
// printed is the certificate. The two field checks tell the queries apart: one has the product
// code joined to the SIF, the other an issue date.
TEST_F(Certificados, TheLavrinGuideSwapsTheItemQueryForCertificatesToo)
{
    cortes(1);
    configura("ex_impressao_certificado_sanitario_vorlena", "ex_impressao_guia_transito_lavrin");
    auto j = janela();
    imprimeCertificado(*j);
    EXPECT_EQ(j->Q_Relatorio->FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF"))->AsString(), "BOV/1234");
    // FindField yields null for a field that is not in the result, which makes the absence itself
    // testable.
    EXPECT_EQ(j->Q_Relatorio->FindField(QStringLiteral("DATA_EMISSAO")), nullptr);
}

// The two CORTE 01 items merge into one row with 2 + 3 = 5 packages and 20,5 + 30 = 50,5 of
// weight. PESO_TOTAL repeats the whole invoice's 50,5 + 5 = 55,5 on each row. The MIU item shows a
// description other than its own FIGADO.
TEST_F(Certificados, TheItemQueryGroupsTheInvoicesItemsAndNamesTheirCommonData)
{
    item(10, "BOV", QStringLiteral("CORTE 01"), 2, 20.5);
    item(10, "BOV", QStringLiteral("CORTE 01"), 3, 30);
    item(10, "MIU", QStringLiteral("FIGADO"), 1, 5);
    auto j = janela();
    // The parameter has to be bound before Open, because the query runs with the value it holds at
    // that moment.
    j->Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(10);
    j->Q_Relatorio->Open();
    QStringList linhas;
    for (; !j->Q_Relatorio->Eof(); j->Q_Relatorio->Next()) {
        QStringList c;
        // The order of these names is the order of the parts in the expected strings, so adding or
        // moving one means changing both rows below.
        for (const char* f : {"DESCRICAO", "QUANTIDADE", "PESO", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
                              "ENDERECO_DESTINO", "QUANTIDADE_TOTAL", "PESO_TOTAL", "MARCA", "SIF"})
            c << j->Q_Relatorio->FieldByName(QString::fromLatin1(f))->AsString();
        linhas << c.join(u'|');
    }
    EXPECT_EQ(linhas, QStringList({
        "CORTE 01|5|50,5|CAIXA|500|MERCADO CENTRAL LTDA|SAO PAULO - SP|RUA DAS FLORES 10|2|55,5|SERRA AZUL|1234",
        "MIUDOS BOVINOS CONGELADOS|1|5|CAIXA|500|MERCADO CENTRAL LTDA|SAO PAULO - SP|RUA DAS FLORES 10|2|55,5|SERRA AZUL|1234",
    }));
}

// The check answers 1 for edible and 0 for inedible products. With no items it answers nothing: it
// shows its message and leaves by SilentAbort, so callers cannot go on to print.
TEST_F(Certificados, TheEdibleCheckReadsTheWindowsInvoiceNotAnotherWithItsNumber)
{
    cortes(1);
    auto j = janela(10);
    EXPECT_EQ(j->VerificaProdutoComestivelNaoComestivel(), 1);
    auto outra = janela(11, 2);
    EXPECT_EQ(outra->VerificaProdutoComestivelNaoComestivel(), 0);
    // The answer is queued before the window for invoice 99 is used, as the message appears in the
    // middle of the check and needs a reply there and then.
    respostas.answerMessage(ui::mrOk);
    auto vazia = janela(99);
    EXPECT_THROW(vazia->VerificaProdutoComestivelNaoComestivel(), ui::SilentAbort);
    EXPECT_EQ(respostas.messages().back().text, "Não há produtos para imprimir!");
}

TEST_F(Certificados, VariousConsigneesAreDecidedOnceAtTheFirstCheck)
{
    nota(30, 800, 1, 1, "I", "");
    item(30, "BOV", QStringLiteral("A"), 1, 1);
    auto j = janela(30);
    j->Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(30);
    j->Q_Relatorio->Open();
    // Consignee and destination must both differ from the item row for the print to count as
    // various. A different consignee with the same destination still gives false.
    const struct {
        const char* consignatario;
        const char* destino;
        bool diversos;
    } casos[] = {
        {"MERCADO CENTRAL LTDA", "SAO PAULO - SP", false},
        {"OUTRO", "SAO PAULO - SP", false},     // only the consignee differs
        {"OUTRO", "OUTRA - XX", true},
    };
    for (const auto& c : casos) {
        // Each case needs its own window, because ChecouDiversos stays set after the first check
        // and would freeze the first case's result for the rest.
        auto k = janela(30);
        k->Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(30);
        k->Q_Relatorio->Open();
        k->Consignatario_Ini = QString::fromLatin1(c.consignatario);
        k->Destino_Ini = QString::fromLatin1(c.destino);
        k->VerificaDiversos();
        EXPECT_EQ(k->ImprimeDiversos, c.diversos) << c.consignatario << " " << c.destino;
        EXPECT_EQ(k->Consignatario_Fim, "MERCADO CENTRAL LTDA");
        EXPECT_EQ(k->Destino_Fim, "SAO PAULO - SP");
        EXPECT_TRUE(k->ChecouDiversos);
        // kept for the window's later prints
        k->Consignatario_Ini = QStringLiteral("MERCADO CENTRAL LTDA");
        k->Destino_Ini = QStringLiteral("SAO PAULO - SP");
        k->VerificaDiversos();
        EXPECT_EQ(k->ImprimeDiversos, c.diversos);
    }
}

TEST(RemoveChar, BreaksWithinTheTrimmedLengthBecomeBlanks)
{
    // The scan runs over the untrimmed text but only for as many characters as the trimmed text
    // has. In "  A\nBC" that is four, and the break is the fourth character, so it is replaced. In
    // "  AB\nC" it is also four, but the break is the fifth and survives. A carriage return and a
    // line feed each become one blank.
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"LINHA1\r\nLINHA2", "LINHA1  LINHA2"},
        {"TEXTO\r\n", "TEXTO\r\n"},              // the break lies beyond the trimmed length
        {"  A\nBC", "  A BC"},
        {"  AB\nC", "  AB\nC"},                   // leading blanks shorten the scan
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(layouts::certificates::RemoveChar(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida))
            << c.entrada;
}

TEST(ModeloPersonalizado, OnePagePerPitchInTheModelsOwnSequences)
{
    Job job;
    Page page;
    page.lines = 44;
    page.columns = 142;
    page.pitch = S17cpp;
    page.lpp = Seis;
    page.rows.resize(2);
    // The fonts are ordered so that each change needs a different sequence: two compressed
    // pitches, normal, bold, and back to the first compressed pitch with bold to be removed.
    page.rows[0].cells = {{1, QStringLiteral("A"), comp17}, {3, QStringLiteral("B"), comp20},
                          {5, QStringLiteral("C"), normal}, {7, QStringLiteral("D"), TFonte{comp12, negrito}},
                          {9, QStringLiteral("E"), comp17}};
    page.rows[0].lpp = Seis;
    page.rows[1].cells = {{1, QStringLiteral("F"), TFonte{comp17, expandido}}};
    // The second row has its own line spacing, so a new advance command must come before its
    // cells.
    page.rows[1].lpp = Oito;
    job.pages.push_back(page);
    const QByteArray bytes = escpBytes(job, SemAcento, layouts::certificates::sequenciasModeloPersonalizadoEpson());
    // 17 cpi: column c starts at (c - 1) / 17 inch = (c - 1) * 60 / 17 units of 1/60 inch
    const QByteArray esperado = QByteArray("\x1B@")          // initialise
        + QByteArray("\x1B" "2")                               // advance sixths
        + QByteArray("\x1B" "CB")                              // page size
        + QByteArray("\x1B$\x00\x00", 4) + QByteArray("\x1BP\x1B\x0F") + "A"
        + QByteArray("\x1B$\x07\x00", 4) + QByteArray("\x1BM\x1B\x0F") + "B"
        + QByteArray("\x1B$\x0E\x00", 4) + QByteArray("\x12\x1BP") + "C"
        + QByteArray("\x1B$\x15\x00", 4) + QByteArray("\x12\x1BM") + QByteArray("\x1B" "E") + "D"
        // bold off: the model has no off code, the reset stands for it
        + QByteArray("\x1B$\x1C\x00", 4) + QByteArray("\x1BP\x12\x14\x1B" "5\x1B" "F\x1B-0") + QByteArray("\x1BP\x1B\x0F") + "E"
        + "\r\n"
        + QByteArray("\x1B" "0")                               // advance eighths
        + QByteArray("\x1B$\x00\x00", 4) + QByteArray("\x1B\x0E") + "F"
        + "\r\n"
        + QByteArray("\x0C")                                   // page feed
        + QByteArray("\x1BP\x12\x14\x1B" "5\x1B" "F\x1B-0");  // reset at the end
    // Both sides are compared as spaced hex, so a failure shows readable bytes instead of control
    // characters.
    EXPECT_EQ(bytes.toHex(' '), esperado.toHex(' '));
}

TEST(ModeloPersonalizado, PrinterNamesChooseTheGraphicOrTheEpsonRoad)
{
    // The rules are matched against the printer's name; the last argument of modeloDoNome is the
    // answer when none applies, as for "Escritorio".
    const auto regras = layouts::certificates::mapeamentoNomesImpressora();
    const struct {
        const char* nome;
        TImpressora modelo;
    } casos[] = {
        {"HP LaserJet 1020", Grafico}, {"Deskjet 3050", Grafico}, {"USB001 Zebra", Grafico},
        {"EPSON LX-300+", Epson}, {"Generico Somente Texto", Epson}, {"OKIDATA ML320", Epson},
        {"RIMA XT-180", Grafico}, {"Bematech MP-4200", Grafico}, {"PCL6 Driver", Grafico},
        {"Escritorio", Epson},   // no rule: the component's own model
    };
    for (const auto& c : casos)
        EXPECT_EQ(modeloDoNome(QString::fromLatin1(c.nome), regras, Epson), c.modelo) << c.nome;
}

} // namespace
} // namespace talvo::test
