/*
 * Builds and runs the detail window of a manual outgoing invoice, which edits the very record its
 * list window stands on rather than a copy. The constructor creates the queries, grids and bound
 * controls once. FormShow then reloads them on each show and decides from company, category and
 * invoice status what is visible and editable. Changing page saves the invoice first and keeps it
 * in edit, so the child pages work on a stored row. Closing offers the receivable titles and
 * reopens the list query. The list window must outlive this one, since its query and data source
 * are used throughout.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::standalone_invoice {

// The constructor does not set this pointer, so it stays null until the code that creates the
// window assigns it.
TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

namespace {

// Creates a query named for lookup and tied to the application database, with dono as its owner,
// but does not open it: FormShow or a page change binds the parameters first. Pass cache as true
// for a list whose row deletions are to be held back and applied later through an UpdateSQL
// object. Each of the four cached lists below gets one, with just its delete statement filled in.
db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& linhas, bool cache = false)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    q->SetCachedUpdates(cache);
    return q;
}

// Puts a data source in front of a dataset. Grids and edits bind to the source, so the query
// behind it can be closed and reopened without touching the controls.
dataaware::DataSource* novaFonte(QObject* dono, const char* nome, db::DataSet* ds)
{
    auto* s = new dataaware::DataSource(dono);
    s->setObjectName(QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

// A page's grid with its buttons on the right.
QWidget* paginaDeLista(QWidget* pagina, dataaware::TDBGrid* grade, std::initializer_list<QWidget*> botoes)
{
    // Giving the page to the layout's constructor installs the layout on it. Qt accepts one layout
    // per widget, so this must run at most once for a page.
    auto* linha = new QHBoxLayout(pagina);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(grade, 1);
    auto* coluna = new QVBoxLayout;
    for (QWidget* b : botoes)
        coluna->addWidget(b);
    // The stretch after the last button takes the spare height and keeps the buttons at the top.
    // With an empty button list, as on the divergences page, just this stretch remains in the
    // column.
    coluna->addStretch(1);
    linha->addLayout(coluna);
    return pagina;
}

} // namespace

// Needs a live list window, because its data source is read at once. The order inside matters:
// data source, then queries, then the controls bound to them, then grids and menus, and the event
// handlers last. No query is opened here, so the window holds no data until FormShow runs.
TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista)
    : framework::TF_DetailGrid2(lista), lista_(lista)
{
    using dataaware::TDBEdit;
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe"));
    SetCaption(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual"));
    // Borrowed from the list, not created here. It must be set before the first call of the edit
    // helper below, which reads this member at the moment it builds a control; a control made
    // earlier would be bound to nothing useful.
    DS_Nota_Saida = lista->DS_Nota_Saida;

    b_conferir_nota = new TSpeedButton(QStringLiteral("b_conferir_nota"), QStringLiteral("Fec&har"),
                                       QStringLiteral("Efetua o Fechamento da Nota Fiscal"), ToolBar1);
    B_Cancela = new TSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("Cance&la"),
                                 QStringLiteral("Efetua o Cancelamento da Nota Fiscal"), ToolBar1);
    // Both buttons go in front of B_Sair one after the other, so the bar reads b_conferir_nota,
    // B_Cancela, B_Sair. Swapping the two calls would swap the buttons.
    ToolBar1->insertBefore(b_conferir_nota, B_Sair);
    ToolBar1->insertBefore(B_Cancela, B_Sair);
    N2 = PopupMenu1->add(dataaware::TMenuItem::separator(QStringLiteral("N2"), this));
    Fechar1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Fechar1"), QStringLiteral("Fecha&r"),
                                                       QKeySequence(Qt::CTRL | Qt::Key_R), this));
    SetPopupMenu(PopupMenu1);
    // Menus 3, 4 and 5 belong to the titles, taxation and referenced-documents grids and are
    // attached with SetControlPopupMenu once those grids exist. They repeat the same keys (Insert,
    // Alt+Return, Ctrl+Delete) because each menu serves its own grid. PopupMenu2, used by the item
    // grid, is not created here and must already exist by then.
    PopupMenu3 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu3"), this);
    Adiciona2 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"),
                                                         QKeySequence(Qt::Key_Insert), this));
    Modifica2 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("Modifica2"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::ALT | Qt::Key_Return), this));
    Exclui2 = PopupMenu3->add(new dataaware::TMenuItem(QStringLiteral("Exclui2"), QStringLiteral("&Exclui"),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    PopupMenu4 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu4"), this);
    Adiciona3 = PopupMenu4->add(new dataaware::TMenuItem(QStringLiteral("Adiciona3"), QStringLiteral("&Adiciona"),
                                                         QKeySequence(Qt::Key_Insert), this));
    Modifica3 = PopupMenu4->add(new dataaware::TMenuItem(QStringLiteral("Modifica3"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::ALT | Qt::Key_Return), this));
    Exclui3 = PopupMenu4->add(new dataaware::TMenuItem(QStringLiteral("Exclui3"), QStringLiteral("&Exclui"),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    Reprocessar1 = PopupMenu4->add(
        new dataaware::TMenuItem(QStringLiteral("Reprocessar1"), QStringLiteral("&Reprocessar"), QKeySequence(), this));
    PopupMenu5 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu5"), this);
    Adiciona4 = PopupMenu5->add(new dataaware::TMenuItem(QStringLiteral("Adiciona4"), QStringLiteral("&Adiciona"),
                                                         QKeySequence(Qt::Key_Insert), this));
    Exclui4 = PopupMenu5->add(new dataaware::TMenuItem(QStringLiteral("Exclui4"), QStringLiteral("&Exclui"),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Delete), this));

    // Queries of the lists and look-ups.
    Q_Item_Servico = novaConsulta(this, "Q_Item_Servico", {
        "SELECT I.*",
        "  FROM TALVO_MAT.ITEM_NOTA_SERVICO I",
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        " ORDER BY I.CONTADOR",
    }, true);
    // The delete finds its row by the key alone, so the list query has to keep returning
    // SEQUENCIAL_ITEM_NOTA_SERVICO. Here I.* provides it; a hand-written column list would have to
    // name it.
    Upd_Item_Servico = new db::UpdateSQL(this);
    Upd_Item_Servico->setObjectName(QStringLiteral("Upd_Item_Servico"));
    Upd_Item_Servico->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO"),
    });
    Q_Item_Servico->SetUpdateObject(Upd_Item_Servico);
    DS_Item_Servico = novaFonte(this, "DS_Item_Servico", Q_Item_Servico);
    // The DECODE has no default, so a taxation type other than 1, 2, 3 or 5 gives a null
    // description and a blank cell. Both joins are inner: a tax row whose operation nature or tax
    // type is missing from its table does not show in the list at all, though it is still stored.
    Q_Tributacao = novaConsulta(this, "Q_Tributacao", {
        "SELECT ts.*,",
        "       DECODE(ts.codigo_tipo_tributacao, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 5, 'Substituição') DESCRICAO_TIPO_TRIBUTACAO,",
        "       ti.descricao DESCRICAO_TIPO_IMPOSTO,",
        "       ts.codigo_natureza_operacao || ' - ' || no.nome CODIGO_NOME_NATUREZA_OPERACAO,",
        "       no.nome NOME_NATUREZA_OPERACAO",
        "  FROM talvo_fis.tributacao_saida ts",
        " INNER JOIN talvo_mat.natureza_operacao no ON no.codigo_natureza_operacao = ts.codigo_natureza_operacao",
        " INNER JOIN talvo_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = ts.codigo_tipo_imposto",
        " WHERE ts.sequencial_nota_saida = :sequencial_nota_saida",
        " ORDER BY ts.codigo_tipo_imposto, ts.codigo_natureza_operacao",
    }, true);
    UPD_Tributacao = new db::UpdateSQL(this);
    UPD_Tributacao->setObjectName(QStringLiteral("UPD_Tributacao"));
    UPD_Tributacao->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM talvo_fis.tributacao_saida"),
        QStringLiteral(" WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA"),
    });
    Q_Tributacao->SetUpdateObject(UPD_Tributacao);
    DS_Tributacao = novaFonte(this, "DS_Tributacao", Q_Tributacao);
    // A PL/SQL block, not a SELECT: it returns no rows and has to be executed, with the invoice
    // key bound first. Its work happens in the database, so Q_Tributacao must be reopened
    // afterwards to show the result.
    Q_Gera_Tributacao = novaConsulta(this, "Q_Gera_Tributacao", {
        "BEGIN",
        "  TALVO_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);",
        "END;",
    });
    // Titles hang on the invoice through the relation table, not by a column of their own. The
    // left joins keep a title that has no index or collection kind, with those descriptions blank.
    // The query is not cached, unlike the item, tax, document and container lists, so no deletion
    // is queued on it.
    Q_Titulo_Receber = novaConsulta(this, "Q_Titulo_Receber", {
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_CLIENTE, T.CODIGO_EMPRESA, T.DATA_EMISSAO,",
        "       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO,",
        "       T.DATA_BAIXA, T.ID_ESPECIE_COBRANCA, T.SITUACAO, T.CODIGO_INDICE,",
        "       I.DESCRICAO DESCRICAO_INDICE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA",
        "  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
        " INNER JOIN TALVO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER",
        "  LEFT JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
        "  LEFT JOIN TALVO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
        " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO",
    });
    DS_Titulo_Receber = novaFonte(this, "DS_Titulo_Receber", Q_Titulo_Receber);
    // Also a block to be executed rather than opened. It creates titles in the database, which
    // appear in the grid after Q_Titulo_Receber is opened again.
    Q_Gera_Titulo = novaConsulta(this, "Q_Gera_Titulo", {
        "BEGIN",
        "  TALVO_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);",
        "END;",
    });
    // Not opened by FormShow. PageControl1Change opens it each time the user enters the
    // divergences page.
    Q_Divergencias = novaConsulta(this, "Q_Divergencias", {
        "SELECT /*PRG# 4488*/ *",
        "  FROM talvo_mat.nota_saida_divergencia d",
        " WHERE d.sequencial_nota_saida = :sequencial_nota_saida",
    });
    DS_Divergencias = novaFonte(this, "DS_Divergencias", Q_Divergencias);
    // Two disjoint halves: links to a registered fiscal document, and links holding nothing but a
    // typed access key. For a key of 44 characters the model is taken from positions 21-22, the
    // series from 23-25 and the number from 26-34. For example, '000001234' in the last slice
    // translates to nine zeros, passes the digit test and shows 1234. A key of another length
    // still lists, but with those three columns blank.
    Q_NotaSaidaDocumentos = novaConsulta(this, "Q_NotaSaidaDocumentos", {
        "SELECT DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, M.CODIGO, NF.ESPECIE, NF.SERIE,",
        "       NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO,",
        "       D.ID_NOTA_SAIDA_DOCUMENTOS",
        "  FROM TALVO_MAT.NOTA_SAIDA_DOCUMENTOS D",
        " INNER JOIN TALVO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL",
        "  LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD",
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "UNION ALL",
        "SELECT 'Terceiro', DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 21, 2)), 'NFe',",
        "       DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 23, 3)),",
        // A key typed with other characters than digits shows no number instead of failing the list.
        "       DECODE(LENGTH(D.CHAVE_ACESSO), 44, CASE WHEN TRANSLATE(SUBSTR(D.CHAVE_ACESSO, 26, 9), '0123456789', '0000000000')",
        "                                              = '000000000' THEN TO_NUMBER(SUBSTR(D.CHAVE_ACESSO, 26, 9)) END),",
        "       NULL, NULL, NULL, D.CHAVE_ACESSO, D.ID_NOTA_SAIDA_DOCUMENTOS",
        "  FROM TALVO_MAT.NOTA_SAIDA_DOCUMENTOS D",
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "   AND D.ID_NOTA_FISCAL IS NULL",
        "   AND D.CHAVE_ACESSO IS NOT NULL",
    }, true);
    // Deletes the link row and nothing else; the fiscal document it points to stays. Both halves
    // of the union return ID_NOTA_SAIDA_DOCUMENTOS, so a registered document and a typed key are
    // removed the same way.
    UPDNotaSaidaDocumentos = new db::UpdateSQL(this);
    UPDNotaSaidaDocumentos->setObjectName(QStringLiteral("UPDNotaSaidaDocumentos"));
    UPDNotaSaidaDocumentos->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_MAT.NOTA_SAIDA_DOCUMENTOS"),
        QStringLiteral(" WHERE ID_NOTA_SAIDA_DOCUMENTOS = :OLD_ID_NOTA_SAIDA_DOCUMENTOS"),
    });
    Q_NotaSaidaDocumentos->SetUpdateObject(UPDNotaSaidaDocumentos);
    DsNotaSaidaDocumentos = novaFonte(this, "DsNotaSaidaDocumentos", Q_NotaSaidaDocumentos);
    Q_Container = novaConsulta(this, "Q_Container", {
        "SELECT ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS, NUMERO_CONTAINER, TIPO_CONTAINER",
        "  FROM TALVO_MAT.NOTA_SAIDA_ORDEM_SERVICO",
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
    }, true);
    UPD_Container = new db::UpdateSQL(this);
    UPD_Container->setObjectName(QStringLiteral("UPD_Container"));
    UPD_Container->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_MAT.NOTA_SAIDA_ORDEM_SERVICO"),
        QStringLiteral(" WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO"),
    });
    Q_Container->SetUpdateObject(UPD_Container);
    DS_Container = novaFonte(this, "DS_Container", Q_Container);
    // Read with the company of the invoice. The NVL matters beyond display: VERSAO_XML_NFE is
    // handed on to the freight query, whose filter needs a text that begins with a digit, and a
    // null there would not give one.
    Q_Parametros = novaConsulta(this, "Q_Parametros", {
        "SELECT p.imprime_frete_nota, p.utiliza_selo_fiscal, p.percentual_base, p.serie, p.especie,",
        "       p.controla_numeracao_nota, p.serie_nfe_sai_produtor_rural, p.especie_nfe_sai_produtor_rural,",
        "       NVL(p.versao_xml_nfe, '3.10') versao_xml_nfe",
        "  FROM talvo_ven.parametros p",
        " WHERE p.codigo_empresa = :codigo_empresa",
    });
    Q_UF = novaConsulta(this, "Q_UF", {
        "SELECT uf uf_cliente_fornecedor FROM talvo_mat.nota_saida n",
        " WHERE n.sequencial_nota_saida = :sequencial_nota_saida",
    });
    // The filter looks at the first character of the version. With '3.10' it is 3, not above 3, so
    // just codes 0, 1, 2, 3, 4 and 9 are offered; with '4.00' it is 4 and the whole table is.
    // CODIGO is the value stored in the invoice: mode 0 becomes 'C', mode 1 becomes 'F', and the
    // others keep their number as text, such as '9'.
    Q_ModalidadeFrete = novaConsulta(this, "Q_ModalidadeFrete", {
        "SELECT M.CODIGO_MODALIDADE_FRETE,",
        "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO,",
        "       DECODE(M.CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(M.CODIGO_MODALIDADE_FRETE)) CODIGO",
        "  FROM TALVO_FIS.MODALIDADE_FRETE_NFE M",
        " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)",
        "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)",
        " ORDER BY M.CODIGO_MODALIDADE_FRETE",
    });
    DS_ModalidadeFrete = novaFonte(this, "DS_ModalidadeFrete", Q_ModalidadeFrete);

    // Header panel.
    auto edit = [this](QWidget* dono, const char* nome, const char* campo, int largura = 0) {
        auto* e = new TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Nota_Saida);
        e->SetDataField(QString::fromLatin1(campo));
        // A width of zero, the default, leaves the edit free to grow with its layout cell.
        if (largura > 0)
            e->setMaximumWidth(largura);
        return e;
    };
    // An edit used as a label for descriptions that come along with the invoice record. Being
    // read-only protects the value, and refusing focus makes Tab go straight from one real input
    // to the next.
    auto texto = [&](QWidget* dono, const char* nome, const char* campo) {
        auto* e = edit(dono, nome, campo);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto pesquisa = [](QWidget* dono, const char* nome) {
        auto* b = new TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"), dono);
        b->setMaximumWidth(26);
        return b;
    };
    auto rotulo = [](QWidget* dono, const QString& t) { return new QLabel(t, dono); };

    Panel1 = new dataaware::TPanel(QStringLiteral("Panel1"), this);
    auto* cab = new QGridLayout(Panel1);
    cab->setContentsMargins(8, 6, 8, 6);
    cab->setVerticalSpacing(4);
    DBEdit17 = edit(Panel1, "DBEdit17", "SEQUENCIAL_CATEGORIA_PEDIDO", 70);
    b_categoria = pesquisa(Panel1, "b_categoria");
    DBText1 = texto(Panel1, "DBText1", "DESCRICAO_CATEGORIA");
    DBEdit4 = edit(Panel1, "DBEdit4", "ESPECIE", 60);
    DBEdit5 = edit(Panel1, "DBEdit5", "SERIE", 50);
    DBEdit2 = edit(Panel1, "DBEdit2", "NOTA_SAIDA", 100);
    Label25 = rotulo(Panel1, QStringLiteral("a"));
    Label25->setObjectName(QStringLiteral("Label25"));
    DBEdit21 = edit(Panel1, "DBEdit21", "NUMERO_COMPLEMENTO", 90);
    DBCheckBox1 = new dataaware::TDBCheckBox(Panel1);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Nota Impressa Manualmente"));
    DBCheckBox1->SetDataSource(DS_Nota_Saida);
    DBCheckBox1->SetDataField(QStringLiteral("NOTA_MANUAL"));
    // The field holds the texts 1 and 0, so both values are spelled out to map the box's two
    // states onto them.
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    LabelPedido = rotulo(Panel1, QStringLiteral("Pedido"));
    LabelPedido->setObjectName(QStringLiteral("LabelPedido"));
    DBEditPedido = edit(Panel1, "DBEditPedido", "NUMERO_PEDIDO", 90);
    b_pedido = pesquisa(Panel1, "b_pedido");
    DBTextPedido = texto(Panel1, "DBTextPedido", "EMISSAO_PEDIDO");
    DBEdit1 = edit(Panel1, "DBEdit1", "CODIGO_CLIENTE", 90);
    b_cliente = pesquisa(Panel1, "b_cliente");
    DBText3 = texto(Panel1, "DBText3", "RAZAO_SOCIAL_CLIENTE");
    DBEdit13 = edit(Panel1, "DBEdit13", "ID_PROPRIEDADE_RURAL", 90);
    SpeedButton1 = pesquisa(Panel1, "SpeedButton1");
    DBEdit13->setEnabled(false);
    SpeedButton1->SetEnabled(false);
    DBText2 = texto(Panel1, "DBText2", "DESCRICAO");
    DBEdit_ChaveAcessoNFe = edit(Panel1, "DBEdit_ChaveAcessoNFe", "CHAVE_ACESSO_NFE");
    pnlAtividadeServico = new dataaware::TPanel(QStringLiteral("pnlAtividadeServico"), Panel1);
    {
        auto* l = new QHBoxLayout(pnlAtividadeServico);
        l->setContentsMargins(0, 0, 0, 0);
        DBCodigoAtividade = edit(pnlAtividadeServico, "DBCodigoAtividade", "CODIGO_ATIVIDADE_SERVICO", 90);
        B_pesqCodigoAtividade = pesquisa(pnlAtividadeServico, "B_pesqCodigoAtividade");
        l->addWidget(rotulo(pnlAtividadeServico, QStringLiteral("Atividade")));
        l->addWidget(DBCodigoAtividade);
        l->addWidget(B_pesqCodigoAtividade);
        l->addWidget(texto(pnlAtividadeServico, "DBTextAtividade", "DESCRICAO_COD_ATIVIDADE"), 1);
    }
    pnlAtividadeServico->setVisible(false);
    // The returned layout has no parent yet. It must go straight into an addLayout call, as each
    // use below does, or neither the layout nor the placing of its two widgets would belong to
    // anything.
    auto par = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    cab->addWidget(rotulo(Panel1, QStringLiteral("Categoria")), 0, 0);
    cab->addLayout(par(DBEdit17, b_categoria), 0, 1);
    cab->addWidget(DBText1, 0, 2, 1, 4);
    cab->addWidget(rotulo(Panel1, QStringLiteral("Espécie")), 1, 0);
    cab->addWidget(DBEdit4, 1, 1);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(rotulo(Panel1, QStringLiteral("Série")));
        h->addWidget(DBEdit5);
        h->addWidget(rotulo(Panel1, QStringLiteral("Número")));
        h->addWidget(DBEdit2);
        h->addWidget(Label25);
        h->addWidget(DBEdit21);
        h->addWidget(DBCheckBox1);
        h->addStretch(1);
        cab->addLayout(h, 1, 2, 1, 4);
    }
    cab->addWidget(LabelPedido, 2, 0);
    cab->addLayout(par(DBEditPedido, b_pedido), 2, 1);
    cab->addWidget(DBTextPedido, 2, 2);
    cab->addWidget(rotulo(Panel1, QStringLiteral("Chave NF-e")), 2, 3);
    cab->addWidget(DBEdit_ChaveAcessoNFe, 2, 4, 1, 2);
    cab->addWidget(rotulo(Panel1, QStringLiteral("Cliente")), 3, 0);
    cab->addLayout(par(DBEdit1, b_cliente), 3, 1);
    cab->addWidget(DBText3, 3, 2, 1, 4);
    cab->addWidget(rotulo(Panel1, QStringLiteral("Propriedade")), 4, 0);
    cab->addLayout(par(DBEdit13, SpeedButton1), 4, 1);
    cab->addWidget(DBText2, 4, 2, 1, 2);
    cab->addWidget(pnlAtividadeServico, 4, 4, 1, 2);
    cab->setColumnStretch(2, 1);
    cab->setColumnStretch(4, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page gets its parent from addTab. Titles are decoded as UTF-8 because some have accents,
    // while object names are plain ASCII, for which Latin-1 is enough.
    auto pagina = [this](const char* nome, const char* titulo) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(p, QString::fromUtf8(titulo));
        return p;
    };
    // The order of these calls is the order of the tabs. The rest of the code finds a page by its
    // widget, never by a fixed number, so a page can be inserted here without breaking the page
    // change or the hiding of the container tab.
    TabSheet1 = pagina("TabSheet1", "Corpo da Nota");
    TabSheetTrans = pagina("TabSheetTrans", "Transportador/Volumes");
    TabSheet2 = pagina("TabSheet2", "Itens");
    TabTitulos = pagina("TabTitulos", "Títulos");
    TabSheet4 = pagina("TabSheet4", "Tributação");
    TabSheet5 = pagina("TabSheet5", "Divergências");
    TabDocumentosReferenciados = pagina("TabDocumentosReferenciados", "Documentos Referenciados");
    tbsContainer = pagina("tbsContainer", "Container");

    // Body page.
    auto* corpo = new QVBoxLayout(TabSheet1);
    corpo->setContentsMargins(4, 4, 4, 4);
    PainelCupomFiscal = new dataaware::TPanel(QStringLiteral("PainelCupomFiscal"), TabSheet1);
    {
        auto* grupo = new QGroupBox(QStringLiteral("Cupom Fiscal Referenciado"), PainelCupomFiscal);
        auto* l = new QHBoxLayout(grupo);
        cxDBDateEdit1 = new dataaware::TDBDateEdit(grupo);
        cxDBDateEdit1->setObjectName(QStringLiteral("cxDBDateEdit1"));
        cxDBDateEdit1->SetDataSource(DS_Nota_Saida);
        cxDBDateEdit1->SetDataField(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL"));
        DBEdit26 = edit(grupo, "DBEdit26", "CODIGO_PDV", 90);
        b_ecf = pesquisa(grupo, "b_ecf");
        DBEdit25 = edit(grupo, "DBEdit25", "NUMERO_CUPOM_FISCAL", 100);
        btnPesquisaCupom = pesquisa(grupo, "btnPesquisaCupom");
        l->addWidget(rotulo(grupo, QStringLiteral("Emissão")));
        l->addWidget(cxDBDateEdit1);
        l->addWidget(rotulo(grupo, QStringLiteral("ECF")));
        l->addLayout(par(DBEdit26, b_ecf));
        l->addWidget(texto(grupo, "DBTextPDV", "NOME_PDV"), 1);
        l->addWidget(rotulo(grupo, QStringLiteral("Cupom")));
        l->addLayout(par(DBEdit25, btnPesquisaCupom));
        auto* pl = new QVBoxLayout(PainelCupomFiscal);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(grupo);
    }
    // Starts hidden, and a hidden panel takes no room in the page's layout. FormShow reads this
    // same flag later: while the panel is hidden it skips the query on the fiscal document's
    // status.
    PainelCupomFiscal->setVisible(false);
    PainelNotaReferencia = new dataaware::TPanel(QStringLiteral("PainelNotaReferencia"), TabSheet1);
    {
        auto* grupo = new QGroupBox(QStringLiteral("Nota Referenciada"), PainelNotaReferencia);
        GroupBox2 = grupo;
        grupo->setObjectName(QStringLiteral("GroupBox2"));
        auto* l = new QHBoxLayout(grupo);
        DBEdtNotaRef = edit(grupo, "DBEdtNotaRef", "NUMERO_NOTA_REFERENCIADA", 100);
        B_Nota_Referencia = pesquisa(grupo, "B_Nota_Referencia");
        DBEdtEspecieRef = edit(grupo, "DBEdtEspecieRef", "ESPECIE_REFERENCIADA", 60);
        DBEdtSerieRef = edit(grupo, "DBEdtSerieRef", "SERIE_REFERENCIADA", 50);
        DBEdtDataRef = texto(grupo, "DBEdtDataRef", "DATA_EMISSAO_REFERENCIADA");
        rgpFinEmissao = new dataaware::TDBRadioGroup(grupo);
        rgpFinEmissao->setObjectName(QStringLiteral("rgpFinEmissao"));
        rgpFinEmissao->setTitle(QStringLiteral("Finalidade Emissão"));
        // Items and values pair up by position: Complemento stores 2 and Ajuste stores 3. Adding
        // or reordering a choice must be done in both lists alike, or the caption shown would no
        // longer match the value saved in FINALIDADE_EMISSAO.
        rgpFinEmissao->SetItems({QStringLiteral("Complemento"), QStringLiteral("Ajuste")});
        rgpFinEmissao->SetValues({QStringLiteral("2"), QStringLiteral("3")});
        rgpFinEmissao->SetColumns(2);
        rgpFinEmissao->SetDataSource(DS_Nota_Saida);
        rgpFinEmissao->SetDataField(QStringLiteral("FINALIDADE_EMISSAO"));
        for (auto [t, w] : {std::pair{"Espécie", static_cast<QWidget*>(DBEdtEspecieRef)}, std::pair{"Série", static_cast<QWidget*>(DBEdtSerieRef)},
                            std::pair{"Nota", static_cast<QWidget*>(DBEdtNotaRef)}}) {
            l->addWidget(rotulo(grupo, QString::fromUtf8(t)));
            l->addWidget(w);
        }
        l->addWidget(B_Nota_Referencia);
        l->addWidget(rotulo(grupo, QStringLiteral("Emissão")));
        l->addWidget(DBEdtDataRef);
        l->addWidget(rgpFinEmissao);
        auto* pl = new QVBoxLayout(PainelNotaReferencia);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(grupo);
    }
    PainelNotaReferencia->setVisible(false);
    Panel3 = new dataaware::TPanel(QStringLiteral("Panel3"), TabSheet1);
    {
        auto* g = new QGridLayout(Panel3);
        g->setContentsMargins(4, 4, 4, 4);
        auto moeda = [&](const char* nome, const char* campo) {
            auto* e = new dataaware::TDBCurrencyEdit(Panel3);
            e->setObjectName(QString::fromLatin1(nome));
            e->SetDataSource(DS_Nota_Saida);
            e->SetDataField(QString::fromLatin1(campo));
            return e;
        };
        // The number of decimals is a property of the field, so each caller gives it; the freight
        // rate, for instance, uses two.
        auto numero = [&](const char* nome, const char* campo, int casas) {
            auto* e = new dataaware::TDBNumEdit(Panel3);
            e->setObjectName(QString::fromLatin1(nome));
            e->SetDataSource(DS_Nota_Saida);
            e->SetDataField(QString::fromLatin1(campo));
            e->SetDecimalPlaces(casas);
            return e;
        };
        auto data = [&](const char* nome, const char* campo) {
            auto* e = new dataaware::TDBDateEdit(Panel3);
            e->setObjectName(QString::fromLatin1(nome));
            e->SetDataSource(DS_Nota_Saida);
            e->SetDataField(QString::fromLatin1(campo));
            return e;
        };
        DBEdit3 = edit(Panel3, "DBEdit3", "CODIGO_INDICE", 70);
        b_moeda = pesquisa(Panel3, "b_moeda");
        DBText4 = texto(Panel3, "DBText4", "DESCRICAO_INDICE");
        DBDataSaida = data("DBDataSaida", "DATA_SAIDA");
        DBDataEmissao = data("DBDataEmissao", "DATA_EMISSAO");
        DBTotalProdutos = moeda("DBTotalProdutos", "TOTAL_PRODUTOS");
        DBValorTotal = moeda("DBValorTotal", "VALOR_TOTAL");
        DBFrete = moeda("DBFrete", "FRETE");
        DBValorIPI = moeda("DBValorIPI", "VALOR_IPI");
        DBValorIPI->setEnabled(false);
        DBAliquotaFrete = numero("DBAliquotaFrete", "ALIQUOTA_FRETE", 2);
        DBDespesas = moeda("DBDespesas", "DESPESAS_ACESSORIAS");
        DBValorICMSST = moeda("DBValorICMSST", "VALOR_ICMS_ST");
        DBValorICMSST->setEnabled(false);
        LabelDesconto = rotulo(Panel3, QStringLiteral("Desconto"));
        LabelDesconto->setObjectName(QStringLiteral("LabelDesconto"));
        DBDescontoValor = moeda("DBDescontoValor", "DESCONTO_VALOR");
        LabelSelo = rotulo(Panel3, QStringLiteral("Selo Fiscal"));
        LabelSelo->setObjectName(QStringLiteral("LabelSelo"));
        DBSeloFiscal = edit(Panel3, "DBSeloFiscal", "SELO_FISCAL", 100);
        DBSeloFiscal->SetMaxLength(8);
        DBCondicao = edit(Panel3, "DBCondicao", "CODIGO_CONDICAO_PAGAMENTO", 70);
        b_condicao = pesquisa(Panel3, "b_condicao");
        DBTextCondicao = texto(Panel3, "DBTextCondicao", "DESCRICAO_CONDICAO_PAGAMENTO");
        DBEspecieCobranca = edit(Panel3, "DBEspecieCobranca", "ID_ESPECIE_COBRANCA", 70);
        b_especie = pesquisa(Panel3, "b_especie");
        DBTextEspecieCobranca = texto(Panel3, "DBTextEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA");
        DBMemo1 = new dataaware::TDBMemo(Panel3);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        DBMemo1->SetDataSource(DS_Nota_Saida);
        DBMemo1->SetDataField(QStringLiteral("OBSERVACOES_CORPO"));
        DBMemo2 = new dataaware::TDBMemo(Panel3);
        DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
        DBMemo2->SetDataSource(DS_Nota_Saida);
        DBMemo2->SetDataField(QStringLiteral("OBSERVACOES_ADICIONAIS"));
        int linha = 0;
        // Places a label and its control side by side in the current row. It captures linha by
        // reference, so each increment between the calls moves the following fields one row down.
        // Column 4, for example, puts the label in column 4 and the control in column 5, which is
        // why the columns passed are 0, 2, 4 and 6 in a grid eight columns wide.
        auto campoLinha = [&](int col, const QString& t, QWidget* w) {
            g->addWidget(rotulo(Panel3, t), linha, col);
            g->addWidget(w, linha, col + 1);
        };
        g->addWidget(rotulo(Panel3, QStringLiteral("Moeda")), linha, 0);
        g->addLayout(par(DBEdit3, b_moeda), linha, 1);
        g->addWidget(DBText4, linha, 2, 1, 2);
        campoLinha(4, QStringLiteral("Saída"), DBDataSaida);
        campoLinha(6, QStringLiteral("Emissão"), DBDataEmissao);
        ++linha;
        campoLinha(0, QStringLiteral("Total Produtos"), DBTotalProdutos);
        campoLinha(2, QStringLiteral("Frete"), DBFrete);
        campoLinha(4, QStringLiteral("Alíquota Frete"), DBAliquotaFrete);
        campoLinha(6, QStringLiteral("Despesas Acessórias"), DBDespesas);
        ++linha;
        campoLinha(0, QStringLiteral("Valor IPI"), DBValorIPI);
        campoLinha(2, QStringLiteral("Valor ICMS ST"), DBValorICMSST);
        g->addWidget(LabelDesconto, linha, 4);
        g->addWidget(DBDescontoValor, linha, 5);
        campoLinha(6, QStringLiteral("Valor Total"), DBValorTotal);
        ++linha;
        g->addWidget(rotulo(Panel3, QStringLiteral("Condição Pagto.")), linha, 0);
        g->addLayout(par(DBCondicao, b_condicao), linha, 1);
        g->addWidget(DBTextCondicao, linha, 2, 1, 2);
        g->addWidget(rotulo(Panel3, QStringLiteral("Espécie Cobrança")), linha, 4);
        g->addLayout(par(DBEspecieCobranca, b_especie), linha, 5);
        g->addWidget(DBTextEspecieCobranca, linha, 6, 1, 2);
        ++linha;
        g->addWidget(LabelSelo, linha, 0);
        g->addWidget(DBSeloFiscal, linha, 1);
        ++linha;
        g->addWidget(rotulo(Panel3, QStringLiteral("Observações do Corpo")), linha, 0, 1, 4);
        g->addWidget(rotulo(Panel3, QStringLiteral("Observações Adicionais")), linha, 4, 1, 4);
        ++linha;
        g->addWidget(DBMemo1, linha, 0, 1, 4);
        g->addWidget(DBMemo2, linha, 4, 1, 4);
        // After six increments linha is 6 here, the row of the two memos, and the spare height
        // goes to them. It has to stay the last row used; a field row added after the memos would
        // need its own increment, and this call should still name the memo row.
        g->setRowStretch(linha, 1);
    }
    corpo->addWidget(PainelCupomFiscal);
    corpo->addWidget(PainelNotaReferencia);
    corpo->addWidget(Panel3, 1);

    // Carrier page.
    {
        auto* g = new QGridLayout(TabSheetTrans);
        g->setContentsMargins(8, 8, 8, 8);
        auto numero = [&](const char* nome, const char* campo, int casas) {
            auto* e = new dataaware::TDBNumEdit(TabSheetTrans);
            e->setObjectName(QString::fromLatin1(nome));
            e->SetDataSource(DS_Nota_Saida);
            e->SetDataField(QString::fromLatin1(campo));
            e->SetDecimalPlaces(casas);
            return e;
        };
        DBEdit7 = edit(TabSheetTrans, "DBEdit7", "SEQUENCIAL_TRANSPORTADORA", 90);
        b_transportadora = pesquisa(TabSheetTrans, "b_transportadora");
        DBText5 = texto(TabSheetTrans, "DBText5", "RAZAO_SOCIAL_TRANSPORTADORA");
        DBEspecieVolumes = edit(TabSheetTrans, "DBEspecieVolumes", "ESPECIE_VOLUMES");
        edtPesagem = edit(TabSheetTrans, "edtPesagem", "ID_PESAGEM", 100);
        btnPesagem = pesquisa(TabSheetTrans, "btnPesagem");
        DBPlaca = edit(TabSheetTrans, "DBPlaca", "PLACA_VEICULO", 100);
        // Upper case at input keeps the stored plate uniform. The pattern of the plate itself is
        // not set here but on the field, in FormShow, because it needs the invoice query.
        DBPlaca->SetCharCase(dataaware::ecUpperCase);
        DBUFPlaca = edit(TabSheetTrans, "DBUFPlaca", "UF_PLACA", 40);
        DBUFPlaca->SetCharCase(dataaware::ecUpperCase);
        DBQuantidadeVolumes = numero("DBQuantidadeVolumes", "QUANTIDADE_VOLUMES", 0);
        DBPesoLiquido = numero("DBPesoLiquido", "PESO_LIQUIDO", 3);
        DBPesoBruto = numero("DBPesoBruto", "PESO_BRUTO", 3);
        pnlEmbarque = new dataaware::TPanel(QStringLiteral("pnlEmbarque"), TabSheetTrans);
        {
            auto* l = new QHBoxLayout(pnlEmbarque);
            l->setContentsMargins(0, 0, 0, 0);
            DBPorto = edit(pnlEmbarque, "DBPorto", "SEQUENCIAL_PORTO", 90);
            btnportoEmbarque = pesquisa(pnlEmbarque, "btnportoEmbarque");
            DBTextPorto = texto(pnlEmbarque, "DBTextPorto", "DESC_PORTO");
            l->addWidget(rotulo(pnlEmbarque, QStringLiteral("Porto Embarque")));
            l->addWidget(DBPorto);
            l->addWidget(btnportoEmbarque);
            l->addWidget(DBTextPorto, 1);
        }
        // Shows DESCRICAO but writes CODIGO into TIPO_FRETE, so choosing mode 0 stores 'C', not 0.
        // The list is empty until FormShow opens Q_ModalidadeFrete with the company's XML version.
        DBLookupComboBox2 = new dataaware::TDBLookupComboBox(TabSheetTrans);
        DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
        DBLookupComboBox2->SetDataSource(DS_Nota_Saida);
        DBLookupComboBox2->SetDataField(QStringLiteral("TIPO_FRETE"));
        DBLookupComboBox2->SetListSource(DS_ModalidadeFrete);
        DBLookupComboBox2->SetKeyField(QStringLiteral("CODIGO"));
        DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Transportadora")), 0, 0);
        g->addLayout(par(DBEdit7, b_transportadora), 0, 1);
        g->addWidget(DBText5, 0, 2, 1, 4);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Modalidade Frete")), 1, 0);
        g->addWidget(DBLookupComboBox2, 1, 1, 1, 3);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Placa")), 2, 0);
        g->addWidget(DBPlaca, 2, 1);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("UF")), 2, 2);
        g->addWidget(DBUFPlaca, 2, 3);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Pesagem")), 2, 4);
        g->addLayout(par(edtPesagem, btnPesagem), 2, 5);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Espécie Volumes")), 3, 0);
        g->addWidget(DBEspecieVolumes, 3, 1, 1, 3);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Volumes")), 3, 4);
        g->addWidget(DBQuantidadeVolumes, 3, 5);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Peso Líquido")), 4, 0);
        g->addWidget(DBPesoLiquido, 4, 1);
        g->addWidget(rotulo(TabSheetTrans, QStringLiteral("Peso Bruto")), 4, 2);
        g->addWidget(DBPesoBruto, 4, 3);
        g->addWidget(pnlEmbarque, 5, 0, 1, 6);
        // FormShow turns this panel on when the invoice's category has the sub-operation EXP and
        // off again for any other, so the state left by one invoice does not carry over to the
        // next.
        pnlEmbarque->setVisible(false);
        g->setRowStretch(6, 1);
        g->setColumnStretch(5, 1);
    }

    // List pages.
    auto grade = [](QWidget* dono, const char* nome, dataaware::DataSource* fonte,
                    const std::vector<dataaware::ColumnSpec>& colunas) {
        // All list grids are made alike: read-only, with whole rows selected. Changes go through
        // the buttons and menus, so no cell edit can bypass the rules tied to those. The column
        // names must match field names returned by the query behind the source.
        auto* g = new dataaware::TDBGrid(dono);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(fonte);
        g->SetReadOnly(true);
        g->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect
                      | dataaware::dgAlwaysShowSelection);
        g->SetColumns(colunas);
        return g;
    };
    auto botao = [](QWidget* dono, const char* nome, const char* legenda, const char* dica = "") {
        return new TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(legenda), QString::fromUtf8(dica), dono);
    };
    DBGrid1 = grade(TabSheet2, "DBGrid1", DS_Item_Servico, {
        {"CONTADOR", "Item"}, {"DESCRICAO", "Descrição"}, {"QUANTIDADE", "Quantidade"}, {"PESO", "Peso"},
        {"VALOR_UNITARIO", "Valor Unitário"}, {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
        {"DESPESAS_ACESSORIAS", "Despesas Acessórias"}, {"DESCONTO_VALOR", "Descontos"}, {"VALOR_TOTAL", "Valor Total"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"}, {"INSS", "INSS"}, {"IRRF", "IRRF"}, {"ISS", "ISS"}, {"IPI", "IPI"},
        {"ICMS", "ICMS"}, {"REDUCAO_BASE_ICMS", "Redução"},
    });
    b_add_item = botao(TabSheet2, "b_add_item", "&Adiciona", "Inclui Item");
    b_modifica_item = botao(TabSheet2, "b_modifica_item", "&Modifica", "Altera Item");
    b_exclui_item = botao(TabSheet2, "b_exclui_item", "&Exclui", "Exclui Item");
    paginaDeLista(TabSheet2, DBGrid1, {b_add_item, b_modifica_item, b_exclui_item});
    SetControlPopupMenu(DBGrid1, PopupMenu2);
    DBGrid2 = grade(TabTitulos, "DBGrid2", DS_Titulo_Receber, {
        {"NUMERO_TITULO", "Título"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"}, {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"}, {"DESCRICAO_INDICE", "Moeda"},
        {"DATA_BAIXA", "Baixa"},
    });
    b_add_titulo = botao(TabTitulos, "b_add_titulo", "&Adiciona");
    b_modifica_titulo = botao(TabTitulos, "b_modifica_titulo", "&Modifica");
    b_exclui_titulo = botao(TabTitulos, "b_exclui_titulo", "&Exclui");
    paginaDeLista(TabTitulos, DBGrid2, {b_add_titulo, b_modifica_titulo, b_exclui_titulo});
    SetControlPopupMenu(DBGrid2, PopupMenu3);
    DBGrid3 = grade(TabSheet4, "DBGrid3", DS_Tributacao, {
        {"DESCRICAO_TIPO_IMPOSTO", "Imposto"}, {"DESCRICAO_TIPO_TRIBUTACAO", "Tributação"},
        {"CODIGO_NOME_NATUREZA_OPERACAO", "Natureza de Operação"}, {"BASE_CALCULO", "Base de Cálculo"},
        {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_DEBITADO", "Imposto"}, {"ORIGEM", "Origem"},
    });
    B_Adiciona_Trib = botao(TabSheet4, "B_Adiciona_Trib", "&Adiciona");
    B_Modifica_Trib = botao(TabSheet4, "B_Modifica_Trib", "&Modifica");
    B_Exclui_Trib = botao(TabSheet4, "B_Exclui_Trib", "&Exclui");
    b_ReprocessaTributacao = botao(TabSheet4, "b_ReprocessaTributacao", "&Reprocessa");
    paginaDeLista(TabSheet4, DBGrid3, {B_Adiciona_Trib, B_Modifica_Trib, B_Exclui_Trib, b_ReprocessaTributacao});
    SetControlPopupMenu(DBGrid3, PopupMenu4);
    DBGrid4 = grade(TabSheet5, "DBGrid4", DS_Divergencias,
                    {{"DESCRICAO", "Descrição"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"}});
    // No buttons and no menu: the divergences are shown for reading.
    paginaDeLista(TabSheet5, DBGrid4, {});
    GridDocumentos = grade(TabDocumentosReferenciados, "GridDocumentos", DsNotaSaidaDocumentos, {
        {"CODIGO", "Modelo"}, {"TIPO_DOCUMENTO", "Tipo"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"},
        {"NUMERO_DOCUMENTO", "Documento"}, {"CATEGORIA", "Categoria"}, {"DATA_EMISSAO", "Emissão"},
        {"VALOR_TOTAL", "Valor "}, {"CHAVE_ACESSO", "Chave de Acesso"},
    });
    bAdicionaDocumentosReferenciados = botao(TabDocumentosReferenciados, "bAdicionaDocumentosReferenciados", "A&diciona");
    bExcluiDocumentosReferenciados = botao(TabDocumentosReferenciados, "bExcluiDocumentosReferenciados", "E&xclui   ");
    paginaDeLista(TabDocumentosReferenciados, GridDocumentos,
                  {bAdicionaDocumentosReferenciados, bExcluiDocumentosReferenciados});
    SetControlPopupMenu(GridDocumentos, PopupMenu5);
    GridContainer = grade(tbsContainer, "GridContainer", DS_Container,
                          {{"NUMERO_OS", "Número OS"}, {"NUMERO_CONTAINER", "Número Container"},
                           {"TIPO_CONTAINER", "Tipo Container"}});
    b_AddContainer = botao(tbsContainer, "b_AddContainer", "&Adiciona", "Inclui Item");
    b_ModificaContainer = botao(tbsContainer, "b_ModificaContainer", "&Modifica", "Altera Item");
    b_ExcluiContainer = botao(tbsContainer, "b_ExcluiContainer", "&Exclui", "Exclui Item");
    paginaDeLista(tbsContainer, GridContainer, {b_AddContainer, b_ModificaContainer, b_ExcluiContainer});

    // Amounts of the lists in the system's money format.
    auto formata = [](db::Query* q, std::initializer_list<const char*> campos) {
        // The names are copied into a vector because the handler runs long after this call, when
        // the array behind the initializer list is gone. The pointers themselves stay valid since
        // they point to string literals. The format is set again at each open, and a field the
        // query does not return is skipped. This assigns the query's AfterOpen, so a later
        // assignment replaces the formatting unless it repeats it.
        q->AfterOpen = [campos = std::vector<const char*>(campos)](db::DataSet& d) {
            for (const char* c : campos)
                if (db::Field* f = d.FindField(QString::fromLatin1(c)))
                    f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        };
    };
    // The item list gives each amount and rate its own mask; the item editor shows them so.
    Q_Item_Servico->AfterOpen = [](db::DataSet& d) {
        // Applies one mask to several fields and passes over names that the item query does not
        // return. Should a name stand in two lists, the later call wins.
        const auto mascara = [&d](const char* formato, std::initializer_list<const char*> campos) {
            for (const char* c : campos)
                if (db::Field* f = d.FindField(QString::fromLatin1(c)))
                    f->SetDisplayFormat(QString::fromLatin1(formato));
        };
        mascara("##,###,##0.00", {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"});
        // Unit prices need the long mask: 0.00012345 would read as 0.00 with two decimals,
        // although the item's total is worked out from a price that is not zero. This changes the
        // display, not the stored value.
        mascara("##,###,##0.00000000", {"VALOR_UNITARIO"});
        mascara("##,###,##0.0000", {"PESO"});
        mascara("##0.00", {"INSS", "ISS", "IRRF", "IPI"});
        mascara("##0.0000", {"ICMS", "REDUCAO_BASE_ICMS"});
        mascara(",0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "REDUCAO_BASE_ICMS_ST", "ADREMICMSRETEN",
                            "ADREMICMSRET"});
        mascara(",0.00", {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE",
                          "VALOR_ICMS_NFE", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "BASE_CALCULO_ICMS_ST",
                          "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
                          "VALOR_COFINS_NFE", "BASE_CALCULO_ISS", "ALIQUOTA_ISSQN_NFE", "VALOR_ISS",
                          "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_INT_REDUCAO_DEST_DIFAL",
                          "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER", "VALOR_ICMS_INTER_UF_DESTINO",
                          "VALOR_ICMS_INTER_UF_REM", "PERCENTUAL_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA",
                          "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                          "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "ICMS_DIFERIDO",
                          "QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET"});
    };
    formata(Q_Tributacao, {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"});
    formata(Q_Titulo_Receber, {"VALOR"});
    formata(Q_NotaSaidaDocumentos, {"VALOR_TOTAL"});

    auto* todo = new QWidget(this);
    auto* coluna = new QVBoxLayout(todo);
    coluna->setContentsMargins(4, 2, 4, 4);
    coluna->addWidget(Panel1);
    coluna->addWidget(PageControl1, 1);
    formLayout()->addWidget(todo, 1);

    b_conferir_nota->OnClick = [this](QObject* s) { b_conferir_notaClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    Fechar1->OnClick = [this](QObject* s) { Fechar1Click(s); };
    // Connected after all tabs exist, because adding the first tab already changes the current
    // page and would run the handler on a half-built window. The handler saves and can therefore
    // raise an error; Qt does not support exceptions leaving a slot, so it runs inside
    // ui::guarded.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { PageControl1Change(this); }); });
    // These five run last, when each control, query and menu built above exists and can be wired.
    // A call moved up would meet pointers that are not yet set.
    criaItens();
    criaCabecalho();
    criaTitulos();
    criaTributacao();
    criaPaginas();
    FirstTabField = DBEdit4;
    resize(980, 620);
}

// Switches page by program without the page-change handler, which would save the invoice. It also
// keeps that handler from calling itself: when the client is blank it returns to the first page,
// and with signals on, that return would run it again and show the same message a second time.
void TF_Nota_Avulsa_Detalhe::AtivaPagina(QWidget* pagina)
{
    const QSignalBlocker quieto(PageControl1);
    PageControl1->setCurrentWidget(pagina);
}

// Runs on each show, with the list's query standing on the invoice to display. The numbered steps
// depend on one another: the company parameters come before the freight modes, the panel
// visibility before the receipt check, and the general lock or unlock before the controls that
// must stay disabled and before the lists' own button rules.
void TF_Nota_Avulsa_Detalhe::FormShow(QObject* Sender)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto campo = [&](const char* nome) { return nota.FieldByName(QString::fromLatin1(nome)); };

    // 1
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);

    // 2
    {
        // Uses the company of the session, while Q_Parametros further down uses the company stored
        // in the invoice. Step 7 combines both results, so keep in mind which company each value
        // describes.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE"),
                          QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
                          QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(frame::EmpresaAtual().toDouble());
        q.Open();
        utiliza_nfe = q.FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger();
        tipo_ambiente = q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger();
    }

    // 3
    MainTable = lista_->Q_Nota_Saida;
    // The numbering as it stood when the invoice was shown. PageControl1Change takes the three
    // values again after a save, so they reflect the last stored state rather than the first one.
    serie_inicial = campo("SERIE")->AsString();
    especie_inicial = campo("ESPECIE")->AsString();
    nota_inicial = campo("NOTA_SAIDA")->AsFloat();

    // 4
    {
        // Reads the flags of the invoice's category. A new invoice without a category binds null,
        // which equals nothing in SQL, so the query then returns no row.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("select c.sequencial_categoria_pedido, c.nfe_transmitida_fora_sistema, "
                                         "c.sub_operacao, c.obrigatorio_titulo_receber, C.NOTA_TRANSFERENCIA_ICMS "),
                          QStringLiteral("  from talvo_ven.categoria_pedido c"),
                          QStringLiteral(" where c.sequencial_categoria_pedido = :sequencial_categoria_pedido")});
        q.ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
        q.Open();
        if (q.FieldByName(QStringLiteral("NFE_TRANSMITIDA_FORA_SISTEMA"))->AsInteger() == 1)
            b_conferir_nota->SetEnabled(true);
        // The menu item can stay enabled whatever the state of the button, because Fechar1Click
        // looks at the toolbar button before doing anything.
        Fechar1->SetEnabled(true);
        pnlEmbarque->setVisible(q.FieldByName(QStringLiteral("SUB_OPERACAO"))->AsString() == QLatin1String("EXP"));
        vObrigatorioTituloReceber = q.FieldByName(QStringLiteral("OBRIGATORIO_TITULO_RECEBER"))->AsInteger();
        NFE_transferencia_icms = q.FieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS"))->AsFloat();
    }

    // 5
    AtivaPagina(TabSheet1);
    const QVariant chave = campo("SEQUENCIAL_NOTA_SAIDA")->Value();
    // Reloads a child list for this invoice; the close comes first so that the open runs with the
    // new key. The key was read once, above. While it is still null the lists come back empty,
    // since a comparison with null matches no row.
    auto reabre = [&](db::Query* q, const char* parametro) {
        q->Close();
        q->ParamByName(QString::fromLatin1(parametro))->SetValue(chave);
        q->Open();
    };
    reabre(Q_Item_Servico, "sequencial_nota_saida");
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(campo("CODIGO_EMPRESA")->Value());
    Q_Parametros->Open();
    // Must follow the opening of Q_Parametros, whose version text decides which freight modes are
    // offered.
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->ParamByName(QStringLiteral("VERSAO_XML_NFE"))
        ->SetAsString(Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE"))->AsString());
    Q_ModalidadeFrete->Open();

    // 6
    B_Cancela->SetEnabled(campo("SITUACAO_NOTA")->AsString() != QLatin1String("C"));
    B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && campo("SITUACAO")->AsString() == QLatin1String("I"));

    // 7
    if (Q_Parametros->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA"))->AsInteger() == 1
        || (utiliza_nfe == 1 && tipo_ambiente == 1)) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit4, DBEdit5, DBEdit_ChaveAcessoNFe})
            w->setEnabled(false);
        // A changed base colour makes the key look locked as well as being disabled. The palette
        // is copied and altered in one role, so the rest of the control's colours stay.
        QPalette p = DBEdit_ChaveAcessoNFe->palette();
        p.setColor(QPalette::Base, frame::clMenu);
        DBEdit_ChaveAcessoNFe->setPalette(p);
        // DBEdit4, the window's first field, has just been disabled, so the focus needs another
        // start. The category takes it, provided it can be seen and used.
        if (DBEdit17->isEnabled() && DBEdit17->isVisible())
            DBEdit17->setFocus(Qt::OtherFocusReason);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit4, DBEdit5})
            w->setEnabled(true);
    }

    // 8
    const bool selo = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL"))->AsInteger() == 1;
    DBSeloFiscal->setVisible(selo);
    LabelSelo->setVisible(selo);
    DBSeloFiscal->setEnabled(selo);
    if (selo)
        campo("SELO_FISCAL")->SetEditMask(QStringLiteral("0000000 0"));

    // 9: the left positions of the original layout go with the visibility.
    const bool complemento = frame::ValorConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    // A configuration value that is missing or not a number converts to 0, so the complement stays
    // hidden unless the option is exactly 1. Label and edit go together, or a lone "a" would be
    // left beside the number.
    Label25->setVisible(complemento);
    DBEdit21->setVisible(complemento);

    // 10
    reabre(Q_Titulo_Receber, "sequencial_nota_saida");
    reabre(Q_Tributacao, "sequencial_nota_saida");
    // The blank is a literal kept out of the stored value, so ABC 1D23 is saved as ABC1D23. The
    // second place after the blank takes a letter or a digit, which lets ABC 1234 pass as well.
    campo("PLACA_VEICULO")->SetEditMask(QStringLiteral("aaa 9a99;0;_"));

    // 11
    DBCheckBox1->setVisible(frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString()
                            == QLatin1String("METODO_A"));

    // 12
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT /*PRG# 4488*/ exibir_pedido_nota_avulsa "),
                          QStringLiteral("  FROM talvo_ven.parametros"),
                          QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(frame::EmpresaAtual().toDouble());
        q.Open();
        const db::Field* exibe = q.FieldByName(QStringLiteral("EXIBIR_PEDIDO_NOTA_AVULSA"));
        // Just 0 and 1 are decisions. With no parameter row, a null or another number, the four
        // order controls keep the visibility they had.
        if (!q.IsEmpty() && !exibe->IsNull() && (exibe->AsInteger() == 0 || exibe->AsInteger() == 1))
            for (QWidget* w : std::initializer_list<QWidget*>{LabelPedido, DBEditPedido, DBTextPedido, b_pedido})
                w->setVisible(exibe->AsInteger() == 1);
    }

    // 13
    if (frame::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_E")
        && nota.State() == db::dsInsert)
        campo("OBSERVACOES_ADICIONAIS")
            ->SetAsString(QStringLiteral("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00."));

    // 14
    VerificaTitulosCliente();
    // The next step asks whether the receipt panel is hidden, so the visibility of the panels must
    // be settled by the time this call returns.
    ConfiguraTelaCategoria();

    // 15
    if (!PainelCupomFiscal->isHidden() && nota.State() == db::dsEdit) {
        // The test above uses isHidden, which tells whether the panel itself was hidden; isVisible
        // would also depend on its page and the window being on screen. When the linked fiscal
        // document has status A, the receipt fields are locked and greyed. With any other status
        // they are opened and turned white again, which undoes the lock left by an invoice shown
        // earlier.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT NFE.SITUACAO"),
                          QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NFE, TALVO_MAT.NOTA_SAIDA NS"),
                          QStringLiteral(" WHERE NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                          QStringLiteral("   AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL   ")});
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(campo("ID_NOTA_FISCAL")->Value());
        q.Open();
        const bool autorizada = q.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("A");
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit26, b_ecf, DBEdit25, cxDBDateEdit1}) {
            w->setEnabled(!autorizada);
            QPalette p = w->palette();
            p.setColor(QPalette::Base, autorizada ? frame::clMenu : frame::clWhite);
            w->setPalette(p);
        }
    }

    // 16
    AtivaDesativaTela(!SituacaoBloqueiaTela(campo("SITUACAO")->AsString()));

    // 17
    valida_cfop = campo("VALIDA_CFOP")->AsInteger();
    // Has to come after step 16, whose unlock works on the whole page control and would otherwise
    // leave the discount open for typing.
    DBDescontoValor->setEnabled(false);
    LabelDesconto->setEnabled(false);

    // 18
    reabre(Q_NotaSaidaDocumentos, "sequencial_nota_saida");
    {
        const QVariant informa = frame::BuscaCampoTabela(
            QStringLiteral("talvo_ven.categoria_pedido"), QStringLiteral("informar_os_terceiro"),
            QStringLiteral("sequencial_categoria_pedido"), QString(), campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
        // A null flag converts to 0 and hides the tab. The first page was made current in step 5,
        // so hiding this one does not change the page and does not set off a save.
        PageControl1->setTabVisible(PageControl1->indexOf(tbsContainer), informa.toInt() == 1);
    }
    reabre(Q_Container, "SEQUENCIAL_NOTA_SAIDA");
    // The unlock above enabled every button: the lists' own rules decide again.
    if (!SituacaoBloqueiaTela(campo("SITUACAO")->AsString())) {
        // Called by hand because both queries were opened in step 10, before the unlock, and
        // nothing scrolls or reopens them afterwards. On a locked invoice the calls are skipped,
        // as they could enable buttons again.
        Q_TributacaoAfterScroll(*Q_Tributacao);
        Q_Titulo_ReceberAfterOpen(*Q_Titulo_Receber);
    }
}

// Status true opens the window for editing and false locks it. The captions of b_conferir_nota and
// Fechar1 follow, so the same button closes an open invoice and reopens a closed one.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool Status)
{
    if (Status) {
        b_conferir_nota->SetCaption(QStringLiteral("Fec&har"));
        b_conferir_nota->SetHint(QStringLiteral("Efetua o Fechamento da Nota Fiscal"));
        Fechar1->SetCaption(QStringLiteral("Fecha&r"));
    } else {
        b_conferir_nota->SetCaption(QStringLiteral("&Reabrir"));
        b_conferir_nota->SetHint(QStringLiteral("Reabri a Nota Fiscal"));
        Fechar1->SetCaption(QStringLiteral("&Reabrir"));
    }
    // When the list has blocked the window, an unlock stops here: the captions are already right,
    // but no control is enabled. A lock is not affected by the flag and goes through in full.
    if (Status && bloqueadoPelaLista)
        return;
    frame::HabilitaControles(Panel1, Status);
    frame::HabilitaControles(PageControl1, Status);
    // The pages themselves stay reachable: a locked note is still read on every page.
    PageControl1->setEnabled(true);
    // Enabling a page does not free its contents: in Qt a child that was disabled explicitly stays
    // so when its parent is enabled. The loop therefore makes pages readable without undoing the
    // lock on the controls inside.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setEnabled(true);
    GridContainer->setEnabled(Status);
    b_ModificaContainer->SetEnabled(Status);
    b_ExcluiContainer->SetEnabled(Status);
}

// Opens the carrier and volume fields whatever locked them. Both read-only and disabled are
// cleared, since either one alone would still keep the user out. It does not look at the invoice's
// status, so the caller must know that editing is allowed.
void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora()
{
    for (dataaware::TDBEdit* e : {DBEdit7, DBEspecieVolumes, DBPlaca, DBUFPlaca}) {
        e->SetReadOnly(false);
        e->setEnabled(true);
    }
    for (dataaware::TDBNumEdit* e : {DBQuantidadeVolumes, DBPesoLiquido, DBPesoBruto}) {
        e->SetReadOnly(false);
        e->setEnabled(true);
    }
    b_transportadora->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe::AntesDeAplicar()
{
    // The number check concerns the invoice record, so it runs just when the table being saved is
    // the invoice query that FormShow put in MainTable. Saving with another MainTable skips it.
    if (MainTable == lista_->Q_Nota_Saida)
        lista_->NumeroLivreNaGravacao();
}

void TF_Nota_Avulsa_Detalhe::B_GravaClick(QObject*)
{
    // The exit step of the focused edit (category numbering, client checks) runs
    // before the save, as when the user leaves the edit: the base's save does it.
    Grava();
    // Reached only if the save returns normally; an exception from it leaves the window open with
    // what the user typed. Closing goes on to FormClose, which offers the titles and reloads the
    // list.
    Close();
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    // The client edit may still be locked from the invoice shown before, and a new invoice needs
    // one, as the page change refuses to go on without it. This follows the base call so that
    // nothing done there closes the edit again.
    DBEdit1->setEnabled(true);
    DBEdit1->SetReadOnly(false);
}

// Stores the pending changes and goes straight back into edit, so a new invoice becomes a stored
// row while the user carries on typing. Does nothing when the record is just being viewed. If the
// save raises an error, the return to edit is not reached.
void TF_Nota_Avulsa_Detalhe::gravaEMantemEdicao()
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (nota.State() == db::dsEdit || nota.State() == db::dsInsert) {
        Grava();
        Altera();
    }
}

// Runs after the tab has already changed, so a refusal has to switch back by itself. The client
// test reads the text on screen, which counts a code that was typed but not yet passed to the
// record, and treats blanks as empty. It comes before the save, so an invoice without a client is
// not stored from here.
void TF_Nota_Avulsa_Detalhe::PageControl1Change(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (DBEdit1->text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"),
                       ui::mtInformation, {ui::mbOK});
        AtivaPagina(TabSheet1);
        return;
    }
    if (nota.State() == db::dsEdit || nota.State() == db::dsInsert) {
        // An error in the save skips the three lines below, and the initial series, species and
        // number then keep the values of the last good save.
        gravaEMantemEdicao();
        serie_inicial = nota.FieldByName(QStringLiteral("SERIE"))->AsString();
        especie_inicial = nota.FieldByName(QStringLiteral("ESPECIE"))->AsString();
        nota_inicial = nota.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
    }
    QWidget* pagina = PageControl1->currentWidget();
    // Read after the save, so that a key given to a new invoice while it was being stored is the
    // one used for the lists.
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    if (pagina == TabSheet4) {
        // The lookup takes two tables joined by the extra condition and returns the country code
        // of the invoice's company. Reprocessing the taxes is offered when that code is 55; a
        // company with no country found gives an empty text and hides the button.
        const QVariant pais = frame::BuscaCampoTabela(QStringLiteral("talvo_fis.pais p, talvo_fis.empresa e"),
                                                      QStringLiteral("p.codigo_pais"), QStringLiteral("e.codigo_empresa"),
                                                      QStringLiteral("p.id_pais = e.id_pais"),
                                                      nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        b_ReprocessaTributacao->SetVisible(pais.toString() == QLatin1String("55"));
    } else if (pagina == TabTitulos) {
        GeraTitulosPagina();
    } else if (pagina == TabSheet5) {
        // Reopened at each visit rather than kept, so the page shows divergences recorded since
        // the last look.
        Q_Divergencias->Close();
        Q_Divergencias->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
        Q_Divergencias->Open();
    }
}

void TF_Nota_Avulsa_Detalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base class may refuse the close by setting caNone. Then the window stays, and neither
    // the titles nor the list may be touched, because reopening the list's query would take the
    // record away from under the edit.
    if (Action == framework::caNone)
        return;
    // Comes before the list is closed, while the invoice is still the current record of that
    // query. The reopening afterwards makes the list show what was saved here.
    OfereceGerarTitulos();
    lista_->Q_Nota_Saida->Close();
    lista_->Q_Nota_Saida->Open();
}

// Goes through the toolbar button instead of repeating its work, so menu and button obey one rule:
// with the button disabled, the menu item and its shortcut do nothing.
void TF_Nota_Avulsa_Detalhe::Fechar1Click(QObject*)
{
    if (b_conferir_nota->Enabled())
        b_conferir_nota->Click();
}

// Closes at once when no handler is running. While manipuladores_ is above zero the request is
// only noted, because closing could pull the window away from code that is still using it. The
// flag closes nothing by itself: the code that brings the counter back to zero has to look at
// fecharPendente_.
void TF_Nota_Avulsa_Detalhe::fechaAoTerminar()
{
    if (manipuladores_ > 0)
        fecharPendente_ = true;
    else
        Close();
}

} // namespace talvo::standalone_invoice
