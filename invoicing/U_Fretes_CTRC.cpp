/*
 * Lists a company's road freight bills by period and situation and runs the commands on them:
 * create, change, delete, cancel, return to pending, release for emission, print, and handle cargo
 * manifests. FiltrarTipo reopens the list from the filter controls, and each row the cursor
 * reaches sets the buttons through Q_FretesAfterScroll. Most commands gather the marked bills,
 * check their stored situation, act on the database and then call FiltrarTipo. Printing and
 * releasing first pass through GerarNotasFretes, which needs the title data kept in this window's
 * members. Q_FretesBeforePost checks a bill before it is posted.
 */
#include "invoicing/U_Fretes_CTRC.h"

#include "frame/PrintDispatch.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/CoresSituacao.h"
#include "invoicing/ImpressaoFreteCTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_ManifestoCarga.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace talvo::invoicing {

// Set by the constructor and cleared by the destructor. Its address is handed to the configured
// print routine, so it must point to the open list while printing.
TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

// For a statement used within one function: the caller owns the query, and it is freed at the end
// of its scope, also when an exception passes. Parameters still have to be bound before it is
// opened or executed.
std::unique_ptr<db::Query> consulta(const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// For queries that live as long as the window: the owner deletes them through Qt's parent
// relation, so they are not deleted by hand.
db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Shown by commands that need marked rows and do not fall back to the row under the cursor.
const QString MsgSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");

} // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC"));
    SetCaption(QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));
    F_Fretes_CTRC = this;

    // Sender, recipient, collection city, delivery city and cargo nature are plain joins, so a
    // bill lacking one of them does not appear in the list. Consignee, plate city, note, carrier
    // and driver are outer joins and may be missing. UF_PLACA_V is the bill's own plate state,
    // while UF_PLACA comes from the plate's city; the write statements use the first.
    Q_Fretes = novaQuery(this, "Q_Fretes", {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT /*PRG# 5128*/ FR.ID_FRETE_CTRC, FR.CODIGO_EMPRESA, FR.NUMERO_CTRC, FR.SERIE,"),
        QStringLiteral("       TRUNC(FR.DATA_EMISSAO) DATA_EMISSAO, FR.DATA_RETORNO, FR.DATA_PREVISAO_ENTREGA,"),
        QStringLiteral("       FR.SITUACAO, FR.LIBERADO, FR.SITUACAO_CTE, FR.ALTERADO, FR.USUARIO_ALTERACAO,"),
        QStringLiteral("       FR.USUARIO_CANCELAMENTO, FR.DATA_CANCELAMENTO, FR.TIPO_CONHECIMENTO, FR.TIPO_SERVICO,"),
        QStringLiteral("       FR.TIPO_FRETE, FR.TIPO_VIAGEM, FR.TIPO_PRECO, FR.QUEMPAGA, FR.ID_ENTIDADE_REMETENTE,"),
        QStringLiteral("       FR.ID_ENTIDADE_DESTINATARIO, FR.ID_ENTIDADE_CONSIGNATARIO, FR.PROPRIEDADE_RURAL_REMETENTE,"),
        QStringLiteral("       FR.PROPRIEDADE_RURAL_DESTINATARIO, FR.ID_PROPRIEDADE_REMETENTE, FR.ID_PROPRIEDADE_DESTINATARIO,"),
        QStringLiteral("       FR.ENDERECO_DESTINATARIO, FR.CIDADE_DESTINATARIO, FR.UF_DESTINATARIO,"),
        QStringLiteral("       FR.ENDERECO_CONSIGNATARIO, FR.CIDADE_CONSIGNATARIO, FR.UF_CONSIGNATARIO,"),
        QStringLiteral("       FR.ID_CIDADE_COLETA, FR.ID_CIDADE_ENTREGA, FR.ID_NATUREZA_CARGA, FR.QTDE_VOLUMES,"),
        QStringLiteral("       FR.ESPECIE, FR.PESO_FATURA, FR.M3_LITROS, FR.TOTAL_FATURA, FR.UNIDADE_MEDIDA,"),
        QStringLiteral("       FR.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       NVL(FR.NOTA_SAIDA_TRANSPORTADA, NVL(NS.NOTA_SAIDA, 0)) NOTA_SAIDA_TRANSPORTADA,"),
        QStringLiteral("       FR.SERIE_NF_TRANSPORTADA, FR.EMISSAO_NF_TRANSPORTADA, FR.TOTAL_NF_TRANSPORTADA,"),
        QStringLiteral("       FR.MODELO_NF_TRANSPORTADA, FR.NOTA_PROPRIA, FR.CODIGO_VEICULO, FR.MARCA_VEICULO, FR.PLACA,"),
        QStringLiteral("       FR.PLACA_CARRETA, FR.UF_PLACA UF_PLACA_V, CP.UF UF_PLACA, FR.ID_CIDADE_PLACA,"),
        QStringLiteral("       CP.DESCRICAO CIDADE_PLACA, FR.CODIGO_MOTORISTA, FR.TRANSPORTADORA,"),
        QStringLiteral("       FR.ID_VIAGEM_TRANSPORTADORA, FR.ID_PRECO_FRETE, FR.CODIGO_FRETE, FR.EMPRESA_ORIGEM_FRETE,"),
        QStringLiteral("       FR.PESO_FRETE, ROUND(FR.VALOR_SUBTOTAL, 2) VALOR_SUBTOTAL, FR.VALOR_SEC_CAT,"),
        QStringLiteral("       FR.VALOR_DESPESAS, FR.VALOR_PEDAGIO, FR.VALOR_OUTROS, ROUND(FR.VALOR_TOTAL, 2) VALOR_TOTAL,"),
        QStringLiteral("       ROUND(FR.BASE_CALCULO, 2) BASE_CALCULO, FR.ALIQUOTA, FR.VALOR_ICMS, FR.ALIQUOTA_REDUCAO,"),
        QStringLiteral("       FR.SITUACAO_TRIBUTACAO_ICMS, FR.CODIGO_NATUREZA_OPERACAO, FR.NUMERO_RNTRC, FR.SEGURADORA,"),
        QStringLiteral("       FR.NUMERO_APOLICE, FR.AVERBACAO, FR.RESPONSAVEL_SEGURO, FR.OBSERVACAO,"),
        QStringLiteral("       FR.SEQUENCIAL_NOTA_ENTRADA, FR.SEQUENCIAL_NOTA_SAIDA_FRETE, FR.DATA_INCLUSAO,"),
        QStringLiteral("       FR.USUARIO_INCLUSAO,"),
        QStringLiteral("       R.NOME NOME_REMETENTE, R.ENDERECO || ' ' || R.NUMERO END_REMETENTE,"),
        QStringLiteral("       CR.DESCRICAO CID_REMETENTE, CR.UF UF_REMETENTE, R.CPF_CNPJ CPF_CNPJ_REMETENTE,"),
        QStringLiteral("       R.RG_INSCRICAO RG_INSC_REMETENTE,"),
        QStringLiteral("       D.NOME NOME_DESTINATARIO, D.ENDERECO || ' ' || D.NUMERO END_DESTIN,"),
        QStringLiteral("       CD.DESCRICAO CID_DESTIN, CD.UF UF_DESTIN, D.CPF_CNPJ CPF_CNPJ_DESTINATARIO,"),
        QStringLiteral("       D.RG_INSCRICAO RG_INSC_DESTINATARIO,"),
        QStringLiteral("       C.NOME NOME_CONSIGNATARIO, C.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO,"),
        QStringLiteral("       C.RG_INSCRICAO RG_INSC_CONSIGNATARIO,"),
        QStringLiteral("       CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA, CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,"),
        QStringLiteral("       NC.DESCRICAO DESCRICAO_NATUREZA,"),
        QStringLiteral("       NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA, T.FONE TELEFONE_TRANSPORTADORA,"),
        QStringLiteral("       M.NOME NOME_MOTORISTA,"),
        QStringLiteral("       SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(FR.CODIGO_VEICULO), 1, 30) DESCRICAO_VEICULO,"),
        QStringLiteral("       DECODE(FR.QUEMPAGA, 0, 'Pago', 1, 'A Pagar', 3, 'Pago por') PAGO_PAGAR,"),
        QStringLiteral("       DECODE(FR.UNIDADE_MEDIDA, 0, 'M3', 1, 'KG', 2, 'TON', 3, 'UNIDADE', 4, 'LITROS') DESCRICAO_UNIDADE"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC FR, TALVO_VEN.ENTIDADE R, TALVO_FIN.CIDADE CR,"),
        QStringLiteral("       TALVO_VEN.ENTIDADE D, TALVO_FIN.CIDADE CD, TALVO_VEN.ENTIDADE C,"),
        QStringLiteral("       TALVO_FIN.CIDADE CC, TALVO_FIN.CIDADE CE, TALVO_FIN.CIDADE CP,"),
        QStringLiteral("       TALVO_PEC.NATUREZA_CARGA NC, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.TRANSPORTADORA T,"),
        QStringLiteral("       TALVO_RH.FUNCIONARIO M"),
        QStringLiteral(" WHERE R.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("   AND CR.ID_CIDADE(+) = R.ID_CIDADE"),
        QStringLiteral("   AND D.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("   AND CD.ID_CIDADE(+) = D.ID_CIDADE"),
        QStringLiteral("   AND C.ID_ENTIDADE(+) = FR.ID_ENTIDADE_CONSIGNATARIO"),
        QStringLiteral("   AND CC.ID_CIDADE = FR.ID_CIDADE_COLETA"),
        QStringLiteral("   AND CE.ID_CIDADE = FR.ID_CIDADE_ENTREGA"),
        QStringLiteral("   AND CP.ID_CIDADE(+) = FR.ID_CIDADE_PLACA"),
        QStringLiteral("   AND NC.ID_NATUREZA_CARGA = FR.ID_NATUREZA_CARGA"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = FR.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = FR.TRANSPORTADORA"),
        QStringLiteral("   AND M.CODIGO_FUNCIONARIO(+) = FR.CODIGO_MOTORISTA"),
        QStringLiteral("   AND FR.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND FR.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)"),
        QStringLiteral("   AND FR.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral(" ORDER BY FR.NUMERO_CTRC, FR.DATA_EMISSAO)"),
    });
    // Posts and deletes stay in memory until ApplyUpdates; ExcluirFretes relies on this to send
    // its deletions inside one transaction.
    Q_Fretes->SetCachedUpdates(true);
    // The list joins many tables, so the statements that write a row back are given by hand and
    // touch FRETE_CTRC alone.
    upd_Fretes = new db::UpdateSQL(this);
    upd_Fretes->setObjectName(QStringLiteral("upd_Fretes"));
    // SITUACAO is not among the columns, so a new bill's situation is set on the database side.
    // Amounts left null are stored as 0, and the emission date is stored without time, which the
    // period filter depends on.
    upd_Fretes->InsertSQL().setLines({
        QStringLiteral("INSERT INTO TALVO_PEC.FRETE_CTRC ("),
        QStringLiteral("  ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, DATA_RETORNO,"),
        QStringLiteral("  DATA_PREVISAO_ENTREGA, LIBERADO, SITUACAO_CTE, USUARIO_CANCELAMENTO, TIPO_CONHECIMENTO,"),
        QStringLiteral("  TIPO_SERVICO, TIPO_FRETE, TIPO_VIAGEM, TIPO_PRECO, QUEMPAGA, ID_ENTIDADE_REMETENTE,"),
        QStringLiteral("  ID_ENTIDADE_DESTINATARIO, ID_ENTIDADE_CONSIGNATARIO, PROPRIEDADE_RURAL_REMETENTE,"),
        QStringLiteral("  PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_REMETENTE, ID_PROPRIEDADE_DESTINATARIO,"),
        QStringLiteral("  ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO, UF_DESTINATARIO, ENDERECO_CONSIGNATARIO,"),
        QStringLiteral("  CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, ID_NATUREZA_CARGA,"),
        QStringLiteral("  QTDE_VOLUMES, ESPECIE, PESO_FATURA, M3_LITROS, TOTAL_FATURA, UNIDADE_MEDIDA,"),
        QStringLiteral("  SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA_TRANSPORTADA, SERIE_NF_TRANSPORTADA, EMISSAO_NF_TRANSPORTADA,"),
        QStringLiteral("  TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTA_PROPRIA, CODIGO_VEICULO, MARCA_VEICULO,"),
        QStringLiteral("  PLACA, PLACA_CARRETA, UF_PLACA, ID_CIDADE_PLACA, CODIGO_MOTORISTA, TRANSPORTADORA,"),
        QStringLiteral("  ID_VIAGEM_TRANSPORTADORA, ID_PRECO_FRETE, CODIGO_FRETE, EMPRESA_ORIGEM_FRETE, PESO_FRETE,"),
        QStringLiteral("  VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS, VALOR_TOTAL,"),
        QStringLiteral("  BASE_CALCULO, ALIQUOTA, VALOR_ICMS, ALIQUOTA_REDUCAO, SITUACAO_TRIBUTACAO_ICMS,"),
        QStringLiteral("  CODIGO_NATUREZA_OPERACAO, NUMERO_RNTRC, SEGURADORA, NUMERO_APOLICE, AVERBACAO,"),
        QStringLiteral("  RESPONSAVEL_SEGURO, OBSERVACAO"),
        QStringLiteral(") VALUES ("),
        QStringLiteral("  :ID_FRETE_CTRC, :CODIGO_EMPRESA, :NUMERO_CTRC, :SERIE, TRUNC(:DATA_EMISSAO), :DATA_RETORNO,"),
        QStringLiteral("  :DATA_PREVISAO_ENTREGA, :LIBERADO, :SITUACAO_CTE, :USUARIO_CANCELAMENTO, :TIPO_CONHECIMENTO,"),
        QStringLiteral("  :TIPO_SERVICO, :TIPO_FRETE, :TIPO_VIAGEM, :TIPO_PRECO, :QUEMPAGA, :ID_ENTIDADE_REMETENTE,"),
        QStringLiteral("  :ID_ENTIDADE_DESTINATARIO, :ID_ENTIDADE_CONSIGNATARIO, NVL(:PROPRIEDADE_RURAL_REMETENTE, 0),"),
        QStringLiteral("  NVL(:PROPRIEDADE_RURAL_DESTINATARIO, 0), :ID_PROPRIEDADE_REMETENTE, :ID_PROPRIEDADE_DESTINATARIO,"),
        QStringLiteral("  :ENDERECO_DESTINATARIO, :CIDADE_DESTINATARIO, :UF_DESTINATARIO, :ENDERECO_CONSIGNATARIO,"),
        QStringLiteral("  :CIDADE_CONSIGNATARIO, :UF_CONSIGNATARIO, :ID_CIDADE_COLETA, :ID_CIDADE_ENTREGA,"),
        QStringLiteral("  :ID_NATUREZA_CARGA, :QTDE_VOLUMES, :ESPECIE, :PESO_FATURA, :M3_LITROS, :TOTAL_FATURA,"),
        QStringLiteral("  :UNIDADE_MEDIDA, :SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA_TRANSPORTADA, :SERIE_NF_TRANSPORTADA,"),
        QStringLiteral("  :EMISSAO_NF_TRANSPORTADA, :TOTAL_NF_TRANSPORTADA, :MODELO_NF_TRANSPORTADA, :NOTA_PROPRIA,"),
        QStringLiteral("  :CODIGO_VEICULO, :MARCA_VEICULO, :PLACA, :PLACA_CARRETA, :UF_PLACA_V, :ID_CIDADE_PLACA,"),
        QStringLiteral("  :CODIGO_MOTORISTA, :TRANSPORTADORA, :ID_VIAGEM_TRANSPORTADORA, :ID_PRECO_FRETE,"),
        QStringLiteral("  NVL(:CODIGO_FRETE, 0), :EMPRESA_ORIGEM_FRETE, :PESO_FRETE, NVL(:VALOR_SUBTOTAL, 0),"),
        QStringLiteral("  NVL(:VALOR_SEC_CAT, 0), NVL(:VALOR_DESPESAS, 0), NVL(:VALOR_PEDAGIO, 0), NVL(:VALOR_OUTROS, 0),"),
        QStringLiteral("  NVL(:VALOR_TOTAL, 0), NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0), NVL(:VALOR_ICMS, 0),"),
        QStringLiteral("  :ALIQUOTA_REDUCAO, :SITUACAO_TRIBUTACAO_ICMS, TRUNC(:CODIGO_NATUREZA_OPERACAO), :NUMERO_RNTRC,"),
        QStringLiteral("  :SEGURADORA, :NUMERO_APOLICE, :AVERBACAO, :RESPONSAVEL_SEGURO, :OBSERVACAO"),
        QStringLiteral(")"),
    });
    // SITUACAO and LIBERADO are left out on purpose of the list: they change through the separate
    // statements of the commands below, so saving an edited bill does not write back old values of
    // them. The row is found by the key it had when read, the OLD_ parameter. A column added to
    // the editor has to be added here and in the insert.
    upd_Fretes->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_PEC.FRETE_CTRC SET"),
        QStringLiteral("  CODIGO_EMPRESA = :CODIGO_EMPRESA, NUMERO_CTRC = :NUMERO_CTRC, SERIE = :SERIE,"),
        QStringLiteral("  DATA_EMISSAO = TRUNC(:DATA_EMISSAO), DATA_RETORNO = :DATA_RETORNO,"),
        QStringLiteral("  DATA_PREVISAO_ENTREGA = :DATA_PREVISAO_ENTREGA, SITUACAO_CTE = :SITUACAO_CTE,"),
        QStringLiteral("  USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO, TIPO_CONHECIMENTO = :TIPO_CONHECIMENTO,"),
        QStringLiteral("  TIPO_SERVICO = :TIPO_SERVICO, TIPO_FRETE = :TIPO_FRETE, TIPO_VIAGEM = :TIPO_VIAGEM,"),
        QStringLiteral("  TIPO_PRECO = :TIPO_PRECO, QUEMPAGA = :QUEMPAGA, ID_ENTIDADE_REMETENTE = :ID_ENTIDADE_REMETENTE,"),
        QStringLiteral("  ID_ENTIDADE_DESTINATARIO = :ID_ENTIDADE_DESTINATARIO,"),
        QStringLiteral("  ID_ENTIDADE_CONSIGNATARIO = :ID_ENTIDADE_CONSIGNATARIO,"),
        QStringLiteral("  PROPRIEDADE_RURAL_REMETENTE = :PROPRIEDADE_RURAL_REMETENTE,"),
        QStringLiteral("  PROPRIEDADE_RURAL_DESTINATARIO = :PROPRIEDADE_RURAL_DESTINATARIO,"),
        QStringLiteral("  ID_PROPRIEDADE_REMETENTE = :ID_PROPRIEDADE_REMETENTE,"),
        QStringLiteral("  ID_PROPRIEDADE_DESTINATARIO = :ID_PROPRIEDADE_DESTINATARIO,"),
        QStringLiteral("  ENDERECO_DESTINATARIO = :ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO = :CIDADE_DESTINATARIO,"),
        QStringLiteral("  UF_DESTINATARIO = :UF_DESTINATARIO, ENDERECO_CONSIGNATARIO = :ENDERECO_CONSIGNATARIO,"),
        QStringLiteral("  CIDADE_CONSIGNATARIO = :CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO = :UF_CONSIGNATARIO,"),
        QStringLiteral("  ID_CIDADE_COLETA = :ID_CIDADE_COLETA, ID_CIDADE_ENTREGA = :ID_CIDADE_ENTREGA,"),
        QStringLiteral("  ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA, QTDE_VOLUMES = :QTDE_VOLUMES, ESPECIE = :ESPECIE,"),
        QStringLiteral("  PESO_FATURA = :PESO_FATURA, M3_LITROS = :M3_LITROS, TOTAL_FATURA = :TOTAL_FATURA,"),
        QStringLiteral("  UNIDADE_MEDIDA = :UNIDADE_MEDIDA, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  NOTA_SAIDA_TRANSPORTADA = :NOTA_SAIDA_TRANSPORTADA,"),
        QStringLiteral("  SERIE_NF_TRANSPORTADA = :SERIE_NF_TRANSPORTADA,"),
        QStringLiteral("  EMISSAO_NF_TRANSPORTADA = :EMISSAO_NF_TRANSPORTADA,"),
        QStringLiteral("  TOTAL_NF_TRANSPORTADA = :TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA = :MODELO_NF_TRANSPORTADA,"),
        QStringLiteral("  NOTA_PROPRIA = :NOTA_PROPRIA, CODIGO_VEICULO = :CODIGO_VEICULO, MARCA_VEICULO = :MARCA_VEICULO,"),
        QStringLiteral("  PLACA = :PLACA, PLACA_CARRETA = :PLACA_CARRETA, UF_PLACA = :UF_PLACA_V,"),
        QStringLiteral("  ID_CIDADE_PLACA = :ID_CIDADE_PLACA, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,"),
        QStringLiteral("  TRANSPORTADORA = :TRANSPORTADORA, ID_VIAGEM_TRANSPORTADORA = :ID_VIAGEM_TRANSPORTADORA,"),
        QStringLiteral("  ID_PRECO_FRETE = :ID_PRECO_FRETE, CODIGO_FRETE = NVL(:CODIGO_FRETE, 0),"),
        QStringLiteral("  EMPRESA_ORIGEM_FRETE = :EMPRESA_ORIGEM_FRETE, PESO_FRETE = :PESO_FRETE,"),
        QStringLiteral("  VALOR_SUBTOTAL = :VALOR_SUBTOTAL, VALOR_SEC_CAT = :VALOR_SEC_CAT,"),
        QStringLiteral("  VALOR_DESPESAS = :VALOR_DESPESAS, VALOR_PEDAGIO = :VALOR_PEDAGIO, VALOR_OUTROS = :VALOR_OUTROS,"),
        QStringLiteral("  VALOR_TOTAL = :VALOR_TOTAL, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,"),
        QStringLiteral("  VALOR_ICMS = :VALOR_ICMS, ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO,"),
        QStringLiteral("  SITUACAO_TRIBUTACAO_ICMS = :SITUACAO_TRIBUTACAO_ICMS,"),
        QStringLiteral("  CODIGO_NATUREZA_OPERACAO = TRUNC(:CODIGO_NATUREZA_OPERACAO), NUMERO_RNTRC = :NUMERO_RNTRC,"),
        QStringLiteral("  SEGURADORA = :SEGURADORA, NUMERO_APOLICE = :NUMERO_APOLICE, AVERBACAO = :AVERBACAO,"),
        QStringLiteral("  RESPONSAVEL_SEGURO = :RESPONSAVEL_SEGURO, OBSERVACAO = :OBSERVACAO, ALTERADO = :ALTERADO,"),
        QStringLiteral("  USUARIO_ALTERACAO = :USUARIO_ALTERACAO"),
        QStringLiteral(" WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"),
    });
    upd_Fretes->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"),
    });
    Q_Fretes->SetUpdateObject(upd_Fretes);
    // Validation and defaults hang on the dataset itself, so they also apply when the editor
    // window posts or inserts through this query.
    Q_Fretes->BeforePost = [this](db::DataSet& d) { Q_FretesBeforePost(d); };
    Q_Fretes->AfterInsert = [this](db::DataSet& d) { Q_FretesAfterInsert(d); };
    Q_Fretes->AfterScroll = [this](db::DataSet& d) { Q_FretesAfterScroll(d); };
    // FindField is used because a missing column then gives null and is skipped. The direct call
    // at the end sets the buttons for the first row, or switches them off when the list came back
    // empty.
    Q_Fretes->AfterOpen = [this](db::DataSet& d) {
        for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (db::Field* f = d.FindField(QString::fromLatin1(campo)))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
        Q_FretesAfterScroll(d);
    };
    DS_Fretes = new dataaware::DataSource(this);
    DS_Fretes->setObjectName(QStringLiteral("DS_Fretes"));
    DS_Fretes->SetDataSet(Q_Fretes);
    // Keeps the list from going into edit state through its controls; changes go through the
    // editor window.
    DS_Fretes->SetAutoEdit(false);

    // Only companies the database function permits are offered. The caption starts with the code
    // in two digits, so sorting by the second column sorts by code: company 5 reads "( 05) " and
    // then its name.
    Q_Empresa = novaQuery(this, "Q_Empresa", {
        QStringLiteral("SELECT codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
        QStringLiteral("       UF, cidade, ramo_atividade"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA"),
        QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY 2"),
    });
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->SetDataSet(Q_Empresa);
    // The plain join to the freight supplier means that a company without one yields no row at
    // all; Parametro copes with that.
    Q_Parametros = novaQuery(this, "Q_Parametros", {
        QStringLiteral("SELECT P.FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC, P.ICMS_PAGO_TOMADOR,"),
        QStringLiteral("       P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE,"),
        QStringLiteral("       P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE"),
        QStringLiteral("  FROM TALVO_VEN.PARAMETROS P, TALVO_MAT.FORNECEDOR F"),
        QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    // Tax numbers compared on their digits only.
    const QString digitos = QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '.', ''), '/', ''), '-', '')");
    // Returns a row when both the bill's payer and the supplier configured for freight titles are
    // companies of the group. The payer is the sender when QUEMPAGA is 0 and the recipient
    // otherwise. Both sides lose dots, slashes and hyphens before comparing, so 12.345/0001-9
    // equals 1234500019.
    Q_Verifica_Coligada = novaQuery(this, "Q_Verifica_Coligada", {
        QStringLiteral("SELECT F.ID_FRETE_CTRC"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC F, TALVO_VEN.ENTIDADE E, TALVO_VEN.PARAMETROS P,"),
        QStringLiteral("       TALVO_MAT.FORNECEDOR FO, TALVO_VEN.ENTIDADE EF"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral("   AND E.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO)"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"),
        QStringLiteral("   AND FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE"),
        QStringLiteral("   AND EF.ID_ENTIDADE = FO.ID_ENTIDADE"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_FIS.EMPRESA X WHERE %1 = %2)")
            .arg(digitos.arg(QStringLiteral("X.CGC")), digitos.arg(QStringLiteral("E.CPF_CNPJ"))),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_FIS.EMPRESA Y WHERE %1 = %2)")
            .arg(digitos.arg(QStringLiteral("Y.CGC")), digitos.arg(QStringLiteral("EF.CPF_CNPJ"))),
    });
    // Returns a row when the payer is no company of the group and the bill's company has the
    // outsider parameter on. It uses the same payer rule as Q_Verifica_Coligada with the opposite
    // test, so the two queries never both return a row for one bill.
    Q_Terceiros = novaQuery(this, "Q_Terceiros", {
        QStringLiteral("SELECT F.ID_FRETE_CTRC"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC F, TALVO_VEN.ENTIDADE E, TALVO_VEN.PARAMETROS P"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1"),
        QStringLiteral("   AND E.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.EMPRESA X WHERE %1 = %2)")
            .arg(digitos.arg(QStringLiteral("X.CGC")), digitos.arg(QStringLiteral("E.CPF_CNPJ"))),
    });
    // Puts a bill back to pending and marks it as changed. Both callers first undo the generated
    // note with desfazer_nota.
    Q_LiberaCTRC = novaQuery(this, "Q_LiberaCTRC", {
        QStringLiteral("UPDATE TALVO_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1"),
        QStringLiteral(" WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC"),
    });
    // The quoted aliases are the names propriedade reads. The tax number is the property's own, or
    // its owner's when the property has none.
    Q_PropriedadeRural = novaQuery(this, "Q_PropriedadeRural", {
        QStringLiteral("SELECT P.NOME \"Propriedade\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\","),
        QStringLiteral("       P.ENDERECO || ' ' || P.NUMERO \"Endereco\", P.INSCRICAO_PRODUTOR \"Inscricao\","),
        QStringLiteral("       NVL(P.CPF_CNPJ, E.CPF_CNPJ) \"CPF\""),
        QStringLiteral("  FROM TALVO_PEC.PROPRIEDADE_RURAL P, TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE CI, TALVO_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL = :Propriedade"),
        QStringLiteral("   AND CEP.CEP(+) = P.CEP"),
        QStringLiteral("   AND CI.ID_CIDADE(+) = CEP.CODIGO_CIDADE"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = P.ID_ENTIDADE"),
    });
    // Only the manifests still in force are reported and then marked printed.
    Q_Relatorio = novaQuery(this, "Q_Relatorio", {
        QStringLiteral("SELECT F.NUMERO_CTRC, 'U' Serie_Conhecimento, N.NOTA_SAIDA, N.SERIE serie_nota, N.VALOR_TOTAL,"),
        QStringLiteral("       F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, M.OBSERVACAO, CL.RAZAO_SOCIAL CLIENTE,"),
        QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC F, TALVO_PEC.MANIFESTO_CARGA M, TALVO_PEC.ITEM_MANIFESTO_CARGA I,"),
        QStringLiteral("       TALVO_MAT.NOTA_SAIDA N, TALVO_FIS.EMPRESA E, TALVO_FIN.CLIENTE CL"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral("   AND M.ID_FRETE_CTRC = F.ID_FRETE_CTRC"),
        QStringLiteral("   AND M.SITUACAO <> 'C'"),
        QStringLiteral("   AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA"),
    });
    // The condition on 'G' restricts the change to that situation, so printing the report again
    // leaves an already printed manifest untouched.
    Q_Imprime = novaQuery(this, "Q_Imprime", {
        QStringLiteral("UPDATE /*PRG# 14960*/ TALVO_PEC.MANIFESTO_CARGA"),
        QStringLiteral("SET SITUACAO = 'I'"),
        QStringLiteral("WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA"),
        QStringLiteral("  AND SITUACAO = 'G'"),
    });

    // Tool bar: the list's own buttons, then the freight commands.
    B_Visualiza = new dataaware::TSpeedButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                              QStringLiteral("Visualiza o frete"), this);
    B_Cancela = new dataaware::TSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancelar"), QString(), this);
    B_Libera = new dataaware::TSpeedButton(QStringLiteral("B_Libera"), QStringLiteral("&Liberar"), QString(), this);
    SpeedButton1 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Manifesto"), QString(), this);
    SpeedButton2 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Imprime Manifesto"),
                                               QStringLiteral("Imprime relatório de conferência"), this);
    b_liberar_emissao =
        new dataaware::TSpeedButton(QStringLiteral("b_liberar_emissao"), LegendaLiberarEmissao, QString(), this);
    // Each button is placed before the exit button, so the order in this list is the order on the
    // tool bar. The width follows the caption plus 16 pixels.
    for (auto* b : {B_Visualiza, B_Cancela, B_Libera, SpeedButton1, SpeedButton2, b_liberar_emissao}) {
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        ToolBar1->insertBefore(b, B_Sair);
    }
    B_Print->SetHint(QStringLiteral("Imprime o Frete"));
    // Both manifest buttons start disabled and wait for Q_FretesAfterScroll to enable them for a
    // suitable row.
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);

    auto* filtros = new QWidget(this);
    auto* linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(6, 4, 6, 0);
    DBLookupComboBox1 = new CaixaEmpresa(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), filtros);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Empresa"), filtros);
    VuvoduDateTimeEdit1 = new QDateEdit(filtros);
    VuvoduDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDateTimeEdit1"));
    VuvoduDateTimeEdit2 = new QDateEdit(filtros);
    VuvoduDateTimeEdit2->setObjectName(QStringLiteral("VuvoduDateTimeEdit2"));
    for (QDateEdit* d : {VuvoduDateTimeEdit1, VuvoduDateTimeEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* grupo = new QGroupBox(QStringLiteral("Situação"), filtros);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* marcas = new QHBoxLayout(grupo);
    cbPendentes = new QCheckBox(QStringLiteral("Pendentes"), grupo);
    cbPendentes->setObjectName(QStringLiteral("cbPendentes"));
    cbPendentes->setChecked(true);
    cbPendentes->setStyleSheet(QStringLiteral("color: blue"));
    cbImpressos = new QCheckBox(QStringLiteral("Impressos"), grupo);
    cbImpressos->setObjectName(QStringLiteral("cbImpressos"));
    cbCancelados = new QCheckBox(QStringLiteral("Cancelados"), grupo);
    cbCancelados->setObjectName(QStringLiteral("cbCancelados"));
    cbCancelados->setStyleSheet(QStringLiteral("color: red"));
    for (QCheckBox* c : {cbPendentes, cbImpressos, cbCancelados}) {
        marcas->addWidget(c);
        // The clicked signal answers the user only; setting a box from code does not rerun the
        // query.
        connect(c, &QCheckBox::clicked, this, [this] { ui::guarded([this] { FiltrarTipo(); }); });
    }
    linha->addWidget(rotuloEmpresa);
    linha->addWidget(DBLookupComboBox1);
    linha->addWidget(new QLabel(QStringLiteral("Periodo"), filtros));
    linha->addWidget(VuvoduDateTimeEdit1);
    linha->addWidget(new QLabel(QStringLiteral("a"), filtros));
    linha->addWidget(VuvoduDateTimeEdit2);
    linha->addWidget(grupo);
    linha->addStretch(1);
    // The parameters must be read before the list: opening the list runs Q_FretesAfterScroll,
    // which decides the buttons from the company's settings.
    connect(DBLookupComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this] {
        ui::guarded([this] {
            AbreParametros();
            FiltrarTipo();
        });
    });
    // Leaving the end date reruns the list, and the start date is read at that same moment.
    connect(VuvoduDateTimeEdit2, &QDateEdit::editingFinished, this, [this] { ui::guarded([this] { FiltrarTipo(); }); });

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Fretes);
    DBGrid1->SetReadOnly(true);
    // Multiple selection is needed by the commands, which take their bills from the marked rows
    // through FretesSelecionados. The grid is read only, so double click is free to open the
    // editor.
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    DBGrid1->SetColumns({
        {QStringLiteral("NUMERO_CTRC"), QStringLiteral("Número")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
        {QStringLiteral("NOME_REMETENTE"), QStringLiteral("Remetente")},
        {QStringLiteral("NOME_DESTINATARIO"), QStringLiteral("Destinatário")},
        {QStringLiteral("PESO_FRETE"), QStringLiteral("Peso Frete")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")},
        {QStringLiteral("PAGO_PAGAR"), QStringLiteral("Tipo")},
        {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio")},
    });
    DBGrid1->SetRowColorRule(CoresPorSituacao(QLatin1String("P")));
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(filtros);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    // Two printers with separate forms: RDprint1 for the bills in the layout of this program,
    // RDprint for the manifest report, which is set to go through the preview.
    RDprint1 = new textprint::TRDprint(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    ConfiguraFormularioFrete(*RDprint1);
    RDprint = new textprint::TRDprint(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    ConfiguraFormularioManifesto(*RDprint);
    RDprint->OpcoesPreview.Preview = true;
    RDprint->OpcoesPreview.BotaoImprimir = textprint::Invisivel;

    // This is the dataset handed to the editor when a bill is created or changed.
    MainTable = Q_Fretes;
    Grid = nullptr;
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    // View and print share one handler, which tells them apart by the sender.
    B_Visualiza->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Libera->OnClick = [this](QObject* s) { B_LiberaClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    b_liberar_emissao->OnClick = [this](QObject* s) { b_liberar_emissaoClick(s); };
    // Double click counts as the change command and so obeys that button's enabled state.
    DBGrid1->OnDblClick = [this](QObject* s) {
        if (B_Altera->Enabled())
            B_AlteraClick(s);
    };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded([&] { OnCliqueTitulo(c); }); };
    resize(980, 520);
}

TF_Fretes_CTRC::~TF_Fretes_CTRC()
{
    // Another list may have been opened since and taken over the pointer; it is cleared only if it
    // still refers to this window.
    if (F_Fretes_CTRC == this)
        F_Fretes_CTRC = nullptr;
}

QVariant TF_Fretes_CTRC::EmpresaSelecionada() const
{
    return DBLookupComboBox1->KeyValue();
}

// Finds the selected company by moving the cursor of Q_Empresa. Returns an empty text when the
// companies are not open or the selected one is not among them.
QString TF_Fretes_CTRC::CidadeEmpresa() const
{
    if (Q_Empresa->Active() && Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaSelecionada()))
        return Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
    return {};
}

// Rereads the settings of the selected company. It has to run after each change of company, since
// the button rules, the CT-e checks and the title supplier are read from this row.
void TF_Fretes_CTRC::AbreParametros()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(EmpresaSelecionada());
    Q_Parametros->Open();
}

// Callers convert the result themselves: a missing setting becomes 0 or an empty text, so with no
// row UTILIZA_CTE reads as switched off.
QVariant TF_Fretes_CTRC::Parametro(const QString& nome) const
{
    // A company without a freight supplier has no row: every setting reads empty.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty())
        return QVariant();
    return Q_Parametros->FieldByName(nome)->Value();
}

// Prepares things in the order they depend on one another: companies, selected company and dates,
// settings, list, then the base window.
void TF_Fretes_CTRC::FormShow(QObject* Sender)
{
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->reloadList();
    // With editar_frete set, the company and period already in the controls are kept; otherwise
    // the list starts on the current company and today.
    if (!editar_frete) {
        DBLookupComboBox1->SetKeyValue(frame::EmpresaAtual());
        // Today comes from the database server, so a wrong clock on the desktop does not shift the
        // period.
        const QDate hoje = frame::DataServidor().date();
        VuvoduDateTimeEdit1->setDate(hoje);
        VuvoduDateTimeEdit2->setDate(hoje);
    }
    AbreParametros();
    // The list's own parameters are bound before the base window opens the query.
    FiltrarTipo();
    TF_EntryGrid2::FormShow(Sender);
    // The release button belongs to the electronic bill and appears only for companies that use
    // it.
    b_liberar_emissao->SetVisible(Parametro(QStringLiteral("UTILIZA_CTE")).toInt() == 1);
}

// Closes, rebinds and reopens the list from the filter controls. It also serves as the refresh
// after commands that change bills directly in the database, since the open list would not show
// those changes.
void TF_Fretes_CTRC::FiltrarTipo()
{
    Q_Fretes->Close();
    // The IN list has three fixed places, so an unticked situation is sent as a blank instead of
    // being left out. With just the pending box ticked the filter reads 'P', blank, blank.
    const QString branco = QStringLiteral(" ");
    Q_Fretes->ParamByName(QStringLiteral("Pendentes"))->SetAsString(cbPendentes->isChecked() ? QStringLiteral("P") : branco);
    Q_Fretes->ParamByName(QStringLiteral("Impressos"))->SetAsString(cbImpressos->isChecked() ? QStringLiteral("I") : branco);
    Q_Fretes->ParamByName(QStringLiteral("Cancelados"))->SetAsString(cbCancelados->isChecked() ? QStringLiteral("C") : branco);
    Q_Fretes->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(EmpresaSelecionada().toDouble());
    Q_Fretes->ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(VuvoduDateTimeEdit1->date().startOfDay());
    // The upper bound is midnight at the start of the last day. Bills of that day are still
    // included because the insert and update store the emission date without time.
    Q_Fretes->ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(VuvoduDateTimeEdit2->date().startOfDay());
    Q_Fretes->Open();
}

void TF_Fretes_CTRC::Q_FretesAfterScroll(db::DataSet& d)
{
    // With no current row there are no field values to judge by, so the row commands are switched
    // off and the rest is skipped.
    if (!d.Active() || d.IsEmpty()) {
        for (auto* b : {B_Exclui, B_Print, B_Libera, B_Cancela, SpeedButton1, SpeedButton2})
            b->SetEnabled(false);
        return;
    }
    // The decision lies in comandosFrete, which gets the row's state, the company's CT-e settings
    // and the present state of the view button. This handler only carries the answer to the
    // buttons, so a new rule belongs there.
    const ComandosFrete c = comandosFrete(d.FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                                          d.FieldByName(QStringLiteral("LIBERADO"))->AsInteger(),
                                          d.FieldByName(QStringLiteral("SITUACAO_CTE"))->AsString(),
                                          Parametro(QStringLiteral("UTILIZA_CTE")).toInt(),
                                          Parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).toInt(),
                                          B_Visualiza->Enabled());
    B_Exclui->SetEnabled(c.exclui);
    B_Print->SetEnabled(c.imprime);
    B_Libera->SetEnabled(c.libera);
    B_Visualiza->SetEnabled(c.visualiza);
    B_Cancela->SetEnabled(c.cancela);
    SpeedButton1->SetEnabled(c.manifesto);
    SpeedButton2->SetEnabled(c.imprimeManifesto);
    // The caption is more than text: b_liberar_emissaoClick compares it to choose between
    // releasing a bill and reopening it.
    b_liberar_emissao->SetCaption(c.legendaLiberar);
    b_liberar_emissao->SetEnabled(c.liberarEmissao);
}

// Gives a new bill its starting values before the user sees it. Fields not set here begin as null.
void TF_Fretes_CTRC::Q_FretesAfterInsert(db::DataSet& d)
{
    const auto poe = [&](const char* campo, const QVariant& v) { d.FieldByName(QString::fromLatin1(campo))->SetValue(v); };
    poe("NOTA_PROPRIA", 1);
    poe("PROPRIEDADE_RURAL_REMETENTE", 0);
    poe("PROPRIEDADE_RURAL_DESTINATARIO", 0);
    poe("TIPO_VIAGEM", QStringLiteral("I"));
    poe("TIPO_CONHECIMENTO", QStringLiteral("N"));
    poe("SITUACAO_CTE", QStringLiteral("D"));
    poe("TIPO_SERVICO", 0);
    poe("TIPO_FRETE", QStringLiteral("P"));
    // Amounts start at 0 instead of null, and LIBERADO starts at 0 because the insert statement
    // writes the field as it stands.
    for (const char* campo : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                              "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        poe(campo, 0);
}

// Returns the keys of the marked bills, in the order the grid keeps its marks, and an empty list
// when none is marked. Keys are used instead of bookmarks because the commands move through the
// list and reopen it while they work.
QList<QVariant> TF_Fretes_CTRC::FretesSelecionados() const
{
    QList<QVariant> chaves;
    auto& marcas = DBGrid1->SelectedRows();
    // Reading a marked row moves the cursor, so the position is saved first and restored at the
    // end. Callers rely on this: several read the current row right after calling.
    const db::Bookmark atual = Q_Fretes->GetBookmark();
    for (int i = 0; i < marcas.Count(); ++i) {
        Q_Fretes->GotoBookmark(marcas.Items(i));
        chaves << Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value();
    }
    if (!atual.isNull())
        Q_Fretes->GotoBookmark(atual);
    return chaves;
}

// Asks the table and not the open list, because another desktop may have changed the bill since
// the list was read.
QString TF_Fretes_CTRC::situacaoGravada(const QVariant& idFrete) const
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_PEC.FRETE_CTRC"), QStringLiteral("SITUACAO"),
                                   QStringLiteral("ID_FRETE_CTRC"), QString(), idFrete)
        .toString();
}

// Checks every bill before the command touches the first one. The first refusal is shown and ends
// the check, so a command with one unsuitable bill does nothing to the others. An empty list
// passes, which is why callers test for that themselves.
bool TF_Fretes_CTRC::confereSituacoes(AcaoFrete acao, const QList<QVariant>& fretes)
{
    for (const QVariant& id : fretes) {
        const QString numero = frame::BuscaCampoTabela(QStringLiteral("TALVO_PEC.FRETE_CTRC"), QStringLiteral("NUMERO_CTRC"),
                                                       QStringLiteral("ID_FRETE_CTRC"), QString(), id)
                                   .toString();
        // An empty text means the action is allowed; otherwise the text is the message for the
        // user, with the bill's number in it.
        const QString recusa = recusaAcaoFrete(acao, situacaoGravada(id), numero);
        if (!recusa.isEmpty()) {
            ui::MessageDlg(recusa, ui::mtInformation, {ui::mbOK});
            return false;
        }
    }
    return true;
}

// Runs one stored procedure call and its commit as a single block. The call must end in a
// semicolon and use the parameter :id_frete_ctrc. Since the commit is inside, bills handled one
// after another are final one by one: if the third fails, the first two stay done.
void TF_Fretes_CTRC::executaBloco(const QString& chamada, const QVariant& idFrete)
{
    auto q = consulta({QStringLiteral(" begin "), chamada, QStringLiteral(" commit; "), QStringLiteral(" end; ")});
    q->ParamByName(QStringLiteral("id_frete_ctrc"))->SetValue(idFrete);
    q->ExecSQL();
}

void TF_Fretes_CTRC::B_NovoClick(QObject*)
{
    std::unique_ptr<TF_Fretes_CTRC_Detalhe> editor(new TF_Fretes_CTRC_Detalhe(this));
    // While the editor is open, the global pointer lets falhaGravacao lead the user to the faulty
    // field.
    F_Fretes_CTRC_Detalhe = editor.get();
    try {
        editor->NovoRegistro(MainTable);
    } catch (...) {
        // The editor is destroyed on leaving this function, so the pointer is cleared on the error
        // path too; otherwise a later failure would use a deleted window.
        F_Fretes_CTRC_Detalhe = nullptr;
        throw;
    }
    F_Fretes_CTRC_Detalhe = nullptr;
}

void TF_Fretes_CTRC::B_AlteraClick(QObject* Sender)
{
    // The base step runs first; the test below then keeps the editor from opening on a closed or
    // empty list.
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!Q_Fretes->Active() || Q_Fretes->IsEmpty())
        return;
    std::unique_ptr<TF_Fretes_CTRC_Detalhe> editor(new TF_Fretes_CTRC_Detalhe(this));
    // Same lifetime rule as in B_NovoClick: the pointer is valid exactly while the editor exists
    // and is cleared on both ways out.
    F_Fretes_CTRC_Detalhe = editor.get();
    try {
        editor->AlteraRegistro(MainTable);
    } catch (...) {
        F_Fretes_CTRC_Detalhe = nullptr;
        throw;
    }
    F_Fretes_CTRC_Detalhe = nullptr;
}

void TF_Fretes_CTRC::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    // The actual deletion works on the marked bills and stands apart from the base step.
    ExcluirFretes();
}

// Deletes the marked bills, or the one under the cursor when none is marked, after one
// confirmation for the whole set.
void TF_Fretes_CTRC::ExcluirFretes()
{
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    QList<QVariant> fretes = FretesSelecionados();
    if (fretes.isEmpty() && Q_Fretes->Active() && !Q_Fretes->IsEmpty())
        fretes << Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value();
    // Every bill is checked before any is deleted, and all are deleted in one
    // transaction: a failure leaves every bill in place.
    if (!confereSituacoes(AcaoFrete::Excluir, fretes))
        return;
    db::Database& banco = frame::Data_Base();
    // A transaction opened by someone else is joined and left for them to end; only one started
    // here is committed or rolled back here.
    const bool minha = !banco.InTransaction();
    if (minha)
        banco.StartTransaction();
    try {
        for (const QVariant& id : fretes) {
            // A bill no longer found in the list is skipped. Delete at this point only records the
            // removal in the cache.
            if (Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id))
                Q_Fretes->Delete();
        }
        // The deletions reach the database here, which is why the commit has to follow and not
        // precede this call.
        Q_Fretes->ApplyUpdates();
        if (minha)
            banco.Commit();
    } catch (...) {
        if (minha && banco.InTransaction())
            banco.Rollback();
        // The rollback restores the table, and this restores the rows in the cached list, so both
        // show the bills again. The error then goes on to the caller.
        Q_Fretes->CancelUpdates();
        throw;
    }
    // Only after the database has the deletions may the cache forget them; before that,
    // CancelUpdates could no longer bring the rows back.
    Q_Fretes->CommitUpdates();
    // The marks refer to rows that are gone and must not feed the next command.
    DBGrid1->SelectedRows().Clear();
}

// Cancels the marked bills through the database package. The confirmation comes first, then the
// test for marks, then the situations.
void TF_Fretes_CTRC::B_CancelaClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), ui::mtConfirmation, ui::mbYesNo)
        != ui::mrYes)
        return;
    const QList<QVariant> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        ui::MessageDlg(MsgSelecione, ui::mtInformation, {ui::mbOK});
        return;
    }
    // No bill is cancelled unless the whole selection may be. The list is reopened afterwards in
    // either case, which also shows what other users have changed in the meantime.
    if (confereSituacoes(AcaoFrete::Cancelar, fretes))
        for (const QVariant& id : fretes)
            executaBloco(QStringLiteral(" talvo_pec.pkg_frete_ctrc.cancela_frete(:id_frete_ctrc); "), id);
    FiltrarTipo();
}

// Returns printed bills to pending so they can be changed and printed again.
void TF_Fretes_CTRC::B_LiberaClick(QObject*)
{
    const QList<QVariant> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        ui::MessageDlg(MsgSelecione, ui::mtInformation, {ui::mbOK});
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), ui::mtConfirmation,
                       ui::mbYesNo)
        != ui::mrYes)
        return;
    if (confereSituacoes(AcaoFrete::VoltarPendente, fretes))
        for (const QVariant& id : fretes) {
            // The generated note is undone and committed first, and only then is the bill put back
            // to pending. If the undo fails, the exception leaves the bill in its former
            // situation.
            executaBloco(QStringLiteral(" talvo_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); "), id);
            Q_LiberaCTRC->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(id);
            Q_LiberaCTRC->ExecSQL();
        }
    FiltrarTipo();
}

// Gathers for one bill the three facts that decide its titles: group company, outsider, and the
// general configuration switch. The decision also serves as a key for reusing answers in
// GerarNotasFretes.
DecisaoTitulos TF_Fretes_CTRC::decideTitulos(const QVariant& idFrete)
{
    DecisaoTitulos d;
    // Each query is closed before its parameter changes, so the result read below belongs to this
    // bill and not to the previous one.
    for (db::Query* q : {Q_Verifica_Coligada, Q_Terceiros}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(idFrete);
        q->Open();
    }
    d.coligada = !Q_Verifica_Coligada->IsEmpty();
    d.terceiros = !Q_Terceiros->IsEmpty();
    // A configuration value other than 1, or one that does not convert to a number, counts as off.
    d.configuracao = frame::ValorConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc")).toInt() == 1;
    return d;
}

// Asks the user for the title data and returns true only when the dialog was confirmed and nothing
// required is missing. Both refusals tell the user why, so callers just stop.
bool TF_Fretes_CTRC::pedeDadosTitulo(const DecisaoTitulos& decisao)
{
    std::unique_ptr<TF_Fretes_CTRC_Titulo> dialogo(new TF_Fretes_CTRC_Titulo(this));
    dialogo->ShowModal();
    if (!dialogo->Confirmado) {
        ui::MessageDlg(QStringLiteral("Processo Cancelado!\rO frete não será impresso."), ui::mtInformation, {ui::mbOK});
        return false;
    }
    // Whether a payable title is included depends on the cargo nature the dialog has open; without
    // such a row it is taken as not included, and fewer data are demanded.
    const bool incluiPagar = dialogo->Q_NaturezaCarga->Active() && !dialogo->Q_NaturezaCarga->IsEmpty()
        && dialogo->Q_NaturezaCarga->FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR"))->AsInteger() == 1;
    const QString falta = faltaDadosTitulos(decisao, dadosAtuais(), incluiPagar);
    if (!falta.isEmpty()) {
        ui::MessageDlg(falta, ui::mtError, {ui::mbOK});
        return false;
    }
    // Stored with the decision it was given for, so another bill with the same decision can use
    // the answers without a second dialog.
    respostas_.emplace_back(decisao, dadosAtuais());
    return true;
}

// Copies the members into a value in the order of the structure's fields. The initialisation goes
// by position, so a field added to or moved in DadosTitulos must be matched here.
DadosTitulos TF_Fretes_CTRC::dadosAtuais() const
{
    return {objeto_custo, observacao, vencimento_pagar, objeto_custo_receber, especie_cobranca_receber,
            vencimento_receber, observacao_receber, empenho_receber, empenho_pagar};
}

// The reverse of dadosAtuais: puts remembered answers back into the members, from which the next
// dadosAtuais call reads them. A new field has to be added to both.
void TF_Fretes_CTRC::usaDados(const DadosTitulos& d)
{
    objeto_custo = d.objeto_custo;
    observacao = d.observacao;
    vencimento_pagar = d.vencimento_pagar;
    objeto_custo_receber = d.objeto_custo_receber;
    especie_cobranca_receber = d.especie_cobranca_receber;
    vencimento_receber = d.vencimento_receber;
    observacao_receber = d.observacao_receber;
    empenho_receber = d.empenho_receber;
    empenho_pagar = d.empenho_pagar;
}

// Starts a command's round of answers: forgets the earlier ones and asks for the bill under the
// cursor if its decision needs data. GerarNotasFretes then finds this answer and asks again only
// for bills that differ. False means the command must stop.
bool TF_Fretes_CTRC::DadosTitulo()
{
    respostas_.clear();
    const DecisaoTitulos d = decideTitulos(Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
    if (!d.pedeDados())
        return true;
    return pedeDadosTitulo(d);
}

// Generates the note and titles of each marked bill, or of the current one when none is marked.
// Returns false when the title supplier is not configured or the user gives up the title data.
// Bills processed before that point stay committed, because each has its own commit.
bool TF_Fretes_CTRC::GerarNotasFretes(TModoGeracao Modo)
{
    QList<QVariant> fretes = FretesSelecionados();
    if (fretes.isEmpty())
        fretes << Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value();
    for (const QVariant& id : fretes) {
        // Places the list on the bill being processed, so the dialog opens over the row it asks
        // about.
        Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id);
        AbreParametros();
        if (Parametro(QStringLiteral("FORNECEDOR_TITULO_FRETE")).toString().isEmpty()) {
            ui::MessageBox(QStringLiteral("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> "
                                          "Aba Frete -> Entrada - CTRC"),
                           QStringLiteral("Atenção"), ui::MB_ICONWARNING);
            return false;
        }
        // Group and outsider titles are decided per bill; the title data are asked
        // again only for a bill whose decision no answer of this command was given for.
        const DecisaoTitulos d = decideTitulos(id);
        if (d.pedeDados()) {
            // Answers are matched by equal decisions. With three bills, where the first and third
            // decide alike and the second differs, the user is asked twice at most.
            const auto dada = std::find_if(respostas_.begin(), respostas_.end(),
                                           [&](const auto& r) { return r.first == d; });
            if (dada != respostas_.end())
                usaDados(dada->second);
            else if (!pedeDadosTitulo(d))
                return false;
        }
        // Decision, answers and server date are turned into the procedure's arguments in one
        // place, so the binding below only copies values.
        const ParametrosGeraNota p = parametrosGeraNota(d, dadosAtuais(), frame::DataServidor());
        // The call and its commit form one block, as in executaBloco, but with the title
        // arguments.
        auto q = consulta({
            QStringLiteral("begin"),
            QStringLiteral("talvo_pec.pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar, :observacao, "
                           ":vencimento_pagar, :objeto_custo_receber, :especie_cobranca_receber,:vencimento_receber,"
                           ":observacao_receber, :empenho_receber, :empenho_pagar);"),
            QStringLiteral("commit;"),
            QStringLiteral("end;"),
        });
        q->ParamByName(QStringLiteral("id_frete_ctrc"))->SetValue(id);
        q->ParamByName(QStringLiteral("objeto_custo_pagar"))->SetValue(p.objeto_custo_pagar);
        q->ParamByName(QStringLiteral("observacao"))->SetValue(p.observacao);
        q->ParamByName(QStringLiteral("vencimento_pagar"))->SetValue(p.vencimento_pagar);
        q->ParamByName(QStringLiteral("objeto_custo_receber"))->SetValue(p.objeto_custo_receber);
        q->ParamByName(QStringLiteral("especie_cobranca_receber"))->SetValue(p.especie_cobranca_receber);
        q->ParamByName(QStringLiteral("vencimento_receber"))->SetValue(p.vencimento_receber);
        q->ParamByName(QStringLiteral("observacao_receber"))->SetValue(p.observacao_receber);
        q->ParamByName(QStringLiteral("empenho_receber"))->SetValue(p.empenho_receber);
        q->ParamByName(QStringLiteral("empenho_pagar"))->SetValue(p.empenho_pagar);
        q->ExecSQL();
        // When printing, the bill becomes printed right after its note exists. When releasing, the
        // situation is left alone and the caller sets LIBERADO instead.
        if (Modo == gmImprimir) {
            auto u = consulta({QStringLiteral("UPDATE /*PRG# 14960*/ talvo_pec.frete_ctrc"),
                               QStringLiteral("SET situacao = 'I'"),
                               QStringLiteral("WHERE id_frete_ctrc = :id_frete_ctrc")});
            u->ParamByName(QStringLiteral("id_frete_ctrc"))->SetValue(id);
            u->ExecSQL();
        }
    }
    return true;
}

// One button with two opposite commands, chosen by its current caption: release the current bill
// for emission, or take the release back from the marked bills.
void TF_Fretes_CTRC::b_liberar_emissaoClick(QObject*)
{
    if (b_liberar_emissao->Caption() == LegendaLiberarEmissao) {
        const QVariant id = Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value();
        auto notas = consulta({QStringLiteral("SELECT /*PRG# 5129*/ T.MODELO_NF,"), QStringLiteral("       T.ID_FRETE_CTRC"),
                               QStringLiteral("FROM TALVO_PEC.FRETE_CTRC_NOTA T"),
                               QStringLiteral("WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC")});
        notas->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(id);
        notas->Open();
        // Without transported notes the bill cannot be released; nothing is asked or generated and
        // only the list is refreshed.
        if (notas->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
                                          "cadastradas!"),
                           ui::mtError, {ui::mbOK});
        } else if (confereSituacoes(AcaoFrete::Imprimir, {id}) && DadosTitulo()) {
            // Only the bill under the cursor is released.
            DBGrid1->SelectedRows().Clear();
            // With the marks cleared, GerarNotasFretes falls back to the row under the cursor, the
            // bill whose key was read above. The release is written only after it returns true, so
            // a cancelled dialog leaves the bill unreleased.
            if (GerarNotasFretes(gmLiberar)) {
                auto u = consulta({QStringLiteral("UPDATE /*PRG# 14960*/ talvo_pec.frete_ctrc"),
                                   QStringLiteral("SET liberado = 1"), QStringLiteral(", situacao_cte = 'D'"),
                                   QStringLiteral("WHERE id_frete_ctrc = :id_frete_ctrc")});
                u->ParamByName(QStringLiteral("id_frete_ctrc"))->SetValue(id);
                u->ExecSQL();
            }
        }
    } else {
        const QList<QVariant> fretes = FretesSelecionados();
        if (fretes.isEmpty()) {
            ui::MessageDlg(MsgSelecione, ui::mtInformation, {ui::mbOK});
            return;
        }
        if (ui::MessageDlg(QStringLiteral("Deseja Liberar o Frete para alteração ???"), ui::mtConfirmation, ui::mbYesNo)
            == ui::mrYes) {
            // Unlike cancelling, this loop checks as it goes: each bill is tested and reopened
            // before the next is looked at.
            for (const QVariant& id : fretes) {
                const QString cte = frame::BuscaCampoTabela(QStringLiteral("TALVO_PEC.FRETE_CTRC"),
                                                            QStringLiteral("SITUACAO_CTE"),
                                                            QStringLiteral("ID_FRETE_CTRC"), QString(), id)
                                        .toString();
                // An authorised bill can no longer be changed and ends the loop. Bills before it
                // are already reopened, and those after it are not touched.
                if (cte == QLatin1String("A")) {
                    ui::MessageDlg(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"),
                                   ui::mtError, {ui::mbOK});
                    break;
                }
                // Reopening has three steps in this order: undo the generated note, return the
                // bill to pending, then take away the release mark. An error in one step stops
                // those that follow.
                executaBloco(QStringLiteral(" talvo_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); "), id);
                Q_LiberaCTRC->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(id);
                Q_LiberaCTRC->ExecSQL();
                auto u = consulta({QStringLiteral("UPDATE /*PRG# 14960*/ talvo_pec.frete_ctrc"),
                                   QStringLiteral("SET liberado = 0"), QStringLiteral("WHERE id_frete_ctrc = :id_frete_ctrc")});
                u->ParamByName(QStringLiteral("id_frete_ctrc"))->SetValue(id);
                u->ExecSQL();
            }
        }
    }
    // Reached after success, refusal and a declined question alike, so the captions and buttons
    // are worked out again from the stored data. Only the command without marked bills leaves
    // earlier.
    FiltrarTipo();
}

// Opens the manifest window ready for a new manifest of the selected company. At least one bill
// must be marked.
void TF_Fretes_CTRC::SpeedButton1Click(QObject*)
{
    if (FretesSelecionados().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar o(s) fretes !"), ui::mtInformation, {ui::mbOK});
        DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::unique_ptr<TF_ManifestoCarga> manifestos(new TF_ManifestoCarga(this));
    // The window is filled without its usual opening, so companies are loaded first, then the
    // selected one is set, and only then is its list refreshed.
    manifestos->Q_Empresa->Close();
    manifestos->Q_ManifestoCarga->Close();
    manifestos->Q_Empresa->Open();
    manifestos->DBLookupComboBox1->reloadList();
    manifestos->DBLookupComboBox1->SetKeyValue(EmpresaSelecionada());
    manifestos->Atualizar();
    // Must be set before the click below, so the new manifest is created with the flag already in
    // place.
    manifestos->frete = true;
    manifestos->B_Novo->Click();
}

// Looks up the rural property printed in place of a sender's or recipient's own data. No row gives
// no value, not a record of empty texts, so the layout can tell the two apart.
std::optional<PropriedadeImpressa> TF_Fretes_CTRC::propriedade(const QVariant& id)
{
    Q_PropriedadeRural->Close();
    Q_PropriedadeRural->ParamByName(QStringLiteral("Propriedade"))->SetValue(id);
    Q_PropriedadeRural->Open();
    if (Q_PropriedadeRural->IsEmpty())
        return std::nullopt;
    // The names are the quoted aliases of the query, not table columns.
    const auto c = [&](const char* n) { return Q_PropriedadeRural->FieldByName(QString::fromLatin1(n))->AsString(); };
    return PropriedadeImpressa{c("Propriedade"), c("Cidade"), c("UF"), c("CPF"), c("Inscricao")};
}

// Prints the marked bills in the built-in layout, one page break between bills.
void TF_Fretes_CTRC::imprimeLayoutProprio()
{
    RDprint1->Abrir();
    try {
        // The keys are taken before anything moves or reopens the list, because FiltrarTipo at the
        // end rebuilds it.
        const QList<QVariant> fretes = FretesSelecionados();
        bool primeira = true;
        const QString cidade = CidadeEmpresa();
        for (const QVariant& id : fretes) {
            Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id);
            // The break comes before every bill except the first: three bills give two breaks and
            // no blank page at the start or end.
            if (!primeira)
                RDprint1->Novapagina();
            primeira = false;
            // Reads from the current row, so it is correct only after the Locate above has moved
            // to the bill being printed.
            const auto campo = [this](const QString& n) { return Q_Fretes->FieldByName(n)->Value(); };
            std::optional<PropriedadeImpressa> rem, dest;
            // The property is looked up only when the bill's flag is 1; otherwise the layout gets
            // no property for that side.
            if (campo(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).toInt() == 1)
                rem = propriedade(campo(QStringLiteral("ID_PROPRIEDADE_REMETENTE")));
            if (campo(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).toInt() == 1)
                dest = propriedade(campo(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO")));
            ImprimeFreteCTRC(*RDprint1, campo, cidade, rem, dest);
        }
    } catch (...) {
        // The printer is closed and the list refreshed on the error path as well, before the error
        // is passed on, so the next print starts from a closed job.
        RDprint1->Fechar();
        FiltrarTipo();
        throw;
    }
    RDprint1->Fechar();
    FiltrarTipo();
}

// Serves both print and view. Printing checks the situations, asks for title data, generates notes
// and marks the bills as printed; viewing skips all of that and only opens the preview.
void TF_Fretes_CTRC::B_PrintClick(QObject* Sender)
{
    // The members keep their values between commands, so earlier answers are cleared here, and the
    // two due dates start at the server's current date.
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = frame::DataServidor();
    vencimento_receber = vencimento_pagar;
    respostas_.clear();
    // Set from the sender before any check, as the rest of the handler branches on it.
    Imprimir = Sender == B_Print;
    const QList<QVariant> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        ui::MessageDlg(MsgSelecione, ui::mtInformation, {ui::mbOK});
        return;
    }
    if (Imprimir) {
        // The order matters: situations are checked before the user is asked for data, and data
        // are asked before anything is generated, so a refusal at either point leaves the database
        // unchanged.
        if (!confereSituacoes(AcaoFrete::Imprimir, fretes))
            return;
        if (!DadosTitulo())
            return;
        RDprint1->OpcoesPreview.Preview = false;
    } else {
        // A viewed bill has no note generated for it, so the preview is opened with its print
        // button inactive.
        RDprint1->OpcoesPreview.BotaoImprimir = textprint::Inativo;
        RDprint1->OpcoesPreview.MostrarSETUP = true;
        RDprint1->OpcoesPreview.Preview = true;
    }
    // Generation precedes the printing, and its failure prevents it, so no paper is produced for a
    // bill without its note.
    if (Imprimir && !GerarNotasFretes(gmImprimir))
        return;
    const QString nome = frame::NomeRotinaConfigurada(frame::ColunaRotinaImpressao(frame::FamiliaImpressao::Ctrc));
    // A configured print routine takes the place of the built-in layout. It receives the address
    // of the global window pointer and reaches the bills through it.
    if (!nome.isEmpty()) {
        frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::Ctrc, &F_Fretes_CTRC);
        return;
    }
    imprimeLayoutProprio();
}

void TF_Fretes_CTRC::SpeedButton2Click(QObject*)
{
    if (FretesSelecionados().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar o frete !"), ui::mtInformation, {ui::mbOK});
        DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
    Q_Relatorio->Open();
    std::vector<LinhaManifesto> linhas;
    // The rows are copied into memory first, as they are needed twice: for the report and for
    // marking the manifests.
    for (Q_Relatorio->First(); !Q_Relatorio->Eof(); Q_Relatorio->Next()) {
        const auto c = [&](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n)); };
        linhas.push_back({c("NUMERO_CTRC")->Value(), c("SERIE_CONHECIMENTO")->AsString(), c("NOTA_SAIDA")->Value(),
                          c("SERIE_NOTA")->AsString(), c("VALOR_TOTAL")->AsFloat(), c("PLACA")->AsString(),
                          c("NUMERO_MANIFESTO")->Value(), c("ID_MANIFESTO_CARGA")->Value(), c("OBSERVACAO")->AsString(),
                          c("CLIENTE")->AsString(), c("EMPRESA")->AsString(), c("CIDADE_EMPRESA")->AsString()});
    }
    // No manifest in force for the bill means no report and nothing to mark.
    if (linhas.empty())
        return;
    RDprint->Abrir();
    // Printing comes before the marking, so an error here leaves the manifests in their former
    // situation.
    ImprimeRelatorioManifesto(*RDprint, linhas, CidadeEmpresa(), QDate::currentDate());
    RDprint->Fechar();
    // Only the manifests that reached the report become printed.
    QList<QVariant> marcados;
    // The report has one line per carried note, so one manifest can fill several lines. Lines of
    // manifests 7, 7 and 9 lead to two updates.
    for (const LinhaManifesto& l : linhas)
        if (!marcados.contains(l.idManifesto)) {
            marcados << l.idManifesto;
            Q_Imprime->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))->SetValue(l.idManifesto);
            Q_Imprime->ExecSQL();
        }
}

// Reports a failed check, moves the editor to the field concerned if one is open, and aborts the
// post. Abort leaves by exception, and the checks in Q_FretesBeforePost depend on that: they have
// no return after calling this.
void TF_Fretes_CTRC::falhaGravacao(const QString& mensagem, bool erro, const QString& campo)
{
    ui::MessageDlg(mensagem, erro ? ui::mtError : ui::mtInformation, {ui::mbOK});
    if (F_Fretes_CTRC_Detalhe && !campo.isEmpty())
        F_Fretes_CTRC_Detalhe->MostraCampo(campo);
    ui::Abort();
}

// Completes and checks a bill before it is posted. Some findings stop the post and others ask the
// user whether to go on; leaving by Abort keeps the record unposted. Values filled in before a
// failed check remain in the record.
void TF_Fretes_CTRC::Q_FretesBeforePost(db::DataSet& d)
{
    const auto campo = [&](const char* n) { return d.FieldByName(QString::fromLatin1(n)); };
    // A bill without a return date takes its emission date, and this happens first so the rules
    // below see the completed record.
    if (campo("DATA_RETORNO")->IsNull())
        campo("DATA_RETORNO")->SetValue(campo("DATA_EMISSAO")->Value());
    const bool cte = Parametro(QStringLiteral("UTILIZA_CTE")).toInt() == 1;
    const auto valor = [&](const QString& n) { return d.FieldByName(n)->Value(); };
    // True when the tax situation calls for a reduction but the bill's reduction rate is 0. It is
    // passed as a function, so the query runs only if the rules come to need the answer.
    const auto semAliquotaReducao = [&] {
        auto q = consulta({QStringLiteral("SELECT *"), QStringLiteral("FROM TALVO_FIS.SITUACAO_TRIBUTARIA"),
                           QStringLiteral("WHERE CODIGO_TIPO_REDUCAO <> 0"),
                           QStringLiteral("AND CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SIT_TRIB")});
        q->ParamByName(QStringLiteral("CODIGO_SIT_TRIB"))->SetAsString(campo("SITUACAO_TRIBUTACAO_ICMS")->AsString());
        q->Open();
        return !q->IsEmpty() && campo("ALIQUOTA_REDUCAO")->AsFloat() == 0;
    };
    // The field rules are kept apart from the window and report back a message, its severity and
    // the field; showing them and stopping is done here.
    if (const auto falha = regrasGravacaoFrete(valor, cte, semAliquotaReducao))
        falhaGravacao(falha->mensagem, falha->erro, falha->campo);
    // For companies using CT-e the tax situation must also exist in its table, a check that needs
    // the database.
    if (cte) {
        auto q = consulta({QStringLiteral("SELECT CODIGO_SITUACAO_TRIBUTARIA FROM TALVO_FIS.SITUACAO_TRIBUTARIA"),
                           QStringLiteral(" WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO")});
        q->ParamByName(QStringLiteral("CODIGO"))->SetAsString(campo("SITUACAO_TRIBUTACAO_ICMS")->AsString());
        q->Open();
        if (q->IsEmpty())
            falhaGravacao(QStringLiteral("Situação Tributária ICMS inexistente !"), true,
                          QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"));
    }
    // A null remark stays null instead of becoming an empty text; anything else is stored in
    // capitals.
    campo("OBSERVACAO")->SetValue(campo("OBSERVACAO")->IsNull() ? QVariant() : QVariant(campo("OBSERVACAO")->AsString().toUpper()));
    // The company comes from the list's filter, and it must be set before the duplicate-number
    // check below, which reads it from the record.
    campo("CODIGO_EMPRESA")->SetValue(EmpresaSelecionada());
    // Only an existing bill is marked as changed, with the database user who did it.
    if (d.State() != db::dsInsert) {
        campo("USUARIO_ALTERACAO")->SetAsString(frame::UsuarioBanco());
        campo("ALTERADO")->SetAsInteger(1);
    }
    {
        // The operation code must exist as an outgoing one, marked 'S'; a code known only for
        // other operations is refused.
        auto q = consulta({QStringLiteral("SELECT /*PRG# 14960*/ TIPO_NATUREZA, NOME"),
                           QStringLiteral("FROM TALVO_MAT.NATUREZA_OPERACAO"),
                           QStringLiteral("WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                           QStringLiteral("AND OPERACAO = 'S'")});
        q->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(campo("CODIGO_NATUREZA_OPERACAO")->Value());
        q->Open();
        if (q->IsEmpty())
            falhaGravacao(QStringLiteral("Natureza de Operação inexistente !"), true,
                          QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    }
    // Two desktops may have read the same number: the number must still be free.
    {
        // The bill's own key is excluded so that saving an existing bill does not collide with
        // itself. The key must therefore already be set on a new bill, since a comparison with
        // null finds nothing. Missing series are compared as one blank, so two bills without a
        // series still collide.
        auto q = consulta({QStringLiteral("SELECT ID_FRETE_CTRC FROM TALVO_PEC.FRETE_CTRC"),
                           QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NUMERO_CTRC = :NUMERO_CTRC"),
                           QStringLiteral("   AND NVL(SERIE, ' ') = NVL(:SERIE, ' ') AND ID_FRETE_CTRC <> :ID_FRETE_CTRC")});
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(campo("CODIGO_EMPRESA")->Value());
        q->ParamByName(QStringLiteral("NUMERO_CTRC"))->SetValue(campo("NUMERO_CTRC")->Value());
        q->ParamByName(QStringLiteral("SERIE"))->SetAsString(campo("SERIE")->AsString());
        q->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(campo("ID_FRETE_CTRC")->Value());
        q->Open();
        if (!q->IsEmpty())
            falhaGravacao(QStringLiteral("O número de CTRC %1 já foi usado em outro frete!")
                              .arg(campo("NUMERO_CTRC")->AsString()),
                          false, QStringLiteral("NUMERO_CTRC"));
    }
    // Asked only when a trip is given. A trip whose driver and plate differ from the bill's is a
    // warning, and the user may save it anyway.
    if (!campo("ID_VIAGEM_TRANSPORTADORA")->IsNull()) {
        auto q = consulta({QStringLiteral("SELECT /*PRG# 5129*/ v.id_viagem_transportadora"),
                           QStringLiteral("  FROM talvo_ven.viagem_transportadora v"),
                           QStringLiteral(" WHERE v.codigo_motorista = :codigo_motorista"),
                           QStringLiteral("   AND v.placa_veiculo = :placa_veiculo"),
                           QStringLiteral("   AND v.id_viagem_transportadora = :id_viagem_transportadora")});
        q->ParamByName(QStringLiteral("codigo_motorista"))->SetValue(campo("CODIGO_MOTORISTA")->Value());
        q->ParamByName(QStringLiteral("placa_veiculo"))->SetValue(campo("PLACA")->Value());
        q->ParamByName(QStringLiteral("id_viagem_transportadora"))->SetValue(campo("ID_VIAGEM_TRANSPORTADORA")->Value());
        q->Open();
        if (q->IsEmpty()
            && ui::MessageDlg(QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja "
                                             "Continuar? "),
                              ui::mtConfirmation, ui::mbYesNo)
                != ui::mrYes)
            ui::Abort();
    }
    // Applies to CT-e companies when a vehicle is given. A registered vehicle without an RNTRC
    // stops the post outright; a vehicle that is not found passes this check.
    if (!campo("CODIGO_VEICULO")->IsNull() && cte) {
        auto q = consulta({QStringLiteral("SELECT RNTRC FROM talvo_fro.equipamento WHERE codigo_equipamento = :codigo_equipamento")});
        q->ParamByName(QStringLiteral("codigo_equipamento"))->SetValue(campo("CODIGO_VEICULO")->Value());
        q->Open();
        if (!q->IsEmpty() && q->FieldByName(QStringLiteral("RNTRC"))->AsString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro "
                                          "de Bens!"),
                           ui::mtError, {ui::mbOK});
            ui::Abort();
        }
    }
    {
        // Reads whether the company's category for outgoing freight is set to generate record 70
        // of the Sintegra file, which needs the data of the transported note.
        auto q = consulta({QStringLiteral("select registro_70 from talvo_ven.parametros p, talvo_ven.categoria_pedido c"),
                           QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
                           QStringLiteral("   and p.categoria_frete_saida = c.sequencial_categoria_pedido")});
        q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(EmpresaSelecionada());
        q->Open();
        const bool falta = campo("SERIE_NF_TRANSPORTADA")->AsString().isEmpty() || campo("EMISSAO_NF_TRANSPORTADA")->IsNull()
            || campo("TOTAL_NF_TRANSPORTADA")->IsNull() || campo("MODELO_NF_TRANSPORTADA")->IsNull();
        // The dialog is the last condition, so the user is asked only when the category requires
        // the record and at least one of the four fields is missing. Any answer but yes aborts the
        // post.
        if (!q->IsEmpty() && q->FieldByName(QStringLiteral("REGISTRO_70"))->AsInteger() == 1 && falta
            && ui::MessageDlg(QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes "
                                             "está parametrizada para gerar o arquivo 70 do Sintegra,e está faltando "
                                             "informar alguns campos referente a nota fiscal transportada, essas "
                                             "informações são necessárias para geração do Sintegra. Deseja Continuar? "),
                              ui::mtConfirmation, ui::mbYesNo)
                != ui::mrYes)
            ui::Abort();
    }
}

} // namespace talvo::invoicing
