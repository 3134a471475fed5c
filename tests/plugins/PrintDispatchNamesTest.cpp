// Where the configured print routine names come from, and how they reach the dispatch.

#include "tests/frame/FrameFixture.h"

#include "frame/PrintDispatch.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <stdexcept>

namespace talvo::frame::test {
namespace {

// Adds to the base fixture's schema what the routine name lookups read: the bank table and two
// more columns of config_talvo. The columns for duplicatas and outgoing invoices must already come
// from the base.
class PrintNames : public FrameFixture {
protected:
    void SetUp() override
    {
        // Has to run first: the ALTER statements below need config_talvo to exist.
        FrameFixture::SetUp();
        exec("CREATE TABLE talvo_fin.banco (codigo_banco NUMBER(4), procedure_imprime_boleto VARCHAR2(100))");
        exec("ALTER TABLE talvo.config_talvo ADD imprime_ctrc VARCHAR2(100)");
        exec("ALTER TABLE talvo.config_talvo ADD imprime_guia_transito VARCHAR2(100)");
    }
};

TEST_F(PrintNames, AConfiguredNameIsTrimmedAndNullIsEmpty)
{
    // No row and a NULL column both give an empty name, so callers have one case to handle, not
    // two.
    EXPECT_EQ(NomeRotinaConfigurada("imprime_duplicata"), "") << "no configuration row";
    exec("INSERT INTO talvo.config_talvo (imprime_duplicata, imprime_nota_saida) "
         "VALUES ('  ex_impressao_duplicata_ormelo  ', NULL)");
    EXPECT_EQ(NomeRotinaConfigurada("imprime_duplicata"), "ex_impressao_duplicata_ormelo");
    EXPECT_EQ(NomeRotinaConfigurada("imprime_nota_saida"), "");
    int nota = 12;
    // The trimmed name equals an entry of kind PrintA in the table of PrintDispatchTest.cpp, whose
    // layout reads the pointer as an int. The empty name matches no entry and ends in
    // ErroCarregandoDll.
    EXPECT_NO_THROW(ExecutaImpressaoA(NomeRotinaConfigurada("imprime_duplicata"), &nota));
    EXPECT_THROW(ExecutaImpressaoA(NomeRotinaConfigurada("imprime_nota_saida"), &nota), ErroCarregandoDll);
}

// Unlike the configuration columns, the bank column is not trimmed. Since the lookup is exact, the
// trailing space stored for bank 1 makes its routine unknown, while bank 237 with the same name
// and no space prints.
TEST_F(PrintNames, ABanksRoutineIsTakenAsStored)
{
    exec("INSERT INTO talvo_fin.banco VALUES (237, 'ex_imprime_boletos_nota_saida_bradesco')");
    exec("INSERT INTO talvo_fin.banco VALUES (1, 'ex_imprime_boletos_nota_saida_bradesco ')");
    EXPECT_EQ(NomeRotinaBoleto(237), "ex_imprime_boletos_nota_saida_bradesco");
    EXPECT_EQ(NomeRotinaBoleto(1), "ex_imprime_boletos_nota_saida_bradesco ");
    EXPECT_EQ(NomeRotinaBoleto(99), "");
    // Null arguments are fine here because the slip layout behind this name does not touch them.
    EXPECT_NO_THROW(ExecutaImpressaoC(NomeRotinaBoleto(237), nullptr, nullptr));
    EXPECT_THROW(ExecutaImpressaoC(NomeRotinaBoleto(1), nullptr, nullptr), ErroCarregandoDll);
}

TEST_F(PrintNames, EachCallerAnswersAMissingRoutineWithItsOwnMessage)
{
    exec("INSERT INTO talvo.config_talvo (imprime_duplicata, imprime_nota_saida, imprime_ctrc) "
         "VALUES ('ex_impressao_duplicata_ormelo', 'EX_IMPRESSAO_DUPLICATA_ORMELO', 'ex_impressao_nota_avulsa_ormelo')");
    exec("INSERT INTO talvo_fin.banco VALUES (1, 'ex_imprime_boletos_nota_saida_bradesco ')");
    // One row per family: whether it prints, and otherwise the message its caller shows. An empty
    // titulo means that the caption is not compared.
    struct Case {
        FamiliaImpressao familia;
        bool imprime;
        ui::MessageIcon icone;
        const char* titulo;
        const char* texto;
    } cases[] = {
        {FamiliaImpressao::Duplicata, true, ui::MessageIcon::None, "", ""},
        // letter case differs from the export: not found
        {FamiliaImpressao::NotaSaida, false, ui::MessageIcon::Error, "",
         "Não foi possível executar a impressão da(s) nota(s)!"},
        // an export of another kind is refused, not called with wrong arguments
        {FamiliaImpressao::Ctrc, false, ui::MessageIcon::Error, "",
         "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"},
        // column empty
        {FamiliaImpressao::GuiaTransito, false, ui::MessageIcon::Error, "",
         "Não foi possível executar a impressão da(s) guia(s) de transito!"},
        {FamiliaImpressao::Boleto, false, ui::MessageIcon::Warning, "Erro na impressão",
         "Não foi possível executar a impressão de boletos do banco"},
    };
    for (const auto& c : cases) {
        // A new answerer for each row, so messages() holds the messages of that row alone and the
        // count of one below is exact.
        ui::testing::ScriptedAnswerer answers;
        // An answer is queued just for rows that should show a message; the row that prints runs
        // with none prepared.
        if (!c.imprime)
            answers.answerMessage(ui::mrOk);
        int nota = 1;
        // Boletos take their routine from the bank row, here bank 1 with the trailing space, and
        // so have their own caller; the other families read a config_talvo column.
        const bool impresso = c.familia == FamiliaImpressao::Boleto
            ? ImprimeBoletosBanco(1, nullptr, nullptr)
            : ImprimeRotinaConfigurada(c.familia, &nota);
        EXPECT_EQ(impresso, c.imprime) << c.texto;
        if (c.imprime) {
            EXPECT_TRUE(answers.messages().empty());
            continue;
        }
        // Stops the test before messages()[0] is read from an empty list.
        ASSERT_EQ(answers.messages().size(), 1u) << c.texto;
        EXPECT_EQ(answers.messages()[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(answers.messages()[0].icon, c.icone);
        if (*c.titulo)
            EXPECT_EQ(answers.messages()[0].caption, QString::fromUtf8(c.titulo));
    }
}

// A routine that is found but throws is a different case from one that is missing: the layout's
// runtime_error must come out of ImprimeRotinaConfigurada unchanged, without the "Não foi
// possível" message that a failed lookup produces.
TEST_F(PrintNames, ALayoutsOwnErrorPassesTheCallerWithoutItsMessage)
{
    exec("INSERT INTO talvo.config_talvo (imprime_nota_saida) VALUES ('ex_impressao_nota_saida_falha')");
    int nota = 1;
    ui::testing::ScriptedAnswerer answers;
    EXPECT_THROW(ImprimeRotinaConfigurada(FamiliaImpressao::NotaSaida, &nota), std::runtime_error);
    EXPECT_TRUE(answers.messages().empty()) << "the caller's own message is not shown";
}

} // namespace
} // namespace talvo::frame::test
