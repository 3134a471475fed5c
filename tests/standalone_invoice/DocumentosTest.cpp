// The list's document operations: which documents the manager gets, the bank-slip
// options of one invoice, the trade bill's routine and the release for a new print.

#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include "edoc/U_eDoc.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/ExportTable.h"

#include <QDate>

namespace {

// A trade-bill routine of the test's own: what it reads of the print context.
QStringList duplicatasImpressas;

// Appends one entry per call in the form clause|flag|query, for example 2|0|MetodoC. The list is
// global because the routine receives nothing but the form, so a test must clear it before
// clicking.
void duplicataTeste(void* formVariable)
{
    // The argument is the address of a pointer to the form, not the form itself, hence the double
    // indirection. The cast is unchecked: any other pointer type passed here would be undefined
    // behaviour.
    auto* forma = *static_cast<talvo::plugin::PrintForm**>(formVariable);
    duplicatasImpressas << forma->field(QStringLiteral("clausula_in")).toString() + u'|'
            + (forma->field(QStringLiteral("VerificouCondEspeciais")).toBool() ? u'1' : u'0') + u'|'
            + (forma->field(QStringLiteral("sql_impressao_duplicata")).toString()
                       == forma->query(QStringLiteral("Q_Impressao_Duplicata_MetodoC"))->SQL().Text()
                   ? QStringLiteral("MetodoC")
                   : QStringLiteral("outra"));
}

} // namespace

// The name given here is the one the tests put in the configuration. Blanks around it are
// tolerated, but another case is not: the capitals version has to end in the error message.
TALVO_PRINT_EXPORT_A(ex_impressao_duplicata_teste, duplicataTeste)

namespace talvo::plugin {

const ExportTable& ownExports()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ExportTable table({TALVO_PRINT_ENTRY(ex_impressao_duplicata_teste, PrintA, duplicataTeste)});
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using ui::testing::ScriptedAnswerer;

// Records what the list asks of the manager.
struct GerenciadorGravado : edoc::IImplementsEdoc {
    // Filled by the NFSe and NFe calls alone. The other overrides are empty, so a call to one of
    // them would leave no trace here.
    QStringList chamadas;
    void parametroControleDataFaturamento(qint32, const QString&, qint32) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(qint32 chave) override { chamadas << QStringLiteral("NFSe %1").arg(chave); }
    void gerenciarOrdemCompra(qint32) override {}
    edoc::TNFe gerenciarNFe(qint32 id) override
    {
        chamadas << QStringLiteral("NFe %1").arg(id);
        // An empty result is enough, as the tests check which call was made and not what the list
        // does with the answer.
        return {};
    }
    void fncSetIdentificador(const QString&) override {}
    void fncSetEmitenteCTe(double) override {}
    db::Query* selecionarNFe() override { return nullptr; }
    db::Query* selecionarCTe() override { return nullptr; }
};

// Writes each call down in order, so a test can compare the whole sequence as one string. The list
// of steps belongs to the test and must outlive the dialog, whose ownership the factory gives
// away.
struct BoletosGravados : invoicing::DialogoBoletos {
    QStringList* passos;
    // The answer abreNotaAvulsa will give. The slip test expects the list to pass it on as the
    // first argument of habilitaData.
    bool temIndice;
    BoletosGravados(QStringList* p, bool indice) : passos(p), temIndice(indice) {}
    void setEmpresa(double empresa) override { *passos << QStringLiteral("empresa %1").arg(empresa); }
    void usaNotasMarchant() override { *passos << QStringLiteral("marchant"); }
    bool abreNotas(double romaneio) override
    {
        *passos << QStringLiteral("romaneio %1").arg(romaneio);
        return true;
    }
    bool abreNotaAvulsa(double nota) override
    {
        *passos << QStringLiteral("avulsa %1").arg(nota);
        return temIndice;
    }
    void habilitaData(bool habilita, const QDate& data) override
    {
        *passos << QStringLiteral("data %1 %2").arg(habilita).arg(data == QDate::currentDate());
    }
    void showModal() override { *passos << QStringLiteral("modal"); }
};

class Documentos : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        // Must run first: the statement below needs the database the base class prepares.
        NotaAvulsaFixture::SetUp();
        // Notes 101 and 102 have electronic documents; 103 has none.
        exec("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 900 + sequencial_nota_saida WHERE sequencial_nota_saida IN (1, 2)");
        // Lends the address of the fixture's own recorder, and the lambda captures the fixture. It
        // is valid only while this fixture exists, which is why TearDown removes it.
        edoc::criarEdocNativo = [this] { return edoc::EdocNativo{&gerenciador, nullptr, nullptr, nullptr}; };
    }
    void TearDown() override
    {
        // Both factories are global and hold references into the test that has just run; left in
        // place, a later test could call into destroyed objects.
        edoc::criarEdocNativo = nullptr;
        invoicing::fabricaBoletos() = nullptr;
        NotaAvulsaFixture::TearDown();
    }
    GerenciadorGravado gerenciador;
};

TEST_F(Documentos, TheManagerGetsTheCurrentNFeOrTheSelectedServiceDocuments)
{
    // The comparison with NFe is exact: NFE in capitals already takes the service path. On the NFe
    // path the current row's document, 901, is passed directly and nothing is stored; on the
    // other, 10 is the key under which the marked documents are stored. With no row marked the
    // manager is still called, with an empty selection.
    const struct {
        const char* especie;
        std::vector<int> marcadas;
        const char* chamada;
        const char* chave10;
    } casos[] = {
        {"NFe", {101, 102}, "NFe 901", ""},
        {"NFE", {101, 102}, "NFSe 10", "901;902"},
        {"NFSe", {102}, "NFSe 10", "902"},
        {"NFSe", {}, "NFSe 10", ""},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET especie = '%1'").arg(QString::fromLatin1(c.especie)));
        gerenciador.chamadas.clear();
        TF_Nota_Avulsa lista;
        lista.show();
        for (int numero : c.marcadas) {
            lista.Q_Nota_Saida->Locate("NOTA_SAIDA", numero);
            // Marks whichever row is current, so Locate has to come before it.
            lista.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
        // Moves back to 101 even when just 102 is marked. That row then expects 902 alone, which
        // separates the marked rows from the current one.
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
        lista.b_eDoc->click();
        EXPECT_EQ(gerenciador.chamadas.join('|'), c.chamada) << c.especie;
        EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 10 ORDER BY numero"), c.chave10) << c.especie;
        // The list is reread: back on its first row.
        EXPECT_EQ(lista.Q_Nota_Saida->FieldByName("NOTA_SAIDA")->AsInteger(), 101) << c.especie;
        // The stored selection outlives the click, so it is emptied before the next case counts
        // its rows.
        exec("DELETE FROM talvo.clausula_in");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Documentos, TheManagerIsRefusedWithoutTheCurrentRowsDocumentOrOutsideTheSystem)
{
    exec("UPDATE talvo_mat.nota_saida SET especie = 'NFSe'");
    TF_Nota_Avulsa lista;
    lista.show();
    {
        // 103 has no document although the marked 101 has one.
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
        lista.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 103);
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        lista.b_eDoc->click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
    }
    // Invoice 1 is the row numbered 101, which does have a document, so the refusal can come only
    // from its category. The list has already been loaded and must be reread to see the change.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15 WHERE sequencial_nota_saida = 1");
    lista.AtualizaListaNotas();
    lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        lista.b_eDoc->click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text.toStdString(),
                  "ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Mervane (eDoc).");
    }
    // Covers both blocks: each refusal has to come before the manager is called.
    EXPECT_TRUE(gerenciador.chamadas.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Documentos, TheSlipOptionsOpenOnTheCurrentInvoice)
{
    for (bool indice : {true, false}) {
        QStringList passos;
        // Replaced on each pass because it refers to that pass's steps and answer. The dialog
        // opens either way; the answer changes only whether the date is enabled, 1 or 0.
        invoicing::fabricaBoletos() = [&] { return std::make_unique<BoletosGravados>(&passos, indice); };
        TF_Nota_Avulsa lista;
        lista.show();
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 102);
        lista.ImprimeBoleto1->Click();
        EXPECT_EQ(passos.join('|'), indice ? "empresa 1|avulsa 2|data 1 1|modal" : "empresa 1|avulsa 2|data 0 1|modal");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Documentos, TheTradeBillRunsTheConfiguredRoutineOnTheCurrentInvoice)
{
    exec("UPDATE talvo.config_talvo SET imprime_duplicata = '  ex_impressao_duplicata_teste  '");
    duplicatasImpressas.clear();
    TF_Nota_Avulsa lista;
    lista.show();
    lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 102);
    // Set to true beforehand so that the expected 0 proves the click resets it before the routine
    // runs; starting from false would prove nothing.
    lista.F_Nota_Faturada->VerificouCondEspeciais = true;
    lista.ImprimeDuplicata1->Click();
    EXPECT_EQ(duplicatasImpressas.join(u';'), "2|0|MetodoC");
    // The 2 is the invoice's sequence, not its number 102, and is stored under key 0.
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 0"), "2");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Documentos, TheTradeBillNamesTheInvoiceUnderKeyZeroAndAMissingRoutineIsAnError)
{
    // Empty, blank, not exported, exported under another case.
    for (const char* rotina : {"NULL", "'   '", "'ex_nao_exportada'", "'EX_IMPRESSAO_DUPLICATA_TESTE'"}) {
        exec(QStringLiteral("UPDATE talvo.config_talvo SET imprime_duplicata = %1").arg(QString::fromLatin1(rotina)));
        TF_Nota_Avulsa lista;
        lista.show();
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 103);
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        lista.ImprimeDuplicata1->Click();
        ASSERT_EQ(respostas.messages().size(), 1u) << rotina;
        EXPECT_EQ(respostas.messages()[0].text, "Não foi possível executar a impressão da(s) duplicata(s)!");
        // The print context and the stored selection are checked although no routine ran: both
        // have to be filled in before the routine turns out to be missing.
        EXPECT_EQ(lista.F_Nota_Faturada->clausula_in, "3");
        EXPECT_FALSE(lista.F_Nota_Faturada->VerificouCondEspeciais);
        EXPECT_EQ(lista.F_Nota_Faturada->sql_impressao_duplicata,
                  lista.F_Nota_Faturada->query("Q_Impressao_Duplicata_MetodoC")->SQL().Text());
        // The table is not emptied between passes, so from the second one on a single 3 also shows
        // that the earlier entry under key 0 was replaced.
        EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 0"), "3");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Documentos, TheReleaseAsksAndPutsTheInvoiceBackInEmission)
{
    TF_Nota_Avulsa lista;
    for (auto* c : lista.caixasSituacao())
        c->setChecked(true);
    lista.show();
    lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 104);
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrNo);
        lista.LiberaImpressao1->Click();
        EXPECT_EQ(respostas.messages()[0].text, "Deseja liberar as Notas Selecionadas para uma nova impressão? ");
    }
    // Answering no must leave the invoice as it was. The second block relies on this, as it
    // releases the same row again.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 4"), "I");
    {
        ScriptedAnswerer respostas;
        // The answers are used in the order they are queued: yes to the question, then OK to the
        // closing message.
        respostas.answerMessage(ui::mrYes);
        respostas.answerMessage(ui::mrOk);
        lista.LiberaImpressao1->Click();
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[1].text, "Processo concluído com sucesso!");
    }
    // Reads all invoices in situation G and not just number 4, so a release that reached other
    // invoices would show up here.
    EXPECT_EQ(rows("SELECT sequencial_nota_saida || situacao FROM talvo_mat.nota_saida WHERE situacao = 'G' ORDER BY 1"),
              "3G;4G");
    // The list keeps its row, now listed as in emission.
    EXPECT_EQ(lista.Q_Nota_Saida->FieldByName("NOTA_SAIDA")->AsInteger(), 104);
    EXPECT_EQ(lista.Q_Nota_Saida->FieldByName("DESC_SITUACAO")->AsString(), "Em Emissão");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
