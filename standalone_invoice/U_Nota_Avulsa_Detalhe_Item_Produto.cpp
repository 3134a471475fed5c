// The item editor's product and service choice: the type switch, the code search,
// the code check and the exit of the code edit, which fills the row from the
// catalogue and, for a new product item, from the product's ICMS group item.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace talvo::standalone_invoice {

namespace {

// Missing data set, missing column and Null all read as 0 here, so a caller can't tell an empty
// column from a stored zero. Code that needs that difference uses talvez instead.
double numero(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Same lookup as numero, but a missing or Null column comes back as nullopt. A group rate of 0
// therefore stays 0, while a rate that was not filled in can be replaced by another column.
std::optional<double> talvez(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    if (!f || f->IsNull())
        return std::nullopt;
    return f->AsFloat();
}

// A missing column or data set gives an empty string. Callers lean on this: an empty text is their
// test for "no code", and escreveTexto turns it back into Null.
QString texto(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// The target must be a real data set, since d is not tested as it is in the readers. A column the
// data set lacks is skipped without a message, so a misspelt name shows up as a value that never
// arrives.
void escreve(db::DataSet* d, const char* campo, double valor)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo)))
        f->SetAsFloat(valor);
}

// Writes text with the same silent skip for a missing column.
void escreveTexto(db::DataSet* d, const char* campo, const QString& valor)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo))) {
        // Empty text is stored as Null, not as an empty value. Copying an empty catalogue column
        // therefore also wipes what an earlier product left in the row.
        if (valor.isEmpty())
            f->Clear();
        else
            f->SetAsString(valor);
    }
}

void limpa(db::DataSet* d, const char* campo)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo)))
        f->Clear();
}

// Runs one query against the shared connection and hands it to the caller, who owns it and ends it
// with the scope. Values travel as named parameters rather than inside the SQL text, and they must
// be set before Open. The map holds one value per name, and each name must occur in the SQL.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const std::map<QString, QVariant>& parametros)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    for (const auto& [nome, valor] : parametros)
        q->ParamByName(nome)->SetValue(valor);
    q->Open();
    return q;
}

} // namespace

// Switches the row between product and service. One code edit serves both kinds by being bound to
// another column, and the values that depended on the old choice are emptied.
void TF_Nota_Avulsa_Detalhe_Item::VuvoduDBRadioGroup1Click(QObject*)
{
    // Outside insert or edit the row can't be written, so the label, the binding and the data stay
    // together as they were.
    if (!editando())
        return;
    const bool servico = VuvoduDBRadioGroup1->ItemIndex() == 1;
    LabelCodigo->setText(servico ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
    // From here on the text of DBEdit9 is a material code for a service and a product code for a
    // product. The later steps that read DBEdit9->text() depend on this binding.
    DBEdit9->SetDataField(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"));
    // Both code columns are cleared, not just the one now hidden. ValidaProdutoServico looks up
    // both, so a leftover product code could otherwise make a service row pass the check.
    for (const char* c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                          "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
        limpa(MainTable, c);
    // Quantities and prices go to 0 instead of Null, so the row holds numbers from the start.
    for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"})
        escreve(MainTable, c, 0);
}

void TF_Nota_Avulsa_Detalhe_Item::VuvoduDBRadioGroup1Exit(QObject*)
{
    // The jump to the code edit happens just for a service row. With a product the focus follows
    // its normal path.
    if (texto(MainTable, "TIPO") == QLatin1String("S") && DBEdit9->isEnabled())
        DBEdit9->setFocus();
}

// Lets the user pick a code from a search list and then runs the same exit code as a typed one, so
// both ways fill the row alike.
void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(QObject*)
{
    // The focus moves to the edit before the code changes. DBEdit9Enter is where old_produto takes
    // the previous code, and DBEdit9Exit compares against it to decide whether to refill the row.
    DBEdit9->setFocus();
    framework::TF_PesquisaGlobal* pesquisa = framework::F_PesquisaGlobal;
    if (!pesquisa)
        return;
    const bool servico = texto(MainTable, "TIPO") == QLatin1String("S");
    // The search form is shared, so its query is closed before it gets new SQL.
    pesquisa->Query->Close();
    if (servico) {
        pesquisa->Query->SQL().setLines({"SELECT /*PRG# 4489*/ t.codigo_material \"Código\", t.nome \"Descrição\"",
                                         "  FROM talvo_mat.material t",
                                         " WHERE t.tipo_material = 'S' AND nome LIKE :wordsearch"});
        // ResultField counts the columns of the SELECT from 1. The service list has the code
        // first, the product list has the description first and the code second, hence 1 here and
        // 2 below. Reordering a SELECT means changing this number too.
        pesquisa->ResultField = 1;
    } else {
        pesquisa->Query->SQL().setLines({"SELECT /*PRG# 4489*/ descricao \"Descrição\", codigo_produto \"Código\"",
                                         "  FROM talvo_ven.produto WHERE descricao LIKE :wordsearch"});
        pesquisa->ResultField = 2;
    }
    pesquisa->WordSearch = true;
    const QVariant escolhido = pesquisa->Open();
    // Null means the search was cancelled. The edit state is asked after the dialog, right before
    // the row is written.
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"))
        ->SetValue(escolhido);
    // Setting the field from code doesn't by itself check the code or load the catalogue data, so
    // the exit handler is called directly.
    DBEdit9Exit(DBEdit9);
}

// Checks that the code exists and may be invoiced, and stores the product's sequence number in the
// row. It returns false on failure and leaves it to the caller to stop; DBEdit9Exit does that with
// an abort.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico()
{
    const QString produto = texto(MainTable, "CODIGO_PRODUTO").trimmed();
    const QString material = texto(MainTable, "CODIGO_MATERIAL").trimmed();
    // With both codes empty the answer is false without a message or a focus change.
    if (produto.isEmpty() && material.isEmpty())
        return false;
    // One query covers both kinds: the first half finds a product, the second a material of type
    // 'S'. The 1 in the second half just fills the column so that the halves match. An empty
    // material code is bound as Null, which equals nothing in SQL, so that half gives no row.
    auto q = abre({"SELECT /*4488*/ P.SEQUENCIAL_PRODUTO, M.HABILITA_FATURAMENTO",
                   "  FROM TALVO_VEN.PRODUTO P LEFT OUTER JOIN TALVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
                   " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
                   "UNION ALL",
                   "SELECT 1, M1.HABILITA_FATURAMENTO FROM TALVO_MAT.MATERIAL M1",
                   " WHERE M1.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M1.TIPO_MATERIAL = 'S'"},
                  {{"CODIGO_PRODUTO", produto}, {"CODIGO_MATERIAL", material.isEmpty() ? QVariant() : QVariant(material.toDouble())}});
    const bool servico = texto(MainTable, "TIPO") == QLatin1String("S");
    // Shows the message, returns the focus to the code and yields false, so that each failed check
    // can return it in one statement.
    auto recusa = [this](const QString& mensagem) {
        ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
        if (DBEdit9->isEnabled())
            DBEdit9->setFocus();
        return false;
    };
    if (q->Eof())
        return recusa(servico
                          ? QStringLiteral("Código de serviço inexistente. Por favor informe um serviço válido!")
                          : QStringLiteral("Código de produto inexistente. Por favor informe um produto válido!"));
    // A product without a material gets a Null HABILITA_FATURAMENTO through the outer join. numero
    // reads that as 0, so such a product is refused in the same way as one that is switched off.
    if (static_cast<int>(numero(q.get(), "HABILITA_FATURAMENTO")) == 0)
        return recusa(QStringLiteral("Este produto / material não está habilitado para faturamento. Por favor verificar "
                                     "no cadastro correspondente!"));
    // The check may also run on a row that is not being edited, and then it writes nothing. For a
    // service the sequence is cleared, so the filler 1 from the query never reaches the row.
    if (editando()) {
        if (servico)
            limpa(MainTable, "SEQUENCIAL_PRODUTO");
        else
            escreve(MainTable, "SEQUENCIAL_PRODUTO", numero(q.get(), "SEQUENCIAL_PRODUTO"));
    }
    return true;
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter(QObject*)
{
    // Remembers the product code as it stood on entry. DBEdit9Exit refills the row when the code
    // on exit is different.
    old_produto = texto(MainTable, "CODIGO_PRODUTO");
}

// Central step of the item editor. It validates the code, copies description, unit and fiscal
// classification, and for a changed product finds the ICMS group item for the customer's region
// and the order category. Tax defaults are written for a new item only; PIS/COFINS, complement
// taxes and the single-phase fields follow, as they need the values set before them. An abort on
// the way keeps what was already written to the row.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(QObject*)
{
    if (!editando())
        return;
    // The check has already told the user what is wrong, so the handler stops here without a
    // further message. Nothing below may run with an unknown code.
    if (!ValidaProdutoServico())
        ui::Abort();
    db::DataSet* d = MainTable;
    // The type is read once. Further down TIPO may be rewritten from the catalogue, but this run
    // keeps following the branch chosen here.
    const bool servico = texto(d, "TIPO") == QLatin1String("S");
    db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    const QString codigoProduto = texto(d, "CODIGO_PRODUTO");
    // The service branch reloads its data at each exit, while the product branch below runs just
    // when the code has changed.
    if (servico) {
        auto m = abre({"SELECT M.NOME MATERIAL, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA",
                       "  FROM TALVO_MAT.MATERIAL M LEFT OUTER JOIN TALVO_MAT.UNIDADE_MEDIDA U",
                       "    ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA",
                       " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"},
                      {{"CODIGO_MATERIAL", numero(d, "CODIGO_MATERIAL")}});
        // The description is written before the unit is checked, so the user sees which service
        // the warning is about.
        escreveTexto(d, "DESCRICAO", texto(m.get(), "MATERIAL"));
        // An item can't go on without a unit, so a service lacking one ends the handler before the
        // unit columns are touched.
        if (texto(m.get(), "CODIGO_UNIDADE_MEDIDA").isEmpty()) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por "
                                          "favor verifique no cadastro de serviços!"),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        escreveTexto(d, "CODIGO_UNIDADE_MEDIDA", texto(m.get(), "CODIGO_UNIDADE_MEDIDA"));
        escreveTexto(d, "UNIDADE_MEDIDA", texto(m.get(), "UNIDADE_MEDIDA"));
        // The classification is an outer join but the stock location is an inner one. A service
        // whose location is not in the view therefore gives no row at all, even if it has a
        // classification.
        auto ncm = abre({"SELECT /*PRG# 4489*/ cf.codigo_ncm, m.id_classificacao_fiscal",
                         "  FROM talvo_mat.material m",
                         "  LEFT OUTER JOIN talvo_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal",
                         " INNER JOIN talvo_mat.v_almoxarifado al ON al.codigo_almoxarifado = m.codigo_almoxarifado",
                         " WHERE m.codigo_material = :codigo_material"},
                        {{"codigo_material", numero(d, "CODIGO_MATERIAL")}});
        escreveTexto(d, "CODIGO_NCM", texto(ncm.get(), "CODIGO_NCM"));
        escreveTexto(d, "ID_CLASSIFICACAO_FISCAL", texto(ncm.get(), "ID_CLASSIFICACAO_FISCAL"));
        // The single-phase ICMS fields belong to products, so they are hidden for a service.
        ExibeTributacaoMonofasica(false);
    } else if (codigoProduto != old_produto) {
        // Reached just when the code differs from old_produto, so leaving the edit with the same
        // product keeps tax values the user has changed by hand. Unit and ICMS group are inner
        // joins: a product lacking either gives no row and stops at the unit check below.
        auto p = abre({"SELECT P.DESCRICAO PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, I.CODIGO_GRUPO_ICMS,",
                       "       P.SEQUENCIAL_PRODUTO, NVL(P.INDICE_MISTURA,0) INDICE_MISTURA, P.CODIGO_PRODUTO_ANP",
                       "  FROM TALVO_VEN.PRODUTO P",
                       " INNER JOIN TALVO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA",
                       " INNER JOIN TALVO_VEN.GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                       " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"},
                      {{"CODIGO_PRODUTO", codigoProduto}});
        escreveTexto(d, "DESCRICAO", texto(p.get(), "PRODUTO"));
        // Kept in a member because the visibility of the single-phase fields is decided further
        // down, after the group item has been read.
        V_ProdutoMonofasico = frame::TributacaoMonofasicaProduto(QStringLiteral("P"), numero(p.get(), "SEQUENCIAL_PRODUTO"));
        escreve(d, "PERCENTUAL_INDICE_MISTURA", numero(p.get(), "INDICE_MISTURA"));
        escreveTexto(d, "CODIGO_PRODUTO_ANP", texto(p.get(), "CODIGO_PRODUTO_ANP"));
        // Description, mixture index and ANP code are already in the row at this point; the stop
        // prevents the tax columns from being filled for a product without a unit.
        if (texto(p.get(), "CODIGO_UNIDADE_MEDIDA").isEmpty()) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por "
                                          "favor verifique no cadastro de produtos!"),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        escreveTexto(d, "CODIGO_UNIDADE_MEDIDA", texto(p.get(), "CODIGO_UNIDADE_MEDIDA"));
        escreveTexto(d, "UNIDADE_MEDIDA", texto(p.get(), "UNIDADE_MEDIDA"));
        // The group code is used for the message below. The group item itself is found through the
        // product, not through this text.
        const QString grupo = texto(p.get(), "CODIGO_GRUPO_ICMS");

        // The region of the customer's state is the destination under which group items are
        // stored. Together with the order category it picks the item.
        const QString regiao = frame::RegiaoUFCliente(numero(nota, "CODIGO_CLIENTE"));
        // These two customer flags decide which of the three column sets of the group item
        // applies: the general one, the one for Simples Nacional or the one for final consumers.
        auto cli = abre({"SELECT NVL(ENT.SIMPLES_NACIONAL,0) SIMPLES_NACIONAL, NVL(C.CONSUMIDOR_FINAL,0) CONSUMIDOR_FINAL",
                         "  FROM TALVO_FIN.CLIENTE C INNER JOIN TALVO_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = C.ID_ENTIDADE",
                         " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"},
                        {{"CODIGO_CLIENTE", numero(nota, "CODIGO_CLIENTE")}});
        const double categoria = numero(nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
        // The group item of the unit product of the chosen product's material.
        auto g = abre({"SELECT /*PRG# 4489*/ i.*, cf.codigo_situacao_ipi, cf.unidade_tributavel,",
                       "       p.indice_mistura, p.codigo_produto_anp produto_anp,",
                       "       f.beneficio_fiscal, f.uf beneficio_uf, f.codigo_ajuste, f.id_historico_icms, f.observacao,",
                       "       f.codigo_ajuste_apuracao, NVL(f.aliquota_custo_icms,0) aliquota_custo_icms,",
                       "       NVL(f.aliquota_credito_presumido,0) aliquota_credito_presumido,",
                       "       NVL(f.aliquota_retencao,0) aliquota_retencao, NVL(f.gerar_titulo_pagar_retencao,0) gerar_titulo_pagar_retencao,",
                       "       NVL(d.possui_resolucao_sefaz_33,0) possui_resolucao_sefaz_33,",
                       "       NVL(d.aliquota_beneficio_fiscal,0) aliquota_beneficio_fiscal,",
                       "       NVL(d.reducao_beneficio_fiscal,0) reducao_beneficio_fiscal,",
                       "       DECODE(NVL(d.possui_resolucao_sefaz_33,0),0,NULL,d.codigo_ajuste) codigo_ajuste_icms_desonerado,",
                       "       NVL(fp.percentual_fundo_pobreza,0) percentual_fundo_pobreza",
                       "  FROM talvo_ven.produto pr",
                       " INNER JOIN talvo_ven.produto p ON p.codigo_material = pr.codigo_material AND p.quantidade_caixa = 1",
                       " INNER JOIN talvo_ven.item_grupo_icms i ON i.sequencial_grupo_icms = p.sequencial_grupo_icms",
                       "  LEFT OUTER JOIN talvo_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal",
                       "  LEFT OUTER JOIN talvo_ven.grupo_icms_beneficio_fiscal f ON f.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms",
                       "       AND f.beneficio_fiscal = 'CP' AND f.codigo_empresa = :codigo_empresa",
                       "  LEFT OUTER JOIN talvo_ven.grupo_icms_beneficio_fiscal d ON d.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms",
                       "       AND d.beneficio_fiscal = 'ID'",
                       "  LEFT OUTER JOIN talvo_ven.aliquota_fundo_pobreza fp ON fp.uf = :uf AND fp.id_classificacao_fiscal = p.id_classificacao_fiscal",
                       " WHERE pr.codigo_produto = :produto",
                       "   AND i.destino = :destino",
                       "   AND i.sequencial_categoria_pedido = :categoria_pedido"},
                      {{"produto", codigoProduto},
                       {"categoria_pedido", categoria},
                       {"destino", regiao},
                       {"uf", texto(nota, "ESTADO_CLIENTE")},
                       {"codigo_empresa", numero(nota, "CODIGO_EMPRESA")}});
        // Without a group item there are no rates to apply. The message names group, destination
        // and category, which are the three things to look up in the group's registration.
        if (g->Eof()) {
            ui::MessageDlg(QStringLiteral("Verifique o Grupo de ICMS: ") + grupo
                               + QStringLiteral(". Não localizado Item para o Destino: ") + regiao
                               + QStringLiteral(" e Categoria: ") + texto(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        const db::DataSet* gi = g.get();
        // Collects the three variants of each value so that the choice can be made in one place,
        // without access to the database.
        LinhaGrupoIcms linha;
        linha.cst = texto(gi, "CODIGO_SITUACAO_TRIBUTARIA");
        linha.cstSimplesNacional = texto(gi, "CST_SIMPLES_NACIONAL");
        linha.cstConsumidorFinal = texto(gi, "CST_CONSUMIDOR_FINAL");
        // The rates are read with talvez, because an empty special rate must stay distinguishable
        // from a rate of 0. With numero both would arrive as 0.
        linha.aliquota = talvez(gi, "ALIQUOTA");
        linha.aliquotaSimplesNacional = talvez(gi, "ALIQUOTA_SIMPLES_NACIONAL");
        linha.aliquotaConsumidorFinal = talvez(gi, "ALIQUOTA_CONSUMIDOR_FINAL");
        linha.reducao = talvez(gi, "REDUCAO");
        linha.reducaoSimplesNacional = talvez(gi, "REDUCAO_SIMPLES_NACIONAL");
        linha.reducaoConsumidorFinal = talvez(gi, "REDUCAO_CONSUMIDOR_FINAL");
        linha.icmsDiferido = talvez(gi, "ICMS_DIFERIDO");
        linha.icmsDiferidoSimplesNacional = talvez(gi, "ICMS_DIFERIDO_SIMPLES_NACIONAL");
        linha.icmsDiferidoConsumidorFinal = talvez(gi, "ICMS_DIFERIDO_CONSUMIDOR_FINAL");
        linha.excecaoSimplesNacional = static_cast<int>(numero(gi, "POSSUI_EXCEC_SIMPLES_NACIONAL"));
        // From here on the code uses the chosen columns in col for situation, rate, reduction and
        // deferral, and goes back to the raw group item for the rest.
        const ColunasGrupoIcms col = ColunasGrupoIcmsCliente(linha, static_cast<int>(numero(cli.get(), "SIMPLES_NACIONAL")),
                                                            static_cast<int>(numero(cli.get(), "CONSUMIDOR_FINAL")));
        // Tax defaults are meant for a new item. On an existing one the stored taxes stay, and so
        // do the members that this block sets, even though the product code has changed.
        if (d->State() == db::dsInsert) {
            escreveTexto(d, "CODIGO_SITUACAO_TRIBUTARIA", col.situacao);
            escreve(d, "ICMS", col.aliquota);
            escreve(d, "REDUCAO_BASE_ICMS", col.reducao);
            escreveTexto(d, "SITUACAO_TRIBUTARIA_IPI", texto(gi, "CODIGO_SITUACAO_IPI"));
            // The description is looked up by the chosen situation, not by the group's general
            // one, so that code and text in the row agree.
            escreveTexto(d, "DESCRICAO_SITUACAO_TRIBUTARIA",
                         frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                                 QStringLiteral("Codigo_Situacao_Tributaria"), QString(), col.situacao)
                             .toString());
            escreveTexto(d, "IVA_INCISO", texto(gi, "IVA_INCISO"));
            escreve(d, "ALIQUOTA_DESONERACAO", numero(gi, "ALIQUOTA_BENEFICIO_FISCAL"));
            // A single-phase situation takes the deferral straight from the group item's general
            // column. Other situations take the one selected for the customer.
            escreve(d, "ICMS_DIFERIDO", SituacaoMonofasica(col.situacao) ? numero(gi, "ICMS_DIFERIDO") : col.icmsDiferido);
            escreve(d, "ALIQ_ICMS_INTERNA_UF_DESTINO", numero(gi, "ALIQUOTA_INTERNA_DEST_DIFAL"));
            escreve(d, "ALIQ_INT_REDUCAO_DEST_DIFAL", numero(gi, "ALIQ_INT_REDUCAO_DEST_DIFAL"));
            // Type 'G' takes the poverty fund rate from the group item. Other types take it from
            // the table by state and classification, which the query turns into 0 when there is no
            // entry.
            escreve(d, "PERCENTUAL_COMBATE_POBREZA", texto(gi, "TIPO_FUNDO_POBREZA_DIFAL") == QLatin1String("G")
                                                         ? numero(gi, "ALIQUOTA_FUNDO_POBREZA_DIFAL")
                                                         : numero(gi, "PERCENTUAL_FUNDO_POBREZA"));
            escreve(d, "REDUCAO_BASE_ICMS_ST", numero(gi, "REDUCAO_SUBSTITUICAO"));
            escreve(d, "ALIQUOTA_ICMS_ST", numero(gi, "ICMS_INTERNO"));
            escreve(d, "ALIQUOTA_CREDITO_PRESUMIDO", numero(gi, "ALIQUOTA_CREDITO_PRESUMIDO"));
            escreve(d, "ALIQUOTA_CREDITO_PRESUMIDO_MT", numero(gi, "ALIQUOTA_CUSTO_ICMS"));
            // The retention rate is copied just when a payable title is to be generated. Otherwise
            // the column is left alone, not set to 0.
            if (numero(gi, "GERAR_TITULO_PAGAR_RETENCAO") == 1)
                escreve(d, "ALIQUOTA_RETENCAO", numero(gi, "ALIQUOTA_RETENCAO"));
            escreveTexto(d, "COD_AJUSTE_CREDITO_PRESUMIDO", texto(gi, "CODIGO_AJUSTE"));
            escreveTexto(d, "ID_HISTORICO_CRED_PRESUMIDO", texto(gi, "ID_HISTORICO_ICMS"));
            escreveTexto(d, "COD_AJUSTE_PRESUMIDO_APURACAO", texto(gi, "CODIGO_AJUSTE_APURACAO"));
            escreve(d, "POSSUI_RESOLUCAO_ICMS_SEFAZ", numero(gi, "POSSUI_RESOLUCAO_SEFAZ_33"));
            // BENEFICIO_FISCAL comes from an outer join that is limited to 'CP' and the invoice's
            // company. It is empty when this group item has no presumed credit there, and then no
            // registration data is demanded.
            if (texto(gi, "BENEFICIO_FISCAL") == QLatin1String("CP")) {
                const QString mensagem = MensagemCreditoPresumido(
                    texto(gi, "BENEFICIO_UF"), texto(gi, "CODIGO_AJUSTE"), texto(gi, "CODIGO_AJUSTE_APURACAO"),
                    texto(gi, "ID_HISTORICO_ICMS"), texto(gi, "OBSERVACAO"));
                // An empty message means nothing is missing. Otherwise the handler ends here, with
                // the columns above already filled but the members and single-phase values below
                // not yet set.
                if (!mensagem.isEmpty()) {
                    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
                    ui::Abort();
                }
            }
            // The share is set to 100 when the destination has an internal rate. With a rate of 0
            // the column keeps its value.
            if (numero(d, "ALIQ_ICMS_INTERNA_UF_DESTINO") > 0)
                escreve(d, "PERCENTUAL_ICMS_INTER_PART", 100);
            // These members keep the values chosen from the group. The single-phase defaults
            // further down may put another ICMS rate in the row without changing V_aliquota_ICMS.
            vicmsDiferidoGrupoICMS = col.icmsDiferido;
            V_aliquota_ICMS = col.aliquota;
            // Refreshes the group half of deducoes for the new product. The company half, loaded
            // by CarregaDeducoesPisCofins, is not touched, since the company stays the same.
            deducoes.grupoPossuiExcecao = static_cast<int>(numero(gi, "POSSUI_EXCECAO_BASE_PIS_COFINS"));
            deducoes.grupoIcmsPis = static_cast<int>(numero(gi, "DEDUZ_ICMS_BASE_PIS"));
            deducoes.grupoIcmsCofins = static_cast<int>(numero(gi, "DEDUZ_ICMS_BASE_COFINS"));
            deducoes.grupoFecpPis = static_cast<int>(numero(gi, "DEDUZ_FECP_BASE_PIS"));
            deducoes.grupoFecpCofins = static_cast<int>(numero(gi, "DEDUZ_FECP_BASE_COFINS"));
            // Called once situation, rates and deductions are in place, as it has to work on the
            // new product's values.
            verifica_situacao();
            V_PossuiResolucaoSefaz_33 = static_cast<int>(numero(gi, "POSSUI_RESOLUCAO_SEFAZ_33"));
            V_ReducaoBeneficioFiscal = numero(gi, "REDUCAO_BENEFICIO_FISCAL");
            V_CodigoAjusteIcmsDesonerado = texto(gi, "CODIGO_AJUSTE_ICMS_DESONERADO");

            // m holds what the group item and the unit product supply, while v below holds what
            // the row contains. DefaultsMonofasicosProduto combines the two.
            MonofasicoGrupoIcms m;
            m.aliquotaMonofasica = numero(gi, "ALIQUOTA");
            m.adRemReten = numero(gi, "ADREMICMSRETEN");
            m.adRemRet = numero(gi, "ADREMICMSRET");
            // A Null reason becomes 9, but a stored 0 stays 0. That is why talvez does the test
            // and numero does not, as numero alone would give 0 in both cases.
            m.motivoReducao = talvez(gi, "MOTREDADREM") ? static_cast<int>(numero(gi, "MOTREDADREM")) : 9;
            m.aliquotaBeneficio = numero(gi, "ALIQUOTA_BENEFICIO_FISCAL");
            m.indiceMistura = numero(gi, "INDICE_MISTURA");
            m.aliquotaDestino = numero(gi, "ALIQUOTA_DESTINO");
            m.codigoProdutoAnp = texto(gi, "PRODUTO_ANP");
            // The row's current values go in first because these columns are written back below
            // whether or not the defaults change them. Leaving one out would replace the row's
            // value with the initial one of the structure.
            ValoresMonofasicos v;
            v.ICMS = numero(d, "ICMS");
            v.REDUCAO_BASE_ICMS = numero(d, "REDUCAO_BASE_ICMS");
            v.PERCENTUAL_INDICE_MISTURA = numero(d, "PERCENTUAL_INDICE_MISTURA");
            v.PERCENTUAL_DESTINO = numero(d, "PERCENTUAL_DESTINO");
            v.CODIGO_PRODUTO_ANP = texto(d, "CODIGO_PRODUTO_ANP");
            DefaultsMonofasicosProduto(v, col.situacao, m);
            escreve(d, "ICMS", v.ICMS);
            escreve(d, "REDUCAO_BASE_ICMS", v.REDUCAO_BASE_ICMS);
            // The quantity and amount columns are reset to 0, as the old figures don't belong to
            // the new product. Rates, mixture index and destination share take the result of the
            // defaults.
            for (auto [c, x] : {std::pair{"ADREMICMSRETEN", v.ADREMICMSRETEN}, {"ADREMICMSRET", v.ADREMICMSRET},
                                {"QBCMONORETEN", 0.0}, {"VICMSMONORETEN", 0.0}, {"QBCMONORET", 0.0},
                                {"VICMSMONORET", 0.0}, {"PERCENTUAL_INDICE_MISTURA", v.PERCENTUAL_INDICE_MISTURA},
                                {"PERCENTUAL_DESTINO", v.PERCENTUAL_DESTINO}})
                escreve(d, c, x);
            escreve(d, "MOTREDADREM", v.MOTREDADREM);
            escreveTexto(d, "CODIGO_PRODUTO_ANP", v.CODIGO_PRODUTO_ANP);
            V_SomaIpiBaseCalculoIcms = static_cast<int>(numero(gi, "AGREGAR_IPI_ICMS"));
        }
        // Comes after the block above, because the resolution flag, the reduction and the
        // adjustment code it may need are set there for a new item.
        CalculaDesoneracaoSefaz33();
        ExibeTributacaoMonofasica(V_ProdutoMonofasico == 1);

        // Here the classification is taken from the product itself, whereas the service branch
        // takes it from the material.
        auto ncm = abre({"SELECT /*PRG# 4489*/ cf.codigo_ncm, pr.id_classificacao_fiscal, m.codigo_almoxarifado,",
                         "       m.codigo_material, al.nome",
                         "  FROM talvo_ven.produto pr",
                         "  LEFT OUTER JOIN talvo_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal",
                         " INNER JOIN talvo_mat.material m ON m.codigo_material = pr.codigo_material",
                         " INNER JOIN talvo_mat.v_almoxarifado al ON al.codigo_almoxarifado = m.codigo_almoxarifado",
                         " WHERE pr.codigo_produto = :produto"},
                        {{"produto", codigoProduto}});
        escreveTexto(d, "CODIGO_NCM", texto(ncm.get(), "CODIGO_NCM"));
        // The classification must be in the row before parametros_pis_cofins_metodo_b runs, since
        // that method reads it from there to find its rules.
        escreveTexto(d, "ID_CLASSIFICACAO_FISCAL", texto(ncm.get(), "ID_CLASSIFICACAO_FISCAL"));
        // Material and stock location are replaced when a row was found. If the material or its
        // location is missing, the inner joins give no row and the earlier values stay.
        if (!ncm->Eof()) {
            escreveTexto(d, "CODIGO_MATERIAL", texto(ncm.get(), "CODIGO_MATERIAL"));
            escreveTexto(d, "CODIGO_ALMOXARIFADO", texto(ncm.get(), "CODIGO_ALMOXARIFADO"));
            escreveTexto(d, "DESCRICAO_ALMOXARIFADO", texto(ncm.get(), "NOME"));
        }

        // The lookup of the CFOP, the type and the IPI rate is tied to this one calculation
        // method.
        if (frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C")) {
            // Finds the highest CFOP among the group items that fit the stored invoice's region
            // and category, either for the product's own group or for all groups. MAX with NVL
            // always returns one row, so "nothing found" arrives as 0. The invoice is read from
            // the database, so it must be saved for a match.
            auto cfop = [&](bool comProduto) {
                QStringList sql{"SELECT /*PRG# 4489*/ NVL(MAX(ig.codigo_natureza_operacao),0) codigo_natureza_operacao",
                                "  FROM talvo_mat.estado e, talvo_ven.item_grupo_icms ig, talvo_mat.nota_saida n"};
                // The product table is added together with the condition that ties it to the group
                // item. Adding it without that condition would pair each group item with all
                // products.
                if (comProduto)
                    sql << ", talvo_ven.produto p";
                sql << " WHERE n.uf = e.uf AND e.codigo_regiao_uf = ig.destino"
                    << "   AND n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido"
                    << "   AND n.sequencial_nota_saida = :p_sequencial_nota_saida";
                std::map<QString, QVariant> par{{"p_sequencial_nota_saida", numero(nota, "SEQUENCIAL_NOTA_SAIDA")}};
                if (comProduto) {
                    sql << "   AND p.codigo_produto = :p_codigo_produto AND p.sequencial_grupo_icms = ig.sequencial_grupo_icms";
                    // The parameter is added in the same case as its place in the SQL, because
                    // abre looks up each name in the query.
                    par.emplace(QStringLiteral("p_codigo_produto"), codigoProduto);
                }
                // The temporary query lives until the end of this statement, and numero returns a
                // plain double, so nothing refers to the query afterwards.
                return numero(abre(sql, par).get(), "CODIGO_NATUREZA_OPERACAO");
            };
            const double candidato = cfop(true);
            auto tp = abre({"SELECT /*PRG# 4489*/ p.codigo_produto,", "decode(p.natureza,'S',p.natureza,'P') natureza,",
                            "       p.tributa_ipi, NVL(cf.aliquota_ipi,0) aliquota_ipi",
                            "  FROM talvo_ven.produto p LEFT OUTER JOIN talvo_fis.classificacao_fiscal cf",
                            "    ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal",
                            " WHERE p.codigo_produto = :codigo_produto"},
                           {{"codigo_produto", codigoProduto}});
            if (!tp->Eof()) {
                // The query turns a nature other than 'S' into 'P', so TIPO ends up as one of
                // these two. The type and the IPI rate are written for an existing item as well,
                // unlike the CFOP below.
                escreveTexto(d, "TIPO", texto(tp.get(), "NATUREZA"));
                // For a product without IPI the rate in the row is left as it is rather than set
                // to 0.
                if (numero(tp.get(), "TRIBUTA_IPI") == 1)
                    escreve(d, "IPI", numero(tp.get(), "ALIQUOTA_IPI"));
            }
            // Three sources in order: the product's own group, then the CFOP already in the row,
            // then the search over all groups. With a candidate of 0 and 5102 in the row, 5102
            // stays; with 0 in both, the general search fills the column.
            if (d->State() == db::dsInsert) {
                if (candidato != 0)
                    escreve(d, "CODIGO_NATUREZA_OPERACAO", candidato);
                else if (numero(d, "CODIGO_NATUREZA_OPERACAO") == 0)
                    escreve(d, "CODIGO_NATUREZA_OPERACAO", cfop(false));
            }
            ConfiguraAbaDifal();
        }

        // Reads the reference price from the price table named in the configuration. Prices of 0
        // are left out by the query.
        auto preco = abre({"SELECT /*PRG# 4488*/ I.preco",
                           "  FROM talvo_ven.item_preco I, talvo_ven.produto P, talvo.config_talvo C",
                           " WHERE I.sequencial_tabela_preco = C.tabela_pauta AND I.sequencial_produto = P.sequencial_produto",
                           "   AND I.preco > 0 AND P.codigo_produto = :codigo_produto"},
                          {{"codigo_produto", codigoProduto}});
        escreve(d, "VALOR_UNITARIO_PAUTA", numero(preco.get(), "PRECO"));
    }
    // Stands outside the changed-code branch, so the member is also set when an existing item is
    // left without a change. For a new product it replaces the value taken from the group item
    // above.
    if (!servico && !codigoProduto.isEmpty())
        V_SomaIpiBaseCalculoIcms = frame::SomaIPIBaseICMS(codigoProduto, numero(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                          numero(nota, "CODIGO_CLIENTE"));
    // The comparison uses the text of the edit. PIS and COFINS are looked up again just when that
    // text differs from the code stored on entry.
    if (DBEdit9->text() != old_produto) {
        parametros_pis_cofins_metodo_b();
        // When the invoice refers to another one, the taxes of the referenced invoice come last,
        // so that they win over the catalogue defaults written so far.
        if (!texto(nota, "ID_NOTA_FISCAL_REFERENCIA").isEmpty())
            CarregaImpostosNotaComplemento(codigoProduto);
    }
    if (servico) {
        ExibeTributacaoMonofasica(false);
    } else {
        // The product is asked again because V_ProdutoMonofasico is set just in the changed-code
        // branch. On an unchanged code it could still describe another item. SEQUENCIAL_PRODUTO is
        // current here, as ValidaProdutoServico has just written it.
        const bool visivel = !texto(d, "SEQUENCIAL_PRODUTO").isEmpty()
            && frame::TributacaoMonofasicaProduto(QStringLiteral("P"), numero(d, "SEQUENCIAL_PRODUTO")) == 1;
        ExibeTributacaoMonofasica(visivel);
        // The amounts are computed last, when rates, mixture index and shares are final.
        if (visivel)
            CalculaICMSMonofasico();
    }
}

} // namespace talvo::standalone_invoice

namespace talvo::standalone_invoice {

// Fills situation and rates of PIS and COFINS from the fiscal classification. It reads the
// candidate rules by customer, by CFOP and from the classification itself, lets
// EscolheRegraPisCofins choose, and writes the result. If a rule is needed but unusable, it clears
// the columns, tells the user and aborts the calling handler too.
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b()
{
    // Does nothing under another method, on a complementary invoice or outside edit mode. On a
    // complementary invoice the taxes must not be replaced by the usual rules.
    if (metodo_pis_cofins != QLatin1String("METODO_B") || v_nota_complementar != 0 || !editando())
        return;
    db::DataSet* d = MainTable;
    db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    const QString classificacao = texto(d, "ID_CLASSIFICACAO_FISCAL");
    const QString cfop = texto(d, "CODIGO_NATUREZA_OPERACAO");
    const double cliente = numero(nota, "CODIGO_CLIENTE");
    CandidatosPisCofins c;
    {
        auto q = abre({"SELECT NVL(C.CONSUMIDOR_FINAL,0) CONSUMIDOR_FINAL, E.TIPO_ENTIDADE",
                       "  FROM TALVO_FIN.CLIENTE C INNER JOIN TALVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                       " WHERE C.CODIGO_CLIENTE = :codigo_cliente"},
                      {{"codigo_cliente", cliente}});
        // Either condition is enough: a customer flagged as final consumer, or an entity of type
        // 'F'. A company flagged as final consumer therefore counts as well.
        c.consumidorOuFisica = numero(q.get(), "CONSUMIDOR_FINAL") == 1 || texto(q.get(), "TIPO_ENTIDADE") == QLatin1String("F");
    }
    // The person-specific columns have other names than the general ones, so the names are passed
    // in and both end up in the same structure.
    auto regra = [](const db::DataSet* q, const char* situacao, const char* pis, const char* cofins, const char* natureza,
                    const char* observacao) {
        RegraPisCofins r;
        r.situacao = texto(q, situacao);
        r.aliquotaPis = numero(q, pis);
        r.aliquotaCofins = numero(q, cofins);
        r.naturezaReceita = texto(q, natureza);
        r.observacao = texto(q, observacao);
        return r;
    };
    // Empty codes are bound as Null, not as 0. A comparison with Null matches no row, so a missing
    // classification or CFOP simply yields no candidate.
    const QVariant classif = classificacao.isEmpty() ? QVariant() : QVariant(classificacao.toDouble());
    const QVariant natureza = cfop.isEmpty() ? QVariant() : QVariant(cfop.toDouble());
    // Table and key column can't be bound as parameters, so they are put into the text; the calls
    // below pass fixed names. The values are bound. No row gives nullopt, which is not the same as
    // a rule whose situation is empty.
    auto porChave = [&](const char* tabela, const char* chave, const QVariant& valor) -> std::optional<RegraPisCofins> {
        auto q = abre({QStringLiteral("SELECT * FROM talvo_fis.%1 WHERE %2 = :chave AND id_classificacao_fiscal = :classificacao")
                           .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave))},
                      {{"chave", valor}, {"classificacao", classif}});
        if (q->Eof())
            return std::nullopt;
        return regra(q.get(), "CODIGO_SITUACAO_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS",
                     "ID_NATUREZA_RECEITA_PIS_COFINS", "ID_OBSERVACAO_PIS_COFINS");
    };
    // All candidates are read before the choice, so the order of these lines has no effect on
    // which one wins. The precedence lies in EscolheRegraPisCofins.
    c.cliente = porChave("classificacao_fiscal_cliente", "codigo_cliente", cliente);
    c.cfopFisica = porChave("classificacao_fiscal_pc_fisica", "codigo_natureza_operacao", natureza);
    c.cfop = porChave("classificacao_fiscal_pc", "codigo_natureza_operacao", natureza);
    {
        auto q = abre({"SELECT * FROM talvo_fis.classificacao_fiscal WHERE id_classificacao_fiscal = :classificacao"},
                      {{"classificacao", classif}});
        // One row supplies two candidates, the general rule and the one for natural persons.
        // Without a row both stay as they were created.
        if (!q->Eof()) {
            c.classificacao = regra(q.get(), "CODIGO_SITUACAO_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS",
                                    "ID_NATUREZA_RECEITA_PIS_COFINS", "ID_OBSERVACAO_PIS_COFINS");
            c.classificacaoFisica = regra(q.get(), "CODIGO_SITUACAO_PC_FISICA", "ALIQUOTA_PIS_FISICA",
                                          "ALIQUOTA_COFINS_FISICA", "ID_NATUREZA_RECEITA_PC_FISICA",
                                          "ID_OBSERVACAO_PC_FISICA");
        }
    }
    const std::optional<RegraPisCofins> r = EscolheRegraPisCofins(c);
    // A rule counts as usable when it names a situation and the row has a classification. The one
    // situation code goes into both the PIS and the COFINS column.
    if (r && !r->situacao.isEmpty() && !classificacao.isEmpty()) {
        escreveTexto(d, "SITUACAO_TRIBUTARIA_PIS", r->situacao);
        escreveTexto(d, "SITUACAO_TRIBUTARIA_COFINS", r->situacao);
        escreve(d, "ALIQUOTA_PERCENTUAL_PIS", r->aliquotaPis);
        escreve(d, "ALIQUOTA_PERCENTUAL_COFINS", r->aliquotaCofins);
        escreveTexto(d, "ID_NATUREZA_RECEITA_PIS_COFINS", r->naturezaReceita);
        escreveTexto(d, "ID_OBSERVACAO_PIS_COFINS", r->observacao);
        // Reuses the exit of the situation edit to check that the code is registered and to fetch
        // its description. An unregistered code aborts from there, after the columns above have
        // been written.
        DBEdit43Exit(DBEdit43);
        return;
    }
    MensagemPisCofins m;
    // A product without a classification is reported first, as no rule can be looked up for it. A
    // service may lack one and goes on to the next test.
    if (classificacao.isEmpty() && texto(d, "TIPO") != QLatin1String("S")) {
        m = {QString::fromUtf8(kMensagemSemClassificacao), true};
        // The changed marker makes the next exit of the code edit see a different code and load
        // everything again, unless DBEdit9Enter has stored the code anew. Otherwise the refused
        // item could be left with its defaults missing.
        old_produto = QStringLiteral("0");
    } else if (r) {
        // The customer number is formatted without decimals. Qt's default for a double uses six
        // significant digits, so 1234567 would show as 1.23457e+06.
        m = MensagemRegraSemSituacao(*r, classificacao, QString::number(cliente, 'f', 0), cfop);
        // The rule may have come from the CFOP, so its marker is reset along with the product's,
        // and a repeated exit from either edit is treated as a change.
        old_produto = old_cfop = QStringLiteral("0");
    } else {
        // No rule at all is accepted silently, and the PIS/COFINS values in the row stay as they
        // are.
        return;
    }
    // Clearing comes before the dialog and the abort, since nothing after the abort is executed.
    // It keeps the previous product's taxes from staying on the refused item.
    for (const char* col : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                            "DESCRICAO_SITUACAO_PIS", "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
        limpa(d, col);
    ui::MessageDlg(m.texto, m.informacao ? ui::mtInformation : ui::mtWarning, {ui::mbOK});
    ui::Abort();
}

// Checks the PIS situation against its table, mirrors it to COFINS and moves on to the next edit.
// It is also called directly by other methods after they have written the code.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit43Exit(QObject*)
{
    const QString situacao = texto(MainTable, "SITUACAO_TRIBUTARIA_PIS");
    // An empty situation is not an error here; the lookup is skipped and just the closing steps
    // run.
    if (!situacao.isEmpty()) {
        auto q = abre({" select /*PRG #1501*/ codigo_situacao_pis_cofins, descricao ",
                       "   from talvo_fis.situacao_tributaria_pis_cofins ",
                       "  where codigo_situacao_pis_cofins = :CODIGO_SITUACAO_PIS_COFINS "},
                      {{"CODIGO_SITUACAO_PIS_COFINS", situacao}});
        if (q->Eof()) {
            ui::MessageDlg(QStringLiteral("Situação Tributária não cadastrada!"), ui::mtError, {ui::mbOK});
            if (DBEdit43->isEnabled())
                DBEdit43->setFocus();
            ui::Abort();
        }
        // The check itself also runs outside edit mode, but the row is written only while it can
        // be edited.
        if (editando()) {
            escreveTexto(MainTable, "DESCRICAO_SITUACAO_PIS", texto(q.get(), "DESCRICAO"));
            escreveTexto(MainTable, "SITUACAO_TRIBUTARIA_COFINS", texto(q.get(), "CODIGO_SITUACAO_PIS_COFINS"));
        }
    }
    verifica_situacao();
    // In Qt isVisible is false when a parent is hidden, so the focus is not sent to an edit on a
    // tab that is not showing. That matters because this handler is also called from code.
    if (DBEdit44->isEnabled() && DBEdit44->isVisible())
        DBEdit44->setFocus();
}

// Copies the taxes of the referenced invoice into a new item, looked up by product code, and then
// runs the exit handlers so that the dependent values follow.
void TF_Nota_Avulsa_Detalhe_Item::CarregaImpostosNotaComplemento(const QString& codigo_produto)
{
    db::Query* q = Q_ImpostosNotaComplemento;
    // The query is opened on first use and stays open, so further items of the same invoice search
    // the rows already loaded.
    if (!q->Active())
        q->Open();
    // Being at the start and at the end at once means the result is empty, so there is nothing to
    // copy.
    if (q->Eof() && q->Bof())
        return;
    // If the referenced invoice doesn't contain this product, its first item serves as the source
    // instead. The item still gets a full set of taxes in that case.
    if (!q->Locate(QStringLiteral("CODIGO_PRODUTO"), codigo_produto))
        q->First();
    db::DataSet* d = MainTable;
    // An existing item keeps its stored taxes; the copy is for a new one.
    if (d->State() != db::dsInsert)
        return;
    // Copies the raw value instead of going through numero, which would turn an empty tax column
    // into 0.
    auto copia = [&](const char* destino, const char* origem) {
        if (db::Field* f = d->FindField(QString::fromLatin1(destino)))
            f->SetValue(q->FieldByName(QString::fromLatin1(origem))->Value());
    };
    copia("CODIGO_NATUREZA_OPERACAO", "CFOP");
    // The CFOP handler runs before the tax columns are copied. Whatever it writes to those columns
    // is then replaced by the figures of the referenced invoice; after the copy it could overwrite
    // them.
    DBEdit15Exit(DBEdit46);
    copia("CODIGO_SITUACAO_TRIBUTARIA", "CST_ICMS");
    copia("ICMS", "ALIQUOTA_ICMS");
    copia("REDUCAO_BASE_ICMS", "ALIQUOTA_REDUCAO");
    for (const char* c : {"MODALIDADE_ICMS", "ICMS_DIFERIDO", "MODALIDADE_ICMS_ST", "ALIQUOTA_ICMS_ST"})
        copia(c, c);
    copia("REDUCAO_BASE_ICMS_ST", "ALIQUOTA_REDUCAO_ST");
    copia("SITUACAO_TRIBUTARIA_IPI", "CST_IPI");
    copia("IPI", "ALIQUOTA_IPI");
    copia("SITUACAO_TRIBUTARIA_PIS", "CST_PIS");
    copia("SITUACAO_TRIBUTARIA_COFINS", "CST_COFINS");
    copia("ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PIS");
    copia("ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_COFINS");
    for (const char* c : {"IVA_INCISO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART",
                          "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER", "PERCENTUAL_COMBATE_POBREZA"})
        copia(c, c);
    // With the tax tab visible the handlers run as if the user had passed through the edits.
    // DBEdit43Exit ends by calling verifica_situacao, so the other branch, which leaves that
    // handler out, has to call it directly.
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsImpostos))) {
        DBEdit15Exit(DBEdit15);
        DBEdit25Exit(DBEdit25);
        DBEdit18Exit(DBEdit18);
        DBEdit43Exit(DBEdit43);
    } else {
        DBEdit25Exit(DBEdit25);
        DBEdit18Exit(DBEdit18);
        verifica_situacao();
    }
}

// Rebuilds all the flags that say whether ICMS and the poverty fund are taken out of the
// PIS/COFINS base: first the company's, then those of the ICMS group item that fits the row's
// product.
void TF_Nota_Avulsa_Detalhe_Item::CarregaDeducoesPisCofins()
{
    // Starts from a fresh structure so that no flag of a previously shown item survives.
    deducoes = DeducoesPisCofins{};
    db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    {
        auto q = abre({"SELECT NVL(deduz_icms_pis,0) deduz_icms_pis, NVL(deduz_icms_cofins,0) deduz_icms_cofins,",
                       "       NVL(deduz_fecp_base_cofins,0) deduz_fecp_base_cofins, NVL(deduz_fecp_base_pis,0) deduz_fecp_base_pis",
                       "  FROM talvo_fis.empresa WHERE codigo_empresa = :codigo_empresa"},
                      {{"codigo_empresa", numero(nota, "CODIGO_EMPRESA")}});
        deducoes.empresaIcmsPis = static_cast<int>(numero(q.get(), "DEDUZ_ICMS_PIS"));
        deducoes.empresaIcmsCofins = static_cast<int>(numero(q.get(), "DEDUZ_ICMS_COFINS"));
        deducoes.empresaFecpCofins = static_cast<int>(numero(q.get(), "DEDUZ_FECP_BASE_COFINS"));
        deducoes.empresaFecpPis = static_cast<int>(numero(q.get(), "DEDUZ_FECP_BASE_PIS"));
    }
    // The group item is reached through the material: pr is the row's product, p a product of the
    // same material whose ICMS group is used. Destination and category narrow it down as in
    // DBEdit9Exit.
    auto q = abre({"SELECT NVL(i.possui_excecao_base_pis_cofins,0) possui_excecao_base_pis_cofins,",
                   "       NVL(i.deduz_icms_base_pis,0) deduz_icms_base_pis, NVL(i.deduz_icms_base_cofins,0) deduz_icms_base_cofins,",
                   "       NVL(i.deduz_fecp_base_pis,0) deduz_fecp_base_pis, NVL(i.deduz_fecp_base_cofins,0) deduz_fecp_base_cofins",
                   "  FROM talvo_ven.item_grupo_icms i, talvo_ven.produto p, talvo_ven.produto pr, talvo_mat.material ma",
                   " WHERE p.sequencial_grupo_icms = i.sequencial_grupo_icms",
                   "   AND pr.codigo_material = ma.codigo_material AND p.codigo_material = ma.codigo_material",
                   "   AND pr.codigo_produto = :codigo_produto AND i.destino = :destino",
                   "   AND i.sequencial_categoria_pedido = :sequencial_categoria_pedido"},
                  {{"codigo_produto", texto(MainTable, "CODIGO_PRODUTO")},
                   {"destino", frame::RegiaoUFCliente(numero(nota, "CODIGO_CLIENTE"))},
                   {"sequencial_categoria_pedido", numero(nota, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // The company and group flags are kept side by side, with grupoPossuiExcecao to mark a group
    // that has its own setting. They are not merged here.
    deducoes.grupoPossuiExcecao = static_cast<int>(numero(q.get(), "POSSUI_EXCECAO_BASE_PIS_COFINS"));
    deducoes.grupoIcmsPis = static_cast<int>(numero(q.get(), "DEDUZ_ICMS_BASE_PIS"));
    deducoes.grupoIcmsCofins = static_cast<int>(numero(q.get(), "DEDUZ_ICMS_BASE_COFINS"));
    deducoes.grupoFecpPis = static_cast<int>(numero(q.get(), "DEDUZ_FECP_BASE_PIS"));
    deducoes.grupoFecpCofins = static_cast<int>(numero(q.get(), "DEDUZ_FECP_BASE_COFINS"));
}

namespace {

// Used by both stock location handlers. The text holds accented letters, so it has to be converted
// with fromUtf8.
const char* const kMensagemSemProduto = "É Necessário Informar o Produtos!";

} // namespace

// Offers the stock locations of the current company that hold a stock record for the row's
// material, then runs the exit handler to fetch the name.
void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(QObject*)
{
    // The list is restricted by material, so without one there is nothing sensible to search.
    if (texto(MainTable, "CODIGO_MATERIAL").isEmpty()) {
        ui::MessageDlg(QString::fromUtf8(kMensagemSemProduto), ui::mtWarning, {ui::mbOK});
        if (DBEdit9->isEnabled())
            DBEdit9->setFocus();
        ui::Abort();
    }
    // This search takes finished SQL text, so the numbers are spliced in. The format 'f' with 0
    // decimals writes 1234567 in full, where the default would produce 1.23457e+06.
    const QString sql = QStringLiteral(
        "SELECT /*PRG# 4489*/ A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM TALVO_MAT.V_ALMOXARIFADO A"
        " WHERE A.CODIGO_EMPRESA = %1 AND EXISTS (SELECT 1 FROM TALVO_MAT.ESTOQUE E"
        " WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = %2)"
        " ORDER BY \"Descrição\" ASC")
                            .arg(numero(detalhe_->lista()->Q_Empresa, "CODIGO_EMPRESA"), 0, 'f', 0)
                            .arg(numero(MainTable, "CODIGO_MATERIAL"), 0, 'f', 0);
    // The first number names the column that comes back: 1 for the code here, 3 for the ID in the
    // asset search further down.
    const QVariant escolhido = framework::F_PesquisaGlobal5->Open(sql, 1, 2, 1, framework::pgWordSearch, QString());
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetValue(escolhido);
    edtAlmoxarifado->setFocus();
    edtAlmoxarifadoExit(edtAlmoxarifado);
}

// Checks a stock location code against the same conditions as the search list and fills in its
// name, so a typed code can't get round the list.
void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(QObject*)
{
    if (!editando())
        return;
    // An empty code and 0 are treated alike and accepted, as the location is optional at this
    // point. Just the old name has to go.
    if (numero(MainTable, "CODIGO_ALMOXARIFADO") == 0) {
        limpa(MainTable, "DESCRICAO_ALMOXARIFADO");
        return;
    }
    if (texto(MainTable, "CODIGO_MATERIAL").isEmpty()) {
        ui::MessageDlg(QString::fromUtf8(kMensagemSemProduto), ui::mtWarning, {ui::mbOK});
        if (DBEdit9->isEnabled())
            DBEdit9->setFocus();
        ui::Abort();
    }
    // A location of another company, or one without a stock record for this material, gives no row
    // and is reported as not found.
    auto q = abre({"SELECT A.NOME FROM TALVO_MAT.V_ALMOXARIFADO A",
                   " WHERE A.CODIGO_ALMOXARIFADO = :codigo AND A.CODIGO_EMPRESA = :empresa",
                   "   AND EXISTS (SELECT 1 FROM TALVO_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                   "               AND E.CODIGO_MATERIAL = :material)"},
                  {{"codigo", numero(MainTable, "CODIGO_ALMOXARIFADO")},
                   {"empresa", numero(detalhe_->lista()->Q_Empresa, "CODIGO_EMPRESA")},
                   {"material", numero(MainTable, "CODIGO_MATERIAL")}});
    if (!q->Eof()) {
        escreveTexto(MainTable, "DESCRICAO_ALMOXARIFADO", texto(q.get(), "NOME"));
        return;
    }
    ui::MessageBox(QStringLiteral("Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente."),
                   QStringLiteral(" Atenção "), ui::MB_OK | ui::MB_ICONWARNING);
    // The user is returned to the edit and both columns are emptied, so no invalid code stays in
    // the row. There is no abort here, so a calling handler goes on.
    edtAlmoxarifado->setFocus();
    limpa(MainTable, "CODIGO_ALMOXARIFADO");
    limpa(MainTable, "DESCRICAO_ALMOXARIFADO");
}

} // namespace talvo::standalone_invoice

// ---- Fixed assets ----

namespace talvo::standalone_invoice {

namespace {

// Generation-1 search without word search; the chosen column `resultado`, Null on cancel.
QVariant pesquisaBem(const QString& sql, int resultado)
{
    framework::TF_PesquisaGlobal* pesquisa = framework::F_PesquisaGlobal;
    if (!pesquisa)
        return {};
    pesquisa->Query->Close();
    pesquisa->Query->SQL().setLines({sql});
    pesquisa->ResultField = resultado;
    // The search form is shared with the product search, which switches this on. It must be
    // switched off here, because the SQL passed in has no :wordsearch parameter.
    pesquisa->WordSearch = false;
    return pesquisa->Open();
}

} // namespace

// Builds the asset tabs in code: the linked assets, the write-off data and the location. It
// creates a layout on tsPatrimonio, so it is meant to run once, and tsPatrimonio and Q_Bens must
// exist by then. ds is the data source of the item row; the grid gets its own. The widgets belong
// to their Qt parents.
void TF_Nota_Avulsa_Detalhe_Item::montaPatrimonio(dataaware::DataSource* ds)
{
    auto edit = [ds](QWidget* dono, const char* nome, const char* campo, int largura) {
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->setMaximumWidth(largura);
        return e;
    };
    auto botao = [](QWidget* dono, const char* nome, const QString& legenda) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), legenda, QStringLiteral("Pesquisa (F3)"), dono);
    };
    auto memo = [ds](QWidget* dono, const char* campo) {
        auto* m = new dataaware::TDBMemo(dono);
        m->SetDataSource(ds);
        m->SetDataField(QString::fromLatin1(campo));
        m->setMaximumHeight(60);
        return m;
    };
    // Inside this method the name hides the file's texto function. Here it creates a bound label
    // and does not read a column.
    auto texto = [ds](QWidget* dono, const char* campo) {
        auto* t = new dataaware::TDBText(dono);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto* v = new QVBoxLayout(tsPatrimonio);
    pgPatrimonio = new QTabWidget(tsPatrimonio);
    pgPatrimonio->setObjectName(QStringLiteral("pgPatrimonio"));
    v->addWidget(pgPatrimonio);
    // The pages are created without a parent; addTab hands them over to the tab widget, which then
    // owns them.
    tsBens = new QWidget;
    tsBaixa = new QWidget;
    tsLocalizacao = new QWidget;
    pgPatrimonio->addTab(tsBens, QStringLiteral("Bens"));
    pgPatrimonio->addTab(tsBaixa, QStringLiteral("Baixa"));
    pgPatrimonio->addTab(tsLocalizacao, QStringLiteral("Localização"));

    auto* hb = new QHBoxLayout(tsBens);
    grdAdiantamento = new dataaware::TDBGrid(tsBens);
    grdAdiantamento->setObjectName(QStringLiteral("grdAdiantamento"));
    auto* fonte = new dataaware::DataSource(this);
    fonte->SetDataSet(Q_Bens);
    grdAdiantamento->SetDataSource(fonte);
    // Links are added and removed by the two buttons with their own SQL, so the grid just displays
    // them.
    grdAdiantamento->SetReadOnly(true);
    grdAdiantamento->SetColumns({{QStringLiteral("CODIGO_BEM"), QStringLiteral("Código")},
                                 {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    hb->addWidget(grdAdiantamento, 1);
    auto* vb = new QVBoxLayout;
    B_AdicionaAdiantamento = botao(tsBens, "B_AdicionaAdiantamento", QStringLiteral("Adicionar"));
    B_ExcluiAdiantamento = botao(tsBens, "B_ExcluiAdiantamento", QStringLiteral("Excluir"));
    vb->addWidget(B_AdicionaAdiantamento);
    vb->addWidget(B_ExcluiAdiantamento);
    vb->addStretch();
    hb->addLayout(vb);
    B_AdicionaAdiantamento->OnClick = [this](QObject* s) { B_AdicionaAdiantamentoClick(s); };
    B_ExcluiAdiantamento->OnClick = [this](QObject* s) { B_ExcluiAdiantamentoClick(s); };

    auto* gb = new QGridLayout(tsBaixa);
    DBEdit26 = edit(tsBaixa, "DBEdit26", "ID_TIPO_BAIXA_BEM", 90);
    SpeedButton1 = botao(tsBaixa, "SpeedButton1", QStringLiteral("..."));
    gb->addWidget(new QLabel(QStringLiteral("Tipo Baixa"), tsBaixa), 0, 0);
    gb->addWidget(DBEdit26, 0, 1);
    gb->addWidget(SpeedButton1, 0, 2);
    gb->addWidget(texto(tsBaixa, "DESC_TIPO_BAIXA"), 0, 3);
    gb->addWidget(new QLabel(QStringLiteral("Observação"), tsBaixa), 1, 0);
    gb->addWidget(memo(tsBaixa, "OBSERVACAO_BAIXA_BEM"), 1, 1, 1, 3);
    gb->setRowStretch(2, 1);

    auto* gl = new QGridLayout(tsLocalizacao);
    DBEdit27 = edit(tsLocalizacao, "DBEdit27", "CODIGO_OBJETO_CUSTO_BEM", 90);
    SpeedButton5 = botao(tsLocalizacao, "SpeedButton5", QStringLiteral("..."));
    DBEdit28 = edit(tsLocalizacao, "DBEdit28", "ID_LOCAL_BEM", 90);
    SpeedButton3 = botao(tsLocalizacao, "SpeedButton3", QStringLiteral("..."));
    DBEdit8 = edit(tsLocalizacao, "DBEdit8", "RESPONSAVEL_BEM", 260);
    SpeedButton6 = botao(tsLocalizacao, "SpeedButton6", QStringLiteral("..."));
    gl->addWidget(new QLabel(QStringLiteral("Objeto Custo"), tsLocalizacao), 0, 0);
    gl->addWidget(DBEdit27, 0, 1);
    gl->addWidget(SpeedButton5, 0, 2);
    gl->addWidget(texto(tsLocalizacao, "DESC_OBJETO_CUSTO"), 0, 3);
    gl->addWidget(new QLabel(QStringLiteral("Local"), tsLocalizacao), 1, 0);
    gl->addWidget(DBEdit28, 1, 1);
    gl->addWidget(SpeedButton3, 1, 2);
    gl->addWidget(texto(tsLocalizacao, "DESC_LOCAL"), 1, 3);
    gl->addWidget(new QLabel(QStringLiteral("Responsável"), tsLocalizacao), 2, 0);
    gl->addWidget(DBEdit8, 2, 1, 1, 2);
    gl->addWidget(SpeedButton6, 2, 3, Qt::AlignLeft);
    gl->addWidget(new QLabel(QStringLiteral("Observação"), tsLocalizacao), 3, 0);
    gl->addWidget(memo(tsLocalizacao, "OBSERVACAO_LOCAL_BEM"), 3, 1, 1, 3);
    gl->setRowStretch(4, 1);

    DBEdit26->OnExit = [this](QObject* s) { DBEdit26Exit(s); };
    DBEdit27->OnExit = [this](QObject* s) { DBEdit27Exit(s); };
    DBEdit28->OnExit = [this](QObject* s) { DBEdit28Exit(s); };
    // Ties an edit to its search button and to F3. The SQL is passed as a function so that it is
    // built at the click, with the row and operation as they are then. Everything is captured by
    // value, since the handlers outlive this method; campo may stay a bare pointer because the
    // calls pass string literals.
    auto busca = [this](dataaware::TDBEdit* e, dataaware::TSpeedButton* b, const char* campo,
                        std::function<QString()> sql, std::function<void()> saida) {
        b->OnClick = [this, e, campo, sql, saida](QObject*) {
            e->setFocus();
            // The second column is always the one taken. In three of the searches that is the
            // code, in the employee search it is the name, so RESPONSAVEL_BEM receives a name. A
            // new SELECT must keep to this order.
            const QVariant escolhido = pesquisaBem(sql(), 2);
            if (escolhido.isNull() || !editando())
                return;
            MainTable->FieldByName(QString::fromLatin1(campo))->SetAsString(escolhido.toString());
            // The responsible person has no description to look up and passes nullptr, hence the
            // test before the call.
            if (saida)
                saida();
        };
        e->OnKeyDown = [b](QObject*, ui::Word& Key, ui::TShiftState) {
            // F3 acts through the button, so a disabled button also blocks the key.
            if (Key == ui::VK_F3 && b->isEnabled())
                b->Click();
        };
    };
    busca(DBEdit26, SpeedButton1, "ID_TIPO_BAIXA_BEM",
          [this] {
              // Operation 'T' limits the list to write-off types of class 'T'. DBEdit26Exit
              // applies the same condition to typed codes, so the two have to change together.
              return QStringLiteral("SELECT /*PRG# 4489*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_BAIXA_BEM \"Código\" "
                                    "FROM TALVO_FIS.TIPO_BAIXA_BEM T")
                  + (operacao_controle_patrimonial == QLatin1String("T") ? QStringLiteral(" WHERE T.CLASSIFICACAO = 'T' ")
                                                                         : QString());
          },
          [this] { DBEdit26Exit(DBEdit26); });
    busca(DBEdit27, SpeedButton5, "CODIGO_OBJETO_CUSTO_BEM",
          [] {
              return QStringLiteral("SELECT /*PRG# 4489*/ O.DESCRICAO \"Objeto Custo\", O.CODIGO_OBJETO_CUSTO \"Código\" "
                                    "FROM TALVO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
          },
          [this] { DBEdit27Exit(DBEdit27); });
    busca(DBEdit28, SpeedButton3, "ID_LOCAL_BEM",
          [this] {
              // The cost object is a number of the row; spliced as one.
              const double objeto = numero(MainTable, "CODIGO_OBJETO_CUSTO_BEM");
              // Lists the places of the chosen cost object and those tied to none. With the cost
              // object still empty, numero gives 0 and the second condition keeps the general
              // places on offer.
              return QStringLiteral("SELECT /*PRG# 4489*/ L.DESCRICAO \"Local\", L.ID_LOCAL \"Código\" FROM TALVO_FIS.LOCAL L"
                                    " WHERE ((L.CODIGO_OBJETO_CUSTO = %1) OR (L.CODIGO_OBJETO_CUSTO IS NULL)) ")
                  .arg(objeto, 0, 'f', 0);
          },
          [this] { DBEdit28Exit(DBEdit28); });
    busca(DBEdit8, SpeedButton6, "RESPONSAVEL_BEM",
          [] {
              return QStringLiteral("SELECT /*PRG# 4489*/ F.CODIGO_FUNCIONARIO \"Código\", F.NOME \"Nome\" "
                                    "FROM TALVO_RH.FUNCIONARIO F");
          },
          nullptr);
}

// Shows the tabs that fit the asset operation and reloads the linked assets of the item. 'B' shows
// the write-off tab without the location, 'T' shows both, and other operations show the location
// alone beside the asset list.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaPatrimonio()
{
    const QString op = operacao_controle_patrimonial;
    pgPatrimonio->setTabVisible(pgPatrimonio->indexOf(tsBaixa), op == QLatin1String("B") || op == QLatin1String("T"));
    pgPatrimonio->setTabVisible(pgPatrimonio->indexOf(tsLocalizacao), op != QLatin1String("B"));
    // The query is closed and reopened so that the new parameter takes effect. The add and delete
    // handlers call this method for the same reason, to refresh the grid.
    Q_Bens->Close();
    // Despite its name, the parameter receives the sequence of the invoice item, not the key of a
    // link row.
    Q_Bens->ParamByName(QStringLiteral("ID_ITEM_NOTA_SERVICO_BEM"))
        ->SetValue(numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
    Q_Bens->Open();
}

// Fetches the description for the typed write-off type. An empty result clears the description,
// with no message or abort, so an unknown code shows by its missing text.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit26Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("ID_TIPO_BAIXA_BEM"))->Value();
    escreveTexto(MainTable, "DESC_TIPO_BAIXA",
                 frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.TIPO_BAIXA_BEM"), QStringLiteral("Descricao"),
                                         QStringLiteral("ID_TIPO_BAIXA_BEM"),
                                         operacao_controle_patrimonial == QLatin1String("T")
                                             ? QStringLiteral("CLASSIFICACAO = 'T'")
                                             : QString(),
                                         codigo)
                     .toString());
}

// Works like DBEdit26Exit, but limited to active cost objects, the same limit as in the search
// list. An inactive code therefore doesn't get its description.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit27Exit(QObject*)
{
    if (!editando())
        return;
    escreveTexto(MainTable, "DESC_OBJETO_CUSTO",
                 frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("ATIVO = 1"),
                                         MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"))->Value())
                     .toString());
}

// The place is looked up by its ID alone, with no further condition.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit28Exit(QObject*)
{
    if (!editando())
        return;
    escreveTexto(MainTable, "DESC_LOCAL",
                 frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.LOCAL"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("ID_LOCAL"), QString(),
                                         MainTable->FieldByName(QStringLiteral("ID_LOCAL_BEM"))->Value())
                     .toString());
}

// Links one more asset to the item. It saves the item if needed, checks the limit, lets the user
// choose an asset, stores the link at once and reloads the grid.
void TF_Nota_Avulsa_Detalhe_Item::B_AdicionaAdiantamentoClick(QObject*)
{
    // A new item must exist in the database before an asset is linked to it.
    if (editando()) {
        // Saving ends the edit state, so the row is put back into it and the user can go on
        // editing. The item's sequence is read after this, as the link needs the stored one.
        Grava();
        MainTable->Edit();
    }
    // Each unit of the item can have one asset. With QUANTIDADE 3 and three links in the grid, a
    // fourth is refused and the focus goes to DBEdit2.
    if (Q_Bens->Active() && Q_Bens->RecordCount() == numero(MainTable, "QUANTIDADE")) {
        ui::MessageDlg(QStringLiteral("A quantidade de bens não pode ser maior que a quantidade total de itens!"),
                       ui::mtWarning, {ui::mbOK});
        if (DBEdit2->isEnabled() && DBEdit2->isVisible())
            DBEdit2->setFocus();
        ui::Abort();
    }
    const double item = numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO");
    // Leaves out assets already written off and those already linked to this same item, so one
    // asset can't be picked twice for it. A link to another item doesn't exclude an asset.
    const QString sql =
        QStringLiteral("SELECT /*PRG# 4489*/ B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\", B.ID_BEM \"ID\""
                       " FROM TALVO_FIS.BEM B WHERE B.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM"
                       " TALVO_MAT.ITEM_NOTA_SERVICO_BEM I WHERE I.ID_BEM = B.ID_BEM AND I.SEQUENCIAL_ITEM_NOTA_SERVICO = %1)")
            .arg(item, 0, 'f', 0);
    const QVariant bem = framework::F_PesquisaGlobal5->Open(sql, 3, 2, 1, framework::pgWordSearch, QString());
    if (bem.isNull())
        return;
    db::Query insere;
    insere.SetDatabase(&frame::Data_Base());
    insere.SQL().setLines({"INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO_BEM (ID_ITEM_NOTA_SERVICO_BEM, SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM)",
                           " VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM)"});
    // The key of the link comes from a database sequence and is passed as a double, like the other
    // numbers handled here.
    insere.ParamByName(QStringLiteral("ID_ITEM_NOTA_SERVICO_BEM"))
        ->SetValue(static_cast<double>(frame::ProximoValorSequencia(QStringLiteral("TALVO_MAT.SQ_ITEM_NOTA_SERVICO_BEM"))));
    insere.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))->SetValue(item);
    insere.ParamByName(QStringLiteral("ID_BEM"))->SetValue(bem);
    insere.ExecSQL();
    // The link is committed at once on the shared connection. Cancelling the item's edit
    // afterwards doesn't remove it, and other work pending in the same transaction is committed
    // along with it.
    frame::Data_Base().Commit();
    ConfiguraAbaPatrimonio();
}

// Removes the link of the asset on the current grid line after a confirmation. The asset itself
// stays registered and can be chosen again.
void TF_Nota_Avulsa_Detalhe_Item::B_ExcluiAdiantamentoClick(QObject*)
{
    // With the list closed or empty there is no current line to take a key from.
    if (!Q_Bens->Active() || Q_Bens->Eof())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    db::Query apaga;
    apaga.SetDatabase(&frame::Data_Base());
    apaga.SQL().setLines({"DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO_BEM WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM"});
    // The key is that of the link row, so other links of the item and links of the asset to other
    // items are left alone.
    apaga.ParamByName(QStringLiteral("OLD_ID_ITEM_NOTA_SERVICO_BEM"))->SetValue(numero(Q_Bens, "ID_ITEM_NOTA_SERVICO_BEM"));
    apaga.ExecSQL();
    // As with adding, the change is final right away and doesn't wait for the item to be saved.
    frame::Data_Base().Commit();
    ConfiguraAbaPatrimonio();
}

} // namespace talvo::standalone_invoice
