// The decisions of the stand-alone invoice windows that need no window.

#include "standalone_invoice/RegrasNotaAvulsa.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvo::standalone_invoice {
namespace {

TEST(RegrasNotaAvulsa, AHighestPlusOneNeverEndsInSixZeros)
{
    const struct {
        qint64 numero, esperado;
    } casos[] = {{1, 1}, {999999, 999999}, {1000000, 1000001}, {2000000, 2000001},
                 {1000001, 1000001}, {10000000, 10000001}, {1100000, 1100000}, {100000, 100000}};
    for (const auto& c : casos)
        EXPECT_EQ(RegraMilhao(c.numero), c.esperado) << c.numero;
}

TEST(RegrasNotaAvulsa, KindOfNumberAndSeriesSource)
{
    EXPECT_EQ(TipoNumeroNFe(1, 1), "NFS");
    EXPECT_EQ(TipoNumeroNFe(0, 1), "NSP");
    EXPECT_EQ(TipoNumeroNFe(0, 0), "NS");
    const struct {
        const char* ramo;
        const char* calculo;
        int nfe, ambiente;
        bool parametros;
    } casos[] = {
        {"FRIG", "METODO_C", 1, 1, true}, {"SOAP", "METODO_A", 1, 1, true}, {"AGRI", "", 0, 1, true},
        {"AGRI", "", 1, 2, true},         {"AGRI", "", 1, 1, false},        {"AGRI", "METODO_C", 0, 2, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SerieDosParametros(c.ramo, c.calculo, c.nfe, c.ambiente), c.parametros) << c.ramo << c.calculo << c.nfe;
}

TEST(RegrasNotaAvulsa, RuralProducerSeriesRange)
{
    const struct {
        const char* serie;
        bool fora;
    } casos[] = {{"919", true}, {"920", false}, {"969", false}, {"970", true}, {"", false}, {"  ", false}, {"1", true}, {"A", true}};
    for (const auto& c : casos)
        EXPECT_EQ(SerieProdutorRuralForaDoIntervalo(c.serie), c.fora) << c.serie;
}

TEST(RegrasNotaAvulsa, ClosingGivesEmissionIssuedOrDivergent)
{
    const struct {
        qint64 divergencias;
        bool fora;
        const char* situacao;
        const char* listada;
        bool fecha;
    } casos[] = {{0, false, "G", "G", true}, {0, true, "I", "I", true}, {1, false, "", "D", false}, {3, true, "", "D", false}};
    for (const auto& c : casos) {
        const ResultadoFechamento r = ResultadoValidacao(c.divergencias, c.fora);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.situacaoNota, c.listada);
        EXPECT_EQ(r.fechaEditor, c.fecha);
    }
}

TEST(RegrasNotaAvulsa, ListButtonsAndLockByStatus)
{
    const struct {
        const char* situacao;
        int manual;
        bool altera, exclui, bloqueia;
    } casos[] = {
        {"", 0, true, true, false},   {"G", 0, true, true, true},  {"I", 0, true, false, true},
        {"I", 1, true, true, true},   {"C", 1, false, false, true}, {"R", 0, false, false, true},
        {"F", 0, true, true, false},
    };
    for (const auto& c : casos) {
        const BotoesLista b = RegraBotoesLista(c.situacao, c.manual);
        EXPECT_EQ(b.altera, c.altera) << c.situacao;
        EXPECT_EQ(b.exclui, c.exclui) << c.situacao << c.manual;
        EXPECT_EQ(SituacaoBloqueiaTela(c.situacao), c.bloqueia) << c.situacao;
    }
    EXPECT_EQ(CaixaDaSituacaoNota("D"), Divergentes);
    EXPECT_EQ(CaixaDaSituacaoNota("X"), Canceladas);
}

TEST(RegrasNotaAvulsa, ColoursByNameOrNumber)
{
    EXPECT_EQ(CorDeTexto("clRed"), QColor(255, 0, 0));
    EXPECT_EQ(CorDeTexto("CLBLUE"), QColor(0, 0, 255));
    EXPECT_EQ(CorDeTexto("$000080FF"), QColor(255, 128, 0)); // blue in the high byte
    EXPECT_EQ(CorDeTexto("255"), QColor(255, 0, 0));
    try {
        CorDeTexto("vermelho");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'vermelho' is not a valid color value");
    }
}

} // namespace
} // namespace talvo::standalone_invoice
