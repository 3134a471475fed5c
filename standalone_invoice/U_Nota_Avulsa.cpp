/*
 * Lists the manually entered outgoing notes of one company and period, and hands the chosen row to
 * a single editor window for insert, change, view or delete. Opening Q_Nota_Saida reads the filter
 * widgets through its BeforeOpen handler, so closing and opening it again is all a refresh takes.
 * Moving through the rows sets the buttons from RegraBotoesLista. FormShow colours the status
 * boxes, and the grid takes its row colours from them. The editor shares this window's query, so
 * it is created after the query and destroyed before it.
 */
#include "standalone_invoice/U_Nota_Avulsa.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::standalone_invoice {

// Set back to null by the destructor when it still points at the window being destroyed.
TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

namespace {

// Gives each query its object name, the shared database connection and its SQL in one step.
// Nothing is opened here, and parameters are left for the caller to fill before opening.
db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// The columns the header dataset writes, in the order of the update statements.
const QStringList& colunasGravadas()
{
    // The key must stay first: the constructor leaves entry 0 out of the UPDATE's SET list. Each
    // name serves both as a column of NOTA_SAIDA and, behind a colon, as a parameter, so a new
    // entry has to be spelled exactly like the column. The display columns that the list query
    // joins in, such as the client's name, must stay out.
    static const QStringList colunas = {
        "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR",
        "CODIGO_EMPRESA", "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL",
        "OBSERVACOES", "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO",
        "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO",
        "PRORROGACAO_VENCIMENTO", "SEQUENCIAL_ROMANEIO", "TIPO_FRETE", "SEQUENCIAL_TIPO_TRANSFERENCIA",
        "NUMERO_LIVROS", "CODIGO_CLIENTE", "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY", "DATA_CANCELAMENTO",
        "SEQUENCIAL_TRANSPORTADORA", "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO", "PESO_BRUTO",
        "PESO_LIQUIDO", "ORIGEM", "PLACA_VEICULO", "ID_PROPRIEDADE_RURAL", "NOTA_MANUAL", "VALOR_IPI",
        "ALIQUOTA_FRETE", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SELO_FISCAL", "UF",
        "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "UF_PLACA", "ID_NOTA_FISCAL_REFERENCIA", "SEQUENCIAL_PDV",
        "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CHAVE_ACESSO_NFE", "CODIGO_ATIVIDADE_SERVICO",
        "ID_PESAGEM", "FINALIDADE_EMISSAO", "DESCONTO_VALOR", "SEQUENCIAL_PORTO",
    };
    return colunas;
}

// Two columns store 0 in place of an empty value: VALOR_IPI becomes "NVL(:VALOR_IPI, 0)", while
// SERIE becomes plain ":SERIE". The same text goes into both the INSERT and the UPDATE, so the two
// statements agree on this.
QString valorGravado(const QString& coluna)
{
    if (coluna == QLatin1String("PRORROGACAO_VENCIMENTO") || coluna == QLatin1String("VALOR_IPI"))
        return QStringLiteral("NVL(:%1, 0)").arg(coluna);
    return u':' + coluna;
}

} // namespace

TComboEmpresas::TComboEmpresas(QWidget* parent) : QComboBox(parent) {}

// Refills the box from a dataset and keeps both the chosen key and the dataset's current row. The
// key is read before clear() because clearing drops the selection.
void TComboEmpresas::carrega(db::DataSet& lista, const QString& campoChave, const QString& campoTexto)
{
    const QVariant escolhida = KeyValue();
    // Without the blocker, clear() and the first addItem(), which selects its item by itself,
    // would signal an index change. The window answers that signal by calling Locate on the
    // company query, the same dataset the loop below walks. The blocker lasts to the end of the
    // method and so covers SetKeyValue too.
    const QSignalBlocker quieto(this);
    clear();
    const db::Bookmark marca = lista.GetBookmark();
    for (lista.First(); !lista.Eof(); lista.Next())
        addItem(lista.FieldByName(campoTexto)->AsString(), lista.FieldByName(campoChave)->Value());
    // Walking to the end moved the dataset, so it is put back on the row it had before the loop.
    if (!marca.isNull() && lista.BookmarkValid(marca))
        lista.GotoBookmark(marca);
    // Undoes the automatic choice of the first item: a key no longer in the list, or no earlier
    // choice, leaves the box with nothing selected.
    SetKeyValue(escolhida);
}

QVariant TComboEmpresas::KeyValue() const
{
    // An empty QVariant means that nothing is selected. Callers that convert it to a number get 0.
    return currentIndex() < 0 ? QVariant() : currentData();
}

// Selects the item whose key equals chave, or nothing when chave is null or not found. The loop
// does not stop at a match, so with repeated keys the last one is selected.
void TComboEmpresas::SetKeyValue(const QVariant& chave)
{
    int achado = -1;
    for (int i = 0; i < count() && !chave.isNull(); ++i)
        if (itemData(i).toDouble() == chave.toDouble())
            achado = i;
    setCurrentIndex(achado);
}

// Builds the window in order of dependence: queries and their events, tool bar and menu, filters,
// grid, click handlers and finally the editor. The list query is not opened here, because its
// BeforeOpen handler reads filter widgets that are created further down and filled in FormShow.
TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa"));
    SetCaption(QStringLiteral("Nota Fiscal de Saída Manual"));

    // The inner SELECT exists so that the outer WHERE and ORDER BY can use the computed
    // SITUACAO_NOTA. It is the stored status or, when that is empty, 'P' for a note without
    // divergence rows and 'D' for one with them. Company and index are inner joins, so a note
    // lacking either is not listed; the other tables are left joins and just leave their columns
    // empty. The status letters come from CLAUSULA_IN under key 0, filled just before each open.
    Q_Nota_Saida = novaConsulta(this, "Q_Nota_Saida", {
        "SELECT /*PRG #4486*/ X.*",
        "  FROM (SELECT NS.*,",
        "               NVL(NS.SITUACAO, DECODE((SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA_DIVERGENCIA D",
        "                                         WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D')) SITUACAO_NOTA,",
        "               SUBSTR(NS.OBSERVACOES_CORPO, 1, 250) OBS_CORPO,",
        "               CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.CGC CGC_CLIENTE, CL.UF ESTADO_CLIENTE,",
        "               CL.ENDERECO || ' ' || CL.NUMERO ENDERECO_CLIENTE, CL.CIDADE CIDADE_CLIENTE,",
        "               CL.BAIRRO BAIRRO_CLIENTE, CL.CEP CEP_CLIENTE, CL.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,",
        "               CL.ENDERECO_COBRANCA || ' ' || CL.NUMERO ENDERECO_COBRANCA_CLIENTE,",
        "               CL.CEP_COBRANCA CEP_COBRANCA_CLIENTE, CL.SUFRAMA, CL.DATA_VALIDADE_SUFRAMA, CL.ORGAO_PUBLICO,",
        "               NVL(NS.ID_CUPOM, 0) NOTA_PDV,",
        "               CP.OPERACAO, CP.DESCRICAO DESCRICAO_CATEGORIA, CP.NOTA_COMPLEMENTO, CP.NFE_PRODUTOR_RURAL,",
        "               TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,",
        "               PR.DESCRICAO,",
        "               CPG.CODIGO_CONDICAO_PAGAMENTO, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,",
        "               EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,",
        "               PE.NUMERO_PEDIDO, PE.DATA_EMISSAO EMISSAO_PEDIDO,",
        "               I.DESCRICAO DESCRICAO_INDICE,",
        "               DECODE(F.CNPJ, NULL, CL.UF, F.UF) UF_CLIENTE_FORNECEDOR,",
        "               E.UF UF_EMPRESA, NVL(E.INCIDE_ISS, 0) INCIDE_ISS, E.RAMO_ATIVIDADE,",
        "               (SELECT COUNT(1) FROM TALVO_MAT.TRANSFERENCIA T",
        "                 WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) TRANSFERENCIA,",
        "               NR.NOTA_SAIDA NUMERO_NOTA_REFERENCIADA, NR.ESPECIE ESPECIE_REFERENCIADA,",
        "               NR.SERIE SERIE_REFERENCIADA, NR.DATA_EMISSAO DATA_EMISSAO_REFERENCIADA,",
        "               PDV.CODIGO_PDV, PDV.NOME_PDV,",
        "               SUBSTR(CASE WHEN NF.SITUACAO IS NOT NULL AND NF.EMITENTE = 0",
        "                           THEN TALVO_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')",
        "                           ELSE TALVO_NFE.DESCRICAO_SITUACAO(NS.SITUACAO, 'NS') END, 1, 255) DESC_SITUACAO,",
        "               SUBSTR(CASE WHEN NF.SITUACAO IS NOT NULL AND NF.EMITENTE = 0",
        "                           THEN TALVO_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)) END, 1, 255) DESC_FORMA_EMISSAO,",
        "               NVL(MNF.CODIGO, MCP.CODIGO) MODELO_DOCUMENTO,",
        "               DECODE(NF.ID_NOTA_FISCAL, NULL, MCP.VALIDA_CFOP, MNF.VALIDA_CFOP) VALIDA_CFOP,",
        "               NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH:MI') CRIACAO,",
        "               CA.DESCRICAO DESCRICAO_COD_ATIVIDADE,",
        "               PO.DESCRICAO DESC_PORTO",
        "          FROM TALVO_MAT.NOTA_SAIDA NS",
        "         INNER JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = NS.CODIGO_INDICE",
        "         INNER JOIN TALVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
        "          LEFT JOIN TALVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
        "          LEFT JOIN TALVO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
        "          LEFT JOIN TALVO_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA",
        "          LEFT JOIN TALVO_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL",
        "          LEFT JOIN TALVO_VEN.CONDICAO_PAGAMENTO CPG",
        "                 ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO",
        "          LEFT JOIN TALVO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA",
        "          LEFT JOIN TALVO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
        "          LEFT JOIN TALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR",
        "          LEFT JOIN TALVO_MAT.NOTA_SAIDA NR ON NR.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA",
        "          LEFT JOIN TALVO_FIN.PDV PDV ON PDV.SEQUENCIAL_PDV = NS.SEQUENCIAL_PDV",
        "          LEFT JOIN TALVO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
        "          LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD MNF ON MNF.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD",
        "          LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD MCP ON MCP.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD",
        "          LEFT JOIN TALVO_MAT.CODIGO_ATIVIDADE CA ON CA.CODIGO_ATIVIDADE = NS.CODIGO_ATIVIDADE_SERVICO",
        "          LEFT JOIN TALVO_VEN.PORTO PO ON PO.SEQUENCIAL_PORTO = NS.SEQUENCIAL_PORTO",
        "         WHERE NS.ORIGEM = 'M'",
        "           AND NS.CODIGO_EMPRESA = :EMPRESA",
        "           AND NS.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL) X",
        "/* Clausula WHERE */",
        " WHERE X.SITUACAO_NOTA IN (SELECT C.CARACTER FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 0)",
        "/* Clausula ORDER BY */",
        " ORDER BY X.DATA_EMISSAO DESC, X.NOTA_SAIDA DESC",
    });
    Q_Nota_Saida->SetCachedUpdates(true);
    // The list is a join over many tables, so its rows cannot be written back as they stand. These
    // three statements write to NOTA_SAIDA alone.
    Upd_Nota_Saida = new db::UpdateSQL(this);
    Upd_Nota_Saida->setObjectName(QStringLiteral("Upd_Nota_Saida"));
    {
        QStringList insere{QStringLiteral("INSERT /*PRG #4486*/ INTO TALVO_MAT.NOTA_SAIDA")};
        QStringList valores;
        QStringList modifica{QStringLiteral("UPDATE /*PRG #4486*/ TALVO_MAT.NOTA_SAIDA")};
        const QStringList& colunas = colunasGravadas();
        // Builds the INSERT's column list, its value list and the UPDATE's SET list in one pass,
        // so that columns and values cannot drift apart. The first entry opens the parenthesis and
        // the last closes it: "(  SEQUENCIAL_NOTA_SAIDA," down to "   SEQUENCIAL_PORTO)".
        for (int i = 0; i < colunas.size(); ++i) {
            const bool ultima = i + 1 == colunas.size();
            insere << QStringLiteral("%1  %2%3").arg(i == 0 ? "(" : " ", colunas[i], ultima ? ")" : ",");
            valores << QStringLiteral("%1  %2%3").arg(i == 0 ? "(" : " ", valorGravado(colunas[i]), ultima ? ")" : ",");
            // Entry 0 is the key and is not updated. Entry 1 therefore carries the SET word,
            // giving "   SET SEQUENCIAL_LANCAMENTO = :SEQUENCIAL_LANCAMENTO,", and the last entry
            // goes without a comma so that the WHERE can follow.
            if (i > 0)
                modifica << QStringLiteral("%1 %2 = %3%4")
                                .arg(i == 1 ? "   SET" : "      ", colunas[i], valorGravado(colunas[i]), ultima ? "" : ",");
        }
        insere << QStringLiteral("VALUES") << valores;
        modifica << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
        Upd_Nota_Saida->InsertSQL().setLines(insere);
        Upd_Nota_Saida->ModifySQL().setLines(modifica);
        Upd_Nota_Saida->DeleteSQL().setLines({
            QStringLiteral("DELETE /*PRG #4486*/ FROM TALVO_MAT.NOTA_SAIDA"),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"),
        });
    }
    Q_Nota_Saida->SetUpdateObject(Upd_Nota_Saida);
    // The handlers refer to widgets and to the editor, which do not exist yet at this point. That
    // holds as long as nothing opens the query before the constructor has finished.
    Q_Nota_Saida->BeforeOpen = [this](db::DataSet& d) { Q_Nota_SaidaBeforeOpen(d); };
    Q_Nota_Saida->AfterOpen = [this](db::DataSet& d) { Q_Nota_SaidaAfterOpen(d); };
    Q_Nota_Saida->AfterScroll = [this](db::DataSet& d) { Q_Nota_SaidaAfterScroll(d); };
    Q_Nota_Saida->AfterInsert = [this](db::DataSet& d) { Q_Nota_SaidaAfterInsert(d); };
    Q_Nota_Saida->BeforePost = [this](db::DataSet& d) { Q_Nota_SaidaBeforePost(d); };
    Q_Nota_Saida->AfterPost = [this](db::DataSet& d) { Q_Nota_SaidaAfterPost(d); };
    Q_Nota_Saida->BeforeDelete = [this](db::DataSet& d) { Q_Nota_SaidaBeforeDelete(d); };
    // The apply stops at the first failing row, with the database's own message.
    Q_Nota_Saida->OnUpdateError = [](db::DataSet&, const db::DatabaseError& e, db::UpdateKind, db::UpdateAction&) {
        throw std::runtime_error(e.what());
    };
    DS_Nota_Saida = new dataaware::DataSource(this);
    DS_Nota_Saida->setObjectName(QStringLiteral("DS_Nota_Saida"));
    DS_Nota_Saida->SetDataSet(Q_Nota_Saida);
    DS_Nota_Saida->SetAutoEdit(false);

    // Offers the companies for which PERMISSAO_EMPRESA answers 1. ORDER BY 2 sorts by the
    // displayed text, and as that starts with the code padded to two digits, company 3 as "( 03)
    // ...", the list runs in code order for codes up to 99.
    Q_Empresa = novaConsulta(this, "Q_Empresa", {
        "SELECT /*PRG #4486*/ E.CODIGO_EMPRESA,",
        "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,",
        "       E.UF,",
        "       E.CIDADE || ' - ' || E.UF CIDADE,",
        "       E.RAZAO_SOCIAL NOME_EMPRESA",
        "  FROM TALVO_FIS.EMPRESA E",
        " WHERE TALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
        " ORDER BY 2",
    });
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);

    SP_DESCRICAO_SITUACAO_TELAS = new db::StoredProc(this);
    SP_DESCRICAO_SITUACAO_TELAS->setObjectName(QStringLiteral("SP_DESCRICAO_SITUACAO_TELAS"));
    SP_DESCRICAO_SITUACAO_TELAS->SetDatabase(&frame::Data_Base());
    SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName(QStringLiteral("TALVO_NFE.DESCRICAO_SITUACAO_TELAS"));
    // SITUACAO works both ways: a letter goes in and the caption comes back in the same parameter.
    // It has to be set again before each call, as FormShow does.
    SP_DESCRICAO_SITUACAO_TELAS->Params().CreateParam(db::ftString, QStringLiteral("SITUACAO"), db::ptInputOutput);
    SP_DESCRICAO_SITUACAO_TELAS->Params().CreateParam(db::ftString, QStringLiteral("COR_LABEL"), db::ptOutput);

    Q_Parametros = novaConsulta(this, "Q_Parametros", {
        "SELECT /*PRG #4486*/ *",
        "  FROM TALVO_VEN.PARAMETROS",
        " WHERE CODIGO_EMPRESA = :EMPRESA",
    });
    // Asks the database function for a note number by way of the order category. A category with
    // UTILIZA_SERIE_ESPECIFICA at 0 or empty uses the call with company and type; any other value
    // also passes the category's own series and species. The number hangs on the category row, so
    // an unknown category returns no row and no number.
    Q_NumeroNFe = novaConsulta(this, "Q_NumeroNFe", {
        "SELECT /*PRG #4486*/",
        "       CASE WHEN NVL(C.UTILIZA_SERIE_ESPECIFICA, 0) = 0",
        "            THEN TALVO_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO)",
        "            ELSE TALVO_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO, C.SERIE_ESPECIFICA, C.ESPECIE_ESPECIFICA)",
        "       END NUMERO_NOTA,",
        "       C.UTILIZA_SERIE_ESPECIFICA,",
        "       C.SERIE_ESPECIFICA,",
        "       C.ESPECIE_ESPECIFICA",
        "  FROM TALVO_VEN.CATEGORIA_PEDIDO C",
        " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
    });
    // Newest entry first, with the id deciding between entries of the same date, so the first row
    // holds the client's latest TIPO.
    Q_VerificaCliente = novaConsulta(this, "Q_VerificaCliente", {
        "SELECT /*PRG #4486*/ H.TIPO",
        "  FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H",
        " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE",
        " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC",
    });
    Q_buscaNumeroAtual = novaConsulta(this, "Q_buscaNumeroAtual", {
        "SELECT /*PRG #4486*/ NOTA_SAIDA",
        "  FROM TALVO_MAT.NOTA_SAIDA",
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
    });
    // Reads the notes whose ids stand in CLAUSULA_IN under key 3, apart from key 0, which the list
    // filter uses. When the note names a rural property, address, city, postal code and state
    // registration come from the property instead of the client, and the district is left empty. A
    // client whose UF is 'EX' gets no state, postal code, CNPJ or registration.
    Q_NotaSaida = novaConsulta(this, "Q_NotaSaida", {
        "SELECT /*PRG #4486*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,",
        "       TALVO_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
        "       TALVO_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
        "       NS.DATA_EMISSAO, NS.DATA_SAIDA,",
        "       EN.CODIGO_ENTIDADE || ' - ' || EN.NOME NOME_CLIENTE, EN.TIPO_ENTIDADE TIPO_PESSOA,",
        "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.ENDERECO || ' ' || CL.NUMERO, PR.ENDERECO || ' ' || PR.NUMERO) ENDERECO_CLIENTE,",
        "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.BAIRRO, NULL) BAIRRO_CLIENTE,",
        "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CIDADE, CI.DESCRICAO) CIDADE_CLIENTE,",
        "       DECODE(CL.UF, 'EX', NULL, DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.UF, CI.UF)) UF_CLIENTE,",
        "       DECODE(CL.UF, 'EX', NULL, DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CEP, PR.CEP)) CEP_CLIENTE,",
        "       DECODE(CL.UF, 'EX', NULL, CL.CGC) CNPJ_CLIENTE,",
        "       DECODE(CL.UF, 'EX', NULL, DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.INSCRICAO_ESTADUAL, PR.INSCRICAO_PRODUTOR)) INSCRICAO_ESTADUAL_CLIENTE,",
        "       NS.OBSERVACOES, NS.OBSERVACOES_LIVROS_FISCAIS, NS.OBSERVACOES_CORPO, NS.OBSERVACOES_ADICIONAIS,",
        "       NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL",
        "  FROM TALVO_MAT.NOTA_SAIDA NS",
        "  LEFT JOIN TALVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
        "  LEFT JOIN TALVO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = CL.ID_ENTIDADE",
        "  LEFT JOIN TALVO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL",
        "  LEFT JOIN TALVO_FIN.CEP CE ON CE.CEP = PR.CEP",
        "  LEFT JOIN TALVO_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE",
        " WHERE NS.ORIGEM = 'M'",
        "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 3)",
    });
    // An item sold in 'KG' shows its weight as the quantity; any other unit shows the counted
    // quantity. Product codes are padded to six digits, 42 becoming 000042, and lines follow
    // CONTADOR.
    Q_Itens = novaConsulta(this, "Q_Itens", {
        "SELECT /*PRG #4486*/ LPAD(I.CODIGO_PRODUTO, 6, '0') CODIGO_PRODUTO, I.UNIDADE,",
        "       DECODE(I.UNIDADE, 'KG', I.PESO, I.QUANTIDADE) QUANTIDADE,",
        "       I.VALOR_UNITARIO, I.VALOR_TOTAL, I.DESCRICAO",
        "  FROM TALVO_MAT.ITEM_NOTA_SERVICO I",
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " ORDER BY I.CONTADOR",
    });
    // TRUNC cuts the decimals off the operation code and DISTINCT then merges lines that have
    // become equal: 5.1 and 5.2 with the same base, rate, tax and remark come out as one row. Type
    // 1 is the treatment that DescricaoTipoTributacao calls "Tributado".
    Q_Tributacao = novaConsulta(this, "Q_Tributacao", {
        "SELECT DISTINCT /*PRG #4486*/ TRUNC(T.CODIGO_NATUREZA_OPERACAO) NATUREZA_OPERACAO, T.BASE_CALCULO,",
        "       T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACOES",
        "  FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "   AND T.CODIGO_TIPO_IMPOSTO = 11",
        "   AND T.CODIGO_TIPO_TRIBUTACAO = 1",
    });

    RDprint = new textprint::TRDprint(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    RDprint->OnCancel = [this](QObject* s) { RDprintCancel(s); };
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));

    // Tool bar: the base's buttons, then locate and the document manager.
    B_Print->SetVisible(false);
    B_Localiza = new dataaware::TSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                             QStringLiteral("Localiza um registro"), ToolBar1);
    b_eDoc = new dataaware::TSpeedButton(QStringLiteral("b_eDoc"), QStringLiteral("e&Doc"),
                                         QStringLiteral("Abrir gerenciador eDoc"), ToolBar1);
    // Both calls insert before ToolButton6, so the order on the bar is the order of the calls:
    // locate, then eDoc.
    ToolBar1->insertBefore(B_Localiza, ToolButton6);
    ToolBar1->insertBefore(b_eDoc, ToolButton6);
    // These entries belong to the base window. They are hidden, not deleted, so base code that
    // refers to them still finds the objects.
    Imprime1->setVisible(false);
    N3->setVisible(false);
    Permisses1->setVisible(false);
    Localiza1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Localiza1"), QStringLiteral("Localiza"),
                                                         QKeySequence(Qt::CTRL | Qt::Key_L), this));
    eDoc1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("eDoc1"), QStringLiteral("eDoc"), QKeySequence(Qt::CTRL | Qt::Key_D), this));
    ImprimeBoleto1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("ImprimeBoleto1"), QStringLiteral("Imprime Boleto"), QKeySequence(), this));
    ImprimeDuplicata1 = PopupMenu1->add(new dataaware::TMenuItem(
        QStringLiteral("ImprimeDuplicata1"), QStringLiteral("Imprime Duplicata"), QKeySequence(), this));
    LiberaImpressao1 = PopupMenu1->add(new dataaware::TMenuItem(
        QStringLiteral("LiberaImpressao1"), QStringLiteral("Libera para Nova Impressão"), QKeySequence(), this));
    Cancela1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela Nota"), QKeySequence(), this));
    SetPopupMenu(PopupMenu1);

    // Filters.
    Panel1 = new dataaware::TPanel(QStringLiteral("Panel1"), this);
    auto* filtros = new QGridLayout(Panel1);
    filtros->setContentsMargins(8, 6, 8, 6);
    combo_empresas = new TComboEmpresas(Panel1);
    combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
    combo_empresas->setMinimumWidth(320);
    ADTDataInicial = new QDateEdit(Panel1);
    ADTDataInicial->setObjectName(QStringLiteral("ADTDataInicial"));
    ADTDataFinal = new QDateEdit(Panel1);
    ADTDataFinal->setObjectName(QStringLiteral("ADTDataFinal"));
    for (QDateEdit* d : {ADTDataInicial, ADTDataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    // The object name and the starting tick are fixed here; the caption is provisional, because
    // FormShow replaces it with the text from the database.
    auto caixa = [&](const char* nome, const char* texto, bool marcada) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), Panel1);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        return c;
    };
    // The ticked boxes make the first list show the notes still being worked on, letters P, D and
    // G. Issued, cancelled and denied notes appear once their boxes are ticked.
    CkbAbertas = caixa("CkbAbertas", "Abertas", true);
    CkbDivergentes = caixa("CkbDivergentes", "Divergentes", true);
    CkbEmEmissao = caixa("CkbEmEmissao", "Em Emissão", true);
    CkbEmitidas = caixa("CkbEmitidas", "Emitidas", false);
    CkbCanceladas = caixa("CkbCanceladas", "Canceladas", false);
    CkbDenegadas = caixa("CkbDenegadas", "Denegadas", false);
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), Panel1), 0, 0);
    filtros->addWidget(combo_empresas, 0, 1, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Período de Emissão"), Panel1), 1, 0);
    filtros->addWidget(ADTDataInicial, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("a"), Panel1), 1, 2);
    filtros->addWidget(ADTDataFinal, 1, 3);
    auto* situacoes = new QGridLayout;
    const auto caixas = caixasSituacao();
    // Three boxes to a row: index 4, Canceladas, lands in row 1, column 1.
    for (int i = 0; i < int(caixas.size()); ++i)
        situacoes->addWidget(caixas[std::size_t(i)], i / 3, i % 3);
    filtros->addLayout(situacoes, 0, 4, 2, 1);
    filtros->setColumnStretch(5, 1);

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Nota_Saida);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect
                        | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    const Qt::Alignment centro = Qt::AlignCenter;
    DBGrid1->SetColumns({
        {QStringLiteral("MODELO_DOCUMENTO"), QStringLiteral("Mod.")},
        {QStringLiteral("ESPECIE"), QStringLiteral("Esp.")},
        {QStringLiteral("SERIE"), QStringLiteral("Série")},
        {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Documento")},
        {QStringLiteral("DESC_SITUACAO"), QStringLiteral("Situação")},
        {QStringLiteral("DESC_FORMA_EMISSAO"), QStringLiteral("Modo")},
        {QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Categoria")},
        {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Destinatário")},
        {QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("Razão Social")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
        {QStringLiteral("DATA_SAIDA"), QStringLiteral("Saída")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")},
        {QStringLiteral("CRIACAO"), QStringLiteral("Criação")},
    });
    Q_UNUSED(centro);
    // One width per grid column, in the order of SetColumns above, so a column added there needs
    // an entry here. -1 leaves VALOR_TOTAL at its default width; the others get 12 pixels extra,
    // 33 becoming 45.
    const int larguras[] = {33, 35, 32, 63, 79, 69, 55, 62, 243, 65, 63, -1, 158};
    for (int i = 0; i < int(std::size(larguras)); ++i)
        if (larguras[i] > 0)
            DBGrid1->setColumnWidth(i, larguras[i] + 12);
    // A row is drawn in the text colour of the box its status belongs to. The palette is read each
    // time the rule runs, so colours set by FormShow reach the grid without another step.
    DBGrid1->SetRowColorRule([this](const dataaware::GridRow& linha) {
        dataaware::RowColors cores;
        // White text is used only while the grid has the focus; a selected row in an unfocused
        // grid keeps its status colour.
        if (linha.selected() && DBGrid1->hasFocus()) {
            cores.foreground = Qt::white;
            return cores;
        }
        const auto caixas = caixasSituacao();
        cores.foreground = caixas[std::size_t(CaixaDaSituacaoNota(linha.text(QStringLiteral("SITUACAO_NOTA"))))]
                               ->palette()
                               .color(QPalette::WindowText);
        return cores;
    });

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(4, 2, 4, 4);
    coluna->addWidget(Panel1);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    // The editor receives this dataset as its table in the insert, change, view and delete calls
    // below.
    MainTable = Q_Nota_Saida;
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    b_eDoc->OnClick = [this](QObject* s) { b_eDocClick(s); };
    Localiza1->OnClick = [this](QObject* s) { Localiza1Click(s); };
    eDoc1->OnClick = [this](QObject* s) { eDoc1Click(s); };
    // The handlers wrapped in ui::guarded have their exceptions dealt with there instead of
    // passing up into the menu or grid code that called them.
    ImprimeBoleto1->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprime_boletoClick(s); }); };
    ImprimeDuplicata1->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprime_duplicataClick(s); }); };
    LiberaImpressao1->OnClick = [this](QObject* s) { ui::guarded([&] { SpeedButton1Click(s); }); };
    Cancela1->OnClick = [this](QObject* s) { ui::guarded([&] { b_cancelaClick(s); }); };
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded([&] { OnCliqueTitulo(c); }); };
    OnClose = [this](QObject* s, framework::TCloseAction& a) { FormClose(s, a); };
    // Keeps Q_Empresa on the chosen company whenever the user changes the box. Code that sets the
    // box under a signal blocker has to call posicionaEmpresa itself.
    connect(combo_empresas, &QComboBox::currentIndexChanged, this, [this] { posicionaEmpresa(); });

    F_Nota_Avulsa_Detalhe = new TF_Nota_Avulsa_Detalhe(this);
    // The member has the same name as the namespace variable and hides it, so the variable needs
    // the qualified name. Both point at the one editor this window owns.
    standalone_invoice::F_Nota_Avulsa_Detalhe = F_Nota_Avulsa_Detalhe;
    criaNotasFaturadas();
    resize(1100, 560);
}

TF_Nota_Avulsa::~TF_Nota_Avulsa()
{
    // The editor works on this window's query: it goes first.
    delete F_Nota_Avulsa_Detalhe;
    // The comparison needs the old address, so the member is cleared only afterwards. A variable
    // that already points at another window's editor is left alone.
    if (standalone_invoice::F_Nota_Avulsa_Detalhe == F_Nota_Avulsa_Detalhe)
        standalone_invoice::F_Nota_Avulsa_Detalhe = nullptr;
    F_Nota_Avulsa_Detalhe = nullptr;
    if (F_Nota_Avulsa == this)
        F_Nota_Avulsa = nullptr;
}

// The order has to match CaixaSituacao, since FormShow, the list filter and the row colours index
// this array with enum values. A new status needs an enumerator before QuantidadeCaixas, a box
// here, and a letter in both letter tables.
std::array<QCheckBox*, 6> TF_Nota_Avulsa::caixasSituacao() const
{
    return {CkbAbertas, CkbDivergentes, CkbEmEmissao, CkbEmitidas, CkbCanceladas, CkbDenegadas};
}

// Prepares the filters before the base's FormShow runs: captions and colours, NF-e settings,
// company, then period. An exception in one step skips the steps after it, the base's call
// included.
void TF_Nota_Avulsa::FormShow(QObject* Sender)
{
    const auto caixas = caixasSituacao();
    // One procedure call per box. The letter sent is the one from LetraDoProcedimento, not the
    // filter letter: Emitidas sends "A" although its notes are stored as "I".
    for (int i = 0; i < QuantidadeCaixas; ++i) {
        SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("SITUACAO"))
            ->SetAsString(LetraDoProcedimento(CaixaSituacao(i)));
        SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("COR_LABEL"))->Clear();
        SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
        QCheckBox* c = caixas[std::size_t(i)];
        // After the call SITUACAO no longer holds the letter but the caption to display.
        c->setText(SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("SITUACAO"))->AsString());
        QPalette p = c->palette();
        // CorDeTexto throws on text that is no colour, an empty one included, and that ends
        // FormShow here.
        p.setColor(QPalette::WindowText, CorDeTexto(SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("COR_LABEL"))->AsString()));
        c->setPalette(p);
    }

    db::Query parametros;
    parametros.SetDatabase(&frame::Data_Base());
    parametros.SQL().setLines({
        QStringLiteral("SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR"),
        QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    // The settings are those of the company given by frame::EmpresaAtual(), read once each time
    // the window is shown and kept in members.
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(frame::EmpresaAtual().toDouble());
    parametros.Open();
    utiliza_nfe = parametros.FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger();
    tipo_ambiente = parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger();
    tipo_emissor = parametros.FieldByName(QStringLiteral("TIPO_EMISSOR"))->AsInteger();

    // Closing first makes the query run again, so a second showing picks up changes in companies
    // and permissions.
    Q_Empresa->Close();
    Q_Empresa->Open();
    combo_empresas->carrega(*Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    {
        // The choice is made silently and posicionaEmpresa is called once afterwards. Relying on
        // the signal would not do: Qt sends none when the index stays the same, and the reopened
        // Q_Empresa would then not be moved to the company.
        const QSignalBlocker quieto(combo_empresas);
        combo_empresas->SetKeyValue(frame::EmpresaAtual());
    }
    posicionaEmpresa();

    // The period comes from the server's date, so a wrong clock on the workstation does not shift
    // it. On 31 March it runs from 1 March to 31 March.
    const QDate hoje = frame::DataServidor().date();
    ADTDataInicial->setDate(hoje.addDays(-30));
    ADTDataFinal->setDate(hoje);

    // Runs last, so that the base finds company, period and boxes filled in; opening the list
    // reads all three.
    TF_EntryGrid2::FormShow(Sender);
}

double TF_Nota_Avulsa::empresaSelecionada() const
{
    // Gives 0 when no company is selected, and the list is then asked for company 0.
    return combo_empresas->KeyValue().toDouble();
}

void TF_Nota_Avulsa::posicionaEmpresa()
{
    // The company row the numbering and the layouts read follows the box.
    const QVariant chave = combo_empresas->KeyValue();
    // The box can change while Q_Empresa is closed or end up with nothing selected; in both cases
    // there is no row to look for.
    if (Q_Empresa->Active() && !chave.isNull())
        Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), chave);
}

// Passes the current state of the filter widgets to the query at each open. The letters go through
// the CLAUSULA_IN table because the SQL text is fixed while the number of ticked boxes varies.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(db::DataSet&)
{
    // The old letters must go first, or boxes unticked since the last open would still count. With
    // P, D and G ticked three letters are stored; with no box ticked the set stays empty and the
    // list shows no rows.
    frame::LimpaClausulaIn(0);
    const auto caixas = caixasSituacao();
    for (int i = 0; i < QuantidadeCaixas; ++i)
        if (caixas[std::size_t(i)]->isChecked())
            frame::InsereClausulaIn(0, LetraDaCaixa(CaixaSituacao(i)));
    Q_Nota_Saida->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(empresaSelecionada());
    Q_Nota_Saida->ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDate(ADTDataInicial->date());
    Q_Nota_Saida->ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDate(ADTDataFinal->date());
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterOpen(db::DataSet& DataSet)
{
    // Money shows two decimals, while the loop after it gives weights and freight three. The
    // formats are set after opening, on the fields of the opened query.
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                              "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"})
        DataSet.FieldByName(QString::fromLatin1(campo))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    for (const char* campo : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
        DataSet.FieldByName(QString::fromLatin1(campo))->SetDisplayFormat(QStringLiteral("##,###,##0.000"));
    // Called directly so that buttons and Incide_ISS fit the current row as soon as the list is
    // open, without waiting for the user to move.
    Q_Nota_SaidaAfterScroll(DataSet);
}

// Sets the change and delete buttons, and the menu entries that mirror them, for the current row.
// It also keeps the ISS flag of that row's company in Incide_ISS.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterScroll(db::DataSet& DataSet)
{
    // While a record is being inserted or edited the buttons keep their last state; the row's
    // values are then still in flux.
    if (DataSet.State() != db::dsBrowse)
        return;
    const BotoesLista botoes = RegraBotoesLista(DataSet.FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                                                DataSet.FieldByName(QStringLiteral("NOTA_MANUAL"))->AsInteger());
    B_Altera->SetEnabled(botoes.altera);
    // Delete needs both the row's rule and the user's right: an issued note with NOTA_MANUAL 1 may
    // be deleted, unless NO_Delete is set.
    B_Exclui->SetEnabled(botoes.exclui && !NO_Delete);
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Incide_ISS = DataSet.FieldByName(QStringLiteral("INCIDE_ISS"))->AsFloat();
}

// One editor instance serves every note, so locks that B_AlteraClick set for an earlier row are
// still in place. They are lifted here before the new record starts.
void TF_Nota_Avulsa::B_NovoClick(QObject*)
{
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    d.bloqueadoPelaLista = false;
    frame::HabilitaControles(&d, true);
    for (dataaware::TMenuItem* m : {d.Novo1, d.Grava1, d.Adiciona1, d.Adiciona2, d.Adiciona3, d.Adiciona4, d.Exclui1,
                                    d.Exclui2, d.Exclui3, d.Exclui4, d.Modifica1, d.Modifica2, d.Modifica3, d.Reprocessar1})
        m->SetEnabled(true);
    d.NovoRegistro(MainTable);
}

// Sets up the editor by the note's status and opens it. An issued note is shown locked, one tied
// to a transfer allows a few fields, and any other is fully open. As the editor is reused, the
// last two branches set the controls and menu entries anew and leave nothing over from the
// previous row.
void TF_Nota_Avulsa::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    const std::initializer_list<dataaware::TMenuItem*> menus = {
        d.Novo1,   d.Grava1,   d.Adiciona1, d.Adiciona2, d.Adiciona3, d.Adiciona4, d.Exclui1,
        d.Exclui2, d.Exclui3,  d.Exclui4,   d.Modifica1, d.Modifica2, d.Modifica3, d.Reprocessar1};
    if (Q_Nota_Saida->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I")) {
        // Locks everything and then gives back the exit button, without which the modal window
        // would offer no button to leave by.
        frame::HabilitaControles(&d, false);
        d.B_Sair->SetEnabled(true);
        for (dataaware::TMenuItem* m : menus)
            m->SetEnabled(false);
        // This branch shows the window directly instead of going through AlteraRegistro or
        // ConsultaRegistro, so it assigns the table itself.
        d.MainTable = Q_Nota_Saida;
        d.ShowModal();
        return;
    }
    d.bloqueadoPelaLista = false;
    // TRANSFERENCIA is a count of transfer rows taken by the list query, and this branch is for a
    // count of exactly one.
    if (Q_Nota_Saida->FieldByName(QStringLiteral("TRANSFERENCIA"))->AsInteger() == 1) {
        d.bloqueadoPelaLista = true;
        // The general lock has to come first, because the lines after it reopen single controls
        // that it would otherwise close again.
        frame::HabilitaControles(&d, false);
        for (dataaware::TDBEdit* e : {d.DBEdit2})
            e->SetReadOnly(false);
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBMemo1, d.DBMemo2, d.DBEdit2})
            w->setEnabled(true);
        d.DBMemo1->SetReadOnly(false);
        d.DBMemo2->SetReadOnly(false);
        // The fields are unlocked as well as the controls, since a read-only field would refuse
        // the value whatever its control allows.
        for (const char* campo : {"NOTA_SAIDA", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS"})
            Q_Nota_Saida->FieldByName(QString::fromLatin1(campo))->SetReadOnly(false);
        d.B_Sair->SetEnabled(true);
        d.B_Grava->SetEnabled(true);
        for (dataaware::TMenuItem* m : menus)
            m->SetEnabled(m == d.Grava1);
        d.habilita_campos_transportadora();
    } else {
        frame::HabilitaControles(&d, true);
        for (dataaware::TMenuItem* m : menus)
            m->SetEnabled(true);
    }
    // B_Altera carries the rule for the current row: for status C or R it is disabled and the note
    // opens for viewing, otherwise for change.
    if (B_Altera->Enabled())
        d.AlteraRegistro(MainTable);
    else
        d.ConsultaRegistro(MainTable);
}

// Refuses to delete a note that still has items or receivable titles; each check shows its own
// message. A note that passes both is deleted through the editor.
void TF_Nota_Avulsa::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    const QVariant nota = Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4486*/ COUNT(1) TOTAL FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(nota);
    q.Open();
    if (q.FieldByName(QStringLiteral("TOTAL"))->AsInteger() > 0) {
        ui::MessageDlg(QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois "
                                      "excluir a nota."),
                       ui::mtInformation, {ui::mbOK});
        // Leaves the method, so neither the title check nor the deletion below is reached.
        ui::Abort();
    }
    // The same query object serves the second check. It is closed before its text is replaced, and
    // the parameter is set again for the new statement.
    q.Close();
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #4486*/ COUNT(1) TOTAL"),
        QStringLiteral("  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral(" INNER JOIN TALVO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    // The inner join counts links whose title exists; a link left without its title does not hold
    // up the deletion.
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(nota);
    q.Open();
    if (q.FieldByName(QStringLiteral("TOTAL"))->AsInteger() > 0) {
        ui::MessageDlg(QStringLiteral("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) "
                                      "primeiro e depois excluir a nota."),
                       ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    F_Nota_Avulsa_Detalhe->ExcluiRegistro(MainTable);
}

void TF_Nota_Avulsa::DBGrid1DblClick(QObject* Sender)
{
    // A double click does what the change button does, and nothing on rows where that button is
    // off, such as cancelled notes.
    if (B_Altera->Enabled())
        B_AlteraClick(Sender);
}

void TF_Nota_Avulsa::B_LocalizaClick(QObject*)
{
    // Reopening runs Q_Nota_SaidaBeforeOpen, and that is how changed filters take effect.
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::Localiza1Click(QObject*)
{
    // Goes through the button so that menu and tool bar share one handler.
    B_Localiza->Click();
}

void TF_Nota_Avulsa::eDoc1Click(QObject*)
{
    b_eDoc->Click();
}

void TF_Nota_Avulsa::RDprintCancel(QObject*)
{
    // Cancelling stops the print job by aborting the code that is producing it, not just by
    // closing a preview.
    ui::Abort();
}

// Reloads the list and returns to the note that was current. The key is taken before closing,
// since no field can be read afterwards.
void TF_Nota_Avulsa::AtualizaListaNotas()
{
    db::Bookmark marca = Q_Nota_Saida->GetBookmark();
    // A closed or empty list has no key to remember, and the search after the reopen is then
    // skipped.
    const QVariant chave = Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty()
        ? Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value()
        : QVariant();
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
    // A bookmark does not outlive the reopen here: the row is found again by its key.
    if (!chave.isNull())
        Q_Nota_Saida->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
    Q_Nota_Saida->FreeBookmark(marca);
}

void TF_Nota_Avulsa::FormClose(QObject*, framework::TCloseAction&)
{
    // The window closes in every case; an error of the generation goes to the error window.
    ui::guarded([this] { geraTributacaoAoFechar(); });
}

// On closing, generates the tax lines of the note the list stands on if it has none yet. Other
// notes in the list are not looked at, and an empty or closed list ends the method at once.
void TF_Nota_Avulsa::geraTributacaoAoFechar()
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty())
        return;
    TF_Nota_Avulsa_Detalhe& d = *F_Nota_Avulsa_Detalhe;
    const QVariant nota = Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    // The editor's tax query may still hold another note's lines, so it is closed and opened again
    // for this note before IsEmpty is asked.
    d.Q_Tributacao->Close();
    d.Q_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(nota);
    d.Q_Tributacao->Open();
    // Looks up the country code of the note's company, with the two tables tied by p.id_pais =
    // e.id_pais.
    const QVariant pais = frame::BuscaCampoTabela(QStringLiteral("talvo_fis.pais p, talvo_fis.empresa e"),
                                                  QStringLiteral("p.codigo_pais"), QStringLiteral("e.codigo_empresa"),
                                                  QStringLiteral("p.id_pais = e.id_pais"),
                                                  Q_Nota_Saida->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // The code is compared as text, so it matches whether the database returns a number or a
    // string. A company without a country gives an empty text and nothing is generated. Existing
    // tax lines also stop it, so closing the window again does not generate them twice.
    if (pais.toString() == QLatin1String("55") && d.Q_Tributacao->IsEmpty()) {
        d.Q_Gera_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(nota);
        d.Q_Gera_Tributacao->ExecSQL();
    }
}

} // namespace talvo::standalone_invoice
