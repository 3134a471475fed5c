/*
 * Runs the editor window of one outgoing invoice: a header above tabs for items, transport, values
 * and receivable titles. The note's row comes from the caller's query, shared with the list window
 * that CriaEditorNotaSaida receives, and the bound controls write straight into it. The
 * constructor wires queries, controls and events; FormShow then reads the business branch and
 * calculation method on which the later steps depend. Changes to discounts are applied to the
 * database before Atualiza_Totais recomputes from there, and the note stays in edit until Grava
 * saves it. Stored procedures do the tax, weight and title work, after which the affected queries
 * are opened again.
 */
#include "invoicing/U_Faturamento_Nota_Saida.h"

#include "finance/receivables/titles/JanelasVizinhas.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "invoicing/NotaFaturadaRegras.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// The query belongs to `dono` and comes back closed, with its text set but no parameter bound.
// Callers bind and open it when the note is known. An empty list of lines is accepted too:
// Q_Titulos starts that way because AbreTitulos picks its text.
db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Without a hint of its own the button shows its caption as the hint, accelerator mark included,
// since the caption is passed on as it is.
dataaware::TSpeedButton* botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica = {})
{
    return new dataaware::TSpeedButton(QString::fromLatin1(nome), legenda, dica.isEmpty() ? legenda : dica, pai);
}

// The first-generation search window over the caller's statement, answering column
// `resultado` of the chosen row, or Null.
QVariant pesquisa1(const QStringList& sql, int resultado, const std::function<void(db::Query&)>& parametros = {})
{
    // The shared search window is used when there is one and is left alive. `propria` owns a
    // window created just for this call, which is destroyed on return, after Open has given its
    // answer.
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    // A shared window may still hold the previous caller's search, so it is closed before its text
    // is replaced. The caller's parameters are bound after the new text is in place, because they
    // are parameters of that text.
    janela->Query->Close();
    janela->Query->SQL().setLines(sql);
    if (parametros)
        parametros(*janela->Query);
    // Columns count from 1: the searches here select a description first and the code second and
    // pass 2, so they get the code back.
    janela->ResultField = resultado;
    janela->WordSearch = true;
    return janela->Open();
}

// Edit is called just from a state that is neither edit nor insert, so a new row stays an insert
// and a change already under way goes on. This makes it harmless to call before each write to a
// field.
void garanteEdicao(db::DataSet& d)
{
    if (d.State() != db::dsEdit && d.State() != db::dsInsert)
        d.Edit();
}

// A column the query does not have reads as an empty string instead of failing, so a caller cannot
// tell a missing column from an empty one.
QString campo(db::DataSet& d, const char* nome)
{
    auto* f = d.FieldByName(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
}

// A missing column counts as 0, just as a stored 0 does. Callers that must tell Null from zero ask
// the field itself, as FormShow does with the payment condition.
double numero(db::DataSet& d, const char* nome)
{
    auto* f = d.FieldByName(QString::fromLatin1(nome));
    return f ? f->AsFloat() : 0.0;
}

// Columns absent from the current statement are passed over, which lets one AfterOpen handler
// serve a query whose text changes.
void formata(db::DataSet& d, const char* nome, const char* formato)
{
    if (auto* f = d.FieldByName(QString::fromLatin1(nome)))
        f->SetDisplayFormat(QString::fromLatin1(formato));
}

} // namespace

// Built in a fixed order: queries and data sources first, since the controls bind to them, then
// the controls, then the events that refer to both. Nothing is read from the database for the note
// yet; that waits for FormShow. `carga` is moved into carga_, so the body must use the member and
// not the parameter.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(QWidget* owner, CargaNotaSaida carga)
    : framework::TF_DetailGrid2(owner), carga_(std::move(carga))
{
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida"));
    SetCaption(QStringLiteral("Detalhes Nota Fiscal"));
    // The base class works on MainTable, and here that is the caller's query itself. Moving,
    // cancelling or reopening it is therefore visible in the list window too.
    MainTable = carga_.Q_Nota_Fiscal;
    DS_Nota_Fiscal = new dataaware::DataSource(this);
    DS_Nota_Fiscal->SetDataSet(carga_.Q_Nota_Fiscal);

    // The business branch is not known yet, so this is a provisional text. FormShow replaces it
    // with the one for the actual branch before the first open.
    Q_Item_Saida = novaQuery(this, "Q_Item_Saida", sqlItemSaida(false));
    Q_Item_Saida->SetCachedUpdates(true);
    Upd_Item_Saida = new db::UpdateSQL(this);
    // Parameters take their values from the columns of the same name. With cached updates a post
    // changes just the row in memory; these statements run when the updates are applied.
    Upd_Item_Saida->InsertSQL().setLines({
        QStringLiteral("insert into TALVO_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"),
        QStringLiteral("  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA,"),
        QStringLiteral("  CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)"),
        QStringLiteral("values (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,"),
        QStringLiteral("  :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS,"),
        QStringLiteral("  :ALIQUOTA_REDUCAO)"),
    });
    Upd_Item_Saida->ModifySQL().setLines({
        QStringLiteral("update TALVO_VEN.ITEM_SAIDA_PRODUTO set QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,"),
        QStringLiteral("  TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,"),
        QStringLiteral("  VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("  ALIQUOTA_ICMS = :ALIQUOTA_ICMS, ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO"),
        QStringLiteral(" where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO"),
    });
    // The OLD_ prefix stands for the value the row had when it was read, so the statement finds
    // the stored row by its original key.
    Upd_Item_Saida->DeleteSQL().setLines(
        {QStringLiteral("delete from TALVO_VEN.ITEM_SAIDA_PRODUTO where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")});
    Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
    // Masks are set again on each open, so they also apply after FormShow has exchanged the
    // statement.
    Q_Item_Saida->AfterOpen = [](db::DataSet& d) {
        formata(d, "VALOR_UNITARIO", ",0.000");
        formata(d, "QUANTIDADE", ",0.000");
        formata(d, "VALOR_TOTAL", ",0.00");
        formata(d, "DESCONTO", "0.00");
        formata(d, "VALOR_UNITARIO_PAUTA", "0.000");
    };
    // The key is drawn from the sequence as soon as the row is created, not when it is posted, so
    // a row that is cancelled leaves a gap in the numbers. The note's key is copied here as well,
    // which means the note must already have one. VALOR_UNITARIO_PAUTA and the ICMS columns are
    // left unset on purpose of BeforePost, which fills them when they are Null.
    Q_Item_Saida->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
            ->SetValue(double(frame::ProximoValorSequencia(QStringLiteral("talvo_ven.sq_item_saida_produto"))));
        d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"})
            d.FieldByName(QString::fromLatin1(c))->SetValue(0);
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))->SetValue(QStringLiteral("Peso"));
        d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetValue(QStringLiteral("P"));
        // METODO_B starts items by unit instead of by weight. The description set above still
        // reads "Peso" at this moment; BeforePost derives it again from the code, so a posted row
        // with 'U' reads "Unidade".
        if (metodo_ == QLatin1String("METODO_B")) {
            d.FieldByName(QStringLiteral("PESO"))->SetValue(0);
            d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetValue(QStringLiteral("U"));
        }
    };
    // Completes the row in three steps: the product key from the typed code, the reference price,
    // then the ICMS rate, reduction and operation nature. The product key comes first because both
    // later lookups search by it. An exception or Abort in any step keeps the row from being
    // posted.
    Q_Item_Saida->BeforePost = [this](db::DataSet& d) {
        // The product by its code; a code of no product cannot be posted.
        const QVariant produto = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Produto"), QStringLiteral("Sequencial_Produto"),
                                                         QStringLiteral("Codigo_Produto"), QString(),
                                                         d.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->Value());
        if (produto.isNull())
            throw std::runtime_error("Produto não encontrado: " + campo(d, "CODIGO_PRODUTO").toStdString());
        d.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(produto);
        // The description always follows the code at this point: 'U' gives "Unidade" and any other
        // value, an empty one included, gives "Peso".
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))
            ->SetValue(campo(d, "TIPO_UNIDADE_MEDIDA") == QLatin1String("U") ? QStringLiteral("Unidade") : QStringLiteral("Peso"));
        // Looked up just while Null, so a value already present, 0 included, is kept. When the
        // reference price table has no positive price for the product, 0 is stored, and a later
        // post of the same row then finds a value and does not search again.
        if (d.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"))->IsNull()) {
            db::Query p;
            p.SetDatabase(&frame::Data_Base());
            p.SQL().setLines({QStringLiteral("SELECT I.PRECO FROM TALVO_VEN.ITEM_PRECO I, TALVO.CONFIG_TALVO C"),
                              QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = :produto AND I.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA"),
                              QStringLiteral("   AND I.PRECO > 0")});
            p.ParamByName(QStringLiteral("produto"))->SetValue(produto);
            p.Open();
            d.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"))->SetValue(p.IsEmpty() ? QVariant(0) : p.Fields()[0]->Value());
        }
        // The three ICMS columns stand or fall together because they come from one row of the tax
        // group. With a rate of 18 and a nature filled in but no reduction, this test fails and
        // all three are overwritten below with the group's values.
        if (!d.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->IsNull()
            && !d.FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->IsNull()
            && !d.FieldByName(QStringLiteral("ALIQUOTA_REDUCAO"))->IsNull())
            return;
        db::Query g;
        g.SetDatabase(&frame::Data_Base());
        // The row is found by four things: the product's ICMS group, the note's order category,
        // the note's customer and the region of that customer's state. The note therefore needs
        // its customer and category before an item can be completed. A Null rate or reduction is
        // read as 0, which also satisfies the Null test on the next post.
        g.SQL().setLines({
            QStringLiteral("SELECT NVL(IG.ALIQUOTA, 0) ALIQUOTA_ICMS, NVL(IG.REDUCAO, 0) ALIQUOTA_REDUCAO, IG.CODIGO_NATUREZA_OPERACAO"),
            QStringLiteral("  FROM TALVO_VEN.ITEM_GRUPO_ICMS IG, TALVO_VEN.PRODUTO P, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E"),
            QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :produto AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
            QStringLiteral("   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria AND C.CODIGO_CLIENTE = :cliente"),
            QStringLiteral("   AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF"),
        });
        g.ParamByName(QStringLiteral("produto"))->SetValue(produto);
        g.ParamByName(QStringLiteral("categoria"))->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value());
        g.ParamByName(QStringLiteral("cliente"))->SetValue(Nota()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        g.Open();
        if (g.IsEmpty()) {
            // The user has read the reason by the time Abort unwinds, and the unwinding is what
            // keeps the copy below from reading an empty result and the row from being posted.
            ui::MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        for (const char* c : {"ALIQUOTA_ICMS", "ALIQUOTA_REDUCAO", "CODIGO_NATUREZA_OPERACAO"})
            d.FieldByName(QString::fromLatin1(c))->SetValue(g.FieldByName(QString::fromLatin1(c))->Value());
    };
    // Each posted item leaves an audit entry with the values it was posted with. Under METODO_B
    // the weights are computed again in the database, which also closes and reopens the note's
    // query.
    Q_Item_Saida->AfterPost = [this](db::DataSet&) {
        auditoria(textoItem(QStringLiteral("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: ")), QStringLiteral("update"));
        if (metodo_ == QLatin1String("METODO_B"))
            CalculaPesoB();
    };
    // Releases the lot rows that the deleted item had taken: DISTRIBUIDO goes back to 0 and the
    // link to the item is cleared. It applies to the Frigorifico branch, and there just when
    // `marchant` is above 0 or `distribuir` is "C".
    Q_Item_Saida->AfterDelete = [this](db::DataSet&) {
        if (!Frigorifico() || !(carga_.marchant > 0 || carga_.distribuir == QLatin1String("C")))
            return;
        db::Query u;
        u.SetDatabase(&frame::Data_Base());
        u.SQL().setLines({QStringLiteral(" UPDATE TALVO_VEN.ITEM_PEDIDO_LOTE "), QStringLiteral("    SET DISTRIBUIDO = 0, "),
                          QStringLiteral("        ID_ITEM_SAIDA_PRODUTO = NULL "),
                          QStringLiteral("  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO "),
                          QStringLiteral("    AND DISTRIBUIDO = 1  ")});
        // The deleted row can no longer be read here, so the key comes from item_saida, which
        // B_ExcluiClick fills before it deletes. Another path that deletes items has to fill it as
        // well, or the wrong lots would be released.
        u.ParamByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->SetAsFloat(item_saida);
        u.ExecSQL();
    };
    DS_Item_Saida = new dataaware::DataSource(this);
    DS_Item_Saida->SetDataSet(Q_Item_Saida);

    // VALOR_TOTAL repeats the sum for the whole note on each row, not a running figure: discounts
    // of 10 and 15 give two rows that both show 25.
    Q_Desconto_Nota = novaQuery(this, "Q_Desconto_Nota", {
        QStringLiteral("SELECT ND.ID_NOTA_SAIDA_DESCONTO, ND.SEQUENCIAL_NOTA_SAIDA, ND.TIPO, ND.VALOR,"),
        QStringLiteral("       DECODE(ND.TIPO, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca',"),
        QStringLiteral("              'SF', 'Suframa', 'IC', 'ICMS Dispensado') DESCRICAO_TIPO,"),
        QStringLiteral("       (SELECT SUM(NVL(X.VALOR, 0)) FROM TALVO_MAT.NOTA_SAIDA_DESCONTO X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO ND"),
        QStringLiteral(" WHERE ND.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY ND.ID_NOTA_SAIDA_DESCONTO"),
    });
    Q_Desconto_Nota->SetCachedUpdates(true);
    Upd_Desconto_Nota = new db::UpdateSQL(this);
    Upd_Desconto_Nota->InsertSQL().setLines(
        {QStringLiteral("insert into TALVO_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)"),
         QStringLiteral("values (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)")});
    Upd_Desconto_Nota->ModifySQL().setLines(
        {QStringLiteral("update TALVO_MAT.NOTA_SAIDA_DESCONTO set TIPO = :TIPO, VALOR = :VALOR"),
         QStringLiteral(" where ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")});
    Upd_Desconto_Nota->DeleteSQL().setLines(
        {QStringLiteral("delete from TALVO_MAT.NOTA_SAIDA_DESCONTO where ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")});
    Q_Desconto_Nota->SetUpdateObject(Upd_Desconto_Nota);
    Q_Desconto_Nota->AfterOpen = [](db::DataSet& d) {
        formata(d, "VALOR", ",0.00");
        formata(d, "VALOR_TOTAL", ",0.00");
    };
    // Code and description are set as a pair. The combo box edits the description and BeforePost
    // works out the code from it, so a new row with no description would have nothing to derive
    // its code from.
    Q_Desconto_Nota->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"))
            ->SetValue(double(frame::ProximoValorSequencia(QStringLiteral("talvo_mat.sq_nota_saida_desconto"))));
        d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        d.FieldByName(QStringLiteral("TIPO"))->SetValue(QStringLiteral("PR"));
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO"))->SetValue(QStringLiteral("Promocional"));
    };
    // A row of a type the pick list does not offer ('SF', 'IC') keeps its type.
    Q_Desconto_Nota->BeforePost = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("TIPO"))->SetValue(tipoDesconto(campo(d, "DESCRICAO_TIPO"), campo(d, "TIPO")));
    };
    // The discount is written to the database first, because the totals are computed from what is
    // stored there. Atualiza_Totais then reopens this same query, so after a post the cursor is
    // back on the first row.
    Q_Desconto_Nota->AfterPost = [this](db::DataSet&) {
        aplicaDescontos();
        Atualiza_Totais();
    };
    DS_Desconto_Nota = new dataaware::DataSource(this);
    DS_Desconto_Nota->SetDataSet(Q_Desconto_Nota);

    // The outer join keeps a tax line whose tax type is not registered; it then shows without a
    // type name instead of vanishing from the grid.
    Q_Tributacao_Saida = novaQuery(this, "Q_Tributacao_Saida", {
        QStringLiteral("SELECT T.*, TI.DESCRICAO TIPO_IMPOSTO,"),
        QStringLiteral("       DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',"),
        QStringLiteral("              5, 'Substituição') TIPO_TRIBUTACAO"),
        QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA T, TALVO_FIS.TIPO_IMPOSTO TI"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("   AND TI.CODIGO_TIPO_IMPOSTO(+) = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO"),
    });
    Q_Tributacao_Saida->AfterOpen = [](db::DataSet& d) {
        formata(d, "BASE_CALCULO", "0.00");
        formata(d, "IMPOSTO_DEBITADO", "0.00");
        formata(d, "ALIQUOTA", "0.0000");
    };
    DS_Tributacao_Saida = new dataaware::DataSource(this);
    DS_Tributacao_Saida->SetDataSet(Q_Tributacao_Saida);
    // An aggregate without grouping answers one row even for a note with no discount, and NVL
    // turns that row's Null into 0. mostraTotalDesconto can therefore read the first field
    // whenever the query is open.
    Q_Total_Desconto = novaQuery(this, "Q_Total_Desconto",
                                 {QStringLiteral("SELECT NVL(SUM(ND.VALOR),0) TOTAL_DESCONTO"),
                                  QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO ND"),
                                  QStringLiteral(" WHERE ND.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")});
    // Answers a row just when the order belongs to the given load. SaiPedido asks whether the
    // result is empty and does not look at the value.
    Q_ValidaPedido = novaQuery(this, "Q_ValidaPedido", {
        QStringLiteral("select 1 from TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R"),
        QStringLiteral(" where P.NUMERO_PEDIDO = :PEDIDO and R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        QStringLiteral("   and P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
    });
    Q_Titulos = novaQuery(this, "Q_Titulos", {});
    // ",0.00" is the fallback for the value; the grid redraws that column with the title's own
    // mask when it has one.
    Q_Titulos->AfterOpen = [](db::DataSet& d) {
        formata(d, "VALOR_RECEBIDO", "0.00");
        formata(d, "VALOR", ",0.00");
    };
    DS_Titulos = new dataaware::DataSource(this);
    DS_Titulos->SetDataSet(Q_Titulos);

    // Header.
    auto* corpo = new QWidget(this);
    auto* vertical = new QVBoxLayout(corpo);
    PanelCabecalho = new QWidget(corpo);
    auto* cab = new QGridLayout(PanelCabecalho);
    // Each field made here is bound to the note's row, so what the user types goes into the note
    // without any copying code. A width of 0 means no upper limit, for the fields that should
    // stretch.
    const auto edita = [&](QWidget* pai, const char* nome, const char* coluna, int largura = 0) {
        auto* e = new dataaware::TDBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Nota_Fiscal);
        e->SetDataField(QString::fromLatin1(coluna));
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    DBEdit1 = edita(PanelCabecalho, "DBEdit1", "NOTA_SAIDA", 90);
    DBEdit2 = edita(PanelCabecalho, "DBEdit2", "ESPECIE", 50);
    DBEdit3 = edita(PanelCabecalho, "DBEdit3", "SERIE", 40);
    DBEdit6 = edita(PanelCabecalho, "DBEdit6", "DATA_EMISSAO", 90);
    DBEdit7 = edita(PanelCabecalho, "DBEdit7", "DATA_SAIDA", 90);
    DBEdit4 = edita(PanelCabecalho, "DBEdit4", "NUMERO_PEDIDO", 90);
    b_pedido = botao(PanelCabecalho, "b_pedido", QStringLiteral("..."), QStringLiteral("Pesquisa Pedido (F3)"));
    DBEdit5 = edita(PanelCabecalho, "DBEdit5", "CODIGO_CLIENTE", 70);
    b_cliente = botao(PanelCabecalho, "b_cliente", QStringLiteral("..."), QStringLiteral("Pesquisa Cliente (F3)"));
    DBEdit8 = edita(PanelCabecalho, "DBEdit8", "RAZAO_SOCIAL");
    // Names looked up from their codes: read-only through the binder, which otherwise opens
    // them whenever the note goes into edit.
    DBEdit8->SetReadOnly(true);
    DBEdit11 = edita(PanelCabecalho, "DBEdit11", "SEQUENCIAL_CATEGORIA_PEDIDO", 70);
    b_categoria = botao(PanelCabecalho, "b_categoria", QStringLiteral("..."), QStringLiteral("Pesquisa Categoria (F3)"));
    DBEdit9 = edita(PanelCabecalho, "DBEdit9", "DESCRICAO_CATEGORIA");
    DBEdit9->SetReadOnly(true);
    DBEditSeloNumero = edita(PanelCabecalho, "DBEditSeloNumero", "SELO_FISCAL_NUMERO", 90);
    DBEditSeloDigito = edita(PanelCabecalho, "DBEditSeloDigito", "SELO_FISCAL_DIGITO", 30);
    DBEditSeloSerie = edita(PanelCabecalho, "DBEditSeloSerie", "SELO_FISCAL_SERIE", 50);
    DBEditSeloSerie->SetCharCase(dataaware::ecUpperCase);
    // These two labels are kept as members, unlike the others in the header, because FormShow
    // hides them together with the fields they describe.
    LabelSelo = new QLabel(QStringLiteral("Selo Fiscal"), PanelCabecalho);
    LabelSeloSerie = new QLabel(QStringLiteral("Série"), PanelCabecalho);
    const auto rotulo = [&](const QString& t) { return new QLabel(t, PanelCabecalho); };
    cab->addWidget(rotulo(QStringLiteral("Nota Fiscal")), 0, 0);
    cab->addWidget(DBEdit1, 0, 1);
    cab->addWidget(rotulo(QStringLiteral("Espécie")), 0, 2);
    cab->addWidget(DBEdit2, 0, 3);
    cab->addWidget(rotulo(QStringLiteral("Série")), 0, 4);
    cab->addWidget(DBEdit3, 0, 5);
    cab->addWidget(rotulo(QStringLiteral("Emissão")), 0, 6);
    cab->addWidget(DBEdit6, 0, 7);
    cab->addWidget(rotulo(QStringLiteral("Saída")), 0, 8);
    cab->addWidget(DBEdit7, 0, 9);
    cab->addWidget(rotulo(QStringLiteral("Pedido")), 1, 0);
    auto* linhaPedido = new QHBoxLayout;
    linhaPedido->addWidget(DBEdit4);
    linhaPedido->addWidget(b_pedido);
    cab->addLayout(linhaPedido, 1, 1);
    cab->addWidget(rotulo(QStringLiteral("Cliente")), 1, 2);
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(DBEdit5);
    linhaCliente->addWidget(b_cliente);
    linhaCliente->addWidget(DBEdit8, 1);
    cab->addLayout(linhaCliente, 1, 3, 1, 7);
    cab->addWidget(rotulo(QStringLiteral("Categoria")), 2, 0);
    auto* linhaCategoria = new QHBoxLayout;
    linhaCategoria->addWidget(DBEdit11);
    linhaCategoria->addWidget(b_categoria);
    linhaCategoria->addWidget(DBEdit9, 1);
    cab->addLayout(linhaCategoria, 2, 1, 1, 9);
    cab->addWidget(LabelSelo, 3, 0);
    auto* linhaSelo = new QHBoxLayout;
    linhaSelo->addWidget(DBEditSeloNumero);
    linhaSelo->addWidget(DBEditSeloDigito);
    linhaSelo->addWidget(LabelSeloSerie);
    linhaSelo->addWidget(DBEditSeloSerie);
    linhaSelo->addStretch(1);
    cab->addLayout(linhaSelo, 3, 1, 1, 9);
    vertical->addWidget(PanelCabecalho);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    vertical->addWidget(PageControl1, 1);

    // Items tab.
    TabItens = new QWidget(PageControl1);
    TabItens->setObjectName(QStringLiteral("TabItens"));
    auto* itens = new QVBoxLayout(TabItens);
    DBGrid1 = new dataaware::TDBGrid(TabItens);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Item_Saida);
    // Items are not edited in the grid. Adding, changing and deleting go through the item window,
    // which is followed by new totals.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto")},
                         {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição")},
                         {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde")},
                         {QStringLiteral("PESO"), QStringLiteral("Peso")},
                         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Unidade")},
                         {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Unitário")},
                         {QStringLiteral("VALOR_UNITARIO_PAUTA"), QStringLiteral("Valor Unit. Pauta")},
                         {QStringLiteral("DESCONTO"), QStringLiteral("Desc. (%)")},
                         {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")}});
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { framework::OrdenaPesquisaPorColuna(DBGrid1, c); };
    // The double click obeys the button's state, because DesabilitaAlteracoes locks the window by
    // disabling buttons. Calling the handler without this test would open a way around the lock.
    DBGrid1->OnDblClick = [this](QObject*) {
        if (B_Modifica->isEnabled())
            B_ModificaClick();
    };
    itens->addWidget(DBGrid1, 1);
    PanelItens = new QWidget(TabItens);
    auto* botoesItens = new QHBoxLayout(PanelItens);
    botoesItens->setContentsMargins(0, 0, 0, 0);
    B_Adiciona = botao(PanelItens, "B_Adiciona", QStringLiteral("&Adiciona"));
    B_Modifica = botao(PanelItens, "B_Modifica", QStringLiteral("&Modifica"));
    B_Exclui = botao(PanelItens, "B_Exclui", QStringLiteral("&Exclui"));
    for (auto* b : {B_Adiciona, B_Modifica, B_Exclui})
        botoesItens->addWidget(b);
    botoesItens->addStretch(1);
    itens->addWidget(PanelItens);
    auto* rotuloCorpo = new QLabel(QStringLiteral("&Observação Corpo"), TabItens);
    itens->addWidget(rotuloCorpo);
    DBMemoCorpo = new dataaware::TDBMemo(TabItens);
    rotuloCorpo->setBuddy(DBMemoCorpo);
    DBMemoCorpo->setObjectName(QStringLiteral("DBMemoCorpo"));
    DBMemoCorpo->SetDataSource(DS_Nota_Fiscal);
    DBMemoCorpo->SetDataField(QStringLiteral("OBSERVACOES_CORPO"));
    DBMemoCorpo->setMaximumHeight(60);
    itens->addWidget(DBMemoCorpo);
    PageControl1->addTab(TabItens, QStringLiteral("&Itens"));

    // Transport tab.
    TabTransporte = new QWidget(PageControl1);
    TabTransporte->setObjectName(QStringLiteral("TabTransporte"));
    auto* trans = new QGridLayout(TabTransporte);
    DBEdit12 = edita(TabTransporte, "DBEdit12", "SEQUENCIAL_TRANSPORTADORA", 70);
    b_transportadora = botao(TabTransporte, "b_transportadora", QStringLiteral("..."), QStringLiteral("Pesquisa Transportadora (F3)"));
    DBEdit13 = edita(TabTransporte, "DBEdit13", "RAZAO_SOCIAL_TRANSPORTADORA");
    DBEdit13->SetReadOnly(true);
    DBEditFrete = edita(TabTransporte, "DBEditFrete", "FRETE", 110);
    DBEditAliquotaFrete = edita(TabTransporte, "DBEditAliquotaFrete", "ALIQUOTA_FRETE", 70);
    // The captions are what the user sees; the note's column receives the value at the same
    // position, "C" for CIF and "F" for FOB. The two lists must keep the same order.
    RadioTipoFrete = new dataaware::TDBRadioGroup(TabTransporte);
    RadioTipoFrete->setObjectName(QStringLiteral("RadioTipoFrete"));
    RadioTipoFrete->setTitle(QStringLiteral("Tipo Frete"));
    RadioTipoFrete->SetItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    RadioTipoFrete->SetValues({QStringLiteral("C"), QStringLiteral("F")});
    RadioTipoFrete->SetColumns(2);
    RadioTipoFrete->SetDataSource(DS_Nota_Fiscal);
    RadioTipoFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
    DBEditEspecieVolumes = edita(TabTransporte, "DBEditEspecieVolumes", "ESPECIE_VOLUMES");
    DBEditQuantidadeVolumes = edita(TabTransporte, "DBEditQuantidadeVolumes", "QUANTIDADE_VOLUMES", 90);
    DBEditMarca = edita(TabTransporte, "DBEditMarca", "MARCA");
    DBEditPesoLiquido = edita(TabTransporte, "DBEditPesoLiquido", "PESO_LIQUIDO", 110);
    DBEditPesoBruto = edita(TabTransporte, "DBEditPesoBruto", "PESO_BRUTO", 110);
    const auto rotuloT = [&](const QString& t) { return new QLabel(t, TabTransporte); };
    trans->addWidget(rotuloT(QStringLiteral("Transportadora")), 0, 0);
    auto* linhaTransp = new QHBoxLayout;
    linhaTransp->addWidget(DBEdit12);
    linhaTransp->addWidget(b_transportadora);
    linhaTransp->addWidget(DBEdit13, 1);
    trans->addLayout(linhaTransp, 0, 1, 1, 3);
    trans->addWidget(rotuloT(QStringLiteral("Valor Frete")), 1, 0);
    trans->addWidget(DBEditFrete, 1, 1);
    trans->addWidget(rotuloT(QStringLiteral("Alíquota Frete (%)")), 1, 2);
    trans->addWidget(DBEditAliquotaFrete, 1, 3);
    trans->addWidget(RadioTipoFrete, 2, 0, 1, 2);
    trans->addWidget(rotuloT(QStringLiteral("Espécie Volumes")), 3, 0);
    trans->addWidget(DBEditEspecieVolumes, 3, 1);
    trans->addWidget(rotuloT(QStringLiteral("Quantidade")), 3, 2);
    trans->addWidget(DBEditQuantidadeVolumes, 3, 3);
    trans->addWidget(rotuloT(QStringLiteral("Marca")), 4, 0);
    trans->addWidget(DBEditMarca, 4, 1);
    trans->addWidget(rotuloT(QStringLiteral("Peso Líquido")), 5, 0);
    trans->addWidget(DBEditPesoLiquido, 5, 1);
    trans->addWidget(rotuloT(QStringLiteral("Peso Bruto")), 5, 2);
    trans->addWidget(DBEditPesoBruto, 5, 3);
    trans->setRowStretch(6, 1);
    PageControl1->addTab(TabTransporte, QStringLiteral("Trans&porte"));

    // Values tab.
    TabValores = new QWidget(PageControl1);
    TabValores->setObjectName(QStringLiteral("TabValores"));
    auto* valores = new QGridLayout(TabValores);
    auto* caixaTotais = new QGroupBox(QStringLiteral("Totais Nota"), TabValores);
    auto* totais = new QGridLayout(caixaTotais);
    // Plain labels, not bound to the note: FormShow fills them from the stored values and
    // Atualiza_Totais refreshes them after a recalculation.
    LabelProdutos = new QLabel(caixaTotais);
    LabelDescontos = new QLabel(caixaTotais);
    LabelTotal = new QLabel(caixaTotais);
    LabelProdutos->setObjectName(QStringLiteral("LabelProdutos"));
    LabelDescontos->setObjectName(QStringLiteral("LabelDescontos"));
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    totais->addWidget(new QLabel(QStringLiteral("Produtos"), caixaTotais), 0, 0);
    totais->addWidget(LabelProdutos, 0, 1, Qt::AlignRight);
    totais->addWidget(new QLabel(QStringLiteral("Descontos"), caixaTotais), 1, 0);
    totais->addWidget(LabelDescontos, 1, 1, Qt::AlignRight);
    totais->addWidget(new QLabel(QStringLiteral("Total"), caixaTotais), 2, 0);
    totais->addWidget(LabelTotal, 2, 1, Qt::AlignRight);
    caixaTotais->setMinimumWidth(220);
    valores->addWidget(caixaTotais, 0, 0);
    valores->setColumnStretch(1, 1);
    auto* caixaDescontos = new QGroupBox(QStringLiteral("Descontos"), TabValores);
    auto* descontos = new QVBoxLayout(caixaDescontos);
    DBGrid3 = new dataaware::TDBGrid(caixaDescontos);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSource(DS_Desconto_Nota);
    // The grid just chooses the discount. The combo box and the value field below it edit the row
    // the grid stands on.
    DBGrid3->SetReadOnly(true);
    DBGrid3->SetColumns({{QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo")}, {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    descontos->addWidget(DBGrid3, 1);
    auto* linhaDesconto = new QHBoxLayout;
    ComboTipoDesconto = new dataaware::TDBComboBox(caixaDescontos);
    ComboTipoDesconto->setObjectName(QStringLiteral("ComboTipoDesconto"));
    ComboTipoDesconto->SetItems({QStringLiteral("Promocional"), QStringLiteral("Especial"), QStringLiteral("Concedido"),
                                 QStringLiteral("Troca")});
    ComboTipoDesconto->SetDataSource(DS_Desconto_Nota);
    ComboTipoDesconto->SetDataField(QStringLiteral("DESCRICAO_TIPO"));
    DBEditValorDesconto = new dataaware::TDBEdit(caixaDescontos);
    DBEditValorDesconto->setObjectName(QStringLiteral("DBEditValorDesconto"));
    DBEditValorDesconto->SetDataSource(DS_Desconto_Nota);
    DBEditValorDesconto->SetDataField(QStringLiteral("VALOR"));
    linhaDesconto->addWidget(ComboTipoDesconto);
    linhaDesconto->addWidget(DBEditValorDesconto);
    descontos->addLayout(linhaDesconto);
    PanelDescontos = new QWidget(caixaDescontos);
    auto* botoesDesc = new QHBoxLayout(PanelDescontos);
    botoesDesc->setContentsMargins(0, 0, 0, 0);
    B_AdicionaDesconto = botao(PanelDescontos, "B_AdicionaDesconto", QStringLiteral("A&diciona"));
    B_ModificaDesconto = botao(PanelDescontos, "B_ModificaDesconto", QStringLiteral("Modi&fica"));
    B_ExcluiDesconto = botao(PanelDescontos, "B_ExcluiDesconto", QStringLiteral("E&xclui"));
    for (auto* b : {B_AdicionaDesconto, B_ModificaDesconto, B_ExcluiDesconto})
        botoesDesc->addWidget(b);
    botoesDesc->addStretch(1);
    descontos->addWidget(PanelDescontos);
    valores->addWidget(caixaDescontos, 0, 1);
    auto* caixaTributos = new QGroupBox(QStringLiteral("&Tributação de Impostos"), TabValores);
    auto* tributos = new QVBoxLayout(caixaTributos);
    DBGrid2 = new dataaware::TDBGrid(caixaTributos);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(DS_Tributacao_Saida);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetColumns({{QStringLiteral("TIPO_IMPOSTO"), QStringLiteral("Imposto")},
                         {QStringLiteral("TIPO_TRIBUTACAO"), QStringLiteral("Tributação")},
                         {QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("Natureza Operação")},
                         {QStringLiteral("BASE_CALCULO"), QStringLiteral("Base Cálculo")},
                         {QStringLiteral("ALIQUOTA"), QStringLiteral("Alíquota")},
                         {QStringLiteral("IMPOSTO_DEBITADO"), QStringLiteral("Valor")}});
    tributos->addWidget(DBGrid2, 1);
    auto* linhaNatureza = new QHBoxLayout;
    B_Gerar = botao(caixaTributos, "B_Gerar", QStringLiteral("Gerar"));
    // Operation nature as stored on the note. It cannot be typed; B_GerarClick fills the code and
    // its description after the taxes have been generated.
    DBEditNatureza = edita(caixaTributos, "DBEditNatureza", "CODIGO_NATUREZA_OPERACAO", 70);
    DBEditNatureza->SetReadOnly(true);
    DBEditDescricaoNatureza = edita(caixaTributos, "DBEditDescricaoNatureza", "DESCRICAO_NATUREZA_OPERACAO");
    DBEditDescricaoNatureza->SetReadOnly(true);
    linhaNatureza->addWidget(B_Gerar);
    linhaNatureza->addWidget(new QLabel(QStringLiteral("Natureza Operação"), caixaTributos));
    linhaNatureza->addWidget(DBEditNatureza);
    linhaNatureza->addWidget(DBEditDescricaoNatureza, 1);
    tributos->addLayout(linhaNatureza);
    valores->addWidget(caixaTributos, 1, 0, 1, 2);
    auto* rotuloObservacoes = new QLabel(QStringLiteral("&Observações"), TabValores);
    valores->addWidget(rotuloObservacoes, 2, 0);
    DBMemoObservacoes = new dataaware::TDBMemo(TabValores);
    rotuloObservacoes->setBuddy(DBMemoObservacoes);
    DBMemoObservacoes->setObjectName(QStringLiteral("DBMemoObservacoes"));
    DBMemoObservacoes->SetDataSource(DS_Nota_Fiscal);
    DBMemoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    DBMemoObservacoes->setMaximumHeight(60);
    valores->addWidget(DBMemoObservacoes, 3, 0, 1, 2);
    PageControl1->addTab(TabValores, QStringLiteral("&Valores"));

    // Titles tab.
    TabTitulos = new QWidget(PageControl1);
    TabTitulos->setObjectName(QStringLiteral("TabTitulos"));
    auto* titulos = new QGridLayout(TabTitulos);
    // Accepts whole numbers from 0 to 999999999, where 0 means nothing chosen: the exit handlers
    // do not look it up and the title buttons refuse it.
    const auto numerico = [&](const char* nome) {
        auto* e = new QLineEdit(TabTitulos);
        e->setObjectName(QString::fromLatin1(nome));
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setMaximumWidth(80);
        e->setText(QStringLiteral("0"));
        return e;
    };
    Edit1 = numerico("Edit1");
    Edit2 = numerico("Edit2");
    // The payment condition stays free text without a numeric validator, because its code is
    // compared and looked up as a string. Here the text "0" means none.
    Edit3 = new QLineEdit(TabTitulos);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaximumWidth(80);
    b_especie_cobranca = botao(TabTitulos, "b_especie_cobranca", QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"));
    b_agente = botao(TabTitulos, "b_agente", QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"));
    b_condicao = botao(TabTitulos, "b_condicao", QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"));
    Label24 = new QLabel(TabTitulos);
    Label25 = new QLabel(TabTitulos);
    Label27 = new QLabel(TabTitulos);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label25->setObjectName(QStringLiteral("Label25"));
    Label27->setObjectName(QStringLiteral("Label27"));
    int linha = 0;
    // The captions hold accented letters in the source's encoding, hence fromUtf8. The loop uses
    // grid rows 0 to 2 and leaves `linha` at 3.
    for (auto [texto, edit, b, l] : {std::tuple{"Espécie Cobrança", Edit1, b_especie_cobranca, Label24},
                                     std::tuple{"Agente Venda", Edit2, b_agente, Label25},
                                     std::tuple{"Condição Pagamento", Edit3, b_condicao, Label27}}) {
        titulos->addWidget(new QLabel(QString::fromUtf8(texto), TabTitulos), linha, 0);
        titulos->addWidget(edit, linha, 1);
        titulos->addWidget(b, linha, 2);
        titulos->addWidget(l, linha, 3);
        ++linha;
    }
    auto* botoesTitulos = new QHBoxLayout;
    B_GerarTitulos = botao(TabTitulos, "B_GerarTitulos", QStringLiteral("G&erar Títulos "));
    B_AdicionarTitulos = botao(TabTitulos, "B_AdicionarTitulos", QStringLiteral("Adiciona&r Títulos"));
    B_ModificarTitulos = botao(TabTitulos, "B_ModificarTitulos", QStringLiteral("&Modificar Títu&los"));
    for (auto* b : {B_GerarTitulos, B_AdicionarTitulos, B_ModificarTitulos}) {
        b->setMinimumWidth(140);
        botoesTitulos->addWidget(b);
    }
    botoesTitulos->addStretch(1);
    // The buttons take row 3, spanning all four columns, and the increment moves `linha` on, so
    // the grid below lands on row 4, the one that stretches.
    titulos->addLayout(botoesTitulos, linha++, 0, 1, 4);
    DBGrid4 = new dataaware::TDBGrid(TabTitulos);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->SetDataSource(DS_Titulos);
    DBGrid4->SetReadOnly(true);
    DBGrid4->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect);
    DBGrid4->OnDblClick = [this](QObject*) { B_ModificarTitulosClick(); };
    // The value through the title's own index mask.
    DBGrid4->OnDrawColumnCell = [](dataaware::TDrawCellInfo& info) {
        if (info.Column && info.Column->FieldName().compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0) {
            const QString mascara = info.Value(QStringLiteral("MASCARA")).toString();
            if (!mascara.isEmpty())
                info.Text = format::FormatFloat(mascara, info.Value(QStringLiteral("VALOR")).toDouble());
        }
    };
    titulos->addWidget(DBGrid4, linha, 0, 1, 4);
    titulos->setRowStretch(linha, 1);
    titulos->setColumnStretch(3, 1);
    PageControl1->addTab(TabTitulos, QStringLiteral("Tít&ulos"));

    formLayout()->addWidget(corpo, 1);
    alturaCabecalho = PanelCabecalho->sizeHint().height();

    // Events.
    DBEdit4->OnExit = [this](QObject*) { SaiPedido(); };
    DBEdit5->OnExit = [this](QObject*) { SaiCliente(); };
    DBEdit11->OnExit = [this](QObject*) { SaiCategoria(); };
    DBEdit12->OnExit = [this](QObject*) { SaiTransportadora(); };
    // Freight enters the calculation, so the totals must be redone when the user leaves it.
    DBEditFrete->OnExit = [this](QObject*) { Atualiza_Totais(); };
    DBEditAliquotaFrete->OnExit = [this](QObject*) { Atualiza_Totais(); };
    b_pedido->OnClick = [this](QObject*) { b_pedidoClick(); };
    b_cliente->OnClick = [this](QObject*) { b_clienteClick(); };
    b_categoria->OnClick = [this](QObject*) { b_categoriaClick(); };
    b_transportadora->OnClick = [this](QObject*) { b_transportadoraClick(); };
    B_Adiciona->OnClick = [this](QObject*) { B_AdicionaClick(); };
    B_Modifica->OnClick = [this](QObject*) { B_ModificaClick(); };
    B_Exclui->OnClick = [this](QObject*) { B_ExcluiClick(); };
    B_AdicionaDesconto->OnClick = [this](QObject*) { B_AdicionaDescontoClick(); };
    B_ModificaDesconto->OnClick = [this](QObject*) { B_ModificaDescontoClick(); };
    B_ExcluiDesconto->OnClick = [this](QObject*) { B_ExcluiDescontoClick(); };
    B_Gerar->OnClick = [this](QObject*) { B_GerarClick(); };
    b_especie_cobranca->OnClick = [this](QObject*) { b_especie_cobrancaClick(); };
    b_agente->OnClick = [this](QObject*) { b_agenteClick(); };
    b_condicao->OnClick = [this](QObject*) { b_condicaoClick(); };
    B_GerarTitulos->OnClick = [this](QObject*) { B_GerarTitulosClick(); };
    B_AdicionarTitulos->OnClick = [this](QObject*) { B_AdicionarTitulosClick(); };
    B_ModificarTitulos->OnClick = [this](QObject*) { B_ModificarTitulosClick(); };
    // These are plain Qt fields, so the handlers run inside a Qt signal. guarded stands between
    // them and Qt, because an exception, including the one an Abort raises, must not pass through
    // Qt's event loop.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { SaiEspecieCobranca(); }); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { SaiAgente(); }); });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { SaiCondicao(); }); });
    // The shortcut works just while its own field has the focus, which lets the same F3 key open a
    // different search in each field. The function is captured by value because the lambda
    // outlives this constructor.
    const auto f3 = [this](QWidget* w, std::function<void()> f) {
        auto* s = new QShortcut(QKeySequence(Qt::Key_F3), w, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [f] { ui::guarded(f); });
    };
    f3(DBEdit4, [this] { b_pedidoClick(); });
    f3(DBEdit5, [this] { b_clienteClick(); });
    f3(DBEdit11, [this] { b_categoriaClick(); });
    f3(DBEdit12, [this] { b_transportadoraClick(); });
    f3(Edit1, [this] { b_especie_cobrancaClick(); });
    f3(Edit2, [this] { b_agenteClick(); });
    f3(Edit3, [this] { b_condicaoClick(); });
    // The item grid's context menu runs the item buttons while they are enabled.
    Adiciona1->OnClick = [this](QObject*) {
        if (B_Adiciona->isEnabled())
            B_AdicionaClick();
    };
    Modifica1->OnClick = [this](QObject*) {
        if (B_Modifica->isEnabled())
            B_ModificaClick();
    };
    Exclui1->OnClick = [this](QObject*) {
        if (B_Exclui->isEnabled())
            B_ExcluiClick();
    };
    // Qt sends customContextMenuRequested just under this policy. For a scrolling widget the point
    // is relative to the viewport, so it is the viewport that converts it to screen coordinates.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // The discount grid's keys: Insert adds, Enter changes, Ctrl+Del deletes.
    const auto teclaDesconto = [this](const QKeySequence& tecla, dataaware::TSpeedButton* b, std::function<void()> f) {
        auto* s = new QShortcut(tecla, DBGrid3, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [b, f] {
            if (b->isEnabled())
                ui::guarded(f);
        });
    };
    teclaDesconto(QKeySequence(Qt::Key_Insert), B_AdicionaDesconto, [this] { B_AdicionaDescontoClick(); });
    teclaDesconto(QKeySequence(Qt::Key_Return), B_ModificaDesconto, [this] { B_ModificaDescontoClick(); });
    teclaDesconto(QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiDesconto, [this] { B_ExcluiDescontoClick(); });
    // Connected after the tabs were added, so the signal Qt emits for the first tab does not
    // arrive here. On each later change of tab the sum of discounts is read again; with no open
    // note there is no key to read it by, so the handler leaves at once.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        ui::guarded([this] {
            if (!Nota() || !Nota()->Active())
                return;
            Q_Total_Desconto->Close();
            Q_Total_Desconto->ParamByName(QStringLiteral("sequencial_nota_saida"))
                ->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
            Q_Total_Desconto->Open();
            mostraTotalDesconto();
        });
    });

    // One item window serves adding, changing and deleting. It is created here, after the queries,
    // and the button handlers hand it the item query each time.
    F_Faturamento_Nota_Saida_Item = new TF_Faturamento_Nota_Saida_Item(this);
    resize(900, 620);
    // The title windows accept invoiced titles while this editor exists.
    finance::Vizinhas().F_Faturamento_Nota_Saida = true;
}

// Withdraws what the constructor announced; otherwise the title windows would go on accepting
// invoiced titles after the editor is gone.
TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida()
{
    finance::Vizinhas().F_Faturamento_Nota_Saida = false;
}

namespace {

// While the title windows run from this tab they link each posted title to the note
// shown; when the invoiced-notes window has not registered itself, the editor's note
// query stands in for it.
class NotaParaTitulos {
public:
    // Keep an instance alive for as long as a title window is open. A callback already registered
    // by another window wins and is left alone; proprio_ records that this object installed its
    // own, so the destructor clears nothing it did not set.
    explicit NotaParaTitulos(db::Query* nota)
    {
        if (finance::Vizinhas().F_Nota_Faturada)
            return;
        proprio_ = true;
        // The fields are read when the title window asks, not now, so the answer follows the
        // note's current row. Just the pointer is captured, which means the query has to outlive
        // this object.
        finance::Vizinhas().F_Nota_Faturada = [nota] {
            return finance::NotaCorrente{nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat(),
                                         nota->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat()};
        };
    }
    ~NotaParaTitulos()
    {
        if (proprio_)
            finance::Vizinhas().F_Nota_Faturada = nullptr;
    }
    // A copy would share proprio_, and the first of the two to be destroyed would clear the
    // callback the other still needs.
    NotaParaTitulos(const NotaParaTitulos&) = delete;
    NotaParaTitulos& operator=(const NotaParaTitulos&) = delete;

private:
    bool proprio_ = false;
};

} // namespace

// ramo_ is loaded in FormShow, so the answer is not meaningful before that; the constructor avoids
// asking.
bool TF_Faturamento_Nota_Saida::Frigorifico() const
{
    return ramoFrigorifico(ramo_);
}

// The text is also kept in Log_Talvo, so the last entry stays available to the window after it has
// been recorded.
void TF_Faturamento_Nota_Saida::auditoria(const QString& texto, const QString& acao)
{
    Log_Talvo = texto;
    frame::GravaLogAuditoria(texto, acao, QStringLiteral("F_Faturamento_Nota_Saida"));
}

// Describes the row the item query stands on at the moment of the call. For a deletion it must be
// called beforehand, while that row can still be read. The date comes from the server, so a wrong
// clock on the workstation does not reach the audit text.
QString TF_Faturamento_Nota_Saida::textoItem(const QString& prefixo)
{
    db::Query* q = Q_Item_Saida;
    return prefixo + campo(*q, "ID_ITEM_SAIDA_PRODUTO") + QStringLiteral(" - Quantidade: ") + campo(*q, "QUANTIDADE")
        + QStringLiteral(" - Peso: ") + campo(*q, "PESO") + QStringLiteral(" - Total: ") + campo(*q, "VALOR_TOTAL")
        + QStringLiteral(" - Usuário: ") + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
        + frame::DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
}

void TF_Faturamento_Nota_Saida::EditaNota()
{
    garanteEdicao(*Nota());
}

// Puts the note's pending changes into the database before a step that refers to the stored note,
// such as adding an item or generating taxes, and then returns to edit. If the note is not being
// edited there is nothing to save and its state does not change.
void TF_Faturamento_Nota_Saida::GravaEEdita()
{
    if (Nota()->State() == db::dsEdit || Nota()->State() == db::dsInsert) {
        Grava();
        Nota()->Edit();
    }
}

// Decides whether this save may give the note another number, then leaves the saving to the base
// class, during which AntesDeAplicar reads the decision. Existing notes, and notes outside the
// Frigorifico branch, keep the number they have.
void TF_Faturamento_Nota_Saida::Grava()
{
    db::Query* nota = Nota();
    // a new note, also one whose earlier save failed and stays in the cache to be saved again
    numeraNaGravacao_ = nota && (nota->State() == db::dsInsert || nota->GetUpdateStatus() == db::usInserted)
        && Frigorifico();
    // Resets the flag on every way out, including a save that throws. If it stayed set, a later
    // save of an existing note could change its number.
    struct Volta {
        bool& numera;
        ~Volta() { numera = false; }
    } volta{numeraNaGravacao_};
    TF_DetailGrid2::Grava();
}

// The number proposed when the add started may have been taken meanwhile by another
// session: the save keeps a free one of the series. It is settled after the post, whose
// audit entry commits, and right before the note is written, under the note table's
// lock that the save's commit ends.
void TF_Faturamento_Nota_Saida::AntesDeAplicar()
{
    if (!numeraNaGravacao_)
        return;
    db::Query* nota = Nota();
    // Example: 1001 was proposed. If it is still free the answer is 1001 and nothing is touched;
    // if another session has taken it and the answer is 1002, then 1002 goes into the row below.
    // The lookup uses the note's own connection, so that its lock and the write belong to the same
    // transaction.
    const double proposto = numero(*nota, "NOTA_SAIDA");
    const double livre = numeroNotaNaGravacao(nota->database(), campo(*nota, "SERIE"), proposto,
                                              numero(*nota, "SEQUENCIAL_NOTA_SAIDA"));
    if (livre == proposto)
        return;
    // The post's checks and audit entry ran for this save: the free number goes into the
    // row without them.
    struct Devolve {
        db::Query* nota;
        db::DataSet::NotifyEvent antes, depois;
        // The handlers are put back also when Edit or Post throws. Without that the note would go
        // on without its checks and audit for as long as the query lives.
        ~Devolve()
        {
            nota->BeforePost = std::move(antes);
            nota->AfterPost = std::move(depois);
        }
    } devolve{nota, std::exchange(nota->BeforePost, nullptr), std::exchange(nota->AfterPost, nullptr)};
    nota->Edit();
    nota->FieldByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(livre);
    nota->Post();
}

// Locks the header, items, discounts and freight, and is the starting state on each showing.
// FormShow unlocks the window later if nothing of the load has been distributed. The species and
// series fields are not listed because FormShow sets them by branch. Buttons are disabled one by
// one besides their panels, since double clicks, menu entries and shortcuts test the individual
// button.
void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditFrete, DBEditAliquotaFrete, PanelItens, B_Adiciona, B_Modifica,
                                                      B_Exclui, DBEdit1, DBEdit6, DBEdit7, DBEdit4, b_pedido, DBEdit5,
                                                      b_cliente, DBEdit11, b_categoria, PanelDescontos, B_AdicionaDesconto,
                                                      B_ModificaDesconto, B_ExcluiDesconto})
        w->setEnabled(false);
}

// The query must be closed for the new key to take effect; an open one would keep showing the rows
// of the previous note.
void TF_Faturamento_Nota_Saida::abreItens()
{
    Q_Item_Saida->Close();
    Q_Item_Saida->ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    Q_Item_Saida->Open();
}

// The list and its sum are opened together with the same key, so the total on screen matches the
// rows in the grid.
void TF_Faturamento_Nota_Saida::abreDescontos()
{
    const QVariant chave = Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    Q_Desconto_Nota->Close();
    Q_Desconto_Nota->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    Q_Desconto_Nota->Open();
    Q_Total_Desconto->Close();
    Q_Total_Desconto->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    Q_Total_Desconto->Open();
}

void TF_Faturamento_Nota_Saida::abreTributacao()
{
    Q_Tributacao_Saida->Close();
    Q_Tributacao_Saida->ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    Q_Tributacao_Saida->Open();
}

// Prepares the window for the note the shared query stands on. The branch, method and account plan
// settings are read before the detail queries, because they choose the item statement, the title
// statement and a grid heading. Everything is read again on each showing, so the window can be
// used for another note.
void TF_Faturamento_Nota_Saida::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    db::Query* nota = Nota();
    ramo_ = frame::RamoAtividadeEmpresa(numero(*nota, "CODIGO_EMPRESA"));
    metodo_ = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // The statement depends on the branch, which has just become known. The text has to be set
    // while the query is closed and before abreItens binds the key.
    Q_Item_Saida->Close();
    Q_Item_Saida->SQL().setLines(sqlItemSaida(Frigorifico()));
    abreItens();
    abreTributacao();
    abreDescontos();
    AbreTitulos();
    DBEdit2->setEnabled(!Frigorifico());
    DBEdit3->setEnabled(!Frigorifico());
    // Titles defaults: the note's payment condition.
    const QVariant condicao = nota->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->Value();
    // The note holds the internal key of the condition, while Edit3 shows the code users know. The
    // key is translated to the code here, and SaiCondicao then fetches the description by that
    // code.
    if (condicao.isNull()) {
        Edit3->setText(QStringLiteral("0"));
        Label27->clear();
    } else {
        Edit3->setText(frame::BuscaCampoTabela(QStringLiteral("Talvo_Ven.Condicao_pagamento"),
                                               QStringLiteral("Codigo_Condicao_Pagamento"),
                                               QStringLiteral("Sequencial_Condicao_Pagamento"), QString(), condicao)
                           .toString());
        SaiCondicao();
    }
    // Remembers the order shown on opening, which SaiPedido compares with the field's content.
    numero_pedido = campo(*nota, "NUMERO_PEDIDO");
    PageControl1->setCurrentWidget(TabItens);
    if (carga_.marchant > 0 || carga_.distribuir == QLatin1String("C")) {
        // With no callback the count is taken as 0 and the window is unlocked. A count above 0
        // means part of the load is already distributed, so the lock set at the start stays and
        // the exit button is the control enabled here.
        const double distribuidos = carga_.distribuidos ? carga_.distribuidos() : 0;
        if (distribuidos <= 0)
            frame::HabilitaControles(this, true);
        else
            B_Sair->setEnabled(true);
    }
    // The setting belongs to the note's company. A company without a parameter row, or with a
    // Null, reads as 0 and the seal fields are hidden.
    const bool selo = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), QString(),
                                              nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value())
                          .toInt()
        == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditSeloNumero, DBEditSeloDigito, DBEditSeloSerie, LabelSelo, LabelSeloSerie})
        w->setVisible(selo);
    // Shows the stored totals without recalculating, so merely opening the window does not put the
    // note into edit.
    LabelProdutos->setText(format::FormatFloat(QStringLiteral(",0.00"), numero(*nota, "TOTAL_PRODUTOS")));
    mostraTotalDesconto();
    LabelTotal->setText(format::FormatFloat(QStringLiteral(",0.00"), numero(*nota, "VALOR_TOTAL")));
}

// The base class decides first. caNone means the window stays open, so neither the pending
// discount nor the closing callback is handled then.
void TF_Faturamento_Nota_Saida::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == framework::caNone)
        return;
    // A discount still being typed is not lost: its post writes it and recalculates the totals
    // through AfterPost. That leaves the note changed, so it is saved once more.
    if (Q_Desconto_Nota->State() == db::dsEdit || Q_Desconto_Nota->State() == db::dsInsert) {
        Q_Desconto_Nota->Post();
        EditaNota();
        Grava();
    }
    // Runs after the save, because the list window uses this to read its own totals again from the
    // database.
    if (carga_.aoFechar)
        carga_.aoFechar();
}

void TF_Faturamento_Nota_Saida::mostraTotalDesconto()
{
    LabelDescontos->setText(format::FormatFloat(
        QStringLiteral(",0.00"), Q_Total_Desconto->Active() ? Q_Total_Desconto->Fields()[0]->AsFloat() : 0.0));
}

// Recalculates from the database and writes the result into the note and the labels. Items or
// discounts that have not been applied yet do not count, while the freight and category come from
// the note's row as it is now, saved or not. The note is left in edit, so the new totals reach the
// database with the next Grava.
void TF_Faturamento_Nota_Saida::Atualiza_Totais()
{
    db::Query* nota = Nota();
    EntradaTotais e;
    e.ramo = ramo_;
    e.metodo = metodo_;
    e.sequencialNota = numero(*nota, "SEQUENCIAL_NOTA_SAIDA");
    e.frete = numero(*nota, "FRETE");
    e.sequencialCategoria = numero(*nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
    const Totais t = calculaTotais(frame::Data_Base(), e);
    // The number of volumes is the sum of the item quantities: rows of 10, 5 and 2.5 give 17.5.
    // The controls are switched off so the grid does not follow the walk, and the cursor ends on
    // the first item, not on the one selected before.
    double volumes = 0;
    if (Q_Item_Saida->Active()) {
        Q_Item_Saida->DisableControls();
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next())
            volumes += numero(*Q_Item_Saida, "QUANTIDADE");
        Q_Item_Saida->First();
        Q_Item_Saida->EnableControls();
    }
    abreDescontos();
    EditaNota();
    nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(t.nota);
    nota->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->SetAsFloat(t.produtos);
    nota->FieldByName(QStringLiteral("QUANTIDADE_VOLUMES"))->SetAsFloat(volumes);
    LabelProdutos->setText(format::FormatFloat(QStringLiteral(",0.00"), t.produtos));
    // The figure is every discount of the note, as its own query sums them: the totals
    // leave some kinds out of the note's value.
    mostraTotalDesconto();
    LabelTotal->setText(format::FormatFloat(QStringLiteral(",0.00"), t.nota));
}

// Looks at the customer currently in the note's row. With no customer the code passed is 0.
bool TF_Faturamento_Nota_Saida::ClienteBloqueado()
{
    return clienteBloqueado(frame::Data_Base(), numero(*Nota(), "CODIGO_CLIENTE"));
}

// Takes the category from the typed order. An empty order clears the category and lets the user
// choose one; a known order supplies it and locks the field; an unknown order sets it to 0 and
// leaves the field open.
void TF_Faturamento_Nota_Saida::SaiPedido()
{
    db::Query* nota = Nota();
    const QString pedido = campo(*nota, "NUMERO_PEDIDO").trimmed();
    if (pedido.isEmpty()) {
        EditaNota();
        nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(0);
        nota->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))->SetValue(QString());
        DBEdit11->setEnabled(true);
        b_categoria->setEnabled(true);
        return;
    }
    // In this branch the order must belong to the load being invoiced. The check comes before the
    // comparison with the order shown on opening, so it also covers an unchanged number.
    if (Frigorifico()) {
        Q_ValidaPedido->Close();
        Q_ValidaPedido->ParamByName(QStringLiteral("ROMANEIO"))->SetAsFloat(carga_.sequencial_romaneio);
        Q_ValidaPedido->ParamByName(QStringLiteral("PEDIDO"))->SetValue(pedido);
        Q_ValidaPedido->Open();
        if (Q_ValidaPedido->IsEmpty()) {
            ui::ShowMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
            DBEdit4->setFocus();
            // Abort stops here, before the order's key and category are written to the note.
            ui::Abort();
        }
    }
    if (pedido == numero_pedido)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The number is searched within the load's company. The outer join still answers an order
    // whose category is not registered; the description is then Null and the order counts as
    // found.
    q.SQL().setLines({QStringLiteral("SELECT P.sequencial_pedido, P.Sequencial_Categoria_Pedido, C.Descricao "),
                      QStringLiteral("  FROM TALVO_VEN.Pedido P, TALVO_VEN.Categoria_Pedido C"),
                      QStringLiteral(" WHERE P.numero_pedido = :numero_pedido"),
                      QStringLiteral("   AND P.codigo_empresa = :codigo_empresa"),
                      QStringLiteral("   AND C.Sequencial_Categoria_Pedido(+) = P.Sequencial_Categoria_Pedido")});
    q.ParamByName(QStringLiteral("numero_pedido"))->SetValue(pedido);
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(carga_.codigo_empresa);
    q.Open();
    EditaNota();
    const bool achou = !q.IsEmpty();
    nota->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(achou ? q.Fields()[0]->Value() : QVariant(0));
    nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(achou ? q.Fields()[1]->Value() : QVariant(0));
    nota->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))->SetValue(achou ? q.Fields()[2]->Value() : QVariant(QString()));
    // A category that came from the order must not be changed by hand, so the field and its search
    // button follow the same condition.
    DBEdit11->setEnabled(!achou);
    b_categoria->setEnabled(!achou);
}

// A blocked customer sends the focus back and the name is not updated. It returns instead of
// aborting, so b_clienteClick ends normally after it.
void TF_Faturamento_Nota_Saida::SaiCliente()
{
    if (ClienteBloqueado()) {
        ui::MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), ui::mtError, {ui::mbOK});
        DBEdit5->setFocus();
        return;
    }
    EditaNota();
    Nota()->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.Cliente"), QStringLiteral("Razao_Social"),
                                           QStringLiteral("Codigo_Cliente"), QString(),
                                           Nota()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()));
}

// An unregistered code makes the lookup answer Null, which clears the description instead of
// leaving the previous one beside the new code.
void TF_Faturamento_Nota_Saida::SaiCategoria()
{
    EditaNota();
    Nota()->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Categoria_Pedido"), QStringLiteral("Descricao"),
                                           QStringLiteral("Sequencial_Categoria_Pedido"), QString(),
                                           Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value()));
}

void TF_Faturamento_Nota_Saida::SaiTransportadora()
{
    EditaNota();
    Nota()->FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Transportadora"), QStringLiteral("Razao_Social"),
                                           QStringLiteral("Sequencial_Transportadora"), QString(),
                                           Nota()->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->Value()));
}

void TF_Faturamento_Nota_Saida::b_pedidoClick()
{
    // The load's key travels as a number in the statement: it is the program's own value.
    const QVariant v = PesquisaFrete(
        QStringLiteral("SELECT P.Numero_Pedido \"Número\", P.Data_Emissao \"Data Emissão\", P.Codigo_Cliente \"Cliente\", "
                       "C.Razao_Social \"Razão Social\" FROM TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C "
                       "WHERE C.Codigo_Cliente = P.Codigo_Cliente AND P.Sequencial_Romaneio = %1")
            .arg(qlonglong(carga_.sequencial_romaneio)),
        1, 3);
    if (v.isNull())
        return;
    // Setting the field from code does not count as leaving it, so SaiPedido is called by hand to
    // check the order and bring its category.
    EditaNota();
    Nota()->FieldByName(QStringLiteral("NUMERO_PEDIDO"))->SetValue(v);
    SaiPedido();
}

// Offers customers whose latest block record is not 'B'. The subquery takes the newest by date and
// then by key, and a customer with no history counts as 'D': a 'B' followed later by a 'D' is
// listed, the reverse is not.
void TF_Faturamento_Nota_Saida::b_clienteClick()
{
    QString sql = QStringLiteral("SELECT C.Nome_Fantazia \"Fantasia\", C.Razao_Social \"Razão Social\", C.Codigo_Cliente \"Código\" "
                                 "FROM TALVO_FIN.CLIENTE C WHERE NVL((SELECT H.TIPO FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H "
                                 "WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC "
                                 "FETCH FIRST 1 ROWS ONLY), 'D') <> 'B'");
    // When the note has an order, the list is narrowed to customers served by that order's
    // representative. METODO_C and notes without an order skip this condition. The key is
    // formatted as a whole number, so it cannot appear in exponent form in the statement.
    const double pedido = numero(*Nota(), "SEQUENCIAL_PEDIDO");
    if (metodo_ != QLatin1String("METODO_C") && pedido > 0)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.PEDIDO P "
                              "WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = %1 "
                              "AND CR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)")
                   .arg(qlonglong(pedido));
    const QVariant v = PesquisaFrete(sql, 3, 1);
    if (v.isNull())
        return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(v);
    SaiCliente();
}

// Choosing a category goes straight on to adding an item, which saves the note first. The category
// must be in the row by then, since completing an item searches the tax group by it. Cancelling
// the search changes nothing.
void TF_Faturamento_Nota_Saida::b_categoriaClick()
{
    const QVariant v = pesquisa1({QStringLiteral("SELECT descricao \"Descrição\", sequencial_categoria_pedido \"Código\""),
                                  QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
                                  QStringLiteral(" WHERE descricao like :wordsearch ")},
                                 2);
    if (v.isNull())
        return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(v);
    SaiCategoria();
    B_AdicionaClick();
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick()
{
    const QVariant v = pesquisa1({QStringLiteral("SELECT razao_social \"Razão Social\", sequencial_transportadora \"Código\""),
                                  QStringLiteral("  FROM TALVO_VEN.TRANSPORTADORA"),
                                  QStringLiteral(" WHERE razao_social like :wordsearch ")},
                                 2);
    if (v.isNull())
        return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetValue(v);
    SaiTransportadora();
}

// The procedure changes the stored note behind the query's back, so the row in memory is stale
// afterwards and is read again. An edit open at that moment is cancelled, since the rows are
// replaced, and Locate returns to the same note by its key.
void TF_Faturamento_Nota_Saida::CalculaPesoB()
{
    db::Query* nota = Nota();
    const QVariant chave = nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    db::Query b;
    b.SetDatabase(&frame::Data_Base());
    // The block commits by itself and so ends whatever transaction is open on this connection. Do
    // not call this method in the middle of work that may have to be rolled back.
    b.SQL().setLines({QStringLiteral("Begin "), QStringLiteral("TALVO_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); "),
                      QStringLiteral("Commit; "), QStringLiteral("End; ")});
    b.ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(chave);
    b.ExecSQL();
    if (nota->State() == db::dsEdit || nota->State() == db::dsInsert)
        nota->Cancel();
    nota->Close();
    nota->Open();
    nota->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
}

void TF_Faturamento_Nota_Saida::B_AdicionaClick()
{
    auditoria(QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") + campo(*Nota(), "NOTA_SAIDA") + QStringLiteral(" - Valor Total: ")
                  + campo(*Nota(), "VALOR_TOTAL") + QStringLiteral(" - Usuário: ") + frame::UsuarioBanco()
                  + QStringLiteral(" - Data: ") + frame::DataServidor().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("insert"));
    // Saves the note first, so that it exists in the database, with its final number, before an
    // item refers to it.
    GravaEEdita();
    db::Query* itens = Q_Item_Saida;
    F_Faturamento_Nota_Saida_Item->NovoRegistro(itens);
    Atualiza_Totais();
    if (metodo_ == QLatin1String("METODO_B"))
        CalculaPesoB();
}

// With no item there is no row to describe in the audit or to edit, hence the early return. The
// audit entry records the values before the change; the one from AfterPost records those after it.
void TF_Faturamento_Nota_Saida::B_ModificaClick()
{
    if (Q_Item_Saida->IsEmpty())
        return;
    auditoria(textoItem(QStringLiteral("(Alteração - Itens NF) - ID Item Saida Produto: ")), QStringLiteral("update"));
    db::Query* itens = Q_Item_Saida;
    F_Faturamento_Nota_Saida_Item->AlteraRegistro(itens);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick()
{
    if (Q_Item_Saida->IsEmpty())
        return;
    // The audit text and the key are both taken before the deletion, while the row can still be
    // read. AfterDelete needs item_saida to release the item's lots, so this order must be kept.
    auditoria(textoItem(QStringLiteral("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: ")), QStringLiteral("delete"));
    item_saida = numero(*Q_Item_Saida, "ID_ITEM_SAIDA_PRODUTO");
    db::Query* itens = Q_Item_Saida;
    F_Faturamento_Nota_Saida_Item->ExcluiRegistro(itens);
    Atualiza_Totais();
    if (metodo_ == QLatin1String("METODO_B"))
        CalculaPesoB();
}

// Writes the cached discounts. If a transaction is already open, the work joins it and commit or
// rollback is left to whoever started it; otherwise this method starts and ends its own.
void TF_Faturamento_Nota_Saida::aplicaDescontos()
{
    db::Database& banco = frame::Data_Base();
    const bool minha = !banco.InTransaction();
    if (minha)
        banco.StartTransaction();
    try {
        Q_Desconto_Nota->ApplyUpdates();
        if (minha)
            banco.Commit();
        // The cache is cleared after the commit. Were it cleared earlier, a failed commit would
        // lose the pending rows, which callers still need in order to cancel or retry.
        Q_Desconto_Nota->CommitUpdates();
    } catch (...) {
        if (minha && banco.InTransaction())
            banco.Rollback();
        // Passed on because the callers react differently: the deletion restores the row and shows
        // the message, while in AfterPost the error ends the post's follow-up before the totals
        // are recalculated.
        throw;
    }
}

void TF_Faturamento_Nota_Saida::B_AdicionaDescontoClick()
{
    // Taking the focus away from the field being typed in lets it hand over its value and run its
    // exit handler before the note is saved.
    DBGrid3->setFocus();
    GravaEEdita();
    Q_Desconto_Nota->Append();
    ComboTipoDesconto->setFocus();
}

void TF_Faturamento_Nota_Saida::B_ModificaDescontoClick()
{
    if (Q_Desconto_Nota->IsEmpty())
        return;
    DBGrid3->setFocus();
    Q_Desconto_Nota->Edit();
    ComboTipoDesconto->setFocus();
}

void TF_Faturamento_Nota_Saida::B_ExcluiDescontoClick()
{
    if (Q_Desconto_Nota->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
        // Kept so that a failed deletion can put the cursor back on the same discount after
        // CancelUpdates has restored it.
        const QVariant chave = Q_Desconto_Nota->FieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"))->Value();
        Q_Desconto_Nota->Delete();
        try {
            aplicaDescontos();
        } catch (const std::exception& e) {
            // The row comes back and the user learns why it stayed.
            Q_Desconto_Nota->CancelUpdates();
            Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), chave);
            ui::MessageDlg(QString::fromUtf8(e.what()), ui::mtError, {ui::mbOK});
        }
    }
    // Also runs when the user answers no or the deletion fails. The figures then come out of
    // unchanged discounts, but the note is put into edit all the same.
    Atualiza_Totais();
}

// The tax procedure works from the stored note, so pending changes are saved first. The tax grid
// is reopened afterwards to show the new lines.
void TF_Faturamento_Nota_Saida::B_GerarClick()
{
    DBGrid2->setFocus();
    GravaEEdita();
    db::Query* nota = Nota();
    const QVariant chave = nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    db::Query b;
    b.SetDatabase(&frame::Data_Base());
    b.SQL().setLines({QStringLiteral("BEGIN "), QStringLiteral("talvo_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida);"),
                      QStringLiteral("END;")});
    b.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    b.ExecSQL();
    abreTributacao();
    db::Query n;
    n.SetDatabase(&frame::Data_Base());
    // The nature is worked out by database functions from the note's key. Selecting from dual
    // gives one row, so the fields can be read without testing for an empty result. The values go
    // into the note in memory and are stored by the next save.
    n.SQL().setLines({QStringLiteral("Select Talvo_ven.codigo_natureza(:sequencial_nota_saida) codigo_natureza, "),
                      QStringLiteral("       Talvo_ven.descricao_natureza(:sequencial_nota_saida) descricao_natureza "),
                      QStringLiteral("  from dual ")});
    n.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    n.Open();
    EditaNota();
    nota->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(n.FieldByName(QStringLiteral("CODIGO_NATUREZA"))->Value());
    nota->FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))
        ->SetValue(n.FieldByName(QStringLiteral("DESCRICAO_NATUREZA"))->Value());
}

void TF_Faturamento_Nota_Saida::AcrescentaPesoLiquido(double variacao)
{
    EditaNota();
    auto* f = Nota()->FieldByName(QStringLiteral("PESO_LIQUIDO"));
    f->SetAsFloat(f->AsFloat() + variacao);
}

// Titles tab.

void TF_Faturamento_Nota_Saida::AbreTitulos()
{
    db::Query* nota = Nota();
    Q_Titulos->Close();
    // Both statements accept a link with no note key; they differ on a link with no order. For a
    // note with order 55, the first reads the missing order as 55 and lists the title, while the
    // second reads it as 0 and leaves it out. The second also requires the title's species to be
    // registered, which the first does not.
    if (Frigorifico())
        Q_Titulos->SQL().setLines({
            QStringLiteral("SELECT count(1) over() + 1 contador, T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
            QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,"),
            QStringLiteral("       NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO, I.MASCARA"),
            QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"),
            QStringLiteral("       TALVO_FIN.ESPECIE_TITULO ET, TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.REPRESENTANTE R,"),
            QStringLiteral("       TALVO_FIN.INDICE I"),
            QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("   AND NVL(RT.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida"),
            QStringLiteral("   AND NVL(NVL(RT.SEQUENCIAL_PEDIDO, :sequencial_pedido), 0) = NVL(:sequencial_pedido, 0)"),
            QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"),
            QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE"),
            QStringLiteral("   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE"),
            QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
        });
    else
        Q_Titulos->SQL().setLines({
            QStringLiteral("SELECT T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
            QStringLiteral("       SUBSTR(T.DESCRICAO_TITULO, 1, 40) DESCRICAO_TITULO,"),
            QStringLiteral("       SUBSTR(R.RAZAO_SOCIAL, 1, 40) RAZAO_SOCIAL_REPRESENTANTE, EM.DESCRICAO DESCRICAO_EMPENHO,"),
            QStringLiteral("       EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,"),
            QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, I.MASCARA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"),
            QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"),
            QStringLiteral("       TALVO_FIN.ESPECIE_TITULO ET, TALVO_GER.EMPENHO EM, TALVO_FIS.EMPRESA EO,"),
            QStringLiteral("       TALVO_FIN.REPRESENTANTE R, TALVO_FIN.INDICE I, TALVO_FIN.ESPECIE_COBRANCA EC"),
            QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("   AND NVL(RT.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida"),
            QStringLiteral("   AND NVL(RT.SEQUENCIAL_PEDIDO, 0) = NVL(:sequencial_pedido, 0)"),
            QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral("   AND EM.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO"),
            QStringLiteral("   AND EO.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL"),
            QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = NVL(T.CODIGO_REPRESENTANTE, 0)"),
            QStringLiteral("   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE"),
            QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"),
            QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
        });
    // The statement mentions this parameter twice, but it is bound by name once.
    Q_Titulos->ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    Q_Titulos->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(nota->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
    Q_Titulos->Open();
    // Set on each opening because one heading depends on plano_contas_unificado, which FormShow
    // reads before calling here.
    DBGrid4->SetColumns({{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
                         {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão")},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("CODIGO_EMPENHO"),
                          plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho")},
                         {QStringLiteral("DATA_BAIXA"), QStringLiteral("Data Baixa")},
                         {QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("Valor Recebido")}});
    Q_Titulos->First();
    // Existing titles fix the choice: the fields show the collection species and agent of the
    // first title and are locked together with the generate button, so titles are not generated
    // twice. With no title they return to 0 and open up. The buttons to add and modify are not
    // affected.
    const bool vazio = Q_Titulos->IsEmpty();
    Edit1->setText(vazio ? QStringLiteral("0") : QString::number(qlonglong(numero(*Q_Titulos, "ID_ESPECIE_COBRANCA"))));
    Edit2->setText(vazio ? QStringLiteral("0") : QString::number(qlonglong(numero(*Q_Titulos, "CODIGO_REPRESENTANTE"))));
    Label24->setText(vazio ? QString() : campo(*Q_Titulos, "DESCRICAO_ESPECIE_COBRANCA"));
    Label25->setText(vazio ? QString() : campo(*Q_Titulos, "RAZAO_SOCIAL_REPRESENTANTE"));
    for (QWidget* w : std::initializer_list<QWidget*>{B_GerarTitulos, Edit1, Edit2, Edit3, b_especie_cobranca, b_agente, b_condicao})
        w->setEnabled(vazio);
}

// A blank or non-numeric text converts to 0 and is treated as nothing chosen: no lookup is made
// and the label keeps what it showed.
void TF_Faturamento_Nota_Saida::SaiEspecieCobranca()
{
    if (Edit1->text().toLongLong() != 0)
        Label24->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.Especie_Cobranca"), QStringLiteral("Descricao"),
                                                 QStringLiteral("Id_Especie_Cobranca"), QString(), Edit1->text().toLongLong())
                             .toString());
}

void TF_Faturamento_Nota_Saida::SaiAgente()
{
    if (Edit2->text().toLongLong() != 0)
        Label25->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.Representante"), QStringLiteral("Razao_Social"),
                                                 QStringLiteral("Codigo_Representante"), QString(), Edit2->text().toLongLong())
                             .toString());
}

// The code is compared as text, so just the exact text "0" skips the lookup.
void TF_Faturamento_Nota_Saida::SaiCondicao()
{
    if (Edit3->text() != QLatin1String("0"))
        Label27->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Condicao_Pagamento"), QStringLiteral("Descricao"),
                                                 QStringLiteral("codigo_condicao_pagamento"), QString(), Edit3->text())
                             .toString());
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick()
{
    const QVariant v = pesquisa1({QStringLiteral("SELECT e.descricao \"Descrição\", e.id_especie_cobranca \"Código\""),
                                  QStringLiteral("  FROM TALVO_FIN.ESPECIE_COBRANCA e"),
                                  QStringLiteral(" WHERE e.descricao like :wordsearch ")},
                                 2);
    if (v.isNull())
        return;
    Edit1->setText(v.toString());
    SaiEspecieCobranca();
}

void TF_Faturamento_Nota_Saida::b_agenteClick()
{
    const QVariant v = pesquisa1({QStringLiteral("SELECT Razao_Social \"Razão Social\", codigo_representante \"Código\""),
                                  QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE"),
                                  QStringLiteral(" WHERE Razao_Social like :wordsearch ")},
                                 2);
    if (v.isNull())
        return;
    Edit2->setText(v.toString());
    SaiAgente();
}

// Offers just the conditions allowed for the situation of the note's customer. The customer is
// bound through the callback because pesquisa1 sets the statement itself, and the parameter does
// not exist before that.
void TF_Faturamento_Nota_Saida::b_condicaoClick()
{
    const QVariant cliente = Nota()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    const QVariant v = pesquisa1({QStringLiteral("SELECT P.descricao \"Descrição\", P.Codigo_Condicao_Pagamento \"Código\""),
                                  QStringLiteral("  FROM TALVO_VEN.CONDICAO_PAGAMENTO P, TALVO_FIN.CONDICAO_SITUACAO S, TALVO_FIN.CLIENTE C"),
                                  QStringLiteral("Where C.Codigo_Cliente = :cliente "),
                                  QStringLiteral("  and C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente "),
                                  QStringLiteral("  and S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento"),
                                  QStringLiteral("  and P.descricao like :wordsearch ")},
                                 2, [&](db::Query& q) { q.ParamByName(QStringLiteral("cliente"))->SetValue(cliente); });
    if (v.isNull())
        return;
    Edit3->setText(v.toString());
    SaiCondicao();
}

namespace {

// The agent and species checks shared by generating and adding.
void confereAgenteEspecie(QLineEdit* agente, QLineEdit* especie)
{
    // A blank field converts to 0 and is refused like a typed 0. Each failed check moves the focus
    // to the field concerned and then aborts, which also ends the caller, so callers need not test
    // a result.
    if (agente->text().toLongLong() == 0) {
        ui::MessageDlg(QStringLiteral("Agente de Vendas deve ser informado!"), ui::mtWarning, {ui::mbOK});
        agente->setFocus();
        ui::Abort();
    }
    if (especie->text().toLongLong() == 0) {
        ui::MessageDlg(QStringLiteral("Espécie de cobrança deve ser informada!"), ui::mtWarning, {ui::mbOK});
        especie->setFocus();
        ui::Abort();
    }
}

} // namespace

// Generates the note's titles in the database from the agent, species and payment condition on
// this tab. All checks come before the procedure call, so a refused entry changes nothing.
void TF_Faturamento_Nota_Saida::B_GerarTitulosClick()
{
    confereAgenteEspecie(Edit2, Edit1);
    if (Edit3->text() == QLatin1String("0")) {
        ui::MessageDlg(QStringLiteral("Condição de Pagamento deve ser informada!"), ui::mtWarning, {ui::mbOK});
        Edit3->setFocus();
        ui::Abort();
    }
    db::Query c;
    c.SetDatabase(&frame::Data_Base());
    // The user types the condition's code, but the procedure is given its internal key. The same
    // query shows whether the code exists at all.
    c.SQL().setLines({QStringLiteral("Select sequencial_condicao_pagamento from talvo_ven.condicao_pagamento "),
                      QStringLiteral(" where codigo_condicao_pagamento = :condicao")});
    c.ParamByName(QStringLiteral("condicao"))->SetAsString(Edit3->text());
    c.Open();
    if (c.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Condição de Pagamento não cadastrada!"), ui::mtWarning, {ui::mbOK});
        Edit3->setFocus();
        ui::Abort();
    }
    db::Query g;
    g.SetDatabase(&frame::Data_Base());
    // The block commits by itself, so the titles are stored by the time AbreTitulos reads them.
    // That reading finds rows and locks the generate button.
    g.SQL().setLines({QStringLiteral("Begin "),
                      QStringLiteral("TALVO_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,:condicao);"),
                      QStringLiteral("Commit; "), QStringLiteral("End; ")});
    g.ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    g.ParamByName(QStringLiteral("agente"))->SetAsFloat(Edit2->text().toDouble());
    g.ParamByName(QStringLiteral("especie"))->SetAsFloat(Edit1->text().toDouble());
    g.ParamByName(QStringLiteral("condicao"))->SetValue(c.Fields()[0]->Value());
    g.ExecSQL();
    AbreTitulos();
}

void TF_Faturamento_Nota_Saida::B_AdicionarTitulosClick()
{
    db::Query* nota = Nota();
    // A new note is saved first, so that it is in the database before a title is linked to it. A
    // note that is just being edited is not saved here.
    if (nota->State() == db::dsInsert) {
        Grava();
        nota->Edit();
    }
    confereAgenteEspecie(Edit2, Edit1);
    // Counted before the title window opens, because the proposed title number is based on the
    // titles that existed up to then.
    const int listados = Q_Titulos->RecordCount();
    // Must live until the title window has closed, since that window asks for the note when it
    // posts.
    NotaParaTitulos vinculo(nota);
    auto lista = std::make_unique<finance::TF_Titulo_Receber_Novo>(this);
    lista->avulsa = false;
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    db::Query* t = lista->Q_Titulo_Receber;
    if (!t->Active())
        t->Open();
    t->Insert();
    const QVariant especie = Edit1->text().toLongLong();
    const QVariant especieTitulo = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"),
                                                           QStringLiteral("sequencial_especie_titulo"),
                                                           QStringLiteral("id_especie_cobranca"), QString(), especie);
    // Columns the title query does not have are skipped, so one set of assignments does for
    // whatever columns it offers.
    const auto poe = [&](const char* coluna, const QVariant& v) {
        if (auto* f = t->FieldByName(QString::fromLatin1(coluna)))
            f->SetValue(v);
    };
    poe("CODIGO_CLIENTE", nota->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    poe("ORIGEM", QStringLiteral("F"));
    lista->F_Detalhe->VuvoduDBRadioGroup1->setEnabled(false);
    poe("SEQUENCIAL_ESPECIE_TITULO", especieTitulo);
    poe("CODIGO_ESPECIE", frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("codigo_especie"),
                                                  QStringLiteral("sequencial_especie_titulo"), QString(), especieTitulo));
    poe("CODIGO_EMPRESA", nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    poe("CODIGO_REPRESENTANTE", Edit2->text().toLongLong());
    poe("CODIGO_EMPENHO", frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("codigo_empenho"),
                                                  QStringLiteral("id_especie_cobranca"), QString(), especie));
    poe("ID_ESPECIE_COBRANCA", especie);
    poe("DATA_EMISSAO", nota->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
    // In this branch the proposed value is the note's whole total, also when other titles are
    // already listed.
    if (Frigorifico()) {
        poe("VALOR", nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->Value());
        // The first title of a note without titles gets instalment 1, not an empty one.
        poe("NUMERO_TITULO", numeroTituloManual(campo(*nota, "NOTA_SAIDA"), listados));
    }
    // The way to start another title is taken away, both button and menu entry, since the fields
    // filled in above belong to this one row. The menu entry is disabled as well as hidden.
    lista->F_Detalhe->B_Novo->setVisible(false);
    lista->F_Detalhe->Novo1->setVisible(false);
    lista->F_Detalhe->Novo1->SetEnabled(false);
    lista->F_Detalhe->ShowModal();
    // The title window and its queries are destroyed before the list is read again. MainTable is
    // set back to the note's query, which this window's base class works on.
    lista.reset();
    MainTable = nota;
    AbreTitulos();
}

// Opens the selected title for editing by its company and key. As when adding, the note link stays
// in place until the window has closed, and the list is read again afterwards.
void TF_Faturamento_Nota_Saida::B_ModificarTitulosClick()
{
    if (Q_Titulos->IsEmpty())
        return;
    NotaParaTitulos vinculo(Nota());
    auto lista = std::make_unique<finance::TF_Titulo_Receber_Novo>(this);
    lista->avulsa = false;
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    db::Query* t = lista->Q_Titulo_Receber;
    t->Close();
    t->ParamByName(QStringLiteral("empresa"))->SetValue(Q_Titulos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    t->ParamByName(QStringLiteral("chave"))->SetValue(Q_Titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
    // The three status filters are all switched on, so the title is found whether it is open,
    // settled or overdue.
    for (const char* p : {"aberto", "liquidado", "vencido"})
        t->ParamByName(QString::fromLatin1(p))->SetValue(QStringLiteral("S"));
    t->Open();
    t->Edit();
    lista->F_Detalhe->B_Novo->setVisible(false);
    lista->F_Detalhe->Novo1->setVisible(false);
    lista->F_Detalhe->Novo1->SetEnabled(false);
    lista->F_Detalhe->ShowModal();
    lista.reset();
    MainTable = Nota();
    AbreTitulos();
}

// Builds the editor for the list window's current load. The list window is the owner and is
// captured by plain pointer in both callbacks, so it must outlive the editor.
TF_Faturamento_Nota_Saida* CriaEditorNotaSaida(TF_Nota_Faturada* lista)
{
    CargaNotaSaida carga;
    // The query is shared, not copied: the editor works on the row the list stands on.
    carga.Q_Nota_Fiscal = lista->Q_Nota_Fiscal;
    carga.sequencial_romaneio = lista->romaneio();
    carga.codigo_empresa = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.ROMANEIO"), QStringLiteral("CODIGO_EMPRESA"),
                                                   QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), carga.sequencial_romaneio)
                               .toDouble();
    // Two situations are folded into one flag. The editor just tests whether it is above 0, so 1
    // stands for either.
    carga.marchant = lista->marchantOuDistribuicao() ? 1 : 0;
    // Runs the query again on each call, so FormShow decides on the current amount and not on the
    // one at the time the editor was made.
    carga.distribuidos = [lista] {
        lista->Q_Distribuido->Close();
        lista->Q_Distribuido->ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(lista->romaneio());
        lista->Q_Distribuido->Open();
        return lista->Q_Distribuido->Fields()[0]->AsFloat();
    };
    // Called by FormClose after its last save, so the total read here includes what was just
    // changed. It is the total of the load to which the note's current row belongs.
    carga.aoFechar = [lista] {
        lista->novo_registro = 0;
        lista->Q_Total->Close();
        lista->Q_Total->ParamByName(QStringLiteral("romaneio"))
            ->SetValue(lista->Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        lista->Q_Total->Open();
        lista->Label4->setText(format::FormatFloat(QStringLiteral("###,###,##0.00"),
                                                   lista->Q_Total->FieldByName(QStringLiteral("valor_total"))->AsFloat()));
    };
    return new TF_Faturamento_Nota_Saida(lista, std::move(carga));
}

} // namespace talvo::invoicing
