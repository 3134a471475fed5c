// The items page of the stand-alone invoice editor: opening the item editor, the
// defaults of a new item, the checks before an item row is posted, the refresh of
// the note after each item save and the note totals.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/CalculoItemNotaAvulsa.h"
#include "standalone_invoice/RegrasItemNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"

namespace talvo::standalone_invoice {

namespace {

// Stored columns of an item row, the key first; OPERACAO_ST_DIEF is written only by
// the modify statement. DESCRICAO is read and written whole.
const QStringList colunasItem = {
    "SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "CONTADOR", "TIPO", "CODIGO_PRODUTO", "DESCRICAO",
    "UNIDADE", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS",
    "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "CODIGO_NATUREZA_OPERACAO", "INSS", "IRRF", "ISS", "IPI", "ICMS",
    "REDUCAO_BASE_ICMS", "CODIGO_MATERIAL", "SEQUENCIAL_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_ALMOXARIFADO",
    "CODIGO_NCM", "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS",
    "SITUACAO_TRIBUTARIA_COFINS", "IPI_VALOR", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE",
    "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "ICMS_DIFERIDO", "MODALIDADE_ICMS",
    "MODALIDADE_ICMS_ST", "BASE_ICMS_MANUAL", "BASE_ICMS_ST_MANUAL", "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL",
    "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_ST_RETIDO",
    "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
    "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "BASE_CALCULO_ISS", "VALOR_ISS", "BASE_CALCULO_ICMS_UF_DESTINO",
    "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA", "VALOR_ICMS_INTER_UF_DESTINO",
    "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "POSSUI_RESOLUCAO_ICMS_SEFAZ", "CODIGO_PRODUTO_ANP",
    "DESCRICAO_PRODUTO_ANP", "UF_CONSUMO", "PERCENTUAL_INDICE_MISTURA", "QBCMONORETEN", "ADREMICMSRETEN",
    "VICMSMONORETEN", "ADREMICMSRET", "MOTREDADREM", "ID_BEM", "ID_TIPO_BAIXA_BEM", "CODIGO_OBJETO_CUSTO_BEM",
};
// Columns whose null is stored as 0. Q_Item_ServicoAfterInsert already zeroes the four manual-base
// flags on a new row, but not POSSUI_RESOLUCAO_ICMS_SEFAZ, so an untouched value of that one
// relies on this list.
const QStringList comPadraoZero = {"POSSUI_RESOLUCAO_ICMS_SEFAZ", "BASE_ICMS_MANUAL", "BASE_ICMS_ST_MANUAL",
                                   "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL"};

// Builds the SQL placeholder for a column, for both the insert and the update. CONTADOR gives
// ":CONTADOR", while BASE_PIS_MANUAL gives "NVL(:BASE_PIS_MANUAL,0)". The parameter name has to
// stay equal to the column name in every branch.
QString parametro(const QString& c)
{
    if (comPadraoZero.contains(c))
        return QStringLiteral("NVL(:%1,0)").arg(c);
    // The fallback 9 matches the default that Q_Item_ServicoAfterInsert gives a new row, so a
    // value cleared later is stored as 9 as well. Change both places together.
    if (c == QLatin1String("MOTREDADREM"))
        return QStringLiteral("NVL(:MOTREDADREM,9)");
    return QLatin1Char(':') + c;
}

// A null dataset, a field that is not there and a null value all read as 0. Callers therefore
// cannot tell a stored zero from nothing, which is why the checks below treat a code of 0 as not
// informed.
double numero(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString texto(const db::DataSet* d, const char* campo)
{
    // A field missing from the dataset reads as empty text instead of failing, so a misspelt
    // column name goes unnoticed here.
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// First row's first column of a statement with its parameters bound in order.
QVariant valor(const QStringList& linhas, const QVariantList& valores, const QStringList& nomes)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(linhas);
    // The loop runs over the names, and each takes the value at the same position, so the two
    // lists must keep the same order. A name without a value is bound to an invalid QVariant.
    for (int i = 0; i < nomes.size(); ++i)
        q.ParamByName(nomes[i])->SetValue(valores.value(i));
    q.Open();
    return q.Eof() ? QVariant() : q.Fields()[0]->Value();
}

// Tells whether the page's tab is shown at all, not whether it is the page in front. A null page
// or one outside a tab control counts as hidden.
bool paginaVisivel(QWidget* pagina)
{
    // The search stops at the nearest tab control. If the widget is only nested inside one of its
    // pages, indexOf gives -1, and isTabVisible(-1) is false.
    for (QWidget* w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* tab = qobject_cast<QTabWidget*>(w))
            return tab->isTabVisible(tab->indexOf(pagina));
    return false;
}

// Makes `pagina` the active page of every tab control it sits in, then focuses `campo`.
void mostraCampo(QWidget* janela, const QString& pagina, const QString& campo)
{
    QWidget* p = pagina.isEmpty() ? nullptr : janela->findChild<QWidget*>(pagina);
    // A page's parent is the stacked widget inside QTabWidget, and the tab control is the parent
    // of that, hence the two steps up. The walk goes on to the window, so a page nested in tabs
    // within tabs is brought forward at every level.
    for (QWidget* filho = p; filho; filho = filho->parentWidget())
        if (auto* tab = qobject_cast<QTabWidget*>(filho->parentWidget() ? filho->parentWidget()->parentWidget() : nullptr))
            if (tab->indexOf(filho) >= 0)
                tab->setCurrentWidget(filho);
    // Focus comes after the pages are switched, since a field on a hidden page could not show it.
    // A disabled field is left alone, and an empty name does nothing.
    if (QWidget* c = campo.isEmpty() ? nullptr : janela->findChild<QWidget*>(campo))
        if (c->isEnabled())
            c->setFocus();
}

} // namespace

// Prepares the items dataset: its write statements, its events and the controls that open the
// editor. Both statements are built from colunasItem, so a column added there reaches the insert
// and the update together. It has to run before any item is opened, posted or totalled, because it
// also creates the item editor those paths use.
void TF_Nota_Avulsa_Detalhe::criaItens()
{
    QStringList insere{QStringLiteral("INSERT /*PRG# 4488*/ INTO TALVO_MAT.ITEM_NOTA_SERVICO (")};
    QStringList colunas, valores, atribuicoes;
    for (const QString& c : colunasItem) {
        colunas << c;
        valores << parametro(c);
        // The key is kept out of the SET list; the WHERE clause finds the row by its :OLD_ value
        // instead.
        if (c != QLatin1String("SEQUENCIAL_ITEM_NOTA_SERVICO"))
            atribuicoes << QStringLiteral("%1 = %2").arg(c, parametro(c));
    }
    atribuicoes << QStringLiteral("OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF");
    insere << QStringLiteral("  ") + colunas.join(QStringLiteral(", ")) << QStringLiteral(") VALUES (")
           << QStringLiteral("  ") + valores.join(QStringLiteral(", ")) << QStringLiteral(")");
    Upd_Item_Servico->InsertSQL().setLines(insere);
    Upd_Item_Servico->ModifySQL().setLines({QStringLiteral("UPDATE /*PRG# 4488*/ TALVO_MAT.ITEM_NOTA_SERVICO SET"),
                                            QStringLiteral("  ") + atribuicoes.join(QStringLiteral(", ")),
                                            QStringLiteral(" WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO")});

    Q_Item_Servico->AfterInsert = [this](db::DataSet& d) { Q_Item_ServicoAfterInsert(d); };
    Q_Item_Servico->BeforePost = [this](db::DataSet& d) { Q_Item_ServicoBeforePost(d); };
    Q_Item_Servico->BeforeDelete = [this](db::DataSet& d) { Q_Item_ServicoBeforeDelete(d); };
    // The three buttons share one handler, which tells the operation from the Sender pointer.
    for (auto* b : {b_add_item, b_modifica_item, b_exclui_item})
        b->OnClick = [this](QObject* s) { b_add_itemClick(s); };
    // The menu entries pass the matching button, not themselves. The handler compares Sender with
    // the buttons, so an entry passing itself would fall through to the change branch, even for
    // add or delete.
    Adiciona1->OnClick = [this](QObject*) { b_add_itemClick(b_add_item); };
    Modifica1->OnClick = [this](QObject*) { b_add_itemClick(b_modifica_item); };
    Exclui1->OnClick = [this](QObject*) { b_add_itemClick(b_exclui_item); };
    DBGrid1->OnDblClick = [this](QObject*) { b_add_itemClick(DBGrid1); };

    // The category can change only before the first item; change and delete need one.
    auto formatos = Q_Item_Servico->AfterOpen;
    // The handler installed earlier is captured by value and called first; assigning without it
    // would drop its work. RefrescaItens reopens the dataset after each save, so the enabled
    // states below follow the first item added and the last one deleted.
    Q_Item_Servico->AfterOpen = [this, formatos](db::DataSet& d) {
        if (formatos)
            formatos(d);
        const bool vazia = d.IsEmpty();
        DBEdit17->setEnabled(vazia);
        b_categoria->setEnabled(vazia);
        b_modifica_item->setEnabled(!vazia);
        b_exclui_item->setEnabled(!vazia);
        Modifica1->setEnabled(!vazia);
        Exclui1->setEnabled(!vazia);
    };
    // The new expenses are spread over the items before the taxes are generated, and the totals
    // come last so that they add up the results of both steps.
    DBDespesas->OnExit = [this](QObject*) {
        RateioValorDesconto();
        GerarTributacaoNota(1);
        Calcula_Valores();
    };

    // One editor serves every opening. Q_Item_ServicoBeforePost and Calcula_Valores also read its
    // settings, even when it is not on screen, so it must exist before either runs.
    F_Nota_Avulsa_Detalhe_Item = new TF_Nota_Avulsa_Detalhe_Item(this);
}

// Opens the item editor for the operation Sender stands for and has the note refreshed after every
// save made in it.
void TF_Nota_Avulsa_Detalhe::b_add_itemClick(QObject* Sender)
{
    // The handler gives up only when all three buttons are disabled. This matters for the grid's
    // double click, which has no enabled state of its own tied to the buttons.
    if (!b_add_item->isEnabled() && !b_modifica_item->isEnabled() && !b_exclui_item->isEnabled())
        return;
    // A note still being edited or inserted goes through gravaEMantemEdicao first, before its
    // product total is handed to the editor and before a new row copies its key.
    if (MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert))
        gravaEMantemEdicao();
    auto* item = F_Nota_Avulsa_Detalhe_Item;
    // The total is a snapshot taken at opening; the refreshes run by OnCommit do not update it
    // here.
    item->valorTotalProdutosNota = numero(lista_->Q_Nota_Saida, "TOTAL_PRODUTOS");
    item->OnCommit = [this](int) { RefrescaItens(); };
    // The destructor detaches the refresh on every way out, including an exception from the
    // editor. It installs an empty function rather than none, so a later commit can still call
    // OnCommit. The refresh therefore covers only saves made before this method returns.
    struct Volta {
        TF_Nota_Avulsa_Detalhe_Item* item;
        ~Volta() { item->OnCommit = [](int) {}; }
    } volta{item};
    db::Query* itens = Q_Item_Servico;
    // Any sender other than the add and delete buttons means change, which includes the grid. Its
    // double click can also arrive with no rows, hence the IsEmpty test on that branch.
    if (Sender == b_add_item)
        item->NovoRegistro(itens);
    else if (Sender == b_exclui_item)
        item->ExcluiRegistro(itens);
    else if (!Q_Item_Servico->IsEmpty())
        item->AlteraRegistro(itens);
}

// Brings the note up to date after an item is saved. Calcula_Valores adds up the rows held by
// Q_Item_Servico, so the dataset has to be reopened before it, or the totals would come from the
// rows as they were loaded earlier.
void TF_Nota_Avulsa_Detalhe::RefrescaItens()
{
    RateioValorDesconto();
    Q_Item_Servico->Close();
    Q_Item_Servico->Open();
    Calcula_Valores();
    GerarTributacaoNota(1);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(db::DataSet& d)
{
    // The rows already there, the new one not among them: it is the next after them.
    const int contador = Q_Item_Servico->RecordCount() + 1;
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    // The key is drawn from the sequence at insert time, not at post time, so the row is already
    // identified while the user is still editing it. An insert that is cancelled leaves a gap in
    // the numbers.
    d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_MAT.SQ_ITEM_NOTA_SERVICO")));
    // VALOR_UNITARIO_PAUTA is deliberately absent from what is zeroed here:
    // Q_Item_ServicoBeforePost fills it from the price table only while it is null, so a zero
    // would block that.
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS",
                          "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR",
                          "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO", "PERCENTUAL_INDICE_MISTURA", "BASE_ICMS_MANUAL",
                          "BASE_ICMS_ST_MANUAL", "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL"})
        d.FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
    d.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("P"));
    d.FieldByName(QStringLiteral("CONTADOR"))->SetAsInteger(contador);
    d.FieldByName(QStringLiteral("MODALIDADE_ICMS"))->SetAsInteger(3);
    d.FieldByName(QStringLiteral("MOTREDADREM"))->SetAsInteger(9);
}

// Works in two parts. While the editor is visible, the row is checked and completed from the
// registers, and a refusal stops the post. The adjustments at the end run on every post, so rows
// posted by other code with the editor closed get those but none of the checks.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(db::DataSet& d)
{
    auto* e = F_Nota_Avulsa_Detalhe_Item;
    if (e->isVisible()) {
        // The missing one of the two values is worked out first, so the facts gathered below are
        // read from a finished row.
        if (e->v_lancar_item_valor_total != 0)
            e->Valor_Unitario();
        else
            e->Valor_Total();

        // Gathers what the rules need as plain values, so the queries stay here and
        // VerificaItemAntesGravar only decides. A fact whose query is skipped keeps the default of
        // FatosItem.
        FatosItem f;
        f.notaServicoEletronica = NOTA_SERVICO_ELETRONICA == 1;
        // TIPO is set before it is read into f.tipo further down. An electronic service note
        // therefore never enters the fuel branches, which ask for type P.
        if (f.notaServicoEletronica)
            d.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("S"));
        f.paginaImpostosVisivel = paginaVisivel(e->tsImpostos);
        f.paginaIvaVisivel = paginaVisivel(e->findChild<QWidget*>(QStringLiteral("tsIVA")));
        f.icmsDiferido = numero(&d, "ICMS_DIFERIDO");
        f.descricaoSituacaoIcms = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"),
                                                          QStringLiteral("descricao"),
                                                          QStringLiteral("codigo_situacao_tributaria"), QString(),
                                                          texto(&d, "CODIGO_SITUACAO_TRIBUTARIA"))
                                      .toString();
        f.descricaoSituacaoIpi = frame::BuscaCampoTabela(QStringLiteral("talvo_fis.situacao_tributaria_ipi"),
                                                         QStringLiteral("descricao"),
                                                         QStringLiteral("codigo_situacao_ipi"), QString(),
                                                         texto(&d, "SITUACAO_TRIBUTARIA_IPI"))
                                     .toString();
        const QString cfop = texto(&d, "CODIGO_NATUREZA_OPERACAO");
        f.naturezaInformada = !cfop.isEmpty();
        QString nomeNatureza;
        if (f.naturezaInformada) {
            // Q_UF is reopened for the current note, so the destination state compared with the
            // company's is the one of this note and not of one shown before.
            ReabreUF();
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines({QStringLiteral("SELECT /*PRG# 4488*/ TIPO_NATUREZA, NOME, NVL(CFOP_COMBUSTIVEL,0) CFOP_COMBUSTIVEL"),
                              QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                              QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                              QStringLiteral("   AND OPERACAO      = 'S' ")});
            q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetAsFloat(cfop.toDouble());
            q.Open();
            // The query also filters on OPERACAO = 'S', so a code that is registered without that
            // mark counts as not existing.
            f.naturezaExiste = !q.Eof();
            f.tipoNatureza = texto(&q, "TIPO_NATUREZA");
            nomeNatureza = texto(&q, "NOME");
            f.cfopCombustivel = numero(&q, "CFOP_COMBUSTIVEL") == 1;
            f.ufEmpresa = texto(lista_->Q_Empresa, "UF");
            f.ufDestinatario = texto(Q_UF, "UF_CLIENTE_FORNECEDOR");
        }
        f.controlePatrimonial = e->v_controle_patrimonial == 1;
        f.operacaoControlePatrimonial = e->operacao_controle_patrimonial;
        f.objetoCustoInformado = numero(&d, "CODIGO_OBJETO_CUSTO_BEM") != 0;
        // The cost object is looked up only when asset control is on and one was given. A row
        // comes back only for an active object, so an inactive one and an unknown one give the
        // same answer.
        if (f.controlePatrimonial && f.objetoCustoInformado)
            f.objetoCustoAtivo = !valor({QStringLiteral(" SELECT /*PRG# 4488*/ O.CODIGO_OBJETO_CUSTO FROM TALVO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO")},
                                        {numero(&d, "CODIGO_OBJETO_CUSTO_BEM")}, {QStringLiteral("CODIGO_OBJETO_CUSTO")})
                                      .isNull();
        f.tipoBaixaInformado = numero(&d, "ID_TIPO_BAIXA_BEM") != 0;
        if (f.controlePatrimonial && f.tipoBaixaInformado)
            f.tipoBaixaDeTransferencia =
                !valor({QStringLiteral("SELECT 1 FROM TALVO_FIS.TIPO_BAIXA_BEM WHERE ID_TIPO_BAIXA_BEM = :ID AND CLASSIFICACAO = 'T'")},
                       {numero(&d, "ID_TIPO_BAIXA_BEM")}, {QStringLiteral("ID")})
                     .isNull();
        // Passed as a function, not a result, so the product or service validation runs only if
        // and when the rules call it.
        f.produtoServicoValido = [e] { return e->ValidaProdutoServico(); };
        f.situacaoPis = texto(&d, "SITUACAO_TRIBUTARIA_PIS");
        f.situacaoCofins = texto(&d, "SITUACAO_TRIBUTARIA_COFINS");
        QString descricaoPis;
        if (!f.situacaoPis.isEmpty()) {
            // valor returns the first column, so this holds the code and not the description. Only
            // its being non-empty is used, as proof that the situation is registered.
            descricaoPis = valor({QStringLiteral(" select /*PRG #1501*/ codigo_situacao_pis_cofins, descricao "),
                                  QStringLiteral("   from talvo_fis.situacao_tributaria_pis_cofins"),
                                  QStringLiteral("  where codigo_situacao_pis_cofins = :CODIGO_SITUACAO_PIS_COFINS")},
                                 {f.situacaoPis}, {QStringLiteral("CODIGO_SITUACAO_PIS_COFINS")})
                               .toString();
            f.situacaoPisCadastrada = !descricaoPis.isEmpty();
        }
        f.metodoPisCofins = e->metodo_pis_cofins;
        f.tipo = texto(&d, "TIPO");
        if (f.cfopCombustivel && f.tipo == QLatin1String("P")) {
            const QVariant anp = valor({QStringLiteral("SELECT /*PRG# 4488*/ M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP "),
                                        QStringLiteral("  FROM TALVO_MAT.MATERIAL M, TALVO_VEN.PRODUTO P"),
                                        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL")},
                                       {texto(&d, "CODIGO_PRODUTO")}, {QStringLiteral("CODIGO_PRODUTO")});
            // A null code and a zero code both count as no ANP code.
            f.produtoComCodigoAnp = !anp.isNull() && anp.toDouble() != 0;
        }
        f.codigoAlmoxarifado = numero(&d, "CODIGO_ALMOXARIFADO");
        // Warehouse 0 means none was chosen, and the stock lookup is skipped. Otherwise one row
        // for this warehouse and material is enough; its quantity is not looked at.
        if (f.codigoAlmoxarifado != 0)
            f.estoqueDoMaterial = !valor({QStringLiteral("SELECT 1 FROM TALVO_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A AND CODIGO_MATERIAL = :M")},
                                         {f.codigoAlmoxarifado, numero(&d, "CODIGO_MATERIAL")},
                                         {QStringLiteral("A"), QStringLiteral("M")})
                                       .isNull();
        // A closed asset query counts as zero assets, so its record count is never asked for while
        // it is inactive.
        f.quantidadeBens = e->Q_Bens->Active() ? e->Q_Bens->RecordCount() : 0;
        f.quantidade = numero(&d, "QUANTIDADE");

        // f was filled before this call, so the check below still works with the empty PIS
        // situation read earlier, whatever the call sets in the row.
        if (f.situacaoPis.isEmpty() && f.paginaImpostosVisivel && f.metodoPisCofins == QLatin1String("METODO_B"))
            e->parametros_pis_cofins_metodo_b();
        if (const auto recusa = VerificaItemAntesGravar(f)) {
            switch (recusa->forma) {
            case FormaMensagem::CaixaAtencao:
                ui::MessageBox(recusa->mensagem, QStringLiteral("Atenção"), ui::MB_ICONERROR);
                break;
            case FormaMensagem::Erro:
                ui::MessageDlg(recusa->mensagem, ui::mtError, {ui::mbOK});
                break;
            case FormaMensagem::Aviso:
                ui::MessageDlg(recusa->mensagem, ui::mtWarning, {ui::mbOK});
                break;
            // A refusal without a message is still a refusal: the field is shown and the post is
            // aborted all the same.
            case FormaMensagem::Nenhuma:
                break;
            }
            // The field must be shown before ui::Abort(), which has to leave the handler. If it
            // returned, the refused row would go on to be completed and posted.
            mostraCampo(e, recusa->pagina, recusa->campo);
            ui::Abort();
        }
        // This column is not among the stored ones in colunasItem; it only keeps the name on
        // screen in step with the code. FindField lets a dataset without it pass.
        if (f.naturezaInformada)
            if (db::Field* n = d.FindField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")))
                n->SetAsString(nomeNatureza);
        // COFINS takes the PIS situation after the checks, replacing what was there: with PIS 01
        // and COFINS 06, the row is posted with 01 in both. With the taxes page hidden, COFINS is
        // left as it is.
        if (f.situacaoPisCadastrada && f.paginaImpostosVisivel)
            d.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))->SetAsString(f.situacaoPis);
        if (!texto(&d, "CODIGO_PRODUTO").isEmpty()) {
            const QVariant preco = valor({QStringLiteral("SELECT /*PRG# 4488*/ I.preco"),
                                          QStringLiteral("  FROM talvo_ven.item_preco I, talvo_ven.produto P, talvo.config_talvo C"),
                                          QStringLiteral(" WHERE I.sequencial_produto = P.sequencial_produto"),
                                          QStringLiteral("   AND I.sequencial_tabela_preco = C.tabela_pauta"),
                                          QStringLiteral("   AND I.preco > 0 AND P.codigo_produto = :codigo_produto")},
                                         {texto(&d, "CODIGO_PRODUTO")}, {QStringLiteral("codigo_produto")});
            db::Field* pauta = d.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"));
            // A price already in the row wins over the table. With 13.00 in the table, a null
            // field becomes 13.00 and a stored 12.50 stays. With no positive price in the table,
            // the field becomes 0, even if it held a value.
            if (preco.isNull())
                pauta->SetAsFloat(0);
            else if (pauta->IsNull())
                pauta->SetValue(preco);
        }
        // Copied again from the material on each post of a fuel item, so the ANP data in the row
        // follows the register and not what was typed. The state of consumption comes from the
        // note.
        if (f.cfopCombustivel && f.tipo == QLatin1String("P")) {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines({QStringLiteral("SELECT M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP FROM TALVO_MAT.MATERIAL M, TALVO_VEN.PRODUTO P"),
                              QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL")});
            q.ParamByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(texto(&d, "CODIGO_PRODUTO"));
            q.Open();
            d.FieldByName(QStringLiteral("CODIGO_PRODUTO_ANP"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_PRODUTO_ANP"))->Value());
            d.FieldByName(QStringLiteral("DESCRICAO_PRODUTO_ANP"))->SetValue(q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO_ANP"))->Value());
            d.FieldByName(QStringLiteral("UF_CONSUMO"))->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("UF"))->Value());
        }
    }
    // Negative results of the interstate split are raised to 0, so -0.01 is stored as 0. A null
    // reads as 0 in numero, is not below it, and stays null.
    for (const char* c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
        if (numero(&d, c) < 0)
            d.FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
    // The invoice rate is a mirror of ICMS, so a value put directly into ALIQUOTA_ICMS_NFE is lost
    // at the next post.
    d.FieldByName(QStringLiteral("ALIQUOTA_ICMS_NFE"))->SetValue(d.FieldByName(QStringLiteral("ICMS"))->Value());

    // A new nature brings its substitution operation unless the user changed it too.
    auto mudou = [&](const char* c) {
        const db::Field* f = d.FieldByName(QString::fromLatin1(c));
        const QVariant antes = f->OldValue();
        const QVariant agora = f->Value();
        // Nulls count as 0 in the numeric comparison, so null to 0 is no change, while null to
        // 5102 is one, as on a new row. Texts that are not numbers both convert to 0, so the
        // second test compares them as text when neither is null.
        return (antes.isNull() ? 0.0 : antes.toDouble()) != (agora.isNull() ? 0.0 : agora.toDouble())
            || (!antes.isNull() && !agora.isNull() && antes.toString() != agora.toString());
    };
    // Going from 5102 to 5405 with the operation untouched has it looked up again, using the sum
    // of the substitution tax and the retained one. If the user changed the operation in the same
    // edit, that choice stands.
    if (mudou("CODIGO_NATUREZA_OPERACAO") && !mudou("OPERACAO_ST_DIEF"))
        d.FieldByName(QStringLiteral("OPERACAO_ST_DIEF"))
            ->SetValue(frame::OperacaoSTDief(QStringLiteral("'DE'"), numero(&d, "CODIGO_NATUREZA_OPERACAO"),
                                             numero(&d, "VALOR_ICMS_ST") + numero(&d, "VALOR_ICMS_ST_RETIDO")));
}

// Removes the export rows tied to the item while its key can still be read from the row;
// afterwards they would refer to an item that is gone.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(db::DataSet& d)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("delete"), QStringLiteral("  from talvo_mat.item_nota_exportacao"),
                      QStringLiteral(" where sequencial_item_nota_servico = :sequencial_item_nota_servico")});
    q.ParamByName(QStringLiteral("sequencial_item_nota_servico"))
        ->SetValue(d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))->Value());
    q.ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::ReabreUF()
{
    // The query has to be closed and opened again for the new parameter to take effect.
    Q_UF->Close();
    Q_UF->ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    Q_UF->Open();
}

// Collects the rows and the header from the datasets, has the free function of the same name do
// the arithmetic, and writes the results back to the note.
void TF_Nota_Avulsa_Detalhe::Calcula_Valores()
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    ContextoTotais ctx;
    ctx.descontosNota = valor({QStringLiteral("select /*PRG# 4488*/ sum(valor) valor from talvo_mat.nota_saida_desconto "),
                               QStringLiteral(" where sequencial_nota_saida = :sequencial_nota_saida ")},
                              {nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value()},
                              {QStringLiteral("sequencial_nota_saida")})
                            .toDouble();
    ctx.incideIss = lista_->Incide_ISS;
    ctx.lancarItemValorTotal = F_Nota_Avulsa_Detalhe_Item->v_lancar_item_valor_total;
    ctx.notaComplementar = F_Nota_Avulsa_Detalhe_Item->v_nota_complementar;
    std::vector<ItemTotais> itens;
    // The walk moves the dataset's own cursor and does not put it back, so a caller that needs the
    // current item must keep its place itself.
    Q_Item_Servico->First();
    while (!Q_Item_Servico->Eof()) {
        const db::DataSet* d = Q_Item_Servico;
        ItemTotais i;
        i.CODIGO_UNIDADE_MEDIDA = texto(d, "CODIGO_UNIDADE_MEDIDA");
// The macro uses one name for both the struct member and the column: LE(PESO) becomes i.PESO =
// numero(d, "PESO"). Renaming a member of ItemTotais without its column breaks the pairing.
#define LE(c) i.c = numero(d, #c)
        LE(VALOR_TOTAL); LE(QUANTIDADE); LE(PESO); LE(VALOR_UNITARIO); LE(DESCONTO_VALOR); LE(DESCONTO_PERCENTUAL);
        LE(INSS); LE(IRRF); LE(ISS); LE(IPI); LE(IPI_VALOR); LE(VALOR_ICMS_ST); LE(VICMSMONORETEN);
#undef LE
        itens.push_back(i);
        Q_Item_Servico->Next();
    }
    // The header goes in with the note's current figures and is updated in place by the call.
    CabecalhoTotais cab;
    cab.TOTAL_PRODUTOS = numero(&nota, "TOTAL_PRODUTOS");
    cab.VALOR_IPI = numero(&nota, "VALOR_IPI");
    cab.DESPESAS_ACESSORIAS = numero(&nota, "DESPESAS_ACESSORIAS");
    cab.DESCONTO_VALOR = numero(&nota, "DESCONTO_VALOR");
    // The namespace is needed: inside this method the plain name would find the member, which
    // hides the free function.
    standalone_invoice::Calcula_Valores(itens, ctx, cab);
    // A total whose field the note dataset lacks is skipped without an error. DESPESAS_ACESSORIAS
    // is an input only and is not written back.
    auto grava = [&](const char* c, double v) {
        if (db::Field* f = nota.FindField(QString::fromLatin1(c)))
            f->SetAsFloat(v);
    };
    grava("TOTAL_PRODUTOS", cab.TOTAL_PRODUTOS);
    grava("VALOR_IPI", cab.VALOR_IPI);
    grava("VALOR_TOTAL", cab.VALOR_TOTAL);
    grava("VICMSMONORETEN", cab.VICMSMONORETEN);
    grava("DESCONTO_VALOR", cab.DESCONTO_VALOR);
    grava("PESO_BRUTO", cab.PESO_BRUTO);
    grava("PESO_LIQUIDO", cab.PESO_LIQUIDO);
    grava("QUANTIDADE_VOLUMES", cab.QUANTIDADE_VOLUMES);
    grava("VALOR_ICMS_ST", cab.VALOR_ICMS_ST);
}

} // namespace talvo::standalone_invoice
