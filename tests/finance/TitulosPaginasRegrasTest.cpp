// The computations of the title editor's pages: the species' interest and fine, the
// discount date, the summary's foreign rows, the instruction and comment checks and
// the parts of a title number.

#include "finance/receivables/titles/RegrasPaginas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talvo::finance {
inline void PrintTo(const Recusa& r, std::ostream* os)
{
    *os << int(r.tipo) << ": " << r.texto.toStdString();
}
} // namespace talvo::finance

namespace talvo::test {
namespace {

using namespace finance;

std::optional<Recusa> erro(const char* texto)
{
    return Recusa{Recusa::Erro, QString::fromUtf8(texto)};
}

TEST(RegrasPaginas, TheMethodsReadMetodoCOppositelyForInterestAndFine)
{
    const struct {
        const char* caso;
        double mora, multa;
        const char *calculoMora, *calculoMulta;
        std::optional<double> moraDiaria, multaTitulo;
    } casos[] = {
        {"both method C", 2, 5, "METODO_C", "metodo_c", 2.0, 10.0},
        {"other methods", 2, 5, "METODO_A", "", 4.0, 5.0},
        {"no rates leave both free", 0, 0, "METODO_C", "METODO_C", std::nullopt, std::nullopt},
        {"only a fine", 0, 3, "", "METODO_C", std::nullopt, 6.0},
    };
    for (const auto& c : casos) {
        const Encargos e = CalculaEncargos(200, c.mora, c.multa, QString::fromLatin1(c.calculoMora),
                                           QString::fromLatin1(c.calculoMulta));
        EXPECT_EQ(e.moraDiaria, c.moraDiaria) << c.caso;
        EXPECT_EQ(e.multa, c.multaTitulo) << c.caso;
    }
}

TEST(RegrasPaginas, ADiscountKeepsItsDateAndNoDiscountClearsIt)
{
    const struct {
        bool habilitado;
        QVariant desconto;
        bool limpa, editavel;
    } casos[] = {
        {true, 5.0, false, true},
        {true, 0.0, true, false},
        {true, QVariant(), true, false},
        {false, 5.0, false, false},
    };
    for (const auto& c : casos) {
        const DataDesconto d = AjustaDataDesconto(c.habilitado, c.desconto);
        EXPECT_EQ(d.limpa, c.limpa) << c.desconto.toString().toStdString();
        EXPECT_EQ(d.editavel, c.editavel) << c.desconto.toString().toStdString();
    }
}

TEST(RegrasPaginas, TheSummaryShowsTheForeignRowsOfTheCurrenciesReceived)
{
    const struct {
        const char* caso;
        MoedasResumo m;
        bool visivel1, visivel2;
        LinhasEstrangeiras esperado;
    } casos[] = {
        {"no configuration row", {}, true, true, {}},
        {"national only, nothing foreign configured", {true, "R$", "", "", 0, "", ""}, true, true, {}},
        {"configured currencies keep their visibility", {true, "R$", "US$", "€", 0, "", ""}, true, false,
         {true, false, "Liquidado (US$) ", "Liquidado (€) "}},
        {"received currencies decide", {true, "R$", "US$", "€", 1, "€", ""}, false, true,
         {true, false, "Liquidado (€) ", ""}},
        {"counted apart with nothing received", {true, "R$", "US$", "", 1, "", ""}, true, true, {}},
        // A row of a second currency the configuration does not name has no symbol to show.
        {"one configured currency", {true, "R$", "US$", "", 0, "", ""}, true, true,
         {true, false, "Liquidado (US$) ", ""}},
    };
    for (const auto& c : casos) {
        const LinhasEstrangeiras l = MontaLinhasEstrangeiras(c.m, c.visivel1, c.visivel2);
        EXPECT_EQ(l.mostra1, c.esperado.mostra1) << c.caso;
        EXPECT_EQ(l.mostra2, c.esperado.mostra2) << c.caso;
        EXPECT_EQ(l.rotulo1, c.esperado.rotulo1) << c.caso;
        EXPECT_EQ(l.rotulo2, c.esperado.rotulo2) << c.caso;
    }
}

TEST(RegrasPaginas, AnInstructionIsPostedOnlyWhenComplete)
{
    InstrucaoPostada ok;
    ok.codigo = 10;
    ok.descricao = QStringLiteral("PRORROGAR");
    ok.usuario = QStringLiteral("TALVO");
    ok.complementoFocavel = true;
    ok.complemento = QStringLiteral("10/02/2026");
    auto com = [&](auto muda) {
        InstrucaoPostada i = ok;
        muda(i);
        return RecusaPostInstrucao(i);
    };
    EXPECT_EQ(RecusaPostInstrucao(ok), std::nullopt);
    EXPECT_EQ(com([](InstrucaoPostada& i) { i.codigo = QVariant(); }),
              erro("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
    EXPECT_EQ(com([](InstrucaoPostada& i) { i.permissao = 0; }),
              (Recusa{Recusa::Informacao, QStringLiteral("Operação não permitida! Usuário: \"TALVO\", não tem permissão na "
                                                         "instrução de cobrança: \"PRORROGAR\".  Por favor, verifique")}));
    EXPECT_EQ(com([](InstrucaoPostada& i) { i.campoModificacao = QStringLiteral("I"); }),
              (Recusa{Recusa::Atencao,
                      QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a "
                                     "partir do programa específico para inclusão de instruções -> \"Cadastro de "
                                     "Instruções\""),
                      QStringLiteral(".:: Atenção ::.")}));
    EXPECT_EQ(com([](InstrucaoPostada& i) { i.idBoletim = 7; }),
              erro("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                   "Financeira) para efetuar a manutenção da instrução."));
    EXPECT_EQ(com([](InstrucaoPostada& i) { i.complemento.clear(); }),
              erro("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
    EXPECT_EQ(com([](InstrucaoPostada& i) {
                  i.complemento.clear();
                  i.complementoFocavel = false;
              }),
              std::nullopt);
}

TEST(RegrasPaginas, TitleUpdatingInstructionsAreDeletedNewestFirst)
{
    const QDateTime primeira(QDate(2026, 3, 1), QTime(9, 0));
    const QDateTime segunda(QDate(2026, 3, 2), QTime(9, 0));
    const auto ordem = erro("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                            "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
                            "primeira a ser excluída.");
    EXPECT_EQ(RecusaExclusaoInstrucao(true, segunda, primeira, QVariant()), ordem);
    EXPECT_EQ(RecusaExclusaoInstrucao(true, segunda, segunda, QVariant()), std::nullopt);
    EXPECT_EQ(RecusaExclusaoInstrucao(false, segunda, primeira, QVariant()), std::nullopt);
    EXPECT_EQ(RecusaExclusaoInstrucao(false, QDateTime(), primeira, 3),
              erro("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                   "Financeira) para efetuar a manutenção da instrução."));
    EXPECT_EQ(RecusaExcluirInstrucaoUsuario(0, 1, QStringLiteral("TALVO")),
              (Recusa{Recusa::Informacao, QStringLiteral("Usuário não possui permissão para excluir a Instrução !")}));
    EXPECT_EQ(RecusaExcluirInstrucaoUsuario(1, 0, QStringLiteral("TALVO")),
              (Recusa{Recusa::Informacao, QStringLiteral("Operação não permitida! Usuário: \"TALVO\", não tem permissão "
                                                         "na instrução de cobrança.  Por favor, verifique!")}));
    // A user without an employee row has no right to read.
    EXPECT_EQ(RecusaExcluirInstrucaoUsuario(QVariant(), QVariant(), QStringLiteral("TALVO")),
              (Recusa{Recusa::Informacao, QStringLiteral("Usuário não possui permissão para excluir a Instrução !")}));
    EXPECT_EQ(RecusaExcluirInstrucaoUsuario(1, 1, QStringLiteral("TALVO")), std::nullopt);
}

TEST(RegrasPaginas, SentOrAnsweredInstructionsStayAndApprovedOnesAreNotModified)
{
    EXPECT_TRUE(PodeExcluirInstrucao(false, QVariant(), QVariant(), false));
    EXPECT_FALSE(PodeExcluirInstrucao(true, QVariant(), QVariant(), false));
    EXPECT_FALSE(PodeExcluirInstrucao(false, 4, QVariant(), false));
    EXPECT_FALSE(PodeExcluirInstrucao(false, QVariant(), 12, false));
    EXPECT_FALSE(PodeExcluirInstrucao(false, QVariant(), QVariant(), true));
    EXPECT_FALSE(PodeModificarInstrucao(true, 0, 0, QString()));
    EXPECT_TRUE(PodeModificarInstrucao(false, 0, 1, QStringLiteral("A")));
    EXPECT_FALSE(PodeModificarInstrucao(false, 1, 1, QStringLiteral("A")));
    EXPECT_TRUE(PodeModificarInstrucao(false, 1, 1, QStringLiteral("P")));
    EXPECT_TRUE(PodeModificarInstrucao(false, 1, 0, QStringLiteral("A")));
}

TEST(RegrasPaginas, CommentsAreChangedByTheirAuthorAndDeletedAsTheSalesParametersAllow)
{
    EXPECT_TRUE(PodeAlterarComentario(QStringLiteral("TALVO"), QStringLiteral("TALVO")));
    EXPECT_FALSE(PodeAlterarComentario(QStringLiteral("OUTRO"), QStringLiteral("TALVO")));
    const struct {
        int permiteUsuario, permiteOutros;
        bool proprio, cobranca, pode;
    } casos[] = {
        {1, 0, true, false, true},  {1, 0, false, true, false}, {0, 1, false, true, true},
        {0, 1, false, false, false}, {0, 0, true, true, false},  {0, 1, true, false, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PodeExcluirComentario(c.permiteUsuario, c.permiteOutros, c.proprio, c.cobranca), c.pode)
            << c.permiteUsuario << c.permiteOutros << c.proprio << c.cobranca;
}

TEST(RegrasPaginas, ATitleNumberSplitsAtTheCompanysSeparator)
{
    const struct {
        const char *numero, *separador, *prefixo, *sufixo, *parcela;
        int nova;
    } casos[] = {
        {"1234-1", "-", "1234", "", "1", 2},
        {"1234/3", "-", "1234", "", "3", 4},
        {"1234-2-A", "-", "1234", "A", "2", 3},
        {"1234", "-", "", "", "1234", 1235},
        {"ABC", "-", "", "", "ABC", 1},
        {"77-", "-", "77", "", "1", 2},
        {"1234-1", "", "", "", "1", 2},
    };
    for (const auto& c : casos) {
        const PartesNumero p = DecompoeNumeroTitulo(QString::fromLatin1(c.numero), QString::fromLatin1(c.separador));
        EXPECT_EQ(p.prefixo, QString::fromLatin1(c.prefixo)) << c.numero;
        EXPECT_EQ(p.sufixo, QString::fromLatin1(c.sufixo)) << c.numero;
        EXPECT_EQ(p.parcela, QString::fromLatin1(c.parcela)) << c.numero;
        EXPECT_EQ(PrimeiraParcelaNova(p.parcela), c.nova) << c.numero;
    }
}

} // namespace
} // namespace talvo::test
