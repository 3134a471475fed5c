// Where the configured print routine names come from, and how they reach the dispatch.

#include "tests/frame/FrameFixture.h"

#include "frame/PrintDispatch.h"

namespace talvo::frame::test {
namespace {

class PrintNames : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        exec("CREATE TABLE talvo_fin.banco (codigo_banco NUMBER(4), procedure_imprime_boleto VARCHAR2(100))");
    }
};

TEST_F(PrintNames, AConfiguredNameIsTrimmedAndNullIsEmpty)
{
    exec("INSERT INTO talvo.config_talvo (imprime_duplicata, imprime_nota_saida) "
         "VALUES ('  ex_impressao_duplicata_ormelo  ', NULL)");
    EXPECT_EQ(NomeRotinaConfigurada("imprime_duplicata"), "ex_impressao_duplicata_ormelo");
    EXPECT_EQ(NomeRotinaConfigurada("imprime_nota_saida"), "");
    int nota = 12;
    EXPECT_NO_THROW(ExecutaImpressaoA(NomeRotinaConfigurada("imprime_duplicata"), &nota));
    EXPECT_THROW(ExecutaImpressaoA(NomeRotinaConfigurada("imprime_nota_saida"), &nota), ErroCarregandoDll);
}

TEST_F(PrintNames, ABanksRoutineIsTakenAsStored)
{
    exec("INSERT INTO talvo_fin.banco VALUES (237, 'ex_imprime_boletos_nota_saida_bradesco')");
    exec("INSERT INTO talvo_fin.banco VALUES (1, 'ex_imprime_boletos_nota_saida_bradesco ')");
    EXPECT_EQ(NomeRotinaBoleto(237), "ex_imprime_boletos_nota_saida_bradesco");
    EXPECT_EQ(NomeRotinaBoleto(1), "ex_imprime_boletos_nota_saida_bradesco ");
    EXPECT_EQ(NomeRotinaBoleto(99), "");
    EXPECT_NO_THROW(ExecutaImpressaoC(NomeRotinaBoleto(237), nullptr, nullptr));
    EXPECT_THROW(ExecutaImpressaoC(NomeRotinaBoleto(1), nullptr, nullptr), ErroCarregandoDll);
}

} // namespace
} // namespace talvo::frame::test
