// The print context of the invoiced-notes window: the queries, update blocks and
// text-mode components the outgoing-invoice and trade-bill routines read, and the
// window's fields by name for the routines of other libraries.

#include "invoicing/U_Nota_Faturada.h"

#include "frame/Extenso.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"

namespace talvo::invoicing {

namespace {

db::Query* consulta(QObject* dono, const QString& nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

textprint::TRDprint* componente(QObject* dono, const char* nome, int linhas, int colunas, textprint::TFonteTamanho passo,
                                textprint::TLPP lpp)
{
    auto* rd = new textprint::TRDprint(dono);
    rd->setObjectName(QString::fromLatin1(nome));
    rd->TamanhoQteLinhas = linhas;
    rd->TamanhoQteColunas = colunas;
    rd->FonteTamanhoPadrao = passo;
    rd->TamanhoQteLPP = lpp;
    rd->OpcoesPreview.Preview = false;
    rd->UsaGerenciadorImpr = true;
    rd->PortaComunicacao = QStringLiteral("LPT1");
    rd->Acentuacao = textprint::Transliterate;
    rd->fontFamily = QStringLiteral("Courier New");
    rd->showProgress = true;
    rd->copies = 1;
    rd->marginsMm.setTop(10);
    return rd;
}

// The titles related to a note: through the note itself or through its order with no note.
const QString kRelacaoTitulo = QStringLiteral(
    "   AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    "   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA");

// The item block query of the layouts: TIPO numbers the blocks (1 the items, 3 the load's
// seal, 4 to 6 the body observation in pieces of 130). `primeira` is the first variant
// (the billing unit column), else the second (the item's nature of operation).
QStringList sqlBlocos(bool primeira)
{
    const QString vazio = QStringLiteral(
        "NULL, NULL, NULL, NULL, %1, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, %2, NULL, NULL");
    QStringList sql{
        QStringLiteral("SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, PE.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        primeira ? QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,")
                 : QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO),"
                                  " P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        QStringLiteral("       I.PESO PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA,"),
        primeira ? QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,")
                 : QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2),"),
        QStringLiteral("              ROUND(DECODE(I.CODIGO_UNIDADE_MEDIDA, NULL, I.PESO, I.QUANTIDADE)"),
        QStringLiteral("                    * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2)) TOTAL_ITEM,"),
        QStringLiteral("       0 DESCONTO_SUFRAMA, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,"),
        QStringLiteral("       NVL(I.VALOR_IPI, 0) VALOR_IPI, P.ID_CLASSIFICACAO_FISCAL CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       NULL OBSERVACAO_CORPO, I.TIPO_UNIDADE_MEDIDA,"),
        primeira ? QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA_FATURAM")
                 : QStringLiteral("       DECODE(I.CODIGO_NATUREZA_OPERACAO, TRUNC(I.CODIGO_NATUREZA_OPERACAO),"
                                  " TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999'), TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999.9'))"
                                  " CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_VEN.PEDIDO PE"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 3, ") + vazio.arg(QStringLiteral("'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE"), QStringLiteral("NULL")),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ROMANEIO R"),
        QStringLiteral(" WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    };
    const struct {
        int tipo, inicio, minimo;
    } pedacos[] = {{4, 1, 0}, {5, 131, 130}, {6, 261, 260}};
    for (const auto& b : pedacos)
        sql << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT %1, ").arg(b.tipo)
                   + vazio.arg(QStringLiteral("NULL"),
                               QStringLiteral("SUBSTR(N.OBSERVACOES_CORPO, %1, 130)").arg(b.inicio))
            << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N")
            << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND LENGTH(N.OBSERVACOES_CORPO) > %1")
                   .arg(b.minimo);
    return sql;
}

} // namespace

void TF_Nota_Faturada::criaContextoImpressao()
{
    RDprint = componente(this, "RDprint", 72, 170, textprint::S20cpp, textprint::Seis);
    RDprint->OnCancel = [](QObject*) { ui::Abort(); };
    RDprint1 = componente(this, "RDprint1", 64, 80, textprint::S17cpp, textprint::Oito);
    RDprint2 = componente(this, "RDprint2", 66, 80, textprint::S12cpp, textprint::Seis);
    RDprint3 = componente(this, "RDprint3", 66, 80, textprint::S12cpp, textprint::Seis);
    RDprint4 = componente(this, "RDprint4", 66, 80, textprint::S10cpp, textprint::Seis);
    RDPrintDup = componente(this, "RDPrintDup", 36, 80, textprint::S10cpp, textprint::Seis);
    RDReceituario = componente(this, "RDReceituario", 66, 80, textprint::S12cpp, textprint::Seis);
    Extenso1 = std::make_unique<frame::TExtenso>();

    consulta(this, QStringLiteral("Q_Item_Nota"), {
        QStringLiteral("SELECT /*PRG#4492*/ P.CODIGO_PRODUTO,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        QStringLiteral("       NVL((SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L"),
        QStringLiteral("             WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), I.PESO) PESO_LIQUIDO,"),
        QStringLiteral("       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       I.PESO * I.VALOR_UNITARIO TOTAL_ITEM, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, I.VALOR_IPI,"),
        QStringLiteral("       NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, P.CLASSIFICACAO_FISCAL NBM,"),
        QStringLiteral("       P.ID_CLASSIFICACAO_FISCAL CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
    consulta(this, QStringLiteral("Q_Item_Nota_Frig"),
             QStringList{QStringLiteral("SELECT /*PRG#4492*/ B.*, COUNT(*) OVER () QUANTIDADE_REGISTROS,"),
                         QStringLiteral("       SUM(B.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (")}
                 + sqlBlocos(true) + QStringList{QStringLiteral(") B ORDER BY B.CODIGO_PRODUTO, B.TIPO")});
    consulta(this, QStringLiteral("Q_Item_Nota_Geral"),
             QStringList{QStringLiteral("SELECT /*PRG#4492*/ B.* FROM (")} + sqlBlocos(false)
                 + QStringList{QStringLiteral(") B ORDER BY B.TIPO, B.CODIGO_PRODUTO")});
    consulta(this, QStringLiteral("Q_Item_Nota_MetodoC"), {
        QStringLiteral("SELECT /*PRG#4492*/ P.CODIGO_PRODUTO,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        QStringLiteral("       I.PESO PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE,"),
        QStringLiteral("       I.VALOR_UNITARIO,"),
        QStringLiteral("       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(I.PESO, I.QUANTIDADE))"),
        QStringLiteral("             * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2) TOTAL_ITEM,"),
        QStringLiteral("       NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.VALOR_IPI, 0) VALOR_IPI, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,"),
        QStringLiteral("       P.CLASSIFICACAO_FISCAL NBM, P.ID_CLASSIFICACAO_FISCAL CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       CF.CODIGO_NCM, COUNT(*) OVER () QUANTIDADE_REGISTROS,"),
        QStringLiteral("       SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(I.PESO, I.QUANTIDADE))"),
        QStringLiteral("                 * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2)) OVER () TOTAL_PRODUTOS"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
    consulta(this, QStringLiteral("Q_Nota_Farinha"), {
        QStringLiteral("SELECT /*PRG#4492*/ SUM(I.VALOR_UNITARIO * I.PESO) TOTAL, N.ALIQUOTA_FRETE ALIQUOTA,"),
        QStringLiteral("       NVL(P.TIPO_FRETE, 'C') TIPO_FRETE, COUNT(*) CONTADOR"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" GROUP BY N.ALIQUOTA_FRETE, NVL(P.TIPO_FRETE, 'C')"),
    });
    consulta(this, QStringLiteral("Q_VerificaPauta"), {
        QStringLiteral("SELECT /*PRG#4492*/ PRECO FROM TALVO_VEN.ITEM_PRECO"),
        QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :sequencial_produto AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco"),
        QStringLiteral("   AND PRECO > 0"),
    });
    consulta(this, QStringLiteral("Q_Fatura"), {
        QStringLiteral("SELECT /*PRG#4492*/ T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.VALOR"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
        QStringLiteral("       TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        kRelacaoTitulo,
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
    });
    consulta(this, QStringLiteral("Q_TituloNota"), {
        QStringLiteral("SELECT /*PRG#4492*/ COUNT(*) OVER () TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,"),
        QStringLiteral("       SUM(T.VALOR) OVER () VALOR,"),
        QStringLiteral("       DECODE(CP.VENCIMENTO_NOTA, 'A', 'C/APRES.',"),
        QStringLiteral("              TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL,"),
        QStringLiteral("                             T.DATA_VENCIMENTO), 'DD/MM/YYYY')) VENCIMENTO"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO CP,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(N.NOTA_SAIDA)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
    });
    consulta(this, QStringLiteral("Q_Observacao"), {
        QStringLiteral("SELECT /*PRG#4492*/ SUBSTR(REPLACE(N.OBSERVACOES, CHR(13), ''), 1, 145) OBSERVACAO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND N.OBSERVACOES IS NOT NULL"),
    });
    consulta(this, QStringLiteral("Q_Resumo"), {
        QStringLiteral("SELECT /*PRG#4492*/ DISTINCT"),
        QStringLiteral("       DECODE(CODIGO_NATUREZA_OPERACAO, TRUNC(CODIGO_NATUREZA_OPERACAO),"),
        QStringLiteral("              TO_CHAR(CODIGO_NATUREZA_OPERACAO, 'FM9999'), TO_CHAR(CODIGO_NATUREZA_OPERACAO, 'FM9999.9'))"),
        QStringLiteral("           CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO,"),
        QStringLiteral("       COUNT(*) OVER () CONTADOR"),
        QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 1"),
    });
    consulta(this, QStringLiteral("Q_PesoNota"), {
        QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(I.PESO), 0) PESO_LIQUIDO,"),
        QStringLiteral("       NVL(SUM(I.PESO + NVL(P.EMBALAGEM_INDIVIDUAL, 0) * I.QUANTIDADE), 0) PESO_BRUTO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO (+)"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    consulta(this, QStringLiteral("Q_PesquisaEmpresa"), {
        QStringLiteral("SELECT /*PRG#4492*/ E.CODIGO_EMPRESA, E.UF UF_EMPRESA, C.UF UF_NOTA"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA E, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :codigo_empresa AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    });

    // After-print updates: one block each, ending in COMMIT.
    const QString renumera = QStringLiteral(
        "  FOR R IN (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T,"
        " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
        " AND RT.SEQUENCIAL_PEDIDO = :sequencial_pedido"
        " AND NVL(RT.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida%1) LOOP\n"
        "    UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = TO_CHAR(:nota) ||"
        " SUBSTR(R.NUMERO_TITULO, TALVO.POS(R.NUMERO_TITULO, '-'))"
        " WHERE SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER;\n"
        "  END LOOP;\n");
    consulta(this, QStringLiteral("Q_Atualiza_NotaC"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("  UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"),
        renumera.arg(QString()),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;"),
        QStringLiteral("  UPDATE TALVO_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });
    consulta(this, QStringLiteral("Q_Atualiza_Nota"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("  UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"),
        renumera.arg(QString()),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });
    consulta(this, QStringLiteral("Q_Atualiza_Titulo"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        renumera.arg(QString()),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });

    // Trade bills: the routine adds its selection and order to the base text.
    const QStringList clienteDuplicata = {
        QStringLiteral("       C.RAZAO_SOCIAL, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL,"),
    };
    consulta(this, QStringLiteral("Q_Impressao_Duplicata"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       CI.DESCRICAO, CI.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C, TALVO_FIN.CIDADE CI"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CA'"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CODIGO_CIDADE = CI.ID_CIDADE"),
    });
    consulta(this, QStringLiteral("Q_Impressao_Duplicata_MetodoC"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C, TALVO_FIN.CIDADE CI"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CODIGO_CIDADE = CI.ID_CIDADE (+)"),
    });
    consulta(this, QStringLiteral("Q_Duplicata_Marchant"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, N.NOTA_SAIDA || '-1' NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, N.VALOR_TOTAL VALOR, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    });
    consulta(this, QStringLiteral("Q_DuplicataSemTitulo"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ N.DATA_EMISSAO, TO_CHAR(N.NOTA_SAIDA) NUMERO_TITULO,"),
        QStringLiteral("       N.DATA_EMISSAO + NVL(N.PRORROGACAO_VENCIMENTO, 0) DATA_VENCIMENTO, N.DESCONTO,"),
        QStringLiteral("       N.VALOR_TOTAL VALOR, TO_DATE(NULL) DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("                    WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"),
    });
    consulta(this, QStringLiteral("Q_Impressao_Duplicata_Quebral"), {
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR VALOR_DUPLICATA, T.MORA_DIARIA, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       N.NOTA_SAIDA, N.VALOR_TOTAL VALOR_NOTA_SAIDA, C.RAZAO_SOCIAL, C.TIPO_PESSOA,"),
        QStringLiteral("       C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL, C.CIDADE DESCRICAO, C.UF,"),
        QStringLiteral("       NVL(C.ENDERECO_COBRANCA, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_COBRANCA,"),
        QStringLiteral("       NVL(C.CIDADE_COBRANCA, C.CIDADE) PRACA_PAGAMENTO, C.UF_COBRANCA, C.CEP_COBRANCA"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+) AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA, T.NUMERO_TITULO"),
    });
    consulta(this, QStringLiteral("Q_Titulo_Observacao"), {});
    criaRelatorios();
}

QString TF_Nota_Faturada::formName() const
{
    return QStringLiteral("F_Nota_Faturada");
}

QVariant TF_Nota_Faturada::field(const QString& name) const
{
    const QString n = name.toLower();
    if (n == u"sql_impressao") return sql_impressao;
    if (n == u"clausula_in") return clausula_in;
    if (n == u"controla_formulario") return controla_formulario;
    if (n == u"numero_nota_inicial") return numero_nota_inicial;
    if (n == u"sql_impressao_duplicata") return sql_impressao_duplicata;
    if (n == u"verificoucondespeciais") return VerificouCondEspeciais;
    if (n == u"condespeciais") return CondEspeciais;
    if (n == u"extenso") return extenso;
    if (n == u"texto1") return texto1;
    if (n == u"texto2") return texto2;
    if (n == u"texto3") return texto3;
    if (n == u"num") return num;
    if (n == u"f") return F.isOpen() ? F.path() : QString();
    if (n == u"utiliza_nfe") return utiliza_nfe;
    if (n == u"tipo_ambiente") return tipo_ambiente;
    if (n == u"tipo_emissor") return tipo_emissor;
    if (n == u"v_numero_aux") return v_numero_aux;
    if (n == u"v_aux") return v_aux;
    if (n == u"forma_faturamento") return forma_faturamento;
    if (n == u"novo_registro") return novo_registro;
    if (n == u"numero_nota") return numero_nota;
    if (n == u"permite_cancelar") return Permite_Cancelar;
    return {};
}

bool TF_Nota_Faturada::setField(const QString& name, const QVariant& value)
{
    const QString n = name.toLower();
    if (n == u"sql_impressao") sql_impressao = value.toString();
    else if (n == u"clausula_in") clausula_in = value.toString();
    else if (n == u"controla_formulario") controla_formulario = value.toDouble();
    else if (n == u"numero_nota_inicial") numero_nota_inicial = value.toDouble();
    else if (n == u"sql_impressao_duplicata") sql_impressao_duplicata = value.toString();
    else if (n == u"verificoucondespeciais") VerificouCondEspeciais = value.toBool();
    else if (n == u"condespeciais") CondEspeciais = value.toString();
    else if (n == u"extenso") {
        // The amount in words of Extenso1 and its three lines of 90 characters.
        Extenso1->Value = value.toDouble();
        extenso = Extenso1->Text();
        texto1 = extenso.mid(0, 90);
        texto2 = extenso.mid(90, 90);
        texto3 = extenso.mid(180, 90);
    }
    else if (n == u"texto1") texto1 = value.toString();
    else if (n == u"texto2") texto2 = value.toString();
    else if (n == u"texto3") texto3 = value.toString();
    else if (n == u"num") num = value.toInt();
    else if (n == u"f") {
        // A path rewrites the file; an empty value closes it.
        if (F.isOpen())
            F.close();
        if (!value.toString().isEmpty())
            F.open(value.toString());
    }
    else if (n == u"v_aux") v_aux = value.toString();
    else return false;
    return true;
}

db::Query* TF_Nota_Faturada::query(const QString& name) const
{
    return findChild<db::Query*>(name, Qt::FindDirectChildrenOnly);
}

textprint::TRDprint* TF_Nota_Faturada::printer(const QString& name) const
{
    return findChild<textprint::TRDprint*>(name, Qt::FindDirectChildrenOnly);
}

void TF_Nota_Faturada::pula_linha(QObject*)
{
    for (int i = 0; i < num; ++i)
        F.writeLine();
}

} // namespace talvo::invoicing
