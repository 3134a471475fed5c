// The observation editor: where each kind writes, the question for several documents
// (No by default), the read-only memo of a cancelled document, and one transaction.

#include "edoc/U_eDocObservacao.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "platform/dataaware/DBControls.h"
#include "platform/db/DbError.h"
#include "platform/db/UpdateSQL.h"

#include <QTextCursor>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The calling window: its chosen NF-e and CT-e.
class TelaSelecao : public IImplementsEdoc {
public:
    db::Query* nfe = nullptr;
    db::Query* cte = nullptr;
    void parametroControleDataFaturamento(qint32, const QString&, qint32) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(qint32) override {}
    void gerenciarOrdemCompra(qint32) override {}
    TNFe gerenciarNFe(qint32) override { return {}; }
    void fncSetIdentificador(const QString&) override {}
    void fncSetEmitenteCTe(double) override {}
    db::Query* selecionarNFe() override { return nfe; }
    db::Query* selecionarCTe() override { return cte; }
};

class Observacao : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        texto.reset();
        nfe.reset();
        cte.reset();
        EdocDialogFixture::SetUp();
        for (int id : {11, 12, 13, 14}) {
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal,"
                                   " observacoes_corpo) VALUES (%1, 1, %1, 'antes')").arg(id));
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, "
                                   "observacoes_adicionais) VALUES (%1, %1, 'antes')").arg(id));
            executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, observacoes_gerais) VALUES (%1, 'antes')").arg(id));
            executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, informacao_complementar) VALUES (%1, 'antes')").arg(id));
        }
        // As the windows hold it: cached, with an update object.
        texto = std::make_unique<db::Query>();
        texto->SetDatabase(db.get());
        texto->SQL().setLines({QStringLiteral("SELECT 'x' TIPO, 'antes' OBSERVACOES, 12 ID_MDFE FROM dual")});
        texto->SetUpdateObject(new db::UpdateSQL(texto.get()));
        texto->SetCachedUpdates(true);
        texto->Open();
    }

    // The chosen rows: 11..10+n; 14 is never chosen.
    void escolher(int n)
    {
        QStringList ids;
        for (int i = 0; i < n; ++i)
            ids << QString::number(11 + i);
        const QString in = ids.join(QLatin1Char(','));
        nfe = consulta(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE id_nota_fiscal IN (%1)"
                                      " ORDER BY id_nota_fiscal").arg(in));
        cte = consulta(QStringLiteral("SELECT id_cte FROM talvo_fis.cte WHERE id_cte IN (%1) ORDER BY id_cte").arg(in));
        tela.nfe = nfe.get();
        tela.cte = cte.get();
    }

    // Shows the editor for `tipo`, types `novo` at the end of the memo and saves.
    void gravar(const QString& tipo, const QString& situacao, const QString& novo, std::vector<int> botoes = {})
    {
        TF_eDocObservacao editor;
        editor.prc_set_situacaoDocumento(situacao);
        editor.prc_set_tipoObservacao(tipo);
        editor.prc_set_database(db.get());
        editor.prc_set_dsObservacoes(texto.get());
        editor.prc_set_telaEdoc(&tela);
        respostas.driveModal<TF_eDocObservacao>([&](TF_eDocObservacao& w) {
            readOnly = w.DBMemo1->ReadOnly() && w.DBMemo1->isReadOnly();
            w.DBMemo1->setPlainText(novo);
            w.B_Grava->Click();
        });
        for (int b : botoes)
            respostas.answerMessage(b);
        editor.ShowModal();
    }

    QString de(const QString& tabela, const QString& coluna, const QString& chave, int id)
    {
        return valor(QStringLiteral("SELECT %2 FROM %1 WHERE %3 = %4").arg(tabela, coluna, chave).arg(id)).toString();
    }

    QStringList todos(const QString& tabela, const QString& coluna, const QString& chave)
    {
        QStringList r;
        for (int id : {11, 12, 13, 14})
            r << de(tabela, coluna, chave, id);
        return r;
    }

    ui::testing::ScriptedAnswerer respostas;
    TelaSelecao tela;
    std::unique_ptr<db::Query> texto, nfe, cte;
    bool readOnly = false;
};

const QString kPerguntaNFe = QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada "
                                            "em todas NFe´s selecionadas.\rCofirma a operação?");

TEST_F(Observacao, EachKindWritesItsOwnTableForTheChosenDocumentsOnly)
{
    struct Caso {
        QString tipo, tabela, coluna, chave;
        QStringList esperado;
    };
    const QStringList dois{QStringLiteral("depois"), QStringLiteral("depois"), QStringLiteral("antes"),
                           QStringLiteral("antes")};
    const std::vector<Caso> casos{
        {QStringLiteral("ns"), QStringLiteral("talvo_mat.nota_saida"), QStringLiteral("observacoes_corpo"),
         QStringLiteral("id_nota_fiscal"), dois},
        {QStringLiteral("ne"), QStringLiteral("talvo_mat.nota_entrada"), QStringLiteral("observacoes_adicionais"),
         QStringLiteral("id_nota_fiscal"), dois},
        {QStringLiteral("ct"), QStringLiteral("talvo_fis.cte"), QStringLiteral("observacoes_gerais"),
         QStringLiteral("id_cte"), dois},
        // The manifest of the text's row only, whatever is chosen.
        {QStringLiteral("mdf"), QStringLiteral("talvo_fis.mdfe"), QStringLiteral("informacao_complementar"),
         QStringLiteral("id_mdfe"),
         {QStringLiteral("antes"), QStringLiteral("depois"), QStringLiteral("antes"), QStringLiteral("antes")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        for (const Caso& o : casos)
            executa(QStringLiteral("UPDATE %1 SET %2 = 'antes'").arg(o.tabela, o.coluna));
        escolher(2);
        const bool pergunta = c.tipo != QLatin1String("mdf");
        gravar(c.tipo, QStringLiteral("D"), QStringLiteral("depois"),
               pergunta ? std::vector<int>{ui::mrYes} : std::vector<int>{});
        EXPECT_EQ(todos(c.tabela, c.coluna, c.chave), c.esperado);
        // Nothing else of the other kinds moved.
        for (const Caso& o : casos)
            if (o.tipo != c.tipo)
                EXPECT_EQ(todos(o.tabela, o.coluna, o.chave).count(QStringLiteral("antes")), 4) << o.tipo.toStdString();
        EXPECT_FALSE(db->InTransaction());
    }
    const auto& m = respostas.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].text, kPerguntaNFe);
    EXPECT_EQ(m[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(m[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(m[0].defaultButton, ui::mbNo);
    EXPECT_EQ(m[2].text, QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada "
                                        "em todas CTe´s selecionadas.\rCofirma a operação?"));
}

TEST_F(Observacao, OneDocumentIsWrittenWithoutAQuestion)
{
    escolher(1);
    gravar(QStringLiteral("ns"), QStringLiteral("D"), QStringLiteral("depois"));
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(todos(QStringLiteral("talvo_mat.nota_saida"), QStringLiteral("observacoes_corpo"),
                    QStringLiteral("id_nota_fiscal")),
              (QStringList{QStringLiteral("depois"), QStringLiteral("antes"), QStringLiteral("antes"),
                           QStringLiteral("antes")}));
}

TEST_F(Observacao, ThreeDocumentsAnsweredNoWriteNothing)
{
    escolher(3);
    gravar(QStringLiteral("ns"), QStringLiteral("D"), QStringLiteral("depois"), {ui::mrNo});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, kPerguntaNFe);
    EXPECT_EQ(todos(QStringLiteral("talvo_mat.nota_saida"), QStringLiteral("observacoes_corpo"),
                    QStringLiteral("id_nota_fiscal")).count(QStringLiteral("antes")), 4);
    EXPECT_EQ(respostas.pendingSteps(), 0u);
}

TEST_F(Observacao, CancelledDocumentHasAReadOnlyMemo)
{
    escolher(1);
    gravar(QStringLiteral("ns"), QStringLiteral("C"), QStringLiteral("depois"));
    EXPECT_TRUE(readOnly);
    gravar(QStringLiteral("ns"), QStringLiteral("A"), QStringLiteral("depois"));
    EXPECT_FALSE(readOnly);
}

TEST_F(Observacao, FailureOnTheSecondRowLeavesAllUnchanged)
{
    escolher(3);
    // Reaching the second chosen note fails, after the first was written.
    nfe->AfterScroll = [](db::DataSet& d) {
        if (d.RecNo() == 2 && d.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger() == 12)
            throw db::DatabaseError(QStringLiteral("ORA-00054: recurso ocupado"));
    };
    gravar(QStringLiteral("ns"), QStringLiteral("D"), QStringLiteral("depois"), {ui::mrYes, ui::mrOk});
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Problemas ao gravar Observações!\rORA-00054: recurso ocupado"));
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
    EXPECT_EQ(todos(QStringLiteral("talvo_mat.nota_saida"), QStringLiteral("observacoes_corpo"),
                    QStringLiteral("id_nota_fiscal")).count(QStringLiteral("antes")), 4);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Observacao, TheManagerWindowMakesThisEditor)
{
    ASSERT_TRUE(criarEditorObservacao);
    auto editor = criarEditorObservacao(nullptr);
    EXPECT_NE(dynamic_cast<TF_eDocObservacao*>(editor.get()), nullptr);
}

} // namespace
