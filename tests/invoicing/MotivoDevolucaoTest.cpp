// The return-reason list and editor over a handful of reasons.

#include "invoicing/U_MotivoDevolucao.h"
#include "invoicing/U_MotivoDevolucaoDetalhe.h"
#include "tests/framework_lists/ListsFixture.h"

#include <QDir>
#include <QTest>

namespace talvo::test {
namespace {

using invoicing::TF_MotivoDevolucao;
using invoicing::TF_MotivoDevolucaoDetalhe;
using ui::testing::ScriptedAnswerer;

class ReturnReasons : public ListsFixture {
protected:
    void SetUp() override
    {
        ListsFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_ven.setor_ocorrencia_devolucao VALUES (1, 'COMERCIAL')",
                 "INSERT INTO talvo_ven.setor_ocorrencia_devolucao VALUES (2, 'EXPEDIÇÃO')",
                 "INSERT INTO talvo_ven.setor_ocorrencia_devolucao VALUES (3, 'QUALIDADE')",
             })
            exec(QString::fromUtf8(sql));
        motivo("PRODUTO AVARIADO NO TRANSPORTE", 0, 1, 2, 1);
        motivo("QUEBRA DE PESO NA PESAGEM", 1, 1, 2, 1);
        motivo("DESACORDO COM O PEDIDO", 0, 0, 1, 1);
        motivo("TEMPERATURA FORA DO PADRÃO", 0, 1, 3, 1);
        motivo("CLIENTE FECHADO NA ENTREGA", 0, 0, 1, 0);
        // Columns the windows never show keep what they hold.
        exec("UPDATE talvo_ven.motivo_devolucao_venda SET gera_entrada_estoque = 0, codigo_baixa_devolucao = 77 "
             "WHERE codigo_motivo_devolucao_venda = 1");
    }

    void motivo(const char* descricao, int quebra, int confirmar, int setor, int ativo)
    {
        exec(QStringLiteral("INSERT INTO talvo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, "
                            "quebra_peso, confirmar_motivo, id_setor_ocorrencia_devolucao, ativo) VALUES "
                            "(talvo_ven.sq_motivo_devolucao_venda.NEXTVAL, '%1', %2, %3, %4, %5)")
                 .arg(QString::fromUtf8(descricao))
                 .arg(quebra)
                 .arg(confirmar)
                 .arg(setor)
                 .arg(ativo));
    }

    QString tabela(const char* where = "1 = 1")
    {
        return rows(QStringLiteral("SELECT codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo, "
                                   "id_setor_ocorrencia_devolucao, ativo FROM talvo_ven.motivo_devolucao_venda WHERE %1 "
                                   "ORDER BY 1")
                        .arg(QString::fromLatin1(where)));
    }
};

TEST_F(ReturnReasons, ListShowsTheActiveReasonsWithTheirFlagsInWords)
{
    TF_MotivoDevolucao lista;
    lista.show();
    EXPECT_EQ(lista.windowTitle(), "Motivo Devolução");
    EXPECT_TRUE(lista.Q_MotivoDevolucao->SQL().Text().contains("/*PRG#5134*/"));
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "1,2,3,4");
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "DESCRICAO_QUEBRA_PESO"), "Não,Sim,Não,Não");
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "DESCRICAO_CONFIRMAR"), "Sim,Sim,Não,Sim");
    const QStringList titulos{"Código", "Descrição", "Quebra de Peso", "Confirmar Motivo"};
    for (int i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(lista.DBGrid1->Columns(i)->Title(), titulos[i]);
    lista.rdgAtivos->SetItemIndex(1);
    lista.rdgAtivosClick(lista.rdgAtivos);
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "DESCRICAO"), "CLIENTE FECHADO NA ENTREGA");
}

TEST_F(ReturnReasons, InsertTakesTheCodeFromTheSequenceAndTheDefaults)
{
    TF_MotivoDevolucao lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& e) {
        const db::Query& q = *e.MainTable;
        EXPECT_EQ(q.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")->AsInteger(), 6);
        EXPECT_EQ(q.FieldByName("ATIVO")->AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("CONFIRMAR_MOTIVO")->AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("QUEBRA_PESO")->AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("DESCRICAO_CONFIRMAR")->AsString(), "Sim");
        EXPECT_EQ(q.FieldByName("DESCRICAO_QUEBRA_PESO")->AsString(), "Não");
        EXPECT_TRUE(e.chkAtivo->isChecked());
        EXPECT_TRUE(e.chkConfirmarMotivo->isChecked());
        EXPECT_FALSE(e.chkQuebraPeso->ReadOnly());
        EXPECT_EQ(e.cmbSetorOcorrenciaDevolucao->count(), 3);
        e.MainTable->FieldByName("DESCRICAO")->SetAsString("EMBALAGEM VIOLADA");
        e.MainTable->FieldByName("ID_SETOR_OCORRENCIA_DEVOLUCAO")->SetAsInteger(2);
        e.MainTable->FieldByName("QUEBRA_PESO")->SetAsInteger(1);
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(tabela("codigo_motivo_devolucao_venda = 6"), "6|EMBALAGEM VIOLADA|1|1|2|1");
    // A reason inserted here leaves the other columns to the table's defaults.
    EXPECT_EQ(rows("SELECT gera_entrada_estoque, deduzir_cota_venda FROM talvo_ven.motivo_devolucao_venda "
                   "WHERE codigo_motivo_devolucao_venda = 6"),
              "1|0");
    ASSERT_TRUE(lista.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 6));
    EXPECT_EQ(lista.Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO")->AsString(), "Sim");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ReturnReasons, ChangeKeepsTheHiddenColumnsAndAWeightLossCannotBeLost)
{
    TF_MotivoDevolucao lista;
    lista.show();
    const struct {
        int codigo;
        bool quebraSomenteLeitura;
    } casos[] = {{1, false}, {2, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(lista.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", c.codigo));
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& e) {
            EXPECT_EQ(e.chkQuebraPeso->ReadOnly(), c.quebraSomenteLeitura);
            EXPECT_EQ(e.DBEdit2->text(), QString::number(c.codigo));
            e.MainTable->FieldByName("DESCRICAO")->SetAsString(QStringLiteral("MOTIVO %1").arg(c.codigo));
            e.MainTable->FieldByName("QUEBRA_PESO")->SetAsInteger(1);
            e.B_Grava->click();
        });
        lista.B_Altera->click();
    }
    EXPECT_EQ(tabela("codigo_motivo_devolucao_venda IN (1, 2)"), "1|MOTIVO 1|1|1|2|1;2|MOTIVO 2|1|1|2|1");
    EXPECT_EQ(rows("SELECT gera_entrada_estoque, codigo_baixa_devolucao FROM talvo_ven.motivo_devolucao_venda "
                   "WHERE codigo_motivo_devolucao_venda = 1"),
              "0|77");
}

TEST_F(ReturnReasons, AReasonMadeInactiveMovesToTheInactiveList)
{
    TF_MotivoDevolucao lista;
    lista.show();
    lista.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 3);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_MotivoDevolucaoDetalhe>([](TF_MotivoDevolucaoDetalhe& e) {
        e.chkAtivo->click();
        e.B_Grava->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "1,2,4");
    lista.rdgAtivos->SetItemIndex(1);
    lista.rdgAtivosClick(lista.rdgAtivos);
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "3,5");
}

TEST_F(ReturnReasons, DeleteAsksFirst)
{
    TF_MotivoDevolucao lista;
    lista.show();
    lista.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 4);
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrNo).answerMessage(ui::mrYes);
    lista.B_Exclui->click();
    EXPECT_EQ(tabela("codigo_motivo_devolucao_venda = 4").isEmpty(), false);
    lista.B_Exclui->click();
    EXPECT_EQ(tabela("codigo_motivo_devolucao_venda = 4"), "");
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "1,2,3");
}

TEST_F(ReturnReasons, TitleClickSortsAndTheSwitchKeepsTheSort)
{
    TF_MotivoDevolucao lista;
    lista.show();
    lista.OnCliqueTitulo(lista.DBGrid1->Columns(1));
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "3,1,2,4");
    lista.OnCliqueTitulo(lista.DBGrid1->Columns(1));
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "4,2,1,3");
    lista.rdgAtivosClick(lista.rdgAtivos);
    EXPECT_EQ(column(*lista.Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), "4,2,1,3");
}

TEST_F(ReturnReasons, WithoutTheUpdateRightTheEditorOnlyShows)
{
    direitos(0, 1, 0);
    TF_MotivoDevolucao lista;
    lista.show();
    EXPECT_EQ(lista.B_Altera->Caption(), "&Visualiza");
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_MotivoDevolucaoDetalhe>([](TF_MotivoDevolucaoDetalhe& e) {
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_FALSE(e.Grava1->Enabled());
        EXPECT_TRUE(e.B_Sair->Enabled());
        e.MainTable->FieldByName("DESCRICAO")->SetAsString("NAO GRAVA");
        e.Sair1->trigger();
    });
    lista.B_Altera->click();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(tabela("codigo_motivo_devolucao_venda = 1"), "1|PRODUTO AVARIADO NO TRANSPORTE|0|1|2|1");
}

// Pictures of the list and the editor for the documentation.
TEST_F(ReturnReasons, Screenshots)
{
    TF_MotivoDevolucao lista;
    lista.resize(640, 380);
    activate(lista);
    lista.DBGrid1->setColumnWidth(1, 300);
    lista.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 2);
    // TALVO_SCREENSHOT_DIR=<source>/docs refreshes the pictures of the documentation.
    const QString docs = qEnvironmentVariable("TALVO_SCREENSHOT_DIR", QString::fromStdString(tempDir()));
    QDir().mkpath(docs);
    EXPECT_TRUE(lista.grab().save(docs + QStringLiteral("/return-reasons-list.png")));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& e) {
        activate(e);
        EXPECT_TRUE(e.grab().save(docs + QStringLiteral("/return-reasons-editor.png")));
        e.B_Sair->click();
    });
    lista.B_Altera->click();
}

} // namespace
} // namespace talvo::test
