// The invoice layout registry over the demo database: the designer edits a stored
// template and saves it back unchanged or changed, the modified-check on close, a
// duplicate description refused, and the paper forms kept by the plug-in.

#include "invoicing/U_LayoutDesigner.h"
#include "invoicing/U_LayoutFormulariosPapel.h"
#include "invoicing/U_LayoutNotaFiscal.h"
#include "platform/report/Report.h"
#include "tests/invoicing/FreteFixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QTreeWidget>
#include <QSettings>
#include <QTemporaryDir>

namespace talvo::test {
namespace {

using namespace invoicing;

// Each test reaches the designer through the real list form and editor, then judges the result by
// what the table holds afterwards.
class LayoutNota : public FreteFixture {
protected:
    // Runs its own query, so a test compares what is stored in the table and not what the list's
    // dataset still has in memory. The row must exist, since nothing here checks for an empty
    // result.
    QByteArray guardado(int id)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(QStringLiteral("SELECT LAYOUT FROM talvo_fis.layout_nota_fiscal WHERE ID_LAYOUT_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsFloat(id);
        q.Open();
        return q.Fields()[0]->AsBytes();
    }

    // Opens the designer of layout `id` from its editor; `passo` drives it.
    void desenha(TF_LayoutNotaFiscal& lista, int id, std::function<void(TF_LayoutDesigner&)> passo)
    {
        lista.FormShow(&lista);
        // A failed ASSERT leaves only this helper. The calling test carries on with its later
        // checks although `passo` never ran.
        ASSERT_TRUE(lista.Q_Layout->Locate(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), id));
        auto* editor = lista.F_LayoutNotaFiscalDetalhe;
        editor->MainTable = lista.Q_Layout;
        // The step must be in place before the click. The tests capture locals by reference and
        // read the results as soon as this helper returns, so the designer's whole session has to
        // happen inside the click.
        editor->antesDeMostrar = std::move(passo);
        editor->B_AbrirArquivoClick();
    }
};

TEST_F(LayoutNota, TemplateGuardadoVoltaDoDesignerSemMudar)
{
    ui::testing::ScriptedAnswerer respostas;
    // The template as the engine writes it.
    report::Report lido;
    lido.loadTemplate(guardado(3201));
    // One load and save puts the template into the engine's own form. The final comparison is byte
    // for byte, so the demo row's original bytes could differ without the designer having changed
    // anything.
    const QByteArray original = lido.saveTemplate();
    exec("UPDATE talvo_fis.layout_nota_fiscal SET layout = NULL WHERE id_layout_nota_fiscal = 3201");
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(QStringLiteral("UPDATE talvo_fis.layout_nota_fiscal SET layout = :L WHERE id_layout_nota_fiscal = 3201"));
    q.ParamByName(QStringLiteral("L"))->SetValue(original);
    q.ExecSQL();
    TF_LayoutNotaFiscal lista;
    desenha(lista, 3201, [&](TF_LayoutDesigner& d) {
        EXPECT_EQ(d.ArvoreBandas->topLevelItemCount(), 4);
        // Loading the template and filling the band tree must not count as an edit. The close that
        // follows then asks nothing, which the empty message list confirms at the end.
        EXPECT_FALSE(d.Modificado());
        EXPECT_TRUE(d.close());
        // Saved on purpose, the template is the one read.
        d.OnSalvar();
    });
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(guardado(3201), original);
}

TEST_F(LayoutNota, ComponenteNovoEGuardadoAoFecharComSim)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_LayoutNotaFiscal lista;
    desenha(lista, 3201, [&](TF_LayoutDesigner& d) {
        // The band is selected with no component, which makes it the target of the next addition.
        // The field edits further down follow without another selection, so they rely on the new
        // component being the selected one.
        d.Seleciona(d.Relatorio().body.band(report::BandKind::Summary), nullptr);
        auto* c = d.AdicionaComponente(QStringLiteral("dbText"));
        // Inside the lambda this returns from the step alone, so a failure here also shows up in
        // the message count checked after it.
        ASSERT_NE(c, nullptr);
        d.EditEsquerda->setValue(20);
        d.ComboFonte->setEditText(QStringLiteral("RBpp_NotaFiscal"));
        d.ComboCampo->setEditText(QStringLiteral("PESO_LIQUIDO"));
        EXPECT_TRUE(d.Modificado());
        // Each answer is queued before the close that asks for it. Cancel keeps the designer open
        // and still modified, so the second close asks again, which makes two messages.
        respostas.answerMessage(ui::mrCancel);
        EXPECT_FALSE(d.close());
        respostas.answerMessage(ui::mrYes);
        EXPECT_TRUE(d.close());
    });
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja salvar as alterações?"));
    report::Report lido;
    lido.loadTemplate(guardado(3201));
    // The test never names the component, so this relies on the designer calling the first added
    // dbText Campo1.
    auto* campo = lido.find<report::DBText>(QStringLiteral("Campo1"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->dataSource, QStringLiteral("RBpp_NotaFiscal"));
    EXPECT_EQ(campo->field, QStringLiteral("PESO_LIQUIDO"));
    EXPECT_DOUBLE_EQ(campo->geometry.left(), 20);
    // A label that was not added here must survive, showing that the save keeps the rest of the
    // template.
    EXPECT_NE(lido.find<report::Label>(QStringLiteral("RotuloTotal")), nullptr);
}

TEST_F(LayoutNota, FecharComNaoNaoGuarda)
{
    ui::testing::ScriptedAnswerer respostas;
    // Raw bytes are enough here, without a load and save first, because answering No must leave
    // the column untouched.
    const QByteArray original = guardado(3201);
    TF_LayoutNotaFiscal lista;
    desenha(lista, 3201, [&](TF_LayoutDesigner& d) {
        d.AdicionaBanda(int(report::BandKind::Title));
        respostas.answerMessage(ui::mrNo);
        EXPECT_TRUE(d.close());
    });
    EXPECT_EQ(guardado(3201), original);
}

TEST_F(LayoutNota, LayoutNovoSemTemplateGanhaOSeuAoGuardar)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_LayoutNotaFiscal lista;
    desenha(lista, 3202, [&](TF_LayoutDesigner& d) {
        EXPECT_EQ(d.ArvoreBandas->topLevelItemCount(), 0);
        auto* banda = d.AdicionaBanda(int(report::BandKind::Detail));
        d.Seleciona(banda, nullptr);
        d.AdicionaComponente(QStringLiteral("label"));
        respostas.answerMessage(ui::mrYes);
        // The result of the close is not checked. The stored template read back below is the proof
        // that Yes saved it.
        d.close();
    });
    report::Report lido;
    lido.loadTemplate(guardado(3202));
    EXPECT_NE(lido.find<report::Label>(QStringLiteral("Rotulo1")), nullptr);
    // No step above sets a report name, so it has to be supplied on the way to being saved.
    EXPECT_EQ(lido.name, QStringLiteral("NOTA FISCAL MODELO 1"));
}

TEST_F(LayoutNota, VisualizacaoPreencheONomeDaNota)
{
    ui::testing::ScriptedAnswerer respostas;
    QString pagina;
    // The handler receives the report in place of the screen and keeps its pages as text. It is
    // static and refers to a local string, so it must be removed before this test ends or a later
    // preview would write to a dead variable.
    report::Report::setScreenHandler([&](report::Report& r) { pagina = r.generate().textDump(); });
    TF_LayoutNotaFiscal lista;
    desenha(lista, 3201, [&](TF_LayoutDesigner& d) {
        // Queued first because the preview asks for an input before it generates the report.
        respostas.answerInput(QStringLiteral("2"));
        d.Visualizar();
    });
    report::Report::setScreenHandler(nullptr);
    EXPECT_TRUE(pagina.contains(QStringLiteral("ACOUGUE BOI GORDO LTDA"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("CONTRA FILE BOVINO RESFRIADO"))) << pagina.toStdString();
    // Brazilian number format is expected, with a dot for thousands and a comma for decimals:
    // 12244.43 prints as 12.244,43.
    EXPECT_TRUE(pagina.contains(QStringLiteral("12.244,43"))) << pagina.toStdString();
}

TEST_F(LayoutNota, DescricaoRepetidaERecusada)
{
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    // The last argument is the layout being edited, whose own row does not count as a duplicate.
    // The same text is refused for 3202 but accepted for 3201, and only the refusal shows a
    // message, so one queued answer is enough.
    EXPECT_FALSE(DescricaoLayoutLivre(*db, QStringLiteral("DANFE SIMPLIFICADO"), 3202));
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Já existe um layout com a descrição DANFE SIMPLIFICADO! Por favor, verifique!"));
    EXPECT_TRUE(DescricaoLayoutLivre(*db, QStringLiteral("DANFE SIMPLIFICADO"), 3201));
    EXPECT_TRUE(DescricaoLayoutLivre(*db, QStringLiteral("OUTRO"), 3202));
}

TEST_F(LayoutNota, EditorNaoGravaLayoutComDescricaoDeOutro)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_LayoutNotaFiscal lista;
    lista.FormShow(&lista);
    auto* editor = lista.F_LayoutNotaFiscalDetalhe;
    editor->MainTable = lista.Q_Layout;
    lista.Q_Layout->Append();
    lista.Q_Layout->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DANFE SIMPLIFICADO"));
    respostas.answerMessage(ui::mrOk);
    // The message has already told the user, so the save is stopped by a silent exception. The
    // appended record stays in edit, which lets the test correct the description and save again
    // without a new Append.
    EXPECT_THROW(editor->Grava(), ui::SilentAbort);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_fis.layout_nota_fiscal WHERE descricao = 'DANFE SIMPLIFICADO'")),
              QStringLiteral("1"));
    lista.Q_Layout->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DANFE PAISAGEM"));
    editor->Grava();
    // Only the description was set, so the key 3300 is assigned by the program. The helper joins
    // the columns with a bar.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM talvo_fis.layout_nota_fiscal "
                                  "WHERE descricao = 'DANFE PAISAGEM'")),
              QStringLiteral("3300|DANFE PAISAGEM"));
}

TEST_F(LayoutNota, DescricaoVaziaNaoAbreODesigner)
{
    ui::testing::ScriptedAnswerer respostas;
    // Inserted by SQL, before the list is shown, so that the row with no description can be
    // located there.
    exec("INSERT INTO talvo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (9001, NULL)");
    TF_LayoutNotaFiscal lista;
    bool aberto = false;
    respostas.answerMessage(ui::mrOk);
    desenha(lista, 9001, [&](TF_LayoutDesigner&) { aberto = true; });
    // The step is the only code that sets the flag, so false means the designer never reached it.
    EXPECT_FALSE(aberto);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"));
}

TEST(FormulariosPapel, DefinirDuasVezesRedefine)
{
    // Declared before the settings, so it is destroyed after them and the file can still be
    // written while the directory exists.
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("formularios.ini")), QSettings::IniFormat);
    FormulariosPapel f(&s);
    f.define(QStringLiteral("Custom"), 18, 18);
    f.define(QStringLiteral("Custom"), 21, 14);
    f.define(QStringLiteral("Bobina"), 8, 30);
    // Three definitions leave two forms, because the second Custom replaces the first: 18 by 18
    // becomes 21 by 14.
    ASSERT_EQ(f.lista().size(), 2);
    EXPECT_DOUBLE_EQ(f.busca(QStringLiteral("Custom"))->largura, 21);
    EXPECT_DOUBLE_EQ(f.busca(QStringLiteral("Custom"))->altura, 14);
    f.definePadrao(QStringLiteral("Epson"), QStringLiteral("Bobina"));
    EXPECT_EQ(f.padrao(QStringLiteral("Epson")), QStringLiteral("Bobina"));
    // A printer with no default form gives an empty string, not an error or another printer's
    // form.
    EXPECT_EQ(f.padrao(QStringLiteral("Outra")), QString());
}

TEST(FormulariosPapel, SemImpressoraNadaMudaOuFalhaComOTextoDado)
{
    // Both expectations below hold only without a current printer, so the test is skipped on a
    // machine that has one.
    if (!ImpressoraAtual().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("formularios.ini")), QSettings::IniFormat);
    // Without a printer this call returns quietly and stores nothing, whereas SetFormToPrinter
    // throws. The list is read through a new object over the same settings.
    SetCustomForm(QStringLiteral("Custom"), 18, 18, &s);
    EXPECT_TRUE(FormulariosPapel(&s).lista().isEmpty());
    try {
        SetFormToPrinter(QStringLiteral("Custom"), &s);
        // Reached only if nothing was thrown. It records a failure without throwing, so the
        // handler below does not catch it.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "OpenPrinter() failed.");
    }
}

} // namespace
} // namespace talvo::test
