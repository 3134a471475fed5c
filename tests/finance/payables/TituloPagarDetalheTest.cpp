// The payable title editor in its five openings: which controls it leaves editable and
// what its save writes.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/PesquisasGlobais.h"
#include "tests/finance/payables/PayablesFixture.h"


namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using ui::testing::ScriptedAnswerer;

class PayableEditor : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        exec("INSERT INTO talvo_fis.parametro_contabil VALUES ('p$dias_emissao_titulo_avulso', 5, NULL)");
    }

    static void mostra(TF_Titulo_Pagar& l)
    {
        l.show();
        l.CheckBox2->setChecked(true);
        l.CheckBox3->setChecked(true);
        l.B_PesquisaClick(l.B_Pesquisa);
    }

    // The goods-return wizard's steps up to the insert.
    static void abreDevolucao(TF_Titulo_Pagar& l)
    {
        l.Q_Empresa->Open();
        l.Q_TituloPagar->Close();
        l.Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA"))
            ->SetValue(l.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        l.Q_TituloPagar->ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(0);
        l.Q_TituloPagar->Open();
        l.utiliza_devolucao = 1;
        l.v_EmpresaDevolucao = 1;
        l.v_ClienteDevolucao = 13;
        l.v_ValorDevolucao = 321.5;
        l.F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        l.F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        l.Q_TituloPagar->Insert();
    }

    // Which of the header and document controls take input.
    static QString editaveis(TF_Titulo_Pagar_Detalhe& e)
    {
        QStringList t;
        for (QWidget* w : std::initializer_list<QWidget*>{e.RG_Origem, e.DBEdit20, e.DBEdit13, e.DBEdit15, e.DBEdit1,
                                                           e.DBEdit2, e.DBDateEdit3, e.DBEdit7, e.dbMultaPerc, e.DBEdit10,
                                                           e.B_Grava})
            if (w->isEnabled())
                t << w->objectName();
        return t.join(u' ');
    }

    QString titulo(int chave)
    {
        return rows(QStringLiteral("SELECT numero_titulo, codigo_fornecedor, valor, multa, TO_CHAR(data_emissao, "
                                   "'DD/MM/YYYY HH24:MI'), origem FROM talvo_fin.titulo_pagar WHERE "
                                   "sequencial_titulo_pagar = %1")
                        .arg(chave));
    }

    static QString hoje() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00"); }
};

TEST_F(PayableEditor, ANewTitleOpensItsHeaderAndIsSavedAndCommitted)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(editaveis(e), "RG_Origem DBEdit20 DBEdit13 DBEdit15 DBEdit1 DBEdit2 DBDateEdit3 DBEdit7 dbMultaPerc "
                                "DBEdit10 B_Grava");
        EXPECT_TRUE(e.B_Novo->Enabled());
        EXPECT_TRUE(e.b_parcela->Enabled());
        EXPECT_FALSE(e.ItemOrigemHabilitado(QStringLiteral("A")));
        EXPECT_FALSE(e.ItemOrigemHabilitado(QStringLiteral("O")));
        EXPECT_FALSE(e.ItemOrigemHabilitado(QStringLiteral("L")));
        EXPECT_TRUE(e.ItemOrigemHabilitado(QStringLiteral("D")));
        db::Query& q = *e.MainTable;
        q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(10);
        q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->SetAsString(QStringLiteral("FAZENDA BOA VISTA"));
        q.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("NOVO-9"));
        q.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(75.3);
        q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(QDateTime(QDate::currentDate().addDays(9), QTime()));
        e.B_Grava->click();
    });
    l.B_Novo->click();
    EXPECT_EQ(titulo(50), "NOVO-9|10|75,3|0|" + hoje() + "|D");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Leaving the value of a new title converts it by today's quote of its index: a title
// in dollars (quoted 5 yesterday) is worth five times its value in reais; one in reais
// is itself. A title being changed keeps its converted values.
TEST_F(PayableEditor, TheValueOfANewTitleIsConvertedByItsIndex)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.MainTable;
        ASSERT_EQ(q.State(), db::dsInsert);
        const auto valores = [&q] {
            QStringList v;
            for (const char* c : {"VALOR_TOTAL", "VALOR_TITULO", "VALOR_ATUALIZADO", "VALOR_ABERTO"})
                v << q.FieldByName(QString::fromLatin1(c))->AsString();
            return v.join(u'|');
        };
        const struct {
            int indice;
            double valor;
            const char* esperado;  // total | title | updated | open
        } casos[] = {{2, 100, "100|500|500|100"}, {1, 80, "80|80|80|80"}};
        for (const auto& c : casos) {
            q.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsInteger(c.indice);
            q.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(c.valor);
            e.DBEdit7Exit(e.DBEdit7);
            EXPECT_EQ(valores(), QString::fromLatin1(c.esperado)) << c.indice;
        }
        q.Cancel();
        e.B_Sair->click();
    });
    l.B_Novo->click();
    // A title being changed: the value's exit converts nothing.
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.MainTable;
        ASSERT_EQ(q.State(), db::dsEdit);
        const QString antes = q.FieldByName(QStringLiteral("VALOR_TITULO"))->AsString();
        q.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsInteger(2);
        e.DBEdit7Exit(e.DBEdit7);
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TITULO"))->AsString(), antes);
        q.Cancel();
        e.B_Sair->click();
    });
    l.B_Altera->click();
}

TEST_F(PayableEditor, AChangeFromTheListLocksTheHeaderAndSavesTheRest)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        EXPECT_EQ(editaveis(e), "DBEdit13 dbMultaPerc DBEdit10 B_Grava");
        EXPECT_FALSE(e.b_parcela->isEnabled() && !e.AtivaOuDesativa);
        e.MainTable->FieldByName(QStringLiteral("MULTA"))->SetAsFloat(2);
        e.B_Grava->click();
    });
    l.B_Altera->click();
    EXPECT_EQ(titulo(1), "A-100|10|1000|2|" + QDate::currentDate().addDays(-20).toString(QStringLiteral("dd/MM/yyyy"))
                             + " 00:00|D");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An approved title of a company that keeps approved titles fixed opens for viewing
// only: whatever reaches the record, the editor writes nothing.
TEST_F(PayableEditor, AViewOnlyOpeningWritesNothing)
{
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (1, 2, 'A', 'CHEFE', SYSDATE)");
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 2");
    TF_Titulo_Pagar l;
    mostra(l);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 2));
    const QString antes = titulo(2);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.AtivaOuDesativa);
        EXPECT_EQ(e.MainTable->State(), db::dsBrowse);
        // The company follows the replication rule; nothing else takes input.
        EXPECT_EQ(editaveis(e), "DBEdit20");
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_FALSE(e.Grava1->Enabled());
        e.MainTable->Edit();
        e.MainTable->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(1);
        e.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("MUDOU"));
        e.B_GravaClick(e.B_Grava);
        e.B_NovoClick(e.B_Novo);
        e.B_Sair->click();
    });
    l.B_Altera->click();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(titulo(2), antes);
    EXPECT_FALSE(l.Q_TituloPagar->UpdatesPending());
    EXPECT_EQ(l.Q_TituloPagar->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(), "B-200");
    // The next opening is a normal one again.
    exec("UPDATE talvo_fin.parametros SET altera_titulo_pagar = 1");
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.AtivaOuDesativa);
        EXPECT_TRUE(e.B_Grava->isEnabled());
        e.B_Sair->click();
    });
    l.B_Altera->click();
}

TEST_F(PayableEditor, DeleteAsksAndRemovesTheTitle)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 5));
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrNo).answerMessage(ui::mrYes);
    l.B_Exclui->click();
    EXPECT_EQ(titulo(5).isEmpty(), false);
    l.B_Exclui->click();
    EXPECT_EQ(titulo(5), "");
    EXPECT_EQ(respostas.messages().back(),
              ui::dialogMessage(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo));
}

// The wizard's opening: company, supplier, value and emission date preset; the save
// applies the title and leaves the commit to the wizard's own work.
TEST_F(PayableEditor, TheGoodsReturnModePresetsAndSavesTheTitle)
{
    ASSERT_TRUE(TF_Titulo_Pagar::PodeGerarTituloDevolucao());
    TF_Titulo_Pagar l;
    abreDevolucao(l);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.MainTable;
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString() + "|"
                      + q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString() + "|"
                      + q.FieldByName(QStringLiteral("VALOR"))->AsString(),
                  "13|CLIENTE DEVOLVE|321,5");
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_FALSE(e.Novo1->Enabled());
        q.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("DEV-1"));
        e.B_Grava->click();
    });
    // The refresh when editing starts again marks the record changed; the close asks
    // without Cancel, and No keeps what was applied.
    respostas.answerMessage(ui::mrNo);
    l.F_Titulo_Pagar_Detalhe->ShowModal();
    EXPECT_EQ(respostas.messages(),
              std::vector<ui::Message>{ui::dialogMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                         ui::mtConfirmation, ui::mbYesNo)});
    EXPECT_EQ(l.Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsInteger(), 50);
    EXPECT_EQ(titulo(50), "DEV-1|13|321,5|0|" + hoje() + "|D");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Without the rights the wizard hears it before the return starts; an editor opened
// anyway writes nothing.
TEST_F(PayableEditor, TheGoodsReturnModeReadsTheRights)
{
    exec("INSERT INTO talvo.usuario_permissao (username, form, no_insert, no_update, no_delete) "
         "VALUES ('VENDAS', '*', 1, 0, 0)");
    const ui::Message aviso = ui::dialogMessage(
        QStringLiteral("Usuário sem permissão para incluir títulos a pagar: o título da devolução não pode ser gerado. "
                       "Verifique as permissões antes de iniciar a devolução."),
        ui::mtWarning, {ui::mbOK});
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    EXPECT_FALSE(TF_Titulo_Pagar::PodeGerarTituloDevolucao());
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{aviso});

    TF_Titulo_Pagar l;
    abreDevolucao(l);
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.B_Grava->isEnabled());
        e.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("DEV-1"));
        e.B_GravaClick(e.B_Grava);
        e.B_Sair->click();
    });
    respostas.answerMessage(ui::mrOk);
    l.F_Titulo_Pagar_Detalhe->ShowModal();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar"), "10");
}

TEST_F(PayableEditor, SavingWithoutANumberOrSpeciesIsRefused)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        e.B_Grava->click();
        e.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("X-1"));
        e.MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Clear();
        e.B_Grava->click();
        e.B_Sair->click();
    });
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk).answerMessage(ui::mrNo);
    l.B_Novo->click();
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::mtError, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                                    ui::mtError, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::mtConfirmation,
                                    ui::mbYesNoCancel)}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar"), "10");
}

// After installments were generated the list searches again for the open titles of
// every company, whatever the search held before.
TEST_F(PayableEditor, ClosingAfterInstallmentsSearchesTheListAgain)
{
    TF_Titulo_Pagar l;
    mostra(l);
    l.SelecionaEmpresa(2);
    l.ComboBox1->setCurrentIndex(9);
    l.ComboBox2->setCurrentText(QStringLiteral(">"));
    l.Word_Search->setText(QStringLiteral("650"));
    l.B_PesquisaClick(l.B_Pesquisa);
    EXPECT_EQ(keys(*l.Q_TituloPagar), "7");
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 7));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        e.gerou_parcela = 1;
        e.B_Sair->click();
    });
    l.B_Altera->click();
    EXPECT_EQ(keys(*l.Q_TituloPagar), "1,5,6,7,10");
    EXPECT_TRUE(l.Word_Search->text().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// After an occurrence changed the title in the database the record takes the stored
// values; nothing is written back and the key table stays clean.
TEST_F(PayableEditor, ReloadingTheTitleTakesTheStoredValuesAndLeavesNoRow)
{
    TF_Titulo_Pagar l;
    mostra(l);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    TF_Titulo_Pagar_Detalhe& e = *l.F_Titulo_Pagar_Detalhe;
    e.MainTable = l.Q_TituloPagar;
    const QString modifica = l.UpdateSQL1->ModifySQL().Text();
    for (int vez = 0; vez < 2; ++vez) {
        l.Q_TituloPagar->Edit();
        l.Q_TituloPagar->FieldByName(QStringLiteral("MULTA"))->SetAsFloat(9);
        exec(QStringLiteral("UPDATE talvo_fin.titulo_pagar SET abatimento = %1, data_vencimento = TRUNC(SYSDATE) + 40 "
                            "WHERE sequencial_titulo_pagar = 1")
                 .arg(10 + vez));
        e.RecarregaTitulo();
        EXPECT_EQ(l.Q_TituloPagar->FieldByName(QStringLiteral("ABATIMENTO"))->AsInteger(), 10 + vez);
        EXPECT_EQ(l.Q_TituloPagar->FieldByName(QStringLiteral("MULTA"))->AsInteger(), 0);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo.clausula_in"), "0");
    EXPECT_EQ(l.UpdateSQL1->ModifySQL().Text(), modifica);
    EXPECT_EQ(rows("SELECT multa, abatimento FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1"), "0|11");
    EXPECT_FALSE(e.DBEdit7->isEnabled());
    EXPECT_FALSE(e.RG_Origem->isEnabled());
}

// The header's supplier search offers the active suppliers that have an entity row, and
// the one chosen becomes the title's supplier with its name.
TEST_F(PayableEditor, TheSupplierSearchOffersActiveSuppliersWithAnEntity)
{
    exec("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) "
         "VALUES (14, 'TRANSPORTES SEM CADASTRO', 'SEM CADASTRO', 'A', 99)");
    // the library's look-up windows, as the frame makes them when the library starts
    framework::CriaPesquisasGlobais();
    TF_Titulo_Pagar l;
    mostra(l);
    ScriptedAnswerer respostas;
    QString oferecidos;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                oferecidos += p.Query->Fields()[1]->AsString() + u' ';
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[1]->FieldName(), 10));
            p.B_OK->click();
        });
        e.b_FornecedorClick(e.b_Fornecedor);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsInteger(), 10);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString(), "FAZENDA BOA VISTA");
        e.MainTable->Cancel();
        e.B_Sair->click();
    });
    l.B_Novo->click();
    // 11 is inactive, 14's entity does not exist
    EXPECT_EQ(oferecidos.split(u' ', Qt::SkipEmptyParts).size(), 3) << oferecidos.toStdString();
    for (const char* c : {"10", "12", "13"})
        EXPECT_TRUE(oferecidos.split(u' ').contains(QString::fromLatin1(c))) << oferecidos.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    framework::LiberaPesquisasGlobais();
}

} // namespace
} // namespace talvo::test
