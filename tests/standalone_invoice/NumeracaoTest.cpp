// Species, series and number of a new note from its order category.

#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using ui::testing::ScriptedAnswerer;

class Numeracao : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        NotaAvulsaFixture::SetUp();
        // Incoming notes of the company's own issue share the numbering; others do not.
        exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, especie, serie, origem) VALUES (1, 150, 1, 'NF', '1', 'D')");
        exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, especie, serie, origem) VALUES (2, 900, 1, 'NF', '1', 'T')");
        exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, especie, serie, origem) VALUES (3, 990, 2, 'NF', '1', 'D')");
        // A note of the category with its own series.
        exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie, sequencial_categoria_pedido, origem) VALUES (20, 40, 1, 'NFE', '7', 14, 'M')");
    }

    // A new note of the category, numbered; answers species|series|number.
    QString numera(int categoria, bool comValidacao = true, double servico = 0, double produtor = 0)
    {
        TF_Nota_Avulsa_Detalhe& d = *lista->F_Nota_Avulsa_Detalhe;
        d.MainTable = lista->Q_Nota_Saida;
        d.Novo();
        lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(categoria);
        d.NOTA_SERVICO_ELETRONICA = servico;
        d.NFE_PRODUTOR_RURAL = produtor;
        if (comValidacao)
            lista->ValidarCategoria_ComValidacao();
        else
            lista->ValidarCategoria_SemValidacao();
        auto f = [&](const char* c) { return lista->Q_Nota_Saida->FieldByName(c)->AsString(); };
        const QString r = f("ESPECIE") + u'|' + f("SERIE") + u'|' + f("NOTA_SAIDA");
        lista->Q_Nota_Saida->Cancel();
        return r;
    }

    void abreLista()
    {
        lista = std::make_unique<TF_Nota_Avulsa>();
        lista->show();
    }

    void numeraCasos();

    std::unique_ptr<TF_Nota_Avulsa> lista;
};

// The table of categories, parameters and billing methods with the number each gives.
void Numeracao::numeraCasos()
{
    const struct {
        const char* nome;
        const char* preparo;
        int categoria;
        bool comValidacao;
        double servico;
        const char* esperado;
    } casos[] = {
        {"maior em uso + 1, com as notas de entrada D e F", "", 10, true, 0, "NF|1|151"},
        {"controla numeracao", "UPDATE talvo_ven.parametros SET controla_numeracao_nota = 1 WHERE codigo_empresa = 1", 10, true, 0, "NF|1|151"},
        {"regra do milhao", "UPDATE talvo_mat.nota_saida SET nota_saida = 999999 WHERE sequencial_nota_saida = 1", 10, true, 0, "NF|1|1000001"},
        {"metodo A usa o sequencial", "UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_A'", 10, true, 0, "NF|1|50"},
        {"NF-e em homologacao pelo gerador", "UPDATE talvo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1", 10, true, 0, "NF|1|151"},
        {"servico eletronico pelo gerador", "UPDATE talvo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1", 18, true, 1, "NFSE|S1|1"},
        {"serie propria da categoria", "", 14, true, 0, "NFE|7|41"},
        {"sem validade fiscal", "", 16, false, 0, "ROM|X|1"},
        {"sem validade fiscal e o milhao",
         "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, especie, serie, origem) VALUES (9, 1999999, 1, 'rom', 'X', 'F')",
         16, false, 0, "ROM|X|2000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            exec(c.preparo);
        abreLista();
        EXPECT_EQ(numera(c.categoria, c.comValidacao, c.servico), c.esperado);
        // A fresh database for the next case.
        lista.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(Numeracao, SpeciesSeriesAndNumberByParametersCategoryAndBillingMethod)
{
    numeraCasos();
}

// The same over the shared server: the number query calls the number routine with binds,
// whose own statement runs on the server's connection.
class NumeracaoNoServidor : public Numeracao {
protected:
    void SetUp() override
    {
        servidor = true;
        Numeracao::SetUp();
    }
};

TEST_F(NumeracaoNoServidor, SpeciesSeriesAndNumberByParametersCategoryAndBillingMethod)
{
    numeraCasos();
}

TEST_F(NumeracaoNoServidor, ACategoryWithItsOwnSeriesIsNumberedWithTheKindOfThisNote)
{
    exec("UPDATE talvo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1");
    abreLista();
    EXPECT_EQ(numera(14), "NFE|7|41");
    EXPECT_EQ(numera(18, true, 1), "NFSE|S1|1");
    EXPECT_EQ(numera(10), "NF|1|151");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Numeracao, ACategoryWithItsOwnSeriesIsNumberedWithTheKindOfThisNote)
{
    exec("UPDATE talvo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1");
    abreLista();
    // The first numbering of the window's life: a kind is given all the same.
    EXPECT_EQ(numera(14), "NFE|7|41");
    // A service note asks for kind NFS; the next note of the own series still counts
    // the outgoing notes (NS), not the service notes.
    EXPECT_EQ(numera(18, true, 1), "NFSE|S1|1");
    EXPECT_EQ(numera(14), "NFE|7|41");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Numeracao, AMeatPackerWithoutSeriesInItsParametersIsRefused)
{
    exec("UPDATE talvo_ven.parametros SET serie = NULL WHERE codigo_empresa = 1");
    abreLista();
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(numera(10), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              erro("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 1."));
    lista->Q_Nota_Saida->Cancel();
}

} // namespace
} // namespace talvo::test
