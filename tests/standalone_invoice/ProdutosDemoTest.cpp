// Every product the demo's item search offers is billed: chosen for a new item of the
// demo's open stand-alone notes (two categories, customers of two regions) and posted as
// an item of the demo's invoiced notes (customers of two regions), no one refused.

#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "tests/invoicing/FreteFixture.h"

namespace talvo::test {
namespace {

class ProdutosDemo : public FreteFixture {
protected:
    // The codes the product search lists: every product whose description matches.
    QStringList produtosDaPesquisa()
    {
        return rows(QStringLiteral("SELECT /*PRG# 4489*/ codigo_produto FROM talvo_ven.produto WHERE descricao LIKE '%' "
                                   "ORDER BY codigo_produto"))
            .split(u';');
    }

    // What each refusal said, "product on note: message".
    static QString recusas(const ui::testing::ScriptedAnswerer& respostas, std::size_t desde, const QString& onde)
    {
        QStringList r;
        for (std::size_t i = desde; i < respostas.messages().size(); ++i)
            r << onde + QStringLiteral(": ") + respostas.messages()[i].text;
        return r.join(u'\n');
    }
};

TEST_F(ProdutosDemo, EveryProductOfTheSearchIsAcceptedOnAStandaloneNote)
{
    const QStringList produtos = produtosDaPesquisa();
    ASSERT_GT(produtos.size(), 10);
    ui::testing::ScriptedAnswerer respostas;
    standalone_invoice::TF_Nota_Avulsa lista;
    for (auto* c : lista.caixasSituacao())
        c->setChecked(true);
    lista.FormShow(&lista);
    auto* editor = lista.F_Nota_Avulsa_Detalhe;
    QStringList falhas;
    // 101 and 102: sales of category 10 to customers in SP and MS; 108: an export (11).
    for (int nota : {101, 102, 108}) {
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
        editor->MainTable = lista.Q_Nota_Saida;
        editor->FormShow(editor);
        lista.Q_Nota_Saida->Cancel();
        auto* item = editor->F_Nota_Avulsa_Detalhe_Item;
        item->MainTable = editor->Q_Item_Servico;
        for (const QString& produto : produtos) {
            const std::size_t antes = respostas.messages().size();
            editor->Q_Item_Servico->Append();
            item->FormShow(item);
            item->MainTable->FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("P"));
            item->DBEdit9Enter(item->DBEdit9);
            item->MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(produto);
            const QString onde = produto + QStringLiteral(" na nota ") + QString::number(nota);
            try {
                item->DBEdit9Exit(item->DBEdit9);
                if (item->MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString().isEmpty())
                    falhas << onde + QStringLiteral(": sem unidade");
            } catch (const ui::SilentAbort&) {
                falhas << onde + QStringLiteral(": recusado");
            }
            if (respostas.messages().size() > antes)
                falhas << recusas(respostas, antes, onde);
            editor->Q_Item_Servico->Cancel();
        }
    }
    EXPECT_EQ(falhas.join(u'\n').toStdString(), "");
    EXPECT_EQ(errors, QStringList());
}

TEST_F(ProdutosDemo, EveryProductOfTheSearchIsPostedOnAnInvoicedNote)
{
    const QStringList produtos = produtosDaPesquisa();
    ui::testing::ScriptedAnswerer respostas;
    QStringList falhas;
    // Load 1's notes 1 (customer in SP) and 3 (customer in MS), category 1.
    for (int nota : {1, 3}) {
        db::Query notas;
        notas.SetDatabase(db.get());
        // The columns the invoiced-notes list hands the editor.
        notas.SQL().setLines({
            QStringLiteral("SELECT N.*, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, CP.DESCRICAO DESCRICAO_CATEGORIA,"),
            QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, CAST(NULL AS NUMBER) CODIGO_NATUREZA_OPERACAO,"),
            QStringLiteral("       CAST(NULL AS VARCHAR2(60)) DESCRICAO_NATUREZA_OPERACAO"),
            QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C,"),
            QStringLiteral("       TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_VEN.TRANSPORTADORA T"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO"),
            QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
            QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA"),
        });
        notas.SetCachedUpdates(true);
        db::UpdateSQL nenhuma;
        nenhuma.ModifySQL().setLines({QStringLiteral("SELECT 1 FROM DUAL")});
        notas.SetUpdateObject(&nenhuma);
        notas.ParamByName(QStringLiteral("nota"))->SetAsFloat(nota);
        notas.Open();
        invoicing::CargaNotaSaida carga;
        carga.Q_Nota_Fiscal = &notas;
        carga.sequencial_romaneio = notas.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        carga.codigo_empresa = 1;
        invoicing::TF_Faturamento_Nota_Saida editor(nullptr, carga);
        notas.Edit();
        editor.FormShow(&editor);
        db::Query& itens = *editor.Q_Item_Saida;
        for (const QString& produto : produtos) {
            const std::size_t antes = respostas.messages().size();
            const QString onde = produto + QStringLiteral(" na nota ") + QString::number(nota);
            itens.Append();
            itens.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(produto);
            itens.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(1);
            try {
                itens.Post();
                if (itens.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->IsNull())
                    falhas << onde + QStringLiteral(": sem natureza de operação");
                itens.Delete();
            } catch (const ui::SilentAbort&) {
                falhas << onde + QStringLiteral(": recusado");
                itens.Cancel();
            } catch (const std::exception& e) {
                falhas << onde + QStringLiteral(": ") + QString::fromUtf8(e.what());
                itens.Cancel();
            }
            if (respostas.messages().size() > antes)
                falhas << recusas(respostas, antes, onde);
        }
        itens.CancelUpdates();
        notas.Cancel();
    }
    EXPECT_EQ(falhas.join(u'\n').toStdString(), "");
    if (db->InTransaction())
        db->Rollback();
}

} // namespace
} // namespace talvo::test
